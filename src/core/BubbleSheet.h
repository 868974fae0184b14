#pragma once

#include "core/BubbleGrid.h"
#include "core/PopOutcome.h"

#include <QList>
#include <QtGlobal>
#include <optional>

class RandomSource;

// The sheet's pop rules: the rows, the run of pops since its last reset, the lifetime count
// and the rolls that silence a share of the pops. It draws and plays nothing; each operation
// returns what the window must show and play. `sound` is the Sound option.
class BubbleSheet {
public:
    static constexpr qint64 MaxTokaloCount = 99'999'999'999'999;

    BubbleSheet(RandomSource &random, qint64 &tokaloCount);

    BubbleGrid &rows() { return m_rows; }
    const BubbleGrid &rows() const { return m_rows; }
    qint16 popRun() const { return m_popRun; }

    // A left press, on a cell or off the sheet: shown at once.
    PopOutcome popAt(std::optional<BubbleGrid::Cell> cell, bool sound);
    // A move with the left button held: every move rolls, off the sheet too, and one pop in two
    // is silent.
    PopOutcome dragOver(std::optional<BubbleGrid::Cell> cell, bool sound);
    // Space: the first intact bubble in reading order; nothing when every bubble is popped.
    PopOutcome smash(bool sound);
    // Silent pops at random cells, one attempt more than there are bubbles, with a crackle
    // and a refresh after every 20 pops. The outcomes come in the order they happened.
    QList<PopOutcome> wring(bool sound);

    PopOutcome popBubble(std::optional<BubbleGrid::Cell> cell, bool soundFlag);
    // Counts one pop; the sound to play unless the flag is off or the roll silences it.
    std::optional<Sound> countAndSound(Sound sound, bool soundOn);

private:
    int rollDie(int sides);
    int rollIndex(int count);
    PopOutcome crackle(bool sound);

    RandomSource &m_random;
    qint64 &m_count;
    BubbleGrid m_rows;
    qint16 m_popRun = 0;
};
