#include "media/audio/wavfile.h"

#include <QFile>

#include <sndfile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

namespace media {

namespace {

// The budget of libsndfile's reads and seeks through the view of one file.
// Its header parse takes a few dozen calls and decoding one per few
// kilobytes, so only a parser going round in circles runs out.
// Calls allowed for any file, however small:
constexpr std::int64_t kViewCallsBase = 1024;
// ...and one call more per this many bytes of the file:
constexpr std::int64_t kViewBytesPerCall = 256;
// Bytes read allowed: this many times the file's size...
constexpr std::int64_t kViewReadFactor = 4;
// ...plus this much for any file:
constexpr std::int64_t kViewReadSlack = 1024 * 1024;

// Where the bytes come from: a file opened once and read where asked, or
// memory (a small file read whole, or the bytes a caller holds).
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::int64_t size() const = 0;
    // Reads up to n bytes at offset; the count read, or -1 on an error.
    virtual std::int64_t read(std::int64_t offset, void* into, std::int64_t n) const = 0;
};

class MemorySource final : public ByteSource {
public:
    MemorySource(const void* data, std::size_t size) : data_(static_cast<const unsigned char*>(data)), size_(std::int64_t(size)) {}
    // Bytes of its own: a file read whole.
    MemorySource(std::unique_ptr<unsigned char[]> bytes, std::size_t size) : MemorySource(bytes.get(), size)
    {
        owned_ = std::move(bytes);
    }
    std::int64_t size() const override { return size_; }
    std::int64_t read(std::int64_t offset, void* into, std::int64_t n) const override
    {
        if (offset < 0 || offset >= size_ || n <= 0)
            return 0;
        n = std::min(n, size_ - offset);
        std::memcpy(into, data_ + offset, std::size_t(n));
        return n;
    }

private:
    std::unique_ptr<unsigned char[]> owned_;
    const unsigned char* data_;
    std::int64_t size_;
};

class FileSource final : public ByteSource {
public:
    FileSource(int fd, std::int64_t size) : fd_(fd), size_(size) {}
    ~FileSource() override { ::close(fd_); }
    std::int64_t size() const override { return size_; }
    std::int64_t read(std::int64_t offset, void* into, std::int64_t n) const override
    {
        if (offset < 0 || offset >= size_ || n <= 0)
            return 0;
        n = std::min(n, size_ - offset);  // the size seen at open, even if the file grows
        std::int64_t done = 0;
        while (done < n) {
            const ssize_t got = ::pread(fd_, static_cast<char*>(into) + done, std::size_t(n - done), offset + done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return -1;
            if (got == 0)
                break;  // the file shrank
            done += got;
        }
        return done;
    }

private:
    int fd_;
    std::int64_t size_;
};

// The first size bytes of fd, or fewer if the file shrank; nothing on an
// error.
std::unique_ptr<ByteSource> readWhole(int fd, std::int64_t size)
{
    auto bytes = std::make_unique_for_overwrite<unsigned char[]>(std::size_t(std::max<std::int64_t>(size, 1)));
    std::int64_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, bytes.get() + done, std::size_t(size - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return nullptr;
        if (got == 0)
            break;
        done += got;
    }
    return std::make_unique<MemorySource>(std::move(bytes), std::size_t(done));
}

// Opens path for reading only if it is a regular file of at most
// kMaxFileBytes. O_NONBLOCK, so that opening a FIFO does not wait for a
// writer; the type is checked on the opened file itself.
std::unique_ptr<ByteSource> openRegularFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxFileBytes) {
        ::close(fd);
        return nullptr;
    }
    if (st.st_size <= kWholeReadBytes) {
        std::unique_ptr<ByteSource> whole = readWhole(fd, std::int64_t(st.st_size));
        ::close(fd);
        return whole;
    }
    return std::make_unique<FileSource>(fd, std::int64_t(st.st_size));
}

using FourCc = std::array<char, 4>;

constexpr FourCc fourCc(const char (&s)[5]) { return {s[0], s[1], s[2], s[3]}; }

std::uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

bool readExact(const ByteSource& src, std::int64_t offset, void* into, std::int64_t n)
{
    return src.read(offset, into, n) == n;
}

// What the chunk walk found.
struct Layout {
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    std::int64_t frames = 0;
    // Offsets of the ids of chunks that libsndfile is shown as "JUNK": it has
    // parsers of its own for a few dozen kinds of chunk (cue points, loops,
    // broadcast metadata...) that a selection sound does not need.
    std::vector<std::int64_t> masked;
};

constexpr FourCc kFmt = fourCc("fmt "), kData = fourCc("data"), kFact = fourCc("fact"), kList = fourCc("LIST");

