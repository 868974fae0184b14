#pragma once

// What the sheet drawing needs of the loading gauge: shown in front before the first row,
// advanced after every row, unloaded after the last.
class LoadingGauge {
public:
    virtual ~LoadingGauge() = default;
    virtual void ShowGauge() = 0;
    virtual void SetProgress(int percent) = 0;
    virtual void UnloadGauge() = 0;
};
