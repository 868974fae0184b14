#pragma once

#include "core/Language.h"
#include "resources/Text.h"

#include <QString>
#include <QStringList>

// Every text the program shows, asked for by name and language. Each language has a table of
// its own (texts/<code>.tsv); what is the same in every language stands once in
// texts/common.tsv. Adding a language is adding its table.
class TextCatalogue {
public:
    // The text with %1, %2… replaced by the values; a placeholder without a value stays.
    static QString text(Text name, Language language, const QStringList &values = {});
    // A text that every language shares, for what shows before the language is known.
    static QString shared(Text name, const QStringList &values = {});
    // The advices, numbered as the user names them; an empty text past the last one.
    static QString advice(int number, Language language);
    static int adviceCount(Language language);
    // The text with %1… %9 replaced in one pass, so a value's own "%2" stays as it is.
    static QString fill(const QString &text, const QStringList &values);
};
