/*
 * Test double for the sound backend that plays nothing and records each call: play's three
 * arguments go into three parallel lists at the same index, and event names, stops and prepares
 * are recorded too.
 */
#pragma once

#include "core/SoundBackend.h"

#include <QList>
#include <QStringList>

// Stands in for the audio device: remembers what would have been played.
class RecordingSound : public SoundBackend {
public:
    void play(Sound sound, double pan, BubbleSize size) override
    {
        played.append(sound);
        pans.append(pan);
        sizes.append(size);
    }
    void playEvent(const QString &eventName) override { events.append(eventName); }
    void stop() override { ++stops; }
    void prepare() override { ++prepares; }

    int count(Sound sound) const { return int(played.count(sound)); }

    QList<Sound> played;
    QList<double> pans;
    QList<BubbleSize> sizes;
    QStringList events;
    int stops = 0;
    int prepares = 0;
};
