/*
 * Reads one newline-ended line from an accepted socket whenever the notifier reports data, replies
 * to the sender, hands the line on and closes the socket. Every ending goes through finish, which
 * emits finished and schedules deletion: a whole line, a peer that hangs up or fails, a line too
 * long, or the deadline.
 */
#include "platform/HandOverConnection.h"

#include "launch/HandOver.h"

#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

HandOverConnection::HandOverConnection(int socket, QObject *parent)
    : QObject(parent),
      m_socket(socket),
      m_notifier(new QSocketNotifier(socket, QSocketNotifier::Read, this)),
      m_deadline(new QTimer(this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &HandOverConnection::readAvailable);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, &HandOverConnection::finish);
    m_deadline->start(HandOver::AnswerTimeoutMs);
}

HandOverConnection::~HandOverConnection()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

void HandOverConnection::readAvailable()
{
    char buffer[MaxLineLength];
    for (;;) {
        const ssize_t n = ::recv(m_socket, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        // Nothing more for now: the notifier calls again when more arrives.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // Zero means the peer hung up; that ends the connection just as an error does.
        if (n <= 0)
            break;
        m_received.append(buffer, n);
        const qsizetype end = m_received.indexOf('\n');
        if (end >= 0) {
            // The sender gets its reply before the line is handed on, whatever the receivers then
            // do.
            answer();
            emit lineReceived(m_received.left(end));
            break;
        }
        if (m_received.size() >= MaxLineLength)
            break;
    }
    finish();
}

// Tells the start that its line arrived, so that it can end; never waits on it.
void HandOverConnection::answer()
{
    ::send(m_socket, HandOver::Reply.data(), HandOver::Reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

// The socket is closed at once, not when the object goes, so that it counts no longer.
void HandOverConnection::finish()
{
    m_deadline->stop();
    // Disabled before the descriptor is closed, so the notifier never watches a closed number.
    m_notifier->setEnabled(false);
    ::close(m_socket);
    // Marked closed so that the destructor does not close the number a second time.
    m_socket = -1;
    emit finished();
    deleteLater();
}
