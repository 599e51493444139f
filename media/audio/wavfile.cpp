#include "media/audio/wavfile.h"

#include <QFile>
#include <QFileInfo>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace media {

namespace {

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

bool isWavContainer(int format)
{
    const int type = format & SF_FORMAT_TYPEMASK;
    return type == SF_FORMAT_WAV || type == SF_FORMAT_WAVEX;
}

std::int16_t toInt16(float x)
{
    if (!(x == x))
        return 0;  // NaN
    return std::int16_t(std::lrint(std::clamp(x * 32768.0f, -32768.0f, 32767.0f)));
}

}  // namespace

std::optional<PcmSound> decodeWav(const QString& path)
{
    // sf_open would block on a FIFO and fail late on a folder.
    if (!QFileInfo(path).isFile())
        return std::nullopt;

    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> file(
        sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
    if (!file)
        return std::nullopt;
    if (!isWavContainer(info.format) || info.channels < 1 || info.channels > 2
        || info.samplerate < 4000 || info.samplerate > 192000 || info.frames <= 0)
        return std::nullopt;

    const std::int64_t maxFrames = std::int64_t(info.samplerate) * kMaxSoundSeconds;
    if (info.frames > maxFrames)
        return std::nullopt;

    PcmSound sound;
    sound.channels = info.channels;
    sound.sampleRate = info.samplerate;
    // Read as float (integer data comes normalised to [-1, 1)) and scale to
    // 16 bits ourselves: libsndfile's own float-to-short read does not scale.
    // Blocks, because the frame count in a damaged header may promise more
    // than the file holds; it only bounds the read.
    constexpr sf_count_t blockFrames = 4096;
    std::vector<float> block(std::size_t(blockFrames) * info.channels);
    std::int64_t total = 0;
    while (total < info.frames) {
        const sf_count_t want = std::min<sf_count_t>(blockFrames, info.frames - total);
        const sf_count_t got = sf_readf_float(file.get(), block.data(), want);
        if (got <= 0)
            break;
        for (sf_count_t i = 0; i < got * info.channels; ++i)
            sound.samples.push_back(toInt16(block[std::size_t(i)]));
        total += got;
    }
    if (total == 0)
        return std::nullopt;
    return sound;
}

}  // namespace media
