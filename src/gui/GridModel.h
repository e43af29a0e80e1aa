#pragma once

#include "table/AlbumTableModel.h"

namespace kelvaro {

// The album table as the main window draws it: flagged cells on yellow (255, 255, 0) and the
// ERRORS header in red bold while any album has error codes.
class GridModel : public AlbumTableModel {
    Q_OBJECT

public:
    using AlbumTableModel::AlbumTableModel;

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};

} // namespace kelvaro
