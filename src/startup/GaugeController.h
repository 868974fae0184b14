#pragma once

#include "core/LoadingGauge.h"

#include <QPointer>

class AppContext;
class QWidget;
#include "startup/frmGauge.h"

// Gives the sheet drawing its loading gauge: a freshly loaded frmGauge for every drawing,
// placed over the main window when that window is visible.
class GaugeController : public LoadingGauge {
public:
    explicit GaugeController(const AppContext &context, QWidget *mainWindow = nullptr);
    ~GaugeController() override;

    void ShowGauge() override;
    void SetProgress(int percent) override;
    void UnloadGauge() override;

    frmGauge *gauge() const { return m_gauge; }

private:
    const AppContext &m_context;
    QPointer<QWidget> m_mainWindow;
    QPointer<frmGauge> m_gauge;
};
