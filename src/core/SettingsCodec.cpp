/*
 * Converts between the options file's text and the program's values: 32-bit integers, booleans,
 * the clamped lifetime counter, row keys and rows of bubbles. Each reader returns none on text it
 * cannot convert, and the caller keeps the field's default.
 */
#include "core/SettingsCodec.h"

#include <QRegularExpression>

namespace SettingsCodec {

std::optional<qint32> toInt32(const QString &text)
{
    bool ok = false;
    // Surrounding spaces are allowed, but a number beyond the qint32 range fails like text that is
    // not a number.
    const qint32 value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

std::optional<bool> toBool(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    // Besides True and False in any case, any number counts: "0" is false, while "-1" or "0.5" is
    // true.
    const double number = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return number != 0.0;
}

qint64 toCount(const QString &text, qint64 maximum)
{
    static const QRegularExpression digits(QStringLiteral("^\\+?(\\d+)$"));
    const QRegularExpressionMatch match = digits.match(text.trimmed());
    if (!match.hasMatch())
        return 0;
    QString number = match.captured(1);
    // Leading zeros go but the last digit stays: "+0007" becomes "7" and "000" becomes "0". Up to
    // 18 digits always fit a qint64, and a longer number is clamped without being parsed.
    number.remove(QRegularExpression(QStringLiteral("^0+(?=\\d)")));
    if (number.size() > 18)
        return maximum;
    return qMin(number.toLongLong(), maximum);
}

QString fromInt(qint64 value)
{
    return QString::number(value);
}

QString fromBool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString rowKey(int row)
{
    // Row 0 gives Tokalo0001 and row 41 gives Tokalo0042; the width of 4 is a minimum, so row 9999
    // gives Tokalo10000.
    return QStringLiteral("Tokalo") + QStringLiteral("%1").arg(row + 1, 4, 10, QLatin1Char('0'));
}

QList<Bubble> toRow(const QString &text)
{
    QList<Bubble> row;
    row.reserve(text.size());
    for (const QChar c : text)
        row.append(c == QLatin1Char('1') ? Bubble::Popped : Bubble::Intact);
    return row;
}

QString fromRow(const QList<Bubble> &row)
{
    QString text;
    text.reserve(row.size());
    for (const Bubble bubble : row)
        text.append(bubble == Bubble::Popped ? QLatin1Char('1') : QLatin1Char('0'));
    return text;
}

}
