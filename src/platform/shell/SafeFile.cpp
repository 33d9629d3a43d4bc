// Safe whole-file writes over QSaveFile; see SafeFile.h.
#include "platform/shell/SafeFile.h"

#include "platform/shell/FailureReason.h"

#include <QSaveFile>

namespace shell {

namespace {

// Always a Polish text: the cause the system gave, or what was being done.
QString reason(const QSaveFile& f, const QString& fallback)
{
    return failureReason(f, fallback);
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
    // Qt's commit does not check the last flush of its buffer: a failure there (a full disk)
    // would replace the file with a cut one.
    if (!f.flush()) {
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
        path,
        [&data](QIODevice& d) {
            // A short write tells no cause; the next one fails with it (a full disk).
            for (qsizetype zapisane = 0; zapisane < data.size();) {
                const qint64 n = d.write(data.constData() + zapisane, data.size() - zapisane);
                if (n <= 0)
                    return false;
                zapisane += qsizetype(n);
            }
            return true;
        },
        access);
}

} // namespace shell
