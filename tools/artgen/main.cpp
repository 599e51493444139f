// artgen: paints every picture the guide shows, at build time.
//
//   artgen pictures <program folder> <stamp file>
//       one 24-bit bitmap per picture file the guide's pages name, at its
//       relative path (pics\portrets\..., pics\attacks\...) below the
//       folder; names that differ only in case are one file, spelled as first
//       named. Beside each, the same picture drawn at twice the size for
//       screens of twice the density (About@2x.bmp beside About.bmp). The
//       stamp lists the files.
//   artgen emblems <folder>
//       icon_pixels.h, the application icon's pixels (32 x 32, and 64 x 64
//       at twice the size) as C++ data for the program to compile in;
//       icon.png and icon@2x.png, the same icon as palette PNGs (what the
//       tests check the compiled-in pixels against); logo.bmp (the Info
//       window's logo) and logo@2x.bmp, the same at twice the size.
//   artgen icons <folder> <name>
//       the same icon for the desktop's icon theme, in the layout of hicolor:
//       <N>x<N>/apps/<name>.png for each size of desktopIconSizes, and
//       scalable/apps/<name>.svg drawn from the same paths.
#include "content/content.h"
#include "content/pictures.h"
#include "tools/artgen/bmpfile.h"
#include "tools/artgen/outputs.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QSvgGenerator>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace artgen;

// What one picture file shows: a portrait, a reference page's picture, or the
// move pages that share it.
struct Job {
    const content::RosterEntry* entry = nullptr;
    const content::ReferencePage* page = nullptr;
    std::vector<const content::MovePage*> moves;
};

std::map<std::string, Job> jobs()
{
    std::map<std::string, Job> out;
    for (const content::RosterEntry& entry : content::roster())
        out.try_emplace(fold(content::portraitPath(entry.name))).first->second.entry = &entry;
    for (const content::ReferencePage& page : content::referencePages()) {
        Job& job = out[fold(content::picturePath(page))];
        if (!job.entry && !job.page)
            job.page = &page;
    }
    for (const content::MovePage& page : content::movePages()) {
        Job& job = out[fold(content::picturePath(page))];
        if (!job.entry && !job.page)
            job.moves.push_back(&page);
    }
    return out;
}

QImage paint(const Job& job, bool& transparent)
{
    if (job.entry) {
        transparent = job.entry->transparent;
        return portrait(*job.entry);
    }
    if (job.page) {
        transparent = content::shownTransparent(*job.page);
        return referencePicture(*job.page);
    }
    transparent = content::shownTransparent(*job.moves.front());
    return movePicture(content::picturePages(job.moves.front()->pictureFile));
}

int writePictures(const QString& folder, const QString& stamp)
{
    const std::map<std::string, Job> table = jobs();
    QByteArray manifest;
    for (const PictureOutput& output : pictureOutputs()) {
        const std::string& name = output.name;
        const auto job = table.find(fold(name));
        if (job == table.end())
            throw std::runtime_error("no drawing for " + name);
        QSize size;
        for (const int scale : {1, 2}) {
            setPictureScale(scale);
            bool transparent = false;
            const QImage image = paint(job->second, transparent);
            if (scale == 1) {
                size = image.size();
                if (size.width() > kBoxWidth || size.height() > kBoxHeight)
                    throw std::runtime_error(name + " is larger than the picture box");
            } else if (image.size() != size * 2) {
                throw std::runtime_error(name + " is not drawn at twice the size");
            }
            if (transparent && image.pixel(0, image.height() - 1) != kKey)
                throw std::runtime_error(name + " is shown transparent but does not stand on the key colour");
            const std::string& relative = scale == 1 ? output.file : output.twiceFile;
            const QString path = folder + u'/' + QString::fromStdString(relative);
            if (!writeFile(path, encodeBmp24(image), true))
                throw std::runtime_error("cannot write " + path.toStdString());
            manifest += QByteArray::fromStdString(relative) + '\n';
        }
    }
    setPictureScale(1);
    if (!writeFile(stamp, manifest, false))
        throw std::runtime_error("cannot write " + stamp.toStdString());
    return 0;
}

