/*
 * Builds each about-box string by passing a catalogue entry and its values to TextCatalogue in the
 * chosen language; the author name, the home-page address and the contact string from the version
 * data fill the placeholders. Version, URLs and the digit grouping depend on no language and are
 * static.
 */
#include "dialogs/AboutTexts.h"

#include "TokaloVersion.h"
#include "resources/TextCatalogue.h"

namespace {
const QString HomePageAddress = QStringLiteral("https://tokalo.example.org/");
constexpr int GroupSize = 3;

QString contactAddress()
{
    return QString::fromUtf8(TokaloVersion::CompanyName);
}
}

AboutTexts::AboutTexts(Language language, QString authorName)
    : m_language(language), m_authorName(std::move(authorName))
{
}

QString AboutTexts::text(Text name, const QStringList &values) const
{
    return TextCatalogue::text(name, m_language, values);
}

// Example: Major 2, Minor 1, Revision 345 give "2.1 [Build:345]".
QString AboutTexts::version()
{
    return QString::number(TokaloVersion::Major) + QLatin1Char('.') + QString::number(TokaloVersion::Minor)
        + QStringLiteral(" [Build:") + QString::number(TokaloVersion::Revision) + QLatin1Char(']');
}

QString AboutTexts::caption() const
{
    return text(Text::AboutCaption);
}

QString AboutTexts::iconName() const
{
    return text(Text::IconName);
}

QString AboutTexts::surpriseTitle() const
{
    return text(Text::SurpriseTitle);
}

QString AboutTexts::surpriseMessage() const
{
    return text(Text::SurpriseMessage,
                {HomePageAddress, contactAddress(), m_authorName, QString::fromUtf8(TokaloVersion::LegalCopyright)});
}

QString AboutTexts::title() const
{
    return text(Text::AboutTitle, {version()});
}

QString AboutTexts::counter(qint64 count, const QLocale &locale) const
{
    // A count of zero uses the catalogue's own zero text instead of grouped digits.
    return text(Text::AboutCounter, {count == 0 ? text(Text::CounterZeroDigits) : groupedDigits(count, locale)});
}

QString AboutTexts::mailTip() const
{
    return text(Text::AboutMailTip, {m_authorName});
}

QString AboutTexts::homePageTip() const
{
    return text(Text::AboutHomePageTip, {m_authorName});
}

QString AboutTexts::sysInfoCaption() const
{
    return text(Text::SystemInfoButton);
}

QString AboutTexts::okCaption() const
{
    return text(Text::OkButton);
}

QString AboutTexts::copyright(const QString &copyrightYears) const
{
    return text(Text::AboutCopyright, {copyrightYears, m_authorName});
}

QString AboutTexts::osVersion(const QString &osName, const QString &platformType) const
{
    return text(Text::AboutSystem, {osName, platformType});
}

QString AboutTexts::mail() const
{
    return text(Text::AboutMail, {contactAddress()});
}

QString AboutTexts::homePage() const
{
    return text(Text::AboutHomePage, {HomePageAddress});
}

QUrl AboutTexts::mailUrl()
{
    // The mail link puts mailto: before the same contact string the mail text shows.
    return QUrl(QStringLiteral("mailto:") + contactAddress());
}

QUrl AboutTexts::homePageUrl()
{
    return QUrl(HomePageAddress);
}

QString AboutTexts::groupedDigits(qint64 count, const QLocale &locale)
{
    // Grouped as digits of the magnitude; the sign is put back in front at the end.
    const QString digits = QString::number(count < 0 ? -count : count);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit with a multiple of three digits after it: for
        // 1234567, before the 2 (six after) and the 5 (three after), giving 1,234,567 with a comma
        // separator.
        if (i > 0 && (digits.size() - i) % GroupSize == 0)
            grouped += locale.groupSeparator();
        grouped += digits.at(i);
    }
    return count < 0 ? QLatin1Char('-') + grouped : grouped;
}
