#include "core/DesktopLanguage.h"

#include "core/LanguageCode.h"

#include <QtGlobal>

namespace {
// A locale name is language[_territory][.codeset][@modifier]: ja, pt_BR.UTF-8, zh_CN.GB18030.
struct LocaleName {
    QByteArray language;
    QByteArray territory;
};

LocaleName parsed(const QByteArray &locale)
{
    qsizetype end = locale.size();
    for (char mark : {'.', '@'}) {
        const qsizetype at = locale.indexOf(mark);
        if (at >= 0)
            end = qMin(end, at);
    }
    const QByteArray name = locale.left(end);
    const qsizetype underscore = name.indexOf('_');
    if (underscore < 0)
        return {name, {}};
    return {name.left(underscore), name.mid(underscore + 1)};
}

// Chinese is offered in its simplified script, read in the mainland and Singapore; the
// traditional script's territories are better served by English than by a script they do not
// write. Portuguese is offered as Brazil writes it, closer to Portugal's than English is. Every
// other language is the one whose code is the locale's language, where the program speaks it.
Language languageOf(const LocaleName &locale)
{
    if (locale.language == "pt")
        return Language::BrazilianPortuguese;
    if (locale.language == "zh")
        return locale.territory.isEmpty() || locale.territory == "CN" || locale.territory == "SG"
            ? Language::SimplifiedChinese
            : Language::English;
    return LanguageCode::fromCode(QString::fromLatin1(locale.language)).value_or(Language::English);
}
}

Language DesktopLanguage::of(const QByteArray &lcAll, const QByteArray &lcMessages, const QByteArray &lang)
{
    const QByteArray &locale = !lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang;
    return languageOf(parsed(locale));
}

Language DesktopLanguage::current()
{
    return of(qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"));
}
