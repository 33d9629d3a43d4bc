// The settings file: any bytes are read without harm, and writing one key changes that key only.
#include "FuzzSupport.h"
#include "platform/ini/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QTemporaryDir>

namespace {

QTemporaryDir* dir = nullptr;

using Name = QPair<QString, QString>; // section, key

bool sameName(const Name& a, const Name& b)
{
    return a.first.trimmed().compare(b.first.trimmed(), Qt::CaseInsensitive) == 0
        && a.second.trimmed().compare(b.second.trimmed(), Qt::CaseInsensitive) == 0;
}

// Section and key names as they appear in the text (roughly: the reader decides what they are),
// and names the program itself reads.
QList<Name> names(const QString& text)
{
    QList<Name> out{{QStringLiteral("Recepta"), QStringLiteral("gRecDrukWysokosc")},
                    {QStringLiteral("BazaDanych"), QStringLiteral("DataFile")},
                    {QStringLiteral("Ogólne"), QStringLiteral("Miasto")}};
    QString section;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1Char('['))) {
            section = t.mid(1, t.indexOf(QLatin1Char(']')) < 0 ? -1 : t.indexOf(QLatin1Char(']')) - 1);
            out.append({section, QString()});
        } else if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0 && !section.isEmpty()
                   && !t.startsWith(QLatin1Char(';'))) {
            out.append({section, line.left(eq)});
        }
        if (out.size() >= 12)
            break;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Every run writes the file a few times: memory-backed when the system has it.
    dir = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
        ? new QTemporaryDir(QStringLiteral("/dev/shm/velsano-fuzz-XXXXXX"))
        : new QTemporaryDir;
    return dir->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = dir->filePath(QStringLiteral("velsano.ini"));
    QFile::remove(path);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            fuzz::fail("cannot write the test file");
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    ini::IniFile ini(path);
    const QList<Name> all = names(fuzz::text(data, size));

    QStringList before;
    for (const Name& n : all) {
        before << ini.readString(n.first, n.second, QStringLiteral("\x01brak"));
        (void)ini.readInteger(n.first, n.second, -7);
        (void)ini.readBool(n.first, n.second, true);
        (void)ini.valueExists(n.first, n.second);
        (void)ini.sectionExists(n.first);
    }

    // Write a key named in the file (or a new one) and read everything again.
    const Name target = all.size() > 3 && !all.last().second.trimmed().isEmpty()
        ? all.last() : Name{QStringLiteral("Nowa sekcja"), QStringLiteral("NowyKlucz")};
    const QString value = QStringLiteral("wartość =; [x] 12");
    if (!ini.writeString(target.first, target.second, value)) {
        fuzz::check(target.first.trimmed().isEmpty() || target.second.trimmed().isEmpty(),
                    "write refused", target.first + QLatin1Char('/') + target.second);
        return 0;
    }
    fuzz::check(ini.readString(target.first, target.second, QString()) == value, "written value does not read back",
                target.first + QLatin1Char('/') + target.second);
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (sameName(all[i], target))
            continue;
        const QString after = ini.readString(all[i].first, all[i].second, QStringLiteral("\x01brak"));
        fuzz::check(after == before[i], "writing one key changed another",
                    all[i].first + QLatin1Char('/') + all[i].second + QStringLiteral(": ") + before[i]
                        + QStringLiteral(" -> ") + after);
    }
    return 0;
}
