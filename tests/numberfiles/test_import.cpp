// The steps of the number-file import on a real data file: completing a pad's numbers, the
// prescriber check, the individual practitioners' stamps and the provider question by REGON and
// place code, every file value compared exactly.
#include "data/DataModuleFak.h"
#include "data/NumeryRecepty.h"
#include "data/Ustawienia.h"
#include "numberfiles/CzytnikXML.h"
#include "numberfiles/ImportNumerow.h"
#include "numberfiles/ZapisBloczkow.h"
#include "registers/FormLekarzDodaj.h"
#include "registers/FormSwiadczeniodawcaDodaj.h"
#include "support/DrugiProgram.h"
#include "support/MalyDysk.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTextEdit>
#include <QPushButton>

#include <optional>
#include <ostream>

namespace {

// Branch "03", fixed part "123456", running part, fixed digit "0" and the check digit.
QString nr(qint64 biezaca) { return DopiszCyfreKontrolna(QStringLiteral("03123456") + QString::number(biezaca).rightJustified(12, u'0') + u'0'); }

_Bloczek pad(const QString& od, int ile, QStringList numery = {})
{
    _Bloczek b;
    b.lp = 1;
    b.nr_od = od;
    b.liczba_recept = ile;
    b.numery = numery;
    return b;
}

TEST(NumeryBloczka, RangesCountUpWithTheirOwnCheckDigits)
{
    // Running part 99 and three numbers: 99, 100, 101, characters 1-8 and 21 kept.
    const QString f = QStringLiteral("0312345600000000009905");
    const auto n = NumeryBloczka(pad(f, 3), 1);
    ASSERT_TRUE(n.has_value());
    ASSERT_EQ(n->size(), 3);
    for (int k = 0; k < 3; ++k) {
        const QString& x = n->at(k);
        EXPECT_EQ(x.size(), 22);
        EXPECT_EQ(x.left(8), f.left(8));
        EXPECT_EQ(x.mid(8, 12), QString::number(99 + k).rightJustified(12, u'0'));
        EXPECT_EQ(x.at(20), f.at(20));
        EXPECT_EQ(x.right(1), CyfraKontrolnaRecepty(x.left(21)));
    }
    // A first number of 20 digits counts up in characters 7-18 and gives 20-digit numbers.
    const QString g = QStringLiteral("12345600000000010009");
    const auto m = NumeryBloczka(pad(g, 2), 4);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(*m, (QStringList{DodajDoNumeru(g.left(19), 0) + CyfraKontrolnaRecepty(DodajDoNumeru(g.left(19), 0)),
                               DodajDoNumeru(g.left(19), 1) + CyfraKontrolnaRecepty(DodajDoNumeru(g.left(19), 1))}));
    EXPECT_EQ(m->at(1).mid(6, 12), QStringLiteral("000000000101"));
}

TEST(NumeryBloczka, ListsAreCompleted)
{
    const QString n22 = nr(5), n20 = nr(6).left(19) + QLatin1Char('0'), n19 = nr(7).left(19);
    const auto n = NumeryBloczka(pad(n22, 3, {n22, n20, n19}), 2);
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(*n, (QStringList{n22, nr(6).left(19) + CyfraKontrolnaRecepty(nr(6).left(19)),
                               n19 + CyfraKontrolnaRecepty(n19)}));
}

TEST(NumeryBloczka, UnsoundPadsAreRefusedWithTheReason)
{
    const struct {
        _Bloczek b;
        int typ;
        const char* powod; // nullptr: no numbers at all (an empty list)
    } przypadki[] = {
        {pad(nr(1), 0), 1, nullptr},
        {pad(nr(1), 5), 2, nullptr}, // a range pad in a list file: nothing listed
        {pad(nr(1), -3), 1, "liczba recept -3 jest spoza zakresu od 1 do 100000"},
        {pad(nr(1), 100001), 1, "liczba recept 100001 jest spoza zakresu od 1 do 100000"},
        {pad(QStringLiteral("03123456ab000000010007"), 2), 1,
         "pierwszy numer recepty „03123456ab000000010007” nie jest liczbą 20- ani 22-cyfrową"},
        {pad(nr(1).left(21), 2), 4, "pierwszy numer recepty „031234560000000000010” nie jest liczbą 20- ani 22-cyfrową"},
        {pad(QString(), 2), 1, "pierwszy numer recepty „” nie jest liczbą 20- ani 22-cyfrową"},
        {pad(QStringLiteral("0312345699999999999904"), 2), 1,
         "2 numerów od „0312345699999999999904” wychodzi poza największy numer 999999999999 w części kolejnej"},
        {pad(nr(1), 2, {nr(1), QStringLiteral("12%4")}), 2, "numer recepty „12%4” nie jest liczbą 19-, 20- ani 22-cyfrową"},
        {pad(nr(1), 1, {nr(1).left(21)}), 3, "numer recepty „031234560000000000010” nie jest liczbą 19-, 20- ani 22-cyfrową"},
        {pad(nr(1), 1, {QString()}), 3, "numer recepty „” nie jest liczbą 19-, 20- ani 22-cyfrową"},
    };
    for (const auto& p : przypadki) {
        QString powod;
        const auto n = NumeryBloczka(p.b, p.typ, &powod);
        if (!p.powod) {
            ASSERT_TRUE(n.has_value()) << powod.toStdString();
            EXPECT_TRUE(n->isEmpty());
        } else {
            EXPECT_FALSE(n.has_value()) << p.powod;
            EXPECT_EQ(powod, QString::fromUtf8(p.powod));
        }
    }
    // The largest count and the last running part are still taken.
    EXPECT_EQ(NumeryBloczka(pad(nr(1), 100000), 1)->size(), 100000);
    EXPECT_EQ(NumeryBloczka(pad(QStringLiteral("0312345699999999999804"), 2), 1)->last().mid(8, 12),
              QStringLiteral("999999999999"));
}

TEST(NumeryBloczka, HowASetStoresItsNumbers)
{
    const struct {
        QStringList numery;
        int typ;
        bool zakres;
    } przypadki[] = {
        {{nr(1), nr(2), nr(3)}, 1, true},
        {{nr(1), nr(2)}, 4, true},
        // One number: an explicit list, so it prints its one form.
        {{nr(1)}, 1, false},
        {{nr(1).left(20), nr(2).left(20)}, 1, false},
        {{nr(1), nr(2)}, 2, false},
        {{nr(1), nr(2)}, 3, false},
    };
    for (const auto& p : przypadki) {
        _DaneRecepty z;
        UstawNumeryZestawu(z, p.numery, p.typ);
        EXPECT_EQ(z.recepty_zakres, p.zakres) << p.numery.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(z.recepty_start, p.numery.first());
        EXPECT_EQ(z.recepty_end, p.numery.last());
        EXPECT_EQ(z.recepty_lista, p.numery);
        // What printing makes of it is exactly these numbers.
        GenerujNumeryZestawu(z);
        EXPECT_EQ(z.recepty_lista, p.numery);
    }
}

class ImportBaza : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(dm.PolaczZPlikiem(testenv::copyTemplate()), TDataModuleFak::WynikPolaczenia::Polaczono);
        AktualizacjaLekarz = true;
        CentrujNaglowek = false;
        FormLekarzDodaj = &lekarz;
        FormSwiadczeniodawcaDodaj = &swiadczeniodawca;
    }
    void TearDown() override
    {
        FormLekarzDodaj = nullptr;
        FormSwiadczeniodawcaDodaj = nullptr;
        EXPECT_TRUE(testenv::dialogs().allAnswered());
        EXPECT_TRUE(testenv::dialogs().unexpected().isEmpty()) << testenv::dialogs().unexpected().join(QLatin1Char('|')).toStdString();
    }

    void wstaw(const QString& sql, const ParametrySQL& p) { ASSERT_TRUE(dm.WykonajSQL2(sql, false, p)); }
    void lekarzWBazie(const QString& nazwa, const QString& pesel, const QString& pwz)
    {
        wstaw(QStringLiteral("insert into LEKARZE (nazwa1, nazwa2, kodLekarza, numer_umowy, lek_telefon, domyslnySwiad, "
                             "lek_drukuj_zakres) values (:n, 'internista', :p, :w, '42 100', 'NZOZ', 2)"),
              {{QStringLiteral(":n"), nazwa}, {QStringLiteral(":p"), pesel}, {QStringLiteral(":w"), pwz}});
    }
    QStringList kolumna(const QString& sql, const QString& pole)
    {
        EXPECT_TRUE(dm.WykonajSQL2(sql, true));
        QStringList out;
        for (dm.ADOQuery2.first(); !dm.ADOQuery2.eof(); dm.ADOQuery2.next())
            out << dm.ADOQuery2.asString(pole);
        return out;
    }
    static _Bloczek osoba(const QString& nazwisko, const QString& imiona, const QString& pesel, const QString& pwz)
    {
        _Bloczek b;
        b.nazwisko = nazwisko;
        b.imiona = imiona;
        b.pesel = pesel;
        b.nr_prawa = pwz;
        return b;
    }
    QString ostatni() const { return testenv::dialogs().texts().last(); }
    // A file of range pads of five forms from each of `poczatki`, of prescriber Jan Nowak (stored)
    // and of no REGON.
    QString plikPadow(const char* nazwa, const QList<int>& poczatki)
    {
        QList<QByteArray> pady;
        for (const int od : poczatki)
            pady << pad(od);
        return plikBloczkow(nazwa, pady);
    }
    // The attributes of a pad of five forms from `od`.
    static QByteArray pad(int od) { return "nr_recepty_od=\"" + nr(od).toLatin1() + "\" liczba_recept=\"5\""; }
    // A file of the pads given (their attributes) of prescriber Jan Nowak (stored) and of no REGON.
    QString plikBloczkow(const char* nazwa, const QList<QByteArray>& pady)
    {
        wstaw(QStringLiteral("insert into LEKARZE (nazwa1, kodLekarza, numer_umowy) values ('Jan Nowak', '44051401359', '1')"), {});
        QByteArray xml = "<komunikat><wniosek><umowa_up nazwa=\"NZOZ\"/>"
                         "<lekarz pesel=\"44051401359\" nazwisko=\"Nowak\" imiona=\"Jan\" nr_prawa=\"1\"/>\n";
        for (const QByteArray& p : pady)
            xml += "<bloczki " + p + "/>\n";
        xml += "</wniosek></komunikat>";
        return plik(nazwa, xml);
    }
    // A coded range set from `od` to `doo` stored before the import.
    void zapisanyZakres(int od, int doo, const QString& lekarz = {})
    {
        _DaneRecepty z;
        z.recepty_puste = RodzajZestawu::Kodowane;
        z.recepty_zakres = true;
        z.recepty_start = nr(od);
        z.recepty_end = nr(doo);
        z.lek_nazwa = lekarz;
        ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, z));
    }
    static QString plik(const char* nazwa, const QByteArray& xml)
    {
        QFile f(testenv::path(QString::fromLatin1(nazwa)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(xml) == xml.size());
        return f.fileName();
    }
    // The import through the program's rules with every pad chosen, behind the progress given if
    // any; the dialogs answered as queued, `wWyborze` run while the chooser is open.
    static void importujZWyborem(const decltype(OknaImportu::Postep)& postep = {}, const std::function<void()>& wWyborze = {})
    {
        OknaImportu okna = OknaImportuProgramu();
        if (postep)
            okna.Postep = postep;
        okna.WybierzBloczki = [&](const WyborBloczkow& w) {
            if (wWyborze)
                wWyborze();
            return std::optional(QList<bool>(w.pozycje.size(), true));
        };
        _Wniosek w;
        PamiecSwiadczeniodawcyDomyslnego pamiec;
        ImportNumerow import{w, pamiec, okna, {}};
        ImportujNumery(import);
    }
    // Imports `plik` with every pad chosen, answering `komunikaty` messages after the provider
    // question; the texts shown after the file and the question.
    QStringList importujWszystkie(const QString& plik, int komunikaty, const decltype(OknaImportu::Postep)& postep = {})
    {
        testenv::dialogs().clear();
        testenv::dialogs().expectFile(dialogs::Kind::OpenFile, plik);
        testenv::dialogs().expectTask(1); // no REGON in the file: not the default provider
        for (int i = 0; i < komunikaty; ++i)
            testenv::dialogs().expectMessage();
        importujZWyborem(postep);
        return testenv::dialogs().texts().mid(2);
    }

    TDataModuleFak dm;
    TFormLekarzDodaj lekarz;
    TFormSwiadczeniodawcaDodaj swiadczeniodawca;
};

