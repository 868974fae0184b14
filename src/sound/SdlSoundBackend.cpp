#include "sound/SdlSoundBackend.h"

#include "core/UniformRandom.h"
#include "sound/DeviceFormat.h"
#include "sound/SdlAudioLibrary.h"
#include "sound/SoundDecoder.h"
#include "sound/SoundTheme.h"

#include <system_error>
#include <thread>
#include <utility>

namespace {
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

std::chrono::milliseconds lengthOf(const SoundChannel::Clip &clip)
{
    return std::chrono::milliseconds(qint64(clip->size()) * 2 * 1000 / DeviceFormat::BytesPerSecond);
}

std::unique_ptr<RandomSource> orSystemRandom(std::unique_ptr<RandomSource> random)
{
    return random ? std::move(random) : std::make_unique<UniformRandom>();
}
}

SdlSoundBackend::SdlSoundBackend(QHash<Sound, QByteArray> waves, QSet<Sound> variedWaves,
                                 std::chrono::milliseconds closeDelay, std::unique_ptr<RandomSource> variationRandom)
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
    if (isOpen())
        close();
}

// The thread is left to end on its own: a sound server or session bus that does not answer can
// hold SDL's start-up for half a minute, and neither the first pop nor the program's end waits
// for that.
void SdlSoundBackend::prepareInBackground()
{
    if (m_bank.valid())
        return;
    std::promise<SoundBank> prepared;
    m_bank = prepared.get_future().share();
    try {
        std::thread([prepared = std::move(prepared), waves = m_waves, variedWaves = m_variedWaves]() mutable {
            SoundBank bank = SoundBank::prepare(waves, variedWaves);
            // SDL keeps an error buffer for every thread that used it, freed only by the thread.
            if (bank.library())
                bank.library()->threadCleanup();
            prepared.set_value(std::move(bank));
        }).detach();
    } catch (const std::system_error &) {
        // At the process's task limit: the first sound prepares them itself.
        m_bank = {};
    }
}

// The first sound waits a while for the preparation; later ones play once it is done and are
// skipped until then.
const SoundBank *SdlSoundBackend::readyBank()
{
    if (!m_bank.valid())
        m_bank = std::async(std::launch::deferred, &SoundBank::prepare, m_waves, m_variedWaves).share();
    const auto patience = std::exchange(m_firstSound, false) ? PreparationPatience : std::chrono::milliseconds(0);
    if (m_bank.wait_for(patience) == std::future_status::timeout)
        return nullptr;
    const SoundBank &bank = m_bank.get();
    m_sdl = bank.library();
    return &bank;
}

void SdlSoundBackend::play(Sound sound, double pan, BubbleSize size)
{
    const SoundBank *bank = m_waves.contains(sound) ? readyBank() : nullptr;
    if (!bank || !ensureOpen())
        return;
    const QList<SoundChannel::Clip> variants = bank->variants(sound, size);
    if (variants.isEmpty()) {
        play(bank->clip(sound), SoundPlacement::gains(pan));
        return;
    }
    const SoundVariation::Voice voice = m_variation.next();
    play(variants.at(voice.variant), SoundPlacement::gains(pan, voice.levelDb));
}

void SdlSoundBackend::playEvent(const QString &eventName)
{
    if (readyBank() && ensureOpen())
        play(eventClip(eventName), SoundPlacement::gains(0.0));
}

