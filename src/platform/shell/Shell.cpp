// User folders, opening things on the desktop and safe file copies; see Shell.h.
#include "platform/shell/Shell.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <unistd.h>
#endif

namespace shell {

namespace {

std::function<bool(const QUrl&)>& urlOpener()
{
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

QString withoutTrailingSlash(QString folder)
{
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

// Moves the finished temporary copy to its name. With noReplace an existing target is kept,
// decided by the file system itself so no other writer can slip in between.
bool publish(const QString& tmp, const QString& to, bool noReplace)
{
#ifdef Q_OS_UNIX
    const QByteArray src = QFile::encodeName(tmp);
    const QByteArray dst = QFile::encodeName(to);
    if (noReplace) {
        if (::link(src.constData(), dst.constData()) == 0)
            return true; // the temporary name is removed by its owner
        if (errno == EEXIST)
            return false;
        // File systems without hard links: Qt renames without replacing where it can.
        return QFile::rename(tmp, to);
    }
    return std::rename(src.constData(), dst.constData()) == 0;
#else
    if (noReplace)
        return QFile::rename(tmp, to);
    if (QFile::exists(to) && !QFile::remove(to))
        return false;
    return QFile::rename(tmp, to);
#endif
}

} // namespace

QString appDataFolder()
{
    return withoutTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

QString documentsFolder()
{
    return withoutTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

bool makePath(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    QDir().mkpath(folder);
    return QFileInfo(folder).isDir();
}

bool copyFileNoOverwrite(const QString& from, const QString& to)
{
    return copyFile(from, to, true);
}

bool copyFile(const QString& from, const QString& to, bool failIfExists, QFile::Permissions permissions)
{
    if (from.isEmpty() || to.isEmpty())
        return false;
    const QFileInfo source(from);
    if (!source.isFile())
        return false;
    const QFileInfo target(to);
    if (failIfExists && (target.exists() || target.isSymLink()))
        return false; // cheap early answer; publish() decides for real

    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;

    // Copy under a temporary name beside the target, so a failure never leaves half a file.
    QTemporaryFile tmp(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                       + QStringLiteral(".XXXXXX"));
    if (!tmp.open())
        return false;
    QByteArray chunk;
    for (;;) {
        chunk = in.read(1 << 20);
        if (chunk.isEmpty())
            break;
        if (tmp.write(chunk) != chunk.size())
            return false;
    }
    if (in.error() != QFileDevice::NoError || !in.atEnd())
        return false;
    if (!tmp.flush())
        return false;
#ifdef Q_OS_UNIX
    if (::fsync(tmp.handle()) != 0)
        return false;
#endif
    // Like the desktop's own copy, the copy keeps the source's modification time.
    tmp.setFileTime(source.lastModified(), QFileDevice::FileModificationTime);
    if (!tmp.setPermissions(permissions ? permissions : source.permissions()))
        return false;
    tmp.close();
    return publish(tmp.fileName(), to, failIfExists);
}

bool openUrl(const QUrl& url)
{
    if (!url.isValid() || url.isEmpty())
        return false;
    if (const auto& opener = urlOpener())
        return opener(url);
    return QDesktopServices::openUrl(url);
}

bool openFile(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return false;
    return openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

void setUrlOpener(std::function<bool(const QUrl&)> opener)
{
    urlOpener() = std::move(opener);
}

} // namespace shell