TEST_F(ImportBaza, PrescriberFoundByPeselOrPwzUpdatedOnRequest)
{
    lekarzWBazie(QStringLiteral("Anna Żółkiewska"), QStringLiteral("44051401359"), QStringLiteral("1234567"));
    lekarzWBazie(QStringLiteral("Piotr Nowak"), QString(), QStringLiteral("7654321"));
    _Wniosek w;
    w.bloczki = {osoba(QStringLiteral("Żółkiewska-Maj"), QStringLiteral("Anna"), QStringLiteral("44051401359"), QStringLiteral("9999999")),
                 osoba(QStringLiteral("Żółkiewska-Maj"), QStringLiteral("Anna"), QStringLiteral("44051401359"), QStringLiteral("9999999")),
                 osoba(QStringLiteral("Nowak"), QStringLiteral("Piotr"), QString(), QStringLiteral("7654321"))};
    testenv::dialogs().expectTask(0); // name: Tak
    testenv::dialogs().expectTask(1); // PWZ: Nie
    testenv::dialogs().expectTask(1); // the second pad: the PWZ question again, Nie
    ASSERT_TRUE(SprawdzLekarza(w, false, OknaImportuProgramu()));
    const auto pokazane = testenv::dialogs().texts();
    EXPECT_EQ(pokazane.value(0), QStringLiteral("Dane lekarza/pielęgniarki/położnej są inne niż w bazie danych!\n\nWniosek: "
                                                "ANNA ŻÓŁKIEWSKA-MAJ\n\nBaza: ANNA ŻÓŁKIEWSKA\n\nCzy zaktualizować dane w bazie "
                                                "danych?\n\n(funkcję tę można wyłączyć w ustawieniach programu)"));
    EXPECT_EQ(pokazane.value(1), QStringLiteral("Numer PWZ lekarza/pielęgniarki/położnej [ANNA ŻÓŁKIEWSKA-MAJ] we wniosku jest "
                                                "inny niż w bazie danych!\n\nWniosek: 9999999\n\nBaza: 1234567\n\nCzy "
                                                "zaktualizować dane w bazie danych?\n\n(funkcję tę można wyłączyć w ustawieniach programu)"));
    EXPECT_EQ(pokazane.size(), 3);
    EXPECT_EQ(kolumna(QStringLiteral("select * from LEKARZE order by idl"), QStringLiteral("nazwa1")),
              (QStringList{QStringLiteral("Anna Żółkiewska-Maj"), QStringLiteral("Piotr Nowak")}));
    for (const _Bloczek& b : w.bloczki) {
        EXPECT_TRUE(b.imiona.isEmpty());
        EXPECT_EQ(b.telefon, QStringLiteral("42 100"));
        EXPECT_EQ(b.specjalizacja, QStringLiteral("internista"));
        EXPECT_EQ(b.domyslny_swiad, QStringLiteral("NZOZ"));
        EXPECT_EQ(b.drukuj_zakres, 2);
    }
    EXPECT_EQ(w.bloczki[0].nazwisko, QStringLiteral("Anna Żółkiewska-Maj"));
    EXPECT_EQ(w.bloczki[0].nr_prawa, QStringLiteral("1234567"));
    EXPECT_EQ(w.bloczki[2].nazwisko, QStringLiteral("Piotr Nowak"));

    // With the setting off nothing is asked.
    AktualizacjaLekarz = false;
    w.bloczki = {osoba(QStringLiteral("Inna"), QStringLiteral("Osoba"), QStringLiteral("44051401359"), QStringLiteral("1"))};
    testenv::dialogs().clear();
    ASSERT_TRUE(SprawdzLekarza(w, false, OknaImportuProgramu()));
    EXPECT_TRUE(testenv::dialogs().shown().empty());
    EXPECT_EQ(w.bloczki[0].nazwisko, QStringLiteral("Anna Żółkiewska-Maj"));
}

TEST_F(ImportBaza, MissingPrescriberIsAddedThroughTheEditor)
{
    _Wniosek w;
    w.bloczki = {osoba(QStringLiteral("Nowak"), QStringLiteral("Jan"), QString(), QStringLiteral("5425740"))};
    testenv::dialogs().expectMessage();
    testenv::dialogs().expectModal([&](QDialog* d) {
        auto* e = static_cast<TFormLekarzDodaj*>(d);
        EXPECT_EQ(e->AdvEditNazwa1->text(), QStringLiteral("Jan Nowak"));
        EXPECT_EQ(e->AdvEdittPWZ->text(), QStringLiteral("5425740"));
        EXPECT_FALSE(e->AdvComboBoxDomyslnySw->isHidden());
        e->Button3->click();
        return d->result();
    });
    ASSERT_TRUE(SprawdzLekarza(w, false, OknaImportuProgramu()));
    EXPECT_EQ(testenv::dialogs().texts().first(),
              QStringLiteral("Brak danych o lekarzu: Nowak Jan\nNumer prawa wykonywania zawodu: 5425740\n\n"));
    EXPECT_EQ(w.bloczki[0].nazwisko, QStringLiteral("Jan Nowak"));
}

TEST_F(ImportBaza, PrescriberTheFileCannotFindIsSaidSo)
{
    lekarzWBazie(QStringLiteral("Bez Numerów"), QString(), QString());
    lekarzWBazie(QStringLiteral("Anna Żółkiewska"), QStringLiteral("44051401359"), QStringLiteral("1234567"));
    const struct {
        _Bloczek b;
        QString pesel;     // typed into the editor
        QString komunikat; // after the save
    } przypadki[] = {
        // Neither number: never looked up by an empty key (that would find "Bez Numerów").
        {osoba(QStringLiteral("Kowal"), QStringLiteral("Jan"), QString(), QString()), QString(),
         QStringLiteral("W pliku brak numeru PESEL i numeru prawa wykonywania zawodu lekarza [Jan Kowal], więc nie można "
                        "go odnaleźć w bazie danych. Import został przerwany.")},
        // A wildcard in the file matches nothing; the editor saved another PESEL.
        {osoba(QStringLiteral("Żółkiewska"), QStringLiteral("Anna"), QStringLiteral("4405140135_"), QString()),
         QStringLiteral("44051401359"),
         QStringLiteral("Zapisane dane lekarza nie zgadzają się z danymi z pliku [Anna Żółkiewska], PESEL: 4405140135_. "
                        "Import został przerwany.")},
    };
    for (const auto& p : przypadki) {
        _Wniosek w;
        w.bloczki = {p.b};
        testenv::dialogs().clear();
        testenv::dialogs().expectMessage();
        testenv::dialogs().expectModal([&](QDialog* d) {
            auto* e = static_cast<TFormLekarzDodaj*>(d);
            EXPECT_TRUE(e->AdvComboBoxDomyslnySw->isHidden());
            e->AdvEditNazwaPesel->setText(p.pesel);
            e->Button3->click();
            return d->result();
        });
        testenv::dialogs().expectMessage();
        EXPECT_FALSE(SprawdzLekarza(w, true, OknaImportuProgramu()));
        EXPECT_EQ(ostatni(), p.komunikat);
    }
    // The editor closed without a save ends the check.
    _Wniosek w;
    w.bloczki = {osoba(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("02070803628"), QString())};
    testenv::dialogs().expectMessage();
    testenv::dialogs().expectModal([](QDialog* d) { return d->result(), 2; });
    EXPECT_FALSE(SprawdzLekarza(w, false, OknaImportuProgramu()));
    EXPECT_TRUE(testenv::dialogs().texts().contains(QStringLiteral("Brak danych o lekarzu: X Y\nPESEL: 02070803628\n\n")));
    _Wniosek pusty;
    EXPECT_TRUE(SprawdzLekarza(pusty, false, OknaImportuProgramu()));
}

