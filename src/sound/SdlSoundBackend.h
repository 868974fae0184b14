#pragma once

#include "core/RandomSource.h"
#include "core/SoundBackend.h"
#include "sound/SoundPlacement.h"
#include "sound/SoundVariation.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QTimer>
#include <chrono>
#include <memory>
#include <vector>

struct Mix_Chunk;
class SdlMixerLibrary;

// Plays the program's own sounds and the desktop's named event sounds through SDL_mixer on one
// fixed channel, with a small buffer for low latency. The audio device is open only while
// sounds play: it opens for a sound and closes a while after the last one ends, because an
// open stream wakes the machine about 90 times a second even when it plays silence.
// Each sound is panned to where it is heard; the varied waves play a different pitch variant
// and level each time.
class SdlSoundBackend : public SoundBackend {
public:
    static constexpr int BufferFrames = 512;
    static constexpr int SampleRate = 44100;
    static constexpr int OutputChannels = 2;
    static constexpr std::chrono::milliseconds DefaultCloseDelay{5000};

    // The waves are the encoded files of the program's sounds, by resource number; the varied
    // ones are played with their pitch and level varied from the variation's random source
    // (the system's when none is given). Nothing is loaded, opened or decoded until the first
    // sound; without a device it stays silent.
    explicit SdlSoundBackend(QHash<int, QByteArray> waves, QSet<int> variedWaves = {},
                             std::chrono::milliseconds closeDelay = DefaultCloseDelay,
                             std::unique_ptr<RandomSource> variationRandom = {});
    ~SdlSoundBackend() override;
    SdlSoundBackend(const SdlSoundBackend &) = delete;
    SdlSoundBackend &operator=(const SdlSoundBackend &) = delete;

    bool isOpen() const { return m_open; }
    // Loads the sound libraries on a thread of their own; a sound that comes first waits for them.
    void prepareInBackground();
    void play(Sound sound, double pan) override;
    void playEvent(const QString &eventName) override;
    void stop() override;

private:
    bool ensureOpen();
    bool openDevice();
    void decodeResources();
    void prepareVariants(int resourceId, const Mix_Chunk *chunk);
    Mix_Chunk *eventChunk(const QString &eventName);
    void play(Mix_Chunk *chunk, SoundPlacement::Gains gains);
    void closeWhenQuiet();
    void close();

    const SdlMixerLibrary *m_sdl = nullptr;
    QHash<int, QByteArray> m_waves;
    QSet<int> m_variedWaves;
    std::unique_ptr<RandomSource> m_variationRandom;
    SoundVariation m_variation;
    std::chrono::milliseconds m_closeDelay;
    QTimer m_closeTimer;
    bool m_open = false;
    bool m_unavailable = false;
    QHash<int, Mix_Chunk *> m_chunks;
    QHash<QString, Mix_Chunk *> m_eventChunks;
    // Each variant chunk plays from its buffer here, which outlives it.
    QHash<int, QList<Mix_Chunk *>> m_variants;
    std::vector<std::vector<qint16>> m_variantSamples;
};
