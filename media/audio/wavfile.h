// Reading a WAV file whole into 16-bit PCM frames, with libsndfile. The audio
// module plays what this returns; the tests call it directly.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace media {

struct PcmSound {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  // interleaved, channels per frame

    std::int64_t frames() const { return channels > 0 ? std::int64_t(samples.size()) / channels : 0; }
};

// The longest sound accepted; selection sounds are a fraction of a second.
inline constexpr int kMaxSoundSeconds = 600;

// Decodes the whole file at path. Nothing when it is missing, not a regular
// file, unreadable, not a WAV file, has no frames, more than two channels, a
// sample rate outside 4000-192000 Hz, or is longer than kMaxSoundSeconds.
// Any sample encoding that libsndfile reads (8-bit, 16-bit, 24-bit, float,
// ADPCM...) is converted to 16 bits.
std::optional<PcmSound> decodeWav(const QString& path);

}  // namespace media
