#include "platform/SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int ConnectTimeoutMs = 1000;
const QByteArray ActivateMessage = "activate";

bool isPrivateFolder(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}
}

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::privateRuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return runtime;
    const QString fallback = QDir::tempPath() + QStringLiteral("/tokalo-%1").arg(::getuid());
    ::mkdir(QFile::encodeName(fallback).constData(), 0700);
    return isPrivateFolder(fallback) ? fallback : QString();
}

QString SingleInstance::socketPath()
{
    const QString folder = privateRuntimeFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/tokalo.socket");
}

bool SingleInstance::handOverToRunningInstance()
{
    const QString path = socketPath();
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (socket.waitForConnected(ConnectTimeoutMs)) {
        socket.write(ActivateMessage + ' ' + qgetenv("XDG_ACTIVATION_TOKEN") + '\n');
        socket.waitForBytesWritten(ConnectTimeoutMs);
        socket.disconnectFromServer();
        return true;
    }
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
