#include "core/UniformRandom.h"

UniformRandom::UniformRandom() : m_engine(std::random_device{}()) {}

double UniformRandom::Rnd()
{
    return std::generate_canonical<double, 53>(m_engine);
}

void UniformRandom::seed(quint64 value)
{
    m_engine.seed(value);
}
