#pragma once

#include "platform/SoundBackend.h"

#include <QHash>

struct Mix_Chunk;
struct ca_context;

// Plays the program's own sounds through SDL_mixer on one fixed channel, with a small buffer
// for low latency, and the desktop's named event sounds through libcanberra.
class SdlSoundBackend : public SoundBackend {
public:
    // Opens the audio device and decodes the given sounds once; without a device it stays silent.
    explicit SdlSoundBackend(const QList<int> &resourceIds);
    ~SdlSoundBackend() override;

    bool isOpen() const { return m_open; }
    void playResource(int resourceId) override;
    void playEvent(const QString &eventName) override;
    void stop() override;

    static constexpr int BufferFrames = 512;

private:
    bool m_open = false;
    QHash<int, Mix_Chunk *> m_chunks;
    ca_context *m_canberra = nullptr;
};
