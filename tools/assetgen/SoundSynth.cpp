#include "SoundSynth.h"

#include "WaveFile.h"
#include "XorShift.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double Rate = WaveFile::SampleRate;

// A two-pole band-pass (constant peak gain) that colours white noise into the "pock" of
// stretched plastic giving way.
class BandPass {
public:
    BandPass(double centre, double q)
    {
        const double w = 2.0 * M_PI * centre / Rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        m_b0 = alpha / a0;
        m_b2 = -alpha / a0;
        m_a1 = -2.0 * std::cos(w) / a0;
        m_a2 = (1.0 - alpha) / a0;
    }
    double operator()(double x)
    {
        const double y = m_b0 * x + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_b0, m_b2, m_a1, m_a2;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// Adds one burst: a broadband crack that dies within a millisecond or two, and a band-passed
// body of noise with a longer decay.
void addBurst(std::vector<double> &out, int start, double amplitude, double crackTau, double bodyTau,
              double centre, XorShift &rng)
{
    BandPass body(centre, 1.1);
    BandPass low(centre * 0.35, 0.8);
    const int length = int(std::min<double>(out.size() - start, Rate * bodyTau * 7));
    for (int i = 0; i < length; ++i) {
        const double t = i / Rate;
        const double noise = rng.symmetric();
        double v = noise * std::exp(-t / crackTau);
        v += 2.4 * body(noise) * std::exp(-t / bodyTau);
        v += 1.2 * low(rng.symmetric()) * std::exp(-t / (bodyTau * 0.6));
        // The first sample or two: the film tearing, a hard step.
        if (i == 0)
            v += 1.6;
        else if (i == 1)
            v -= 0.9;
        out[std::size_t(start + i)] += amplitude * v;
    }
}
}

std::vector<qint16> SoundSynth::toPcm(const std::vector<double> &signal, double peak)
{
    double largest = 1e-9;
    for (double v : signal)
        largest = std::max(largest, std::abs(v));
    std::vector<qint16> pcm;
    pcm.reserve(signal.size());
    for (double v : signal)
        pcm.push_back(qint16(std::clamp(std::lround(v / largest * peak * 32767.0), -32767L, 32767L)));
    return pcm;
}

std::vector<qint16> SoundSynth::pop(int sampleCount)
{
    XorShift rng(0x70a1u);
    std::vector<double> s(std::size_t(sampleCount), 0.0);
    const int start = int(Rate * 0.002);
    addBurst(s, start, 1.0, 0.0009, 0.011, 2300.0, rng);
    // The torn film flutters for a moment: a few faint after-ticks.
    addBurst(s, start + int(Rate * 0.007), 0.18, 0.0004, 0.003, 3400.0, rng);
    addBurst(s, start + int(Rate * 0.016), 0.10, 0.0004, 0.002, 4100.0, rng);
    // Fade the last few milliseconds so the file ends in silence.
    const int fade = int(Rate * 0.02);
    for (int i = 0; i < fade; ++i)
        s[std::size_t(sampleCount - 1 - i)] *= double(i) / fade;
    return toPcm(s, 0.93);
}

std::vector<qint16> SoundSynth::crackle(int sampleCount)
{
    XorShift rng(0xc7ac1eu);
    std::vector<double> s(std::size_t(sampleCount), 0.0);
    // Pops at irregular gaps (exponential, mean 7 ms), mostly small with a few loud ones.
    double t = 0.004;
    const double end = sampleCount / Rate - 0.03;
    while (t < end) {
        const double u = rng.uniform();
        const double amplitude = 0.12 + 0.88 * u * u * u;
        const double crackTau = 0.0003 + 0.0008 * rng.uniform();
        const double bodyTau = 0.0015 + 0.005 * rng.uniform();
        const double centre = 1500.0 + 3500.0 * rng.uniform();
        addBurst(s, int(t * Rate), amplitude, crackTau, bodyTau, centre, rng);
        t += 0.001 - 0.006 * std::log(1.0 - rng.uniform() * 0.999);
    }
    // A bed of tiny ticks: the plastic creaking between pops.
    for (std::size_t i = 0; i < s.size(); ++i)
        if (rng.uniform() < 0.015)
            s[i] += 0.08 * rng.symmetric();
    const int fade = int(Rate * 0.03);
    for (int i = 0; i < fade; ++i)
        s[std::size_t(sampleCount - 1 - i)] *= double(i) / fade;
    return toPcm(s, 0.9);
}
