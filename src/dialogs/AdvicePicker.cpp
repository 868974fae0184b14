/*
 * Decides which numbered advice the greeting shows: the one named after a "/MES:" option at the
 * start of the argument text, otherwise a random one from FirstAdvice upward. The constructor
 * settles the choice once, so pickAdvice needs the random source only when no advice was named.
 */
#include "dialogs/AdvicePicker.h"

#include "core/Rounding.h"
#include "resources/TextCatalogue.h"

#include <algorithm>
#include <cmath>

namespace {
const QString Option = QStringLiteral("/MES:");
constexpr int NumberLength = 4;
// The number was read into a 16-bit integer; anything beyond is out of range anyway.
constexpr double LargestNumber = 32767.0;
}

AdvicePicker::AdvicePicker(const QString &argumentText, int adviceCount)
    : m_adviceCount(adviceCount),
      m_optionGiven(argumentText.startsWith(Option, Qt::CaseInsensitive)),
      m_named(m_optionGiven ? namedAdvice(argumentText, adviceCount) : std::nullopt)
{
}

QString AdvicePicker::argumentText(const QStringList &arguments)
{
    // Dropping the first element removes the program path; a list holding only the path gives an
    // empty text, which never starts with the option.
    return arguments.mid(1).join(QLatin1Char(' '));
}

std::optional<int> AdvicePicker::namedAdvice(const QString &argumentText, int adviceCount)
{
    // At most four characters after the option are read. With six advices, "/MES:1003" gives 1003,
    // while "/MES:9" gives 9, which lies below the table and so becomes 1001.
    const QString digits = argumentText.mid(Option.size(), NumberLength).trimmed();
    bool ok = false;
    const double value = digits.toDouble(&ok);
    // Nothing or no number after the option: a random advice, as without it.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const int number = roundHalfEven(std::clamp(value, -LargestNumber, LargestNumber));
    if (number < FirstAdvice || number > FirstAdvice - 1 + adviceCount)
        return FirstAdvice;
    return number;
}

int AdvicePicker::pickAdvice(const std::function<double()> &rnd) const
{
    if (m_named)
        return *m_named;
    // With five advices and rnd giving 0.99, 4.95 + 1001 floors to 1005, the last advice.
    return int(std::floor(m_adviceCount * rnd() + FirstAdvice));
}

Language AdvicePicker::writtenIn(Language interface)
{
    return TextCatalogue::adviceCount(interface) > 0 ? interface : Language::Japanese;
}
