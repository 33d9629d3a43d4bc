// Patients as CSV: the reader's pieces (decoding, records across lines, fields and their parts),
// the export in its four dialects byte for byte through the list window, and the import window
// with its mapping, preview, duplicates and summary, including reading back every export.
#include "PacjenciTestSupport.h"

#include "data/Ustawienia.h"
#include "issuing/FormBazaPacjentow.h"
#include "issuing/FormImportCSV.h"
#include "issuing/FormPacjentDodaj.h"
#include "issuing/PacjenciCSV.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/ProgressWindow.h"
#include "support/Uzytkownik.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QLocale>
#include <QStringEncoder>
#include <QTest>

#include <unistd.h>

using namespace pacjencitest;

namespace {

// A byte order mark is dropped, and a text that does not hold up as UTF-8 is read as windows-1250.
// The checks go from whole valid files down to single bytes, since the choice is made for the file
// as a whole.
TEST(CzytnikCSV, DecodesUtf8WhenValidElseWindows1250)
{
    const QString tekst = QStringLiteral("Zażółć gęślą jaźń;Łódź");
    EXPECT_EQ(DekodujPlikCSV(tekst.toUtf8()), tekst);
    EXPECT_EQ(DekodujPlikCSV(QByteArray("\xEF\xBB\xBF") + tekst.toUtf8()), tekst);
    QStringEncoder cp("windows-1250");
    const QByteArray ansi = cp(tekst);
    // Checks the encoder itself: 0xA3 after the first semicolon proves that Qt has produced
    // windows-1250. A Qt without that converter would otherwise make the decoder look wrong.
    EXPECT_EQ(ansi.at(ansi.indexOf(';') + 1), char(0xA3)); // "Ł"
    EXPECT_EQ(DekodujPlikCSV(ansi), tekst);
    // 0xB3 is "ł" in windows-1250, while in UTF-8 it is a continuation byte that cannot stand
    // after "b".
    EXPECT_EQ(DekodujPlikCSV(QByteArray("ab\xb3")), QStringLiteral("abł"));
    EXPECT_EQ(DekodujPlikCSV(QByteArray()), QString());
    // A UTF-8 file with one broken byte stays UTF-8: only that byte is lost, marked.
    EXPECT_EQ(DekodujPlikCSV(tekst.toUtf8() + "\xff;x"), tekst + QChar::ReplacementCharacter + QStringLiteral(";x"));
    // A windows-1250 file whose letters happen to make one UTF-8 sequence is still windows-1250.
    const QString wielkie = QStringLiteral("CIĘŻKI;Łódź;ŚWIĘTY;żółw");
    // In windows-1250 "ĘŻ" is the pair CA AF, which is also one well-formed UTF-8 character. The
    // bytes of "Łódź" are not well formed, so the file as a whole does not pass for UTF-8.
    EXPECT_EQ(DekodujPlikCSV(cp(wielkie)), wielkie);
}

// The encoding is chosen for the whole file by its lines: a damaged line neither encoding reads as
// text loses only itself, and a windows-1250 byte that reads as no letter is named, not stored.
TEST(CzytnikCSV, DamagedLinesDoNotChooseTheEncoding)
{
    const QChar zly = QChar::ReplacementCharacter;
    QStringEncoder cp("windows-1250");
    const QString zdrowy = QStringLiteral("Łucja;Żółkiewska;Łódź\r\n");
    // 0xFF occurs in no UTF-8 text but is "˙" in windows-1250, so a decoder that weighed bytes
    // instead of lines could be swayed by a run of 120.
    const QByteArray ff(120, '\xff');

    // Five sound UTF-8 lines and a run of 0xFF: UTF-8, the run marked.
    const QByteArray piecIRun = zdrowy.repeated(5).toUtf8() + ff + "\r\n";
    // The damage keeps its length: 120 bad bytes give 120 replacement characters, and the line end
    // after them survives, so later line numbers stay right.
    EXPECT_EQ(DekodujPlikCSV(piecIRun), zdrowy.repeated(5) + QString(120, zly) + QStringLiteral("\r\n"));
    // The same with the run first and a single sound line.
    EXPECT_EQ(DekodujPlikCSV(ff + "\n" + zdrowy.toUtf8()), QString(120, zly) + QStringLiteral("\n") + zdrowy);
    // An ASCII file with one stray byte: windows-1250, and the byte that reads as "˙" is marked.
    EXPECT_EQ(DekodujPlikCSV("Jan;Nowak\xff;Radom\r\nEwa;Lis;Opole\r\n"),
              QStringLiteral("Jan;Nowak") + zly + QStringLiteral(";Radom\r\nEwa;Lis;Opole\r\n"));
    // Symbols no name holds are marked in a windows-1250 file with Polish letters; dashes and
    // quotes are text.
    EXPECT_EQ(DekodujPlikCSV(cp(QStringLiteral("Łódź;„Róża”–Ślęża\nGdańsk;")) + "\xa4\xa9"),
              QStringLiteral("Łódź;„Róża”–Ślęża\nGdańsk;") + zly + zly);
    // An acute accent typed for an apostrophe is text.
    const QString apostrof = QStringLiteral("Seán;O´Neill;Łódź\n");
    EXPECT_EQ(DekodujPlikCSV(cp(apostrof)), apostrof);
    // A UTF-8 file with one windows-1250 line: that line is marked, the others read.
    const QString zCp1250 = DekodujPlikCSV(zdrowy.repeated(2).toUtf8() + cp(QStringLiteral("Paweł;Gęś;Łask\r\n")));
    EXPECT_TRUE(zCp1250.startsWith(zdrowy.repeated(2) + QStringLiteral("Pawe") + zly)) << zCp1250.toStdString();
    // Upper-case windows-1250 lines whose letters happen to form UTF-8 ("MRÓŻ" would read "MRӯ")
    // count for no encoding, so the lines with other Polish letters decide.
    const QString wielkie = QStringLiteral("JAN;MRÓŻ;RADOM\n").repeated(6) + QStringLiteral("ADAM;ŁOŚ;ŁÓDŹ\n");
    EXPECT_EQ(DekodujPlikCSV(cp(wielkie)), wielkie);
    // Cyrillic names in UTF-8 are UTF-8.
    const QString cyrylica = QStringLiteral("Олена;Коваленко;Київ\n");
    EXPECT_EQ(DekodujPlikCSV(cyrylica.toUtf8()), cyrylica);
}

// The verdict covers the whole text: a control character found after a format character still
// wins, so the search cannot stop at the first format character. The text has to be read by code
// points, because the tag character and the emoji are surrogate pairs with different verdicts,
// while half a pair counts as a control.
TEST(CzytnikCSV, ControlAndFormatCharactersAreTold)
{
    const struct {
        QString tekst;
        bool linia;
        ZnakiPola wynik;
    } przypadki[] = {
        {QStringLiteral("Żółkiewska-Nowak 'Ola' „x”"), false, ZnakiPola::Dobre},
        {QStringLiteral("Jo\u0301zef"), false, ZnakiPola::Dobre},                 // a combining accent is a letter's part
        {QStringLiteral("Wiersz\r\ndrugi"), true, ZnakiPola::Dobre},
        {QStringLiteral("Wiersz\r\ndrugi"), false, ZnakiPola::Sterujace},
        {QStringLiteral("Nowak\t"), true, ZnakiPola::Sterujace},
        {QStringLiteral("Nowak\u0085"), true, ZnakiPola::Sterujace},             // C1 next line
        {QStringLiteral("kowoN\u202E"), true, ZnakiPola::Formatujace},           // right-to-left override
        {QStringLiteral("No\u200Bwak"), true, ZnakiPola::Formatujace},           // zero-width space
        {QStringLiteral("No\u2028wak"), true, ZnakiPola::Formatujace},           // line separator
        {QStringLiteral("No\u2029wak"), true, ZnakiPola::Formatujace},           // paragraph separator
        {QStringLiteral("No\u00ADwak"), true, ZnakiPola::Formatujace},           // soft hyphen
        {QStringLiteral("No\uFEFFwak"), true, ZnakiPola::Formatujace},
        {QStringLiteral("No\U000E0041wak"), true, ZnakiPola::Formatujace},       // a tag character, beyond 16 bits
        {QStringLiteral("\u202ENo\u0001wak"), true, ZnakiPola::Sterujace},      // a control outweighs a format
        {QString(QChar(0xD800)) + QStringLiteral("x"), true, ZnakiPola::Sterujace}, // half of a pair
        {QStringLiteral("\U0001F600"), true, ZnakiPola::Dobre},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(SprawdzZnakiPola(p.tekst, p.linia), p.wynik) << p.tekst.toStdString();
}

QStringList teksty(const QList<RekordCSV>& rekordy)
{
    QStringList t;
    for (const RekordCSV& r : rekordy)
        t << r.tekst;
    return t;
}

TEST(CzytnikCSV, RecordsKeepQuotedLineEnds)
{
    const struct {
        const char* tekst;
        QStringList rekordy;
    } przypadki[] = {
        {"a;b\r\nc;d\r\n", {"a;b", "c;d"}},
        {"a;b\nc;d", {"a;b", "c;d"}},
        {"a;b\rc;d\r", {"a;b", "c;d"}},
        {"a;\"x\r\ny\";b\r\nc", {"a;\"x\r\ny\";b", "c"}},
        {"a;\"x\"\"\ny\"\nc", {"a;\"x\"\"\ny\"", "c"}},     // a doubled quote does not end the quotes
        {"a;b\"c\nd", {"a;b\"c", "d"}},                      // a quote inside a field opens nothing
        {"\r\n\r\n  \na\r\n\r\nb\r\n  ", {"a", "b"}},         // blank lines are no records
        {"  \"a\nb\"", {"\"a\nb\""}},                        // leading blanks trimmed as the splitter does
        {"\"open\nto the end", {"\"open", "to the end"}},    // an unclosed quote costs its own line only
        {"", {}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(teksty(RekordyCSV(QString::fromLatin1(p.tekst), QLatin1Char(';'))), p.rekordy) << p.tekst;
    // With a comma as separator the quote opens the second field and hides the line break. Under a
    // semicolon the same quote would stand inside a field and open nothing.
    EXPECT_EQ(teksty(RekordyCSV(QStringLiteral("a,\"x\ny\"\nb"), QLatin1Char(','))), (QStringList{"a,\"x\ny\"", "b"}));
}

TEST(CzytnikCSV, RecordsKnowTheirLineAndDamage)
{
    using P = Pominiecie;
    const QString dlugi(kMaksDlugoscRekorduCSV + 1, QLatin1Char('x'));
    // CR LF, CR and LF each end a line: the blank line is 2, the quoted record takes 3 and 4, "b"
    // is 5, the unclosed quote 6, the overlong record 8 and "e" 9. A record carries the number of
    // the line it starts on.
    const QList<RekordCSV> r = RekordyCSV(QStringLiteral("h\r\n\r\na;\"x\r\ny\"\rb\n\"otwarty;1\r\nc;d\n") + dlugi
                                              + QStringLiteral("\r\ne"),
                                          QLatin1Char(';'));
    // An overlong record keeps its line number but not its text; an unclosed quote keeps the text
    // of its own line.
    const QList<RekordCSV> oczekiwane{{"h", 1, P::Brak},
                                      {"a;\"x\r\ny\"", 3, P::Brak},
                                      {"b", 5, P::Brak},
                                      {"\"otwarty;1", 6, P::NiezamknietyCudzyslow},
                                      {"c;d", 7, P::Brak},
                                      {QString(), 8, P::ZaDlugiRekord},
                                      {"e", 9, P::Brak}};
    ASSERT_EQ(r.size(), oczekiwane.size());
    for (int i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].tekst, oczekiwane[i].tekst) << i;
        EXPECT_EQ(r[i].wiersz, oczekiwane[i].wiersz) << i;
        EXPECT_EQ(int(r[i].wada), int(oczekiwane[i].wada)) << i;
    }
    // A quoted record that runs past the cap is cut at its first line.
    const QList<RekordCSV> d = RekordyCSV(QStringLiteral("a;\"b\n") + dlugi + QStringLiteral("\"\nc"), QLatin1Char(';'));
    ASSERT_EQ(d.size(), 3);
    EXPECT_EQ(int(d[0].wada), int(P::NiezamknietyCudzyslow));
    EXPECT_EQ(int(d[1].wada), int(P::ZaDlugiRekord));
    EXPECT_EQ(d[2].tekst, QStringLiteral("c"));
}

TEST(CzytnikCSV, FieldPartsAndMissingFields)
{
    // Without a blank both parts are the whole text, so a one-word name fills both fields mapped
    // to it. With several blanks the cut is at the first run, and the rest keeps its own blank:
    // "Maria Anna".
    const struct { const char* w; CzescPolaWybor c; const char* wynik; } czesci[] = {
        {"Jan Maria", CzescPolaWybor::Cale, "Jan Maria"},
        {"Jan Maria", CzescPolaWybor::PrzedSpacja, "Jan"},
        {"Jan Maria", CzescPolaWybor::PoSpacji, "Maria"},
        {"Jan  Maria Anna", CzescPolaWybor::PoSpacji, "Maria Anna"},
        {"Jan", CzescPolaWybor::PrzedSpacja, "Jan"},
        {"Jan", CzescPolaWybor::PoSpacji, "Jan"},
        {"", CzescPolaWybor::PoSpacji, ""},
    };
    for (const auto& c : czesci)
        EXPECT_EQ(CzescPola(QString::fromLatin1(c.w), c.c), QString::fromLatin1(c.wynik)) << c.w;

    // Column numbers count from 1, and the zeros left by the initialiser mean "not mapped", which
    // is why PI_Ulica comes back empty.
    std::array<int, PI_Liczba> mapa{};
    mapa[PI_Imie] = 1;
    mapa[PI_Nazwisko] = 1;
    mapa[PI_Pesel] = 2;
    mapa[PI_Kod] = 3;
    mapa[PI_Miejscowosc] = 3;
    mapa[PI_Telefon] = 9; // past the end of the record: empty
    // The four choices belong to first name, surname, postal code and town, in this order. A field
    // that is to be split is trimmed first, so the leading blank of " Jan Kowalski " is not taken
    // for the cut.
    const WartosciRekordu w = PobierzPolaRekordu(
        {QStringLiteral(" Jan Kowalski "), QStringLiteral(" 80030512340"), QStringLiteral("00-950 Warszawa")}, mapa,
        {CzescPolaWybor::PrzedSpacja, CzescPolaWybor::PoSpacji, CzescPolaWybor::PrzedSpacja, CzescPolaWybor::PoSpacji});
    EXPECT_EQ(w[PI_Imie], QStringLiteral("Jan"));
    EXPECT_EQ(w[PI_Nazwisko], QStringLiteral("Kowalski"));
    EXPECT_EQ(w[PI_Pesel], QStringLiteral(" 80030512340")); // taken as it stands
    EXPECT_EQ(w[PI_Kod], QStringLiteral("00-950"));
    EXPECT_EQ(w[PI_Miejscowosc], QStringLiteral("Warszawa"));
    EXPECT_EQ(w[PI_Telefon], QString());
    EXPECT_EQ(w[PI_Ulica], QString());
    // Month 27 means July of a year from 2000 on, as 20 is added to the month for that century.
    // The weighted sum of the first ten digits is 146, so the check digit must be 4; with 5 the
    // number gives no date.
    EXPECT_EQ(DataUrodzeniaZPeselu(QStringLiteral("02270803624")), QStringLiteral("08-07-2002"));
    EXPECT_EQ(DataUrodzeniaZPeselu(QStringLiteral("02270803625")), QString());
}

// The list with its editor and import windows, as the program makes them.
class OknaPacjentow : public PacjenciTest {
protected:
    void SetUp() override
    {
        PacjenciTest::SetUp();
        edytor = new TFormPacjentDodaj;
        import = new TFormImportCSV;
        lista = new TFormBazaPacjentow;
        FormPacjentDodaj = edytor;
        FormImportCSV = import;
        FormBazaPacjentow = lista;
    }
    void TearDown() override
    {
        // The globals are cleared before the windows go, so none of them names a deleted window,
        // and the windows are deleted before the base fixture is taken down.
        FormPacjentDodaj = nullptr;
        FormImportCSV = nullptr;
        FormBazaPacjentow = nullptr;
        delete lista;
        delete import;
        delete edytor;
        PacjenciTest::TearDown();
    }

    // Values that stress the quoting: a separator of each kind inside a street, quotes inside a
    // note. Anna is inserted second but exported first, since the list has its own order, not that
    // of insertion.
    void dodajPacjentow()
    {
        wstaw(QStringLiteral("D_PACJENT"), {{"imie", "Paweł"}, {"nazwisko", "Kowalski"}, {"pesel", "44051401359"},
                                           {"miejscowosc", "Łódź"}, {"proF", true}, {"opis", "ma \"x\""},
                                           {"inny_dokument_typ", 2}});
        wstaw(QStringLiteral("D_PACJENT"), {{"imie", "Anna"}, {"nazwisko", "Ąbecka"}, {"pesel", "80030512340"},
                                           {"ulica", "Długa;1,2"}, {"proA", true}, {"proF", false}});
    }

    // "Export CSV" with the given filter entry (0-based); the file's bytes.
    QByteArray eksport(int wpis, const QString& nazwa = QStringLiteral("eksport.csv"))
    {
        const QString sciezka = testenv::path(nazwa);
        // Dialog answers are queued before the command runs: first the file and the filter entry,
        // then the closing message. Their order must match that in which the export asks.
        testenv::dialogs().expectSaveWithFilter(sciezka, wpis);
        testenv::dialogs().expectMessage();
        EXPECT_TRUE(dialogs::runCommand([this] { lista->EksportCSV(); }));
        EXPECT_EQ(testenv::dialogs().texts().last(), QStringLiteral("Operacja została zakończona. Plik został utworzony."));
        // Patients' personal data: for the owner only.
        EXPECT_EQ(QFileInfo(sciezka).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
        return czytaj(sciezka);
    }

    // The import window prepared as the list prepares it, the file read, the columns mapped by
    // header name.
    void przygotujImport(const QString& plik, const QMap<PoleImportu, QString>& mapa, const QString& separator = ";")
    {
        import->PrzygotujImport(&dm.ADOQueryPacjenci);
        import->CSVFileName->setText(plik);
        import->AdvComboBoxSep->setCurrentText(separator);
        import->Button2Click();
        // The lists hold column names only after Button2Click() has read the header, so mapping
        // must follow it. Each entry of mapa selects a column in the list belonging to its field.
        for (auto it = mapa.begin(); it != mapa.end(); ++it) {
            QComboBox* c = import->ListyMapowania()[it.key()];
            const int i = c->findText(it.value());
            // Entry 0 is "* pomiń *" and -1 means not found, so a real column has an index above
            // 0. A failed ASSERT leaves this helper but not the calling test.
            ASSERT_GT(i, 0) << it.value().toStdString();
            c->setCurrentIndex(i);
        }
    }
    QString importuj()
    {
        // The number of dialogs shown so far is the index of the next one; value() gives an empty
        // text instead of failing when the import has shown nothing.
        const qsizetype przed = testenv::dialogs().shown().size();
        testenv::dialogs().expectMessage();
        EXPECT_TRUE(dialogs::runCommand([this] { import->ImportujDane(false); }));
        return testenv::dialogs().texts().value(przed);
    }
    // rekordy counts the records that got as far as the database: stored, rejected as duplicates
    // or refused on writing. Records skipped for their content stand in separate paragraphs that
    // the tests append.
    static QString podsumowanie(int rekordy, int wstawiono, int odrzucono)
    {
        return QStringLiteral("Dane zostały wczytane:\n\nLiczba rekordów: %1\n\nWstawiono: %2\n\n"
                              "Odrzucono [PESEL już jest w bazie]: %3").arg(rekordy).arg(wstawiono).arg(odrzucono);
    }

    TFormPacjentDodaj* edytor = nullptr;
    TFormImportCSV* import = nullptr;
    TFormBazaPacjentow* lista = nullptr;
};

// %1 stands for the separator, and one arg() call replaces all its occurrences. "mumerMieszkania"
// is spelled as the table column and the import mapping spell it; changing it here alone breaks
// the byte comparison.
const char kNaglowek[] = "\"LP\"%1\"imie\"%1\"nazwisko\"%1\"pesel\"%1\"data_ur\"%1\"kod\"%1\"miejscowosc\"%1\"ulica\"%1"
                         "\"numerDomu\"%1\"mumerMieszkania\"%1\"telefon\"%1\"uprawnienia\"%1\"oddzialNFZ\"%1"
                         "\"innyDokument\"%1\"proF\"%1\"proA\"%1\"przewlekle\"%1\"opis\"%1\"panstwo\"%1\"poczta\"%1"
                         "\"plec\"%1\"inny_dokument_typ\"%1\"inny_dokument_panstwo\"%1\"inny_dokument_numer\"%1"
                         "\"upr_dokument_numer\"\r\n";

TEST_F(OknaPacjentow, ExportInFourDialectsByteForByte)
{
    dodajPacjentow();
    lista->ZmianaFiltru();
    // LP is the position in the list. Unset values become "", flags become TAK or NIE, NIE also
    // when never set, and an inner quote is doubled, so the note with x in quotes ends in three of
    // them.
    const QString wiersze =
        QStringLiteral("\"1\"%1\"Anna\"%1\"Ąbecka\"%1\"80030512340\"%1\"\"%1\"\"%1\"\"%1\"Długa;1,2\"%1\"\"%1\"\"%1\"\"%1"
                       "\"\"%1\"\"%1\"\"%1\"NIE\"%1\"TAK\"%1\"\"%1\"\"%1\"\"%1\"\"%1\"\"%1\"\"%1\"\"%1\"\"%1\"\"\r\n"
                       "\"2\"%1\"Paweł\"%1\"Kowalski\"%1\"44051401359\"%1\"\"%1\"\"%1\"Łódź\"%1\"\"%1\"\"%1\"\"%1\"\"%1"
                       "\"\"%1\"\"%1\"\"%1\"TAK\"%1\"NIE\"%1\"\"%1\"ma \"\"x\"\"\"%1\"\"%1\"\"%1\"\"%1\"2\"%1\"\"%1\"\"%1\"\"\r\n");
    QStringEncoder cp("windows-1250");
    for (int wpis = 0; wpis < 4; ++wpis) {
        // Entries 0 and 1 are windows-1250, 2 and 3 UTF-8; within each pair the semicolon comes
        // before the comma.
        const QString sep = wpis % 2 == 0 ? QStringLiteral(";") : QStringLiteral(",");
        const QString tekst = QString::fromLatin1(kNaglowek).arg(sep) + wiersze.arg(sep);
        const QByteArray oczekiwane = wpis < 2 ? QByteArray(cp(tekst)) : tekst.toUtf8();
        const QByteArray plik = eksport(wpis, QStringLiteral("e%1.csv").arg(wpis));
        EXPECT_EQ(plik, oczekiwane) << "entry " << wpis + 1;
        EXPECT_EQ(plik.contains("\xC5\x82"), wpis >= 2) << wpis;         // "ł" in UTF-8
        EXPECT_EQ(plik.contains("Pawe\xB3"), wpis < 2) << wpis;          // "ł" in windows-1250
        EXPECT_FALSE(plik.startsWith("\xEF\xBB\xBF"));
    }
    EXPECT_EQ(dm.ADOQueryPacjenci.recNo(), 0);
}

TEST_F(OknaPacjentow, EmptyListExportsItsHeaderLine)
{
    lista->ZmianaFiltru();
    EXPECT_EQ(eksport(0), QByteArray(kNaglowek).replace("%1", ";"));
    // Cancelling the dialog writes nothing and says nothing.
    testenv::dialogs().expectSaveWithFilter(QString(), 2);
    // An empty path is the cancelled dialog. No message is queued, and the command is expected to
    // end without one.
    EXPECT_TRUE(dialogs::runCommand([this] { lista->EksportCSV(); }));
}

TEST_F(OknaPacjentow, AnsiExportWarnsAboutLettersItCannotHold)
{
    wstaw(QStringLiteral("D_PACJENT"), {{"imie", "Jan"}, {"nazwisko", "Nowak"}});
    wstaw(QStringLiteral("D_PACJENT"), {{"imie", "Øystein"}, {"nazwisko", "Ødegård"}});
    lista->ZmianaFiltru();
    const QString sciezka = testenv::path(QStringLiteral("ansi.csv"));
    auto& r = testenv::dialogs();

    // Cancel: no file.
    r.expectSaveWithFilter(sciezka, 0);
    r.expectQuestion(dialogs::Cancel);
    EXPECT_TRUE(dialogs::runCommand([this] { lista->EksportCSV(); }));
    // The question names the record with letters that windows-1250 lacks, by its position in the
    // list and by name. It comes before the file is created, so Cancel leaves none behind.
    EXPECT_TRUE(r.texts().last().contains(QStringLiteral("2 (Ødegård Øystein)"))) << r.texts().last().toStdString();
    EXPECT_FALSE(QFile::exists(sciezka));

    // Yes: the file is written in UTF-8 with the same separator.
    r.expectSaveWithFilter(sciezka, 1);
    // Entry 1 is windows-1250 with a comma. The text searched for holds the comma between the
    // surname and the empty PESEL as well as the UTF-8 bytes of "Ø", so it checks separator and
    // encoding together.
    r.expectQuestion(dialogs::Yes);
    r.expectMessage();
    EXPECT_TRUE(dialogs::runCommand([this] { lista->EksportCSV(); }));
    const QByteArray utf8 = czytaj(sciezka);
    EXPECT_TRUE(utf8.contains(QStringLiteral("\"Ødegård\",\"\"").toUtf8()));

    // No: written as asked, the letters replaced.
    r.expectSaveWithFilter(sciezka, 0);
    r.expectQuestion(dialogs::No);
    r.expectMessage();
    EXPECT_TRUE(dialogs::runCommand([this] { lista->EksportCSV(); }));
    EXPECT_FALSE(czytaj(sciezka).contains("\xC3\x98"));
}

TEST_F(OknaPacjentow, EveryExportReadsBackLetterForLetter)
{
    wstaw(QStringLiteral("D_PACJENT"), {{"imie", "Zażółć"}, {"nazwisko", "Gęślą-Jaźń"}, {"pesel", "44051401359"},
                                       {"miejscowosc", "Łódź"}, {"ulica", "Śliska \"Stara\""}, {"kod", "90-001"},
                                       {"numerDomu", "1;2"}, {"mumerMieszkania", "3,4"}, {"telefon", "600"},
                                       {"oddzialNFZ", "05 - Łodzki"}});
    wstaw(QStringLiteral("D_PACJENT"), {{"imie", "Ewa"}, {"nazwisko", "Źdźbło"}, {"pesel", "80030512340"},
                                       {"miejscowosc", "Kraków"}, {"ulica", "Wiersz\r\ndrugi"}});
    // The rows as they were before the first round. From the second round on the export works on
    // rows imported in the round before, so a letter lost in one dialect also shows in the later
    // ones.
    const QList<Wiersz> przed = wiersze(QStringLiteral("D_PACJENT"));
    const QStringList kolumny{"imie", "nazwisko", "pesel", "miejscowosc", "ulica", "kod", "numerDomu",
                              "mumerMieszkania", "telefon", "oddzialNFZ"};
    const QMap<PoleImportu, QString> mapa{
        {PI_Imie, "imie"}, {PI_Nazwisko, "nazwisko"}, {PI_Pesel, "pesel"}, {PI_Kod, "kod"},
        {PI_Miejscowosc, "miejscowosc"}, {PI_Ulica, "ulica"}, {PI_NumerDomu, "numerDomu"},
        {PI_NumerMieszkania, "mumerMieszkania"}, {PI_Telefon, "telefon"}, {PI_Oddzial, "oddzialNFZ"}};
    for (int wpis = 0; wpis < 4; ++wpis) {
        lista->ZmianaFiltru();
        const QString plik = testenv::path(QStringLiteral("r%1.csv").arg(wpis));
        testenv::dialogs().expectSaveWithFilter(plik, wpis);
        testenv::dialogs().expectMessage();
        ASSERT_TRUE(dialogs::runCommand([this] { lista->EksportCSV(); }));
        // Emptied so that the PESELs in the file are not rejected as duplicates of the rows just
        // exported.
        surowySql(QStringLiteral("delete from D_PACJENT"));
        przygotujImport(plik, mapa, wpis % 2 == 0 ? QStringLiteral(";") : QStringLiteral(","));
        EXPECT_EQ(importuj(), podsumowanie(2, 2, 0)) << wpis;
        const QList<Wiersz> po = wiersze(QStringLiteral("D_PACJENT"));
        ASSERT_EQ(po.size(), 2);
        for (int i = 0; i < 2; ++i)
            for (const QString& k : kolumny) {
                QString oczekiwane = przed[i].value(k).toString();
                if (k == QLatin1String("ulica") && i == 1)
                    oczekiwane = QStringLiteral("Wiersz\r\ndrugi");
                EXPECT_EQ(po[i].value(k).toString(), oczekiwane) << "entry " << wpis + 1 << " " << k.toStdString();
            }
        // data_ur is not in the mapping; it comes from the PESEL 44051401359: year 44, month 05,
        // day 14.
        EXPECT_EQ(po[0].value(QStringLiteral("data_ur")).toString(), QStringLiteral("14-05-1944"));
    }
}

TEST_F(OknaPacjentow, ImportMapsPartsPreviewsAndSummarises)
{
    QStringEncoder cp("windows-1250");
    const QString tekst = QStringLiteral(
        "Pacjent;PESEL;Adres;Ulica;Telefon\r\n"
        "Jan Kowalski;80030512340;00-950 Warszawa;Długa 1;600\r\n"
        "Maria Łęcka;44051401359;31-000 Kraków\r\n"          // a short record: missing fields read as empty
        "Bez Peselu;8003051234;00-001 Radom;;\r\n"            // 10 characters: left out under "PESEL"
        "Ola Zła;02270803625;30-001 Kraków;;\r\n"             // 11 characters, fails the check: no birth date
        "\"Anna \"\"Mała\"\" Nowak\";05311211118;;;\r\n");
    const QString plik = testenv::path(QStringLiteral("ansi.csv"));
    zapisz(plik, cp(tekst));
    // Two pairs of fields share a column, Pacjent and Adres; the part boxes set below then decide
    // which half each field takes.
    przygotujImport(plik, {{PI_Imie, "Pacjent"}, {PI_Nazwisko, "Pacjent"}, {PI_Pesel, "PESEL"}, {PI_Kod, "Adres"},
                           {PI_Miejscowosc, "Adres"}, {PI_Ulica, "Ulica"}, {PI_Telefon, "Telefon"}});
    EXPECT_EQ(import->AdvComboBoxPoleImie->count(), 6);
    EXPECT_EQ(import->AdvComboBoxPoleImie->itemText(0), QStringLiteral("* pomiń *"));
    EXPECT_EQ(import->AdvComboBoxOdzial->currentIndex(), -1);
    import->ComboBoxImie->setCurrentIndex(1);  // before the blank
    import->ComboBoxNaz->setCurrentIndex(2);   // after it
    import->ComboBoxKod->setCurrentIndex(1);
    import->ComboBoxMiej->setCurrentIndex(2);

    // The preview: Cancel on the first record writes nothing.
    auto& r = testenv::dialogs();
    r.expectOkCancel(dialogs::Cancel);
    ASSERT_TRUE(dialogs::runCommand([this] { import->ImportujDane(true); }));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].caption, QStringLiteral("Podgląd danych"));
    EXPECT_EQ(r.shown()[0].text, QStringLiteral("Imię: Jan\nNazwisko: Kowalski\nPESEL: 80030512340\nData urodzenia: "
                                                "05-03-1980\nKod: 00-950\nMiejscowość: Warszawa\nUlica: Długa 1\n"
                                                "Numer domu: \nNumer mieszkania: \nTelefon: 600\n\nKliknij OK aby "
                                                "zobaczyć nastęny rekord."));
    EXPECT_EQ(liczba(QStringLiteral("D_PACJENT")), 0);
    // OK walks on through the records that count.
    for (int i = 0; i < 4; ++i)
        r.expectOkCancel(dialogs::Ok);
    // Five records are in the file, but the one with a ten-character PESEL is not shown, hence
    // four answers, and with the earlier dialog five in total.
    ASSERT_TRUE(dialogs::runCommand([this] { import->ImportujDane(true); }));
    EXPECT_EQ(r.shown().size(), 5u);
    // Dialog 0 belongs to the cancelled run, so number 3 is Ola Zła, the third record that counts.
    // Her PESEL has 11 characters but a wrong check digit, so the birth date line is left out of
    // her preview.
    EXPECT_FALSE(r.shown()[3].text.contains(QStringLiteral("Data urodzenia")));

    const QString dopisek = QStringLiteral("\n\nPominięto [PESEL nie ma 11 znaków]: 1 (wiersz 4)\n\nUWAGA! Nie wszystkie rekordy "
                                           "z pliku zostały zaimportowane.");
    // Length is what decides here: ten characters are skipped, eleven with a failed check digit
    // are stored without a birth date.
    EXPECT_EQ(importuj(), podsumowanie(4, 4, 0) + dopisek);
    const QList<Wiersz> w = wiersze(QStringLiteral("D_PACJENT"));
    ASSERT_EQ(w.size(), 4);
    EXPECT_EQ(w[0].value("imie").toString(), QStringLiteral("Jan"));
    EXPECT_EQ(w[0].value("nazwisko").toString(), QStringLiteral("Kowalski"));
    EXPECT_EQ(w[0].value("kod").toString(), QStringLiteral("00-950"));
    EXPECT_EQ(w[0].value("miejscowosc").toString(), QStringLiteral("Warszawa"));
    EXPECT_EQ(w[0].value("data_ur").toString(), QStringLiteral("05-03-1980"));
    EXPECT_EQ(w[0].value("uprawnienia").toString(), QString());
    EXPECT_EQ(w[1].value("nazwisko").toString(), QStringLiteral("Łęcka"));
    EXPECT_EQ(w[1].value("miejscowosc").toString(), QStringLiteral("Kraków"));
    EXPECT_EQ(w[1].value("ulica").toString(), QString());
    EXPECT_EQ(w[2].value("data_ur").toString(), QString());
    EXPECT_EQ(w[3].value("imie").toString(), QStringLiteral("Anna"));
    EXPECT_EQ(w[3].value("nazwisko").toString(), QStringLiteral("\"Mała\" Nowak"));

    // A second run rejects every record with an 11-character PESEL.
    EXPECT_EQ(importuj(), podsumowanie(4, 0, 4) + dopisek);
    EXPECT_EQ(liczba(QStringLiteral("D_PACJENT")), 4);
}

TEST_F(OknaPacjentow, HeaderNamesAreOfferedWithoutInvisibleCharacters)
{
    // A mark before "imie" would offer two columns that read alike and differ; an override
    // would show "pesel" turned around.
    const QString plik = testenv::path(QStringLiteral("znaki.csv"));
    // The left-to-right mark, the byte order mark in mid-line, the zero-width space and the
    // override all stand in the header; the data row has none of them.
    zapisz(plik, QStringLiteral("nr;\"\u200Eimie\";\uFEFFnazwisko\u200B;\u202Epesel;imie\n"
                                "1;Jan;Kowalski;80030512340;Janek\n").toUtf8());
    przygotujImport(plik, {{PI_Imie, "imie"}, {PI_Nazwisko, "nazwisko"}, {PI_Pesel, "pesel"}});
    QStringList nazwy;
    for (int i = 1; i < import->AdvComboBoxPoleImie->count(); ++i)
        nazwy << import->AdvComboBoxPoleImie->itemText(i);
    EXPECT_EQ(nazwy, (QStringList{"nr", "imie", "nazwisko", "pesel", "imie"}));
    // Two columns read "imie" once the mark is gone. The list offers both, and a search by name
    // takes the first, index 2 after "* pomiń *" and "nr", so "Jan" is imported and not "Janek".
    EXPECT_EQ(import->AdvComboBoxPoleImie->currentIndex(), 2); // the first column of that name
    EXPECT_EQ(importuj(), podsumowanie(1, 1, 0));
    const QList<Wiersz> w = wiersze(QStringLiteral("D_PACJENT"));
    ASSERT_EQ(w.size(), 1);
    EXPECT_EQ(w[0].value("imie").toString(), QStringLiteral("Jan"));
    EXPECT_EQ(w[0].value("pesel").toString(), QStringLiteral("80030512340"));
}

TEST_F(OknaPacjentow, ImportWithoutPeselComparesNameAndAddress)
{
    const QString plik = testenv::path(QStringLiteral("utf8.csv"));
    // The third record repeats the first, so rows stored earlier in the same run take part in the
    // comparison. The second differs by its street alone and is stored. Stored are 1, 2 and 4,
    // rejected 3 and 5.
    zapisz(plik, QStringLiteral("imie,nazwisko,pesel,miasto,ulica\n"
                                "Jan,Kowalski,,Radom,Długa\n"
                                "Jan,Kowalski,,Radom,Krótka\n"
                                "Jan,Kowalski,,Radom,Długa\n"
                                "Ewa,Nowak,80030512340,Radom,\n"
                                "Ewa,Nowak, 80030512340,Radom,\n").toUtf8());
    przygotujImport(plik, {{PI_Imie, "imie"}, {PI_Nazwisko, "nazwisko"}, {PI_Pesel, "pesel"},
                           {PI_Miejscowosc, "miasto"}, {PI_Ulica, "ulica"}}, QStringLiteral(","));
    import->AdvComboBoxUnikatowosc->setCurrentIndex(1);
    // The fifth record's PESEL keeps its blank (12 characters), so it is compared by name and
    // address, and the fourth row (same name, town and empty street) already holds them.
    EXPECT_EQ(importuj(), podsumowanie(5, 3, 2));
    const QList<Wiersz> w = wiersze(QStringLiteral("D_PACJENT"));
    ASSERT_EQ(w.size(), 3);
    EXPECT_EQ(w[1].value("ulica").toString(), QStringLiteral("Krótka"));
    EXPECT_EQ(w[2].value("pesel").toString(), QStringLiteral("80030512340"));
}

TEST_F(OknaPacjentow, ImportMessagesAndFailedInserts)
{
    auto& r = testenv::dialogs();
    import->PrzygotujImport(&dm.ADOQueryPacjenci);
    r.expectMessage();
    ASSERT_TRUE(dialogs::runCommand([this] { import->ImportujDane(false); }));
    EXPECT_EQ(r.texts().last(), QStringLiteral("Wskaż plik z danymi!"));
    const QString brak = testenv::path(QStringLiteral("brak.csv"));
    import->CSVFileName->setText(brak);
    r.expectMessage();
    ASSERT_TRUE(dialogs::runCommand([this] { import->ImportujDane(false); }));
    EXPECT_EQ(r.texts().last(), QStringLiteral("Nie można otworzyć pliku: ") + brak);
    import->Button2Click(); // no such file: nothing happens
    const QString pusty = testenv::path(QStringLiteral("pusty.csv"));
    // A file holding just a line end has no record, so no header either, and counts as empty.
    zapisz(pusty, "\r\n");
    import->CSVFileName->setText(pusty);
    r.expectMessage();
    import->Button2Click();
    EXPECT_EQ(r.texts().last(), QStringLiteral("Plik jest pusty!"));

    // Only the header: nothing imported, 0, 0 and 0.
    const QString naglowek = testenv::path(QStringLiteral("naglowek.csv"));
    zapisz(naglowek, "pesel;nazwisko\r\n");
    przygotujImport(naglowek, {{PI_Pesel, "pesel"}});
    EXPECT_EQ(importuj(), podsumowanie(0, 0, 0));

    // Inserts the data file refuses are counted and reported.
    const QString dwa = testenv::path(QStringLiteral("dwa.csv"));
    zapisz(dwa, "pesel;nazwisko\r\n80030512340;Nowak\r\n44051401359;Zablokowany\r\n");
    // The trigger makes the database itself refuse one row by its surname, after the import's own
    // checks have passed it.
    surowySql(QStringLiteral("create trigger nie_wolno before insert on D_PACJENT when new.nazwisko = 'Zablokowany' "
                             "begin select raise(abort, 'nie'); end"));
    przygotujImport(dwa, {{PI_Pesel, "pesel"}, {PI_Nazwisko, "nazwisko"}});
    // 2 records = 1 stored + 0 duplicates + 1 not written; the failure of the second does not undo
    // the first.
    EXPECT_EQ(importuj(), podsumowanie(2, 1, 0) + QStringLiteral("\n\nNie zapisano [błąd zapisu do bazy]: 1\n\nUWAGA! "
                                                                 "Nie wszystkie rekordy z pliku zostały zaimportowane."));
    EXPECT_EQ(liczba(QStringLiteral("D_PACJENT")), 1);
    // After the refused insert the query must be out of its insert state, or the next use of the
    // list would go on editing the rejected row.
    EXPECT_NE(dm.ADOQueryPacjenci.state(), jet::Dataset::State::Insert);
}


// Hostile and damaged files: whatever the file holds, every record is accounted for in the
// summary, and no broken text reaches a stored field.
const QMap<PoleImportu, QString> kMapaPliku{{PI_Imie, "imie"}, {PI_Nazwisko, "nazwisko"}, {PI_Pesel, "pesel"},
                                            {PI_Miejscowosc, "miasto"}};

TEST_F(OknaPacjentow, OneBadByteLeavesTheRestOfAUtf8FileIntact)
{
    const QString plik = testenv::path(QStringLiteral("zepsuty.csv"));
    QByteArray dane = QStringLiteral("imie;nazwisko;pesel;miasto\r\n"
                                     "Paweł;Kowalski;44051401359;Łódź\r\n"
                                     "Ewa;Zła").toUtf8();
    // The bad byte is appended to the encoded bytes because a QString could not carry it through
    // toUtf8().
    dane += "\xff";                                           // one byte no UTF-8 text holds
    dane += QStringLiteral(";80030512340;Kraków\r\n"
                           "Żaneta;Gęś;02270803624;Śrem\r\n").toUtf8();
    zapisz(plik, dane);
    przygotujImport(plik, kMapaPliku);
    EXPECT_EQ(importuj(), podsumowanie(2, 2, 0) + QStringLiteral("\n\nPominięto [błędne znaki w pliku]: 1 (wiersz 3)"
                                                                 "\n\nUWAGA! Nie wszystkie rekordy z pliku zostały "
                                                                 "zaimportowane."));
    const QList<Wiersz> w = wiersze(QStringLiteral("D_PACJENT"));
    ASSERT_EQ(w.size(), 2);
    EXPECT_EQ(w[0].value("imie").toString(), QStringLiteral("Paweł"));
    EXPECT_EQ(w[0].value("miejscowosc").toString(), QStringLiteral("Łódź"));
    EXPECT_EQ(w[1].value("nazwisko").toString(), QStringLiteral("Gęś"));
    EXPECT_EQ(w[1].value("miejscowosc").toString(), QStringLiteral("Śrem"));
}

TEST_F(OknaPacjentow, AnUnclosedQuoteCostsOneRecordAndTheCountsAddUp)
{
    const QString plik = testenv::path(QStringLiteral("cudzyslow.csv"));
    zapisz(plik, QStringLiteral("imie;nazwisko;pesel;miasto\r\n"
                                "Jan;Nowak;44051401359;Radom\r\n"
                                "Ewa;\"Otwarta;80030512340;Kraków\r\n"    // the quote never closes
                                "Ola;Lis;02270803624;Łódź\r\n"
                                "Adam;Kot;05311211118;Opole\r\n").toUtf8());
    przygotujImport(plik, kMapaPliku);
    EXPECT_EQ(importuj(), podsumowanie(3, 3, 0) + QStringLiteral("\n\nPominięto [niezamknięty cudzysłów]: 1 (wiersz 3)"
                                                                 "\n\nUWAGA! Nie wszystkie rekordy z pliku zostały "
                                                                 "zaimportowane."));
    const QList<Wiersz> w = wiersze(QStringLiteral("D_PACJENT"));
    ASSERT_EQ(w.size(), 3);
    EXPECT_EQ(w[1].value("nazwisko").toString(), QStringLiteral("Lis"));
    EXPECT_EQ(w[2].value("nazwisko").toString(), QStringLiteral("Kot"));
}

TEST_F(OknaPacjentow, ControlCharactersNeverReachAStoredField)
{
    const QString plik = testenv::path(QStringLiteral("sterujace.csv"));
    QByteArray dane("imie;nazwisko;pesel;miasto\r\n");
    // The explicit length keeps the bytes after the NUL. Judged by length alone this PESEL would
    // pass with eleven characters, so the check for control characters has to catch it.
    dane += QByteArray("Jan;Nowak;8003051234\0;Radom\r\n", 30);   // ten digits and a NUL: eleven characters
    dane += "Ewa;Li\x01s;44051401359;Radom\r\n";                    // (blanks and controls at either end are trimmed)
    // The literal is split because "d" is a hexadecimal digit and would be read as part of the
    // escape.
    dane += "Ola;Kot;02270803624;Ra\x7f" "dom\r\n";
    dane += "Adam;\"Wiersz\r\ndrugi\";05311211118;Opole\r\n";     // a quoted line break is text, not control
    zapisz(plik, dane);
    przygotujImport(plik, kMapaPliku);
    EXPECT_EQ(importuj(), podsumowanie(1, 1, 0) +
                              QStringLiteral("\n\nPominięto [znaki sterujące w polu]: 3 (wiersze 2, 3, 4)"
                                             "\n\nUWAGA! Nie wszystkie rekordy z pliku zostały zaimportowane."));
    const QList<Wiersz> w = wiersze(QStringLiteral("D_PACJENT"));
    ASSERT_EQ(w.size(), 1);
    EXPECT_EQ(w[0].value("nazwisko").toString(), QStringLiteral("Wiersz\r\ndrugi"));
}

TEST_F(OknaPacjentow, FormatCharactersNeverReachAStoredField)
{
    const QString plik = testenv::path(QStringLiteral("formatujace.csv"));
    // U+2028 neither ends the record nor is trimmed from the front of the town. Iza's surname
    // holds both an override and a control character.
    zapisz(plik, QStringLiteral("imie;nazwisko;pesel;miasto\r\n"
                                "Jan;\u202Ekowo\u202CN;44051401359;Radom\r\n"      // shown as "Nowok" reversed
                                "Ewa;Lis;80030512340;Ra\u200Bdom\r\n"
                                "Ola;Kot;02270803624;\u2028Kielce\r\n"
                                "Adam;Jo\u0301zef;05311211118;Opole\r\n"
                                "Iza;\u202EZa\u0001jąc;90010112345;Opole\r\n").toUtf8());
    przygotujImport(plik, kMapaPliku);
    // Each skipped record is counted under one reason, the control character first, so Iza's
    // appears once: 1 stored + 1 + 3 = 5 records.
    EXPECT_EQ(importuj(), podsumowanie(1, 1, 0) +
                              QStringLiteral("\n\nPominięto [znaki sterujące w polu]: 1 (wiersz 6)"
                                             "\n\nPominięto [niewidoczne znaki formatujące w polu]: 3 (wiersze 2, 3, 4)"
                                             "\n\nUWAGA! Nie wszystkie rekordy z pliku zostały zaimportowane."));
    const QList<Wiersz> w = wiersze(QStringLiteral("D_PACJENT"));
    ASSERT_EQ(w.size(), 1);
    EXPECT_EQ(w[0].value("nazwisko").toString(), QStringLiteral("Jo\u0301zef"));
}

// One damaged line (a run of 0xFF) costs only itself: the sound UTF-8 lines are stored letter for
// letter. In an ASCII file a stray byte is named, not stored as "˙".
TEST_F(OknaPacjentow, ADamagedLineCostsOnlyItself)
{
    const QString plik = testenv::path(QStringLiteral("uszkodzony.csv"));
    const char* const pesele[] = {"44051401359", "80030512340", "02270803624", "05311211118", "90010112345"};
    QByteArray dane = QByteArray("imie;nazwisko;pesel;miasto\r\n");
    for (int i = 0; i < 3; ++i)
        dane += QStringLiteral("Łucja;Żółkiewska;%1;Łódź\r\n").arg(QLatin1String(pesele[i])).toUtf8();
    dane += QByteArray(120, '\xff') + "\r\n";
    for (int i = 3; i < 5; ++i)
        dane += QStringLiteral("Łucja;Żółkiewska;%1;Łódź\r\n").arg(QLatin1String(pesele[i])).toUtf8();
    zapisz(plik, dane);
    przygotujImport(plik, kMapaPliku);
    const QString uwaga = QStringLiteral("\n\nUWAGA! Nie wszystkie rekordy z pliku zostały zaimportowane.");
    EXPECT_EQ(importuj(), podsumowanie(5, 5, 0) + QStringLiteral("\n\nPominięto [błędne znaki w pliku]: 1 (wiersz 5)") + uwaga);
    const QList<Wiersz> w = wiersze(QStringLiteral("D_PACJENT"));
    ASSERT_EQ(w.size(), 5);
    for (const Wiersz& r : w) {
        EXPECT_EQ(r.value("imie").toString(), QStringLiteral("Łucja"));
        EXPECT_EQ(r.value("nazwisko").toString(), QStringLiteral("Żółkiewska"));
        EXPECT_EQ(r.value("miejscowosc").toString(), QStringLiteral("Łódź"));
    }

    const QString ascii = testenv::path(QStringLiteral("ascii.csv"));
    // No line here has a Polish letter in UTF-8, so the file is decoded as windows-1250, where
    // 0xFF is "˙". It has to be marked even so, or it would end up in the surname.
    zapisz(ascii, "imie;nazwisko;pesel;miasto\r\nJan;Nowak\xff;61010112345;Radom\r\nEwa;Lis;61010112346;Opole\r\n");
    przygotujImport(ascii, kMapaPliku);
    EXPECT_EQ(importuj(), podsumowanie(1, 1, 0) + QStringLiteral("\n\nPominięto [błędne znaki w pliku]: 1 (wiersz 2)") + uwaga);
    EXPECT_EQ(liczba(QStringLiteral("D_PACJENT")), 6);
}

TEST_F(OknaPacjentow, FormulaCellsAreNeutralisedAndReadBackExactly)
{
    // Spreadsheets take a cell beginning with =, +, - or @ for a formula. The values with a
    // leading apostrophe of their own test that the protection can be undone without ambiguity.
    const QStringList wartosci{"=HYPERLINK(\"http://x\")", "+48 600 100 200", "-1", "@SUM(A1)", "'=już", "'zwykły",
                               "a=b"};
    // The two digits at the end run from 00 to 06, giving eleven-character PESELs that differ and
    // sort in the order of wartosci.
    for (int i = 0; i < wartosci.size(); ++i)
        wstaw(QStringLiteral("D_PACJENT"), {{"imie", "Jan"}, {"nazwisko", wartosci[i]},
                                           {"pesel", QStringLiteral("440514013%1").arg(i, 2, 10, QLatin1Char('0'))}});
    lista->ZmianaFiltru();
    const QByteArray plik = eksport(2, QStringLiteral("formuly.csv"));
    EXPECT_TRUE(plik.contains("\"'=HYPERLINK(\"\"http://x\"\")\"")) << plik.constData();
    EXPECT_TRUE(plik.contains("\"'+48 600 100 200\""));
    EXPECT_TRUE(plik.contains("\"'-1\""));
    EXPECT_TRUE(plik.contains("\"'@SUM(A1)\""));
    // An original apostrophe gets another in front, so the import can take off exactly one:
    // "'=już" is written as "''=już" and comes back as "'=już". "a=b" does not begin with the sign
    // of a formula and stays as it is.
    EXPECT_TRUE(plik.contains("\"''=już\""));
    EXPECT_TRUE(plik.contains("\"''zwykły\""));
    EXPECT_TRUE(plik.contains("\"a=b\""));
    EXPECT_FALSE(plik.contains(";\"=") || plik.contains(";\"+") || plik.contains(";\"-") || plik.contains(";\"@"));

    surowySql(QStringLiteral("delete from D_PACJENT"));
    przygotujImport(testenv::path(QStringLiteral("formuly.csv")),
                    {{PI_Imie, "imie"}, {PI_Nazwisko, "nazwisko"}, {PI_Pesel, "pesel"}});
    EXPECT_EQ(importuj(), podsumowanie(7, 7, 0));
    QStringList po;
    // Sorted by PESEL, because the export wrote the rows in the order of the list and they were
    // stored in that order.
    for (const Wiersz& w : wiersze(QStringLiteral("D_PACJENT"), QStringLiteral("pesel")))
        po << w.value("nazwisko").toString();
    EXPECT_EQ(po, wartosci);
}

TEST_F(OknaPacjentow, FieldsAndRecordsHaveCaps)
{
    const QString plik = testenv::path(QStringLiteral("dlugie.csv"));
    const QByteArray dwiescie(200, 'a');
    QByteArray dane("imie;nazwisko;pesel;miasto;uwagi\r\n");
    // The boundary pair: 200 characters are stored, 201 refused. The oversized record overflows
    // through "uwagi", a column that is not mapped, so the record's cap holds whether or not the
    // long field is wanted.
    dane += "Jan;" + dwiescie + ";44051401359;Radom;\r\n";                 // 200 characters: stored
    dane += "Ewa;" + dwiescie + "b;80030512340;Radom;\r\n";                // 201: refused
    dane += "Ola;Kot;02270803624;Radom;" + QByteArray(20000, 'x') + "\r\n"; // a record of 20,000 characters
    dane += "Adam;Lis;05311211118;Opole;\r\n";
    zapisz(plik, dane);
    przygotujImport(plik, kMapaPliku);
    EXPECT_EQ(importuj(), podsumowanie(2, 2, 0) +
                              QStringLiteral("\n\nPominięto [rekord dłuższy niż 16384 znaków]: 1 (wiersz 4)"
                                             "\n\nPominięto [pole dłuższe niż 200 znaków]: 1 (wiersz 3)"
                                             "\n\nUWAGA! Nie wszystkie rekordy z pliku zostały zaimportowane."));
    const QList<Wiersz> w = wiersze(QStringLiteral("D_PACJENT"));
    ASSERT_EQ(w.size(), 2);
    EXPECT_EQ(w[0].value("nazwisko").toString().size(), 200);
    EXPECT_EQ(w[1].value("nazwisko").toString(), QStringLiteral("Lis"));
}

TEST_F(OknaPacjentow, AFileOverTheSizeCapIsRefusedWhole)
{
    const QString plik = testenv::path(QStringLiteral("duzy.csv"));
    {
        // The inner scope closes the file, so that all of it is written before its size is read
        // and the import opens it.
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray wiersz = "Jan;Nowak;44051401359;Radom\r\n";
        ASSERT_TRUE(f.write("imie;nazwisko;pesel;miasto\r\n") > 0);
        // 1,048,576 / 29 + 1 = 36,158 whole rows, a little more than 1 MiB. Writing such blocks
        // until the size exceeds 32 MiB leaves no cut row, so size is the one reason for refusal.
        const QByteArray blok = wiersz.repeated((1 << 20) / wiersz.size() + 1);
        while (f.size() <= 32 * 1024 * 1024)
            ASSERT_EQ(f.write(blok), blok.size());
    }
    const QString tekst = QStringLiteral("Plik jest za duży (%1 MB). Można zaimportować plik o wielkości do 32 MB.")
                              .arg(QLocale(QLocale::Polish).toString(QFileInfo(plik).size() / 1048576.0, 'f', 1));
    auto& r = testenv::dialogs();
    import->PrzygotujImport(&dm.ADOQueryPacjenci);
    import->CSVFileName->setText(plik);
    r.expectMessage();
    import->Button2Click();
    EXPECT_EQ(r.texts().last(), tekst);
    EXPECT_EQ(import->AdvComboBoxPoleImie->count(), 1);
    r.expectMessage();
    // The size is checked again by the import itself, which does not rely on the reading button
    // having refused.
    ASSERT_TRUE(dialogs::runCommand([this] { import->ImportujDane(false); }));
    EXPECT_EQ(r.texts().last(), tekst);
    EXPECT_EQ(liczba(QStringLiteral("D_PACJENT")), 0);
}

// A file of `liczba` patients with valid, distinct PESELs.
QByteArray plikPacjentow(int liczba)
{
    QByteArray b("imie;nazwisko;pesel;miasto\r\n");
    static const int wagi[10] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    for (int i = 0; i < liczba; ++i) {
        // Four digits hold 0 to 9999; from 10,000 on the number would grow to twelve characters
        // and no longer be a PESEL.
        QByteArray p = "800305" + QByteArray::number(i).rightJustified(4, '0');
        int suma = 0;
        for (int k = 0; k < 10; ++k)
            suma += (p[k] - '0') * wagi[k];
        // For i = 1 the digits 8003050001 give 8 + 27 + 15 + 3 = 53, so the check digit is 7. The
        // outer % 10 turns the 10 of a sum ending in 0 into 0, as for i = 0 with the sum 50.
        p += char('0' + (10 - suma % 10) % 10);
        b += "Jan;Nowak" + QByteArray::number(i) + ";" + p + ";Łódź\r\n";
    }
    return b;
}

TEST_F(OknaPacjentow, DuplicateTestsUseIndexesWithThePolishCaseRules)
{
    QSqlQuery q(dm.ADOBaza.connection());
    // Column 3 of the query plan is its readable detail, where SEARCH with an index name and SCAN
    // tell an index lookup from a walk through the table.
    const auto plan = [&q](const char* sql) {
        EXPECT_TRUE(q.exec(QStringLiteral("explain query plan ") + QLatin1String(sql)));
        QString p;
        while (q.next())
            p += q.value(3).toString() + "\n";
        return p;
    };
    const QString poPeselu = plan("select idp from D_PACJENT where pesel='1'");
    EXPECT_TRUE(poPeselu.contains("INDEX D_PACJENT_PESEL") && !poPeselu.contains("SCAN")) << poPeselu.toStdString();
    const QString poNazwie = plan("select idp from D_PACJENT where nazwisko='a' and imie='b' and ulica='c' and "
                                  "miejscowosc='d'");
    EXPECT_TRUE(poNazwie.contains("INDEX D_PACJENT_NAZWISKO") && !poNazwie.contains("SCAN")) << poNazwie.toStdString();

    // An older file without them gets them when it is opened.
    const QString starszy = testenv::copyTemplate(QStringLiteral("starszy.rec"));
    {
        // The inner scope closes this connection before the program opens the file. The indexes
        // are dropped from a copy, so the template keeps them.
        jet::Database db;
        db.open(starszy);
        db.execute(QStringLiteral("drop index D_PACJENT_PESEL"));
        db.execute(QStringLiteral("drop index D_PACJENT_NAZWISKO"));
    }
    ASSERT_EQ(dm.PolaczZPlikiem(starszy), TDataModuleFak::WynikPolaczenia::Polaczono);
    QSqlQuery i(dm.ADOBaza.connection());
    ASSERT_TRUE(i.exec("select name from sqlite_master where type='index' and tbl_name='D_PACJENT' order by name"));
    QStringList indeksy;
    while (i.next())
        indeksy << i.value(0).toString();
    EXPECT_EQ(indeksy, (QStringList{"D_PACJENT_NAZWISKO", "D_PACJENT_PESEL"}));

    // The name rule still ignores the case of Polish letters.
    wstaw(QStringLiteral("D_PACJENT"), {{"imie", "łukasz"}, {"nazwisko", "żółć"}, {"ulica", "śliska"},
                                       {"miejscowosc", "łódź"}, {"pesel", ""}});
    const QString plik = testenv::path(QStringLiteral("wielkie.csv"));
    // SQLite's own NOCASE folds ASCII letters only, so "ŁUKASZ ŻÓŁĆ" matches the stored lower-case
    // row only under a rule that knows Polish letters. The second record differs in one letter,
    // "ŻÓŁW", and must still be stored.
    zapisz(plik, QStringLiteral("imie;nazwisko;ulica;miasto\r\nŁUKASZ;ŻÓŁĆ;ŚLISKA;ŁÓDŹ\r\nŁUKASZ;ŻÓŁW;ŚLISKA;ŁÓDŹ\r\n").toUtf8());
    przygotujImport(plik, {{PI_Imie, "imie"}, {PI_Nazwisko, "nazwisko"}, {PI_Ulica, "ulica"}, {PI_Miejscowosc, "miasto"}});
    import->AdvComboBoxUnikatowosc->setCurrentIndex(1);
    EXPECT_EQ(importuj(), podsumowanie(2, 1, 1));
}

TEST_F(OknaPacjentow, ProgressWindowCancelsWithNothingStored)
{
    const QString plik = testenv::path(QStringLiteral("tysiac.csv"));
    zapisz(plik, plikPacjentow(1000));
    przygotujImport(plik, kMapaPliku);
    QList<qsizetype> kroki;
    QString etykieta;
    const auto polaczenie = QObject::connect(import, &TFormImportCSV::postepImportu, [&](qsizetype zrobione, qsizetype wszystkie) {
        EXPECT_EQ(wszystkie, 1000);
        ASSERT_NE(import->OknoPostepu, nullptr);
        etykieta = import->OknoPostepu->labelText();
        kroki << zrobione;
        dialogs::ProgressWindow* okno = import->OknoPostepu;
        // The keys are sent at 256 and the button is pressed at 512, so reaching step 512 is the
        // proof that none of the keys stopped the import.
        if (zrobione == 256) {
            // Enter or Space, meant for a question not yet in front, does not stop the import.
            okno->show();
            for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
                // Keys go to the widget with the focus, where a button would take them, and then
                // to the window itself.
                QTest::keyClick(okno->focusWidget() ? okno->focusWidget() : okno, k);
                QTest::keyClick(okno, k);
            }
        }
        if (zrobione >= 512)
            okno->findChild<QPushButton*>()->click(); // "Przerwij"
    });
    auto& r = testenv::dialogs();
    r.expectMessage();
    ASSERT_TRUE(dialogs::runCommand([this] { import->ImportujDane(false); }));
    EXPECT_EQ(r.texts().last(), QStringLiteral("Import został przerwany. Nie zapisano żadnego rekordu z pliku."));
    // Steps are reported every 256 records. The click at 512 ends the run before 768, and the rows
    // handled up to then are taken back.
    EXPECT_EQ(kroki, (QList<qsizetype>{0, 256, 512}));
    EXPECT_EQ(etykieta, QStringLiteral("Import pacjentów z pliku CSV…"));
    EXPECT_EQ(import->OknoPostepu, nullptr);
    EXPECT_EQ(liczba(QStringLiteral("D_PACJENT")), 0);
    // Without this the old handler would press the button again in the second import.
    QObject::disconnect(polaczenie);

