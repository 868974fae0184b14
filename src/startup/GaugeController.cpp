#include "startup/GaugeController.h"

#include "startup/cProgressBar.h"
#include "startup/frmGauge.h"

GaugeController::GaugeController(const AppContext &context, QWidget *mainWindow)
    : m_context(context), m_mainWindow(mainWindow)
{
}

GaugeController::~GaugeController()
{
    UnloadGauge();
}

void GaugeController::ShowGauge()
{
    UnloadGauge();
    m_gauge = new frmGauge(m_context, m_mainWindow);
    m_gauge->Load();
}

void GaugeController::SetProgress(int percent)
{
    GaugeProgress().SetValue(percent);
    // Painted when the row's wait lets events run, which is at once; painting here, with the
    // bar already painted by its new value, lengthened every row beyond its wait.
    if (m_gauge)
        m_gauge->update();
}

void GaugeController::UnloadGauge()
{
    if (!m_gauge)
        return;
    m_gauge->close();
    // Unloading is immediate: the next drawing loads a new gauge with new controls.
    delete m_gauge.data();
}
