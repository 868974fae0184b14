#pragma once

#include "platform/SoundBackend.h"
#include "platform/cWave.h"

#include <QList>
#include <QStringList>

// Stands in for the audio device: remembers what would have been played.
class RecordingSound : public SoundBackend {
public:
    RecordingSound() { cWave::setBackend(this); }
    ~RecordingSound() override { cWave::setBackend(nullptr); }

    void playResource(int resourceId) override { played.append(resourceId); }
    void playEvent(const QString &eventName) override { events.append(eventName); }
    void stop() override { ++stops; }

    int count(int resourceId) const { return int(played.count(resourceId)); }

    QList<int> played;
    QStringList events;
    int stops = 0;
};