    // Uncancelled, the same file goes in whole and the window reaches its end.
    kroki.clear();
    QObject::connect(import, &TFormImportCSV::postepImportu, [&](qsizetype zrobione, qsizetype) { kroki << zrobione; });
    EXPECT_EQ(importuj(), podsumowanie(1000, 1000, 0));
    EXPECT_EQ(kroki.last(), 1000);
    EXPECT_EQ(liczba(QStringLiteral("D_PACJENT")), 1000);
}

TEST_F(OknaPacjentow, AFailedCommitIsReportedAndNothingIsStored)
{
    const QString plik = testenv::path(QStringLiteral("sto.csv"));
    zapisz(plik, plikPacjentow(100));
    przygotujImport(plik, kMapaPliku);
    // What a second connection sees of the file: only what was committed.
    jet::Database drugie;
    drugie.open(dm.ADOBaza.path());
    QSqlDatabase& czytelnik = drugie.connection();
    const auto zapisane = [&czytelnik] {
        QSqlQuery q(czytelnik);
        return q.exec("select count(*) from D_PACJENT") && q.next() ? q.value(0).toInt() : -1;
    };
    {
        // It reads the file and holds its read transaction through the commit.
        QSqlQuery q(czytelnik);
        // In SQLite a plain BEGIN takes no lock; the read transaction starts with the SELECT on
        // the next line. Until the rollback below, its shared lock keeps the import from
        // committing.
        ASSERT_TRUE(q.exec("begin"));
        ASSERT_TRUE(q.exec("select count(*) from D_PACJENT") && q.next());
        auto& r = testenv::dialogs();
        r.expectMessage();
        ASSERT_TRUE(dialogs::runCommand([this] { import->ImportujDane(false); }));
        EXPECT_EQ(r.texts().last(), QStringLiteral("Nie udało się zapisać pacjentów w bazie danych: plik z danymi jest "
                                                   "używany przez inny program.\n\nNie zapisano żadnego rekordu z pliku."));
        q.finish();
        EXPECT_TRUE(q.exec("rollback"));
    }
    EXPECT_EQ(liczba(QStringLiteral("D_PACJENT")), 0);
    // The connection is not left inside the transaction: the next import is stored for everyone.
    EXPECT_EQ(importuj(), podsumowanie(100, 100, 0));
    // Asked through the second connection, where rows of an open transaction would not show.
    EXPECT_EQ(zapisane(), 100);
}

