// The number-file import through the program's own windows, as the print window starts it, every
// window answered with mouse clicks on it: the questions asked before the store and the messages
// told after its commit take the clicks, however long the user reads them (the store's progress
// window shows only from the store's own loop, which asks nothing).
#include "data/DataModuleFak.h"
#include "data/NumeryRecepty.h"
#include "data/Ustawienia.h"
#include "numberfiles/FormPodsumowanieW.h"
#include "numberfiles/ImportNumerow.h"
#include "registers/FormLekarzDodaj.h"
#include "registers/FormSwiadczeniodawcaDodaj.h"
#include "support/TestEnv.h"
#include "support/Uzytkownik.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QWidget>

namespace {

using testenv::Uzytkownik;

QString nr(qint64 biezaca)
{
    return DopiszCyfreKontrolna(QStringLiteral("03123456") + QString::number(biezaca).rightJustified(12, u'0') + u'0');
}

// Longer than the half second after which the store's progress window is due.
constexpr int czytaMs = 800;

class ImportOknami : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(dm.PolaczZPlikiem(testenv::copyTemplate()), TDataModuleFak::WynikPolaczenia::Polaczono);
        AktualizacjaLekarz = false;
        FormLekarzDodaj = &lekarz;
        FormSwiadczeniodawcaDodaj = &swiadczeniodawca;
        FormPodsumowanieW = &wybor;
        okno.setWindowTitle(QStringLiteral("Recepty kodowane"));
        okno.resize(640, 480);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        // The program's own dialogs answer, as they do once the program has started.
        dialogs::setResponder(nullptr);
    }
    void TearDown() override
    {
        dialogs::setResponder(&testenv::dialogs());
        FormLekarzDodaj = nullptr;
        FormSwiadczeniodawcaDodaj = nullptr;
        FormPodsumowanieW = nullptr;
    }

    void wstaw(const QString& sql) { ASSERT_TRUE(dm.WykonajSQL2(sql, false, {})); }
    QString wartosc(const QString& sql)
    {
        EXPECT_TRUE(dm.WykonajSQL2(sql, true));
        return dm.ADOQuery2.eof() ? QString() : dm.ADOQuery2.asString(QStringLiteral("n"));
    }

    // Imports `plik` from the print window: the file chosen in the open dialog, every pad ticked in
    // the chooser and the other windows answered by `reguly`. What the user answered.
    QStringList importuj(const QString& plik, QList<Uzytkownik::Regula> reguly)
    {
        reguly.prepend({QStringLiteral("Informacja o wydruku"), {QStringLiteral("+"), QStringLiteral("Wybierz")}});
        reguly.prepend({QStringLiteral("Wskaż plik z receptami"), {QStringLiteral("Otwórz")}, 50, [plik](QDialog* d) {
                            // Into the file name box (typed, its completion would take the click).
                            auto* nazwa = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                            ASSERT_NE(nazwa, nullptr);
                            nazwa->setText(plik);
                        }});
        Uzytkownik uzytkownik(reguly, &okno);
        _Wniosek w;
        PamiecSwiadczeniodawcyDomyslnego pamiec;
        OknoImportu import{w, pamiec, &okno, [](int) {}};
        ImportujPlikNumerow(import);
        EXPECT_TRUE(uzytkownik.bledy.isEmpty()) << uzytkownik.bledy.join(QLatin1Char('\n')).toStdString();
        return uzytkownik.odpowiedziane;
    }

    TDataModuleFak dm;
    TFormLekarzDodaj lekarz;
    TFormSwiadczeniodawcaDodaj swiadczeniodawca;
    TFormPodsumowanieW wybor;
    QWidget okno; // the print window
};