// The GUIDs of WAVE_FORMAT_EXTENSIBLE's sub-formats past their first two
// bytes (which hold the plain format tag).
constexpr unsigned char kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                         0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// The "fmt " chunk: PCM of 8-32 bits or IEEE float of 32 or 64 bits, plain or
// in the extensible form; one or two channels at a sane rate.
bool checkFormat(const unsigned char* fmt, std::uint32_t size, Layout& layout)
{
    constexpr int kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
    if (size < 16)
        return false;
    int tag = le16(fmt);
    const int channels = le16(fmt + 2);
    const std::uint32_t rate = le32(fmt + 4);
    const int blockAlign = le16(fmt + 12);
    const int bits = le16(fmt + 14);
    if (tag == kExtensible) {
        if (size < 40 || le16(fmt + 16) < 22)
            return false;
        const int validBits = le16(fmt + 18);
        if (validBits == 0 || validBits > bits || std::memcmp(fmt + 26, kGuidTail, sizeof kGuidTail) != 0)
            return false;
        tag = le16(fmt + 24);
    }
    const bool pcm = tag == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool ieee = tag == kFloat && (bits == 32 || bits == 64);
    if (!pcm && !ieee)
        return false;
    if (channels < 1 || channels > kMaxChannels || rate < std::uint32_t(kMinSampleRate) || rate > std::uint32_t(kMaxSampleRate))
        return false;
    if (blockAlign != channels * bits / 8)
        return false;
    layout.channels = channels;
    layout.sampleRate = int(rate);
    layout.blockAlign = blockAlign;
    return true;
}

// A LIST chunk's body: a four-byte list type, then sub-chunks that tile the
// rest exactly (the last one's pad byte may be missing). libsndfile reads the
// sub-chunks itself and, in the version Debian ships, loops for ever on one
// whose size overflows its running count, so each must lie inside the list.
bool checkList(const ByteSource& src, std::int64_t body, std::int64_t size)
{
    if (size < 4)
        return false;
    const std::int64_t end = body + size;
    std::int64_t pos = body + 4;
    for (int count = 0; pos + 8 <= end; ++count) {
        if (count >= kMaxChunks)
            return false;
        unsigned char header[8];
        if (!readExact(src, pos, header, 8))
            return false;
        const FourCc id{char(header[0]), char(header[1]), char(header[2]), char(header[3])};
        // Ids that libsndfile reads as markers without a size, or parses
        // as something else.
        for (const FourCc special : {fourCc("INFO"), fourCc("adtl"), fourCc("exif"), kData, FourCc{0, 0, 0, 0}})
            if (id == special)
                return false;
        const std::int64_t subSize = le32(header + 4);
        if (subSize > end - pos - 8)
            return false;
        pos += 8 + subSize + (subSize & 1);
    }
    return pos == end || pos == end + 1;
}

// Walks the RIFF chunks, as libsndfile will: all of them, also those after
// the data. Every chunk lies inside the file, except that the data chunk may
// promise more than a cut-off file holds (its frames are what is there).
// Sizes are summed in 64 bits, so nothing wraps.
std::optional<Layout> walkRiff(const ByteSource& src)
{
    const std::int64_t end = src.size();
    unsigned char header[12];
    if (end < 12 || !readExact(src, 0, header, 12) || std::memcmp(header, "RIFF", 4) != 0
        || std::memcmp(header + 8, "WAVE", 4) != 0)
        return std::nullopt;

    Layout layout;
    bool haveFmt = false, haveData = false;
    std::int64_t pos = 12;
    for (int count = 0; pos + 8 <= end; ++count) {
        if (count >= kMaxChunks)
            return std::nullopt;
        if (!readExact(src, pos, header, 8))
            return std::nullopt;
        const FourCc id{char(header[0]), char(header[1]), char(header[2]), char(header[3])};
        if (id == FourCc{0, 0, 0, 0})
            break;  // zeros where a chunk would begin: padding, where libsndfile stops too
        const std::int64_t size = le32(header + 4);
        const std::int64_t body = pos + 8;
        if (id == kData) {
            if (!haveFmt || haveData)
                return std::nullopt;
            haveData = true;
            layout.frames = std::min(size, end - body) / layout.blockAlign;
            if (size > end - body)
                break;  // cut off: nothing follows
        } else if (size > end - body) {
            return std::nullopt;
        } else if (id == kFmt) {
            if (haveFmt || size > 64)
                return std::nullopt;
            unsigned char fmt[64];
            if (!readExact(src, body, fmt, size) || !checkFormat(fmt, std::uint32_t(size), layout))
                return std::nullopt;
            haveFmt = true;
        } else if (id == kList) {
            if (!checkList(src, body, size))
                return std::nullopt;
        } else if (id == kFact) {
            if (size < 4)
                return std::nullopt;
        } else {
            layout.masked.push_back(pos);
        }
        pos = body + size + (size & 1);
    }
    if (!haveData || layout.frames <= 0)
        return std::nullopt;
    if (layout.frames > std::int64_t(layout.sampleRate) * kMaxSoundSeconds)
        return std::nullopt;
    return layout;
}

// libsndfile's view of the file: its bytes, with the masked chunk ids shown
// as "JUNK", and a budget of calls and bytes read that, once spent, makes
// every read and seek fail.
struct View {
    const ByteSource& src;
    const Layout& layout;
    std::int64_t pos = 0;
    std::int64_t callsLeft = 0;
    std::int64_t bytesLeft = 0;
    bool spent = false;

