// ZIP reading over libzip.
#include "platform/zip/Zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <memory>

namespace zipfile {

// The text is kept as UTF-8 inside std::runtime_error, and text() decodes what() with fromUtf8, so
// Polish letters survive the trip through the exception.
ZipError::ZipError(const QString& text) : std::runtime_error(text.toStdString()) {}

namespace {

// Puts a short cause in brackets inside the common "damaged archive" sentence, so callers pass a
// lower-case fragment without a full stop.
QString uszkodzone(const QString& opis)
{
    return QStringLiteral("Archiwum ZIP jest uszkodzone i nie można go rozpakować (%1).").arg(opis);
}

// Gives the name of a packing method for the message about an unsupported one. Related codes share
// a name, as the four Reduce levels do, and a code not listed is shown by its number: 200 gives
// "nr 200".
QString nazwaMetody(zip_int32_t metoda)
{
    switch (metoda) {
    case ZIP_CM_SHRINK: return QStringLiteral("Shrink");
    case ZIP_CM_REDUCE_1:
    case ZIP_CM_REDUCE_2:
    case ZIP_CM_REDUCE_3:
    case ZIP_CM_REDUCE_4: return QStringLiteral("Reduce");
    case ZIP_CM_IMPLODE:
    case ZIP_CM_PKWARE_IMPLODE: return QStringLiteral("Implode");
    case ZIP_CM_DEFLATE: return QStringLiteral("Deflate");
    case ZIP_CM_DEFLATE64: return QStringLiteral("Deflate64");
    case ZIP_CM_BZIP2: return QStringLiteral("BZIP2");
    case ZIP_CM_LZMA: return QStringLiteral("LZMA");
    case ZIP_CM_LZMA2: return QStringLiteral("LZMA2");
    case ZIP_CM_TERSE:
    case ZIP_CM_LZ77: return QStringLiteral("IBM TERSE");
    case 93: return QStringLiteral("Zstandard");
    case ZIP_CM_XZ: return QStringLiteral("XZ");
    case ZIP_CM_JPEG: return QStringLiteral("JPEG");
    case ZIP_CM_WAVPACK: return QStringLiteral("WavPack");
    case ZIP_CM_PPMD: return QStringLiteral("PPMd");
    default: return QStringLiteral("nr %1").arg(metoda);
    }
}

// The user's text for a failure of libzip while the entry `nazwa` is read; the archive itself
// may be sound (a password, a packing method the library does not inflate).
QString powod(int kod, const QString& nazwa, zip_int32_t metoda = -1)
{
    // An empty name means the failure belongs to no known entry, so the sentence starts with a
    // bare "Plik".
    const QString wpis = nazwa.isEmpty() ? QStringLiteral("Plik") : QStringLiteral("Plik „%1”").arg(nazwa);
    switch (kod) {
    // The password codes share one text, because the remedy is the same for each; czytajPierwszy
    // passes ZIP_ER_NOPASSWD itself for an encrypted entry.
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
    case ZIP_ER_ENCRNOTSUPP:
        return wpis + QStringLiteral(" w archiwum ZIP jest zaszyfrowany (archiwum chronione hasłem). Program nie "
                                     "rozpakowuje plików zaszyfrowanych: rozpakuj plik XML innym programem i wskaż go.");
    // A negative metoda means the method is not known, and the sentence then leaves it out. The
    // arg() call works on its own literal before the parts are joined, so a percent sign in the
    // entry's name is not taken for a placeholder.
    case ZIP_ER_COMPNOTSUPP:
        return wpis +
               (metoda >= 0 ? QStringLiteral(" w archiwum ZIP jest spakowany metodą %1, której program nie obsługuje.")
                                  .arg(nazwaMetody(metoda))
                            : QStringLiteral(" w archiwum ZIP jest spakowany metodą, której program nie obsługuje.")) +
               QStringLiteral(" Rozpakuj plik XML innym programem i wskaż go.");
    case ZIP_ER_MULTIDISK:
        return QStringLiteral("Archiwum ZIP jest podzielone na części, a program otwiera tylko archiwa z jednego pliku.");
    case ZIP_ER_MEMORY:
        return QStringLiteral("Za mało pamięci, aby rozpakować archiwum ZIP.");
    // libzip compares the checksum when reading reaches the end of the entry, so this code can
    // come from zip_fread after the data has already been delivered.
    case ZIP_ER_CRC:
        return uszkodzone(nazwa.isEmpty() ? QStringLiteral("suma kontrolna rozpakowanych danych się nie zgadza")
                                          : QStringLiteral("suma kontrolna pliku „%1” się nie zgadza").arg(nazwa));
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
        return uszkodzone(QStringLiteral("spakowane dane są błędne"));
    case ZIP_ER_EOF:
        return uszkodzone(QStringLiteral("archiwum urywa się przed końcem"));
    case ZIP_ER_NOZIP:
        return uszkodzone(QStringLiteral("brak katalogu archiwum"));
    case ZIP_ER_INCONS:
        return uszkodzone(QStringLiteral("katalog archiwum nie zgadza się z jego zawartością"));
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
    case ZIP_ER_TELL:
        return uszkodzone(QStringLiteral("nie można odczytać danych archiwum"));
    default:
        return uszkodzone(QStringLiteral("błąd biblioteki ZIP nr %1").arg(kod));
    }
}

// The archive is only read, so it is dropped with zip_discard, which frees it and writes nothing
// back.
struct ZamknijArchiwum {
    void operator()(zip_t* a) const { zip_discard(a); }
};
// The entry handle is a local of czytajPierwszy and the archive handle a local of its caller, so
// the entry is closed before its archive goes away, also when an exception is thrown.
struct ZamknijWpis {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// Reads entry 0 of an opened archive.
std::optional<Wpis> czytajPierwszy(zip_t* archiwum, qint64 limit)
{
    // Zero entries is an ordinary answer, not a failure: the caller gets std::nullopt instead of
    // an exception.
    const zip_int64_t liczba = zip_get_num_entries(archiwum, 0);
    if (liczba <= 0)
        return std::nullopt;

    // After zip_stat_index a field of st may be used only if its bit in st.valid is set, which is
    // why each use below tests the bit first.
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archiwum, 0, 0, &st) != 0)
        throw ZipError(powod(zip_error_code_zip(zip_get_error(archiwum)), QString()));
    Wpis wpis;
    // With flags 0 libzip hands the name over as UTF-8, converting it if the archive stores it in
    // the old DOS code page. Without a name wpis.name stays empty and powod says plain "Plik".
    if (st.valid & ZIP_STAT_NAME)
        wpis.name = QString::fromUtf8(st.name);
    // A password or a packing method the library lacks is told as such before anything is read.
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
        throw ZipError(powod(ZIP_ER_NOPASSWD, wpis.name));
    // The value -1 stands for a method libzip did not report. It skips the support check below,
    // and powod then words its message without a method name.
    const zip_int32_t metoda = (st.valid & ZIP_STAT_COMP_METHOD) ? zip_int32_t(st.comp_method) : -1;
    // The second argument 0 asks whether the method can be unpacked; a nonzero value would ask
    // about packing.
    if (metoda >= 0 && !zip_compression_method_supported(metoda, 0))
        throw ZipError(powod(ZIP_ER_COMPNOTSUPP, wpis.name, metoda));
    // Built once because both size checks use it. The limit is shown in whole megabytes, rounded
    // down: 64 * 1024 * 1024 bytes gives 64.
    const QString zaDuzy = QStringLiteral("Plik „%1” w archiwum ZIP jest większy niż %2 MB. Taki plik nie jest "
                                          "plikiem z numerami recept i nie zostanie rozpakowany.")
                               .arg(wpis.name)
                               .arg(limit / (1024 * 1024));
    // The declared size is checked first; the inflated bytes are counted too, since a damaged
    // or crafted header may understate them.
    if ((st.valid & ZIP_STAT_SIZE) && zip_uint64_t(limit) < st.size)
        throw ZipError(zaDuzy);

