/*
 * Maps each language to its code by its position in Codes, and a code back to its language by a
 * search through All.
 */
#include "core/LanguageCode.h"

namespace {
constexpr std::array<const char16_t *, LanguageCode::All.size()> Codes{u"ja", u"en",    u"de",    u"fr",
                                                                       u"es", u"pt_BR", u"zh_CN", u"ko"};
}

QString LanguageCode::of(Language language)
{
    // Indexed by the enum's value, so the enumerators must keep Codes' order, counting from 0.
    return QString::fromUtf16(Codes[std::size_t(language)]);
}

std::optional<Language> LanguageCode::fromCode(QStringView code)
{
    for (Language language : All) {
        // An exact, case-sensitive match: "pt" or "zh" alone finds nothing.
        if (code == of(language))
            return language;
    }
    return std::nullopt;
}
