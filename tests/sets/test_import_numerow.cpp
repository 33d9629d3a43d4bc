// The number-file import end to end through the print window's button, on real XML and XMZ
// files and a real data file, every dialog answered by script: providers and prescribers found or
// added, pads chosen, sets stored with their completed numbers, duplicates and bad files refused.
#include "data/DataModuleFak.h"
#include "data/NumeryRecepty.h"
#include "data/Slowniki.h"
#include "data/Ustawienia.h"
#include "numberfiles/FormPodsumowanieW.h"
#include "platform/printer/Printer.h"
#include "registers/FormLekarzDodaj.h"
#include "registers/FormSwiadczeniodawcaDodaj.h"
#include "sets/FormDrukRecept.h"
#include "support/MalyDysk.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTextEdit>
#include <QTreeWidget>

#include <memory>
#include <ostream>
#include <tuple>

namespace {

using dialogs::Kind;

// An empty name gives the fixture folder itself with a trailing slash; the tests pass that through
// QDir(...).absolutePath() to get the folder the import should remember, which has no slash at its
// end.
QString fx(const QString& nazwa) { return testenv::fixture(QStringLiteral("numberfiles/") + nazwa); }

// The fixtures' numbers: branch "03", fixed part "123456", running part, "0", check digit.
QString nr(qint64 biezaca)
{
    // The length must come out at 22 digits: eight fixed ones, twelve for the running part, the
    // "0" and the appended check digit. For example nr(100) is 03123456, then 000000000100, then
    // 0, then the digit computed over those 21.
    return DopiszCyfreKontrolna(QStringLiteral("03123456") + QString::number(biezaca).rightJustified(12, u'0') + u'0');
}
// The expected numbers of one pad. The running part is counted as an integer and each number gets
// its own check digit, so zakres(100, 25) runs from nr(100) to nr(124), and the next pad may start
// at 125. A count of zero gives an empty list.
QStringList zakres(qint64 od, int ile)
{
    QStringList l;
    for (int k = 0; k < ile; ++k)
        l << nr(od + k);
    return l;
}

// The provider named in several fixtures. A test that stores a row with this REGON makes the
// import offer the stored data; a test that leaves it out makes the import offer to add the
// provider. The two questions have different texts, so the choice of rows decides the script.
const QString regon = QStringLiteral("123456785");
const QString nzoz = QStringLiteral("NZOZ „Zdrowie” Łódź");

// The common ground of the import tests. A test first queues an answer for each dialog, in the
// order in which the import will show them, then presses the button once through importuj(), and
// afterwards reads what was recorded: the dialog texts, the sets in the data file and the globals.
// The queue has to be complete before the button is pressed, because the whole import runs inside
// that one click.
class ImportNumerow : public ::testing::Test {
protected:
    // The order matters. The data module is connected before the window is built and activated.
    // The INI path is set before the settings are read, and the folders after that, so that
    // whatever is read cannot replace them. If the connection fails, ASSERT ends SetUp and the
    // test body is skipped, but TearDown still runs and has to cope with an empty okno.
    void SetUp() override
    {
        ASSERT_EQ(dm.PolaczZPlikiem(testenv::copyTemplate()), TDataModuleFak::WynikPolaczenia::Polaczono);
        gPlikINI = testenv::path(".config/Korvena/velsano/velsano.ini");
        WczytajUstawienia();
        gFolderDanych = testenv::home() + QStringLiteral("/Dokumenty/velsano/");
        gFolderProgramu = testenv::home() + QStringLiteral("/program/");
        QDir().mkpath(gFolderProgramu);
        printer::usePdfOutput(testenv::path("wydruk.pdf"));
        // The import reaches its dialogs through these global pointers. They point at members of
        // the fixture, so nobody may delete them, and TearDown sets them back to null before the
        // members are destroyed.
        FormPodsumowanieW = &wybor;
        FormSwiadczeniodawcaDodaj = &edytorSw;
        FormLekarzDodaj = &edytorLek;
        okno = std::make_unique<TFormDrukRecept>();
        FormDrukRecept = okno.get();
        okno->FormActivate();
        // The "x" is there to be cut off again: what stays is a folder path ending in a slash. The
        // value is assigned after FormActivate so that activation cannot change it, and the first
        // test expects the file dialog to open in exactly this folder.
        poprzedni = testenv::path("recepty/x").chopped(1);
        gFolderPlikowNumerow = poprzedni;
    }
    // Besides clearing up, this closes the script. An answer left in the queue fails the test, and
    // so does a dialog that nobody queued. Each test therefore also checks the number of dialogs,
    // even where it does not look at their texts.
    void TearDown() override
    {
        FormDrukRecept = nullptr;
        okno.reset();
        FormPodsumowanieW = nullptr;
        FormSwiadczeniodawcaDodaj = nullptr;
        FormLekarzDodaj = nullptr;
        printer::discard();
        EXPECT_TRUE(testenv::dialogs().allAnswered()) << "a queued dialog was never shown";
        EXPECT_TRUE(testenv::dialogs().unexpected().isEmpty())
            << testenv::dialogs().unexpected().join(QStringLiteral(" | ")).toStdString();
    }

