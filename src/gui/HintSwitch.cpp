/*
 * Watches every tooltip event in the application and swallows it when allows() refuses its widget.
 * The table's switch and the controls' switch are read on each event, so a change takes effect at
 * the next hint.
 */
#include "HintSwitch.h"

#include <QApplication>
#include <QEvent>

namespace kelvaro {

HintSwitch::HintSwitch(QWidget* window, QWidget* table)
    : QObject(window)
    , m_window(window)
    , m_table(table)
{
    // Tooltip events go to the widget under the pointer, which may be any descendant.
    qApp->installEventFilter(this);
}

bool HintSwitch::allows(const QWidget* widget) const
{
    if (!widget || !m_window)
        return true;
    // The table is checked before the window, so a table inside the window follows only the table
    // switch.
    if (m_table && (widget == m_table || m_table->isAncestorOf(widget)))
        return m_tableHints;
    if (widget == m_window || m_window->isAncestorOf(widget))
        return m_controlHints;
    return true;
}

bool HintSwitch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && watched->isWidgetType() && !allows(static_cast<QWidget*>(watched)))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace kelvaro
