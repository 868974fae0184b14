#include "platform/SingleInstance.h"

#include "launch/HandOver.h"
#include "platform/HandOverConnection.h"

#include <QApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const QByteArray ActivateMessage(HandOver::ActivateMessage.data(), qsizetype(HandOver::ActivateMessage.size()));
}

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance()
{
    if (m_listener < 0)
        return;
    ::close(m_listener);
    QFile::remove(m_listeningPath);
}

QString SingleInstance::privateRuntimeFolder()
{
    return QFile::decodeName(HandOver::privateRuntimeFolder().c_str());
}

QString SingleInstance::socketPath()
{
    return QFile::decodeName(HandOver::socketPath().c_str());
}

HandOver::Result SingleInstance::handOverToRunningInstance()
{
    const HandOver::Result result = HandOver::toRunningInstance(qgetenv("XDG_ACTIVATION_TOKEN").toStdString());
    if (result == HandOver::Result::NoneRunning)
        listen();
    return result;
}

void SingleInstance::listen()
{
    m_listener = HandOver::listen();
    if (m_listener < 0)
        return;
    m_listeningPath = socketPath();
    m_notifier = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::acceptConnections);
}

void SingleInstance::acceptConnections()
{
    while (m_connections < MaxConnections) {
        const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket >= 0)
            serve(socket);
        else if (errno == EAGAIN || errno == EWOULDBLOCK)
            break;
        else if (errno != EINTR && errno != ECONNABORTED) {
            // Out of file descriptors the listener stays readable: waiting on it would spin.
            restAccepting();
            break;
        }
    }
    updateAccepting();
}

void SingleInstance::serve(int socket)
{
    ++m_connections;
    auto *connection = new HandOverConnection(socket, this);
    connect(connection, &HandOverConnection::lineReceived, this, &SingleInstance::takeLine);
    connect(connection, &HandOverConnection::finished, this, [this] {
        --m_connections;
        updateAccepting();
    });
}

void SingleInstance::restAccepting()
{
    m_resting = true;
    QTimer::singleShot(AcceptRetryMs, this, [this] {
        m_resting = false;
        updateAccepting();
    });
}

// The listener is watched only while another connection may be taken.
void SingleInstance::updateAccepting()
{
    m_notifier->setEnabled(m_connections < MaxConnections && !m_resting);
}

void SingleInstance::takeLine(const QByteArray &line)
{
    const QByteArray request = line.trimmed();
    if (request.startsWith(ActivateMessage))
        bringToFront(request.mid(ActivateMessage.size()).trimmed());
}

void SingleInstance::bringToFront(const QByteArray &activationToken)
{
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    QWidget *dialog = QApplication::activeModalWidget();
    // The main window first, so that an open dialog comes back over it.
    for (QWidget *window : {m_target.data(), dialog})
        restoreFromMinimised(window);
    QWidget *front = dialog ? dialog : m_target.data();
    if (front && front->isVisible()) {
        front->raise();
        front->activateWindow();
    }
    emit activationRequested();
}

void SingleInstance::restoreFromMinimised(QWidget *window)
{
    // Only the minimised flag goes: a window maximised before it was minimised stays maximised.
    if (window && window->isVisible() && window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}
