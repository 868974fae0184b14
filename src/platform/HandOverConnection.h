#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

// One connection taken by the running copy: it reads the hand-over line as it arrives, without
// waiting on a sender that is slow or silent, then closes and deletes itself.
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

private:
    void readAvailable();
    void finish();

    int m_socket;
    QSocketNotifier *m_notifier;
    QByteArray m_received;
};
