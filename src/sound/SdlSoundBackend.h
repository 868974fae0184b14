#pragma once

#include "core/RandomSource.h"
#include "core/SoundBackend.h"
#include "sound/SoundBank.h"
#include "sound/SoundChannel.h"
#include "sound/SoundVariation.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>

class SdlAudioLibrary;

// Plays the program's own sounds and the desktop's named event sounds on one channel of its
// own through SDL's audio, with a small buffer for low latency. The audio device is open only
// while sounds play or may soon: it opens for a sound or for the hint that one is near, and
// closes a while after the last one ends or after a hint no sound followed, because an open
// stream wakes the machine about 90 times a second even when it plays silence.
// Each sound is panned to where it is heard; the varied waves play a different pitch variant
// and level each time, lower the larger the bubble.
class SdlSoundBackend : public SoundBackend {
public:
    static constexpr std::chrono::milliseconds DefaultCloseDelay{5000};
    // A device that failed to open is tried again no sooner than this: a machine without one
    // pays a try per second of popping, never a stall per pop.
    static constexpr std::chrono::milliseconds RetryInterval{1000};
    // How long the first sound waits for the sounds to be prepared in the background.
    static constexpr std::chrono::milliseconds PreparationPatience{2000};
    // An open device that has not asked for sound this long is taken as lost: SDL's PipeWire
    // driver says nothing when the server goes away, its stream just stops asking.
    static constexpr std::chrono::milliseconds StallLimit{500};

    // The waves are the encoded files of the program's sounds, by sound; the varied
    // ones are played with their pitch and level varied from the variation's random source
    // (the system's when none is given). Nothing is loaded, opened or decoded until the first
    // sound or prepareInBackground(); without a device it stays silent.
    explicit SdlSoundBackend(QHash<Sound, QByteArray> waves, QSet<Sound> variedWaves = {},
                             std::chrono::milliseconds closeDelay = DefaultCloseDelay,
                             std::unique_ptr<RandomSource> variationRandom = {});
    ~SdlSoundBackend() override;
    SdlSoundBackend(const SdlSoundBackend &) = delete;
    SdlSoundBackend &operator=(const SdlSoundBackend &) = delete;

    bool isOpen() const { return m_device != 0; }
    // Loads the sound libraries and decodes the sounds on a thread of their own; a sound that
    // comes first waits for them, up to PreparationPatience. With no thread to be had, the first
    // sound prepares them.
    void prepareInBackground();
    void play(Sound sound, double pan, BubbleSize size) override;
    void playEvent(const QString &eventName) override;
    void stop() override;
    // Opens the device without waiting: while the sounds are still being prepared the hint is
    // let go, as the first sound will wait for them anyway, and so it is after a failed opening.
    void prepare() override;

private:
    const SoundBank *readyBank();
    bool ensureOpen();
    bool openDevice();
    bool deviceLost() const;
    SoundChannel::Clip eventClip(const QString &eventName);
    void play(const SoundChannel::Clip &clip, SoundPlacement::Gains gains);
    bool channelPlaying() const;
    void closeWhenQuiet();
    void close();
    static void fill(void *backend, quint8 *stream, int bytes);

    QHash<Sound, QByteArray> m_waves;
    QSet<Sound> m_variedWaves;
    std::shared_future<SoundBank> m_bank;
    bool m_firstSound = true;
    std::unique_ptr<RandomSource> m_variationRandom;
    SoundVariation m_variation;
    std::chrono::milliseconds m_closeDelay;
    QTimer m_closeTimer;
    const SdlAudioLibrary *m_sdl = nullptr;
    quint32 m_device = 0;
    std::optional<std::chrono::steady_clock::time_point> m_lastFailedOpening;
    SoundChannel m_channel;
    // When the device last asked for sound, in steady_clock ticks; written by SDL's audio thread.
    std::atomic<std::chrono::steady_clock::rep> m_lastFill{0};
    QHash<QString, SoundChannel::Clip> m_eventClips;
};
