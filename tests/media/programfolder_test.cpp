// The program folder, and the guide's backslash paths mapped onto a
// case-sensitive file system below it.
#include "media/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ProgramFolder, IsTheFolderOfTheRunningProgramWithATrailingSlash)
{
    // The folder is taken from media::programFolder() alone, so the checks below compare it with
    // what Qt says about the running test program.
    const QString folder = media::programFolder();
    ASSERT_TRUE(folder.endsWith(QLatin1Char('/')));
    const QFileInfo self(QCoreApplication::applicationFilePath());
    // Canonical paths have symbolic links resolved and carry no trailing slash, so the two sides
    // differ only when the folders really do.
    EXPECT_EQ(QFileInfo(folder).canonicalFilePath(), self.canonicalPath());
    // The name is joined without a separator, which works only because of the trailing slash
    // asserted above.
    EXPECT_TRUE(QFileInfo::exists(folder + self.fileName()));
}

// A program folder inside a parent that holds a file the guide must not reach.
class ResolvePath : public ::testing::Test {
protected:
    // Runs before each test on a fresh temporary folder. A failed ASSERT in here also keeps the
    // test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        QDir dir(root_.path());
        ASSERT_TRUE(dir.mkpath(QStringLiteral("prog/pics/portrets")));
        ASSERT_TRUE(dir.mkpath(QStringLiteral("prog/pics/attacks")));
        for (const char* name : {"outside.bmp", "prog/pics/portrets/About.bmp",
                                 "prog/pics/portrets/Game Modes.bmp", "prog/pics/attacks/vorf.bmp"}) {
            // Opening for writing is enough to create the file, and it stays empty: these tests
            // compare names and never read contents.
            QFile file(dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // Ends in a slash so that an expected path can be appended directly.
        folder_ = root_.path() + QStringLiteral("/prog/");
    }
    QTemporaryDir root_;
    QString folder_;
};

struct PathCase {
    const char* name;
    const char* relative;
    const char* expected;  // below the folder; nullptr: the empty name
    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
};

class ResolvePathCases : public ResolvePath, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ResolvePathCases, FindsTheFileOrFails)
{
    const PathCase& c = GetParam();
    const QString resolved = media::resolvePath(folder_, QString::fromUtf8(c.relative));
    // The comparison is exact, letter case included: about.bmp has to come back as About.bmp, the
    // spelling on disk.
    if (c.expected)
        EXPECT_EQ(resolved, folder_ + QString::fromUtf8(c.expected));
    else
        EXPECT_TRUE(resolved.isEmpty()) << resolved.toStdString();
}

// In ParentFolderInside the first .. leads from pics back to prog and the second to the root,
// where outside.bmp does exist. The empty result therefore means the path was refused, not that
// the file was missing.
INSTANTIATE_TEST_SUITE_P(
    Paths, ResolvePathCases,
    ::testing::Values(
        PathCase{"Exact", "pics\\attacks\\vorf.bmp", "pics/attacks/vorf.bmp"},
        PathCase{"FileNameInOtherCase", "pics\\portrets\\about.bmp", "pics/portrets/About.bmp"},
        PathCase{"EveryComponentInOtherCase", "PICS\\Portrets\\ABOUT.BMP", "pics/portrets/About.bmp"},
        PathCase{"BlankInName", "pics\\portrets\\Game Modes.bmp", "pics/portrets/Game Modes.bmp"},
        PathCase{"BlankInNameOtherCase", "pics\\portrets\\game modes.bmp", "pics/portrets/Game Modes.bmp"},
        PathCase{"ForwardSlashes", "pics/attacks/vorf.bmp", "pics/attacks/vorf.bmp"},
        // Missing: the exact name, so that opening it fails.
        PathCase{"MissingFile", "pics\\portrets\\Nobody.bmp", "pics/portrets/Nobody.bmp"},
        PathCase{"MissingFolder", "pics\\portraits\\About.bmp", "pics/portraits/About.bmp"},
        PathCase{"BlankNotIgnored", "pics\\portrets\\GameModes.bmp", "pics/portrets/GameModes.bmp"},
        PathCase{"ParentFolder", "..\\outside.bmp", nullptr},
        PathCase{"ParentFolderInside", "pics\\..\\..\\outside.bmp", nullptr},
        PathCase{"AbsoluteBackslash", "\\etc\\passwd", nullptr},
        PathCase{"AbsoluteSlash", "/etc/passwd", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResolvePath, FolderWithoutTrailingSlashIsJoinedWithOne)
{
    // chopped(1) turns the folder into .../prog. The result must equal the one for .../prog/, with
    // a single slash at the join.
    EXPECT_EQ(media::resolvePath(folder_.chopped(1), u"pics\\portrets\\about.bmp"),
              folder_ + QStringLiteral("pics/portrets/About.bmp"));
}

}  // namespace
