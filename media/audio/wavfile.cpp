#include "media/audio/wavfile.h"

#include <QFile>
#include <QFileInfo>

#include <sndfile.h>

#include <algorithm>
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

    // Float data is scaled from [-1, 1] to the full 16-bit range and clipped.
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);

    PcmSound sound;
    sound.channels = info.channels;
    sound.sampleRate = info.samplerate;
    // Read in blocks: the frame count in a damaged header may promise more
    // than the file holds, so it only bounds the read.
    constexpr sf_count_t blockFrames = 4096;
    std::int64_t total = 0;
    while (total < info.frames) {
        const sf_count_t want = std::min<sf_count_t>(blockFrames, info.frames - total);
        sound.samples.resize(std::size_t(total + want) * info.channels);
        const sf_count_t got = sf_readf_short(file.get(), sound.samples.data() + total * info.channels, want);
        if (got <= 0)
            break;
        total += got;
    }
    sound.samples.resize(std::size_t(total) * info.channels);
    if (total == 0)
        return std::nullopt;
    return sound;
}

}  // namespace media
