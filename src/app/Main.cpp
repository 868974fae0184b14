#include "app/Main.h"

#include "app/TerminalAnswer.h"
#include "core/AppContext.h"
#include "core/DesktopLanguage.h"
#include "core/HelpFile.h"
#include "core/SettingsStore.h"
#include "core/SettingsTable.h"
#include "core/ShutdownSignals.h"
#include "dialogs/AdvicePicker.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SheetView.h"
#include "platform/ClassicStyle.h"
#include "platform/FontConfigWarmUp.h"
#include "platform/PlatformStart.h"
#include "platform/ScreenUnits.h"
#include "platform/SingleInstance.h"
#include "resources/ResourceCatalogue.h"
#include "resources/TextCatalogue.h"
#include "sound/SdlSoundBackend.h"
#include "startup/GaugeController.h"
#include "startup/TitleScreen.h"

#include <QApplication>
#include <QFont>
#include <QTimer>
#include <cstdlib>

namespace {
void installFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), {QStringLiteral("IPAPGothic")});
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), {QStringLiteral("IPAPGothic")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
}

// Qt and Xlib end the process with exit() when the display's connection breaks: the pops of the
// session are in memory, and the settings file needs no display.
MainWindow *windowToSaveAtExit = nullptr;

void saveAtExit()
{
    if (windowToSaveAtExit)
        windowToSaveAtExit->saveBeforeExit();
}
}

void Main::loadSettings(AppContext &context)
{
    SettingsStore(context.settingsApp, context.settingsSection)
        .loadSettings(context.appState(),
                      {ScreenUnits::screenWidthTwips(), ScreenUnits::screenHeightTwips(), DesktopLanguage::current()});
}

int Main::run(int argc, char **argv)
{
    const auto request = CommandLine::requestOf(CommandLine::argumentsOf(argc, argv));
    if (request != CommandLine::Request::Start)
        return TerminalAnswer::answer(request, argc, argv);
    PlatformStart platform(argc, argv);
    if (platform.reportMissingDisplay())
        return 1;
    FontConfigWarmUp fontConfig;
    const bool styleNamed = ClassicStyle::isNamedByUser(platform.argumentCount(), platform.arguments(),
                                                        qgetenv("QT_STYLE_OVERRIDE"));
    QApplication app(platform.argumentCount(), platform.arguments());
    // The close sequence alone ends the program: the title screen goes while the main window
    // is not yet shown, which is no last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!styleNamed)
        ClassicStyle::apply();
    QApplication::setApplicationName(QStringLiteral("tokalo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tokalo"));
    installFontSubstitutions();

    SingleInstance instance;
    const HandOver::Result handOver = instance.handOverToRunningInstance();
    if (handOver != HandOver::Result::NoneRunning)
        return HandOver::exitStatus(handOver);

    AppContext context;
    context.helpFilePath = HelpFile::pathBeside(QCoreApplication::applicationFilePath());
    context.settingsSection = SettingsTable::section();
    context.copyrightYears = TextCatalogue::shared(Text::CopyrightYears);
    context.authorName = TextCatalogue::shared(Text::AuthorName);
    context.settingsApp = SettingsTable::application();

    // Pops vary; the crackle stays as it is.
    SdlSoundBackend sound(ResourceCatalogue::sounds({Sound::Pop, Sound::Crackle}), {Sound::Pop});
    context.setSoundPlayer(&sound);
    fontConfig.finish();
    auto *title = new TitleScreen(context);
    title->load();
    loadSettings(context);

    MainWindow mainWindow(context);
    GaugeController gauge(context, &mainWindow);
    mainWindow.sheetView().setLoadingGauge(&gauge);
    mainWindow.setTitleScreen(title);
    mainWindow.setArgumentText(AdvicePicker::argumentText(QCoreApplication::arguments()));
    ShutdownSignals shutdownSignals;
    QObject::connect(&shutdownSignals, &ShutdownSignals::shutdownRequested, &mainWindow, &MainWindow::closeQuietly);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &mainWindow, &MainWindow::closeQuietly);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &mainWindow, &MainWindow::closeQuietly);
    instance.setActivationTarget(&mainWindow);
    // The sound libraries load and the sounds are decoded while the sheet is drawn, as soon as
    // the event loop runs: not in the way of the windows being built, and long before the
    // first pop.
    QTimer::singleShot(0, &mainWindow, [&sound] { sound.prepareInBackground(); });
    windowToSaveAtExit = &mainWindow;
    std::atexit(&saveAtExit);
    mainWindow.load();
    const int exitCode = app.exec();
    windowToSaveAtExit = nullptr;
    mainWindow.sheetView().setLoadingGauge(nullptr);
    return exitCode;
}
