// libFuzzer target: our WAV checks and libsndfile through the bounded view,
// up to the decoded samples the audio module would play.
#include "media/audio/wavfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto sound = media::decodeWavBytes(data, size);
    if (!sound)
        return 0;
    // What the player relies on of every sound it is given.
    const bool sane = sound->channels >= 1 && sound->channels <= media::kMaxChannels
        && sound->sampleRate >= media::kMinSampleRate && sound->sampleRate <= media::kMaxSampleRate
        && !sound->samples.empty() && sound->samples.size() % std::size_t(sound->channels) == 0
        && sound->frames() <= std::int64_t(sound->sampleRate) * media::kMaxSoundSeconds;
    if (!sane)
        std::abort();
    volatile int sum = 0;
    for (std::int16_t s : sound->samples)
        sum = sum + s;
    return 0;
}
