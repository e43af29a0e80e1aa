/*
 * Keeps the export table as one ExportRow of 21 cells per album, indexed by ExportColumn value,
 * and serves it to views through the RowTableModel overrides. The base class's editing commands
 * reach the rows through cellText, storeCellText, eraseRows and reorderRows. FillExportTable
 * rebuilds every row from an AlbumTableModel, picking ARTIST, ALBUM, YEAR, COMMENT and GENRE by
 * the chosen sources, and hands them over through setRows, which resets the model. Grid then
 * projects the rows onto the shown columns in display order for the writers. m_rows holds album
 * rows only: the trailing empty row is not stored, and Grid appends one.
 */
#include "export/ExportTableModel.h"

#include "table/AlbumTableModel.h"

#include <algorithm>
#include <utility>

namespace kelvaro {

namespace {

// Relies on the enumerators running 0 to 20 in the same order as an ExportRow's slots.
constexpr size_t at(ExportColumn column)
{
    return static_cast<size_t>(column);
}

// Columns copied one to one from the album column of the same key.
constexpr std::pair<ExportColumn, ColumnKey> plainColumns[] = {
    {ExportColumn::DiscId, ColumnKey::DiscId}, {ExportColumn::Date, ColumnKey::Date},
    {ExportColumn::Note, ColumnKey::Note}, {ExportColumn::Path, ColumnKey::Path},
    {ExportColumn::Blank, ColumnKey::Blank}, {ExportColumn::Media, ColumnKey::Media},
    {ExportColumn::Bitrate, ColumnKey::Bitrate}, {ExportColumn::BitrValue, ColumnKey::BitrValue},
    {ExportColumn::BitrType, ColumnKey::BitrType}, {ExportColumn::Codec, ColumnKey::Codec},
    {ExportColumn::Mode, ColumnKey::Mode}, {ExportColumn::Size, ColumnKey::Size},
    {ExportColumn::Time, ColumnKey::Time}, {ExportColumn::Tracks, ColumnKey::Tracks},
    {ExportColumn::Url, ColumnKey::Url}, {ExportColumn::Uid, ColumnKey::Uid},
};

// The path value, else the v2 value; when that is empty or the "differs" marker, the v1/CUE value.
QString combined(const QString& fromPath, const QString& tag2, const QString& tag1, QLatin1String marker)
{
    // Example: path "", v2 "Various Artists", v1 "ABBA" gives "ABBA". Path "Queen" gives "Queen"
    // whatever the tags hold. A path value equal to the marker is also replaced by v1.
    QString value = fromPath.isEmpty() ? tag2 : fromPath;
    if (value.isEmpty() || value == marker)
        value = tag1;
    return value;
}

} // namespace

ExportTableModel::ExportTableModel(QObject* parent)
    : RowTableModel(parent)
{
}

int ExportTableModel::columnCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has columns.
    return parent.isValid() ? 0 : ExportColumnCount;
}

QVariant ExportTableModel::data(const QModelIndex& index, int role) const
{
    // Indexes outside the album rows, including the trailing empty row, have no data.
    if (!index.isValid() || !isDataRow(index.row()) || index.column() >= ExportColumnCount)
        return {};
    const ExportCell& c = m_rows[static_cast<size_t>(index.row())][static_cast<size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return c.text;
    case Qt::ToolTipRole:
        // An empty comment gives no tooltip at all rather than an empty one.
        return c.comment.isEmpty() ? QVariant() : QVariant(c.comment);
    default:
        return {};
    }
}

QVariant ExportTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= ExportColumnCount)
        return {};
    // The header text is also the key that stored display orders hold.
    return ExportColumnText(static_cast<ExportColumn>(section));
}

bool ExportTableModel::isNumericColumn(int column) const
{
    // A column outside the enum falls to default and counts as text.
    switch (static_cast<ExportColumn>(column)) {
    case ExportColumn::Year:
    case ExportColumn::BitrValue:
    case ExportColumn::Size:
    case ExportColumn::Time:
    case ExportColumn::Tracks:
        return true;
    default:
        return false;
    }
}

const ExportCell& ExportTableModel::cell(int row, ExportColumn column) const
{
    // at() throws for a row outside m_rows; the column index is always an enumerator.
    return m_rows.at(static_cast<size_t>(row))[at(column)];
}

void ExportTableModel::setRows(std::vector<ExportRow> rows)
{
    // The whole row set changes, so views are reset and query everything again.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QString ExportTableModel::cellText(int row, int column) const
{
    // No bounds check: callers must pass a stored row and a column below 21.
    return m_rows[static_cast<size_t>(row)][static_cast<size_t>(column)].text;
}

void ExportTableModel::storeCellText(int row, int column, const QString& text)
{
    m_rows[static_cast<size_t>(row)][static_cast<size_t>(column)].text = text;
}

void ExportTableModel::eraseRows(int first, int count)
{
    // Erases rows first to first + count - 1.
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + first + count);
}

void ExportTableModel::reorderRows(const std::vector<int>& order)
{
    // New row i takes old row order[i]: order {2, 0, 1} puts the old third row first.
    std::vector<ExportRow> sorted;
    sorted.reserve(m_rows.size());
    for (int old : order)
        sorted.push_back(std::move(m_rows[static_cast<size_t>(old)]));
    m_rows = std::move(sorted);
}

