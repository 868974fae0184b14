#include "dialogs/AboutTexts.h"

#include "TokaloVersion.h"

namespace {
const QString HomePageAddress = QStringLiteral("https://tokalo.example.org/");
const QString Platform = QStringLiteral(" for Linux");
constexpr int GroupSize = 3;

QString productName()
{
    return QString::fromUtf8(TokaloVersion::ProductName);
}
}

AboutTexts::AboutTexts(bool english, QString settingsSection, QString authorName)
    : m_english(english), m_settingsSection(std::move(settingsSection)), m_authorName(std::move(authorName))
{
}

QString AboutTexts::version()
{
    return QString::number(TokaloVersion::Major) + QLatin1Char('.') + QString::number(TokaloVersion::Minor);
}

QString AboutTexts::build()
{
    return QStringLiteral(" [Build:") + QString::number(TokaloVersion::Revision) + QLatin1Char(']');
}

QString AboutTexts::caption() const
{
    return m_english ? QStringLiteral("About ") + m_settingsSection : productName() + QStringLiteral("のバージョン情報");
}

QString AboutTexts::surpriseTitle() const
{
    return (m_english ? m_settingsSection : productName()) + Platform;
}

QString AboutTexts::surpriseMessage() const
{
    const QString company = QString::fromUtf8(TokaloVersion::CompanyName);
    const QStringList lines = m_english
        ? QStringList{QStringLiteral("Please come and visit the author's home page: ") + HomePageAddress, company, m_authorName}
        : QStringList{QStringLiteral("作者のホームページにも遊びに来てください。") + HomePageAddress,
                      QStringLiteral("お待ちしています。"), company, QString::fromUtf8(TokaloVersion::LegalCopyright)};
    return lines.join(QLatin1Char('\n'));
}

QString AboutTexts::title() const
{
    if (m_english)
        return m_settingsSection + Platform + QStringLiteral(" Version ") + version() + build();
    return productName() + Platform + QStringLiteral("\n Version ") + version() + build();
}

QString AboutTexts::counter(qint64 count, const QLocale &locale) const
{
    if (m_english)
        return QStringLiteral("Pressed ") + m_settingsSection + QStringLiteral(" : ") + groupedDigits(count, locale, true);
    return QStringLiteral("潰した") + productName() + QStringLiteral(" : ") + groupedDigits(count, locale, false)
        + QStringLiteral(" 個");
}

QString AboutTexts::mailTip() const
{
    if (m_english)
        return QStringLiteral("If this click then you can mail to ") + m_authorName + QLatin1Char('.');
    return QStringLiteral("ここをクリックすると、作者にメールを出すことができます。");
}

QString AboutTexts::homePageTip() const
{
    if (m_english)
        return QStringLiteral("If this click then you can see ") + m_authorName + QStringLiteral("'s HomePage.");
    return QStringLiteral("ここをクリックすると、作者のホームページを見ることができます。");
}

QString AboutTexts::sysInfoCaption() const
{
    return m_english ? QStringLiteral("&System Info...") : QStringLiteral("システム情報(&S)...");
}

QString AboutTexts::copyright(const QString &copyrightYears, const QString &authorName)
{
    return QStringLiteral("Copyright (C) ") + copyrightYears + QLatin1Char(' ') + authorName;
}

QString AboutTexts::osVersion(const QString &osName, const QString &platformType)
{
    return QStringLiteral("OS : ") + osName + QLatin1Char('\n') + platformType;
}

QString AboutTexts::mail()
{
    return QStringLiteral("E-Mail : ") + QString::fromUtf8(TokaloVersion::CompanyName);
}

QString AboutTexts::homePage()
{
    return QStringLiteral("HomePage : ") + HomePageAddress;
}

QUrl AboutTexts::mailUrl()
{
    return QUrl(QStringLiteral("mailto:") + QString::fromUtf8(TokaloVersion::CompanyName));
}

QUrl AboutTexts::homePageUrl()
{
    return QUrl(HomePageAddress);
}

QString AboutTexts::groupedDigits(qint64 count, const QLocale &locale, bool zeroAsEmpty)
{
    if (count == 0 && zeroAsEmpty)
        return {};
    const QString digits = QString::number(count < 0 ? -count : count);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % GroupSize == 0)
            grouped += locale.groupSeparator();
        grouped += digits.at(i);
    }
    return count < 0 ? QLatin1Char('-') + grouped : grouped;
}