// A sound server may take a while to start a fresh stream, so the device is opened before the
// pop; it closes after the usual delay unless a sound keeps it open.
void SdlSoundBackend::prepare()
{
    // Trying a device that failed can stall for a while, which the pointer's moves must not
    // pay: the sounds try it again.
    if (m_lastFailedOpening)
        return;
    if (!m_bank.valid())
        prepareInBackground();
    if (!m_bank.valid() || m_bank.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        return;
    m_sdl = m_bank.get().library();
    if (!ensureOpen())
        return;
    if (m_closeTimer.remainingTime() < m_closeDelay.count())
        m_closeTimer.start(m_closeDelay);
}

void SdlSoundBackend::stop()
{
    if (!isOpen())
        return;
    m_sdl->lockAudioDevice(m_device);
    m_channel.halt();
    m_sdl->unlockAudioDevice(m_device);
}

// A device whose server went away is closed and opened afresh; one that failed to open is
// tried again once the retry interval has passed, so a server that comes back is heard.
// The audio subsystem is shut down with the device: some of SDL's drivers poll for
// hot-plugged devices.
bool SdlSoundBackend::ensureOpen()
{
    if (isOpen() && deviceLost())
        close();
    if (isOpen())
        return true;
    const auto now = std::chrono::steady_clock::now();
    if (m_lastFailedOpening && now - *m_lastFailedOpening < RetryInterval)
        return false;
    if (openDevice())
        m_lastFailedOpening.reset();
    else
        m_lastFailedOpening = now;
    return isOpen();
}

bool SdlSoundBackend::openDevice()
{
    if (!m_sdl || m_sdl->initSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec wanted{};
    wanted.freq = DeviceFormat::SampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = DeviceFormat::Channels;
    wanted.samples = DeviceFormat::BufferFrames;
    wanted.callback = &SdlSoundBackend::fill;
    wanted.userdata = this;
    // No changes allowed: SDL converts for the hardware, and the sounds stay in one format.
    m_lastFill = std::chrono::steady_clock::now().time_since_epoch().count();
    m_device = m_sdl->openAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (m_device == 0) {
        m_sdl->quitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_sdl->pauseAudioDevice(m_device, 0);
    return true;
}

bool SdlSoundBackend::deviceLost() const
{
    if (m_sdl->audioDeviceStatus(m_device) == SDL_AUDIO_STOPPED)
        return true;
    const std::chrono::steady_clock::time_point lastFill{std::chrono::steady_clock::duration(m_lastFill.load())};
    return std::chrono::steady_clock::now() - lastFill > StallLimit;
}

void SdlSoundBackend::fill(void *backend, quint8 *stream, int bytes)
{
    auto *self = static_cast<SdlSoundBackend *>(backend);
    self->m_channel.mix(reinterpret_cast<qint16 *>(stream), bytes / DeviceFormat::BytesPerFrame);
    self->m_lastFill = std::chrono::steady_clock::now().time_since_epoch().count();
}

// Looked up and decoded once; an event without a sound is remembered as none.
SoundChannel::Clip SdlSoundBackend::eventClip(const QString &eventName)
{
    const auto cached = m_eventClips.constFind(eventName);
    if (cached != m_eventClips.cend())
        return *cached;
    const QString path = eventSoundPath(eventName);
    SoundChannel::Clip clip = path.isEmpty() ? nullptr : SoundDecoder(*m_sdl).decodeFile(path);
    m_eventClips.insert(eventName, clip);
    return clip;
}

void SdlSoundBackend::play(const SoundChannel::Clip &clip, SoundPlacement::Gains gains)
{
    std::chrono::milliseconds untilQuiet = m_closeDelay;
    if (clip) {
        m_sdl->lockAudioDevice(m_device);
        m_channel.start(clip, gains);
        m_sdl->unlockAudioDevice(m_device);
        untilQuiet += lengthOf(clip);
    }
    m_closeTimer.start(untilQuiet);
}

bool SdlSoundBackend::channelPlaying() const
{
    m_sdl->lockAudioDevice(m_device);
    const bool playing = m_channel.isPlaying();
    m_sdl->unlockAudioDevice(m_device);
    return playing;
}

void SdlSoundBackend::closeWhenQuiet()
{
    if (channelPlaying())
        m_closeTimer.start(m_closeDelay);
    else
        close();
}

void SdlSoundBackend::close()
{
    m_closeTimer.stop();
    m_sdl->closeAudioDevice(m_device);
    m_device = 0;
    m_channel.halt();
    m_sdl->quitSubSystem(SDL_INIT_AUDIO);
}
