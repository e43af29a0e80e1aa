/*
 * Builds one popup menu from a fixed item table and decides, on each right-button press, whether
 * it may open. The main grid and the fixed-column view share that menu: an event filter on their
 * cell viewports and header viewports sees the press and sets the attached flag through
 * rightPress, and each view's customContextMenuRequested goes to openAt, which opens the menu only
 * if that flag is set. Other code finds the actions later by their object names.
 */
#include "GridPopup.h"

#include "table/RowTableModel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>

namespace kelvaro {

namespace {

// objectName is the key action() looks up; caption is the untranslated source text, translated
// when the menu is built.
struct PopupItem {
    const char* objectName;
    const char* caption;
};

// Captions as the program has always shown them, the padding that lines up the key names included.
constexpr PopupItem Items[] = {
        {"mUpdateSelPos", QT_TRANSLATE_NOOP("GridPopup", "Обновить выделенные позиции                        [F6]")},
        {"mUpdateSelPosWithList", QT_TRANSLATE_NOOP("GridPopup", "Обновить со списком треков                             [F7]")},
        {"N5", QT_TRANSLATE_NOOP("GridPopup", "Выделить все                                                [Ctrl+A]")},
        {"mCopy", QT_TRANSLATE_NOOP("GridPopup", "Копировать выделенное в буфер обмена  [Ctrl+C]")},
        {"mSelAllAlb", QT_TRANSLATE_NOOP("GridPopup", "Отметить все альбомы")},
        {"mUnSelAllAlb", QT_TRANSLATE_NOOP("GridPopup", "Снять отметку всех альбомов")},
        {"mCheckAlb", QT_TRANSLATE_NOOP("GridPopup", "Отметить выделенные альбомы")},
        {"mUnCheckAlb", QT_TRANSLATE_NOOP("GridPopup", "Снять отметку с выделенных альбомов")},
        {"mGridClear", QT_TRANSLATE_NOOP("GridPopup", "Очистить таблицу                                         [Ctrl+R]")},
        {"mDelRows", QT_TRANSLATE_NOOP("GridPopup", "Удалить выделенные строки                    [Ctrl+Del]")},
        {"mWidthCols", QT_TRANSLATE_NOOP("GridPopup", "Ширина колонок")},
        {"mShowHideRigthPanel", QT_TRANSLATE_NOOP("GridPopup", "Боковая панель                                              [Ctrl+B]")},
};

// A separator stands after these items.
constexpr const char* SeparatorAfter[] = {"mUpdateSelPosWithList", "mCopy", "mUnCheckAlb", "mDelRows"};

} // namespace

GridPopup::GridPopup(QTableView* grid, QTableView* fixed, QWidget* owner)
    : QObject(owner)
    , m_grid(grid)
    , m_fixed(fixed)
    , m_menu(new QMenu(owner))
{
    m_menu->setObjectName(QStringLiteral("GridNormalPopup"));
    for (const PopupItem& item : Items) {
        QAction* action = m_menu->addAction(QCoreApplication::translate("GridPopup", item.caption));
        action->setObjectName(QString::fromLatin1(item.objectName));
        // An item named in SeparatorAfter gets a separator right after it; the lookup is by string
        // content, so the item's place in Items decides where the separator lands.
        for (const char* name : SeparatorAfter) {
            if (qstrcmp(name, item.objectName) == 0)
                m_menu->addSeparator();
        }
    }
    // Both views get the same filter and the same menu, so the rule is the same on either side of
    // the fixed columns.
    for (QTableView* view : {m_grid, m_fixed}) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        view->viewport()->installEventFilter(this);
        view->horizontalHeader()->viewport()->installEventFilter(this);
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& pos) { openAt(view, pos); });
    }
}

QAction* GridPopup::action(const char* objectName) const
{
    // findChild gives null when no action has that name.
    return m_menu->findChild<QAction*>(QString::fromLatin1(objectName));
}

bool GridPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton)
        return QObject::eventFilter(watched, event);
    for (QTableView* view : {m_grid, m_fixed}) {
        if (watched == view->horizontalHeader()->viewport()) {
            rightPress(view, true, mouse->position().toPoint());
            return true; // the header itself does nothing with the press
        }
        // A press on the cell area is swallowed only when the table has no album rows, so the
        // view's own press handling cannot replace the column selection just made; with albums the
        // view handles the press as usual.
        if (watched == view->viewport()) {
            rightPress(view, false, mouse->position().toPoint());
            const auto* model = qobject_cast<const RowTableModel*>(m_grid->model());
            return model && model->dataRowCount() == 0;
        }
    }
    return QObject::eventFilter(watched, event);
}

void GridPopup::rightPress(QTableView* view, bool onHeader, const QPoint& pos)
{
    const auto* model = qobject_cast<const RowTableModel*>(m_grid->model());
    // A model that is not a RowTableModel counts as empty.
    const bool empty = !model || model->dataRowCount() == 0;
    // Both lookups give -1 outside every column, and then no column is selected.
    const int column = onHeader ? view->horizontalHeader()->logicalIndexAt(pos) : view->columnAt(pos.x());
    if (onHeader || empty) {
        m_attached = false;
        if (column >= 0)
            selectColumn(column);
        return;
    }
    const QModelIndex cell = view->indexAt(pos);
    // Visual index 0 is the first column as shown, whichever logical column is there. An invalid
    // cell or that first column leaves the flag as the previous press set it.
    if (cell.isValid() && m_grid->horizontalHeader()->visualIndex(cell.column()) != 0)
        m_attached = true;
}

void GridPopup::selectColumn(int logicalColumn)
{
    QAbstractItemModel* model = m_grid->model();
    // The range runs from row 0 to the model's last row in one logical column of the main grid,
    // even when the press came from the fixed view; ClearAndSelect drops the selection held
    // before.
    const QItemSelection column(model->index(0, logicalColumn), model->index(model->rowCount() - 1, logicalColumn));
    m_grid->selectionModel()->select(column, QItemSelectionModel::ClearAndSelect);
}

void GridPopup::openAt(QTableView* view, const QPoint& pos)
{
    // A request while detached is ignored, so after a header press or on an empty table the menu
    // stays shut.
    if (m_attached)
        m_menu->popup(view->viewport()->mapToGlobal(pos));
}

} // namespace kelvaro