TEST_F(ImportBaza, PractitionerStampsFromThePlaces)
{
    SL_Miejsca m;
    m.DodajMiejsce({{QStringLiteral("Długa"), QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("Łódź"),
                     QStringLiteral("90-001")},
                    QStringLiteral("M1"), 1, QStringLiteral("123456785")});
    _Wniosek w;
    w.nazwa = QStringLiteral("Praktyka");
    w.ulica = QStringLiteral("Polna");
    w.nr_domu = QStringLiteral("1");
    w.kod_poczt = QStringLiteral("80-100");
    w.miejscowosc = QStringLiteral("Gdańsk");
    _Bloczek a = osoba(QStringLiteral("Maj"), QStringLiteral("Anna"), {}, {});
    a.kod_miejsca = QStringLiteral("M1");
    _Bloczek b = a;
    b.kod_miejsca = QStringLiteral("M9");
    _Bloczek c = a;
    c.kod_miejsca.clear();
    w.bloczki = {a, b, c};
    UzupelnijSwiadczeniodawceBloczkow(w, m);
    EXPECT_EQ(w.bloczki[0].pieczatka, QStringLiteral("<b>Anna Maj</b>\r\nDługa 5 2\r\n90-001 Łódź\r\nREGON: 123456785"));
    EXPECT_TRUE(w.bloczki[0].pro_auctore);
    EXPECT_EQ(w.bloczki[0].sw_adres, QStringLiteral("Łódź, Długa 5 2"));
    EXPECT_EQ(w.bloczki[0].sw_regon_tekst, QStringLiteral("REGON: 123456785"));
    // A place the message does not describe leaves its lines empty, without a stray blank.
    EXPECT_EQ(w.bloczki[1].pieczatka, QStringLiteral("<b>Anna Maj</b>\r\n\r\n"));
    EXPECT_TRUE(w.bloczki[1].sw_miejscowosc.isEmpty());
    EXPECT_TRUE(w.bloczki[1].sw_regon.isEmpty());
    EXPECT_FALSE(w.bloczki[1].pro_auctore);
    EXPECT_EQ(w.bloczki[2].pieczatka, QStringLiteral("<b>Praktyka</b>\r\nPolna 1\r\n80-100 Gdańsk"));
    EXPECT_EQ(w.bloczki[2].sw_miejscowosc, QStringLiteral("80-100 Gdańsk"));
    EXPECT_EQ(ZnajdzMiejsce(m, QStringLiteral("m1")).kod_miejsca, QString());
}

TEST_F(ImportBaza, ManyPlacesAndPadsGetTheirStampsAtOnce)
{
    // Every pad names the last of 40,000 places: looked up one by one, 1.6 billion comparisons.
    constexpr int ile = 40000;
    QByteArray xml = "<komunikat typ=\"NR_REC\">\n";
    for (int i = 0; i < ile; ++i)
        xml += "<miejsce kod-miejsca=\"M" + QByteArray::number(i) + "\" miejscowosc=\"Łódź\" regon=\"123456785\"/>\n";
    // A second place of a code: the first one counts.
    xml += "<miejsce kod-miejsca=\"M" + QByteArray::number(ile - 1) + "\" miejscowosc=\"Kraków\"/>\n";
    xml += "<swiadczeniodawca><osoba nazwisko=\"MAJ\" imiona=\"ANNA\">\n";
    for (int i = 0; i < ile; ++i)
        xml += "<zakres_numerow kod-miejsca=\"M" + QByteArray::number(ile - 1) + "\" nr-pocz=\"" + nr(i * 10).toLatin1() +
               "\" liczba-recept=\"10\"/>\n";
    xml += "</osoba></swiadczeniodawca></komunikat>\n";
    QFile f(testenv::path("miejsca.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(xml) == xml.size());
    f.close();
    _Wniosek w;
    SL_Miejsca m;
    ASSERT_TRUE(WczytajPlikXML(f.fileName(), w, m));
    ASSERT_EQ(w.bloczki.size(), ile);
    QElapsedTimer czas;
    czas.start();
    UzupelnijSwiadczeniodawceBloczkow(w, m);
    EXPECT_LT(czas.elapsed(), testenv::kZawieszenieMs); // the time it takes: bench_import
    EXPECT_EQ(w.bloczki.last().sw_adres, QStringLiteral("Łódź, "));
    EXPECT_EQ(w.bloczki.last().sw_regon, QStringLiteral("123456785"));
}

TEST_F(ImportBaza, ProviderOfAPadComparedExactly)
{
    wstaw(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, kod_miejsca, kod) values ('GAB', '123456785', 'M1', 0)"), {});
    // "_" and "%" from a file are no wildcards: no such provider, and "Nie" to adding one.
    testenv::dialogs().expectTask(1);
    EXPECT_FALSE(SprawdzSwiadczeniodawceBloczka(QStringLiteral("12345678_"), QStringLiteral("M%"), QStringLiteral("Gabinet"), {}, OknaImportuProgramu()));
    EXPECT_EQ(ostatni(), QStringLiteral("W bazie danych nie ma świadczeniodawcy [Gabinet] o atrybutach:\n\nREGON: 12345678_"
                                        "\nKOD MIEJSCA: M%\n\nCzy chcesz wstawić świadczeniodawcę do bazy danych?"));
    testenv::dialogs().expectTask(0);
    EXPECT_TRUE(SprawdzSwiadczeniodawceBloczka(QStringLiteral("123456785"), QStringLiteral("M1"), QStringLiteral("Gabinet"), {}, OknaImportuProgramu()));
    EXPECT_EQ(ostatni(), QStringLiteral("W bazie danych jest świadczeniodawca [Gabinet] o atrybutach:\n\nREGON: 123456785"
                                        "\nKOD MIEJSCA: M1\n\nCzy wczytać dane z bazy danych?"));
    // A pad whose file names no provider: no empty brackets.
    testenv::dialogs().expectTask(0);
    EXPECT_TRUE(SprawdzSwiadczeniodawceBloczka(QStringLiteral("123456785"), QStringLiteral("M1"), QStringLiteral(" "), {}, OknaImportuProgramu()));
    EXPECT_EQ(ostatni(), QStringLiteral("W bazie danych jest świadczeniodawca o atrybutach:\n\nREGON: 123456785"
                                        "\nKOD MIEJSCA: M1\n\nCzy wczytać dane z bazy danych?"));
    // Adding one through the editor, pre-filled from the pad.
    testenv::dialogs().expectTask(0);
    testenv::dialogs().expectModal([](QDialog* d) {
        auto* e = static_cast<TFormSwiadczeniodawcaDodaj*>(d);
        EXPECT_EQ(e->AdvEdittNumerRegon->text(), QString());
        EXPECT_EQ(e->AdvEdittKodMiejsca->text(), QStringLiteral("M2"));
        EXPECT_EQ(e->RichEditText->toPlainText(), QStringLiteral("Anna Maj\nPolna 1"));
        e->Button3->click();
        return d->result();
    });
    EXPECT_TRUE(SprawdzSwiadczeniodawceBloczka(QString(), QStringLiteral("M2"), QStringLiteral("Anna Maj"),
                                               QStringLiteral("<b>Anna Maj</b>\r\nPolna 1"), OknaImportuProgramu()));
    EXPECT_EQ(kolumna(QStringLiteral("select * from DANE_JEDNOSTKI order by idj"), QStringLiteral("kod_miejsca")),
              (QStringList{QStringLiteral("M1"), QStringLiteral("M2")}));
}

TEST_F(ImportBaza, NoPlaceCodeIsOneFormFoundEitherWay)
{
    // Rows of older versions hold NULL, rows typed with an empty field "": both mean no place.
    wstaw(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, kod_miejsca, kod) values ('A', '123456785', NULL, 0)"), {});
    wstaw(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, kod_miejsca, kod) values ('B', '012345675', '', 0)"), {});
    for (const char* regon : {"123456785", "012345675"}) {
        testenv::dialogs().expectTask(0);
        EXPECT_TRUE(SprawdzSwiadczeniodawceBloczka(QString::fromLatin1(regon), QString(), QStringLiteral("Gabinet"), {}, OknaImportuProgramu())) << regon;
        EXPECT_EQ(ostatni(), QStringLiteral("W bazie danych jest świadczeniodawca [Gabinet] o atrybutach:\n\nREGON: ") +
                                 QString::fromLatin1(regon) + QStringLiteral("\n\nCzy wczytać dane z bazy danych?"));
    }
    // The editor stores an empty place code in that one form.
    testenv::dialogs().expectTask(0);
    testenv::dialogs().expectModal([](QDialog* d) {
        static_cast<TFormSwiadczeniodawcaDodaj*>(d)->Button3->click();
        return d->result();
    });
    EXPECT_TRUE(SprawdzSwiadczeniodawceBloczka(QStringLiteral("612345679"), QString(), QStringLiteral("Nowy"), QStringLiteral("Nowy"), OknaImportuProgramu()));
    EXPECT_EQ(kolumna(QStringLiteral("select count(*) as n from DANE_JEDNOSTKI where umowa = '612345679' and kod_miejsca = ''"),
                      QStringLiteral("n")),
              QStringList{QStringLiteral("1")});
}

TEST_F(ImportBaza, DefaultProviderCacheByShortName)
{
    wstaw(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, nazwa1, nazwa2, sw_drukuj_zakres, kod) "
                         "values ('NZOZ ', '123456785', '<b>NZOZ</b> Zdrowie', 'ul. Długa 5', 1, 0)"), {});
    PamiecSwiadczeniodawcyDomyslnego p;
    WczytajSwiadczeniodawcePoSkrocie(p, QStringLiteral("NZOZ%"));
    EXPECT_FALSE(p.wczytany);
    WczytajSwiadczeniodawcePoSkrocie(p, QStringLiteral("NZOZ "));
    ASSERT_TRUE(p.wczytany);
    EXPECT_EQ(p.skrot, QStringLiteral("NZOZ"));
    // A row without RTF: the stamp is made from its lines, which lose their tags.
    EXPECT_EQ(p.dane.nazwy.mid(0, 3), (QStringList{QStringLiteral("NZOZ Zdrowie"), QStringLiteral("ul. Długa 5"), QString()}));
    EXPECT_TRUE(p.dane.rtf.startsWith(QStringLiteral("{\\rtf")));
    _DaneRecepty z;
    UstawSwiadczeniodawce(z, p.dane);
    EXPECT_TRUE(z.sw_drukuj);
    EXPECT_FALSE(z.sw_drukuj_regon);
    EXPECT_EQ(z.sw_nazwa, QStringLiteral("NZOZ Zdrowie"));
    EXPECT_EQ(z.sw_linia1, QStringLiteral("ul. Długa 5"));
}

} // namespace