    // Held by a unique_ptr, so the throws inside the reading loop close the entry too.
    std::unique_ptr<zip_file_t, ZamknijWpis> plik(zip_fopen_index(archiwum, 0, 0));
    if (!plik)
        throw ZipError(powod(zip_error_code_zip(zip_get_error(archiwum)), wpis.name, metoda));
    // The declared size has passed the limit check above, so this reservation cannot ask for more
    // than the limit. It spares the array from growing step by step.
    if (st.valid & ZIP_STAT_SIZE)
        wpis.data.reserve(qsizetype(st.size));
    char bufor[64 * 1024];
    for (;;) {
        const zip_int64_t n = zip_fread(plik.get(), bufor, sizeof bufor);
        // A reading error is recorded on the entry handle, not on the archive, so the code is
        // taken from zip_file_get_error here.
        if (n < 0)
            throw ZipError(powod(zip_error_code_zip(zip_file_get_error(plik.get())), wpis.name, metoda));
        if (n == 0)
            break;
        // Tested before the append, so wpis.data never grows past the limit. With a limit of 100
        // and 90 bytes held, a block of 10 is accepted and one of 11 is refused.
        if (wpis.data.size() + n > limit)
            throw ZipError(zaDuzy);
        wpis.data.append(bufor, qsizetype(n));
    }
    return wpis;
}

// Words a failure that concerns the file on disk and names its path. ZIP_ER_READ means here that
// the file cannot be read, while powod takes the same code as a sign of a damaged archive; other
// codes are passed on to powod.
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
    default:
        return powod(kod, QString());
    }
}

} // namespace

