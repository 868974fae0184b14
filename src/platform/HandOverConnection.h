#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;
class QTimer;

// One connection taken by the running copy: it reads the hand-over line as it arrives, without
// waiting on a sender that is slow or silent, answers it, then closes and deletes itself. A
// sender that has not given a whole line within the time is hung up on.
class HandOverConnection : public QObject {
    Q_OBJECT
public:
    // Takes the accepted, non-blocking socket.
    HandOverConnection(int socket, QObject *parent);
    ~HandOverConnection() override;

    static constexpr qsizetype MaxLineLength = 256;

signals:
    // The line without its end; only a whole line, never a cut-off one.
    void lineReceived(const QByteArray &line);
    // The socket is closed; the object goes when the event loop next runs.
    void finished();

private:
    void readAvailable();
    void answer();
    void finish();

    int m_socket;
    QSocketNotifier *m_notifier;
    QTimer *m_deadline;
    QByteArray m_received;
};
