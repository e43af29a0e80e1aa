#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kelvaro {

// Switches the hints (tooltips) of a window on and off: the hints of its controls as one, and
// those of its table (cell texts and comments, header legends) apart from them. Qt has no
// per-widget switch for tooltips, so the tooltip events of the window's widgets are held back
// while their switch is off.
class HintSwitch : public QObject {
    Q_OBJECT

public:
    HintSwitch(QWidget* window, QWidget* table);

    void setControlHints(bool on) { m_controlHints = on; }
    void setTableHints(bool on) { m_tableHints = on; }
    bool controlHints() const { return m_controlHints; }
    bool tableHints() const { return m_tableHints; }

    // Whether a tooltip asked for over `widget` is shown.
    bool allows(const QWidget* widget) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_table;
    bool m_controlHints = true;
    bool m_tableHints = true;
};

} // namespace kelvaro
