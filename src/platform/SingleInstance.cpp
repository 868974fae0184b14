#include "platform/SingleInstance.h"

#include "launch/HandOver.h"

#include <QApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace {
const QByteArray ActivateMessage(HandOver::ActivateMessage.data(), qsizetype(HandOver::ActivateMessage.size()));
}

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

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
    if (!socketPath().isEmpty())
        listen();
    return false;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Nobody answered: whatever socket file is there was left behind by a crash.
    QLocalServer::removeServer(socketPath());
    if (m_server->listen(socketPath()))
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            const QByteArray line = socket->readLine(256).trimmed();
            if (line.startsWith(ActivateMessage))
                bringToFront(line.mid(ActivateMessage.size()).trimmed());
            socket->disconnectFromServer();
        });
    }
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
