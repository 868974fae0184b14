#pragma once

// What the sheet drawing needs of the loading gauge: shown in front before the first row,
// advanced after every row, unloaded after the last.
class LoadingGauge {
public:
    virtual ~LoadingGauge() = default;
    virtual void showGauge() = 0;
    virtual void setProgress(int percent) = 0;
    virtual void unloadGauge() = 0;
};
