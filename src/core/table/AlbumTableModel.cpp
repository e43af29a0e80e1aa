/*
 * Keeps album rows as a vector of fixed-width cell arrays and exposes them through the Qt item
 * roles. The trailing empty row, sorting, removal and block edits are left to RowTableModel, which
 * reaches the rows through the protected cell and check hooks. A scan adds rows through
 * appendAlbums and a rescan rewrites them through applyUpdate; both go through apply, which
 * touches only the parts an update carries. The model never calls UpdateErrorsHeader itself, so
 * any code that changes ERRORS cells must call it to keep the header alert current.
 */
#include "table/AlbumTableModel.h"

namespace kelvaro {

namespace {
constexpr int CheckColumn = static_cast<int>(ColumnKey::Check);
constexpr int ErrorsColumn = static_cast<int>(ColumnKey::Errors);
} // namespace

AlbumTableModel::AlbumTableModel(QObject* parent)
    : RowTableModel(parent)
{
}

int AlbumTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

bool AlbumTableModel::isAlbumRow(const QModelIndex& index) const
{
    // Rejects the trailing empty row (row == albumCount) and anything past it, so every role on
    // that row returns nothing and edits to it fail.
    return index.isValid() && index.row() < albumCount() && index.column() < ColumnCount;
}

QVariant AlbumTableModel::data(const QModelIndex& index, int role) const
{
    if (!isAlbumRow(index))
        return {};
    const AlbumRow& row = m_rows[static_cast<size_t>(index.row())];
    const AlbumCell& cell = row.cells[static_cast<size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell.text;
    case YellowRole:
        return cell.yellow;
    case Qt::ToolTipRole:
        // An empty comment gives no tooltip at all rather than an empty one.
        return cell.comment.isEmpty() ? QVariant() : QVariant(cell.comment);
    case Qt::CheckStateRole:
        // A row without a check box returns no check state, so the view draws no box there.
        if (index.column() == CheckColumn && row.hasCheckBox)
            return row.checked ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

bool AlbumTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isAlbumRow(index))
        return false;
    AlbumRow& row = m_rows[static_cast<size_t>(index.row())];
    if (role == Qt::CheckStateRole && index.column() == CheckColumn && row.hasCheckBox) {
        // Any value other than Qt::Checked unchecks, Qt::PartiallyChecked included.
        row.checked = value.toInt() == Qt::Checked;
    } else if (role == Qt::EditRole) {
        // An edit writes only the text; the yellow flag and the comment stay as they were.
        row.cells[static_cast<size_t>(index.column())].text = value.toString();
    } else {
        return false;
    }
    // Only the changed role is announced.
    Q_EMIT dataChanged(index, index, {role});
    return true;
}

QVariant AlbumTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // Rows are numbered from 1, and the trailing empty row is numbered too: with 10 albums it
        // shows 11.
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    }
    if (section < 0 || section >= ColumnCount)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return ColumnKeyText(static_cast<ColumnKey>(section));
    case ErrorsAlertRole:
        // True only for the ERRORS section while the alert is set; every other section gets false
        // rather than an empty value.
        return section == ErrorsColumn && m_errorsAlert;
    default:
        return {};
    }
}

Qt::ItemFlags AlbumTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = RowTableModel::flags(index);
    // isAlbumRow is checked first, so m_rows is never indexed for the trailing row.
    if (isAlbumRow(index) && index.column() == CheckColumn && m_rows[static_cast<size_t>(index.row())].hasCheckBox)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

void AlbumTableModel::apply(AlbumRow& row, const AlbumRowUpdate& update)
{
    for (int c = 0; c < ColumnCount; ++c) {
        const auto& cellUpdate = update.cells[static_cast<size_t>(c)];
        // An unset cell in the update leaves the row's cell untouched, so an update can rewrite
        // some columns and keep the rest.
        if (!cellUpdate)
            continue;
        AlbumCell& cell = row.cells[static_cast<size_t>(c)];
        cell.text = cellUpdate->text;
        // CellShade::Unchanged keeps the current yellow flag while the text is still replaced.
        if (cellUpdate->shade != CellShade::Unchanged)
            cell.yellow = cellUpdate->shade == CellShade::Yellow;
    }
    // The hint is replaced only when the update carries one.
    if (update.errorsHint)
        row.cells[ErrorsColumn].comment = *update.errorsHint;
    // An update can give a row a check box but never takes one away.
    if (update.checkBox) {
        row.hasCheckBox = true;
        row.checked = *update.checkBox;
    }
}

