// Records of issued prescriptions, dimension sets, dictionaries, invoice settings, MD5 and pads.
#include "data/Bloczki.h"
#include "data/DataModuleFak.h"
#include "data/MD5.h"
#include "data/RekordyRecept.h"
#include "data/Slowniki.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include <QSqlField>
#include <QSqlRecord>

namespace {

// ----- dimension sets ------------------------------------------------------------------------

TEST(Wymiary, ZestawNienazwanyIZestawyNazwane)
{
    const _ReceptyWymiary w;
    EXPECT_TRUE(w.Nazwa.isEmpty());
    EXPECT_EQ(w.WysRec, 200);
    EXPECT_EQ(w.SzerRec, 98);
    EXPECT_EQ(w.WysRamkiDataW, 20);
    EXPECT_EQ(w.WysRamkiDataR, 20);
    EXPECT_EQ(w.SzerOddzial, w.SzerRec - w.PacSzer);
    EXPECT_FALSE(w.ukryjDatewystawienia);

    // The numbered constructor changes only the name and the two date frames. The number is simply
    // written into the name, so it is not limited to the three sets the program holds.
    const _ReceptyWymiary z2(2);
    EXPECT_EQ(z2.Nazwa, QStringLiteral("zestaw 2"));
    EXPECT_EQ(z2.WysRamkiDataW, 17);
    EXPECT_EQ(z2.WysRamkiDataR, 17);
    // Apart from the name and the two date frames the named defaults are the unnamed ones.
    _ReceptyWymiary z2b = z2;
    z2b.Nazwa.clear();
    z2b.WysRamkiDataW = z2b.WysRamkiDataR = 20;
    EXPECT_EQ(z2b, w);

    EXPECT_EQ(_ReceptyWymiary(12).Nazwa, QStringLiteral("zestaw 12"));
}

TEST(Wymiary, ZestawyProgramu)
{
    EXPECT_EQ(gWymiary1.Nazwa, QStringLiteral("zestaw 1"));
    EXPECT_EQ(gWymiary2.Nazwa, QStringLiteral("zestaw 2"));
    EXPECT_EQ(gWymiary3.Nazwa, QStringLiteral("zestaw 3"));
    // Comparing addresses shows that both names stand for one object, so a change through either
    // is seen through the other; a copy would pass a comparison of values.
    EXPECT_EQ(&gZestawWymiarow2, &gWymiary2);
    EXPECT_EQ(gWymiary3.WysRamkiDataR, 17);
    // Each start begins with the named defaults: nothing keeps the sets between runs.
    EXPECT_EQ(gWymiary1, _ReceptyWymiary(1));
    EXPECT_EQ(gWymiary2, _ReceptyWymiary(2));
    EXPECT_EQ(gWymiary3, _ReceptyWymiary(3));
}

TEST(Wymiary, SzerokoscObokRamkiPacjenta)
{
    _ReceptyWymiary w(1);
    w.SzerRec = 90;
    w.PacSzer = 70;
    // Assigning SzerRec or PacSzer does not update SzerOddzial, so this call must follow each
    // change. The difference is not raised to zero: 90 - 95 gives -5.
    w.PrzeliczSzerokoscOddzialu();
    EXPECT_EQ(w.SzerOddzial, 20);
    w.PacSzer = 95;
    w.PrzeliczSzerokoscOddzialu();
    EXPECT_EQ(w.SzerOddzial, -5);
}

TEST(Wymiary, PrzywrocDomyslneZachowujeNazwe)
{
    _ReceptyWymiary w(2);
    w.Nazwa = QStringLiteral("mój zestaw");
    w.MargX = 5;
    w.SzerRec = 110;
    w.SzerOddzial = 1;
    w.ukryjDatewystawienia = true;
    // Everything but Nazwa returns to the unnamed defaults, even for a set built with a number, so
    // the result is not the same as a new _ReceptyWymiary(2). SzerOddzial is derived again from
    // the default widths, which replaces the 1 set above.
    w.PrzywrocDomyslne();
    _ReceptyWymiary oczekiwany;
    oczekiwany.Nazwa = QStringLiteral("mój zestaw");
    EXPECT_EQ(w, oczekiwany);
    EXPECT_EQ(w.WysRamkiDataW, 20);   // the unnamed 20, not the named 17
    EXPECT_EQ(w.SzerOddzial, 23);
}

// ----- issued prescription -------------------------------------------------------------------

TEST(Recepta, Domyslne)
{
    const _ReceptaInfo r;
    EXPECT_EQ(r.idr, -1);
    EXPECT_TRUE(r.Leki.isEmpty());
    EXPECT_EQ(r.uprawnienia, QStringLiteral("X"));
    EXPECT_EQ(r.oddzialNFZ, QStringLiteral("X"));
    EXPECT_TRUE(r.typRecepty.isEmpty());
    EXPECT_EQ(r.data.date(), QDate::currentDate());
    // The default is today at midnight, without the time of creation, and data_realizacji starts
    // equal to it.
    EXPECT_EQ(r.data.time(), QTime(0, 0));
    EXPECT_EQ(r.data_realizacji, r.data);
    EXPECT_FALSE(r.cykliczna || r.proF || r.proA || r.Realizacja || r.Nadruk);
    EXPECT_EQ(r.Wymiary, _ReceptyWymiary());
    EXPECT_EQ(r.Pacjent.idp, -1);
    EXPECT_EQ(r.Wystawca.ids, -1);

    const _LekInfo l;
    EXPECT_EQ(l.Ilosc, QStringLiteral("1"));
    EXPECT_EQ(l.odplatnosc, QStringLiteral("100%"));
    EXPECT_EQ(l.idl, -1);

    const _PacjentInfo p;
    EXPECT_EQ(p.uprawnienia, QStringLiteral("X"));
    EXPECT_EQ(p.przewlekle, QStringLiteral("X"));
    // Empty here, while the prescription's own oddzialNFZ starts as "X", so a check for an
    // untouched value differs between the two records.
    EXPECT_TRUE(p.oddzialNFZ.isEmpty());
    EXPECT_EQ(p.inny_dokument_typ, 0);
}

TEST(Recepta, LiniaUlicyPacjenta)
{
    const struct {
        const char *ulica, *dom, *lokal, *linia;
    } przypadki[] = {
        {"Długa", "5", "12", "Długa 5/12"},
        {"Długa", " 5 ", " 12 ", "Długa 5/12"},
        {"Długa", "5", "", "Długa 5"},
        {"Długa", "5", "   ", "Długa 5"},
        {"Długa", "", "12", "Długa 12"},
        {"", "5", "12", "5/12"},
        {"", "", "", ""},
        {"  Wiejska ", "", "", "Wiejska"},
    };
    // Each part is trimmed first, and a part of spaces counts as missing. The slash appears only
    // between a house and a flat number that are both present; a flat alone follows the street
    // after a space, giving "Długa 12". No separator is left at either end when a part is missing.
    for (const auto& p : przypadki) {
        _PacjentInfo pacjent;
        pacjent.ulica = QString::fromUtf8(p.ulica);
        pacjent.numerDomu = QString::fromUtf8(p.dom);
        pacjent.mumerMieszkania = QString::fromUtf8(p.lokal);
        EXPECT_EQ(pacjent.LiniaUlicy(), QString::fromUtf8(p.linia)) << p.ulica << "|" << p.dom << "|" << p.lokal;
    }
}

_LekInfo lek(const char* nazwa)
{
    _LekInfo l;
    l.nazwa = QString::fromLatin1(nazwa);
    return l;
}

TEST(Recepta, DodajLekKopiuje)
{
    _ReceptaInfo r;
    _LekInfo l = lek("A");
    // DodajLek stores a copy, so later changes to l do not reach the prescription. PobierzLek
    // gives access to the stored line itself: writing through it changes r.Leki.
    DodajLek(r, l);
    l.nazwa = QStringLiteral("zmieniony");
    ASSERT_EQ(LiczbaLekow(r), 1);
    EXPECT_EQ(PobierzLek(r, 0).nazwa, QStringLiteral("A"));
    PobierzLek(r, 0).Ilosc = QStringLiteral("2");
    EXPECT_EQ(r.Leki.at(0).Ilosc, QStringLiteral("2"));
}

TEST(Recepta, UsunLek)
{
    _ReceptaInfo r;
    DodajLek(r, lek("A"));
    DodajLek(r, lek("B"));
    DodajLek(r, lek("C"));
    // The line is recognised by identity, not by value, so it has to come from PobierzLek on the
    // same prescription. The remaining lines move up: B goes to index 0 and C to 1, so indexes
    // held from before the removal no longer fit.
    UsunLek(r, PobierzLek(r, 0));
    ASSERT_EQ(LiczbaLekow(r), 2);
    EXPECT_EQ(PobierzLek(r, 0).nazwa, QStringLiteral("B"));
    EXPECT_EQ(PobierzLek(r, 1).nazwa, QStringLiteral("C"));

    // A line equal in value but not taken from this prescription removes nothing.
    const _LekInfo obcy = lek("B");
    UsunLek(r, obcy);
    EXPECT_EQ(LiczbaLekow(r), 2);

    // Removing through a copy of the prescription leaves the original alone.
    _ReceptaInfo kopia = r;
    UsunLek(kopia, PobierzLek(kopia, 1));
    EXPECT_EQ(LiczbaLekow(kopia), 1);
    EXPECT_EQ(LiczbaLekow(r), 2);

    UsunLek(kopia, PobierzLek(kopia, 0));
    EXPECT_EQ(LiczbaLekow(kopia), 0);
}

TEST(Recepta, LekRecepturowyLubPsychotropowy)
{
    _ReceptaInfo r;
    EXPECT_FALSE(CzyLekRecepturowyLubPsychotropowy(r));
    DodajLek(r, lek("A"));
    DodajLek(r, lek("B"));
    EXPECT_FALSE(CzyLekRecepturowyLubPsychotropowy(r));
    // One flag on one line is enough. The flag on B is cleared before A gets the other one, so
    // each flag is tested alone and on a different line.
    PobierzLek(r, 1).psychotrop = true;
    EXPECT_TRUE(CzyLekRecepturowyLubPsychotropowy(r));
    PobierzLek(r, 1).psychotrop = false;
    PobierzLek(r, 0).receptura = true;
    EXPECT_TRUE(CzyLekRecepturowyLubPsychotropowy(r));
}

// ----- layout templates ----------------------------------------------------------------------

TEST(Szablony, ZnajdzZestaw)
{
    _ReceptaParamZestawy lista;
    EXPECT_EQ(ZnajdzZestaw(lista, QStringLiteral("Domyślny")), nullptr);
    _ReceptaParamSet a;
    a.Nazwa = QStringLiteral("Domyślny");
    _ReceptaParamSet b;
    b.Nazwa = QStringLiteral("Domyślny");
    b.FormatDaty = QStringLiteral("drugi");
    lista << a << b;
    EXPECT_EQ(LiczbaZestawow(lista), 2);
    // With two sets of the same name the first wins, and the address shows that the result points
    // into lista instead of at a copy. The name must match exactly, including case and trailing
    // spaces; otherwise the result is null.
    EXPECT_EQ(ZnajdzZestaw(lista, QStringLiteral("Domyślny")), &PobierzZestaw(lista, 0));
    EXPECT_EQ(ZnajdzZestaw(lista, QStringLiteral("domyślny")), nullptr);
    EXPECT_EQ(ZnajdzZestaw(lista, QStringLiteral("Domyślny ")), nullptr);
    EXPECT_TRUE(gSzablonyRecept.isEmpty());
}

TEST(Szablony, DomyslnyStylElementu)
{
    const _ReceptaParamItem i;
    EXPECT_EQ(i.Czcionka, QStringLiteral("Tahoma"));
    EXPECT_DOUBLE_EQ(i.Wielkosc, 3.5);
    EXPECT_DOUBLE_EQ(i.X, 3.0);
    EXPECT_DOUBLE_EQ(i.Y, 0.6);
    EXPECT_EQ(i.Wyrownanie, 0);
    EXPECT_EQ(_ReceptaParamSet().Pozycje.size(), 50u);
}

TEST(Szablony, FormatujDateRecepty)
{
    _ReceptaParamSet s;
    const struct {
        const char* wzor;
        QDate data;
        const char* wynik;
    } przypadki[] = {
        {"dd.X.rrrr", QDate(2023, 11, 5), "05.XI.2023"},
        {"dd X rrrr", QDate(2023, 11, 5), "05 XI 2023"},
        {"dd.X.rrrr", QDate(2024, 4, 30), "30.IV.2024"},
        {"dd.X.rrrr", QDate(2024, 9, 1), "01.IX.2024"},
        {"dd-mm-rrrr", QDate(2023, 11, 5), "05-11-2023"},
        {"DD.X.RRRR", QDate(2023, 11, 5), "05.X.2023"},   // not the Roman form: X is a literal
        {"d/m/yy", QDate(2023, 3, 5), "5-3-23"},
        {"dd.mm.RrRr 'r.'", QDate(2023, 3, 5), "05.03.2023 r."},
        {"", QDate(2023, 3, 5), ""},
    };
    // In these patterns m is the month and r, in either case, is the year. A slash comes out as a
    // hyphen, and text in single quotes is copied without the quotes. The lower-case patterns
    // dd.X.rrrr and dd X rrrr turn X into a Roman month, so November gives XI; in capitals the X
    // stays a plain letter.
    for (const auto& p : przypadki) {
        s.FormatDaty = QString::fromLatin1(p.wzor);
        EXPECT_EQ(FormatujDateRecepty(s, p.data), QString::fromLatin1(p.wynik)) << p.wzor;
    }
    s.FormatDaty = QStringLiteral("dd.X.rrrr");
    EXPECT_EQ(FormatujDateRecepty(s, QDateTime(QDate(2023, 12, 9), QTime(15, 0))), QStringLiteral("09.XII.2023"));
}

TEST(ERecepty, ListaProgramuPusta)
{
    EXPECT_TRUE(gEReceptyLista.pozycje.isEmpty());
    EXPECT_EQ(gEReceptyLista.liczbaWPierwszejCzesci, 3);
    // Two names for one object: what is put into the list through one is seen through the other.
    EXPECT_EQ(&gERecepty, &gEReceptyLista);
}

// ----- invoice settings ----------------------------------------------------------------------

QSqlRecord wiersz(std::initializer_list<std::pair<const char*, QVariant>> kolumny)
{
    QSqlRecord r;
    for (const auto& [nazwa, wartosc] : kolumny) {
        // The column type follows the value, so 0 arrives as an integer and a name as text. A
        // column left out of kolumny does not exist in the record, which is how the missing-column
        // case is made.
        QSqlField f(QString::fromLatin1(nazwa), wartosc.metaType());
        f.setValue(wartosc);
        r.append(f);
    }
    return r;
}

TEST(Faktury, Domyslne)
{
    const UstawieniaFaktury u;
    EXPECT_EQ(u.MiejsceWystawienia, QStringLiteral("Gdańsk"));
    EXPECT_EQ(u.NR1, QStringLiteral("00 0000 0000 0000 0000 0000 0000"));
    EXPECT_EQ(u.DomyslnyTerminPlatnosci, 14);
    EXPECT_TRUE(u.SYMBOL_WALUTY);
    EXPECT_EQ(u.STOPKA_ALIGN, 2);
    EXPECT_EQ(u.STOPKA_LOGO_ALIGN, 1);
    EXPECT_EQ(gUstawieniaDokumentow.STOPKA_ALIGN, 2);
}

TEST(Faktury, WczytanieWierszaPoprawiaWartosci)
{
    struct P {
        int sumuj, wyliczenie, align, logoAlign, symbol;
        int eSumuj, eWyliczenie, eAlign, eLogoAlign;
        bool eSymbol;
    };
    // Values outside the accepted codes are replaced: SumujPodatek and TypWyliczenia keep 2 but
    // turn 0 and 7 into 1, STOPKA_ALIGN turns 0 into 2, and STOPKA_LOGO_ALIGN turns 0 into 1.
    // SYMBOL_WALUTY is true for 1 alone, so 2 gives false just as 0 does.
    const P przypadki[] = {
        {0, 0, 0, 0, 1, 1, 1, 2, 1, true},
        {7, 7, 1, 3, 2, 1, 1, 1, 3, false},
        {2, 2, 3, 2, 0, 2, 2, 3, 2, false},
    };
    for (const P& p : przypadki) {
        UstawieniaFaktury u;
        WczytajUstawieniaFakturyZWiersza(
            wiersz({{"Nazwa", QStringLiteral("Przychodnia")}, {"SumujPodatek", p.sumuj},
                    {"TypWyliczenia", p.wyliczenie}, {"STOPKA_ALIGN", p.align},
                    {"STOPKA_LOGO_ALIGN", p.logoAlign}, {"SYMBOL_WALUTY", p.symbol},
                    {"DomyslnyTerminPlatnosci", 30}}),
            u);
        EXPECT_EQ(u.Nazwa, QStringLiteral("Przychodnia"));
        EXPECT_EQ(u.SumujPodatek, p.eSumuj) << p.sumuj;
        EXPECT_EQ(u.TypWyliczenia, p.eWyliczenie) << p.wyliczenie;
        EXPECT_EQ(u.STOPKA_ALIGN, p.eAlign) << p.align;
        EXPECT_EQ(u.STOPKA_LOGO_ALIGN, p.eLogoAlign) << p.logoAlign;
        EXPECT_EQ(u.SYMBOL_WALUTY, p.eSymbol) << p.symbol;
        EXPECT_EQ(u.DomyslnyTerminPlatnosci, 30);
        EXPECT_EQ(u.Nip, QStringLiteral("{nip}"));   // no column: kept
    }
}

TEST(Faktury, WczytanieZTabeliUstawien)
{
    TDataModuleFak dm;
    ASSERT_EQ(dm.PolaczZPlikiem(testenv::copyTemplate()), TDataModuleFak::WynikPolaczenia::Polaczono);
    // The loader writes into this program-wide record. The snapshot shows that neither failure, no
    // table or no row, changes it.
    const UstawieniaFaktury przed = gUstawieniaFaktury;
    // The schema has no such table: the loader says so and keeps the record.
    EXPECT_FALSE(WczytajUstawieniaFaktury(dm));
    ASSERT_TRUE(dm.WykonajSQL("create table USTAWIENIA (id integer primary key, Nazwa text, Stopka text, "
                              "SumujPodatek integer, STOPKA_ALIGN integer, SYMBOL_WALUTY integer)",
                              false));
    EXPECT_FALSE(WczytajUstawieniaFaktury(dm)); // no row
    EXPECT_EQ(gUstawieniaFaktury, przed);
    ASSERT_TRUE(dm.WykonajSQL("insert into USTAWIENIA (Nazwa, Stopka, SumujPodatek, STOPKA_ALIGN, SYMBOL_WALUTY) "
                              "values ('Przychodnia', 'stopka', 0, 0, 1)",
                              false));
    // With two rows in the table the values of the first are used. Its stored zeros are corrected
    // on loading, just as in a hand-made record.
    ASSERT_TRUE(dm.WykonajSQL("insert into USTAWIENIA (Nazwa) values ('drugi')", false));
    EXPECT_TRUE(WczytajUstawieniaFaktury(dm));
    EXPECT_EQ(gUstawieniaFaktury.Nazwa, QStringLiteral("Przychodnia"));
    EXPECT_EQ(gUstawieniaFaktury.Stopka, QStringLiteral("stopka"));
    EXPECT_EQ(gUstawieniaFaktury.SumujPodatek, 1);
    EXPECT_EQ(gUstawieniaFaktury.STOPKA_ALIGN, 2);
    EXPECT_TRUE(gUstawieniaFaktury.SYMBOL_WALUTY);
    EXPECT_EQ(gUstawieniaFaktury.Nip, QStringLiteral("{nip}"));
    // Puts the shared record back to its defaults, so the values loaded here do not reach other
    // tests in the same process.
    gUstawieniaFaktury = UstawieniaFaktury();
}

TEST(Faktury, NazwaTypuDokumentu)
{
    // The first argument picks the document type. The second adds the advance (1) or final (2)
    // wording and 0 adds nothing; types 4, 5 and 6 show no trace of it. With the last argument
    // false the leading "Faktura" is dropped and the advance wording goes into brackets. An
    // unknown type such as 7 gives an empty text.
    EXPECT_EQ(NazwaTypuDokumentu(1, 1, true), QStringLiteral("Faktura zaliczkowa VAT"));
    EXPECT_EQ(NazwaTypuDokumentu(1, 1, false), QStringLiteral("(zaliczkowa) VAT"));
    EXPECT_EQ(NazwaTypuDokumentu(2, 0, true), QStringLiteral("Faktura VAT UE"));
    EXPECT_EQ(NazwaTypuDokumentu(2, 0, false), QStringLiteral("VAT UE"));
    EXPECT_EQ(NazwaTypuDokumentu(103, 2, true), QStringLiteral("Faktura końcowa (k) marża"));
    EXPECT_EQ(NazwaTypuDokumentu(4, 9, true), QStringLiteral("pro forma"));
    EXPECT_EQ(NazwaTypuDokumentu(5, 2, true), QStringLiteral("Rachunek"));
    EXPECT_EQ(NazwaTypuDokumentu(6, 1, false), QStringLiteral("Zamówienie"));
    EXPECT_EQ(NazwaTypuDokumentu(7, 0, true), QString());
}

TEST(Faktury, TekstyKolumn)
{
    EXPECT_EQ(TekstOkresuCyklicznego(1), QStringLiteral("miesiąc"));
    EXPECT_EQ(TekstOkresuCyklicznego(6), QStringLiteral("pół roku"));
    EXPECT_EQ(TekstOkresuCyklicznego(4), QString());
    EXPECT_EQ(TekstMiesiacaStartu(3, QStringLiteral("2024")), QStringLiteral("03-2024"));
    EXPECT_EQ(TekstMiesiacaStartu(11, QStringLiteral("2024")), QStringLiteral("11-2024"));
    EXPECT_EQ(TekstTypuPrzelewu(2), QStringLiteral("ZUS"));
    EXPECT_EQ(TekstTypuPrzelewu(4), QString());
    EXPECT_EQ(TekstWplaty(1), QStringLiteral("Tak"));
    EXPECT_EQ(TekstWplaty(0), QString());
    EXPECT_EQ(TekstDatyFaktury(QDateTime(QDate(2024, 3, 5), QTime(10, 0))), QStringLiteral("05-03-2024"));
    // Days are counted from 30 December 1899, which makes 9 April 1900 day 100. Dates before it
    // are shown as an empty text, so a date near the zero day does not appear on an invoice as a
    // real one.
    EXPECT_EQ(TekstDatyFaktury(QDate(1900, 4, 9).startOfDay()), QStringLiteral("09-04-1900")); // day 100
    EXPECT_EQ(TekstDatyFaktury(QDate(1900, 4, 8).startOfDay()), QString());                    // day 99
}

TEST(Faktury, KursyWaluty)
{
    Waluty w;
    w.append(Waluta{QStringLiteral("euro"), QStringLiteral("EUR"), 4.3, 4.2, 4.4});
    w.append(Waluta{QStringLiteral("euro bis"), QStringLiteral("EUR"), 1, 1, 1});
    // The currency is found by its code, not its name. An unknown code returns false and leaves
    // the list as it was.
    EXPECT_TRUE(UstawKursyWaluty(w, QStringLiteral("EUR"), 4.5, 4.4, 4.6));
    EXPECT_DOUBLE_EQ(w[0].KURS_SREDNI, 4.5);
    EXPECT_DOUBLE_EQ(w[1].KURS_SREDNI, 1.0);   // only the first match
    const Waluty przed = w;
    EXPECT_FALSE(UstawKursyWaluty(w, QStringLiteral("USD"), 9, 9, 9));
    EXPECT_EQ(w, przed);
    // LiczbaWalut counts the program's own list, so the two entries in w do not show here.
    EXPECT_EQ(LiczbaWalut(), 0);
}

// ----- dictionaries --------------------------------------------------------------------------

TEST(Adres, DwieLiniePieczatki)
{
    struct {
        const char *ulica, *dom, *lokal, *kod, *miejscowosc;
        const char *linia1, *linia2;
    } przypadki[] = {
        {"Polna", "5", "12", "80-001", "Gdańsk", "Polna 5 12", "80-001 Gdańsk"},
        {"Polna", "5", "", "80-001", "Gdańsk", "Polna 5", "80-001 Gdańsk"},
        {"", "", "", "", "Żółkiewka", "", "Żółkiewka"},
        {"Polna", "", "", "80-001", "", "Polna", "80-001"},
        {"", "", "", "", "", "", ""},
    };
    for (const auto& p : przypadki) {
        // The same lines from a place of practice and from the file's provider.
        SL_Miejsce m;
        _Wniosek w;
        // Both types are reached through their common base Adres, so one set of rules serves both.
        // Missing parts leave no stray space. Here house and flat are joined by a space, "5 12",
        // unlike the slash in the patient's street line.
        for (Adres* a : {static_cast<Adres*>(&m), static_cast<Adres*>(&w)}) {
            a->ulica = QString::fromUtf8(p.ulica);
            a->nr_domu = QString::fromUtf8(p.dom);
            a->nr_lokalu = QString::fromUtf8(p.lokal);
            a->kod_poczt = QString::fromUtf8(p.kod);
            a->miejscowosc = QString::fromUtf8(p.miejscowosc);
            EXPECT_EQ(a->LiniaUlicy(), QString::fromUtf8(p.linia1)) << p.linia1;
            EXPECT_EQ(a->LiniaMiejscowosci(), QString::fromUtf8(p.linia2)) << p.linia2;
        }
    }
}

TEST(Miejsca, ListaKopiujeMiejsca)
{
    SL_Miejsca lista;
    EXPECT_EQ(lista.LiczbaMiejsc(), 0);
    SL_Miejsce m;
    EXPECT_EQ(m.typ, 0);
    m.kod_miejsca = QStringLiteral("M1");
    m.miejscowosc = QStringLiteral("Gdańsk");
    // The list keeps a copy, so m can be changed and added again without altering the entry
    // already stored.
    lista.DodajMiejsce(m);
    m.miejscowosc = QStringLiteral("Sopot");
    EXPECT_EQ(lista.Miejsce(0).miejscowosc, QStringLiteral("Gdańsk"));

    lista.DodajMiejsce(m);
    ASSERT_EQ(lista.LiczbaMiejsc(), 2);
    EXPECT_EQ(lista.Miejsce(1).miejscowosc, QStringLiteral("Sopot"));

    // A second message empties the list first.
    lista.Wyczysc();
    m.kod_miejsca = QStringLiteral("M9");
    lista.DodajMiejsce(m);
    ASSERT_EQ(lista.LiczbaMiejsc(), 1);
    EXPECT_EQ(lista.Miejsce(0).kod_miejsca, QStringLiteral("M9"));
}

TEST(Slowniki, InstancjeProgramu)
{
    EXPECT_EQ(gMiejsca.LiczbaMiejsc(), 0);
    EXPECT_EQ(gSlownik.rodzaj, 1);
    EXPECT_TRUE(gSlownik.pozycje.isEmpty());
    EXPECT_TRUE(gICD9.pozycje.isEmpty() && gICD9.wyszukane.isEmpty() && gICD9.indeksy.isEmpty());

    ICD9Item a;
    a.kod = QStringLiteral("89");
    ICD9Item b;
    b.kod = QStringLiteral("89.01");
    a.podpozycje.append(b);
    ICD9Item kopia = a;
    EXPECT_EQ(kopia, a);
    // Sub-items belong to their parent's value: changing one in the copy leaves the original tree
    // as it was.
    kopia.podpozycje[0].kod = QStringLiteral("89.02");
    EXPECT_EQ(a.podpozycje[0].kod, QStringLiteral("89.01"));
}

// ----- MD5 -----------------------------------------------------------------------------------

TEST(MD5, WektoryRFC1321)
{
    const std::pair<const char*, const char*> wektory[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    // One object hashes the texts in turn, so HashString must start afresh each time; anything
    // left from the previous text would spoil the next digest. The digest is in capital hex
    // digits, which matters to code comparing it as text.
    TMD5 md5;
    EXPECT_TRUE(md5.OutputString.isEmpty());
    for (const auto& [tekst, skrot] : wektory) {
        md5.SetInputString(QString::fromLatin1(tekst));
        md5.HashString();
        EXPECT_EQ(md5.OutputString, QString::fromLatin1(skrot)) << tekst;
    }
}

TEST(MD5, GraniceBlokow)
{
    // 55 bytes fit one block with the padding, 56 and 64 need two.
    const std::pair<int, const char*> wektory[] = {
        {55, "EF1772B6DFF9A122358552954AD0DF65"},
        {56, "3B0C8AC703F828B04C6C197006D17218"},
        {64, "014842D480B571495A4A0363793F7367"},
    };
    TMD5 md5;
    for (const auto& [n, skrot] : wektory) {
        // MD5 appends the byte 0x80 and an 8-byte length: 55 + 9 = 64 fills one block exactly,
        // while 56 + 9 = 65 needs a second. Setting InputString directly works as well as
        // SetInputString.
        md5.InputString = QString(n, u'a');
        md5.HashString();
        EXPECT_EQ(md5.OutputString, QString::fromLatin1(skrot)) << n;
    }
}

TEST(MD5, ZeroKonczyTekstDrugiSkrotZastepuje)
{
    TMD5 md5;
    // MDString reads up to the first zero byte, so this gives the digest of "abc" alone. Data that
    // may contain zero bytes would be hashed only in part.
    md5.MDString("abc\0def");
    EXPECT_EQ(md5.OutputString, QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    md5.MDString("");
    EXPECT_EQ(md5.OutputString, QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
}

TEST(MD5, PolskieZnakiWStronieKodowej1250)
{
    // Each Polish letter becomes one byte in code page 1250, and a character it lacks, such as ж,
    // becomes a question mark. Texts that differ only in such characters therefore end up with the
    // same bytes and the same digest.
    EXPECT_EQ(NaCP1250(QStringLiteral("żółć ĄŚ")), QByteArray("\xBF\xF3\xB3\xE6 \xA5\x8C"));
    EXPECT_EQ(NaCP1250(QStringLiteral("€ж")), QByteArray("\x80?"));
    TMD5 md5;
    md5.InputString = QStringLiteral("zażółć");
    md5.HashString();
    TMD5 wzor;
    // MDString takes bytes as they are, while InputString is converted to code page 1250 before
    // hashing. The word is 6 bytes long there but 10 in UTF-8, so another encoding would change
    // the digest.
    wzor.MDString("za\xBF\xF3\xB3\xE6");
    EXPECT_EQ(md5.OutputString, wzor.OutputString);
    EXPECT_EQ(md5.OutputString, QStringLiteral("9CEA8C9328255B093805B4313D1C543D"));
}

// ----- pads ----------------------------------------------------------------------------------

_Bloczek bloczek(int lp, int liczba)
{
    _Bloczek b;
    b.lp = lp;
    b.liczba_recept = liczba;
    b.nr_od = QStringLiteral("0123456789012345678901");
    b.numery << QStringLiteral("A") << QStringLiteral("B");
    return b;
}

TEST(Bloczki, SumaIPobranie)
{
    _Wniosek w;
    EXPECT_EQ(w.typ_pliku, -1);
    EXPECT_EQ(SumaReceptWBloczkach(w), 0);
    w.bloczki << bloczek(1, 100) << bloczek(2, 100) << bloczek(3, 50);
    EXPECT_EQ(SumaReceptWBloczkach(w), 250);

    // The pad comes back as a copy, so changes to its texts or numbers do not reach w. An index
    // below zero or past the end gives a default pad instead of failing.
    _Bloczek b = PobierzBloczek(w, 2);
    EXPECT_EQ(b, w.bloczki.at(2));
    b.numery.append(QStringLiteral("C"));
    b.nr_od.clear();
    EXPECT_EQ(w.bloczki.at(2).numery.size(), 2);
    EXPECT_FALSE(w.bloczki.at(2).nr_od.isEmpty());

    EXPECT_EQ(PobierzBloczek(w, 3), _Bloczek());
    EXPECT_EQ(PobierzBloczek(w, -1), _Bloczek());
}

// Pads kept compactly come back exactly, and a change to one pad of a run that shares its texts
// stays in that pad.
TEST(Bloczki, PadsComeBackExactlyAndAChangeStaysInItsPad)
{
    // The inner parentheses matter: with them decltype sees the expression and its const, without
    // them it would give the member's declared type, QString, which can be assigned to.
    static_assert(!std::is_assignable_v<decltype((std::declval<const _Wniosek&>().bloczki[0].nazwisko)), QString>,
                  "a pad handed out cannot be changed unnoticed: it goes back through ustaw");
    // Pointers to members let the loops below treat each text field alike. A new text field of
    // _Bloczek is covered by them only once it is listed here.
    QString _Bloczek::* const teksty[] = {
        &_Bloczek::nr_prawa, &_Bloczek::pesel,          &_Bloczek::nazwisko, &_Bloczek::imiona,
        &_Bloczek::kod_miejsca, &_Bloczek::telefon,     &_Bloczek::specjalizacja, &_Bloczek::domyslny_swiad,
        &_Bloczek::pieczatka, &_Bloczek::sw_nazwa,      &_Bloczek::sw_regon, &_Bloczek::sw_adres,
        &_Bloczek::sw_ulica, &_Bloczek::sw_miejscowosc, &_Bloczek::sw_regon_tekst, &_Bloczek::nr_od,
        &_Bloczek::nr_do};
    // Pads made here with the same surname share most texts and differ in lp, count, nr_do and the
    // last entry of numery. The count is 10 + lp, so a mixed-up pad also shows in the sum.
    const auto osoba = [](int lp, const char* nazwisko) {
        _Bloczek b = bloczek(lp, 10 + lp);
        b.nazwisko = QString::fromUtf8(nazwisko);
        b.pesel = QStringLiteral("44051401458");
        b.nr_do = QString::number(lp);
        b.numery << QString::number(lp);
        return b;
    };
    // Every text its own, so that no two fields can stand for each other.
    _Bloczek wszystkie = osoba(7, "");
    int n = 0;
    for (QString _Bloczek::*pole : teksty)
        wszystkie.*pole = QStringLiteral("pole %1 Żółć").arg(++n);
    wszystkie.drukuj_zakres = 3;
    wszystkie.pro_auctore = true;
    _Bloczek pusty;
    pusty.lp = 8;

    // The order matters: a run of three, a run of two, a pad sharing no text, an almost empty one,
    // and then Nowak again after the break. Storage that shares texts between neighbours has to
    // handle each of these changes.
    const QList<_Bloczek> pady = {osoba(1, "Żółkiewska"), osoba(2, "Żółkiewska"), osoba(3, "Żółkiewska"),
                                  osoba(4, "Nowak"),      osoba(5, "Nowak"),      wszystkie,
                                  pusty,                  osoba(9, "Nowak")};
    _Wniosek w;
    for (const _Bloczek& b : pady)
        w.bloczki.append(b);
    ASSERT_EQ(w.bloczki.size(), pady.size());
    for (qsizetype i = 0; i < pady.size(); ++i)
        EXPECT_EQ(w.bloczki.at(i), pady.at(i)) << i;
    EXPECT_EQ(SumaReceptWBloczkach(w), 11 + 12 + 13 + 14 + 15 + 17 + 0 + 19);

    // One text of the middle pad of a run changed, then one of each field of the full pad.
    QList<_Bloczek> oczekiwane = pady;
    // at gives a copy, so the change counts only after ustaw. This pad sits between two others of
    // the same run, and neither may pick up the new imiona.
    _Bloczek b = w.bloczki.at(1);
    b.imiona = QStringLiteral("Anna");
    w.bloczki.ustaw(1, b);
    oczekiwane[1] = b;
    for (QString _Bloczek::*pole : teksty) {
        // Each round starts from the stored pad, so the changes add up: after the loop all the
        // listed fields end in an exclamation mark. Comparing inside the loop points to the field
        // that failed.
        _Bloczek c = w.bloczki.at(5);
        (c.*pole).append(QLatin1Char('!'));
        w.bloczki.ustaw(5, c);
        EXPECT_EQ(w.bloczki.at(5), c);
        oczekiwane[5] = c;
    }
    // A pad made the same as the one before it, and one as the one after it.
    w.bloczki.ustaw(4, pady.at(3));
    oczekiwane[4] = pady.at(3);
    _Bloczek jakNastepny = pady.at(2);
    jakNastepny.imiona = QStringLiteral("Anna");
    // Pad 2 gets the same imiona that pad 1 was given above, so the two agree again in the texts
    // of their run, while lp, the count, nr_do and numery still tell them apart.
    w.bloczki.ustaw(2, jakNastepny);
    oczekiwane[2] = jakNastepny;
    for (qsizetype i = 0; i < oczekiwane.size(); ++i)
        EXPECT_EQ(w.bloczki.at(i), oczekiwane.at(i)) << i;

    const _Wniosek kopia = w;
    EXPECT_EQ(kopia, w);
    // A copied _Wniosek is independent: replacing a pad in w must leave kopia with its earlier
    // pad, even if the two share storage until then.
    w.bloczki.ustaw(0, pusty);
    EXPECT_FALSE(kopia == w);
    EXPECT_EQ(kopia.bloczki.at(0), oczekiwane.at(0));
    w.bloczki.clear();
    EXPECT_TRUE(w.bloczki.isEmpty());
}

TEST(Bloczki, NowyBloczek)
{
    const _Bloczek b;
    EXPECT_EQ(b.drukuj_zakres, 0);
    EXPECT_TRUE(b.numery.isEmpty());
    EXPECT_TRUE(b.nr_prawa.isEmpty() && b.sw_regon_tekst.isEmpty());
    EXPECT_FALSE(b.pro_auctore);
}

} // namespace
