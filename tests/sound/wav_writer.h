// Writes small RIFF/WAVE files chunk by chunk, so that each test (and each
// fuzzer seed) builds exactly the file, sound or damaged, it needs.
#pragma once

#include <QByteArray>

#include <initializer_list>
#include <optional>

namespace wavtest {

// value in `bytes` little-endian bytes.
inline QByteArray le(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}

// One chunk: id, size (the body's unless given), body and its pad byte.
inline QByteArray chunk(const char* id, const QByteArray& body, std::optional<quint32> size = std::nullopt)
{
    QByteArray out = QByteArray(id, 4) + le(size.value_or(quint32(body.size())), 4) + body;
    if (body.size() & 1)
        out += '\0';
    return out;
}

// A RIFF/WAVE file of the given chunks.
inline QByteArray riff(std::initializer_list<QByteArray> chunks)
{
    QByteArray body("WAVE");
    for (const QByteArray& c : chunks)
        body += c;
    return "RIFF" + le(quint32(body.size()), 4) + body;
}

// The 16 bytes of a plain "fmt " chunk's body.
inline QByteArray fmtBody(int formatTag, int channels, int rate, int bits)
{
    return le(quint32(formatTag), 2) + le(quint32(channels), 2) + le(quint32(rate), 4)
        + le(quint32(rate * channels * bits / 8), 4) + le(quint32(channels * bits / 8), 2) + le(quint32(bits), 2);
}

// WAVE_FORMAT_EXTENSIBLE around a plain format tag.
inline QByteArray extensibleBody(int subFormat, int channels, int rate, int bits)
{
    static const char tail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";
    return fmtBody(0xFFFE, channels, rate, bits) + le(22, 2) + le(quint32(bits), 2) + le(channels == 1 ? 4 : 3, 4)
        + le(quint32(subFormat), 2) + QByteArray(tail, 14);
}

}  // namespace wavtest
