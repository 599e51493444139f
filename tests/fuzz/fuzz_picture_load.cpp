// libFuzzer target: any bytes as a picture file, through the guide's own
// checks and Qt's decoder, and every pixel of an accepted picture read as the
// picture box reads it.
#include "media/bitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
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
    if (!picture || picture->image.isNull())
        return 0;
    // Our checks promise that every colour index lies within the table.
    if (picture->image.colorCount() > 0) {
        const QImage& image = picture->image;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelIndex(x, y) >= image.colorCount())
                    __builtin_trap();
    }
    // The box draws the picture as opaque 32-bit colours keyed on its
    // bottom-left pixel.
    const QImage opaque = picture->image.convertToFormat(QImage::Format_RGB32);
    if (opaque.size() != picture->image.size())
        __builtin_trap();
    const QRgb key = opaque.pixel(0, opaque.height() - 1);
    volatile quint32 keyed = 0;
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        for (int x = 0; x < opaque.width(); ++x)
            keyed = keyed + ((line[x] | 0xff000000u) == (key | 0xff000000u));
    }
    return 0;
}
