#pragma once

#include "core/Language.h"

#include <QTranslator>

// Qt's own standard texts (dialog buttons, text-field context menus) follow the interface
// language: Japanese through Qt's translations, English as Qt writes them.
class QtLanguage {
public:
    static void apply(Language language);

private:
    static QTranslator &translator();
    static bool s_installed;
};