namespace {

TEST_F(ImportBaza, PrescriberRowTakenBeforeTheQuestions)
{
    lekarzWBazie(QStringLiteral("Anna Żółkiewska"), QStringLiteral("44051401359"), QStringLiteral("1234567"));
    wstaw(QStringLiteral("insert into LEKARZE (nazwa1, nazwa2, kodLekarza, numer_umowy, lek_telefon) "
                         "values ('Piotr Nowak', 'chirurg', '02070803628', '7654321', '22 200')"), {});
    _Wniosek w;
    w.bloczki = {osoba(QStringLiteral("Żółkiewska-Maj"), QStringLiteral("Anna"), QStringLiteral("44051401359"),
                       QStringLiteral("1234567"))};
    // While the question is open another query runs on the data module's scratch query.
    testenv::dialogs().expect(dialogs::Kind::Task, [&](const dialogs::Request&) {
        EXPECT_TRUE(dm.WykonajSQL(QStringLiteral("select * from LEKARZE where kodLekarza = '02070803628'"), true));
        return QVariant(0); // Tak
    });
    ASSERT_TRUE(SprawdzLekarza(w, false, OknaImportuProgramu()));
    EXPECT_EQ(kolumna(QStringLiteral("select * from LEKARZE order by idl"), QStringLiteral("nazwa1")),
              (QStringList{QStringLiteral("Anna Żółkiewska-Maj"), QStringLiteral("Piotr Nowak")}));
    const _Bloczek& b = w.bloczki[0];
    EXPECT_EQ(b.nazwisko, QStringLiteral("Anna Żółkiewska-Maj"));
    EXPECT_EQ(b.nr_prawa, QStringLiteral("1234567"));
    EXPECT_EQ(b.specjalizacja, QStringLiteral("internista"));
    EXPECT_EQ(b.telefon, QStringLiteral("42 100"));
}

TEST(ListaNiezapisanych, AFewPadsNamedThenHowManyMore)
{
    auto nazwy = [](int n) {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << QStringLiteral("pula %1 (Jan Nowak)").arg(i);
        return l;
    };
    const QString piec = QStringLiteral("pula 1 (Jan Nowak), pula 2 (Jan Nowak), pula 3 (Jan Nowak), pula 4 (Jan Nowak), "
                                        "pula 5 (Jan Nowak)");
    const struct {
        int podane, wszystkie;
        QString tekst;
    } przypadki[] = {
        {1, 1, QStringLiteral("pula 1 (Jan Nowak)")},
        {5, 5, piec},
        {6, 6, piec + QStringLiteral(", pula 6 (Jan Nowak)")},
        {6, 7, piec + QStringLiteral(" i 2 innych")},
        {6, 1000, piec + QStringLiteral(" i 995 innych")},
        {6, 500000, piec + QStringLiteral(" i 499995 innych")},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ListaNiezapisanych(nazwy(p.podane), p.wszystkie), p.tekst) << p.wszystkie;
}

TEST_F(ImportBaza, AFileImportedAgainTellsTheFirstStoredPadThenOneSummary)
{
    QList<int> poczatki;
    for (int i = 0; i < 20; ++i)
        poczatki << 100 + i * 10;
    const QString plik = plikPadow("dwadziescia.xml", poczatki);
    EXPECT_TRUE(importujWszystkie(plik, 0).isEmpty());
    ASSERT_EQ(kolumna(QStringLiteral("select count(*) as n from ZESTAWY_RECEPT"), QStringLiteral("n")),
              QStringList{QStringLiteral("20")});

    const QStringList t = importujWszystkie(plik, 2); // pad 1, then the other 19 in one message
    EXPECT_EQ(t, (QStringList{QStringLiteral("Zestaw o numerach:\n\n") + nr(100) + QLatin1Char('\n') + nr(104) +
                                  QStringLiteral("\n\njest już w bazie danych!"),
                              QStringLiteral("Zestawy z kolejnych wybranych bloczków też są już w bazie danych. Liczba "
                                             "takich bloczków: 19.\n\nNie zapisano ponownie: pula 2 (Jan Nowak), pula 3 "
                                             "(Jan Nowak), pula 4 (Jan Nowak), pula 5 (Jan Nowak), pula 6 (Jan Nowak) i "
                                             "14 innych.")}));
    EXPECT_EQ(kolumna(QStringLiteral("select count(*) as n from ZESTAWY_RECEPT"), QStringLiteral("n")),
              QStringList{QStringLiteral("20")});
}

// Pads above every stored set are stored without their tests; any pad among the stored sets, or
// among the pads stored before it from the same file, is still refused as before.
TEST_F(ImportBaza, PadsAmongTheStoredSetsOrEachOtherAreRefusedWhereverTheyLie)
{
    zapisanyZakres(202, 206);
    // A veterinary set's forms carry its form count from its first number: its last number (340)
    // lies above the numbers it prints (330-334).
    wstaw(QStringLiteral("insert into ZESTAWY_RECEPT (recepty_puste, recepty_zakres, recepty_start, recepty_end, "
                         "recepty_ilosc, recepty_lista, druk, status) values (:k, 1, :s, :e, 5, '', 0, 1)"),
          {{QStringLiteral(":k"), int(RodzajZestawu::WetRp)}, {QStringLiteral(":s"), nr(330)}, {QStringLiteral(":e"), nr(340)}});

    // 1 stored; 2 shares 202-204; 3 begins where the veterinary set ends; 4 above all, stored; 5
    // shares 402-404 with pad 4; 6 stored; 7 below the highest, sharing nothing: stored; 8 begins
    // where pad 6 ends.
    const QStringList t = importujWszystkie(plikPadow("posrod.xml", {100, 200, 340, 400, 402, 500, 300, 504}), 4);
    ASSERT_EQ(t.size(), 4) << t.join(QLatin1Char('|')).toStdString();
    const auto wspolne = [](int od, int zapisanyOd, int zapisanyDo) {
        return QStringLiteral("Zestaw o numerach:\n\n") + nr(od) + QLatin1Char('\n') + nr(od + 4) +
               QStringLiteral("\n\nma wspólne numery recept z zestawem zapisanym w bazie danych:\n\n") + nr(zapisanyOd) +
               QLatin1Char('\n') + nr(zapisanyDo);
    };
    // The first pad of each kind in full, in the order met; the others summed up at the end.
    EXPECT_TRUE(t[0].startsWith(wspolne(200, 202, 206))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("Wspólny numer recepty: ") + nr(202))) << t[0].toStdString();
    EXPECT_EQ(t[1], QStringLiteral("Zestaw o numerach:\n\n") + nr(340) + QLatin1Char('\n') + nr(344) +
                        QStringLiteral("\n\njest już w bazie danych!"));
    EXPECT_EQ(t[2], QStringLiteral("Zestawy z kolejnych wybranych bloczków też są już w bazie danych. Liczba "
                                   "takich bloczków: 1.\n\nNie zapisano ponownie: pula 8 (Jan Nowak)."));
    EXPECT_EQ(t[3], QStringLiteral("Zestawy z kolejnych wybranych bloczków też mają wspólne numery recept z zestawami "
                                   "zapisanymi w bazie danych. Liczba takich bloczków: 1.\n\nNie zapisano: pula 5 (Jan Nowak)."));
    EXPECT_EQ(kolumna(QStringLiteral("select recepty_start from ZESTAWY_RECEPT order by recepty_start"),
                      QStringLiteral("recepty_start")),
              (QStringList{nr(100), nr(202), nr(300), nr(330), nr(400), nr(500)}));
}

