/*
 * Turns the process-ending signals into the Qt signal shutdownRequested. The handler sends one
 * byte down one end of a socket pair, and a notifier on the other end wakes the event loop, which
 * emits the signal. The pair lives in a file-level array because the handler can reach only static
 * state. Only signals still at their default action are taken over, and the destructor restores
 * those and closes the pair.
 */
#include "core/ShutdownSignals.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};

bool isLeftToDefault(int signalNumber)
{
    struct sigaction current {};
    return ::sigaction(signalNumber, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO)
        && current.sa_handler == SIG_DFL;
}
}

ShutdownSignals::ShutdownSignals(QObject *parent) : QObject(parent)
{
    // When the pair cannot be made, no handler is installed and m_notifier stays unset.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    m_notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    // Every byte is read, so that signals coming together wake the loop once; the close
    // sequence runs once whatever follows it.
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[64];
        if (::recv(signalPipe[1], bytes, sizeof bytes, MSG_DONTWAIT) > 0)
            emit shutdownRequested();
    });
    struct sigaction action {};
    action.sa_handler = &ShutdownSignals::handle;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes a system call interrupted by one of these signals resume instead of failing
    // with EINTR.
    action.sa_flags = SA_RESTART;
    m_handled = endingSignals();
    for (int s : m_handled)
        ::sigaction(s, &action, nullptr);
}

ShutdownSignals::~ShutdownSignals()
{
    for (int s : m_handled)
        ::signal(s, SIG_DFL);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

std::vector<int> ShutdownSignals::endingSignals()
{
    std::vector<int> candidates{SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,
                                SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPOLL, SIGPWR,  SIGSTKFLT};
    // Adds every real-time signal, however many the system defines.
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s)
        candidates.push_back(s);
    // Keeps a signal that is ignored or already handled, for instance one ignored by the parent
    // process, as it is.
    std::erase_if(candidates, [](int s) { return !isLeftToDefault(s); });
    return candidates;
}

void ShutdownSignals::handle(int)
{
    const char byte = 1;
    // Only async-signal-safe work here: wake the UI thread. A full socket already holds a wake-up.
    [[maybe_unused]] const auto written = ::send(signalPipe[0], &byte, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
}
