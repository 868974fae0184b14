#pragma once

#include "core/Bubble.h"

#include <QList>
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
// A row of the sheet, counted from 0; the keys count from 1 (Tokalo0001).
QString rowKey(int row);
// A stored row: one character a bubble, '1' popped and any other character intact.
QList<Bubble> toRow(const QString &text);
QString fromRow(const QList<Bubble> &row);

}
