#pragma once

#include <QObject>

class QTableView;

namespace kelvaro {

// Keeps the first columns of a table in place while the rest scrolls sideways: a second view
// over the same model and selection lies on the table's left edge and shows only those
// columns, with their widths, the header height and the vertical scrolling kept in step.
class FrozenColumns : public QObject {
    Q_OBJECT

public:
    FrozenColumns(QTableView* table, int count);

    QTableView* view() const { return m_frozen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateGeometry();
    void showOnlyFrozenColumns();

    QTableView* m_table;
    QTableView* m_frozen;
    int m_count;
};

} // namespace kelvaro
