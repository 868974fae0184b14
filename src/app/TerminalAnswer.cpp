#include "app/TerminalAnswer.h"

#include "core/AppState.h"
#include "core/DesktopLanguage.h"
#include "core/SettingsStore.h"
#include "core/HelpFile.h"
#include "dialogs/AdvicePicker.h"
#include "resources/ResourceCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int TerminalAnswer::answer(CommandLine::Request request, int argc, char **argv)
{
    // A core application only: it needs no display, and its file path is the real program's
    // even when started through a link, as the help file's lookup needs.
    QCoreApplication app(argc, argv);
    const QString text =
        request == CommandLine::Request::Version ? CommandLine::versionText() : CommandLine::usage(usageFacts());
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

CommandLine::UsageFacts TerminalAnswer::usageFacts()
{
    const QString application = ResourceCatalogue::text(Text::SettingsApp);
    const SettingsStore store(application, ResourceCatalogue::text(Text::SettingsSection));
    // Read only: the language decides the usage's, and the file is left as it is.
    AppState state;
    store.loadSettings(state, {.desktopLanguage = DesktopLanguage::current()});

    CommandLine::UsageFacts facts;
    facts.english = state.language == Language::English;
    facts.settingsFile = QDir::toNativeSeparators(store.filePath());
    facts.helpFile = HelpFile::pathBeside(QCoreApplication::applicationFilePath());
    facts.firstAdvice = AdvicePicker::FirstAdvice;
    facts.lastAdvice = facts.firstAdvice - 1 + ResourceCatalogue::text(Text::AdviceCount).toInt();
    return facts;
}
