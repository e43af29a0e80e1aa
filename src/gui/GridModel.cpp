/*
 * Adds drawing roles on top of AlbumTableModel: each data or header request first checks the few
 * roles handled here and otherwise hands the request to the base model unchanged. Which cells and
 * headers are flagged comes from the base model's own roles (YellowRole, ErrorsAlertRole), so the
 * base model decides what is marked and this layer only decides how it looks.
 */
#include "GridModel.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>

namespace kelvaro {

QString GridModel::ErrorsLegend()
{
    const QStringList lines{
        QCoreApplication::translate("GridModel", "F - Имя папки альбома"),
        QCoreApplication::translate("GridModel", "T - Некорректные имена треков"),
        QCoreApplication::translate("GridModel", "N - Нумерация"),
        QCoreApplication::translate("GridModel", "V1 - Содержимое v1/CUE"),
        QCoreApplication::translate("GridModel", "V2 - Содержимое v2/++"),
        QCoreApplication::translate("GridModel", "M - Mix или Various"),
        QCoreApplication::translate("GridModel", "B - Битрейт"),
        QCoreApplication::translate("GridModel", "G - Генератор"),
        QCoreApplication::translate("GridModel", "E - Некорректные / повреждённые файлы"),
        // The letter of the last line is the Cyrillic С, as the program has always shown it.
        QCoreApplication::translate("GridModel", "С - Неверное имя образа в CUE-файле"),
    };
    // The lines are parted by LF CR, in that order.
    return lines.join(QStringLiteral("\n\r"));
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    // A cell the base model flags through YellowRole gets a yellow background; any other gets a
    // null variant, leaving the view's default.
    if (role == Qt::BackgroundRole)
        return AlbumTableModel::data(index, YellowRole).toBool() ? QVariant(QColor(255, 255, 0)) : QVariant();
    if (role == Qt::ToolTipRole) {
        // A non-null tooltip from the base model wins over the text fallback below.
        const QVariant comment = AlbumTableModel::data(index, role);
        if (!comment.isNull())
            return comment;
        const QString text = AlbumTableModel::data(index, Qt::DisplayRole).toString();
        // An empty cell gets a null variant, so no empty hint box appears over it.
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    return AlbumTableModel::data(index, role);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The first click on a header sorts ascending whatever the style would choose.
    if (orientation == Qt::Horizontal && role == Qt::InitialSortOrderRole)
        return Qt::AscendingOrder;
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole) {
        if (section == static_cast<int>(ColumnKey::Errors))
            return ErrorsLegend();
        if (section == static_cast<int>(ColumnKey::Check))
            return tr("Выбор альбомов");
        // Every other header gets no hint here, even if the base model would give one, because the
        // base is not asked.
        return {};
    }
    if (orientation == Qt::Horizontal && (role == Qt::FontRole || role == Qt::ForegroundRole)) {
        // Any horizontal section the base model marks with ErrorsAlertRole gets red text and a
        // bold font; unmarked sections get null for both roles, so the view keeps its defaults.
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
