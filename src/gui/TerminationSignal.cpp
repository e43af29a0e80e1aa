/*
 * Turns SIGTERM into the Qt signal received. The handler writes one byte into one end of a socket
 * pair, and a QSocketNotifier on the other end wakes the event loop; readPipe then drains the byte
 * and emits. The descriptors and the previous action sit at file scope because the handler is
 * given no object.
 */
#include "TerminationSignal.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kelvaro {

namespace {

int pipeEnds[2] = {-1, -1};
struct sigaction previousAction {};

void onTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(pipeEnds[0], &byte, 1);
}

} // namespace

TerminationSignal::TerminationSignal(QObject* parent)
    : QObject(parent)
{
    // If the pair cannot be made, no handler is installed and m_notifier stays null, which the
    // destructor checks before undoing anything.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0)
        return;
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignal::readPipe);

    struct sigaction action {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &previousAction);
}

TerminationSignal::~TerminationSignal()
{
    if (!m_notifier)
        return;
    ::sigaction(SIGTERM, &previousAction, nullptr);
    delete m_notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void TerminationSignal::readPipe()
{
    char byte = 0;
    [[maybe_unused]] const auto read = ::read(pipeEnds[1], &byte, 1);
    Q_EMIT received();
}

} // namespace kelvaro
