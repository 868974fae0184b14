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
        if (variedWaves.contains(it.key())) {
            QList<QList<SoundChannel::Clip>> bySize;
            for (int size = 0; size < SoundVariation::SizeCount; ++size)
                bySize.append(pitchVariants(*clip, SoundVariation::sizeRatio(BubbleSize(size))));
            bank.m_variants.insert(it.key(), bySize);
        }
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

QList<SoundChannel::Clip> SoundBank::variants(Sound sound, BubbleSize size) const
{
    const auto bySize = m_variants.constFind(sound);
    if (bySize == m_variants.cend())
        return {};
    // A size the program does not know sounds as the default one.
    const int step = int(size);
    return bySize->value(step >= 0 && step < bySize->size() ? step : 0);
}

QList<SoundChannel::Clip> SoundBank::pitchVariants(const std::vector<qint16> &samples, double sizeRatio)
{
    const qsizetype frames = qsizetype(samples.size()) / DeviceFormat::Channels;
    QList<SoundChannel::Clip> variants;
    for (double ratio : SoundVariation::PitchRatios)
        variants.append(std::make_shared<const std::vector<qint16>>(
            PitchShift::resample(samples.data(), frames, DeviceFormat::Channels, ratio * sizeRatio)));
    return variants;
}
