// The picture files that the guide's pages name, as the build leaves them
// beside the program: each is found the way the guide finds it (ignoring
// case) and is a 24-bit bitmap that fits the picture box; the pictures shown
// with Transparent on stand on one key colour; no two pictures are alike; each
// has a twin at twice the size that shows the same art in finer pixels; and
// the generator paints the same bytes on every run.
#include "bmp_header.h"
#include "twin_likeness.h"
#include "content/content.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using art_test::Bmp24;
using art_test::parseBmp24;

namespace {

constexpr int kBoxWidth = 239;
constexpr int kBoxHeight = 149;

QString programFolder() { return QDir::cleanPath(QStringLiteral(GUIDE_PICS_DIR "/..")); }

std::string folded(std::string_view path)
{
    std::string out(path);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Every file below folder whose relative path (backslash separators) matches
// component by component, ignoring case.
QStringList resolve(const QString& folder, const std::string& relative)
{
    QStringList candidates{folder};
    const QStringList parts = QString::fromStdString(relative).split(u'\\');
    for (int i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        QStringList next;
        for (const QString& dir : std::as_const(candidates))
            for (const QFileInfo& entry : QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
                if (entry.fileName().compare(parts[i], Qt::CaseInsensitive) == 0 && (last ? entry.isFile() : entry.isDir()))
                    next << entry.filePath();
        candidates = next;
    }
    return candidates;
}

art_test::Parsed readPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("cannot be opened")};
    return parseBmp24(file.readAll());
}

// The picture files the guide shows with Transparent on: the flagged
// portraits, every topic picture but those of "Game Modes" (of which
// "Showcase" switches it on again), and every move picture.
std::set<std::string> transparentFiles()
{
    std::set<std::string> out;
    for (const content::RosterEntry& entry : content::roster())
        if (entry.transparent)
            out.insert(folded(content::portraitPath(entry.name)));
    for (const content::ReferencePage& page : content::referencePages())
        if (content::shownTransparent(page))
            out.insert(folded(content::picturePath(page)));
    for (const content::MovePage& page : content::movePages())
        if (content::shownTransparent(page))
            out.insert(folded(content::picturePath(page)));
    return out;
}

// One entry per file, as first spelled in the content's list.
std::vector<std::string> distinctFiles()
{
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const std::string& name : content::pictureFiles())
        if (seen.insert(folded(name)).second)
            out.push_back(name);
    return out;
}

TEST(ArtPictures, EveryNamedPictureIsOneBitmapThatFitsTheBox)
{
    const std::vector<std::string> names = content::pictureFiles();
    ASSERT_FALSE(names.empty());
    std::map<std::string, std::string> firstSpelling;
    for (const std::string& name : names)
        firstSpelling.emplace(folded(name), name);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const QStringList found = resolve(programFolder(), name);
        ASSERT_EQ(found.size(), 1) << "files of that name, ignoring case: " << found.join(u", ").toStdString();
        const std::string first = firstSpelling.at(folded(name));
        EXPECT_EQ(QFileInfo(found.front()).fileName().toStdString(), first.substr(first.rfind('\\') + 1))
            << "a file shared by names that differ in case is spelled as first named";
        const art_test::Parsed parsed = readPicture(found.front());
        ASSERT_TRUE(parsed.bmp) << parsed.fault.toStdString();
        EXPECT_LE(parsed.bmp->width, kBoxWidth);
        EXPECT_LE(parsed.bmp->height, kBoxHeight);
    }
}

TEST(ArtPictures, TransparentPicturesStandOnTheirBottomLeftColour)
{
    const std::set<std::string> transparent = transparentFiles();
    ASSERT_FALSE(transparent.empty());
    for (const std::string& name : distinctFiles()) {
        if (!transparent.count(folded(name)))
            continue;
        SCOPED_TRACE(name);
        const QStringList found = resolve(programFolder(), name);
        ASSERT_EQ(found.size(), 1);
        const art_test::Parsed parsed = readPicture(found.front());
        ASSERT_TRUE(parsed.bmp) << parsed.fault.toStdString();
        const Bmp24& bmp = *parsed.bmp;
        const QRgb key = bmp.pixel(0, bmp.height - 1);
        int offBorder = 0;
        for (int x = 0; x < bmp.width; ++x)
            offBorder += (bmp.pixel(x, 0) != key) + (bmp.pixel(x, bmp.height - 1) != key);
        for (int y = 0; y < bmp.height; ++y)
            offBorder += (bmp.pixel(0, y) != key) + (bmp.pixel(bmp.width - 1, y) != key);
        EXPECT_EQ(offBorder, 0) << "border pixels not of the key colour";
        int figure = 0;
        for (int y = 0; y < bmp.height; ++y)
            for (int x = 0; x < bmp.width; ++x)
                figure += bmp.pixel(x, y) != key;
        const double share = double(figure) / (bmp.width * bmp.height);
        EXPECT_GT(share, 0.03) << "hardly anything would show on the panel";
        EXPECT_LT(share, 0.9) << "the key colour hardly appears: the figure would hide the panel";
    }
}

