#include "GridModel.h"

#include <QColor>
#include <QFont>

namespace kelvaro {

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::BackgroundRole)
        return AlbumTableModel::data(index, YellowRole).toBool() ? QVariant(QColor(255, 255, 0)) : QVariant();
    return AlbumTableModel::data(index, role);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::FontRole || role == Qt::ForegroundRole)) {
        if (!AlbumTableModel::headerData(section, orientation, ErrorsAlertRole).toBool())
            return {};
        if (role == Qt::ForegroundRole)
            return QColor(255, 0, 0);
        QFont font;
        font.setBold(true);
        return font;
    }
    return AlbumTableModel::headerData(section, orientation, role);
}

} // namespace kelvaro