    auto& d() { return testenv::dialogs(); }
    // The file dialog is recorded like the others and comes first, so it has index 0 in shown()
    // and texts() and the first question of the import has index 1. An empty path stands for a
    // cancelled dialog.
    void plik(const QString& sciezka) { d().expectFile(Kind::OpenFile, sciezka); }
    // A new provider saved from the editor with the short name given.
    void zapiszSwiadczeniodawce(const QString& skrot, QString* tekst = nullptr)
    {
        // The callback runs later, inside importuj(), when this helper has long returned. Hence
        // the capture by value; the string behind tekst belongs to the test and must still exist
        // then. The cast is unchecked, so the editor has to be the dialog that comes up at this
        // place in the queue.
        d().expectModal([=](QDialog* o) {
            auto* e = static_cast<TFormSwiadczeniodawcaDodaj*>(o);
            // Read before anything is typed, so the text shows what the import itself put into the
            // editor: the description, the REGON and the place code, separated by bars. A field
            // left empty leaves nothing beside its bar, as in "...|123456785|".
            if (tekst)
                *tekst = e->RichEditText->toPlainText() + QLatin1Char('|') + e->AdvEdittNumerRegon->text() +
                         QLatin1Char('|') + e->AdvEdittKodMiejsca->text();
            e->AdvEditNazwaSkrot->setText(skrot);
            e->Button3->click();
            return o->result();
        });
    }
    void zapiszLekarza()
    {
        // Nothing is typed before saving, so the name and the PWZ number that later appear in the
        // stored sets are those the import filled in from the file.
        d().expectModal([](QDialog* o) {
            static_cast<TFormLekarzDodaj*>(o)->Button3->click();
            return o->result();
        });
    }
    // The chooser: its items are read, then the given ones ticked (all with "+"), then "Wybierz".
    void wybierz(QList<int> pozycje, QStringList* pozycjeTekst = nullptr, QStringList* podsumowanie = nullptr)
    {
        // Positions count from 1, as in the chooser's own list. The texts and the summary labels
        // are read before any tick is set, so they describe the file and not the selection. Both
        // output lists are filled during importuj() and must outlive it; an empty pozycje means
        // every pad, not none.
        d().expectModal([=](QDialog* o) {
            auto* w = static_cast<TFormPodsumowanieW*>(o);
            if (pozycjeTekst)
                for (int i = 1; i <= w->LiczbaPozycji(); ++i)
                    *pozycjeTekst << w->TekstPozycji(i);
            if (podsumowanie)
                *podsumowanie = {w->LabelLNaz->text(), w->LabelLRegon->text(), w->LabelBloczkiLiczba->text(),
                                 w->LabelReceptyLiczba->text()};
            if (pozycje.isEmpty())
                w->Button1->click();
            for (int p : pozycje)
                w->ZaznaczPozycje(p, true);
            w->Button3->click();
            return o->result();
        });
    }
    // Returns when the import has ended, with the queued answers used up on the way, so the checks
    // can follow directly.
    void importuj() { okno->AdvGlowButton2->click(); }

    struct Zestaw {
        int id;
        _DaneRecepty z;
    };
    // Sets come in order of their id, which is how the tests match s[0], s[1] and so on with the
    // chosen pads in file order. EXPECT is used instead of ASSERT because ASSERT can only return
    // from a function without a result.
    QList<Zestaw> zestawy()
    {
        // The ids are collected first and the sets loaded afterwards. ADOQuery2 is shared by the
        // whole data module, and this way the walk over its rows is finished before any other call
        // can use it again.
        QList<int> ids;
        EXPECT_TRUE(dm.WykonajSQL2(QStringLiteral("select idz from ZESTAWY_RECEPT order by idz"), true));
        for (dm.ADOQuery2.first(); !dm.ADOQuery2.eof(); dm.ADOQuery2.next())
            ids << dm.ADOQuery2.asInteger(QStringLiteral("idz"));
        QList<Zestaw> out;
        for (int id : ids) {
            Zestaw s{id, {}};
            EXPECT_TRUE(dm.WczytajZestawZBazy(id, s.z));
            out << s;
        }
        return out;
    }
    // The numbers a set prints.
    static QStringList drukowane(_DaneRecepty z)
    {
        GenerujNumeryZestawu(z);
        return z.recepty_lista;
    }
    int liczba(const char* tabela)
    {
        // The table name is put into the text because SQL cannot bind an identifier as a
        // parameter. Pass nothing but literals here.
        EXPECT_TRUE(dm.WykonajSQL2(QStringLiteral("select count(*) as n from %1").arg(QLatin1String(tabela)), true));
        return dm.ADOQuery2.asInteger(QStringLiteral("n"));
    }
    QString zaznaczonyNaLiscie() const
    {
        // An empty string means that no row is selected. It differs from any id turned into text,
        // so a comparison with an expected id fails cleanly.
        const auto w = okno->ListViewZestawy->selectedItems();
        return w.isEmpty() ? QString() : QString::number(TFormDrukRecept::IdWiersza(w.first()));
    }

