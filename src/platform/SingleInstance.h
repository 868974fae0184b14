#pragma once

#include "launch/HandOver.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QSocketNotifier;
class QWidget;

// One running copy per user: a later start hands over to it through a private local socket.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // HandedOver when another copy was asked to come to the front, NoAnswer when one is there
    // but does not answer; this copy then ends. With NoneRunning this copy becomes the one that
    // answers later starts.
    HandOver::Result handOverToRunningInstance();
    void setActivationTarget(QWidget *mainWindow) { m_target = mainWindow; }

    // A folder only this user can use, for the socket.
    static QString privateRuntimeFolder();
    static QString socketPath();

    // Connections served at once; more wait in the listener's backlog.
    static constexpr int MaxConnections = 8;
    // How long accepting rests when the process has no file descriptor to spare.
    static constexpr int AcceptRetryMs = 250;

signals:
    void activationRequested();

private:
    void listen();
    void acceptConnections();
    void serve(int socket);
    void restAccepting();
    void updateAccepting();
    void takeLine(const QByteArray &line);
    void bringToFront(const QByteArray &activationToken);
    static void restoreFromMinimised(QWidget *window);

    int m_listener = -1;
    QSocketNotifier *m_notifier = nullptr;
    int m_connections = 0;
    bool m_resting = false;
    QString m_listeningPath;
    QPointer<QWidget> m_target;
};
