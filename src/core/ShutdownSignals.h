#pragma once

#include <QObject>
#include <vector>

class QSocketNotifier;

// Turns every signal that would end the process without a word (HUP, INT, QUIT, TERM, USR1,
// USR2, ALRM, the real-time ones, …) into a Qt signal on the UI thread, so that it runs the
// ordinary close sequence instead. Faults (SEGV, BUS, ABRT, …) are left as they are, and so is
// a signal someone already handles or ignores (nohup's HUP).
class ShutdownSignals : public QObject {
    Q_OBJECT
public:
    explicit ShutdownSignals(QObject *parent = nullptr);
    ~ShutdownSignals() override;

    // The signals asked for: whichever of them the process still leaves to their default.
    static std::vector<int> endingSignals();

signals:
    void shutdownRequested();

private:
    static void handle(int signalNumber);
    QSocketNotifier *m_notifier = nullptr;
    std::vector<int> m_handled;
};