    QString poprzedni; // the folder of the last import, before this one
    // Declared before the forms and the window, so it is destroyed after them; members go in
    // reverse order of declaration.
    TDataModuleFak dm;
    TFormPodsumowanieW wybor;
    TFormSwiadczeniodawcaDodaj edytorSw;
    TFormLekarzDodaj edytorLek;
    std::unique_ptr<TFormDrukRecept> okno;
};

TEST_F(ImportNumerow, ApplicationFileOfANewUserThenTheSameFileAgain)
{
    const QString sciezka = fx(QStringLiteral("wniosek_utf8.xml"));
    plik(sciezka);
    // The argument is the index of the button pressed: 0 is "Tak" and 1 is "Nie" in the questions
    // of these tests.
    d().expectTask(0);                          // add the provider: Tak
    QString wEdytorze;
    zapiszSwiadczeniodawce(QStringLiteral("ZDROWIE"), &wEdytorze);
    d().expectMessage();                        // provider loaded
    d().expectMessage();                        // no prescriber: Żółkiewska
    zapiszLekarza();
    d().expectMessage();                        // no prescriber: Świętochowski
    zapiszLekarza();
    QStringList pozycje, podsumowanie;
    wybierz({}, &pozycje, &podsumowanie);
    importuj();

    // value() gives an empty string for an index out of range, so a dialog that did not appear
    // shows up as a failed comparison and does not stop the program.
    EXPECT_EQ(d().texts().value(1), QStringLiteral("W bazie danych nie ma świadczeniodawcy [") + nzoz +
                                        QStringLiteral("] o numerze REGON: 123456785\n\nCzy chcesz wstawić "
                                                       "świadczeniodawcę do bazy danych?"));
    EXPECT_EQ(d().shown().at(0).filter,
              QStringLiteral("Pliki recept (*.xml *.xmz);;Pliki recept tylko XML (*.xml);;Pliki recept tylko XMZ (*.xmz)"));
    EXPECT_EQ(d().shown().at(0).text, QStringLiteral("Wskaż plik z receptami"));
    EXPECT_EQ(d().shown().at(0).directory, poprzedni);
    EXPECT_EQ(wEdytorze, nzoz + QStringLiteral("|123456785|"));
    EXPECT_TRUE(d().texts().contains(QStringLiteral("Dane świadczeniodawcy zostały wczytane!")));
    EXPECT_TRUE(d().texts().contains(QStringLiteral("Brak danych o lekarzu: Żółkiewska Anna\nPESEL: 44051401359\n\n")));
    // The file has three pads and 25 + 25 + 10 = 60 forms. The third label counts pads and the
    // fourth counts forms.
    EXPECT_EQ(podsumowanie, (QStringList{nzoz, regon, QStringLiteral("3"), QStringLiteral("60")}));
    EXPECT_EQ(pozycje, (QStringList{QStringLiteral("pula 1 [25]  Anna Żółkiewska "), QStringLiteral("pula 2 [25]  Anna Żółkiewska "),
                                    QStringLiteral("pula 3 [10]  Piotr Świętochowski ")}));

    const auto s = zestawy();
    ASSERT_EQ(s.size(), 3);
    // The running parts are 100 to 124, 125 to 149 and 500 to 509. The first two pads touch
    // without sharing a number, so neither is taken for a duplicate of the other.
    const QList<QStringList> numery = {zakres(100, 25), zakres(125, 25), zakres(500, 10)};
    for (int i = 0; i < 3; ++i) {
        const _DaneRecepty& z = s[i].z;
        EXPECT_EQ(z.recepty_puste, 0);
        EXPECT_TRUE(z.recepty_zakres);
        // A range is stored by its two ends. The full list is compared as well, since correct ends
        // alone would not show that the numbers between them have correct check digits.
        EXPECT_EQ(z.recepty_start, numery[i].first());
        EXPECT_EQ(z.recepty_end, numery[i].last());
        EXPECT_EQ(drukowane(z), numery[i]);
        EXPECT_EQ(z.sw_regon, regon);
        EXPECT_EQ(z.sw_skrot, QStringLiteral("ZDROWIE"));
        EXPECT_EQ(z.sw_nazwa, nzoz);
        EXPECT_FALSE(z.druk);
    }
    EXPECT_EQ(s[0].z.lek_nazwa, QStringLiteral("Anna Żółkiewska"));
    EXPECT_EQ(s[0].z.lek_pwz, QStringLiteral("1234567"));
    EXPECT_EQ(s[2].z.lek_nazwa, QStringLiteral("Piotr Świętochowski"));
    EXPECT_EQ(s[2].z.lek_pwz, QStringLiteral("2345678"));
    // After the import the list has the set stored last selected, not the first one.
    EXPECT_EQ(zaznaczonyNaLiscie(), QString::number(s[2].id));
    EXPECT_EQ(gFolderPlikowNumerow, QDir(fx(QString())).absolutePath());

    // The same file again: the provider is known, every pad refused as already stored.
    d().clear();
    // The records were cleared, so the indexes start from 0 again. The prescribers were stored by
    // the first run with the file's own data, hence no question or message about them this time.
    plik(sciezka);
    d().expectTask(0); // load the stored provider
    d().expectMessage();
    wybierz({});
    d().expectMessage(); // the first pad, stored already
    d().expectMessage(); // the other two in one message
    importuj();
    EXPECT_EQ(d().texts().value(1), QStringLiteral("W bazie danych jest świadczeniodawca [") + nzoz +
                                        QStringLiteral("] o numerze REGON: 123456785\n\nCzy wczytać dane z bazy danych?"));
    // Three pads are refused but only two messages appear: the first refusal is told in full, with
    // the first and last number, and the rest are gathered in one message with their count and
    // names. A large file thus does not bring up one dialog per pad.
    EXPECT_EQ(d().texts().mid(d().texts().size() - 2),
              (QStringList{QStringLiteral("Zestaw o numerach:\n\n") + nr(100) + QLatin1Char('\n') + nr(124) +
                               QStringLiteral("\n\njest już w bazie danych!"),
                           QStringLiteral("Zestawy z kolejnych wybranych bloczków też są już w bazie danych. Liczba takich "
                                          "bloczków: 2.\n\nNie zapisano ponownie: pula 2 (Anna Żółkiewska), pula 3 (Piotr "
                                          "Świętochowski).")}));
    EXPECT_EQ(zestawy().size(), 3);
}

TEST_F(ImportNumerow, NumberListFromAnXmzKeepingTheFilesProvider)
{
    // The umowa column holds the provider's REGON, which is read back as sw_regon. The name
    // differs from the one in the file on purpose: which of the two ends up in the set shows whose
    // data were used.
    ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, nazwa1, kod) values ('Z', :r, 'Zapisany', 0)"),
                               false, {{QStringLiteral(":r"), regon}}));
    // The statements contain Polish letters in narrow literals, so they are converted with
    // fromUtf8; fromLatin1 would store garbled names.
    for (const char* sql : {"insert into LEKARZE (nazwa1, kodLekarza, numer_umowy) values ('Anna Żółkiewska', '44051401359', '1234567')",
                            "insert into LEKARZE (nazwa1, kodLekarza, numer_umowy, lek_drukuj_zakres) values "
                            "('Piotr Świętochowski', '02070803628', '2345678', 1)"})
        ASSERT_TRUE(dm.WykonajSQL2(QString::fromUtf8(sql), false));
    const QString sciezka = fx(QStringLiteral("lista_cp1250.xmz"));
    plik(sciezka);
    d().expectTask(1); // do not load the stored provider: the file's data stay
    // The second prescriber names no first name, so the first one's stays with it (as the file
    // is read): the name differs from the register's, and "Nie" keeps the register's.
    d().expectTask(1);
    wybierz({2});
    importuj();
    EXPECT_EQ(d().texts().value(2), QStringLiteral("Dane lekarza/pielęgniarki/położnej są inne niż w bazie danych!\n\n"
                                                   "Wniosek: ANNA PIOTR ŚWIĘTOCHOWSKI\n\nBaza: PIOTR ŚWIĘTOCHOWSKI\n\n"
                                                   "Czy zaktualizować dane w bazie danych?\n\n(funkcję tę można wyłączyć w "
                                                   "ustawieniach programu)"));
    // The file dialog, the provider question, the prescriber question and the chooser. The chooser
    // is recorded too, so it counts towards the total.
    EXPECT_EQ(d().texts().size(), 4);

    const auto s = zestawy();
    ASSERT_EQ(s.size(), 1);
    const _DaneRecepty& z = s[0].z;
    // Listed with 20 digits: the last one is the check digit over the 19 before it.
    const QString a = nr(2000).left(19), b = nr(2001).left(19);
    // The twentieth digit is computed here from the nineteen before it, not cut from nr(), whose
    // check digit covers 21 digits and is a different one.
    const QStringList oczekiwane = {a + CyfraKontrolnaRecepty(a), b + CyfraKontrolnaRecepty(b)};
    EXPECT_FALSE(z.recepty_zakres);
    EXPECT_EQ(z.recepty_lista, oczekiwane);
    EXPECT_EQ(drukowane(z), oczekiwane);
    EXPECT_EQ(z.recepty_ilosc, 2);
    // The file's name and not "Zapisany", with no address lines and no formatted text: none of the
    // stored provider's data may slip in after "Nie".
    EXPECT_EQ(z.sw_nazwa, nzoz);
    EXPECT_EQ(z.sw_linia1, QString());
    EXPECT_EQ(z.sw_linia2, QString());
    EXPECT_EQ(z.sw_linia3, QString());
    EXPECT_EQ(z.DANE_SW_RTF, QString());
    EXPECT_TRUE(z.sw_drukuj && z.sw_drukuj_regon);
    EXPECT_EQ(z.lek_nazwa, QStringLiteral("Piotr Świętochowski"));
    EXPECT_TRUE(z.lek_drukuj);
    EXPECT_EQ(z.lek_pwzkod, QString());
    // The work file (prescribers' PESEL numbers) is gone; the folder of the next dialog is the
    // archive's.
    EXPECT_FALSE(QFileInfo::exists(gFolderDanych + QStringLiteral("pliki_xml/plik_recepty.xml")));
    EXPECT_EQ(gFolderPlikowNumerow, QDir(fx(QString())).absolutePath());
}

