#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// One running copy per user: a later start hands over to it through a private local socket.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another copy answered and was asked to come to the front; this copy then ends.
    // Otherwise this copy becomes the one that answers later starts.
    bool handOverToRunningInstance();
    void setActivationTarget(QWidget *mainWindow) { m_target = mainWindow; }

    // A folder only this user can use, for the socket.
    static QString privateRuntimeFolder();
    static QString socketPath();

signals:
    void activationRequested();

private:
    void listen();
    void acceptConnections();
    void takeLine(const QByteArray &line);
    void bringToFront(const QByteArray &activationToken);
    static void restoreFromMinimised(QWidget *window);

    int m_listener = -1;
    QString m_listeningPath;
    QPointer<QWidget> m_target;
};
