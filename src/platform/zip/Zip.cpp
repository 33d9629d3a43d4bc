// ZIP reading over libzip.
#include "platform/zip/Zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <memory>

namespace zipfile {

ZipError::ZipError(const QString& text) : std::runtime_error(text.toStdString()) {}

namespace {

QString uszkodzone(const QString& opis)
{
    return QStringLiteral("Archiwum ZIP jest uszkodzone i nie można go rozpakować (%1).").arg(opis);
}

QString opisBledu(zip_error_t* blad)
{
    return QString::fromLocal8Bit(zip_error_strerror(blad));
}

struct ZamknijArchiwum {
    void operator()(zip_t* a) const { zip_discard(a); }
};
struct ZamknijWpis {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// Reads entry 0 of an opened archive.
std::optional<Wpis> czytajPierwszy(zip_t* archiwum, qint64 limit)
{
    const zip_int64_t liczba = zip_get_num_entries(archiwum, 0);
    if (liczba <= 0)
        return std::nullopt;

    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archiwum, 0, 0, &st) != 0)
        throw ZipError(uszkodzone(opisBledu(zip_get_error(archiwum))));
    Wpis wpis;
    if (st.valid & ZIP_STAT_NAME)
        wpis.name = QString::fromUtf8(st.name);
    const QString zaDuzy = QStringLiteral("Plik „%1” w archiwum ZIP jest większy niż %2 MB. Taki plik nie jest "
                                          "plikiem z numerami recept i nie zostanie rozpakowany.")
                               .arg(wpis.name)
                               .arg(limit / (1024 * 1024));
    // The declared size is checked first; the inflated bytes are counted too, since a damaged
    // or crafted header may understate them.
    if ((st.valid & ZIP_STAT_SIZE) && zip_uint64_t(limit) < st.size)
        throw ZipError(zaDuzy);

    std::unique_ptr<zip_file_t, ZamknijWpis> plik(zip_fopen_index(archiwum, 0, 0));
    if (!plik)
        throw ZipError(uszkodzone(opisBledu(zip_get_error(archiwum))));
    if (st.valid & ZIP_STAT_SIZE)
        wpis.data.reserve(qsizetype(st.size));
    char bufor[64 * 1024];
    for (;;) {
        const zip_int64_t n = zip_fread(plik.get(), bufor, sizeof bufor);
        if (n < 0)
            throw ZipError(uszkodzone(opisBledu(zip_file_get_error(plik.get()))));
        if (n == 0)
            break;
        if (wpis.data.size() + n > limit)
            throw ZipError(zaDuzy);
        wpis.data.append(bufor, qsizetype(n));
    }
    return wpis;
}

QString nieArchiwum(int kod, const QString& sciezka)
{
    switch (kod) {
    case ZIP_ER_NOENT:
        return QStringLiteral("Plik %1 nie istnieje.").arg(QDir::toNativeSeparators(sciezka));
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
        return QStringLiteral("Nie można odczytać pliku %1.").arg(QDir::toNativeSeparators(sciezka));
    case ZIP_ER_NOZIP:
        return QStringLiteral("Plik %1 nie jest archiwum ZIP.").arg(QDir::toNativeSeparators(sciezka));
    case ZIP_ER_MEMORY:
        return QStringLiteral("Za mało pamięci, aby otworzyć archiwum ZIP.");
    default: {
        zip_error_t e;
        zip_error_init_with_code(&e, kod);
        const QString opis = opisBledu(&e);
        zip_error_fini(&e);
        return uszkodzone(opis);
    }
    }
}

} // namespace

std::optional<Wpis> pierwszyWpis(const QString& path, qint64 limit)
{
    // Read the whole file ourselves: the name then needs no conversion for libzip, and a
    // missing or unreadable file gets its own message.
    QFile f(path);
    if (!QFileInfo(path).isFile())
        throw ZipError(nieArchiwum(ZIP_ER_NOENT, path));
    if (!f.open(QIODevice::ReadOnly))
        throw ZipError(nieArchiwum(ZIP_ER_READ, path));
    // An archive far larger than anything it may inflate to is not a number file.
    if (f.size() > limit + 1024 * 1024)
        throw ZipError(QStringLiteral("Plik %1 jest za duży (ponad %2 MB).")
                           .arg(QDir::toNativeSeparators(path))
                           .arg(limit / (1024 * 1024)));
    const QByteArray dane = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw ZipError(nieArchiwum(ZIP_ER_READ, path));
    try {
        return pierwszyWpisZPamieci(dane, limit);
    } catch (const ZipError& e) {
        if (dane.isEmpty() || !dane.startsWith("PK"))
            throw ZipError(nieArchiwum(ZIP_ER_NOZIP, path));
        throw;
    }
}

std::optional<Wpis> pierwszyWpisZPamieci(const QByteArray& archiwum, qint64 limit)
{
    zip_error_t blad;
    zip_error_init(&blad);
    // libzip takes a 0-length buffer as an empty archive; a file of no bytes is no archive.
    if (archiwum.isEmpty())
        throw ZipError(QStringLiteral("Plik jest pusty: nie jest archiwum ZIP."));
    zip_source_t* zrodlo = zip_source_buffer_create(archiwum.constData(), zip_uint64_t(archiwum.size()), 0, &blad);
    if (!zrodlo) {
        const QString t = nieArchiwum(zip_error_code_zip(&blad), QString());
        zip_error_fini(&blad);
        throw ZipError(t);
    }
    zip_t* a = zip_open_from_source(zrodlo, ZIP_RDONLY, &blad);
    if (!a) {
        zip_source_free(zrodlo);
        const int kod = zip_error_code_zip(&blad);
        zip_error_fini(&blad);
        // A file that begins as an archive but has no readable directory is a damaged archive.
        if (kod == ZIP_ER_NOZIP && !archiwum.startsWith("PK"))
            throw ZipError(QStringLiteral("Plik nie jest archiwum ZIP."));
        if (kod == ZIP_ER_NOZIP)
            throw ZipError(uszkodzone(QStringLiteral("brak katalogu archiwum")));
        throw ZipError(nieArchiwum(kod, QString()));
    }
    zip_error_fini(&blad);
    std::unique_ptr<zip_t, ZamknijArchiwum> archiwumZip(a);
    return czytajPierwszy(a, limit);
}

} // namespace zipfile