// A file whose pads lie inside a stored set, none beginning or ending on its numbers: the first
// refusal in full, naming the number it shares, then one message for the rest.
TEST_F(ImportBaza, PadsSharingNumbersWithStoredSetsTellTheFirstThenOneSummary)
{
    zapisanyZakres(100, 10000, QStringLiteral("lek. Jan Nowak"));
    QList<int> poczatki;
    for (int i = 0; i < 30; ++i)
        poczatki << 102 + i * 10;
    poczatki << 20000; // above it: stored
    const QStringList t = importujWszystkie(plikPadow("wewnatrz.xml", poczatki), 2);
    EXPECT_EQ(t, (QStringList{QStringLiteral("Zestaw o numerach:\n\n") + nr(102) + QLatin1Char('\n') + nr(106) +
                                  QStringLiteral("\n\nma wspólne numery recept z zestawem zapisanym w bazie danych:\n\n") +
                                  nr(100) + QLatin1Char('\n') + nr(10000) +
                                  QStringLiteral("\nlek. Jan Nowak\n\nWspólny numer recepty: ") + nr(102) +
                                  QStringLiteral(" (pierwszy z 5 wspólnych)\n\nTen sam numer recepty zostałby wydrukowany "
                                                 "dwa razy. Zestaw nie został zapisany."),
                              QStringLiteral("Zestawy z kolejnych wybranych bloczków też mają wspólne numery recept z "
                                             "zestawami zapisanymi w bazie danych. Liczba takich bloczków: 29.\n\nNie "
                                             "zapisano: pula 2 (Jan Nowak), pula 3 (Jan Nowak), pula 4 (Jan Nowak), pula 5 "
                                             "(Jan Nowak), pula 6 (Jan Nowak) i 24 innych.")}));
    EXPECT_EQ(kolumna(QStringLiteral("select recepty_start from ZESTAWY_RECEPT order by idz"), QStringLiteral("recepty_start")),
              (QStringList{nr(100), nr(20000)}));
}

// Nothing waits for the user while the import holds the data file's write lock: another program
// stores at once while a question about a prescriber's default provider, or the first message of
// the store, is open. The store then reads again what it was told: a pad sharing numbers with
// the set the other program committed meanwhile is refused, and a provider row deleted since its
// question is replaced by the file's data, said after the store.
TEST_F(ImportBaza, NoWriteLockWhileTheImportWaitsForTheUser)
{
    wstaw(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, nazwa1, kod) values ('DOM', 'Przychodnia Jana', 0)"), {});
    wstaw(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, nazwa1, kod) values ('DRUGI', 'Gabinet Anny', 0)"), {});
    wstaw(QStringLiteral("insert into LEKARZE (nazwa1, kodLekarza, numer_umowy, domyslnySwiad) "
                         "values ('Jan Nowak', '44051401359', '1', 'DOM')"), {});
    wstaw(QStringLiteral("insert into LEKARZE (nazwa1, kodLekarza, numer_umowy, domyslnySwiad) "
                         "values ('Anna Maj', '02070803628', '2', 'DRUGI')"), {});
    zapisanyZakres(100, 104);
    // Jan Nowak: 100 (stored already), 110 (the other program takes 111-113), 140; Anna Maj: 120.
    const auto bloczek = [](int od) { return "<bloczki nr_recepty_od=\"" + nr(od).toLatin1() + "\" liczba_recept=\"5\"/>\n"; };
    const QByteArray xml = "<komunikat><wniosek><umowa_up nazwa=\"NZOZ\"/>\n"
                           "<lekarz pesel=\"44051401359\" nazwisko=\"Nowak\" imiona=\"Jan\" nr_prawa=\"1\"/>\n" +
                           bloczek(100) + bloczek(110) + bloczek(140) +
                           "<lekarz pesel=\"02070803628\" nazwisko=\"Maj\" imiona=\"Anna\" nr_prawa=\"2\"/>\n" + bloczek(120) +
                           "</wniosek></komunikat>";
    std::optional<testenv::DrugiProgram> a;
    bool bTrzymal = false;
    testenv::dialogs().expectFile(dialogs::Kind::OpenFile, plik("dwaj.xml", xml));
    testenv::dialogs().expectTask(1); // no REGON in the file: not the default provider
    testenv::dialogs().expectTask(0); // Jan Nowak's default provider: Tak
    testenv::dialogs().expect(dialogs::Kind::Task, [&](const dialogs::Request&) {
        // Anna Maj's: meanwhile Jan Nowak's default provider is deleted, and another program
        // stores a set and holds its lock until the import waits for it.
        EXPECT_TRUE(dm.WykonajSQL2(QStringLiteral("delete from DANE_JEDNOSTKI where nazwa_skrot = 'DOM'"), false));
        a.emplace(dm.ADOBaza.path(), nr(111), nr(113));
        EXPECT_TRUE(a->trzyma());
        a->zatwierdzGdyCzeka(dm.ADOBaza);
        return QVariant(0);
    });
    testenv::dialogs().expectMessage(); // Jan Nowak's default provider gone
    testenv::dialogs().expect(dialogs::Kind::Message, [&](const dialogs::Request&) {
        // The first pad stored already: another program can store while this is read.
        testenv::DrugiProgram b(dm.ADOBaza.path(), nr(900), nr(904));
        bTrzymal = b.trzyma();
        return QVariant();
    });
    testenv::dialogs().expectMessage(); // the second pad shares numbers with the other program's set
    importujZWyborem();
    ASSERT_TRUE(a.has_value());
    EXPECT_TRUE(a->czekano());
    EXPECT_TRUE(a->zatwierdzil());
    EXPECT_TRUE(bTrzymal);
    const QStringList t = testenv::dialogs().texts().mid(4);
    ASSERT_EQ(t.size(), 3) << t.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t[0], QStringLiteral("Nie można wczytać danych domyślnego świadczeniodawcy! Przyjęte będą dane z pliku."));
    EXPECT_EQ(t[1], QStringLiteral("Zestaw o numerach:\n\n") + nr(100) + QLatin1Char('\n') + nr(104) +
                        QStringLiteral("\n\njest już w bazie danych!"));
    EXPECT_TRUE(t[2].startsWith(QStringLiteral("Zestaw o numerach:\n\n") + nr(110) + QLatin1Char('\n') + nr(114) +
                                QStringLiteral("\n\nma wspólne numery recept z zestawem zapisanym w bazie danych:\n\n") +
                                nr(111) + QLatin1Char('\n') + nr(113) + QStringLiteral("\nlek. Drugi Program")))
        << t[2].toStdString();
    EXPECT_EQ(kolumna(QStringLiteral("select recepty_start || ' ' || coalesce(sw_nazwa, '') as s from ZESTAWY_RECEPT "
                                     "order by recepty_start"),
                      QStringLiteral("s")),
              (QStringList{nr(100) + QLatin1Char(' '), nr(111) + QLatin1Char(' '), nr(120) + QStringLiteral(" Gabinet Anny"),
                           nr(140) + QStringLiteral(" NZOZ")}));
}

// The individual practitioner's road asks about the provider of every place before its store too,
// and reads the rows again in it: a row deleted since its question leaves the file's data, said
// after the store.
TEST_F(ImportBaza, PractitionersProvidersAskedBeforeTheStoreAndReadAgainInIt)
{
    wstaw(QStringLiteral("insert into LEKARZE (nazwa1, kodLekarza, numer_umowy) values ('Anna Maj', '44051401359', '1')"), {});
    wstaw(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, kod_miejsca, nazwa1, kod) "
                         "values ('ŁÓDŹ', '123456785', 'M1', 'Gabinet w Łodzi', 0)"), {});
    wstaw(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, kod_miejsca, nazwa1, kod) "
                         "values ('KRAKÓW', '012345675', 'M2', 'Gabinet w Krakowie', 0)"), {});
    const QByteArray xml = "<komunikat typ=\"NR_REC\">\n"
                           "<miejsce kod-miejsca=\"M1\" ulica=\"Polna\" miejscowosc=\"Łódź\" regon=\"123456785\"/>\n"
                           "<miejsce kod-miejsca=\"M2\" ulica=\"Długa\" miejscowosc=\"Kraków\" regon=\"012345675\"/>\n"
                           "<swiadczeniodawca nazwa=\"NZOZ\" regon=\"123456785\">\n"
                           "<osoba nazwisko=\"Maj\" imiona=\"Anna\" nr-prawa=\"1\" pesel=\"44051401359\">\n"
                           "<zakres_numerow kod-miejsca=\"M1\" nr-pocz=\"" + nr(100).toLatin1() + "\" liczba-recept=\"5\"/>\n"
                           "<zakres_numerow kod-miejsca=\"M2\" nr-pocz=\"" + nr(200).toLatin1() + "\" liczba-recept=\"5\"/>\n"
                           "</osoba></swiadczeniodawca></komunikat>\n";
    bool trzymal = false;
    testenv::dialogs().expectFile(dialogs::Kind::OpenFile, plik("przydzial.xml", xml));
    testenv::dialogs().expectTask(0); // place M1: load the stored provider
    testenv::dialogs().expect(dialogs::Kind::Task, [&](const dialogs::Request&) {
        // Place M2: meanwhile the provider of M1 is deleted, and another program can store.
        EXPECT_TRUE(dm.WykonajSQL2(QStringLiteral("delete from DANE_JEDNOSTKI where kod_miejsca = 'M1'"), false));
        testenv::DrugiProgram inny(dm.ADOBaza.path(), nr(900), nr(904));
        trzymal = inny.trzyma();
        return QVariant(0);
    });
    testenv::dialogs().expectMessage(); // the provider of M1 gone
    importujZWyborem();
    EXPECT_TRUE(trzymal);
    EXPECT_EQ(testenv::dialogs().texts().mid(3),
              QStringList{QStringLiteral("Dane świadczeniodawcy pochodzą z pliku XML. Przed wydrukiem sprawdź w zestawach "
                                         "recept dane świadczeniodawcy!")});
    EXPECT_EQ(kolumna(QStringLiteral("select recepty_start || ' ' || sw_nazwa as s from ZESTAWY_RECEPT order by recepty_start"),
                      QStringLiteral("s")),
              (QStringList{nr(100) + QStringLiteral(" Anna Maj"), nr(200) + QStringLiteral(" Gabinet w Krakowie")}));
}