TEST_F(OknaPacjentow, AFullDiskStoresNothingAndSaysSo)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const QString punkt = testenv::path(QStringLiteral("maly"));
    ASSERT_TRUE(QDir().mkpath(punkt));
    ASSERT_EQ(QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=256k", "tmpfs", punkt}), 0);
    // Unmounts in its destructor, so an ASSERT that leaves the test early does not leave the mount
    // behind.
    struct Odmontuj {
        QString punkt;
        ~Odmontuj() { QProcess::execute(QStringLiteral("umount"), {punkt}); }
    } odmontuj{punkt};
    const QString baza = punkt + QStringLiteral("/velsano.rec");
    // The database is copied onto the small disk while the CSV file stays outside, so space runs
    // out for the database alone.
    ASSERT_TRUE(QFile::copy(testenv::path(QStringLiteral("velsano.rec")), baza));
    ASSERT_EQ(dm.PolaczZPlikiem(baza), TDataModuleFak::WynikPolaczenia::Polaczono);
    const QString plik = testenv::path(QStringLiteral("piecset.csv"));
    // 5000 rows outgrow what 256 KiB leave beside the database, and stay within the 10,000 numbers
    // plikPacjentow can tell apart.
    zapisz(plik, plikPacjentow(5000));
    przygotujImport(plik, kMapaPliku);
    auto& r = testenv::dialogs();
    r.expectMessage();
    ASSERT_TRUE(dialogs::runCommand([this] { import->ImportujDane(false); }));
    EXPECT_EQ(r.texts().last(), QStringLiteral("Nie udało się zapisać pacjentów w bazie danych: na dysku zabrakło miejsca."
                                               "\n\nNie zapisano żadnego rekordu z pliku."));
    EXPECT_EQ(liczba(QStringLiteral("D_PACJENT")), 0);
    // Closed here because an open file would keep the file system busy when the destructor
    // unmounts it.
    dm.ZamknijBaze();
}

