#pragma once

#include <QFile>
#include <QList>
#include <cmath>
#include <cstring>

// What SDL's disk audio driver wrote: interleaved 16-bit stereo samples, left first.
inline QList<qint16> samplesIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QList<qint16> samples(bytes.size() / 2);
    // An empty list has no buffer to copy into.
    if (!samples.isEmpty())
        memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * 2);
    return samples;
}

// How much louder the left channel is than the right, from the power of each.
inline double leftOverRight(const QList<qint16> &samples)
{
    double left = 0;
    double right = 0;
    for (qsizetype i = 0; i + 1 < samples.size(); i += 2) {
        left += double(samples[i]) * samples[i];
        right += double(samples[i + 1]) * samples[i + 1];
    }
    return right > 0 ? std::sqrt(left / right) : 0.0;
}
