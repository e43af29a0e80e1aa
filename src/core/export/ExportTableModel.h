#pragma once

#include "export/ExportColumns.h"
#include "export/ExportGrid.h"
#include "names/TextCase.h"

#include <QAbstractTableModel>
#include <QList>
#include <QModelIndex>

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
class ExportTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ExportTableModel(QObject* parent = nullptr);

    int albumCount() const { return static_cast<int>(m_rows.size()); }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    const ExportCell& cell(int albumRow, ExportColumn column) const;
    void setRows(std::vector<ExportRow> rows);

    // The commands on selected cells. Cells of the trailing row and of the UID column are left
    // alone; empty cells keep their emptiness under the case change.
    void ConvertCaseOfCells(const QModelIndexList& cells, CaseMode mode, bool fixRoman);
    void SetTextOfCells(const QModelIndexList& cells, const QString& text);
    // Removes up to count album rows from first on; the trailing row is never removed.
    void RemoveAlbumRows(int first, int count);

    // What the writers take: the columns of `displayOrder` (keys) that are shown, the header row
    // of their keys, every album row and the empty last row.
    ExportGrid Grid(const QStringList& displayOrder, const ExportColumnVisibility& visibility) const;

private:
    bool isAlbumCell(const QModelIndex& index) const;
    template <typename Change>
    void changeCells(const QModelIndexList& cells, Change change);

    std::vector<ExportRow> m_rows;
};

// Rewrites the whole export table from the album table: the plain columns by key, ARTIST,
// ALBUM, YEAR and COMMENT by the main source, GENRE by the genre source, and on ALBUM the
// ERRORS hint of every checked album.
void FillExportTable(const AlbumTableModel& albums, MainDataSource mainData, GenreSource genreData, ExportTableModel& table);

// The shown columns of a display order of keys, unknown and repeated keys skipped.
std::vector<ExportColumn> VisibleExportColumns(const QStringList& displayOrder, const ExportColumnVisibility& visibility);

} // namespace kelvaro
