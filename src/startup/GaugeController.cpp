#include "startup/GaugeController.h"

#include "startup/LoadingWindow.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <thread>

namespace {
// The end of each row's wait: too short for events to matter, long enough to cover a late timer.
constexpr qint64 LastSleepNs = 2'000'000;
}

GaugeController::GaugeController(const AppContext &context, QWidget *mainWindow)
    : m_context(context), m_mainWindow(mainWindow)
{
}

GaugeController::~GaugeController()
{
    unloadGauge();
}

void GaugeController::showGauge()
{
    unloadGauge();
    m_gauge = new LoadingWindow(m_context, m_mainWindow);
    m_gauge->load();
}

void GaugeController::setProgress(int percent)
{
    if (!m_gauge)
        return;
    m_gauge->setProgress(percent);
    // Painted when the row's wait lets events run, which is at once; painting here, with the
    // bar already painted by its new value, lengthened every row beyond its wait.
    m_gauge->update();
}

// Paces the rows so the gauge and the title keep repainting; other input is handled meanwhile.
// A timer wakes a millisecond late or more once the screen has been painted, so events run
// until the last two milliseconds, which are slept off on their own.
void GaugeController::paceRow(const std::function<bool()> &stopped)
{
    QElapsedTimer clock;
    clock.start();
    while (!stopped()) {
        const qint64 remainingNs = RowPacingNs - clock.nsecsElapsed();
        const int eventsMs = int((remainingNs - LastSleepNs) / 1'000'000);
        if (eventsMs <= 0) {
            std::this_thread::sleep_for(std::chrono::nanoseconds(remainingNs));
            break;
        }
        QEventLoop wait;
        QTimer::singleShot(eventsMs, Qt::PreciseTimer, &wait, &QEventLoop::quit);
        wait.exec();
    }
}

void GaugeController::unloadGauge()
{
    if (!m_gauge)
        return;
    m_gauge->close();
    // Unloading is immediate: the next drawing loads a new gauge with new controls.
    delete m_gauge.data();
}
