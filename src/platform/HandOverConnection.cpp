#include "platform/HandOverConnection.h"

#include <QSocketNotifier>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

HandOverConnection::HandOverConnection(int socket, QObject *parent)
    : QObject(parent), m_socket(socket), m_notifier(new QSocketNotifier(socket, QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &HandOverConnection::readAvailable);
}

HandOverConnection::~HandOverConnection()
{
    ::close(m_socket);
}

void HandOverConnection::readAvailable()
{
    char buffer[MaxLineLength];
    for (;;) {
        const ssize_t n = ::recv(m_socket, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (n <= 0)
            break;
        m_received.append(buffer, n);
        const qsizetype end = m_received.indexOf('\n');
        if (end >= 0) {
            emit lineReceived(m_received.left(end));
            break;
        }
        if (m_received.size() >= MaxLineLength)
            break;
    }
    finish();
}

void HandOverConnection::finish()
{
    m_notifier->setEnabled(false);
    deleteLater();
}