TEST_F(ImportNumerow, PrintoutListAndItsDefaultProviders)
{
    // The provider of the file is declined; the prescriber's default provider is loaded.
    ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, nazwa1, nazwa2, kod) "
                                              "values ('DOM', '012345675', 'Przychodnia Domowa', 'ul. Krótka 1', 0)"), false));
    // The domyslnySwiad column refers to a provider by its short name, here the nazwa_skrot of the
    // row inserted above.
    ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("insert into LEKARZE (nazwa1, kodLekarza, numer_umowy, domyslnySwiad) values "
                                              "('Anna Żółkiewska', '44051401359', '1234567', 'DOM')"), false));
    plik(fx(QStringLiteral("wydruk_iso88592.xml")));
    d().expectTask(1);  // add the file's provider: Nie
    d().expectTask(1);  // the default provider: Nie
    wybierz({});
    // Queued after the chooser because the question depends on the prescriber of a chosen pad.
    // Both pads belong to the same one; the answer holds for the second pad, and a repeated
    // question would be reported by TearDown as unexpected.
    d().expectTask(0);  // "... ma przypisanego domyślnego świadczeniodawcę [DOM]": Tak, once for both pads
    importuj();
    EXPECT_TRUE(d().texts().contains(QStringLiteral("Nie wczytano danych świadczeniodawcy z bazy danych.\n\n"
                                                    "Czy wczytać dane świadczeniodawcy domyślnego?")));
    EXPECT_EQ(d().texts().last(), QStringLiteral("Anna Żółkiewska ma przypisanego domyślnego świadczeniodawcę [DOM]\n"
                                                 "Czy wczytać jego dane?"));
    const auto s = zestawy();
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(drukowane(s[0].z), zakres(3000, 3));
    EXPECT_EQ(drukowane(s[1].z), (QStringList{nr(3100), nr(3101)}));
    // Both sets are checked, since the second got its provider without being asked about. The
    // lines come from the stored row, so nazwa2 becomes the first address line.
    for (const auto& x : s) {
        EXPECT_EQ(x.z.sw_skrot, QStringLiteral("DOM"));
        EXPECT_EQ(x.z.sw_regon, QStringLiteral("012345675"));
        EXPECT_EQ(x.z.sw_nazwa, QStringLiteral("Przychodnia Domowa"));
        EXPECT_EQ(x.z.sw_linia1, QStringLiteral("ul. Krótka 1"));
        EXPECT_FALSE(x.z.DANE_SW_RTF.isEmpty());
    }
}

TEST_F(ImportNumerow, IndividualPractitionerFromAnXmz)
{
    // This row is what "Tak" to the default provider loads for pad 1 below. Its kod is 100, while
    // the other providers inserted by these tests have 0.
    ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, nazwa1, kod) "
                                              "values ('DOMYŚLNY', '', 'Domyślny', 100)"), false));
    plik(fx(QStringLiteral("przydzial_utf8.xmz")));
    d().expectMessage();  // no prescriber
    zapiszLekarza();
    QStringList pozycje, podsumowanie;
    // In this file each pad may name its own place of work, so provider questions come after the
    // chooser and once per chosen pad. The answers below must be queued in the order of the pads.
    wybierz({}, &pozycje, &podsumowanie);
    // Pad 1, place M1: not stored; "Nie" to adding it; the default provider: Tak.
    d().expectTask(1);
    d().expectTask(0);
    // Pad 2, place M2: added through the editor and loaded.
    d().expectTask(0);
    QString wEdytorze;
    zapiszSwiadczeniodawce(QStringLiteral("KRAKÓW"), &wEdytorze);
    // Pad 3, no place: the file's provider, not stored; "Nie", then "Nie" to the default one.
    d().expectTask(1);
    d().expectTask(1);
    d().expectMessage();
    importuj();

    // 10 + 5 + 3 = 18 forms. For an individual practitioner the prescriber's name stands where the
    // provider's name would be.
    EXPECT_EQ(podsumowanie, (QStringList{QStringLiteral("Anna Żółkiewska"), regon, QStringLiteral("3"), QStringLiteral("18")}));
    EXPECT_EQ(pozycje, (QStringList{
                           QStringLiteral("pula 1 [10]  Anna Żółkiewska  Adres: Łódź, Długa 5 2 [pro auctora/pro famillae]"),
                           QStringLiteral("pula 2 [5]  Anna Żółkiewska  Adres: Kraków, Żelazna 17 REGON: 012345675"),
                           QStringLiteral("pula 3 [3]  Anna Żółkiewska  Adres: Gdańsk, Polna 1")}));
    EXPECT_TRUE(d().texts().contains(QStringLiteral("W bazie danych nie ma świadczeniodawcy [Anna Żółkiewska] o atrybutach:\n"
                                                    "\nREGON: 123456785\nKOD MIEJSCA: M1\n\nCzy chcesz wstawić "
                                                    "świadczeniodawcę do bazy danych?")));
    // The editor opens with the place's own REGON 012345675 and code M2, not with the 123456785 of
    // the practitioner shown in the summary.
    EXPECT_EQ(wEdytorze, QStringLiteral("Anna Żółkiewska\nŻelazna 17\n30-001 Kraków\nREGON: 012345675|012345675|M2"));
    EXPECT_EQ(d().texts().last(), QStringLiteral("Dane świadczeniodawcy pochodzą z pliku XML. Przed wydrukiem sprawdź w "
                                                 "zestawach recept dane świadczeniodawcy!"));

    const auto s = zestawy();
    ASSERT_EQ(s.size(), 3);
    // Three pads, three sources: the default provider, the one just added in the editor, and the
    // file itself. An answer given for one pad must not carry over to the next.
    EXPECT_EQ(s[0].z.sw_skrot, QStringLiteral("DOMYŚLNY"));
    EXPECT_EQ(s[1].z.sw_skrot, QStringLiteral("KRAKÓW"));
    EXPECT_EQ(s[1].z.sw_regon, QStringLiteral("012345675"));
    EXPECT_EQ(s[2].z.sw_nazwa, QStringLiteral("Praktyka Lekarska Anna Żółkiewska"));
    EXPECT_EQ(s[2].z.sw_linia1, QStringLiteral("Polna 1"));
    EXPECT_EQ(s[2].z.sw_linia2, QStringLiteral("80-100 Gdańsk"));
    EXPECT_EQ(s[2].z.sw_linia3, QStringLiteral("REGON: 123456785"));
    EXPECT_TRUE(s[2].z.DANE_SW_RTF.startsWith(QStringLiteral("{\\rtf")));
    // One unbroken run from 7000 to 7017 split into 10, 5 and 3, so a pad with a wrong start or
    // length would show at once against its neighbour.
    const QList<QStringList> numery = {zakres(7000, 10), zakres(7010, 5), zakres(7015, 3)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(s[i].z.recepty_zakres);
        EXPECT_EQ(drukowane(s[i].z), numery[i]);
        EXPECT_EQ(s[i].z.lek_nazwa, QStringLiteral("Anna Żółkiewska"));
    }
}