// The general road's provider row is read again after the question about it, and in the store by
// its key too: another program renames or deletes the row found by the file's REGON while the
// question about it is open or while the pads are chosen, or deletes the default provider taken
// instead while the pads are chosen. The sets carry the new name; a row gone leaves them the
// file's data, said once after the store. That the row's data were read is said only when they
// were: not for a row deleted while its question was open.
TEST_F(ImportBaza, FilesProviderRowReadAgainAfterItsQuestionAndInTheStore)
{
    wstaw(QStringLiteral("insert into LEKARZE (nazwa1, kodLekarza, numer_umowy) values ('Jan Nowak', '44051401359', '1')"), {});
    wstaw(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, nazwa1, nazwa2, kod) "
                         "values ('STARA', '123456785', 'Przychodnia Stara', 'ul. Stara 1', 0)"), {});
    wstaw(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, nazwa1, nazwa2, kod) "
                         "values ('GABINET', '012345675', 'Gabinet Stary', 'ul. Stara 2', 0)"), {});
    wstaw(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, nazwa1, nazwa2, kod) "
                         "values ('PORADNIA', '987654321', 'Poradnia Stara', 'ul. Stara 4', 0)"), {});
    wstaw(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, nazwa1, nazwa2, kod) "
                         "values ('DOM', '111111111', 'Domyślny Stary', 'ul. Stara 3', 100)"), {});
    const auto idj = [&](const char* skrot) {
        return kolumna(QStringLiteral("select idj from DANE_JEDNOSTKI where nazwa_skrot = '%1'").arg(QLatin1String(skrot)),
                       QStringLiteral("idj"))
            .value(0)
            .toInt();
    };
    const QString zPliku = QStringLiteral("Dane świadczeniodawcy pochodzą z pliku XML. Przed wydrukiem sprawdź w "
                                          "zestawach recept dane świadczeniodawcy!");
    const QString wczytane = QStringLiteral("Dane świadczeniodawcy zostały wczytane!");
    const struct {
        const char* regon; // the file's; empty: the default provider is asked for
        QStringList zmiana;
        bool wPytaniu;     // made while the question about the row is open, else while the pads are chosen
        QString nazwa, linia1, regonZestawu; // what both sets carry
        QStringList poPytaniu;               // every text after the first question
    } przypadki[] = {
        {"123456785", testenv::DrugiProgram::nazwijSwiadczeniodawce(idj("STARA"), QStringLiteral("Przychodnia Nowa")), true,
         QStringLiteral("Przychodnia Nowa"), QStringLiteral("ul. Stara 1"), QStringLiteral("123456785"), {wczytane}},
        {"012345675", testenv::DrugiProgram::usunSwiadczeniodawce(idj("GABINET")), true, QStringLiteral("NZOZ z pliku"),
         QString(), QStringLiteral("012345675"),
         {QStringLiteral("W bazie danych nie ma już świadczeniodawcy [NZOZ z pliku] o numerze REGON: 012345675. ") + zPliku}},
        {"987654321", testenv::DrugiProgram::usunSwiadczeniodawce(idj("PORADNIA")), false, QStringLiteral("NZOZ z pliku"),
         QString(), QStringLiteral("987654321"),
         {wczytane, QStringLiteral("W bazie danych nie ma już świadczeniodawcy [NZOZ z pliku] o numerze REGON: 987654321. ") +
                        zPliku}},
        {"", testenv::DrugiProgram::usunSwiadczeniodawce(idj("DOM")), false, QStringLiteral("NZOZ z pliku"), QString(),
         QString(), {QStringLiteral("W bazie danych brak domyślnego świadczeniodawcy. ") + zPliku}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zmiana.join(QLatin1Char(' ')).toStdString());
        wstaw(QStringLiteral("delete from ZESTAWY_RECEPT"), {});
        testenv::dialogs().clear();
        const QByteArray xml = "<komunikat><wniosek><umowa_up regon=\"" + QByteArray(p.regon) + "\" nazwa=\"NZOZ z pliku\"/>"
                               "<lekarz pesel=\"44051401359\" nazwisko=\"Nowak\" imiona=\"Jan\" nr_prawa=\"1\"/>\n" +
                               "<bloczki " + pad(100) + "/><bloczki " + pad(200) + "/></wniosek></komunikat>";
        testenv::dialogs().expectFile(dialogs::Kind::OpenFile, plik("dostawca.xml", xml));
        // The other program changes the row and commits.
        const auto zmien = [&] { EXPECT_TRUE(testenv::DrugiProgram::zmien(dm.ADOBaza.path(), p.zmiana)); };
        // "Tak" to the question about the stored row or, without a REGON, to the default provider.
        testenv::dialogs().expect(dialogs::Kind::Task, [&](const dialogs::Request&) {
            if (p.wPytaniu)
                zmien();
            return QVariant(0);
        });
        for (qsizetype i = 0; i < p.poPytaniu.size(); ++i)
            testenv::dialogs().expectMessage();
        importujZWyborem({}, p.wPytaniu ? std::function<void()>() : zmien);
        EXPECT_EQ(testenv::dialogs().texts().mid(2), p.poPytaniu);
        const QString zestaw = p.nazwa + QLatin1Char('|') + p.linia1 + QLatin1Char('|') + p.regonZestawu;
        EXPECT_EQ(kolumna(QStringLiteral("select sw_nazwa || '|' || coalesce(sw_linia1, '') || '|' || coalesce(sw_regon, '') "
                                         "as s from ZESTAWY_RECEPT order by recepty_start"),
                          QStringLiteral("s")),
                  (QStringList{zestaw, zestaw}));
    }
}

// A prescriber's name in the file and in the register differ only when a letter does: blanks
// around or between the words and the case of the letters ask nothing. The question shows each
// name without the blanks around it (a number list gives the whole name in one attribute).
TEST_F(ImportBaza, PrescribersNamesDifferingOnlyInBlanksAskNothing)
{
    const struct {
        const char* wPliku;
        const char* wBazie;
        const char* pytanie; // the names of the question, nullptr when none comes
    } przypadki[] = {
        {"JAN KOWALSKI", "Jan Kowalski", nullptr},
        {"JAN  KOWALSKI ", "  jan KOWALSKI", nullptr},
        {"JAN KOWALSKI", "Jan Kowalska", "Wniosek: JAN KOWALSKI\n\nBaza: JAN KOWALSKA"},
        {"JAN KOWALSKI", " JanKowalski", "Wniosek: JAN KOWALSKI\n\nBaza: JANKOWALSKI"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wBazie);
        wstaw(QStringLiteral("delete from ZESTAWY_RECEPT"), {});
        wstaw(QStringLiteral("delete from LEKARZE"), {});
        wstaw(QStringLiteral("insert into LEKARZE (nazwa1, kodLekarza, numer_umowy) values (:n, '44051401359', '1')"),
              {{QStringLiteral(":n"), QString::fromUtf8(p.wBazie)}});
        testenv::dialogs().clear();
        const QByteArray xml = "<recepty><wniosek><umowa_up nazwa=\"NZOZ\"/></wniosek>\n"
                               "<personel pesel=\"44051401359\" imie_nazw=\"" + QByteArray(p.wPliku) + "\" pr_zawod=\"1\">"
                               "<n>" + nr(100).toLatin1() + "</n></personel></recepty>";
        testenv::dialogs().expectFile(dialogs::Kind::OpenFile, plik("lista.xml", xml));
        testenv::dialogs().expectTask(1); // no REGON in the file: not the default provider
        if (p.pytanie)
            testenv::dialogs().expectTask(1); // Nie: the register keeps its name
        importujZWyborem();
        const QStringList pokazane = testenv::dialogs().texts().mid(2);
        if (p.pytanie)
            EXPECT_EQ(pokazane, QStringList{QStringLiteral("Dane lekarza/pielęgniarki/położnej są inne niż w bazie danych!\n\n") +
                                            QString::fromUtf8(p.pytanie) +
                                            QStringLiteral("\n\nCzy zaktualizować dane w bazie danych?\n\n(funkcję tę "
                                                           "można wyłączyć w ustawieniach programu)")});
        else
            EXPECT_TRUE(pokazane.isEmpty()) << pokazane.join(QLatin1Char('|')).toStdString();
        // The set carries the register's name, which stays as it was.
        EXPECT_EQ(kolumna(QStringLiteral("select nazwa1 from LEKARZE"), QStringLiteral("nazwa1")),
                  QStringList{QString::fromUtf8(p.wBazie)});
        EXPECT_EQ(kolumna(QStringLiteral("select lek_nazwa from ZESTAWY_RECEPT"), QStringLiteral("lek_nazwa")),
                  QStringList{QString::fromUtf8(p.wBazie).trimmed()});
    }
}

