// Reading ZIP archives (libzip): the first entry of an archive into memory, with a cap on what
// is inflated, and a file written safely (temporary file renamed into place).
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

namespace zipfile {

// A failure the user is told about; what() is a Polish text ready to show (UTF-8).
class ZipError : public std::runtime_error {
public:
    explicit ZipError(const QString& text);
    QString text() const { return QString::fromUtf8(what()); }
};

// Entries larger than this are refused rather than inflated into memory.
inline constexpr qint64 DomyslnyLimit = 64LL * 1024 * 1024;

struct Wpis {
    QString name;       // name inside the archive, as stored
    QByteArray data;    // inflated content
};

// The first entry, in the archive's own order, of the ZIP file at `path`; std::nullopt for an
// archive without entries. Throws ZipError for a missing or unreadable file, a file that is not
// a ZIP archive, a damaged archive or entry, and an entry larger than `limit` bytes.
std::optional<Wpis> pierwszyWpis(const QString& path, qint64 limit = DomyslnyLimit);
// The same for an archive held in memory.
std::optional<Wpis> pierwszyWpisZPamieci(const QByteArray& archiwum, qint64 limit = DomyslnyLimit);

} // namespace zipfile
