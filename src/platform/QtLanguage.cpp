#include "platform/QtLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

bool QtLanguage::s_installed = false;

QTranslator &QtLanguage::translator()
{
    static QTranslator japanese;
    return japanese;
}

void QtLanguage::apply(Language language)
{
    if (language == Language::English) {
        if (s_installed)
            QCoreApplication::removeTranslator(&translator());
        s_installed = false;
        return;
    }
    if (s_installed)
        return;
    if (translator().isEmpty())
        (void)translator().load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!translator().isEmpty())
        s_installed = QCoreApplication::installTranslator(&translator());
}
