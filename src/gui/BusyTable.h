#pragma once

#include <QApplication>
#include <QWidget>

namespace kelvaro {

// The busy cursor and a table that does not draw while a long command runs, both given back on
// every way out of the command.
class BusyTable {
public:
    explicit BusyTable(QWidget* table)
        : m_table(table)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_table->setUpdatesEnabled(false);
    }
    ~BusyTable()
    {
        m_table->setUpdatesEnabled(true);
        QApplication::restoreOverrideCursor();
    }
    BusyTable(const BusyTable&) = delete;
    BusyTable& operator=(const BusyTable&) = delete;

private:
    QWidget* m_table;
};

} // namespace kelvaro