TEST(ArtPictures, OpaqueScenesFillTheWholeBox)
{
    const std::set<std::string> transparent = transparentFiles();
    int opaque = 0;
    for (const std::string& name : distinctFiles()) {
        if (transparent.count(folded(name)))
            continue;
        SCOPED_TRACE(name);
        ++opaque;
        const QStringList found = resolve(programFolder(), name);
        ASSERT_EQ(found.size(), 1);
        const art_test::Parsed parsed = readPicture(found.front());
        ASSERT_TRUE(parsed.bmp) << parsed.fault.toStdString();
        EXPECT_EQ(parsed.bmp->width, kBoxWidth);
        EXPECT_EQ(parsed.bmp->height, kBoxHeight);
    }
    EXPECT_GT(opaque, 0);
}

TEST(ArtPictures, NoTwoFilesShowTheSamePixels)
{
    std::map<QByteArray, std::string> seen;
    for (const std::string& name : distinctFiles()) {
        const QStringList found = resolve(programFolder(), name);
        ASSERT_EQ(found.size(), 1) << name;
        const art_test::Parsed parsed = readPicture(found.front());
        ASSERT_TRUE(parsed.bmp) << name << ": " << parsed.fault.toStdString();
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(QByteArray::number(parsed.bmp->width) + 'x' + QByteArray::number(parsed.bmp->height));
        hash.addData(parsed.bmp->pixels);
        const auto [at, fresh] = seen.emplace(hash.result(), name);
        EXPECT_TRUE(fresh) << name << " has the same pixels as " << at->second;
    }
}

// The twin of every picture (About@2x.bmp beside About.bmp): exactly twice
// as wide and high, on the same key colour, showing the same art (each 2 x 2
// block averages to about the 1x pixel) but drawn afresh rather than pixel-
// doubled (many blocks are not of one colour).
TEST(ArtPictures, EveryPictureHasATwinDrawnAtTwiceTheSize)
{
    const std::set<std::string> transparent = transparentFiles();
    for (const std::string& name : distinctFiles()) {
        SCOPED_TRACE(name);
        const QStringList single = resolve(programFolder(), name);
        const QStringList twin = resolve(programFolder(), content::doubleSizePath(name));
        ASSERT_EQ(single.size(), 1);
        ASSERT_EQ(twin.size(), 1) << "no file " << content::doubleSizePath(name);
        const art_test::Parsed small = readPicture(single.front());
        const art_test::Parsed big = readPicture(twin.front());
        ASSERT_TRUE(small.bmp) << small.fault.toStdString();
        ASSERT_TRUE(big.bmp) << big.fault.toStdString();
        const Bmp24& a = *small.bmp;
        const Bmp24& b = *big.bmp;
        ASSERT_EQ(b.width, 2 * a.width);
        ASSERT_EQ(b.height, 2 * a.height);
        if (transparent.count(folded(name))) {
            EXPECT_EQ(b.pixel(0, b.height - 1), a.pixel(0, a.height - 1)) << "another key colour";
        }

        const art_test::TwinLikeness likeness = art_test::twinLikeness(
            a.width, a.height, [&a](int x, int y) { return a.pixel(x, y); },
            [&b](int x, int y) { return b.pixel(x, y); }, {16, 8, 0});  // red, green, blue
        EXPECT_LT(likeness.meanDifference, 8.0) << "the twin does not show the same picture";
        EXPECT_GT(likeness.mixedShare, 0.05) << "the twin looks pixel-doubled";
    }
}

TEST(ArtGenerator, PaintsTheSameBytesOnEveryRun)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString stamp = folder.filePath(QStringLiteral("pictures.stamp"));
    QProcess artgen;
    artgen.start(QStringLiteral(ARTGEN_PATH), {QStringLiteral("pictures"), folder.path(), stamp});
    ASSERT_TRUE(artgen.waitForFinished(60000)) << "artgen did not finish";
    ASSERT_EQ(artgen.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(artgen.exitCode(), 0) << artgen.readAllStandardError().toStdString();

    QFile list(stamp);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QList<QByteArray> written = list.readAll().split('\n');
    int files = 0;
    for (const QByteArray& line : written) {
        if (line.isEmpty())
            continue;
        ++files;
        QFile fresh(folder.filePath(QString::fromUtf8(line)));
        QFile built(programFolder() + u'/' + QString::fromUtf8(line));
        ASSERT_TRUE(fresh.open(QIODevice::ReadOnly)) << line.toStdString();
        ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << line.toStdString();
        EXPECT_TRUE(fresh.readAll() == built.readAll()) << line.toStdString() << " differs from the built one";
    }
    EXPECT_EQ(files, 2 * int(distinctFiles().size())) << "each picture and its twin";
}

}  // namespace
