#pragma once

#include "sound/SoundChannel.h"

#include <QByteArray>
#include <QString>

class SdlAudioLibrary;

// Turns encoded sounds into the device's format: WAV through SDL, Ogg Vorbis through
// vorbisfile. A sound that cannot be decoded is none (a null clip), never an error.
class SoundDecoder {
public:
    // Longer sounds are cut here: an event sound is a moment, and a theme file is no place
    // for an hour of audio held in memory.
    static constexpr int MaxSeconds = 60;

    explicit SoundDecoder(const SdlAudioLibrary &sdl);

    SoundChannel::Clip decodeWave(const QByteArray &wave) const;
    // WAV or Ogg Vorbis, told apart by their first bytes.
    SoundChannel::Clip decodeFile(const QString &path) const;

private:
    SoundChannel::Clip decodeVorbis(const QString &path) const;
    SoundChannel::Clip converted(quint16 format, int channels, int rate, const void *data, qsizetype bytes) const;

    const SdlAudioLibrary &m_sdl;
};
