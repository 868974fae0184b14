#include "app/Main.h"

#include "app/TerminalAnswer.h"
#include "core/SettingsStore.h"
#include "core/ShutdownSignals.h"
#include "core/AppContext.h"
#include "core/basTokalo.h"
#include "dialogs/AdvicePicker.h"
#include "platform/FontConfigWarmUp.h"
#include "platform/PlatformStart.h"
#include "platform/SdlSoundBackend.h"
#include "platform/SingleInstance.h"
#include "platform/cWindow.h"
#include "resources/ResourceCatalogue.h"
#include "sheet/frmTokalo.h"
#include "startup/GaugeController.h"
#include "startup/frmTitle.h"

#include <QApplication>
#include <QFont>
#include <QTimer>

namespace basTokalo {

namespace {
void installFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), {QStringLiteral("IPAPGothic")});
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), {QStringLiteral("IPAPGothic")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
}
}

void LoadSettings(AppContext &context)
{
    SettingsStore(context.SettingsApp, context.SettingsSection)
        .LoadSettings(context.appState(), cWindow::ScreenWidthTwips(), cWindow::ScreenHeightTwips());
}

int Main(int argc, char **argv)
{
    const auto request = CommandLine::requestOf(CommandLine::argumentsOf(argc, argv));
    if (request != CommandLine::Request::Start)
        return TerminalAnswer::answer(request, argc, argv);
    PlatformStart platform(argc, argv);
    if (platform.reportMissingDisplay())
        return 1;
    FontConfigWarmUp fontConfig;
    QApplication app(platform.argumentCount(), platform.arguments());
    QApplication::setApplicationName(QStringLiteral("tokalo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tokalo"));
    installFontSubstitutions();

    SingleInstance instance;
    if (instance.handOverToRunningInstance())
        return 0;

    AppContext context;
    context.HelpFilePath = helpFilePathFor(QCoreApplication::applicationFilePath());
    context.SettingsSection = ResourceCatalogue::LoadResString(500);
    context.CopyrightYears = ResourceCatalogue::LoadResString(501);
    context.AuthorName = ResourceCatalogue::LoadResString(503);
    context.SettingsApp = ResourceCatalogue::LoadResString(502);

    // Pops vary; the crackle stays as it is.
    SdlSoundBackend sound(ResourceCatalogue::LoadResSounds({400, 401}), {400});
    context.soundPlayer = &sound;
    fontConfig.finish();
    auto *title = new frmTitle(context);
    title->Load();
    LoadSettings(context);

    frmTokalo mainWindow(context);
    GaugeController gauge(context, &mainWindow);
    mainWindow.setLoadingGauge(&gauge);
    mainWindow.setTitleScreen(title);
    mainWindow.setArgumentText(AdvicePicker::ArgumentText(QCoreApplication::arguments()));
    ShutdownSignals shutdownSignals;
    QObject::connect(&shutdownSignals, &ShutdownSignals::shutdownRequested, &mainWindow, &QWidget::close);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &mainWindow, &QWidget::close);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &mainWindow, &frmTokalo::runCloseSequence);
    instance.setActivationTarget(&mainWindow);
    // The sound libraries load while the sheet's drawing paces its rows, the first time start-up
    // lets events run: not in the way of the windows being built, and long before the first pop.
    QTimer::singleShot(0, &mainWindow, [&sound] { sound.prepareInBackground(); });
    const int exitCode = mainWindow.Load() ? app.exec() : 0;
    mainWindow.setLoadingGauge(nullptr);
    return exitCode;
}

}
