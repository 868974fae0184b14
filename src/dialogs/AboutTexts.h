#pragma once

#include <QLocale>
#include <QString>
#include <QUrl>

// The texts of the about box in the interface language.
class AboutTexts {
public:
    AboutTexts(bool english, QString settingsSection, QString authorName);

    QString Caption() const;
    QString Title() const;
    QString Counter(qint64 count, const QLocale &locale) const;
    QString MailTip() const;
    QString HomePageTip() const;
    QString SysInfoCaption() const;
    // The message box that the toolbar's third double click brings.
    QString SurpriseTitle() const;
    QString SurpriseMessage() const;

    static QString Copyright(const QString &copyrightYears, const QString &authorName);
    static QString OSVersion(const QString &osName, const QString &platformType);
    static QString Mail();
    static QString HomePage();
    static QUrl MailUrl();
    static QUrl HomePageUrl();
    // Digits grouped by thousands with the locale's separator; empty for 0 when zeroAsEmpty.
    static QString GroupedDigits(qint64 count, const QLocale &locale, bool zeroAsEmpty);

private:
    static QString version();
    static QString build();

    bool m_english;
    QString m_settingsSection;
    QString m_authorName;
};
