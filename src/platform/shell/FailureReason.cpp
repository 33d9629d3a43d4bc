#include "platform/shell/FailureReason.h"

#include <QFileDevice>

#include <cerrno>

namespace shell {

namespace {

// Each cause the user is told, with the error numbers the system gives it.
const struct {
    int errorNumber;
    const char* reason;
} kReasons[] = {
    {ENOSPC, "na dysku zabrakło miejsca"},
    {EDQUOT, "na dysku zabrakło miejsca"},
    {EROFS, "dysk jest tylko do odczytu"},
    {EACCES, "brak uprawnień do zapisu w tym miejscu"},
    {EPERM, "brak uprawnień do zapisu w tym miejscu"},
    {EIO, "wystąpił błąd odczytu lub zapisu na dysku"},
    {EFBIG, "plik jest za duży dla tego dysku"},
    {ENOENT, "folder nie istnieje"},
    {ENOTDIR, "w ścieżce zamiast folderu jest plik"},
    {EISDIR, "w tym miejscu jest folder"},
    {EMFILE, "otwartych jest za dużo plików"},
    {ENFILE, "otwartych jest za dużo plików"},
    {ENAMETOOLONG, "nazwa pliku jest za długa"},
    {ENXIO, "dysk jest niedostępny"},
    {ENODEV, "dysk jest niedostępny"},
    {ESTALE, "dysk jest niedostępny"},
};

} // namespace

QString failureReason(int errorNumber)
{
    for (const auto& r : kReasons)
        if (r.errorNumber == errorNumber)
            return QString::fromUtf8(r.reason);
    return {};
}

QString failureReason(const QFileDevice& file, const QString& fallback)
{
    if (file.error() == QFileDevice::NoError)
        return fallback;
    // Qt writes the system's own text of the error number (fixed English for the common ones).
    const QString text = file.errorString();
    for (const auto& r : kReasons)
        if (text.contains(qt_error_string(r.errorNumber)))
            return QString::fromUtf8(r.reason);
    return fallback;
}

} // namespace shell
