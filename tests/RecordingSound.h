#pragma once

#include "core/SoundBackend.h"

#include <QList>
#include <QStringList>

// Stands in for the audio device: remembers what would have been played.
class RecordingSound : public SoundBackend {
public:
    void playResource(int resourceId, double pan) override
    {
        played.append(resourceId);
        pans.append(pan);
    }
    void playEvent(const QString &eventName) override { events.append(eventName); }
    void stop() override { ++stops; }

    int count(int resourceId) const { return int(played.count(resourceId)); }

    QList<int> played;
    QList<double> pans;
    QStringList events;
    int stops = 0;
};
