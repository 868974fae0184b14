#pragma once

#include <thread>

// Fontconfig reads its configuration and caches on first use, some ten milliseconds, and the
// title screen's first line of text would wait for them. Made before the application is set
// up, this reads them on another core meanwhile.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

    // Waits for the reading to end, so that the first text does not read it a second time.
    void finish();

private:
    std::thread m_thread;
};
