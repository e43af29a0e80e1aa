#pragma once

#include "scan/AlbumRowUpdate.h"
#include "scan/ColumnKeys.h"

#include "table/RowTableModel.h"

#include <QList>

#include <vector>

namespace kelvaro {

struct AlbumCell {
    QString text;
    bool yellow = false;
    QString comment; // shown as the cell's tooltip (the ERRORS hint)
};

struct AlbumRow {
    std::array<AlbumCell, ColumnCount> cells;
    bool hasCheckBox = false;
    bool checked = false;
};

// The album table: one model row per album followed by the one empty row the table always
// ends with. Model columns are the column keys in their fixed order; where a column is
// displayed, and whether it is hidden, is left to the view's header.
class AlbumTableModel : public RowTableModel {
    Q_OBJECT

public:
    // Colours are the view's business: the model says which cells are flagged (YellowRole) and
    // whether the ERRORS header must stand out (ErrorsAlertRole on the header).
    enum Role { YellowRole = Qt::UserRole + 1, ErrorsAlertRole };

    explicit AlbumTableModel(QObject* parent = nullptr);

    int albumCount() const { return static_cast<int>(m_rows.size()); }
    int dataRowCount() const override { return albumCount(); }
    int checkColumn() const override { return static_cast<int>(ColumnKey::Check); }
    // TRACKS, BITR. VALUE, SIZE, TIME and the three YEAR columns.
    bool isNumericColumn(int column) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Appends one album row per update, after the rows already present, in one insertion so a
    // long scan does not redraw the table for every album.
    void appendAlbums(const QList<AlbumRowUpdate>& updates);
    // Writes an update into an existing album row (the rescan path).
    void applyUpdate(int albumRow, const AlbumRowUpdate& update);

    const AlbumRow& albumRow(int albumRow) const { return m_rows.at(static_cast<size_t>(albumRow)); }
    const AlbumCell& cell(int albumRow, ColumnKey key) const;
    void setCellText(int albumRow, ColumnKey key, const QString& text);
    void setChecked(int albumRow, bool checked);

    // The ERRORS header is drawn in red and bold while any album row has error codes.
    void UpdateErrorsHeader();

protected:
    QString cellText(int row, int column) const override;
    void storeCellText(int row, int column, const QString& text) override;
    bool rowHasCheckBox(int row) const override;
    bool rowChecked(int row) const override;
    void storeChecked(int row, bool checked) override;
    void eraseRows(int first, int count) override;
    void reorderRows(const std::vector<int>& order) override;

private:
    static void apply(AlbumRow& row, const AlbumRowUpdate& update);
    bool isAlbumRow(const QModelIndex& index) const;

    std::vector<AlbumRow> m_rows;
    bool m_errorsAlert = false;
};

} // namespace kelvaro