void AlbumTableModel::appendAlbums(const QList<AlbumRowUpdate>& updates)
{
    if (updates.isEmpty())
        return;
    const int first = albumCount();
    // The new rows go before the trailing empty row: with 10 albums and 3 updates they become rows
    // 10 to 12, and the empty row moves to 13.
    beginInsertRows({}, first, first + static_cast<int>(updates.size()) - 1);
    // No reserve of the exact new size here: a scan appends small batches, and growing to the
    // exact size each time would copy the whole table for every batch.
    for (const AlbumRowUpdate& update : updates) {
        AlbumRow row;
        apply(row, update);
        m_rows.push_back(std::move(row));
    }
    endInsertRows();
}

void AlbumTableModel::applyUpdate(int albumRow, const AlbumRowUpdate& update)
{
    if (albumRow < 0 || albumRow >= albumCount())
        return;
    apply(m_rows[static_cast<size_t>(albumRow)], update);
    // The whole row is announced because apply may have changed any of its cells and its check
    // state.
    Q_EMIT dataChanged(index(albumRow, 0), index(albumRow, ColumnCount - 1));
}

bool AlbumTableModel::isNumericColumn(int column) const
{
    switch (static_cast<ColumnKey>(column)) {
    case ColumnKey::Tracks:
    case ColumnKey::BitrValue:
    case ColumnKey::Size:
    case ColumnKey::Time:
    case ColumnKey::YearPath:
    case ColumnKey::Year1:
    case ColumnKey::Year2:
        return true;
    default:
        return false;
    }
}

QString AlbumTableModel::cellText(int row, int column) const
{
    // These hooks index without bounds checks; the RowTableModel operations clamp their rows
    // before calling them.
    return m_rows[static_cast<size_t>(row)].cells[static_cast<size_t>(column)].text;
}

void AlbumTableModel::storeCellText(int row, int column, const QString& text)
{
    m_rows[static_cast<size_t>(row)].cells[static_cast<size_t>(column)].text = text;
}

bool AlbumTableModel::rowHasCheckBox(int row) const
{
    return m_rows[static_cast<size_t>(row)].hasCheckBox;
}

bool AlbumTableModel::rowChecked(int row) const
{
    return m_rows[static_cast<size_t>(row)].checked;
}

void AlbumTableModel::storeChecked(int row, bool checked)
{
    m_rows[static_cast<size_t>(row)].checked = checked;
}

void AlbumTableModel::eraseRows(int first, int count)
{
    // The caller wraps this in beginRemoveRows and endRemoveRows; this hook only changes storage.
    const auto begin = m_rows.begin() + first;
    m_rows.erase(begin, begin + count);
}

void AlbumTableModel::reorderRows(const std::vector<int>& order)
{
    // order[i] is the old row that ends up at position i; each old row is moved exactly once, so
    // order must list every row once.
    std::vector<AlbumRow> sorted;
    sorted.reserve(m_rows.size());
    for (int from : order)
        sorted.push_back(std::move(m_rows[static_cast<size_t>(from)]));
    m_rows = std::move(sorted);
}

const AlbumCell& AlbumTableModel::cell(int albumRow, ColumnKey key) const
{
    // at() throws for a bad row, unlike the protected hooks.
    return m_rows.at(static_cast<size_t>(albumRow)).cells[static_cast<size_t>(key)];
}

void AlbumTableModel::setCellText(int albumRow, ColumnKey key, const QString& text)
{
    // Going through setData keeps its checks and its dataChanged signal; a row outside the albums
    // fails isAlbumRow, and nothing changes.
    setData(index(albumRow, static_cast<int>(key)), text, Qt::EditRole);
}

void AlbumTableModel::setChecked(int albumRow, bool checked)
{
    setData(index(albumRow, CheckColumn), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void AlbumTableModel::UpdateErrorsHeader()
{
    // The search stops at the first non-empty ERRORS cell, and the header signal is sent only when
    // the alert actually flips.
    bool alert = false;
    for (const AlbumRow& row : m_rows) {
        if (!row.cells[ErrorsColumn].text.isEmpty()) {
            alert = true;
            break;
        }
    }
    if (alert != m_errorsAlert) {
        m_errorsAlert = alert;
        Q_EMIT headerDataChanged(Qt::Horizontal, ErrorsColumn, ErrorsColumn);
    }
}

} // namespace kelvaro
