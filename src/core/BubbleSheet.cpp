/*
 * Turns presses, drags, Space and wrings into pops on the grid and returns, for each, a PopOutcome
 * for the window. Every pop or crackle that happens goes through countAndSound, which raises the
 * caller's lifetime counter and rolls whether its sound is silenced. m_popRun counts pops since
 * its last reset: popAt, dragOver and wring reset it, crackle resets it inside a wring, and the
 * first pop after a reset is the one that asks for a refresh.
 */
#include "core/BubbleSheet.h"

#include "core/RandomSource.h"

namespace {
// In a wring, a crackle comes before the attempt that follows 20 counted pops.
constexpr qint16 PopsPerCrackle = 20;
}

BubbleSheet::BubbleSheet(RandomSource &random, qint64 &tokaloCount) : m_random(random), m_count(tokaloCount) {}

// Example: sides 6 and uniform 0.99 give int(5.94) + 1 = 6; since uniform stays below 1, the
// result stays within 1..sides.
int BubbleSheet::rollDie(int sides)
{
    // uniform is never negative, so truncating is flooring, without a call into the maths library.
    return int(sides * m_random.uniform()) + 1;
}

// The same roll as a die of `count` sides, counted from 0.
int BubbleSheet::rollIndex(int count)
{
    return rollDie(count) - 1;
}

PopOutcome BubbleSheet::popAt(std::optional<BubbleGrid::Cell> cell, bool sound)
{
    // With the run at 0, a pop here always asks for a refresh.
    m_popRun = 0;
    return popBubble(cell, sound);
}

PopOutcome BubbleSheet::dragOver(std::optional<BubbleGrid::Cell> cell, bool sound)
{
    m_popRun = 0;
    // The roll is taken before the cell is checked, so it uses up a random value even off the
    // sheet or on a bubble already popped.
    const bool silenced = rollDie(2) == 1;
    return popBubble(cell, sound && !silenced);
}

PopOutcome BubbleSheet::smash(bool sound)
{
    const std::optional<BubbleGrid::Cell> cell = m_rows.firstIntact();
    // Every bubble popped: the empty outcome, and the run is left as it is.
    if (!cell)
        return {};
    // Through popAt, so the run is reset as for a press.
    return popAt(cell, sound);
}

QList<PopOutcome> BubbleSheet::wring(bool sound)
{
    m_popRun = 0;
    QList<PopOutcome> outcomes;
    const int attempts = m_rows.bubbleCount() + 1;
    // One slot per attempt plus one per possible crackle.
    outcomes.reserve(attempts + attempts / PopsPerCrackle + 1);
    for (int k = 0; k < attempts; ++k) {
        const int row = rollIndex(m_rows.rowCount());
        const int column = rollIndex(m_rows.rowLength(row));
        // Checked before the attempt: after 20 pops the crackle resets the run, so the 21st pop
        // also asks for a refresh.
        if (m_popRun == PopsPerCrackle)
            outcomes.append(crackle(sound));
        // Wrung pops are always silent; only the crackles honour `sound`. Attempts that land on a
        // popped bubble give no outcome.
        const PopOutcome pop = popBubble(BubbleGrid::Cell{column, row}, false);
        if (pop.cell)
            outcomes.append(pop);
    }
    return outcomes;
}

PopOutcome BubbleSheet::crackle(bool sound)
{
    // A crackle raises the lifetime count like a pop.
    const std::optional<Sound> played = countAndSound(Sound::Crackle, sound);
    m_popRun = 0;
    return {std::nullopt, played, true};
}

PopOutcome BubbleSheet::popBubble(std::optional<BubbleGrid::Cell> cell, bool soundFlag)
{
    // Off the sheet or already popped: nothing is counted and the run is unchanged.
    if (!cell || !m_rows.pop(*cell))
        return {};
    const std::optional<Sound> sound = countAndSound(Sound::Pop, soundFlag);
    const bool refresh = m_popRun == 0;
    ++m_popRun;
    return {cell, sound, refresh};
}

std::optional<Sound> BubbleSheet::countAndSound(Sound sound, bool soundOn)
{
    // Saturates: at MaxTokaloCount the count stays there. m_count refers to the caller's counter,
    // so the owner sees each change.
    m_count = qMin(m_count + 1, MaxTokaloCount);
    // The die is rolled only when sound is on, so with sound off no random value is used; a 1 in 6
    // silences the sound.
    if (!soundOn || rollDie(6) == 1)
        return std::nullopt;
    return sound;
}