// Files no number file is like: refused before anything is asked or stored, with one message
// naming the field (and the line) or the shape, and soon.
TEST_F(ImportBaza, HostileFilesAreRefusedNamingTheFieldNothingStored)
{
    const QByteArray wniosek = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<komunikat>\n<wniosek>\n"
                               "<umowa_up regon=\"123456785\" nazwa=\"NAZWA\"/>\n"
                               "<lekarz pesel=\"PESEL\" nazwisko=\"NAZWISKO\" imiona=\"Jan\" nr_prawa=\"1\"/>\n"
                               "<bloczki nr_recepty_od=\"" + nr(100).toLatin1() + "\" liczba_recept=\"LICZBA\"/>\n"
                               "</wniosek>\n</komunikat>\n";
    const QByteArray przydzial = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<komunikat typ=\"NR_REC\">\n"
                                 "<miejsce kod-miejsca=\"M1\" ulica=\"ULICA\" miejscowosc=\"MIASTO\"/>\n"
                                 "<swiadczeniodawca nazwa=\"NAZWA\" regon=\"123456785\">\n"
                                 "<osoba nazwisko=\"Maj\" imiona=\"Anna\" nr-prawa=\"1\" pesel=\"44051401359\">\n"
                                 "<zakres_numerow kod-miejsca=\"M1\" nr-pocz=\"" + nr(100).toLatin1() + "\" liczba-recept=\"5\"/>\n"
                                 "</osoba></swiadczeniodawca></komunikat>\n";
    const QByteArray lista = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<recepty>\n<lekarz pesel=\"44051401359\" nazwisko=\"Nowak\">\n"
                             "<n>NUMER</n>\n</lekarz>\n</recepty>\n";
    const QByteArray wydruk = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<wydruk>\n<lekarz pesel=\"44051401359\" nazwisko=\"Nowak\">\n"
                              "<pula>NUMER</pula>\n</lekarz>\n</wydruk>\n";
    auto w = [&](QByteArray x) {
        return x.replace("NAZWA", "NZOZ").replace("PESEL", "44051401359").replace("NAZWISKO", "Nowak").replace("LICZBA", "5");
    };
    auto p = [&](QByteArray x) { return x.replace("NAZWA", "NZOZ").replace("ULICA", "Polna").replace("MIASTO", "Łódź"); };
    QByteArray zagniezdzone = "<recepty xmlns:q=\"u\">\n";
    for (int i = 0; i < 250; ++i) {
        zagniezdzone += "<d";
        for (int k = 0; k < 250; ++k)
            zagniezdzone += " xmlns:p" + QByteArray::number(k) + "=\"u\"";
        zagniezdzone += ">";
    }
    zagniezdzone += QByteArray("<q:x/>").repeated(600000) + QByteArray("</d>").repeated(250) + "</recepty>";
    QByteArray atrybuty = "<?xml version=\"1.0\"?>\n<recepty";
    for (int i = 0; i < 400000; ++i)
        atrybuty += " a" + QByteArray::number(i) + "=\"\"";
    atrybuty += "/>";

    const auto pole = [](const char* opis, const char* gdzie, const char* co) {
        return QStringLiteral("Pole „%1” (%2) %3").arg(QString::fromUtf8(opis), QString::fromUtf8(gdzie), QString::fromUtf8(co));
    };
    const char* formatujace = "zawiera niewidoczne znaki formatujące.";
    const char* sterujace = "zawiera znaki sterujące.";
    const struct {
        QByteArray xml;
        QString tekst;
    } przypadki[] = {
        // A 9 MB provider name once went into the question, the chooser and three sets.
        {QByteArray(wniosek).replace("NAZWA", QByteArray(9 * 1024 * 1024, 'N')).replace("PESEL", "44051401359")
             .replace("NAZWISKO", "Nowak").replace("LICZBA", "5"),
         pole("nazwa świadczeniodawcy", "atrybut „nazwa” w wierszu 4 pliku XML", "ma więcej niż 200 znaków.")},
        {w(QByteArray(wniosek).replace("NAZWA", QByteArray(201, 'N'))),
         pole("nazwa świadczeniodawcy", "atrybut „nazwa” w wierszu 4 pliku XML", "ma więcej niż 200 znaków.")},
        {w(QByteArray(wniosek).replace("PESEL", "440514013591234567890")),
         pole("PESEL", "atrybut „pesel” w wierszu 5 pliku XML", "ma więcej niż 20 znaków.")},
        {w(QByteArray(wniosek).replace("NAZWISKO", "No\u200Bwak")),
         pole("nazwisko", "atrybut „nazwisko” w wierszu 5 pliku XML", formatujace)},
        {w(QByteArray(wniosek).replace("PESEL", "4405140\u00851359")), pole("PESEL", "atrybut „pesel” w wierszu 5 pliku XML", sterujace)},
        // A long value that is no number is not shown.
        {w(QByteArray(wniosek).replace("LICZBA", QByteArray(30, '7') + "x")),
         QStringLiteral("Wartość atrybutu „liczba_recept” w wierszu 6 pliku XML nie jest liczbą całkowitą.")},
        {p(QByteArray(przydzial).replace("NAZWA", "Praktyka \u202Eakswe\u0142k\u00f3\u017b")),
         pole("nazwa świadczeniodawcy", "atrybut „nazwa” w wierszu 4 pliku XML", formatujace)},
        {p(QByteArray(przydzial).replace("ULICA", "Polna\u20281")), pole("ulica", "atrybut „ulica” w wierszu 3 pliku XML", formatujace)},
        {p(QByteArray(przydzial).replace("MIASTO", "Łódź&#10;Bałuty")),
         pole("miejscowość", "atrybut „miejscowosc” w wierszu 3 pliku XML", sterujace)},
        {QByteArray(lista).replace("NUMER", nr(1).toLatin1().repeated(3)),
         pole("numer recepty", "element „n” w wierszu 4 pliku XML", "ma więcej niż 50 znaków.")},
        {QByteArray(lista).replace("NUMER", nr(1).toLatin1().insert(2, "\xEF\xBB\xBF")), pole("numer recepty", "element „n” w wierszu 4 pliku XML", formatujace)},
        {QByteArray(wydruk).replace("NUMER", nr(1).toLatin1() + "\u2029"), pole("numer recepty", "element „pula” w wierszu 4 pliku XML", formatujace)},
        // Over three minutes in the XML library before the first element (4.7 MB).
        {atrybuty, QStringLiteral("Element w wierszu 2 pliku XML ma ponad 256 atrybutów. Plik z numerami recept nie ma takich elementów.")},
        {zagniezdzone, QStringLiteral("W wierszu 2 pliku XML obowiązuje ponad 100 deklaracji przestrzeni nazw (xmlns). Plik z numerami "
                                      "recept nie ma takich deklaracji.")},
    };
    gFolderDanych = testenv::home() + QStringLiteral("/Dokumenty/velsano/");
    const QString przed = kolumna(QStringLiteral("select (select count(*) from ZESTAWY_RECEPT) || '/' || (select count(*) from "
                                                 "DANE_JEDNOSTKI) || '/' || (select count(*) from LEKARZE) as n"),
                                  QStringLiteral("n")).value(0);
    _Wniosek wn;
    PamiecSwiadczeniodawcyDomyslnego pamiec;
    ImportNumerow import{wn, pamiec, OknaImportuProgramu(), {}};
    const QString sciezka = testenv::path("wrogi.xml");
    auto importuj = [&](const QString& plik) {
        testenv::dialogs().clear();
        testenv::dialogs().expectFile(dialogs::Kind::OpenFile, plik);
        testenv::dialogs().expectMessage();
        QElapsedTimer czas;
        czas.start();
        ImportujNumery(import);
        EXPECT_LT(czas.elapsed(), testenv::kZawieszenieMs); // the time it takes: bench_import
        EXPECT_EQ(testenv::dialogs().texts().size(), 2);
        return testenv::dialogs().texts().last();
    };
    for (const auto& c : przypadki) {
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(c.xml) == c.xml.size());
        f.close();
        EXPECT_EQ(importuj(sciezka), c.tekst + QStringLiteral("\n\nNie można wczytać danych z pliku: ") + QDir::toNativeSeparators(sciezka))
            << c.xml.left(300).constData();
        EXPECT_TRUE(wn.bloczki.isEmpty());
    }
    // In an archive: the override in a number-allocation message's provider name.
    EXPECT_EQ(importuj(testenv::fixture(QStringLiteral("numberfiles/przydzial_rlo.xmz"))),
              pole("nazwa świadczeniodawcy", "atrybut „nazwa” w wierszu 5 pliku XML", formatujace) +
                  QStringLiteral("\n\nNie można wczytać danych z pliku: ") +
                  QDir::toNativeSeparators(gFolderDanych + QStringLiteral("pliki_xml/plik_recepty.xml")));
    EXPECT_EQ(kolumna(QStringLiteral("select (select count(*) from ZESTAWY_RECEPT) || '/' || (select count(*) from "
                                     "DANE_JEDNOSTKI) || '/' || (select count(*) from LEKARZE) as n"),
                      QStringLiteral("n")).value(0),
              przed);
}

// A progress that asks to stop at the given pad.
class PostepDoKroku : public PostepZapisuBloczkow {
public:
    PostepDoKroku(QList<qsizetype>& kroki, qsizetype stop) : m_kroki(kroki), m_stop(stop) {}
    bool krok(qsizetype zrobione) override
    {
        m_kroki << zrobione;
        return zrobione < m_stop;
    }

private:
    QList<qsizetype>& m_kroki;
    qsizetype m_stop;
};