// The browse button's dialog opens in the documents folder at first, then in the folder of the
// file chosen last, in the next run too (a folder name ending in a blank kept whole); the
// program's own file dialog opens there; a folder gone since falls back to the documents.
TEST_F(OknaPacjentow, FileDialogOpensInTheFolderLastUsed)
{
    gPlikINI = testenv::path(QStringLiteral("cfg/velsano.ini"));
    WyczyscUstawienia();
    WczytajUstawienia();
    const QString dokumenty = testenv::home() + QStringLiteral("/Documents");
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), dokumenty);
    // "/x" is added and cut off again so that the folder's name ends in a blank.
    const QString folder = testenv::path(QStringLiteral("eksport z gabinetu Łódź /x")).chopped(2);
    const QString plik = folder + QStringLiteral("/pacjenci.csv");
    zapisz(plik, "\"imie\";\"nazwisko\"\r\n");
    auto& r = testenv::dialogs();
    // Queues one answer, presses the browse button and returns the folder in which the dialog
    // opened. An empty answer is Cancel.
    const auto folderOkna = [&](const QString& odpowiedz) {
        r.expectFile(dialogs::Kind::OpenFile, odpowiedz);
        import->CSVFileNameClickBtn();
        return r.shown().back().directory;
    };
    import->PrzygotujImport(&dm.ADOQueryPacjenci);
    // Cancel remembers nothing, so the next dialog opens in the documents again. Choosing a file
    // shows its effect one call later, after PrzygotujImport() has emptied the file name, so the
    // folder comes from the remembered setting and not from the field.
    EXPECT_EQ(folderOkna(QString()), dokumenty) << "cancelled";
    EXPECT_EQ(folderOkna(plik), dokumenty);
    EXPECT_EQ(import->CSVFileName->text(), plik);
    import->PrzygotujImport(&dm.ADOQueryPacjenci);
    EXPECT_EQ(folderOkna(QString()), folder);
    // Saving, clearing and reading again play the end of one run and the start of the next.
    ASSERT_TRUE(ZapiszUstawienia());
    WyczyscUstawienia();
    WczytajUstawienia();
    EXPECT_EQ(folderOkna(QString()), folder) << "in the next run";

    // The program's own dialog, cancelled with a click.
    QString otwarty;
    // With no responder the real window opens; Uzytkownik waits for it by its title, reads its
    // folder and presses "Anuluj".
    dialogs::setResponder(nullptr);
    {
        testenv::Uzytkownik uzytkownik({{QStringLiteral("Plik z danym w formacie CSV"), {QStringLiteral("Anuluj")}, 50,
                                         [&](QDialog* d) {
                                             if (auto* okno = qobject_cast<QFileDialog*>(d))
                                                 otwarty = okno->directory().absolutePath();
                                         }}});
        import->CSVFileNameClickBtn();
        EXPECT_TRUE(uzytkownik.bledy.isEmpty()) << uzytkownik.bledy.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(uzytkownik.odpowiedziane, QStringList{QStringLiteral("Plik z danym w formacie CSV")});
    }
    dialogs::setResponder(&r);
    EXPECT_EQ(otwarty, folder);
    EXPECT_EQ(import->CSVFileName->text(), QString());

    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_EQ(folderOkna(QString()), dokumenty) << "the folder is gone";
}

} // namespace
