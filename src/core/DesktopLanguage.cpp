#include "core/DesktopLanguage.h"

#include <QtGlobal>

Language DesktopLanguage::of(const QByteArray &lcAll, const QByteArray &lcMessages, const QByteArray &lang)
{
    const QByteArray &locale = !lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang;
    // ja, ja_JP, ja_JP.UTF-8, ja_JP.eucJP@…: the language is what comes before '_', '.' or '@'.
    const bool japanese = locale == "ja" || locale.startsWith("ja_") || locale.startsWith("ja.")
        || locale.startsWith("ja@");
    return japanese ? Language::Japanese : Language::English;
}

Language DesktopLanguage::current()
{
    return of(qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"));
}
