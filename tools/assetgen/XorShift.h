#pragma once

#include <cstdint>

// A fixed, self-contained generator: the standard library's distributions may change between
// versions, and the committed sounds must be reproducible.
class XorShift {
public:
    explicit XorShift(std::uint32_t seed) : m_state(seed ? seed : 0x9e3779b9u) {}

    std::uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // Uniform in [0, 1).
    double uniform() { return double(next() >> 8) / double(1u << 24); }
    // Uniform in [-1, 1).
    double symmetric() { return 2.0 * uniform() - 1.0; }

private:
    std::uint32_t m_state;
};
