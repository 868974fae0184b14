#pragma once

#include "core/Language.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// Each language's code: its texts' table (texts/<code>.tsv), its help file and the Locale key's
// value. The order is the language list's.
class LanguageCode {
public:
    static constexpr std::array All{Language::Japanese,
                                    Language::English,
                                    Language::German,
                                    Language::French,
                                    Language::Spanish,
                                    Language::BrazilianPortuguese,
                                    Language::SimplifiedChinese,
                                    Language::Korean};

    static QString of(Language language);
    static std::optional<Language> fromCode(QStringView code);
};
