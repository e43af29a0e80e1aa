#pragma once

#include "table/AlbumTableModel.h"

namespace kelvaro {

// The album table as the main window draws it: flagged cells on yellow (255, 255, 0), the
// ERRORS header in red bold while any album has error codes, cell hints (a cell's comment,
// else its full text) and the legends of the two fixed columns as header hints.
class GridModel : public AlbumTableModel {
    Q_OBJECT

public:
    using AlbumTableModel::AlbumTableModel;

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The header hint of the ERRORS column: what each error letter means.
    static QString ErrorsLegend();
};

} // namespace kelvaro
