// Reading a WAV file whole into 16-bit PCM frames. Our own checks walk the
// RIFF chunks first; libsndfile then decodes through a bounded view of the
// file (a small file is read whole into memory first, in one call). The
// audio module plays what this returns; the tests and the fuzzer call it
// directly.
#pragma once

#include <QString>

#include <cstddef>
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

// Mono or stereo: what a selection sound needs; more is refused.
inline constexpr int kMaxChannels = 2;
// The lowest rate accepted, below telephone quality; less is a damaged header.
inline constexpr int kMinSampleRate = 4000;
// The highest rate accepted, studio quality; more is a damaged header.
inline constexpr int kMaxSampleRate = 192000;
// The longest sound accepted: selection sounds are a fraction of a second,
// and five seconds of 192 kHz stereo decode to under 4 MiB.
inline constexpr int kMaxSoundSeconds = 5;
// The largest file read: five seconds of 192 kHz stereo in 64-bit float
// (15 MB) with room for tags. Anything larger is refused unread.
inline constexpr std::int64_t kMaxFileBytes = 16 * 1024 * 1024;
// A file of at most this size is read whole at open, in one call, and
// decoded from memory; libsndfile would otherwise read it in a few dozen
// small pieces. Selection sounds are a few kilobytes. A larger file is read
// piece by piece where libsndfile asks, so that its bytes are never all held.
inline constexpr std::int64_t kWholeReadBytes = 1024 * 1024;
// Chunks in a file, and sub-chunks in one LIST chunk: a real file has a
// handful; this bounds the walk over a file of nothing but chunk headers.
inline constexpr int kMaxChunks = 256;

// Decodes the whole file at path. Nothing when it is missing, not a regular
// file, larger than kMaxFileBytes, unreadable, not a RIFF/WAVE file whose
// chunks all lie inside the file, not PCM of 8, 16, 24 or 32 bits or IEEE
// float of 32 or 64 bits (ADPCM and every other encoding are refused), has no
// frames, more than kMaxChannels, a rate outside kMinSampleRate to
// kMaxSampleRate or is longer than kMaxSoundSeconds. Samples come as 16 bits.
std::optional<PcmSound> decodeWav(const QString& path);

// The same for a file's bytes in memory.
std::optional<PcmSound> decodeWavBytes(const void* data, std::size_t size);

}  // namespace media
