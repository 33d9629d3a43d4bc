// The first entry of real ZIP files, the refusals of damaged, empty, foreign and oversized
// archives.
#include "platform/zip/Zip.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ostream>
#include <utility>

namespace {

// The sample's own extension stays in `nazwa`, since a test pairs an .xmz with the .xml beside it.
QString fx(const QString& nazwa) { return testenv::fixture(QStringLiteral("numberfiles/") + nazwa); }

// A file that cannot be opened reads as empty bytes, so a missing .xml sample shows up below as a
// mismatch with the entry's data, not as an error of its own.
QByteArray czytaj(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Zip, FirstEntryOfEachArchiveIsItsXmlFile)
{
    for (const char* n : {"wniosek_utf8", "lista_cp1250", "wydruk_iso88592", "przydzial_utf8"}) {
        const QString nazwa = QString::fromLatin1(n);
        // Archive and expected content share a base name: lista_cp1250.xmz must hold
        // lista_cp1250.xml, byte for byte. The bytes are compared raw, so the entry has to come
        // out in its own encoding, not converted.
        const auto wpis = zipfile::pierwszyWpis(fx(nazwa + QStringLiteral(".xmz")));
        ASSERT_TRUE(wpis.has_value()) << n;
        EXPECT_EQ(wpis->name, nazwa + QStringLiteral(".xml"));
        EXPECT_EQ(wpis->data, czytaj(fx(nazwa + QStringLiteral(".xml")))) << n;
    }
}

TEST(Zip, OnlyTheFirstEntryInArchiveOrderWhateverItsName)
{
    // The entry's name keeps its folder part, and the .dat ending shows that the choice goes by
    // position, not by extension.
    const auto wpis = zipfile::pierwszyWpis(fx(QStringLiteral("kilka_wpisow.xmz")));
    ASSERT_TRUE(wpis.has_value());
    EXPECT_EQ(wpis->name, QStringLiteral("folder/pierwszy.dat"));
    EXPECT_TRUE(wpis->data.contains("<recepty>"));
}

TEST(Zip, ArchiveWithoutEntriesGivesNothing)
{
    // No entries is a result, not an error: the optional is empty and no ZipError is thrown,
    // unlike for the damaged files in the next test.
    EXPECT_FALSE(zipfile::pierwszyWpis(fx(QStringLiteral("pusty.xmz"))).has_value());
}

TEST(Zip, BadFilesGiveAClearErrorNeverACrash)
{
    const QString zero = testenv::path("zero.xmz");
    // Opening for writing creates the file with no bytes, and the temporary closes it at the end
    // of the statement. It exists but is not an archive, while brak.xmz below is never created and
    // must get the other message.
    QFile(zero).open(QIODevice::WriteOnly);
    const struct {
        QString path;
        QString poczatek;
    } przypadki[] = {
        {fx(QStringLiteral("uszkodzony.xmz")), QStringLiteral("Archiwum ZIP jest uszkodzone")},
        {fx(QStringLiteral("zly_crc.xmz")), QStringLiteral("Archiwum ZIP jest uszkodzone")},
        {fx(QStringLiteral("nie_zip.xmz")), QStringLiteral("Plik ") + QDir::toNativeSeparators(fx(QStringLiteral("nie_zip.xmz"))) + QStringLiteral(" nie jest archiwum ZIP.")},
        {zero, QStringLiteral("Plik ") + QDir::toNativeSeparators(zero) + QStringLiteral(" nie jest archiwum ZIP.")},
        {testenv::path("brak.xmz"), QStringLiteral("Plik ") + QDir::toNativeSeparators(testenv::path("brak.xmz")) + QStringLiteral(" nie istnieje.")},
        {fx(QStringLiteral("za_duzy.xmz")), QStringLiteral("Plik „ogromny.xml” w archiwum ZIP jest większy niż 64 MB.")},
    };
    for (const auto& p : przypadki) {
        // ADD_FAILURE records the miss and lets the loop go on to the next file. An exception of
        // another type is not caught here, so it fails the test as well.
        try {
            zipfile::pierwszyWpis(p.path);
            ADD_FAILURE() << "no error for " << p.path.toStdString();
        } catch (const zipfile::ZipError& e) {
            // Only the start is compared, because the message about damage goes on with a reason
            // in brackets; the next test checks those texts in full.
            EXPECT_TRUE(e.text().startsWith(p.poczatek)) << e.text().toStdString();
        }
    }
}

// A sound archive made with a password or packed by a method the library lacks is not called
// damaged, and every reason is told in Polish.
TEST(Zip, EveryReasonInPolishAndTheRightOne)
{
    // Begins with a space because it is appended after the full stop of the messages about an
    // unsupported method. The message about a password has its own ending.
    const QString inny = QStringLiteral(" Rozpakuj plik XML innym programem i wskaż go.");
    const QString haslo = QStringLiteral("Plik „wniosek.xml” w archiwum ZIP jest zaszyfrowany (archiwum chronione "
                                         "hasłem). Program nie rozpakowuje plików zaszyfrowanych: rozpakuj plik XML "
                                         "innym programem i wskaż go.");
    const struct {
        const char* plik;
        QString tekst;
    } przypadki[] = {
        {"haslo.xmz", haslo},
        {"ppmd.xmz", QStringLiteral("Plik „wniosek.xml” w archiwum ZIP jest spakowany metodą PPMd, której program nie "
                                    "obsługuje.") + inny},
        {"zly_crc.xmz", QStringLiteral("Archiwum ZIP jest uszkodzone i nie można go rozpakować (spakowane dane są błędne).")},
        {"uszkodzony.xmz", QStringLiteral("Archiwum ZIP jest uszkodzone i nie można go rozpakować (brak katalogu archiwum).")},
    };
    for (const auto& p : przypadki) {
        try {
            zipfile::pierwszyWpis(fx(QString::fromLatin1(p.plik)));
            ADD_FAILURE() << "no error for " << p.plik;
        } catch (const zipfile::ZipError& e) {
            EXPECT_EQ(e.text(), p.tekst) << p.plik;
        }
    }
    // LZMA (made by Python's zipfile) is inflated where the library was built with it; where not,
    // the method is named.
    try {
        // Both outcomes pass: the entry is read, or the error names LZMA. Any other text, such as
        // one calling the archive damaged, fails.
        const auto wpis = zipfile::pierwszyWpis(fx(QStringLiteral("lzma.xmz")));
        ASSERT_TRUE(wpis.has_value());
        EXPECT_TRUE(wpis->data.contains("<komunikat>"));
    } catch (const zipfile::ZipError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Plik „wniosek.xml” w archiwum ZIP jest spakowany metodą LZMA, której program "
                                           "nie obsługuje.") + inny);
    }
    // A bit changed in a stored entry passes the inflater and fails the checksum.
    QByteArray zmieniony = czytaj(fx(QStringLiteral("ppmd.xmz")));
    // The compression method is kept twice, at offset 8 of the local header and at offset 10 of
    // the central directory record, and both copies must agree. It is a little-endian 16-bit
    // number: PPMd is 98, bytes 62 00 in hex, so clearing the low byte gives 0, which means
    // stored.
    for (const auto& [sygnatura, pole] : {std::pair{QByteArray("PK\x03\x04"), 8}, std::pair{QByteArray("PK\x01\x02"), 10}})
        zmieniony[zmieniony.indexOf(sygnatura) + pole] = 0; // stored again
    // The +1 steps over "<" to the letter k; 0x6B becomes 0x4B, one bit less. The length stays the
    // same, so the sizes in the headers still hold and only the checksum can tell.
    zmieniony[zmieniony.indexOf("<komunikat>") + 1] = 'K';
    try {
        zipfile::pierwszyWpisZPamieci(zmieniony);
        ADD_FAILURE() << "no error for a changed byte";
    } catch (const zipfile::ZipError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Archiwum ZIP jest uszkodzone i nie można go rozpakować (suma kontrolna "
                                           "pliku „wniosek.xml” się nie zgadza)."));
    }
}

TEST(Zip, InflatedBytesAreCappedEvenBelowTheDeclaredSize)
{
    // A limit below the entry's size refuses it: what is inflated never passes the cap.
    const QByteArray archiwum = czytaj(fx(QStringLiteral("lista_utf8.xmz")));
    // The same archive is read under two caps, in bytes, so the cap alone decides between refusal
    // and success.
    EXPECT_THROW(zipfile::pierwszyWpisZPamieci(archiwum, 100), zipfile::ZipError);
    EXPECT_TRUE(zipfile::pierwszyWpisZPamieci(archiwum, 100000).has_value());
    // Any prefix of an archive is an error or an archive, never a crash.
    for (qsizetype n = 0; n < archiwum.size(); n += 7) {
        // Cuts at 0, 7, 14 and so on, starting with an empty array. Whether a cut archive opens is
        // left open; only an exception other than ZipError, or a crash, breaks the test.
        try {
            zipfile::pierwszyWpisZPamieci(archiwum.left(n));
        } catch (const zipfile::ZipError&) {
        }
    }
}

} // namespace
