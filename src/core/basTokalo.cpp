#include "core/basTokalo.h"

#include "core/SettingsStore.h"
#include "core/ShutdownSignals.h"
#include "core/TerminalAnswer.h"
#include "core/UniformRandom.h"
#include "platform/PlatformStart.h"
#include "platform/SdlSoundBackend.h"
#include "platform/SingleInstance.h"
#include "platform/cWave.h"
#include "platform/cWindow.h"
#include "resources/ResourceCatalogue.h"
#include "dialogs/AdvicePicker.h"
#include "sheet/frmTokalo.h"
#include "startup/GaugeController.h"
#include "startup/frmTitle.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPushButton>

namespace basTokalo {

namespace {
UniformRandom &generator()
{
    static UniformRandom random;
    return random;
}

void installFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), {QStringLiteral("IPAPGothic")});
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), {QStringLiteral("IPAPGothic")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
}
}

AppState &appState()
{
    static AppState state;
    return state;
}

BubbleSheet &bubbleSheet()
{
    static BubbleSheet sheet(generator(), appState().TokaloCount);
    return sheet;
}

BubbleGrid &BubbleRows()
{
    return bubbleSheet().rows();
}

double Rnd()
{
    return generator().Rnd();
}

void Randomize(quint64 seed)
{
    generator().seed(seed);
}

void RandomizeFromClock()
{
    Randomize(quint64(QDateTime::currentMSecsSinceEpoch()));
}

QString helpFilePathFor(const QString &executablePath)
{
    const QFileInfo info(executablePath);
    QString folder = info.absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + info.completeBaseName() + QStringLiteral(".html");
}

void LoadSettings()
{
    SettingsStore(SettingsApp, SettingsSection)
        .LoadSettings(appState(), cWindow::ScreenWidthTwips(), cWindow::ScreenHeightTwips());
}

void FitButtonHeight(QPushButton *button)
{
    const QFontMetrics metrics(button->font());
    const QString caption = QString(button->text()).remove(QLatin1Char('&'));
    button->setFixedHeight(metrics.boundingRect(caption).height() + 12);
}

int Main(int argc, char **argv)
{
    const auto request = CommandLine::requestOf(CommandLine::argumentsOf(argc, argv));
    if (request != CommandLine::Request::Start)
        return TerminalAnswer::answer(request, argc, argv);
    PlatformStart platform(argc, argv);
    if (platform.reportMissingDisplay())
        return 1;
    QApplication app(platform.argumentCount(), platform.arguments());
    QApplication::setApplicationName(QStringLiteral("tokalo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tokalo"));
    installFontSubstitutions();

    SingleInstance instance;
    if (instance.handOverToRunningInstance())
        return 0;

    HelpFilePath = helpFilePathFor(QCoreApplication::applicationFilePath());
    SettingsSection = ResourceCatalogue::LoadResString(500);
    CopyrightYears = ResourceCatalogue::LoadResString(501);
    AuthorName = ResourceCatalogue::LoadResString(503);
    SettingsApp = ResourceCatalogue::LoadResString(502);

    SdlSoundBackend sound({400, 401});
    cWave::setBackend(&sound);
    auto *title = new frmTitle;
    title->Load();
    LoadSettings();

    frmTokalo mainWindow;
    GaugeController gauge(&mainWindow);
    mainWindow.setLoadingGauge(&gauge);
    mainWindow.setTitleScreen(title);
    mainWindow.setArgumentText(AdvicePicker::ArgumentText(QCoreApplication::arguments()));
    ShutdownSignals shutdownSignals;
    QObject::connect(&shutdownSignals, &ShutdownSignals::shutdownRequested, &mainWindow, &QWidget::close);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &mainWindow, &QWidget::close);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &mainWindow, &frmTokalo::runCloseSequence);
    instance.setActivationTarget(&mainWindow);
    const int exitCode = mainWindow.Load() ? app.exec() : 0;
    mainWindow.setLoadingGauge(nullptr);
    cWave::setBackend(nullptr);
    return exitCode;
}

}