// One 8-bit palette image as C++ data: NAMEWidth and NAMEHeight,
// NAMEColours[] (the palette in order, as QRgb) and NAMEIndices[] (one
// palette index per pixel, row by row from the top, no padding).
QByteArray indexedImageSource(const QImage& image, const char* name)
{
    if (image.format() != QImage::Format_Indexed8 || image.width() % 4 != 0)
        throw std::runtime_error(std::string(name) + " is not an 8-bit palette image of whole 4-byte rows");
    QByteArray out;
    out += QByteArrayLiteral("inline constexpr int ") + name + "Width = " + QByteArray::number(image.width())
        + ";\n";
    out += QByteArrayLiteral("inline constexpr int ") + name + "Height = " + QByteArray::number(image.height())
        + ";\n";
    out += QByteArrayLiteral("inline constexpr unsigned int ") + name + "Colours[] = {";
    const QList<QRgb> table = image.colorTable();
    for (qsizetype i = 0; i < table.size(); ++i)
        out += (i % 8 ? " " : "\n    ") + QByteArray("0x") + QByteArray::number(table[i], 16).rightJustified(8, '0')
            + ',';
    out += QByteArrayLiteral("\n};\n");
    // Four-byte aligned rows, as QImage takes pixel data it does not own.
    out += QByteArrayLiteral("alignas(4) inline constexpr unsigned char ") + name + "Indices[] = {";
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            out += (x % 16 ? " " : "\n    ") + QByteArray::number(line[x]) + ',';
    }
    out += QByteArrayLiteral("\n};\n");
    return out;
}

int writeEmblems(const QString& folder)
{
    QByteArray pixels = QByteArrayLiteral(
        "// Written by artgen emblems: the application icon, 32 x 32 (icon) and 64 x 64\n"
        "// (iconTwice), as 8-bit palette images. Index 0 is the clear entry.\n"
        "#pragma once\n\nnamespace art::pixels {\n\n");
    const QImage icons[] = {applicationIcon(1), applicationIcon(2)};
    pixels += indexedImageSource(icons[0], "icon");
    pixels += '\n';
    pixels += indexedImageSource(icons[1], "iconTwice");
    pixels += QByteArrayLiteral("\n}  // namespace art::pixels\n");
    if (!writeFile(folder + QStringLiteral("/icon_pixels.h"), pixels, false))
        throw std::runtime_error("cannot write into " + folder.toStdString());
    for (const int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!icons[scale - 1].save(&buffer, "PNG"))
            throw std::runtime_error("cannot encode the icon");
        if (!writeFile(folder + QStringLiteral("/icon%1.png").arg(suffix), png, false)
            || !writeFile(folder + QStringLiteral("/logo%1.bmp").arg(suffix), encodeBmp24(logo(scale)), false))
            throw std::runtime_error("cannot write into " + folder.toStdString());
    }
    return 0;
}

// The sizes a desktop asks an icon theme for, from panels to launchers.
constexpr int desktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

int writeIcons(const QString& folder, const QString& name)
{
    for (const int size : desktopIconSizes) {
        const QString dir = folder + QStringLiteral("/%1x%1/apps").arg(size);
        const QString path = dir + u'/' + name + QStringLiteral(".png");
        const QImage icon = desktopIcon(size);
        if (!QDir().mkpath(dir) || !icon.save(path, "PNG"))
            throw std::runtime_error("cannot write " + path.toStdString());
    }
    const QString dir = folder + QStringLiteral("/scalable/apps");
    const QString path = dir + u'/' + name + QStringLiteral(".svg");
    if (!QDir().mkpath(dir))
        throw std::runtime_error("cannot make " + dir.toStdString());
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(128, 128));
    svg.setViewBox(QRect(0, 0, 128, 128));
    svg.setTitle(QStringLiteral("Brawlmere 2 Character Guide"));
    svg.setDescription(QStringLiteral("A sword before a flame on a blue shield"));
    QPainter p;
    if (!p.begin(&svg))
        throw std::runtime_error("cannot write " + path.toStdString());
    paintIconArtwork(p);
    if (!p.end())
        throw std::runtime_error("cannot write " + path.toStdString());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // A painter that never shows a window: no display is needed, whatever
    // the session around the build uses.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (!loadFonts())
            throw std::runtime_error("the Liberation fonts are missing (fonts-liberation)");
        if (args.size() == 4 && args[1] == u"pictures")
            return writePictures(args[2], args[3]);
        if (args.size() == 3 && args[1] == u"emblems")
            return writeEmblems(args[2]);
        if (args.size() == 4 && args[1] == u"icons")
            return writeIcons(args[2], args[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "artgen: %s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: artgen pictures <program folder> <stamp file>\n"
                         "       artgen emblems <folder>\n"
                         "       artgen icons <folder> <name>\n");
    return 2;
}
