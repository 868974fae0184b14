#include "core/UniformRandom.h"

UniformRandom::UniformRandom() : m_engine(std::random_device{}()) {}

double UniformRandom::uniform()
{
    // The top 53 bits as a fraction: every double in [0, 1) on a 2^-53 grid, equally likely.
    // generate_canonical gives the same but works out two logarithms on every call.
    return double(m_engine() >> 11) * 0x1.0p-53;
}

void UniformRandom::seed(quint64 value)
{
    m_engine.seed(value);
}