// Checks the path step by step, so that each obstacle gets its own message, then reads the file
// and leaves the unpacking to pierwszyWpisZPamieci. The file must be known to be a regular one
// before it is opened, and its size is tested before its content is loaded.
std::optional<Wpis> pierwszyWpis(const QString& path, qint64 limit)
{
    // Read the whole file ourselves: the name then needs no conversion for libzip, and a
    // missing or unreadable file gets its own message.
    QFile f(path);
    const QFileInfo info(path);
    if (!info.exists())
        throw ZipError(nieArchiwum(ZIP_ER_NOENT, path));
    if (info.isDir())
        throw ZipError(QStringLiteral("%1 jest folderem, a nie archiwum ZIP.").arg(QDir::toNativeSeparators(path)));
    // A device or a pipe could stream forever; it is never an archive.
    if (!info.isFile())
        throw ZipError(QStringLiteral("Plik %1 nie jest zwykłym plikiem (to urządzenie albo kolejka), więc nie może być "
                                      "archiwum ZIP.")
                           .arg(QDir::toNativeSeparators(path)));
    if (!f.open(QIODevice::ReadOnly))
        throw ZipError(nieArchiwum(ZIP_ER_READ, path));
    // An archive far larger than anything it may inflate to is not a number file.
    if (f.size() > limit + 1024 * 1024)
        throw ZipError(QStringLiteral("Plik %1 jest za duży (ponad %2 MB).")
                           .arg(QDir::toNativeSeparators(path))
                           .arg(limit / (1024 * 1024)));
    // readAll returns the bytes it got even when reading breaks off, so the error state has to be
    // asked for afterwards. Without that test a half-read file would be reported as a damaged
    // archive.
    const QByteArray dane = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw ZipError(nieArchiwum(ZIP_ER_READ, path));
    // The function working on memory does not know the path. When the data does not begin with
    // "PK", its message is replaced by one that names the file; otherwise the more exact text,
    // such as a password or checksum message, goes on unchanged.
    try {
        return pierwszyWpisZPamieci(dane, limit);
    } catch (const ZipError& e) {
        if (dane.isEmpty() || !dane.startsWith("PK"))
            throw ZipError(nieArchiwum(ZIP_ER_NOZIP, path));
        throw;
    }
}

// Wraps the bytes in a libzip source, opens an archive on it and reads the first entry. Ownership
// moves along: the source is ours until the opening succeeds, and from then on it belongs to the
// archive.
std::optional<Wpis> pierwszyWpisZPamieci(const QByteArray& archiwum, qint64 limit)
{
    zip_error_t blad;
    zip_error_init(&blad);
    // libzip takes a 0-length buffer as an empty archive; a file of no bytes is no archive.
    if (archiwum.isEmpty())
        throw ZipError(QStringLiteral("Plik jest pusty: nie jest archiwum ZIP."));
    // The 0 tells libzip not to free the buffer. The bytes stay the caller's and must outlive the
    // archive, which holds here because the archive is discarded before this function returns.
    zip_source_t* zrodlo = zip_source_buffer_create(archiwum.constData(), zip_uint64_t(archiwum.size()), 0, &blad);
    if (!zrodlo) {
        // The text is made before zip_error_fini, while the error still holds its code.
        const QString t = powod(zip_error_code_zip(&blad), QString());
        zip_error_fini(&blad);
        throw ZipError(t);
    }
    zip_t* a = zip_open_from_source(zrodlo, ZIP_RDONLY, &blad);
    if (!a) {
        // A failed opening leaves the source with the caller, so it is freed here. After a
        // successful one this call would free it twice.
        zip_source_free(zrodlo);
        const int kod = zip_error_code_zip(&blad);
        zip_error_fini(&blad);
        // A file that begins as an archive but has no readable directory is a damaged archive.
        if (kod == ZIP_ER_NOZIP && !archiwum.startsWith("PK"))
            throw ZipError(QStringLiteral("Plik nie jest archiwum ZIP."));
        throw ZipError(powod(kod, QString()));
    }
    // Later failures are read from the archive's or the entry's own error, so this one is finished
    // with.
    zip_error_fini(&blad);
    // Takes over the archive before anything is read, so a ZipError thrown by czytajPierwszy still
    // discards it.
    std::unique_ptr<zip_t, ZamknijArchiwum> archiwumZip(a);
    return czytajPierwszy(a, limit);
}

} // namespace zipfile