TEST_F(ImportNumerow, BadFilesGiveOneClearMessageAndChangeNothing)
{
    // Compared at the end with fresh counts. The test asks that the import adds nothing, whatever
    // the template held before.
    const int zestawyPrzed = liczba("ZESTAWY_RECEPT"), swPrzed = liczba("DANE_JEDNOSTKI"), lekPrzed = liczba("LEKARZE");
    // An archive is first unpacked into this work file, so a message about unreadable content
    // names the work file and not the archive the user picked.
    const QString robocze = QDir::toNativeSeparators(gFolderDanych + QStringLiteral("pliki_xml/plik_recepty.xml"));
    const struct {
        QString plik;
        Kind rodzaj;      // of the last dialog
        QString tekst;    // of the last dialog (start)
        // Also decides how many dialogs are queued: with a text here there are two messages, the
        // reason and then the file; without one there is a single dialog of the kind given.
        QString przed;    // of the one before, when not empty
    } przypadki[] = {
        {fx(QStringLiteral("bez_deklaracji_cp1250.xml")), Kind::Message,
         QStringLiteral("Nie można wczytać danych z pliku: ") + QDir::toNativeSeparators(fx(QStringLiteral("bez_deklaracji_cp1250.xml"))),
         QStringLiteral("Plik nie jest w formacie XML!")},
        {fx(QStringLiteral("nie_xml.xmz")), Kind::Message, QStringLiteral("Nie można wczytać danych z pliku: ") + robocze,
         QStringLiteral("Plik nie jest w formacie XML!")},
        {fx(QStringLiteral("uszkodzony.xmz")), Kind::Error, QStringLiteral("Archiwum ZIP jest uszkodzone"), {}},
        {fx(QStringLiteral("nie_zip.xmz")), Kind::Error, QStringLiteral("Plik ") + QDir::toNativeSeparators(fx(QStringLiteral("nie_zip.xmz"))) +
                                                             QStringLiteral(" nie jest archiwum ZIP."), {}},
        {fx(QStringLiteral("za_duzy.xmz")), Kind::Error, QStringLiteral("Plik „ogromny.xml” w archiwum ZIP jest większy niż 64 MB."), {}},
    };
    for (const auto& p : przypadki) {
        d().clear();
        plik(p.plik);
        if (p.przed.isEmpty())
            d().expect(p.rodzaj);
        else {
            d().expectMessage();
            d().expectMessage();
        }
        importuj();
        // back() on an empty list is undefined, so the loop stops here if no dialog was recorded.
        ASSERT_FALSE(d().shown().empty());
        EXPECT_EQ(d().shown().back().kind, p.rodzaj) << p.plik.toStdString();
        EXPECT_TRUE(d().texts().last().startsWith(p.tekst)) << d().texts().last().toStdString();
        if (!p.przed.isEmpty()) {
            EXPECT_EQ(d().texts().value(d().texts().size() - 2), p.przed);
        }
    }
    // An archive without entries: the help dialog, then the message.
    d().clear();
    plik(fx(QStringLiteral("pusty.xmz")));
    d().expectModal([](QDialog* o) { return o->windowTitle() == QStringLiteral("Format XMZ") ? 2 : -1; });
    d().expectMessage();
    importuj();
    EXPECT_EQ(d().texts().last(), QStringLiteral("Nie można przekonwertować pliku XMZ na XML."));
    // A value the reader cannot take names itself and the file.
    d().clear();
    QFile zly(testenv::path("zly.xml"));
    ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
    zly.write("<komunikat><wniosek><bloczki liczba_recept=\"dwa\"/></wniosek></komunikat>");
    // Closing writes the buffered text to disk; the import opens the file on its own and would
    // otherwise find it empty.
    zly.close();
    plik(zly.fileName());
    d().expectMessage();
    importuj();
    EXPECT_EQ(d().texts().last(), QStringLiteral("Wartość „dwa” atrybutu „liczba_recept” w wierszu 1 pliku XML nie jest liczbą "
                                                 "całkowitą.\n\nNie można wczytać danych z pliku: ") +
                                      QDir::toNativeSeparators(zly.fileName()));
    // Cancelled dialogs.
    d().clear();
    // Cancelling ends the import after its first dialog, hence the count of one. It also leaves
    // the remembered folder alone, which the last check of this test relies on.
    plik(QString());
    importuj();
    EXPECT_EQ(d().shown().size(), 1u);

    // Checked after the whole series, so it covers the archives that failed after unpacking as
    // well as those that could not be opened.
    EXPECT_FALSE(QFileInfo::exists(gFolderDanych + QStringLiteral("pliki_xml/plik_recepty.xml")));
    EXPECT_EQ(liczba("ZESTAWY_RECEPT"), zestawyPrzed);
    EXPECT_EQ(liczba("DANE_JEDNOSTKI"), swPrzed);
    EXPECT_EQ(liczba("LEKARZE"), lekPrzed);
    // The next dialog opens where the last file was chosen, though nothing was imported.
    EXPECT_EQ(gFolderPlikowNumerow, QFileInfo(zly.fileName()).absolutePath());
}

