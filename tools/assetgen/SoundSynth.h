#pragma once

#include <QtGlobal>
#include <vector>

// Synthesises the pop of one bubble and the crackle of a wrung sheet from seeded noise.
class SoundSynth {
public:
    static std::vector<qint16> pop(int sampleCount);
    static std::vector<qint16> crackle(int sampleCount);

private:
    static std::vector<qint16> toPcm(const std::vector<double> &signal, double peak);
};
