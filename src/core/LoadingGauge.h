#pragma once

#include <functional>

// What the sheet drawing needs of the loading gauge: shown in front before the first row,
// advanced and paced after every row, unloaded after the last.
class LoadingGauge {
public:
    virtual ~LoadingGauge() = default;
    virtual void showGauge() = 0;
    virtual void setProgress(int percent) = 0;
    // Returns once the row just drawn has had its share of the drawing's time, letting events
    // run meanwhile, or as soon as stopped() is true.
    virtual void paceRow(const std::function<bool()> &stopped) = 0;
    virtual void unloadGauge() = 0;
};
