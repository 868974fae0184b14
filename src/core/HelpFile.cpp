/*
 * Finds the help file beside the executable and, for a language other than Japanese and English,
 * that language's own file where it exists.
 */
#include "core/HelpFile.h"

#include "core/LanguageCode.h"

#include <QFileInfo>

QString HelpFile::pathBeside(const QString &executablePath)
{
    const QFileInfo info(executablePath);
    QString folder = info.absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // completeBaseName drops only the last suffix: "/opt/t/tokalo.bin" gives "/opt/t/tokalo.html".
    return folder + info.completeBaseName() + QStringLiteral(".html");
}

QString HelpFile::forLanguage(const QString &mainPath, Language language)
{
    if (language == Language::Japanese || language == Language::English)
        return mainPath;
    const QFileInfo main(mainPath);
    // Example: "tokalo.html" and German give "tokalo.de.html"; Brazilian Portuguese gives
    // "tokalo.pt_BR.html".
    const QString own = main.path() + QLatin1Char('/') + main.completeBaseName() + QLatin1Char('.')
        + LanguageCode::of(language) + QStringLiteral(".html");
    // Checked on disk at each call.
    return QFileInfo::exists(own) ? own : mainPath;
}
