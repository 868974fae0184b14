#pragma once

#include "core/RandomSource.h"

#include <QtGlobal>
#include <random>

// The program's generator: seeded from the system at construction, reseeded on request.
class UniformRandom : public RandomSource {
public:
    UniformRandom();
    double uniform() override;
    void seed(quint64 value) override;

private:
    std::mt19937_64 m_engine;
};
