#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <gtest/gtest.h>

namespace kelvaro::test {

// A window's control by its object name; the test fails when there is none.
template <typename T>
T* child(const QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

template <typename T>
T* child(const QObject* parent, const char* name)
{
    return child<T>(*parent, name);
}

// Answers the next message box that opens (with its default button) and remembers what it said.
// It looks for the box for two seconds, or until it goes out of scope.
class MessageCatcher {
public:
    MessageCatcher() { poll(200); }

    int count = 0;
    QString title;
    QString text;

private:
    void poll(int triesLeft)
    {
        QTimer::singleShot(10, &m_context, [this, triesLeft] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++count;
                title = box->windowTitle();
                text = box->text();
                box->accept();
            } else if (triesLeft > 0) {
                poll(triesLeft - 1);
            }
        });
    }

    QObject m_context; // the pending look is dropped with the catcher
};

} // namespace kelvaro::test