void ExportTableModel::ConvertCaseInBlock(const CellBlock& block, CaseMode mode, bool fixRoman)
{
    const int top = std::max(block.top, 0);
    // Clamps the block to stored rows, which also excludes the trailing row: rows 5 to 12 with 10
    // albums become 5 to 9. With no albums bottom is -1 and nothing happens.
    const int bottom = std::min(block.bottom, dataRowCount() - 1);
    if (top > bottom)
        return;
    for (int column : block.columns) {
        // Columns outside the model and the UID column are skipped.
        if (column < 0 || column >= ExportColumnCount || column == static_cast<int>(ExportColumn::Uid))
            continue;
        for (int row = top; row <= bottom; ++row) {
            QString& text = m_rows[static_cast<size_t>(row)][static_cast<size_t>(column)].text;
            if (!text.isEmpty())
                text = ConvertCase(text, mode, fixRoman);
        }
    }
    // One signal for the block: a selection of thousands of cells must not redraw per cell.
    Q_EMIT dataChanged(index(top, 0), index(bottom, ExportColumnCount - 1), {Qt::DisplayRole, Qt::EditRole});
}

ExportGrid ExportTableModel::Grid(const QStringList& displayOrder, const ExportColumnVisibility& visibility) const
{
    const std::vector<ExportColumn> columns = VisibleExportColumns(displayOrder, visibility);
    ExportGrid grid;
    // Two more than the albums: the header row and the trailing row.
    grid.rows.reserve(m_rows.size() + 2);
    std::vector<ExportCell> header;
    for (ExportColumn column : columns)
        header.push_back(ExportCell{ExportColumnText(column), {}, {}});
    grid.rows.push_back(std::move(header));
    for (const ExportRow& row : m_rows) {
        std::vector<ExportCell> cells;
        cells.reserve(columns.size());
        for (ExportColumn column : columns)
            cells.push_back(row[at(column)]);
        grid.rows.push_back(std::move(cells));
    }
    // The trailing row: one default cell per shown column, with empty text, no comment and no
    // background. With 5 shown columns and 3 albums the grid is 5 rows of 5 cells.
    grid.rows.emplace_back(columns.size());
    return grid;
}

std::vector<ExportColumn> VisibleExportColumns(const QStringList& displayOrder, const ExportColumnVisibility& visibility)
{
    std::vector<ExportColumn> columns;
    for (const QString& key : displayOrder) {
        // A key that is not an export column gives nullopt and is skipped; a key seen again keeps
        // its first place.
        const auto column = ExportColumnFromText(key);
        if (column && IsExportColumnShown(*column, visibility)
            && std::find(columns.begin(), columns.end(), *column) == columns.end())
            columns.push_back(*column);
    }
    return columns;
}

void FillExportTable(const AlbumTableModel& albums, MainDataSource mainData, GenreSource genreData, ExportTableModel& table)
{
    // One row per album; the trailing empty row is not stored here.
    std::vector<ExportRow> rows(static_cast<size_t>(albums.albumCount()));
    for (int r = 0; r < albums.albumCount(); ++r) {
        ExportRow& row = rows[static_cast<size_t>(r)];
        // Returns a reference into the album model's cell, so nothing is copied until assigned.
        auto text = [&](ColumnKey key) -> const QString& { return albums.cell(r, key).text; };
        for (const auto& [exportColumn, key] : plainColumns)
            row[at(exportColumn)].text = text(key);

        QString& artist = row[at(ExportColumn::Artist)].text;
        QString& album = row[at(ExportColumn::Album)].text;
        QString& year = row[at(ExportColumn::Year)].text;
        QString& comment = row[at(ExportColumn::Comment)].text;
        switch (mainData) {
        case MainDataSource::Path:
            artist = text(ColumnKey::ArtistPath);
            album = text(ColumnKey::AlbumPath);
            year = text(ColumnKey::YearPath);
            // No path value exists for the comment, so the Path source takes the v2 comment.
            comment = text(ColumnKey::Comment2);
            break;
        case MainDataSource::Tag2:
            artist = text(ColumnKey::Artist2);
            album = text(ColumnKey::Album2);
            year = text(ColumnKey::Year2);
            comment = text(ColumnKey::Comment2);
            break;
        case MainDataSource::Tag1:
            artist = text(ColumnKey::Artist1);
            album = text(ColumnKey::Album1);
            year = text(ColumnKey::Year1);
            comment = text(ColumnKey::Comment1);
            break;
        case MainDataSource::Combine:
            artist = combined(text(ColumnKey::ArtistPath), text(ColumnKey::Artist2), text(ColumnKey::Artist1),
                              QLatin1String("Various Artists"));
            album = combined(text(ColumnKey::AlbumPath), text(ColumnKey::Album2), text(ColumnKey::Album1),
                             QLatin1String("Various Album"));
            year = combined(text(ColumnKey::YearPath), text(ColumnKey::Year2), text(ColumnKey::Year1), QLatin1String("MIX"));
            // The comment has no path value: the v2 comment is used unless it is empty or "MIX",
            // else the v1 comment.
            comment = combined(QString(), text(ColumnKey::Comment2), text(ColumnKey::Comment1), QLatin1String("MIX"));
            break;
        }

        QString& genre = row[at(ExportColumn::Genre)].text;
        switch (genreData) {
        case GenreSource::Tag2:
            genre = text(ColumnKey::Genre2);
            break;
        case GenreSource::Tag1:
            genre = text(ColumnKey::Genre1);
            break;
        case GenreSource::Combine:
            genre = combined(QString(), text(ColumnKey::Genre2), text(ColumnKey::Genre1), QLatin1String("MIX"));
            break;
        }

        const AlbumRow& albumRow = albums.albumRow(r);
        // Only an album that has a check box and is checked passes its ERRORS hint to ALBUM.
        // data() shows it as a tooltip and a workbook writer as a note.
        if (albumRow.hasCheckBox && albumRow.checked)
            row[at(ExportColumn::Album)].comment = albums.cell(r, ColumnKey::Errors).comment;
    }
    // All rows are replaced at once, so views see one reset.
    table.setRows(std::move(rows));
}

} // namespace kelvaro