TEST_F(ImportBaza, StoppedInTheProgressStoresNothing)
{
    wstaw(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, nazwa1, kod) values ('Z', '123456785', 'Zapisany', 0)"), {});
    lekarzWBazie(QStringLiteral("Jan Nowak"), QStringLiteral("44051401359"), QStringLiteral("1"));
    QByteArray xml = "<komunikat><wniosek><umowa_up regon=\"123456785\" nazwa=\"NZOZ\"/>"
                     "<lekarz pesel=\"44051401359\" nazwisko=\"Nowak\" imiona=\"Jan\" nr_prawa=\"1\"/>";
    for (int i = 0; i < 4; ++i)
        xml += "<bloczki nr_recepty_od=\"" + nr(100 + i * 10).toLatin1() + "\" liczba_recept=\"10\"/>";
    xml += "</wniosek></komunikat>";
    QFile f(testenv::path("cztery.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(xml) == xml.size());
    f.close();

    QList<qsizetype> kroki;
    qsizetype wszystkie = -1;
    OknaImportu okna = OknaImportuProgramu();
    okna.WybierzBloczki = [](const WyborBloczkow& w) { return std::optional(QList<bool>(w.pozycje.size(), true)); };
    okna.Postep = [&](qsizetype n) -> std::unique_ptr<PostepZapisuBloczkow> {
        wszystkie = n;
        return std::make_unique<PostepDoKroku>(kroki, 2);
    };
    _Wniosek w;
    PamiecSwiadczeniodawcyDomyslnego pamiec;
    QList<int> odswiezone;
    ImportNumerow import{w, pamiec, okna, [&](int id) { odswiezone << id; }};
    testenv::dialogs().expectFile(dialogs::Kind::OpenFile, f.fileName());
    testenv::dialogs().expectTask(0);   // load the stored provider
    testenv::dialogs().expectMessage(); // loaded
    testenv::dialogs().expectTask(1);   // not the prescriber's default provider
    testenv::dialogs().expectMessage(); // stopped
    ImportujNumery(import);
    EXPECT_EQ(wszystkie, 4);
    EXPECT_EQ(kroki, (QList<qsizetype>{1, 2}));
    EXPECT_EQ(ostatni(), QStringLiteral("Import został przerwany. Nie zapisano żadnego bloczka z pliku."));
    EXPECT_EQ(kolumna(QStringLiteral("select count(*) as n from ZESTAWY_RECEPT"), QStringLiteral("n")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(odswiezone, QList<int>{-1});
}

// An import rolled back: a stop says only that, the user imports the file again anyway; a failed
// commit says so first, then what the pads will meet again when the file is imported again.
TEST_F(ImportBaza, ARolledBackImportSaysSoFirstAndAStopNothingElse)
{
    zapisanyZakres(100, 104);
    // 1 and 3 stored already, 2 and 4 without numbers, 5 stored in the transaction.
    const QByteArray bezNumerow = "nr_recepty_od=\"" + nr(20).toLatin1() + '"';
    const QString plik = plikBloczkow("wycofany.xml", {pad(100), bezNumerow, pad(100), bezNumerow, pad(200)});
    const QString zatrzymany = QStringLiteral("Import został przerwany. Nie zapisano żadnego bloczka z pliku.");
    const QStringList nieZatwierdzony{
        QStringLiteral("Bloczki recept nie zostały zapisane w bazie danych, ponieważ plik z danymi jest używany przez inny "
                       "program.\n\nNie zapisano: pula 5 (Jan Nowak).\n\nUsuń przyczynę i zaimportuj plik ponownie."),
        QStringLiteral("Zestaw o numerach:\n\n") + nr(100) + QLatin1Char('\n') + nr(104) + QStringLiteral("\n\njest już w bazie danych!"),
        QStringLiteral("Pula 2 (Jan Nowak) nie zawiera numerów recept i została pominięta."),
        QStringLiteral("Kolejne wybrane bloczki też zostały pominięte. Liczba takich bloczków: 1.\n\nPominięto: pula 4 (Jan Nowak)."),
        QStringLiteral("Zestawy z kolejnych wybranych bloczków też są już w bazie danych. Liczba takich bloczków: 1.\n\n"
                       "Nie zapisano ponownie: pula 3 (Jan Nowak)."),
    };
    const struct {
        const char* nazwa;
        bool zatrzymaj; // "Przerwij" at the last pad; else a reader holds the file at the commit
        QStringList teksty;
    } przypadki[] = {
        {"stop", true, {zatrzymany}},
        {"commit", false, nieZatwierdzony},
    };
    testenv::krotkieCzekanie(dm.ADOBaza.connection());
    for (const auto& p : przypadki) {
        QList<qsizetype> kroki;
        QStringList t;
        if (p.zatrzymaj) {
            t = importujWszystkie(plik, int(p.teksty.size()),
                                  [&](qsizetype) { return std::make_unique<PostepDoKroku>(kroki, 5); });
        } else {
            testenv::DrugiCzytelnik czytelnik(dm.ADOBaza.path());
            t = importujWszystkie(plik, int(p.teksty.size()));
        }
        EXPECT_EQ(t, p.teksty) << p.nazwa;
        EXPECT_EQ(kolumna(QStringLiteral("select count(*) as n from ZESTAWY_RECEPT"), QStringLiteral("n")),
                  QStringList{QStringLiteral("1")})
            << p.nazwa;
    }
}

// Pads without usable numbers are told like the refused ones: the first in full, then one
// message for the rest (not a message a pad, thousands for a file of thousands).
TEST_F(ImportBaza, PadsWithoutNumbersTellTheFirstThenOneSummary)
{
    QList<QByteArray> pady{"nr_recepty_od=\"" + nr(10).toLatin1() + "\" liczba_recept=\"200000\""};
    for (int i = 0; i < 29; ++i)
        pady << "nr_recepty_od=\"" + nr(20 + i * 10).toLatin1() + '"';
    pady << pad(1000);
    const QStringList t = importujWszystkie(plikBloczkow("bez_numerow.xml", pady), 2);
    EXPECT_EQ(t, (QStringList{QStringLiteral("Pula 1 (Jan Nowak) została pominięta: liczba recept 200000 jest spoza zakresu "
                                             "od 1 do 100000."),
                              QStringLiteral("Kolejne wybrane bloczki też zostały pominięte. Liczba takich bloczków: 29.\n\n"
                                             "Pominięto: pula 2 (Jan Nowak), pula 3 (Jan Nowak), pula 4 (Jan Nowak), pula 5 "
                                             "(Jan Nowak), pula 6 (Jan Nowak) i 24 innych.")}));
    EXPECT_EQ(kolumna(QStringLiteral("select recepty_start from ZESTAWY_RECEPT"), QStringLiteral("recepty_start")),
              QStringList{nr(1000)});
}

// Another program holds numbers of the second pad in its write transaction when the import starts:
// the import waits for its lock and then sees its set, so that pad is refused and the others are
// stored; the file never holds one number twice.
TEST_F(ImportBaza, WaitsForAnotherProgramsSetAndRefusesThePadThatSharesItsNumbers)
{
    wstaw(QStringLiteral("insert into DANE_JEDNOSTKI (nazwa_skrot, umowa, nazwa1, kod) values ('Z', '123456785', 'Zapisany', 0)"), {});
    lekarzWBazie(QStringLiteral("Jan Nowak"), QStringLiteral("44051401359"), QStringLiteral("1"));
    QByteArray xml = "<komunikat><wniosek><umowa_up regon=\"123456785\" nazwa=\"NZOZ\"/>"
                     "<lekarz pesel=\"44051401359\" nazwisko=\"Nowak\" imiona=\"Jan\" nr_prawa=\"1\"/>";
    for (int i = 0; i < 4; ++i)
        xml += "<bloczki nr_recepty_od=\"" + nr(100 + i * 10).toLatin1() + "\" liczba_recept=\"10\"/>";
    xml += "</wniosek></komunikat>";
    QFile f(testenv::path("cztery.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(xml) == xml.size());
    f.close();

    testenv::DrugiProgram a(dm.ADOBaza.path(), nr(112), nr(114));
    ASSERT_TRUE(a.trzyma());
    a.zatwierdzGdyCzeka(dm.ADOBaza);
    OknaImportu okna = OknaImportuProgramu();
    okna.WybierzBloczki = [](const WyborBloczkow& w) { return std::optional(QList<bool>(w.pozycje.size(), true)); };
    okna.Postep = [](qsizetype) { return std::unique_ptr<PostepZapisuBloczkow>(); };
    _Wniosek w;
    PamiecSwiadczeniodawcyDomyslnego pamiec;
    ImportNumerow import{w, pamiec, okna, [](int) {}};
    testenv::dialogs().expectFile(dialogs::Kind::OpenFile, f.fileName());
    testenv::dialogs().expectTask(0);   // load the stored provider
    testenv::dialogs().expectMessage(); // loaded
    testenv::dialogs().expectTask(1);   // not the prescriber's default provider
    testenv::dialogs().expectMessage(); // the second pad refused
    ImportujNumery(import);
    EXPECT_TRUE(a.czekano());
    EXPECT_TRUE(a.zatwierdzil());
    EXPECT_TRUE(ostatni().contains(QStringLiteral("ma wspólne numery recept"))) << ostatni().toStdString();
    EXPECT_EQ(kolumna(QStringLiteral("select recepty_start from ZESTAWY_RECEPT order by recepty_start"),
                      QStringLiteral("recepty_start")),
              (QStringList{nr(100), nr(112), nr(120), nr(130)}));
}

} // namespace
