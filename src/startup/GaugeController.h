#pragma once

#include "core/LoadingGauge.h"

#include <QPointer>

class AppContext;
class QWidget;
#include "startup/LoadingWindow.h"

// Gives the sheet drawing its loading gauge: a freshly loaded LoadingWindow for every drawing,
// placed over the main window when that window is visible.
class GaugeController : public LoadingGauge {
public:
    explicit GaugeController(const AppContext &context, QWidget *mainWindow = nullptr);
    ~GaugeController() override;

    void showGauge() override;
    void setProgress(int percent) override;
    void unloadGauge() override;

    LoadingWindow *gauge() const { return m_gauge; }

private:
    const AppContext &m_context;
    QPointer<QWidget> m_mainWindow;
    QPointer<LoadingWindow> m_gauge;
};