TEST_F(ImportNumerow, UnsoundPadsAreSkippedByNameOthersStored)
{
    ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, nazwa1, kod) values ('Z', '123456785', 'Zapisany', 0)"), false));
    ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("insert into LEKARZE (nazwa1, kodLekarza, numer_umowy) values ('Jan Nowak', '44051401359', '1')"), false));
    // In an SQL LIKE pattern "%" matches any text, so "12345678%" would find the stored 123456785.
    // The test wants the character taken literally and the provider reported as not stored. The
    // six pads then differ in one point each: a single number, no count, a count of 200000, a
    // letter in the number, a 20-digit number, and a running part of twelve nines that has no room
    // for two more.
    const QByteArray xml = "<komunikat><wniosek><umowa_up regon=\"12345678%\" nazwa=\"Procent\"/>"
                           "<lekarz pesel=\"44051401359\" nazwisko=\"Nowak\" imiona=\"Jan\" nr_prawa=\"1\"/>"
                           "<bloczki nr_recepty_od=\"" + nr(10).toLatin1() + "\" liczba_recept=\"1\"/>"
                           "<bloczki nr_recepty_od=\"" + nr(20).toLatin1() + "\"/>"
                           "<bloczki nr_recepty_od=\"" + nr(30).toLatin1() + "\" liczba_recept=\"200000\"/>"
                           "<bloczki nr_recepty_od=\"03123456000000000040x5\" liczba_recept=\"2\"/>"
                           "<bloczki nr_recepty_od=\"" + nr(50).left(20).toLatin1() + "\" liczba_recept=\"2\"/>"
                           "<bloczki nr_recepty_od=\"0312345699999999999904\" liczba_recept=\"3\"/>"
                           "</wniosek></komunikat>";
    QFile f(testenv::path("pady.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml);
    f.close();
    plik(f.fileName());
    d().expectTask(1); // "12345678%" matches no stored provider: "Nie" to adding it
    d().expectTask(1); // nor the default one
    wybierz({});
    d().expectMessage(); // the first pad skipped
    d().expectMessage(); // the others, in one
    importuj();
    const QStringList t = d().texts();
    EXPECT_EQ(t.value(0 + 1), QStringLiteral("W bazie danych nie ma świadczeniodawcy [Procent] o numerze REGON: 12345678%\n\n"
                                             "Czy chcesz wstawić świadczeniodawcę do bazy danych?"));
    // Pad 2 gets its own message and pads 3, 4 and 6 share the second. Pads 1 and 5 are in
    // neither, and they are the two sets found in the data file below.
    EXPECT_EQ(t.mid(t.size() - 2),
              (QStringList{QStringLiteral("Pula 2 (Jan Nowak) nie zawiera numerów recept i została pominięta."),
                           QStringLiteral("Kolejne wybrane bloczki też zostały pominięte. Liczba takich bloczków: 3.\n\n"
                                          "Pominięto: pula 3 (Jan Nowak), pula 4 (Jan Nowak), pula 6 (Jan Nowak).")}));
    const auto s = zestawy();
    ASSERT_EQ(s.size(), 2);
    // One number: stored as its list, printed as one form.
    EXPECT_FALSE(s[0].z.recepty_zakres);
    EXPECT_EQ(drukowane(s[0].z), QStringList{nr(10)});
    // A 20-digit first number: its 20-digit numbers, as a list.
    const QString c = nr(50).left(19);
    // The count goes on in the nineteen digits before the check digit: 0312345600000000005 is
    // followed by 0312345600000000006. Each then gets its own twentieth digit, so the last digit
    // written in the file does not decide the printed one.
    const QString c1 = DodajDoNumeru(c, 1);
    EXPECT_EQ(drukowane(s[1].z), (QStringList{c + CyfraKontrolnaRecepty(c), c1 + CyfraKontrolnaRecepty(c1)}));
    EXPECT_EQ(s[0].z.sw_nazwa, QStringLiteral("Procent"));
    EXPECT_EQ(s[0].z.sw_regon, QStringLiteral("12345678%"));
}

TEST_F(ImportNumerow, ChooserClosedStoresNothing)
{
    ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("insert into LEKARZE (nazwa1, kodLekarza) values ('Anna Żółkiewska', '44051401359')"), false));
    plik(fx(QStringLiteral("lista_utf8.xml")));
    d().expectTask(1);   // no stored provider: "Nie" to adding it
    d().expectTask(1);   // nor the default one
    d().expectTask(1);   // the register has no PWZ number for her: "Nie" to storing the file's
    d().expectMessage(); // Świętochowski is missing
    zapiszLekarza();
    // Closes the chooser through Button4 instead of confirming it. No pad is ticked and no further
    // dialog may follow.
    d().expectModal([](QDialog* o) {
        static_cast<TFormPodsumowanieW*>(o)->Button4->click();
        return o->result();
    });
    importuj();
    EXPECT_EQ(liczba("ZESTAWY_RECEPT"), 0);
    // One row inserted above and one saved in the editor during the import. Saving a prescriber is
    // complete in itself and is not undone when no pad is chosen.
    EXPECT_EQ(liczba("LEKARZE"), 2); // the prescriber added stays
    EXPECT_EQ(gFolderPlikowNumerow, QDir(fx(QString())).absolutePath());
}

