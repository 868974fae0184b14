#pragma once

#include <QString>
#include <optional>

// Text forms of stored values. A text that does not convert gives no value,
// and the caller falls back to the key's default.
namespace SettingsCodec {

std::optional<qint32> toInt32(const QString &text);
std::optional<bool> toBool(const QString &text);
// The lifetime counter: negative or not a number reads as 0, too large is clamped.
qint64 toCount(const QString &text, qint64 maximum);

QString fromInt(qint64 value);
QString fromBool(bool value);
QString rowKey(int row);

}
