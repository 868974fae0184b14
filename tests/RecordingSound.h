#pragma once

#include "core/SoundBackend.h"

#include <QList>
#include <QStringList>

// Stands in for the audio device: remembers what would have been played.
class RecordingSound : public SoundBackend {
public:
    void playResource(int resourceId) override { played.append(resourceId); }
    void playEvent(const QString &eventName) override { events.append(eventName); }
    void stop() override { ++stops; }

    int count(int resourceId) const { return int(played.count(resourceId)); }

    QList<int> played;
    QStringList events;
    int stops = 0;
};
