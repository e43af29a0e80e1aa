/*
 * Overlays a second table view on the left edge of a table so that its first columns stay fixed.
 * The overlay shares the table's model and selection model, so selecting in either view marks the
 * same cells. Column and row resizes, vertical scrolling and model resets of the table are
 * mirrored onto the overlay. Resize, show and layout events of the table and its header move the
 * overlay back into place.
 */
#include "FrozenColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace kelvaro {

FrozenColumns::FrozenColumns(QTableView* table, int count)
    : QObject(table)
    , m_table(table)
    , m_frozen(new QTableView(table))
    , m_count(count)
{
    m_frozen->setObjectName(table->objectName() + QStringLiteral("Fixed"));
    m_frozen->setModel(table->model());
    m_frozen->setSelectionModel(table->selectionModel());
    // The overlay never takes keyboard focus, so focus stays with the main table.
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->verticalHeader()->hide();
    m_frozen->verticalHeader()->setDefaultSectionSize(table->verticalHeader()->defaultSectionSize());
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollMode(table->verticalScrollMode());
    m_frozen->setSelectionBehavior(table->selectionBehavior());
    m_frozen->setSelectionMode(table->selectionMode());
    m_frozen->setEditTriggers(table->editTriggers());
    m_frozen->setWordWrap(table->wordWrap());
    m_frozen->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
    // Puts the table's viewport below the overlay, so the frozen columns are drawn on top of the
    // scrolled ones.
    table->viewport()->stackUnder(m_frozen);

    showOnlyFrozenColumns();
    // A reset can change the column count, so the hidden columns are set again.
    connect(table->model(), &QAbstractItemModel::modelReset, this, &FrozenColumns::showOnlyFrozenColumns);
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (logical < m_count) {
            m_frozen->setColumnWidth(logical, size);
            updateGeometry();
        }
    });
    connect(table->verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int logical, int, int size) { m_frozen->setRowHeight(logical, size); });
    // The two scroll bars are linked both ways. setValue emits nothing when the value is
    // unchanged, so the pair does not loop.
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, table->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(table->verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
            &QAbstractSlider::setValue);
    table->installEventFilter(this);
    table->horizontalHeader()->installEventFilter(this);
    updateGeometry();
    m_frozen->show();
}

void FrozenColumns::showOnlyFrozenColumns()
{
    const int columns = m_table->model()->columnCount();
    for (int c = 0; c < columns; ++c) {
        m_frozen->setColumnHidden(c, c >= m_count);
        if (c < m_count)
            m_frozen->setColumnWidth(c, m_table->columnWidth(c));
    }
}

bool FrozenColumns::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QObject::eventFilter(watched, event);
}

void FrozenColumns::updateGeometry()
{
    int width = 0;
    for (int c = 0; c < m_count; ++c)
        width += m_table->columnWidth(c);
    m_frozen->horizontalHeader()->setFixedHeight(m_table->horizontalHeader()->height());
    // The overlay starts after the table's row header and frame, spans the header plus the
    // viewport height, and is as wide as the frozen columns: two columns of 20 and 80 pixels give
    // 100.
    m_frozen->setGeometry(m_table->verticalHeader()->width() + m_table->frameWidth(), m_table->frameWidth(), width,
                          m_table->viewport()->height() + m_table->horizontalHeader()->height());
}

} // namespace kelvaro
