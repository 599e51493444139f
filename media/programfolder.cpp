// The program folder and the mapping of the guide's backslash paths onto a
// case-sensitive file system.
#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <climits>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace media {

namespace {

QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// The entry of directory whose name equals component without regard to case,
// or an empty string. Only called when the exact name is missing.
QString matchIgnoringCase(const QString& directory, const QString& component)
{
    const QStringList names = QDir(directory).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        if (name.compare(component, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}


}  // namespace

QString programFolder()
{
#ifdef Q_OS_LINUX
    // Read anew on every call, so a moved program finds its files beside it:
    // one readlink and one stat, without QFileInfo's allocations and
    // canonicalisation.
    char exe[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", exe, sizeof exe);
    if (length > 0 && length < ssize_t(sizeof exe) && exe[0] == '/') {
        const std::string_view target(exe, size_t(length));
        const size_t slash = target.rfind('/');
        const std::string folder(target.substr(0, slash == 0 ? 1 : slash));
        struct stat status {};
        if (::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
            return withSlash(QFile::decodeName(QByteArray(folder.data(), qsizetype(folder.size()))));
    }
#endif
    if (QCoreApplication::instance())
        return withSlash(QCoreApplication::applicationDirPath());
    return withSlash(QDir::currentPath());
}

QString resolvePath(const QString& folder, QStringView relativePath)
{
    QString relative = relativePath.toString();
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString base = folder.isEmpty() ? folder : withSlash(folder);

    // An absolute path, or one that climbs out of the folder, is not looked up
    // at all: the empty name makes every open fail as for a missing file.
    if (relative.startsWith(QLatin1Char('/')))
        return {};
    const QStringList components = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& component : components) {
        if (component == QLatin1String(".."))
            return {};
    }

    const QString exact = base + components.join(QLatin1Char('/'));
    if (components.isEmpty() || QFileInfo::exists(exact))
        return exact;

    QString resolved = base;
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QString& component = components[i];
        QString name = component;
        if (!QFileInfo::exists(resolved + component)) {
            name = matchIgnoringCase(resolved.isEmpty() ? QStringLiteral(".") : resolved, component);
            if (name.isEmpty())
                return exact;
        }
        resolved += name;
        if (i + 1 < components.size())
            resolved += QLatin1Char('/');
    }
    return resolved;
}

}  // namespace media
