// libFuzzer target: any bytes as a picture file, through the guide's own
// checks and decoding, every pixel of an accepted picture read as the
// picture box reads it, and the rows the guide decodes itself compared with
// Qt's decoder.
#include "media/bitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

// Every new allocation filled with one byte, whatever its size, so that a
// pixel the decoder never sets shows as colour index 190 and fails the check
// below instead of holding whatever the memory held.
extern "C" const char* __asan_default_options()
{
    return "max_malloc_fill_size=2147483647:malloc_fill_byte=190";
}

namespace {

// The checks of an accepted picture, left out of the coverage the fuzzer
// follows: a comparison per pixel would only slow it down.
__attribute__((no_sanitize("coverage"))) void checkPixels(const QImage& image)
{
    // Our checks promise that every colour index lies within the table.
    const int colours = image.colorCount();
    if (image.format() == QImage::Format_Indexed8) {
        bool inTable = true;
        for (int y = 0; y < image.height(); ++y) {
            const uchar* line = image.constScanLine(y);
            for (int x = 0, width = image.width(); x < width; ++x)
                inTable &= line[x] < colours;
        }
        if (!inTable)
            __builtin_trap();
    } else if (colours == 1) {  // one bit a pixel, one colour
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelIndex(x, y) != 0)
                    __builtin_trap();
    }
    // The box draws the picture as opaque 32-bit colours keyed on its
    // bottom-left pixel.
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    if (opaque.size() != image.size())
        __builtin_trap();
    const QRgb key = opaque.pixel(0, opaque.height() - 1) | 0xff000000u;
    quint32 keyed = 0;
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        for (int x = 0, width = opaque.width(); x < width; ++x)
            keyed += (line[x] | 0xff000000u) == key;
    }
    volatile quint32 sink = keyed;
    (void)sink;
}

// Uncompressed 24-bit rows are read without Qt's decoder; where the decoder
// also reads the file, the two pictures must be the same.
__attribute__((no_sanitize("coverage"))) void checkAsQtDecodes(const QByteArray& bytes, const QImage& image)
{
    if (bytes.size() < 34)
        return;
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    const quint32 headerSize = qFromLittleEndian<quint32>(b + 14);
    const bool rgb24 = headerSize == 12 ? qFromLittleEndian<quint16>(b + 24) == 24
                                        : qFromLittleEndian<quint16>(b + 28) == 24 && qFromLittleEndian<quint32>(b + 30) == 0;
    if (!rgb24)
        return;
    const QImage qt = QImage::fromData(bytes, "BMP");
    if (!qt.isNull() && !(qt == image))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Qt's decoder warns about damaged files; thousands of warnings a second
    // would only slow the run down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const std::optional<media::Picture> picture = media::readBitmap(file);
    if (picture && !picture->image.isNull()) {
        checkPixels(picture->image);
        checkAsQtDecodes(bytes, picture->image);
    }
    return 0;
}
