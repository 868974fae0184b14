#include "startup/GaugeController.h"

#include "startup/LoadingWindow.h"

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
    if (m_gauge)
        m_gauge->setProgress(percent);
}

void GaugeController::unloadGauge()
{
    if (!m_gauge)
        return;
    m_gauge->close();
    // Unloading is immediate: the next drawing loads a new gauge with new controls.
    delete m_gauge.data();
}
