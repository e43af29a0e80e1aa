#pragma once

#include "export/ExportColumns.h"
#include "export/ExportGrid.h"
#include "names/TextCase.h"
#include "table/RowTableModel.h"

#include <array>
#include <vector>

namespace kelvaro {

class AlbumTableModel;

// Where ARTIST, ALBUM, YEAR and COMMENT come from ("Artist / Album / Year"), by index.
enum class MainDataSource : int { Path = 0, Tag2 = 1, Tag1 = 2, Combine = 3 };
// Where GENRE comes from ("Genre"), by index.
enum class GenreSource : int { Tag2 = 0, Tag1 = 1, Combine = 2 };

using ExportRow = std::array<ExportCell, ExportColumnCount>;

// The export table: a copy of the album table reduced to 21 columns, which the user edits
// without touching the album table. Like the album table it has one model row per album and
// one empty row at the bottom that no command fills or removes. Model columns are the
// ExportColumn values; display order and hiding are the view's header's.
class ExportTableModel : public RowTableModel {
    Q_OBJECT

public:
    explicit ExportTableModel(QObject* parent = nullptr);

    int dataRowCount() const override { return static_cast<int>(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool isNumericColumn(int column) const override;

    const ExportCell& cell(int row, ExportColumn column) const;
    void setRows(std::vector<ExportRow> rows);

    // The case command on a block of selected cells: empty cells, the UID column and the
    // trailing row are left alone.
    void ConvertCaseInBlock(const CellBlock& block, CaseMode mode, bool fixRoman);

    // What the writers take: the columns of `displayOrder` (keys) that are shown, the header row
    // of their keys, every album row and the empty last row.
    ExportGrid Grid(const QStringList& displayOrder, const ExportColumnVisibility& visibility) const;

protected:
    QString cellText(int row, int column) const override;
    void storeCellText(int row, int column, const QString& text) override;
    void eraseRows(int first, int count) override;
    void reorderRows(const std::vector<int>& order) override;

private:
    std::vector<ExportRow> m_rows;
};

// Rewrites the whole export table from the album table: the plain columns by key, ARTIST,
// ALBUM, YEAR and COMMENT by the main source, GENRE by the genre source, and on ALBUM the
// ERRORS hint of every checked album.
void FillExportTable(const AlbumTableModel& albums, MainDataSource mainData, GenreSource genreData, ExportTableModel& table);

// The shown columns of a display order of keys, unknown and repeated keys skipped.
std::vector<ExportColumn> VisibleExportColumns(const QStringList& displayOrder, const ExportColumnVisibility& visibility);

} // namespace kelvaro
