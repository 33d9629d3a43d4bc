// Safe whole-file writes over QSaveFile; see SafeFile.h.
#include "platform/shell/SafeFile.h"

#include <QSaveFile>

namespace shell {

namespace {

QString reason(const QSaveFile& f, const QString& fallback)
{
    const QString qt = f.errorString();
    return f.error() != QFileDevice::NoError && !qt.isEmpty() ? qt : fallback;
}

} // namespace

WriteResult writeFile(const QString& path, const std::function<bool(QIODevice&)>& fill, FileAccess access)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {reason(f, QStringLiteral("nie można utworzyć pliku"))};
    // Before any content is written, so personal data is never readable by others.
    if (access == FileAccess::OwnerOnly && !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QString blad = reason(f, QStringLiteral("nie można ustawić uprawnień pliku"));
        f.cancelWriting();
        return {blad};
    }
    if (!fill(f)) {
        const QString blad = reason(f, QStringLiteral("zapis danych nie powiódł się"));
        f.cancelWriting();
        return {blad};
    }
    if (!f.commit())
        return {reason(f, QStringLiteral("nie można zapisać pliku na dysku"))};
    return {};
}

WriteResult writeFile(const QString& path, const QByteArray& data, FileAccess access)
{
    return writeFile(
        path, [&data](QIODevice& d) { return d.write(data) == data.size(); }, access);
}

} // namespace shell
