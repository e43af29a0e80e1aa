#pragma once

#include "table/CellBlock.h"
#include "table/RowRun.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QModelIndex;
class QTableView;
class QWidget;

namespace kelvaro {

class AlbumTableModel;
class TfmValue;

// The commands the user works the album table with by hand (side panel, popup menu, keys):
// check marks, selection, deleting and clearing, copying, writing text into cells, jumping to
// the ends, column widths and the value editor; and the status line that follows the current
// row. Every command does nothing on an empty table, without a selection or without its column.
class GridCommands : public QObject {
    Q_OBJECT

public:
    GridCommands(QWidget* window, QTableView* grid, AlbumTableModel* model, std::array<QLabel*, 3> panels);

    // The album rows the selection covers (the trailing empty row left out).
    std::optional<RowRun> selectedAlbums() const;
    // The selected cells outside the two fixed columns, in display order, album rows only.
    CellBlock selectedBlock() const;

    void checkAll(bool checked);
    void invertChecks();
    void checkSelected(bool checked);
    void selectAll();
    void deleteSelectedRows();
    // Asks first when the table holds albums.
    void clearTable();
    void copySelection();
    // Asks for the text, then writes it into every selected cell but those of UID and PATH.
    void setTextInSelection();
    void writeTextInSelection(const QString& text);
    void goToFirstRow();
    void goToLastRow();
    // Alternates between equal widths and widths fitted to the contents.
    void resizeColumns();

    // Double-click on a cell: the value editor shows it (not for ERRORS, "#" and PATH).
    void openValueEditor(const QModelIndex& cell);
    TfmValue* valueEditor() const;
    // The value editor's OK: the text goes into the cell current at this moment.
    void writeValue(const QString& text);

    // Status line: the album count, the current row and its album path.
    void showAlbumCount(int count);
    // After a selection or click: `CurrentAlbumPath` follows the current row.
    void showCurrentRow();
    // On activation of the window: only when the current row is an album row.
    void showCurrentAlbumRow();
    QString CurrentAlbumPath() const { return m_currentAlbumPath; }

Q_SIGNALS:
    // The value editor was made; another table (the export window's) connects its own writer
    // to the editor's valueAccepted here.
    void valueEditorCreated(kelvaro::TfmValue* editor);

private:
    void showAlbumPath(const QString& path);
    int albumCount() const;

    QWidget* m_window;
    QTableView* m_grid;
    AlbumTableModel* m_model;
    std::array<QLabel*, 3> m_panels;
    QPointer<TfmValue> m_valueEditor;
    QString m_currentAlbumPath;
    bool m_fitNext = true;
};

} // namespace kelvaro
