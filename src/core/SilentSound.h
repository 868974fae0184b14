#pragma once

#include "core/SoundBackend.h"

// Where sounds go when there is no device to play them: nowhere.
class SilentSound : public SoundBackend {
public:
    void play(Sound, double, BubbleSize) override {}
    void playEvent(const QString &) override {}
    void stop() override {}
    void prepare() override {}
};
