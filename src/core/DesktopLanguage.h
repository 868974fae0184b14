#pragma once

#include "core/Language.h"

#include <QByteArray>

// The language a first start speaks: the desktop locale's language where the program speaks it,
// English where it does not.
class DesktopLanguage {
public:
    // The locale variables that name the language of messages, in the order the C library
    // reads them: the first one set decides.
    static Language of(const QByteArray &lcAll, const QByteArray &lcMessages, const QByteArray &lang);
    static Language current();
};
