#pragma once

#include <QtGlobal>

// Uniform values r with 0 <= r < 1, one per call. The sheet's rolls come from one of these,
// so that tests can script them.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double uniform() = 0;
    // Starts a new sequence; a scripted source keeps its script.
    virtual void seed(quint64) {}
};
