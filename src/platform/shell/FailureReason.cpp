#include "platform/shell/FailureReason.h"

#include <QFileDevice>

#include <cerrno>

namespace shell {

namespace {

constexpr int kKnown[] = {ENOSPC, EDQUOT, EROFS, EACCES, EPERM, EIO, EFBIG, ENOENT, ENOTDIR, EISDIR, EMFILE, ENFILE,
                          ENAMETOOLONG, ENXIO, ENODEV, ESTALE};

} // namespace

QString failureReason(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("na dysku zabrakło miejsca");
    case EROFS:
        return QStringLiteral("dysk jest tylko do odczytu");
    case EACCES:
    case EPERM:
        return QStringLiteral("brak uprawnień do zapisu w tym miejscu");
    case EIO:
        return QStringLiteral("wystąpił błąd odczytu lub zapisu na dysku");
    case EFBIG:
        return QStringLiteral("plik jest za duży dla tego dysku");
    case ENOENT:
        return QStringLiteral("folder nie istnieje");
    case ENOTDIR:
        return QStringLiteral("w ścieżce zamiast folderu jest plik");
    case EISDIR:
        return QStringLiteral("w tym miejscu jest folder");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("otwartych jest za dużo plików");
    case ENAMETOOLONG:
        return QStringLiteral("nazwa pliku jest za długa");
    case ENXIO:
    case ENODEV:
    case ESTALE:
        return QStringLiteral("dysk jest niedostępny");
    default:
        return {};
    }
}

QString failureReason(const QFileDevice& file, const QString& fallback)
{
    if (file.error() == QFileDevice::NoError)
        return fallback;
    // Qt writes the system's own text of the error number (fixed English for the common ones).
    const QString text = file.errorString();
    for (const int e : kKnown)
        if (text.contains(qt_error_string(e)))
            return failureReason(e);
    return fallback;
}

} // namespace shell