// A file whose provider and prescribers are stored: the provider loaded, all three pads chosen.
class ImportNieZapisany : public ImportNumerow {
protected:
    // Prepares the data and queues the whole script, including the failure message, but does not
    // start the import. The test brings about its obstacle afterwards, because the inserts here
    // need a data file that can still be written.
    void przygotuj()
    {
        ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, nazwa1, kod) values ('Z', :r, 'Zapisany', 0)"),
                                   false, {{QStringLiteral(":r"), regon}}));
        for (const char* sql : {"insert into LEKARZE (nazwa1, kodLekarza, numer_umowy) values ('Anna Żółkiewska', '44051401359', '1234567')",
                                "insert into LEKARZE (nazwa1, kodLekarza, numer_umowy) values ('Piotr Świętochowski', '02070803628', '2345678')"})
            ASSERT_TRUE(dm.WykonajSQL2(QString::fromUtf8(sql), false));
        // The full-disk test connects the module to another file after the window was activated,
        // so the list is read again from the file now in use.
        okno->OdswiezListeZestawow(-1);
        plik(fx(QStringLiteral("wniosek_utf8.xml")));
        d().expectTask(0);   // load the stored provider
        d().expectMessage(); // loaded
        wybierz({});
        d().expectMessage(); // the pads were not stored
    }
    // Nothing of the import in the file, the list shows none of it, and the connection is out
    // of any transaction: a later change is in the file at once.
    void nicNieZostalo(const QString& plikDanych)
    {
        // The check uses a second connection because the module's own one would also see changes
        // it has not committed. Another connection sees just what is really in the file.
        const QString nazwa = QStringLiteral("sprawdzenie");
        int zestawy = -1, lekarze = -1;
        {
            // The inner block ends the life of db and q before removeDatabase is called; Qt
            // requires that no object still uses a connection when it is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwa);
            db.setDatabaseName(plikDanych);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("select count(*) from ZESTAWY_RECEPT")) && q.next());
            zestawy = q.value(0).toInt();
            // An unfinished select keeps a read lock on the SQLite file, which could hold up the
            // insert made through the other connection on the next line.
            q.finish();
            ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("insert into LEKARZE (nazwa1) values ('Później')"), false));
            ASSERT_TRUE(q.exec(QStringLiteral("select count(*) from LEKARZE")) && q.next());
            lekarze = q.value(0).toInt();
            db.close();
        }
        QSqlDatabase::removeDatabase(nazwa);
        EXPECT_EQ(zestawy, 0);
        // Two prescribers from przygotuj() and the one inserted just now. If the failed import had
        // left a transaction open, the insert would belong to it and the second connection would
        // still count two.
        EXPECT_EQ(lekarze, 3);
        EXPECT_EQ(okno->ListViewZestawy->topLevelItemCount(), 0);
    }
    // The expected message for all three pads of the file, each named because the list is short;
    // the reason is the part that differs between the tests. Strings come in as UTF-8 for their
    // Polish letters.
    static QString komunikat(const char* powod)
    {
        return QStringLiteral("Bloczki recept nie zostały zapisane w bazie danych, ponieważ ") + QString::fromUtf8(powod) +
               QStringLiteral(".\n\nNie zapisano: pula 1 (Anna Żółkiewska), pula 2 (Anna Żółkiewska), "
                              "pula 3 (Piotr Świętochowski).\n\nUsuń przyczynę i zaimportuj plik ponownie.");
    }
};

TEST_F(ImportNieZapisany, AReaderHoldingTheFileAtCommit)
{
    przygotuj();
    testenv::krotkieCzekanie(dm.ADOBaza.connection());
    {
        // The reader holds the file as long as this block lasts. It must be gone before
        // nicNieZostalo(), which writes to the same file and expects that to succeed.
        testenv::DrugiCzytelnik czytelnik(dm.ADOBaza.path());
        importuj();
    }
    EXPECT_EQ(d().texts().last(), komunikat("plik z danymi jest używany przez inny program"));
    nicNieZostalo(dm.ADOBaza.path());
}

TEST_F(ImportNieZapisany, AFullDisk)
{
    testenv::MalyDysk dysk(2048);
    const QString plikDanych = dysk.sciezka(QStringLiteral("velsano.rec"));
    // The module moves to a copy on the small disk before przygotuj(), so the prepared rows and
    // the import both go there. The disk is filled after that, leaving the preparation enough
    // room.
    ASSERT_TRUE(QFile::copy(testenv::copyTemplate(QStringLiteral("kopia.rec")), plikDanych));
    ASSERT_EQ(dm.PolaczZPlikiem(plikDanych), TDataModuleFak::WynikPolaczenia::Polaczono);
    przygotuj();
    dysk.zapelnij(dm.ADOBaza.connection());
    importuj();
    EXPECT_EQ(d().texts().last(), komunikat("na dysku zabrakło miejsca"));
    // Room has to be made again, because nicNieZostalo() inserts a row. On a mounted disk the
    // filler file is deleted; otherwise the shortage is a page limit of the SQLite connection, and
    // that limit is raised.
    if (dysk.zamontowany())
        ASSERT_TRUE(QFile::remove(dysk.sciezka(QStringLiteral("wypelniacz"))));
    else
        ASSERT_TRUE(QSqlQuery(dm.ADOBaza.connection()).exec(QStringLiteral("pragma max_page_count=1000000")));
    nicNieZostalo(plikDanych);
    // dysk is a local variable and goes away at the end of the test, before TearDown and before dm
    // is destroyed, so the data file on it is closed here.
    dm.ZamknijBaze();
}

} // namespace

namespace {

TEST_F(ImportNumerow, PadsOverlappingAStoredSetAreRefusedNamingIt)
{
    ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, nazwa1, kod) values ('Z', :r, 'Zapisany', 0)"),
                               false, {{QStringLiteral(":r"), regon}}));
    for (const char* sql : {"insert into LEKARZE (nazwa1, kodLekarza, numer_umowy) values ('Anna Żółkiewska', '44051401359', '1234567')",
                            "insert into LEKARZE (nazwa1, kodLekarza, numer_umowy) values ('Piotr Świętochowski', '02070803628', '2345678')"})
        ASSERT_TRUE(dm.WykonajSQL2(QString::fromUtf8(sql), false));
    // The stored set runs from 110 to 130. Pad 1 (100 to 124) shares 110 to 124 with it, which is
    // 15 numbers; pad 2 (125 to 149) shares 125 to 130; pad 3 (500 to 509) shares none and is the
    // one to be stored. Neither pad has the same ends as the set, so comparing ends would not find
    // the overlap.
    _DaneRecepty stary;
    stary.recepty_zakres = true;
    stary.recepty_start = nr(110);
    stary.recepty_end = nr(130);
    stary.lek_nazwa = QStringLiteral("lek. Jan Nowak");
    ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, stary));

    plik(fx(QStringLiteral("wniosek_utf8.xml")));
    d().expectTask(0);   // load the stored provider
    d().expectMessage(); // loaded
    wybierz({});
    d().expectMessage(); // pad 1 (100-124) meets it
    d().expectMessage(); // pad 2 (125-149) too: summed up
    importuj();
    const QStringList t = d().texts();
    // The first naming the first number it shares, of how many.
    EXPECT_EQ(t.value(t.size() - 2), QStringLiteral("Zestaw o numerach:\n\n") + nr(100) + QLatin1Char('\n') + nr(124) +
                                         QStringLiteral("\n\nma wspólne numery recept z zestawem zapisanym w bazie danych:\n\n") +
                                         nr(110) + QLatin1Char('\n') + nr(130) +
                                         QStringLiteral("\nlek. Jan Nowak\n\nWspólny numer recepty: ") + nr(110) +
                                         QStringLiteral(" (pierwszy z 15 wspólnych)\n\nTen sam numer recepty zostałby "
                                                        "wydrukowany dwa razy. Zestaw nie został zapisany."));
    EXPECT_EQ(t.value(t.size() - 1), QStringLiteral("Zestawy z kolejnych wybranych bloczków też mają wspólne numery recept z "
                                                    "zestawami zapisanymi w bazie danych. Liczba takich bloczków: 1.\n\nNie "
                                                    "zapisano: pula 2 (Anna Żółkiewska)."));
    const auto s = zestawy();
    // The set stored beforehand and pad 3. The old one has the lower id, so the new one is s[1].
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(drukowane(s[1].z), zakres(500, 10));
}

} // namespace

