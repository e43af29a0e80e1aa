#pragma once

#include <QObject>

class QAction;
class QMenu;
class QTableView;

namespace kelvaro {

// The album table's popup menu and the rule that attaches it. A right-button press on a
// header cell, or anywhere on an empty table, detaches the menu and selects the whole column
// under the pointer instead; a press on an album cell outside the first column attaches it.
// The menu opens while attached, and stays attached until the next press that detaches it;
// the rescan keys (F6, F7) work only while it is attached.
class GridPopup : public QObject {
    Q_OBJECT

public:
    // `fixed` is the view that shows the fixed columns over the table's left edge.
    GridPopup(QTableView* grid, QTableView* fixed, QWidget* owner);

    QMenu* menu() const { return m_menu; }
    QAction* action(const char* objectName) const;
    bool isAttached() const { return m_attached; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rightPress(QTableView* view, bool onHeader, const QPoint& pos);
    void selectColumn(int logicalColumn);
    void openAt(QTableView* view, const QPoint& pos);

    QTableView* m_grid;
    QTableView* m_fixed;
    QMenu* m_menu;
    bool m_attached = false;
};

} // namespace kelvaro
