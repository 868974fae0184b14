/*
 * Decodes WAV bytes through SDL's loader and Ogg Vorbis files through vorbisfile into samples,
 * then converts either through an SDL audio stream to the device's rate and channel count.
 * decodeFile() picks the decoder from the first four bytes, both decoders end in converted(),
 * which enforces the size limits, and failures come back as a null clip.
 */
#include "sound/SoundDecoder.h"

#include "sound/DeviceFormat.h"
#include "sound/SdlAudioLibrary.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>

namespace {
// WAV files above this size are refused unread, and converted() refuses source audio above it too.
constexpr qint64 MaxFileBytes = qint64(SoundDecoder::MaxSeconds) * 192000 * 8;
}

SoundDecoder::SoundDecoder(const SdlAudioLibrary &sdl) : m_sdl(sdl) {}

SoundChannel::Clip SoundDecoder::decodeWave(const QByteArray &wave) const
{
    SDL_AudioSpec waveFormat{};
    Uint8 *buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops *source = m_sdl.rwFromConstMem(wave.constData(), int(wave.size()));
    // The 1 hands the memory source to SDL, which closes it whether or not the WAV loads.
    if (!source || !m_sdl.loadWavRw(source, 1, &waveFormat, &buffer, &length))
        return {};
    SoundChannel::Clip clip = converted(waveFormat.format, waveFormat.channels, waveFormat.freq, buffer, length);
    m_sdl.freeWav(buffer);
    return clip;
}

SoundChannel::Clip SoundDecoder::decodeFile(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // peek() leaves the read position at the start, so readAll() below still gets the whole file.
    const QByteArray magic = file.peek(4);
    if (magic == "OggS")
        return decodeVorbis(path);
    if (magic != "RIFF" || file.size() > MaxFileBytes)
        return {};
    return decodeWave(file.readAll());
}

SoundChannel::Clip SoundDecoder::decodeVorbis(const QString &path) const
{
    OggVorbis_File vorbis;
    if (!m_sdl.hasVorbis() || m_sdl.vorbisOpen(QFile::encodeName(path).constData(), &vorbis) != 0)
        return {};
    const vorbis_info *info = m_sdl.vorbisInfo(&vorbis, -1);
    QByteArray pcm;
    if (info && info->channels > 0 && info->rate > 0) {
        // Sixty seconds of 16-bit samples at the stream's rate and channels: 44100 Hz stereo stops
        // near 10,584,000 bytes, overshooting by at most one chunk.
        const qint64 maxBytes = qint64(MaxSeconds) * info->rate * info->channels * 2;
        char chunk[4096];
        int section = 0;
        long read = 0;
        while (pcm.size() < maxBytes
               && (read = m_sdl.vorbisRead(&vorbis, chunk, int(sizeof chunk), 0, 2, 1, &section)) != 0) {
            if (read == OV_HOLE)
                continue;
            if (read < 0)
                break;
            pcm.append(chunk, qsizetype(read));
        }
    }
    SoundChannel::Clip clip = info
        ? converted(AUDIO_S16LSB, info->channels, int(info->rate), pcm.constData(), pcm.size())
        : nullptr;
    m_sdl.vorbisClear(&vorbis);
    return clip;
}

SoundChannel::Clip SoundDecoder::converted(quint16 format, int channels, int rate, const void *data,
                                           qsizetype bytes) const
{
    if (bytes <= 0 || bytes > MaxFileBytes || channels < 1 || channels > 8 || rate <= 0)
        return {};
    SDL_AudioStream *stream = m_sdl.newAudioStream(format, Uint8(channels), rate, AUDIO_S16SYS, DeviceFormat::Channels,
                                                   DeviceFormat::SampleRate);
    if (!stream)
        return {};
    // The resampler keeps the last few milliseconds back even when flushed: a tail of silence
    // pushes them out, and the sound is cut back to its own length after. Fed and drained in
    // small pieces, so that decoding at start adds little to the program's peak memory.
    const int frameBytes = channels * int(SDL_AUDIO_BITSIZE(format)) / 8;
    // A tenth of a second of the source's own silence, e.g. 17,640 bytes at 44.1 kHz 16-bit
    // stereo; unsigned 8-bit silence is 0x80, not 0.
    const QByteArray tail(qsizetype(frameBytes) * rate / 10, format == AUDIO_U8 ? char(0x80) : char(0));
    // The source's whole frames at the device's rate, rounded up: output past this is dropped,
    // which is how the tail's silence comes off again.
    const size_t length = size_t(std::ceil(double(bytes / frameBytes) * DeviceFormat::SampleRate / rate))
        * DeviceFormat::Channels;
    std::vector<qint16> samples;
    samples.reserve(length);
    const auto drain = [&] {
        std::array<qint16, 4096> piece;
        int got = 0;
        while ((got = m_sdl.audioStreamGet(stream, piece.data(), int(sizeof piece))) > 0) {
            const size_t taken = std::min(size_t(got) / sizeof(qint16), length - samples.size());
            samples.insert(samples.end(), piece.cbegin(), piece.cbegin() + qsizetype(taken));
        }
        // True only when the stream is empty; a negative return is an error that fails the whole
        // clip.
        return got == 0;
    };
    const qsizetype pieceBytes = qsizetype(frameBytes) * 1024;
    const auto *input = static_cast<const char *>(data);
    bool fed = true;
    for (qsizetype offset = 0; fed && offset < bytes; offset += pieceBytes)
        fed = m_sdl.audioStreamPut(stream, input + offset, int(std::min(pieceBytes, bytes - offset))) == 0 && drain();
    fed = fed && m_sdl.audioStreamPut(stream, tail.constData(), int(tail.size())) == 0
        && m_sdl.audioStreamFlush(stream) == 0 && drain();
    // Trims to whole frames, or to nothing after any failure, which the check below turns into a
    // null clip.
    samples.resize(fed ? samples.size() / DeviceFormat::Channels * DeviceFormat::Channels : 0);
    m_sdl.freeAudioStream(stream);
    if (samples.empty())
        return {};
    return std::make_shared<const std::vector<qint16>>(std::move(samples));
}
