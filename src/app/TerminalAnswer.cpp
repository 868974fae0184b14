#include "app/TerminalAnswer.h"

#include "core/AppState.h"
#include "core/DesktopLanguage.h"
#include "core/HelpFile.h"
#include "core/SettingsStore.h"
#include "core/SettingsTable.h"
#include "dialogs/AdvicePicker.h"
#include "resources/TextCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int TerminalAnswer::answer(CommandLine::Request request, int argc, char **argv)
{
    // A core application only: it needs no display, and its file path is the real program's
    // even when started through a link, as the help file's lookup needs.
    QCoreApplication app(argc, argv);
    const QString text = request == CommandLine::Request::Version ? CommandLine::versionText() : usage();
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

QString TerminalAnswer::usage()
{
    const SettingsStore store(SettingsTable::application(), SettingsTable::section());
    // Read only: the language decides the usage's, and the file is left as it is.
    AppState state;
    store.loadSettings(state, {.desktopLanguage = DesktopLanguage::current()});

    const int lastAdvice = AdvicePicker::FirstAdvice - 1
        + TextCatalogue::adviceCount(AdvicePicker::writtenIn(state.language));
    return TextCatalogue::text(Text::Usage, state.language,
                               {QString::number(AdvicePicker::FirstAdvice), QString::number(lastAdvice),
                                QDir::toNativeSeparators(store.filePath()),
                                HelpFile::pathBeside(QCoreApplication::applicationFilePath())});
}
