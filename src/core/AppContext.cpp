/*
 * Builds the context around its own generator or a given one, and seeds it from the clock.
 */
#include "core/AppContext.h"

#include <QDateTime>

AppContext::AppContext() : AppContext(m_ownRandom) {}

AppContext::AppContext(RandomSource &random) : m_random(random), m_sheet(m_random, m_state.tokaloCount) {}

void AppContext::seedFromClock()
{
    seed(quint64(QDateTime::currentMSecsSinceEpoch()));
}
