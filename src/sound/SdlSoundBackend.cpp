#include "sound/SdlSoundBackend.h"

#include "core/UniformRandom.h"
#include "sound/PitchShift.h"
#include "sound/SdlMixerLibrary.h"
#include "sound/SoundTheme.h"

#include <QFile>
#include <cmath>

namespace {
constexpr int Channel = 0;
constexpr int BytesPerSecond = SdlSoundBackend::SampleRate * SdlSoundBackend::OutputChannels * 2;

// A machine without a sound card is normal; ALSA would say so on stderr at every start.
void silentAlsaError(const char *, int, const char *, int, const char *, ...) {}

// The desktop's names for an event's sound, in the order they are tried.
QStringList themeNamesFor(const QString &eventName)
{
    if (eventName == QLatin1String("SystemStart"))
        return {QStringLiteral("desktop-login"), QStringLiteral("service-login")};
    return {eventName};
}

QString eventSoundPath(const QString &eventName)
{
    const SoundTheme theme(QStringLiteral("freedesktop"));
    for (const QString &name : themeNamesFor(eventName)) {
        const QString path = theme.find(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

std::chrono::milliseconds lengthOf(const Mix_Chunk *chunk)
{
    return std::chrono::milliseconds(qint64(chunk->alen) * 1000 / BytesPerSecond);
}

Uint8 mixerGain(double gain)
{
    return Uint8(std::lround(255 * qBound(0.0, gain, 1.0)));
}

const SdlMixerLibrary *libraryWithQuietAlsa()
{
    const SdlMixerLibrary *sdl = SdlMixerLibrary::get();
    if (sdl)
        sdl->setAlsaErrorHandler(&silentAlsaError);
    return sdl;
}

std::unique_ptr<RandomSource> orSystemRandom(std::unique_ptr<RandomSource> random)
{
    return random ? std::move(random) : std::make_unique<UniformRandom>();
}
}

SdlSoundBackend::SdlSoundBackend(QHash<int, QByteArray> waves, QSet<int> variedWaves,
                                 std::chrono::milliseconds closeDelay,
                                 std::unique_ptr<RandomSource> variationRandom)
    : m_waves(std::move(waves)),
      m_variedWaves(std::move(variedWaves)),
      m_variationRandom(orSystemRandom(std::move(variationRandom))),
      m_variation(*m_variationRandom),
      m_closeDelay(closeDelay)
{
    m_closeTimer.setSingleShot(true);
    m_closeTimer.callOnTimeout([this] { closeWhenQuiet(); });
}

SdlSoundBackend::~SdlSoundBackend()
{
    if (m_open)
        close();
    // Chunks own plain sample buffers, which outlive the device.
    if (!m_sdl)
        return;
    for (Mix_Chunk *chunk : std::as_const(m_chunks))
        m_sdl->freeChunk(chunk);
    for (Mix_Chunk *chunk : std::as_const(m_eventChunks))
        m_sdl->freeChunk(chunk);
    for (const QList<Mix_Chunk *> &variants : std::as_const(m_variants))
        for (Mix_Chunk *chunk : variants)
            m_sdl->freeChunk(chunk);
}

void SdlSoundBackend::play(Sound sound, double pan)
{
    const int resourceId = int(sound);
    if (!m_waves.contains(resourceId) || !ensureOpen())
        return;
    const QList<Mix_Chunk *> variants = m_variants.value(resourceId);
    if (variants.isEmpty()) {
        play(m_chunks.value(resourceId), SoundPlacement::gains(pan));
        return;
    }
    const SoundVariation::Voice voice = m_variation.next();
    play(variants.at(voice.variant), SoundPlacement::gains(pan, voice.levelDb));
}

void SdlSoundBackend::playEvent(const QString &eventName)
{
    if (ensureOpen())
        play(eventChunk(eventName), SoundPlacement::gains(0.0));
}

void SdlSoundBackend::stop()
{
    if (m_open)
        m_sdl->haltChannel(Channel);
}

void SdlSoundBackend::prepareInBackground()
{
    SdlMixerLibrary::preload();
}

// The device always opens with one fixed format (no changes allowed; SDL converts for the
// hardware), so sounds decoded for the first opening stay right for every later one. The audio
// subsystem is shut down with the device: some of SDL's drivers poll for hot-plugged devices.
// A failed opening is not retried: without sound hardware, every pop would probe every driver.
bool SdlSoundBackend::ensureOpen()
{
    if (m_open || m_unavailable)
        return m_open;
    m_unavailable = !openDevice();
    if (m_unavailable)
        return false;
    m_open = true;
    m_sdl->allocateChannels(1);
    decodeResources();
    return true;
}

bool SdlSoundBackend::openDevice()
{
    if (!m_sdl)
        m_sdl = libraryWithQuietAlsa();
    if (!m_sdl || m_sdl->initSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (m_sdl->openAudioDevice(SampleRate, AUDIO_S16SYS, OutputChannels, BufferFrames, nullptr, 0) == 0)
        return true;
    m_sdl->quitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void SdlSoundBackend::decodeResources()
{
    for (auto it = m_waves.cbegin(); it != m_waves.cend(); ++it) {
        const int id = it.key();
        const QByteArray &wave = it.value();
        if (m_chunks.contains(id))
            continue;
        Mix_Chunk *chunk = m_sdl->loadWavRw(m_sdl->rwFromConstMem(wave.constData(), int(wave.size())), 1);
        if (!chunk)
            continue;
        m_chunks.insert(id, chunk);
        if (m_variedWaves.contains(id))
            prepareVariants(id, chunk);
    }
}

// Made once, from the sound decoded at the device's format; a few short copies cost far less
// than the first pop's wait for the device.
void SdlSoundBackend::prepareVariants(int resourceId, const Mix_Chunk *chunk)
{
    const auto *samples = reinterpret_cast<const qint16 *>(chunk->abuf);
    const qsizetype frames = qsizetype(chunk->alen) / (OutputChannels * 2);
    QList<Mix_Chunk *> variants;
    for (double ratio : SoundVariation::PitchRatios) {
        std::vector<qint16> &variant =
            m_variantSamples.emplace_back(PitchShift::resample(samples, frames, OutputChannels, ratio));
        variants.append(m_sdl->quickLoadRaw(reinterpret_cast<Uint8 *>(variant.data()), Uint32(variant.size() * 2)));
    }
    m_variants.insert(resourceId, variants);
}

// Looked up and decoded once; an event without a sound is remembered as none.
Mix_Chunk *SdlSoundBackend::eventChunk(const QString &eventName)
{
    const auto cached = m_eventChunks.constFind(eventName);
    if (cached != m_eventChunks.cend())
        return *cached;
    const QString path = eventSoundPath(eventName);
    Mix_Chunk *chunk = path.isEmpty() ? nullptr : m_sdl->loadWav(QFile::encodeName(path).constData());
    m_eventChunks.insert(eventName, chunk);
    return chunk;
}

// A channel drops its effects when its sound ends or is cut off, so the panning is set on the
// halted, silent channel: the new sound starts with it from its first sample.
void SdlSoundBackend::play(Mix_Chunk *chunk, SoundPlacement::Gains gains)
{
    std::chrono::milliseconds untilQuiet = m_closeDelay;
    if (chunk) {
        m_sdl->haltChannel(Channel);
        m_sdl->setPanning(Channel, mixerGain(gains.left), mixerGain(gains.right));
        m_sdl->playChannel(Channel, chunk, 0);
        untilQuiet += lengthOf(chunk);
    }
    m_closeTimer.start(untilQuiet);
}

void SdlSoundBackend::closeWhenQuiet()
{
    if (m_sdl->playing(Channel))
        m_closeTimer.start(m_closeDelay);
    else
        close();
}

void SdlSoundBackend::close()
{
    m_closeTimer.stop();
    m_sdl->haltChannel(-1);
    m_sdl->closeAudio();
    m_sdl->quitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
}
