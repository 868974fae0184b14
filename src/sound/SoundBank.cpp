#include "sound/SoundBank.h"

#include "sound/DeviceFormat.h"
#include "sound/PitchShift.h"
#include "sound/SdlAudioLibrary.h"
#include "sound/SoundDecoder.h"
#include "sound/SoundVariation.h"

SoundBank SoundBank::prepare(const QHash<Sound, QByteArray> &waves, const QSet<Sound> &variedWaves)
{
    SoundBank bank;
    bank.m_library = SdlAudioLibrary::get();
    if (!bank.m_library)
        return bank;
    warmUp(*bank.m_library);
    const SoundDecoder decoder(*bank.m_library);
    for (auto it = waves.cbegin(); it != waves.cend(); ++it) {
        SoundChannel::Clip clip = decoder.decodeWave(it.value());
        if (!clip)
            continue;
        if (variedWaves.contains(it.key()))
            bank.m_variants.insert(it.key(), pitchVariants(*clip));
        bank.m_clips.insert(it.key(), std::move(clip));
    }
    return bank;
}

// The audio subsystem's first start loads the sound server's client and reads its settings,
// some 15 ms that the first pop would otherwise wait for; later starts are cheap. Nothing is
// opened: a device opens only for a sound.
void SoundBank::warmUp(const SdlAudioLibrary &sdl)
{
    if (sdl.initSubSystem(SDL_INIT_AUDIO) == 0)
        sdl.quitSubSystem(SDL_INIT_AUDIO);
}

QList<SoundChannel::Clip> SoundBank::pitchVariants(const std::vector<qint16> &samples)
{
    const qsizetype frames = qsizetype(samples.size()) / DeviceFormat::Channels;
    QList<SoundChannel::Clip> variants;
    for (double ratio : SoundVariation::PitchRatios)
        variants.append(std::make_shared<const std::vector<qint16>>(
            PitchShift::resample(samples.data(), frames, DeviceFormat::Channels, ratio)));
    return variants;
}
