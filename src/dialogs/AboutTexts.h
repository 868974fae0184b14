#pragma once

#include "core/Language.h"
#include "resources/Text.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QUrl>

// The texts of the about box in the interface language.
class AboutTexts {
public:
    AboutTexts(Language language, QString authorName);

    QString caption() const;
    QString iconName() const;
    QString title() const;
    QString counter(qint64 count, const QLocale &locale) const;
    QString mailTip() const;
    QString homePageTip() const;
    QString sysInfoCaption() const;
    QString okCaption() const;
    // The message box that the toolbar's third double click brings.
    QString surpriseTitle() const;
    QString surpriseMessage() const;
    QString copyright(const QString &copyrightYears) const;
    QString osVersion(const QString &osName, const QString &platformType) const;
    QString mail() const;
    QString homePage() const;

    static QUrl mailUrl();
    static QUrl homePageUrl();
    // Digits grouped by thousands with the locale's separator.
    static QString groupedDigits(qint64 count, const QLocale &locale);

private:
    QString text(Text name, const QStringList &values = {}) const;
    static QString version();

    Language m_language;
    QString m_authorName;
};
