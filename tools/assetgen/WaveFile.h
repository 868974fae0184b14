#pragma once

#include <QByteArray>
#include <vector>

// A mono 16-bit PCM RIFF wave file with a "fmt " and a "data" chunk only.
class WaveFile {
public:
    static constexpr int SampleRate = 22050;
    static QByteArray write(const std::vector<qint16> &samples);
};