// A file imported again: after the store's commit it is told that the first pad's set is stored
// already, then the rest in one summary; the user reads the first past the moment a progress
// window would be due and clicks OK on each.
TEST_F(ImportOknami, AFileImportedAgainIsToldAfterTheStoreAndTheMessagesTakeTheClicks)
{
    wstaw(QStringLiteral("insert into LEKARZE (nazwa1, kodLekarza, numer_umowy) values ('Jan Nowak', '44051401359', '1')"));
    QByteArray xml = "<komunikat><wniosek><umowa_up nazwa=\"NZOZ\"/>"
                     "<lekarz pesel=\"44051401359\" nazwisko=\"Nowak\" imiona=\"Jan\" nr_prawa=\"1\"/>\n";
    for (const int od : {100, 110, 120})
        xml += "<bloczki nr_recepty_od=\"" + nr(od).toLatin1() + "\" liczba_recept=\"5\"/>\n";
    xml += "</wniosek></komunikat>";
    QFile f(testenv::path(QStringLiteral("trzy.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(xml) == xml.size());
    f.close();
    // No REGON in the file: not the default provider either.
    const Uzytkownik::Regula bezRegonu{QStringLiteral("W pliku nie można było znaleźć numeru REGON"), {QStringLiteral("Nie")}};

    importuj(f.fileName(), {bezRegonu});
    ASSERT_EQ(wartosc(QStringLiteral("select count(*) as n from ZESTAWY_RECEPT")), QStringLiteral("3"));

    const QStringList odpowiedzi = importuj(
        f.fileName(), {bezRegonu,
                       {QStringLiteral("jest już w bazie danych!"), {QStringLiteral("OK")}, czytaMs},
                       {QStringLiteral("Zestawy z kolejnych wybranych bloczków też są już w bazie danych"), {QStringLiteral("OK")}}});
    EXPECT_TRUE(odpowiedzi.contains(QStringLiteral("Zestaw o numerach:\n\n") + nr(100) + QLatin1Char('\n') + nr(104) +
                                    QStringLiteral("\n\njest już w bazie danych!")))
        << odpowiedzi.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(wartosc(QStringLiteral("select count(*) as n from ZESTAWY_RECEPT")), QStringLiteral("3"));
}

// An individual practitioner's number-allocation message whose providers are not stored: after
// the pad chooser and before the store begins the provider of each place is asked. The first
// question is read past the moment a progress window would be due and answered "Tak", the
// provider editor saves, and the next places' questions, the default-provider questions and the
// messages that the file's data stay take their clicks too; then the sets of all three pads are
// stored.
TEST_F(ImportOknami, PractitionersProviderQuestionsBeforeTheStoreTakeTheClicks)
{
    wstaw(QStringLiteral("insert into LEKARZE (nazwa1, kodLekarza, numer_umowy) values ('Anna Żółkiewska', '44051401359', '1234567')"));
    const QString pytanie = QStringLiteral("Czy chcesz wstawić świadczeniodawcę do bazy danych?");
    const QStringList odpowiedzi = importuj(
        testenv::fixture(QStringLiteral("numberfiles/przydzial_utf8.xml")),
        {{QStringLiteral("KOD MIEJSCA: M1"), {QStringLiteral("Tak")}, czytaMs},
         {pytanie, {QStringLiteral("Nie")}, 200},
         {QStringLiteral("Czy wczytać dane świadczeniodawcy domyślnego?"), {QStringLiteral("Nie")}},
         {QStringLiteral("Dane świadczeniodawcy pochodzą z pliku XML"), {QStringLiteral("OK")}},
         {QStringLiteral("Dane świadczeniodawcy"), {QStringLiteral("Zapisz")}}});
    EXPECT_EQ(odpowiedzi.filter(pytanie).size(), 3) << odpowiedzi.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(wartosc(QStringLiteral("select count(*) as n from ZESTAWY_RECEPT")), QStringLiteral("3"));
    EXPECT_EQ(wartosc(QStringLiteral("select kod_miejsca as n from DANE_JEDNOSTKI where umowa = '123456785'")),
              QStringLiteral("M1"));
}

// The questions about a list file's provider and prescribers, read off the program's own message
// boxes as the user meets them, answered "Nie" with clicks: a prescriber's whole name, which a list
// gives in one attribute, follows "Wniosek:" and stands in the brackets without a blank before
// it, and a provider the file gives no name leaves the brackets out.
TEST_F(ImportOknami, ListFilesQuestionsShowTheNamesAsTheFileGivesThem)
{
    AktualizacjaLekarz = true;
    wstaw(QStringLiteral("insert into LEKARZE (nazwa1, kodLekarza, numer_umowy) values ('Anna Żółkiewska', '44051401359', '1234567')"));
    wstaw(QStringLiteral("insert into LEKARZE (nazwa1, kodLekarza, numer_umowy) "
                         "values ('Piotr Świętochowski-Nowak', '02070803628', '7')"));
    const QString zmienic = QStringLiteral("\n\nCzy zaktualizować dane w bazie danych?\n\n(funkcję tę można wyłączyć w "
                                           "ustawieniach programu)");
    const QString domyslny = QStringLiteral("\n\nCzy wczytać dane świadczeniodawcy domyślnego?");
    const QStringList piotr{
        QStringLiteral("Dane lekarza/pielęgniarki/położnej są inne niż w bazie danych!\n\nWniosek: PIOTR ŚWIĘTOCHOWSKI\n\n"
                       "Baza: PIOTR ŚWIĘTOCHOWSKI-NOWAK") + zmienic,
        QStringLiteral("Numer PWZ lekarza/pielęgniarki/położnej [PIOTR ŚWIĘTOCHOWSKI] we wniosku jest inny niż w bazie "
                       "danych!\n\nWniosek: 2345678\n\nBaza: 7") + zmienic};
    const struct {
        const char* plik;
        bool zapisany; // a provider of the file's REGON stored
        QStringList pytania;
    } przypadki[] = {
        // No provider element: neither a REGON nor a name.
        {"prefiks.xml", false,
         {QStringLiteral("W pliku nie można było znaleźć numeru REGON świadczeniodawcy.") + domyslny,
          QStringLiteral("Dane lekarza/pielęgniarki/położnej są inne niż w bazie danych!\n\nWniosek: JAN KOWALSKI\n\n"
                         "Baza: ANNA ŻÓŁKIEWSKA") + zmienic}},
        {"lista_bez_nazwy.xml", false,
         QStringList{QStringLiteral("W bazie danych nie ma świadczeniodawcy o numerze REGON: 123456785\n\nCzy chcesz "
                                    "wstawić świadczeniodawcę do bazy danych?"),
                     QStringLiteral("Nie wczytano danych świadczeniodawcy z bazy danych.") + domyslny} + piotr},
        {"lista_bez_nazwy.xml", true,
         QStringList{QStringLiteral("W bazie danych jest świadczeniodawca o numerze REGON: 123456785\n\nCzy wczytać dane z "
                                    "bazy danych?")} + piotr},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik);
        wstaw(QStringLiteral("delete from ZESTAWY_RECEPT"));
        wstaw(p.zapisany ? QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, nazwa1, kod) "
                                          "values ('NZOZ', '123456785', 'NZOZ Zdrowie', 0)")
                         : QStringLiteral("delete from DANE_JEDNOSTKI"));
        const QStringList odpowiedzi =
            importuj(testenv::fixture(QStringLiteral("numberfiles/") + QLatin1String(p.plik)),
                     {{QStringLiteral("Czy chcesz wstawić świadczeniodawcę"), {QStringLiteral("Nie")}},
                      {QStringLiteral("Czy wczytać dane"), {QStringLiteral("Nie")}},
                      {QStringLiteral("Czy zaktualizować dane"), {QStringLiteral("Nie")}}});
        EXPECT_EQ(odpowiedzi, QStringList{QStringLiteral("Wskaż plik z receptami")} + p.pytania +
                                  QStringList{QStringLiteral("Informacja o wydruku")});
    }
    // Every "Nie" kept the register as it was.
    EXPECT_EQ(wartosc(QStringLiteral("select group_concat(nazwa1 || ' ' || numer_umowy, ', ') as n "
                                     "from (select * from LEKARZE order by idl)")),
              QStringLiteral("Anna Żółkiewska 1234567, Piotr Świętochowski-Nowak 7"));
}

} // namespace
