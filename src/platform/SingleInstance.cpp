#include "platform/SingleInstance.h"

#include "launch/HandOver.h"

#include "platform/HandOverConnection.h"

#include <QApplication>
#include <QFile>
#include <QSocketNotifier>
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

bool SingleInstance::handOverToRunningInstance()
{
    if (HandOver::toRunningInstance(qgetenv("XDG_ACTIVATION_TOKEN").toStdString()))
        return true;
    listen();
    return false;
}

void SingleInstance::listen()
{
    m_listener = HandOver::listen();
    if (m_listener < 0)
        return;
    m_listeningPath = socketPath();
    auto *notifier = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SingleInstance::acceptConnections);
}

void SingleInstance::acceptConnections()
{
    for (;;) {
        const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0 && errno == EINTR)
            continue;
        if (socket < 0)
            return;
        auto *connection = new HandOverConnection(socket, this);
        connect(connection, &HandOverConnection::lineReceived, this, &SingleInstance::takeLine);
    }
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