namespace {

// A file of the given pads (count attributes as written) for Jan Nowak, and the provider and
// prescriber it names stored.
class ImportPul : public ImportNumerow {
protected:
    // Stores the rows, writes the file and returns its path. Call it once in a test, since a
    // second call would insert the same provider and prescriber again. The counts are raw text so
    // that a test can write values no real pad has.
    QString plikPul(const QList<QByteArray>& liczby)
    {
        EXPECT_TRUE(dm.WykonajSQL2(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, nazwa1, kod) values ('Z', :r, 'Zapisany', 0)"),
                                   false, {{QStringLiteral(":r"), regon}}));
        EXPECT_TRUE(dm.WykonajSQL2(QStringLiteral("insert into LEKARZE (nazwa1, kodLekarza, numer_umowy) values ('Jan Nowak', '44051401359', '1')"), false));
        QByteArray xml = "<komunikat><wniosek><umowa_up regon=\"123456785\" nazwa=\"NZOZ\"/>"
                         "<lekarz pesel=\"44051401359\" nazwisko=\"Nowak\" imiona=\"Jan\" nr_prawa=\"1\"/>\n";
        // Pads start ten numbers apart: 100, 110, 120 and so on. A count of up to 10 therefore
        // keeps a pad clear of the next one.
        for (qsizetype i = 0; i < liczby.size(); ++i)
            xml += "<bloczki nr_recepty_od=\"" + nr(100 + i * 10).toLatin1() + "\" liczba_recept=\"" + liczby[i] + "\"/>\n";
        xml += "</wniosek></komunikat>";
        QFile f(testenv::path("pule.xml"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(xml) == xml.size());
        // The file is closed when f goes out of scope on return, so its content is on disk before
        // the import reads it.
        return f.fileName();
    }
};

TEST_F(ImportPul, ThePadsTotalCountsOnlyPadsThatAreStored)
{
    // Of these four counts only 10 belongs to a pad that can be stored, so the summary says 4 pads
    // and 10 forms. A plain sum would be far below zero because of the first value, the smallest a
    // 32-bit integer can hold. The item text still shows that value as the file gives it.
    plik(plikPul({"-2147483648", "10", "100001", "0"}));
    d().expectTask(1); // keep the file's provider
    QStringList pozycje, podsumowanie;
    wybierz({2}, &pozycje, &podsumowanie);
    importuj();
    EXPECT_EQ(podsumowanie, (QStringList{QStringLiteral("NZOZ"), regon, QStringLiteral("4"), QStringLiteral("10")}));
    EXPECT_EQ(pozycje.value(0), QStringLiteral("pula 1 [-2147483648]  Jan Nowak "));
    const auto s = zestawy();
    ASSERT_EQ(s.size(), 1);
    // The second pad starts at 100 + 1 * 10 = 110 and ends at 119.
    EXPECT_EQ(drukowane(s[0].z), zakres(110, 10));
}

TEST_F(ImportPul, AFailedStoreOfManyPadsNamesAFew)
{
    plik(plikPul(QList<QByteArray>(1000, "1")));
    d().expectTask(1); // keep the file's provider
    wybierz({});
    d().expectMessage(); // not stored
    testenv::krotkieCzekanie(dm.ADOBaza.connection());
    {
        testenv::DrugiCzytelnik czytelnik(dm.ADOBaza.path());
        importuj();
    }
    // Five pads are named and the other 1000 - 5 = 995 are counted, which keeps the message
    // readable however many pads failed.
    EXPECT_EQ(d().texts().last(),
              QStringLiteral("Bloczki recept nie zostały zapisane w bazie danych, ponieważ plik z danymi jest używany przez "
                             "inny program.\n\nNie zapisano: pula 1 (Jan Nowak), pula 2 (Jan Nowak), pula 3 (Jan Nowak), "
                             "pula 4 (Jan Nowak), pula 5 (Jan Nowak) i 995 innych.\n\nUsuń przyczynę i zaimportuj plik ponownie."));
    EXPECT_EQ(liczba("ZESTAWY_RECEPT"), 0);
}

TEST_F(ImportNumerow, AProviderAddedDuringTheImportIsKeptWhenNoPadIsStored)
{
    // Pad 2 of the file (place M2, 5 numbers from 7010) is stored already.
    _DaneRecepty stary;
    stary.recepty_zakres = true;
    stary.recepty_start = nr(7010);
    stary.recepty_end = nr(7014);
    ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, stary));
    const int swPrzed = liczba("DANE_JEDNOSTKI");
    plik(fx(QStringLiteral("przydzial_utf8.xmz")));
    d().expectMessage(); // no prescriber
    zapiszLekarza();
    // Just the pad that is stored already is chosen, so the import ends without a new set although
    // the provider for it was added on the way.
    wybierz({2});
    d().expectTask(0);   // add the provider of place M2
    zapiszSwiadczeniodawce(QStringLiteral("KRAKÓW"));
    d().expectMessage(); // the pad is stored already
    importuj();
    EXPECT_EQ(liczba("ZESTAWY_RECEPT"), 1);
    // The provider saved in the editor stays in the data file although its pad was refused: saving
    // it does not depend on the storing of the pads.
    EXPECT_EQ(liczba("DANE_JEDNOSTKI"), swPrzed + 1);
    EXPECT_TRUE(dm.WykonajSQL2(QStringLiteral("select * from DANE_JEDNOSTKI where nazwa_skrot = 'KRAKÓW'"), true));
    EXPECT_EQ(dm.ADOQuery2.asString(QStringLiteral("umowa")), QStringLiteral("012345675"));
}

} // namespace
