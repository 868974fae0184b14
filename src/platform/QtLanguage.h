#pragma once

#include "core/Language.h"

#include <QTranslator>
#include <optional>

// Qt's own standard texts (dialog buttons, text-field context menus) follow the interface
// language: through Qt's translations, and in English as Qt writes them.
class QtLanguage {
public:
    static void apply(Language language);

private:
    static QTranslator &translator();
    static std::optional<Language> s_installed;
};