    View(const ByteSource& source, const Layout& l)
        : src(source), layout(l),
          callsLeft(kViewCallsBase + source.size() / kViewBytesPerCall),
          bytesLeft(kViewReadFactor * source.size() + kViewReadSlack)
    {
    }

    bool spend()
    {
        if (spent || --callsLeft < 0)
            spent = true;
        return !spent;
    }

    static View& of(void* user) { return *static_cast<View*>(user); }

    static sf_count_t length(void* user) { return of(user).src.size(); }

    static sf_count_t seek(sf_count_t offset, int whence, void* user)
    {
        View& v = of(user);
        if (!v.spend())
            return -1;
        std::int64_t base = 0;
        switch (whence) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = v.pos; break;
        case SEEK_END: base = v.src.size(); break;
        default: return -1;
        }
        std::int64_t to = 0;
        if (__builtin_add_overflow(base, std::int64_t(offset), &to))
            return -1;
        // Past the end is allowed, as for a file: reads there get nothing.
        // libsndfile seeks one byte past the end after an odd-sized data
        // chunk that the file cuts off, and a refused seek sends its header
        // parser round in circles.
        if (to < 0)
            return -1;
        v.pos = to;
        return v.pos;
    }

    static sf_count_t read(void* into, sf_count_t count, void* user)
    {
        View& v = of(user);
        if (!v.spend() || count < 0)
            return 0;
        count = std::min<sf_count_t>(count, std::max<std::int64_t>(0, v.src.size() - v.pos));
        if (count == 0)
            return 0;
        if (count > v.bytesLeft) {
            v.spent = true;
            return 0;
        }
        const std::int64_t got = v.src.read(v.pos, into, count);
        if (got <= 0)
            return 0;
        v.bytesLeft -= got;
        for (const std::int64_t id : v.layout.masked) {
            const std::int64_t from = std::max(id, v.pos), to = std::min(id + 4, v.pos + got);
            for (std::int64_t i = from; i < to; ++i)
                static_cast<char*>(into)[i - v.pos] = "JUNK"[i - id];
        }
        v.pos += got;
        return got;
    }

    static sf_count_t write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t tell(void* user) { return of(user).pos; }
};

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

bool acceptedEncoding(int format)
{
    const int type = format & SF_FORMAT_TYPEMASK;
    if (type != SF_FORMAT_WAV && type != SF_FORMAT_WAVEX)
        return false;
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
        return true;
    default:
        return false;
    }
}

std::int16_t toInt16(float x)
{
    if (!(x == x))
        return 0;  // NaN
    return std::int16_t(std::lrint(std::clamp(x * 32768.0f, -32768.0f, 32767.0f)));
}

std::optional<PcmSound> decode(const ByteSource& src)
{
    const std::optional<Layout> layout = walkRiff(src);
    if (!layout)
        return std::nullopt;

    View view(src, *layout);
    SF_VIRTUAL_IO io{&View::length, &View::seek, &View::read, &View::write, &View::tell};
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open_virtual(&io, SFM_READ, &info, &view));
    if (!file || view.spent)
        return std::nullopt;
    // libsndfile must have read the header as the walk did.
    if (!acceptedEncoding(info.format) || info.channels != layout->channels
        || info.samplerate != layout->sampleRate || info.frames <= 0 || info.frames > layout->frames)
        return std::nullopt;

    PcmSound sound;
    sound.channels = info.channels;
    sound.sampleRate = info.samplerate;
    sound.samples.reserve(std::size_t(info.frames) * std::size_t(info.channels));
    // Read as float (integer data comes normalised to [-1, 1)) and scale to
    // 16 bits ourselves: libsndfile's own float-to-short read does not scale.
    constexpr sf_count_t blockFrames = 4096;
    std::vector<float> block(std::size_t(blockFrames) * std::size_t(info.channels));
    std::int64_t total = 0;
    while (total < info.frames) {
        const sf_count_t want = std::min<sf_count_t>(blockFrames, info.frames - total);
        const sf_count_t got = sf_readf_float(file.get(), block.data(), want);
        if (got <= 0 || got > want)
            break;
        for (sf_count_t i = 0; i < got * info.channels; ++i)
            sound.samples.push_back(toInt16(block[std::size_t(i)]));
        total += got;
    }
    if (total == 0 || view.spent)
        return std::nullopt;
    return sound;
}

}  // namespace

std::optional<PcmSound> decodeWav(const QString& path)
{
    const std::unique_ptr<ByteSource> src = openRegularFile(path);
    if (!src)
        return std::nullopt;
    return decode(*src);
}

std::optional<PcmSound> decodeWavBytes(const void* data, std::size_t size)
{
    if (std::int64_t(size) > kMaxFileBytes)
        return std::nullopt;
    return decode(MemorySource(data, size));
}

}  // namespace media
