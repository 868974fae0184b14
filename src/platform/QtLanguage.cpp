#include "platform/QtLanguage.h"

#include "core/LanguageCode.h"

#include <QCoreApplication>
#include <QLibraryInfo>

std::optional<Language> QtLanguage::s_installed;

QTranslator &QtLanguage::translator()
{
    static QTranslator qtTexts;
    return qtTexts;
}

void QtLanguage::apply(Language language)
{
    if (s_installed == language)
        return;
    if (s_installed)
        QCoreApplication::removeTranslator(&translator());
    s_installed.reset();
    if (language == Language::English)
        return;
    const QString name = QStringLiteral("qtbase_") + LanguageCode::of(language);
    if (translator().load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(&translator()))
        s_installed = language;
}
