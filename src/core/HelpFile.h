#pragma once

#include "core/Language.h"

#include <QString>

// The help file lives beside the program, named after it. It holds the Japanese and English
// topics; each other language has a file of its own beside it (tokalo.de.html).
class HelpFile {
public:
    static QString pathBeside(const QString &executablePath);
    // The file that holds a language's topics, given the main one's path: the main one where
    // the language's own is missing.
    static QString forLanguage(const QString &mainPath, Language language);
};
