#pragma once

#include "core/BubbleSize.h"
#include "core/ResourceIds.h"
#include "sound/SoundChannel.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>

class SdlAudioLibrary;

// The program's sounds decoded to the device's format, with the pitch variants of the varied
// ones: made once, off the pops' way, so that no pop waits for decoding.
class SoundBank {
public:
    // Loads the sound libraries if no one has yet; without them the bank is empty.
    static SoundBank prepare(const QHash<Sound, QByteArray> &waves, const QSet<Sound> &variedWaves);

    // Null when the libraries could not be loaded.
    const SdlAudioLibrary *library() const { return m_library; }
    bool contains(Sound sound) const { return m_clips.contains(sound); }
    SoundChannel::Clip clip(Sound sound) const { return m_clips.value(sound); }
    // The pitch variants for a bubble size; empty for a sound that is not varied.
    QList<SoundChannel::Clip> variants(Sound sound, BubbleSize size) const;

private:
    static void warmUp(const SdlAudioLibrary &sdl);
    static QList<SoundChannel::Clip> pitchVariants(const std::vector<qint16> &samples, double sizeRatio);

    const SdlAudioLibrary *m_library = nullptr;
    QHash<Sound, SoundChannel::Clip> m_clips;
    // By sound, then by bubble size.
    QHash<Sound, QList<QList<SoundChannel::Clip>>> m_variants;
};
