// artgen: paints every picture the guide shows, at build time.
//
//   artgen pictures <program folder> <stamp file>
//       one 24-bit bitmap per picture file the guide's pages name, at its
//       relative path (pics\portrets\..., pics\attacks\...) below the
//       folder; names that differ only in case are one file, spelled as first
//       named. The stamp lists the files.
//   artgen emblems <folder>
//       icon.png (the application icon) and logo.bmp (the Info window's logo).
#include "content/content.h"
#include "content/pictures.h"
#include "tools/artgen/bmpfile.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/pictures.h"

#include <QBuffer>
#include <QGuiApplication>

#include <algorithm>
#include <cctype>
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

std::string fold(std::string_view path)
{
    std::string out(path);
    for (char& c : out)
        c = c == '\\' ? '/' : char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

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
    std::map<std::string, std::string> written;  // folded name -> name as first spelled
    QByteArray manifest;
    for (const std::string& name : content::pictureFiles()) {
        const std::string key = fold(name);
        if (written.count(key))
            continue;
        const auto job = table.find(key);
        if (job == table.end())
            throw std::runtime_error("no drawing for " + name);
        bool transparent = false;
        const QImage image = paint(job->second, transparent);
        if (image.width() > kBoxWidth || image.height() > kBoxHeight)
            throw std::runtime_error(name + " is larger than the picture box");
        if (transparent && image.pixel(0, image.height() - 1) != kKey)
            throw std::runtime_error(name + " is shown transparent but does not stand on the key colour");
        std::string relative = name;
        std::replace(relative.begin(), relative.end(), '\\', '/');
        const QString path = folder + u'/' + QString::fromStdString(relative);
        if (!writeFile(path, encodeBmp24(image), true))
            throw std::runtime_error("cannot write " + path.toStdString());
        written.emplace(key, name);
        manifest += QByteArray::fromStdString(relative) + '\n';
    }
    if (!writeFile(stamp, manifest, false))
        throw std::runtime_error("cannot write " + stamp.toStdString());
    return 0;
}

int writeEmblems(const QString& folder)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!applicationIcon().save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode the icon");
    if (!writeFile(folder + QStringLiteral("/icon.png"), png, false) || !writeFile(folder + QStringLiteral("/logo.bmp"), encodeBmp24(logo()), false))
        throw std::runtime_error("cannot write into " + folder.toStdString());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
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
    } catch (const std::exception& error) {
        std::fprintf(stderr, "artgen: %s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: artgen pictures <program folder> <stamp file>\n"
                         "       artgen emblems <folder>\n");
    return 2;
}
