#pragma once

#include <QLocale>
#include <QString>
#include <QUrl>

// The texts of the about box in the interface language.
class AboutTexts {
public:
    AboutTexts(bool english, QString settingsSection, QString authorName);

    QString caption() const;
    QString title() const;
    QString counter(qint64 count, const QLocale &locale) const;
    QString mailTip() const;
    QString homePageTip() const;
    QString sysInfoCaption() const;
    // The message box that the toolbar's third double click brings.
    QString surpriseTitle() const;
    QString surpriseMessage() const;

    static QString copyright(const QString &copyrightYears, const QString &authorName);
    static QString osVersion(const QString &osName, const QString &platformType);
    static QString mail();
    static QString homePage();
    static QUrl mailUrl();
    static QUrl homePageUrl();
    // Digits grouped by thousands with the locale's separator; empty for 0 when zeroAsEmpty.
    static QString groupedDigits(qint64 count, const QLocale &locale, bool zeroAsEmpty);

private:
    static QString version();
    static QString build();

    bool m_english;
    QString m_settingsSection;
    QString m_authorName;
};
