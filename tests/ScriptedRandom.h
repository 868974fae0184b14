#pragma once

#include "core/RandomSource.h"

#include <QList>

// Hands out the scripted rolls in order, and counts any asked for beyond the script, so a
// test can see that exactly the scripted rolls were used.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(QList<double> rolls) : m_rolls(std::move(rolls)) {}

    double uniform() override
    {
        if (m_next == m_rolls.size()) {
            ++overrun;
            return 0.0;
        }
        return m_rolls.at(m_next++);
    }

    qsizetype unused() const { return m_rolls.size() - m_next; }

    int overrun = 0;

private:
    QList<double> m_rolls;
    qsizetype m_next = 0;
};
