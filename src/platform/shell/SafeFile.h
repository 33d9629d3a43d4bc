// Writing a whole file safely: the new text goes to a temporary file beside the target and
// replaces it only when every byte is on disk, so a failed write leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace shell {

enum class FileAccess {
    Default,     // a new file as the umask allows; a replaced one keeps its permissions
    OwnerOnly,   // read and write for the owner only (0600): files holding personal data
};

// The outcome of a write: empty `error` when the file was written, otherwise why not.
struct WriteResult {
    QString error;
    bool ok() const { return error.isEmpty(); }
    explicit operator bool() const { return ok(); }
};

WriteResult writeFile(const QString& path, const QByteArray& data, FileAccess access = FileAccess::Default);
// For writers that stream into a device (a PDF writer): `fill` writes the content and returns
// false when it could not; nothing replaces the target then.
WriteResult writeFile(const QString& path, const std::function<bool(QIODevice&)>& fill,
                      FileAccess access = FileAccess::Default);

} // namespace shell
