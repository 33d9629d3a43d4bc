// Print job records: defaults, slot colours and job data, print-list entries and pad totals.
#include "printing/RekordyWydruku.h"

#include <gtest/gtest.h>

namespace {

TEST(DaneRecepty, Domyslne)
{
    const _DaneRecepty r;
    // -1 stands for "not set" here and in the two pad fields below. PrzypiszBloczek relies on it
    // to find covers that have no pad count yet.
    EXPECT_EQ(r.idz, -1);
    EXPECT_EQ(r.lek_pwzkod, QStringLiteral("TAK"));
    EXPECT_EQ(r.recepty_ilosc, 300);
    EXPECT_TRUE(r.lek_drukuj && r.sw_drukuj && r.sw_drukuj_regon);
    EXPECT_FALSE(r.data_druk.isValid()); // never printed
    EXPECT_EQ(r.nrBloczka, -1);
    EXPECT_EQ(r.liczbaBloczkow, -1);
}

TEST(PrzelewDane, DeklaracjaToPoprzedniMiesiac)
{
    // January checks the step back over the year's end: from 2025-01-15 the declaration is 12 of
    // 2024, with the month written first.
    const struct {
        QDate dzis;
        const char* deklaracja;
    } przypadki[] = {
        {QDate(2025, 1, 15), "122024"},
        {QDate(2025, 3, 31), "022025"},   // 31 March back one month: February
        {QDate(2024, 11, 1), "102024"},
    };
    for (const auto& p : przypadki) {
        // The day is passed in, so the result does not depend on when the test runs;
        // DzisiajZZegara covers the constructor that reads the clock.
        const _PrzelewDane d(p.dzis);
        EXPECT_EQ(d.deklaracja, QString::fromLatin1(p.deklaracja)) << p.dzis.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(d.data, p.dzis.startOfDay());
    }
    const _PrzelewDane d(QDate(2025, 1, 15));
    EXPECT_EQ(d.nrDeklaracji, QStringLiteral("01"));
    EXPECT_EQ(d.rodzaj, 1);
    EXPECT_EQ(d.trybPola04, 1);
    EXPECT_EQ(d.przesuniecieBlankietu, 13);
    EXPECT_EQ(d.przekaz, 0);
    EXPECT_FALSE(d.nadrukNaBlankiet);
}

TEST(PrzelewDane, DzisiajZZegara)
{
    const _PrzelewDane d;
    EXPECT_EQ(d.data.date(), QDate::currentDate());
    EXPECT_EQ(d.deklaracja, QDate::currentDate().addMonths(-1).toString(QStringLiteral("MMyyyy")));
}

TEST(Blankiet, DomyslneIUstawienia)
{
    _Blankiet b;
    EXPECT_EQ(b.kolorTla, 12044540);
    // The lowest byte is red: 252 + 200 * 256 + 183 * 65536 = 12044540. By the same order the line
    // colour 255 below is pure red.
    EXPECT_EQ(b.kolorTla, 252 | (200 << 8) | (183 << 16));   // 0x00BBGGRR
    EXPECT_EQ(b.kolorTekstu, 0);
    EXPECT_EQ(b.kolorLinii, 255);
    EXPECT_EQ(b.recepta, _DaneRecepty());
    EXPECT_FALSE(b.ramka || b.drukujPWZ || b.rysujLinie || b.pogrubioneLinie || b.liniePodzialu
                 || b.centrujSwiadczeniodawce);

    // Each setter gets a different colour, so one that wrote to the wrong field would show up in
    // the checks.
    UstawKolorTla(b, 0x00FF0000);
    UstawKolorTekstu(b, 0x000000FF);
    UstawKolorLinii(b, 0x0000FF00);
    EXPECT_EQ(b.kolorTla, 0x00FF0000);
    EXPECT_EQ(b.kolorTekstu, 0x000000FF);
    EXPECT_EQ(b.kolorLinii, 0x0000FF00);

    _PrzelewDane p(QDate(2025, 1, 15));
    p.rodzaj = RodzajWydruku::Recepty;
    p.tytulem = QStringLiteral("tytuł");
    p.kwota = 12.5;
    UstawPrzelew(b, p);
    EXPECT_EQ(b.przelew, p);
    // Changed after the call to show that the slot holds its own copy of the job data.
    p.tytulem = QStringLiteral("inny");
    EXPECT_EQ(b.przelew.tytulem, QStringLiteral("tytuł"));
}

_DaneRecepty wpis(const char* numer)
{
    _DaneRecepty r;
    // Any value but the default -1 will do; it keeps a real entry from being equal to an empty
    // slot.
    r.idz = 10;
    r.numerRecepty = QString::fromLatin1(numer);
    return r;
}

_DaneRecepty okladka(int liczbaBloczkow)
{
    _DaneRecepty r;
    r.okladka = true;
    r.liczbaBloczkow = liczbaBloczkow;
    return r;
}

TEST(ListaWydruku, DodajIPobierz)
{
    __RecpetyDruk lista;
    EXPECT_EQ(lista.naStronie, 0);
    EXPECT_EQ(lista.stos, 0);
    for (const char* n : {"1", "2", "3", "4", "5"})
        DodajRecepte(lista, wpis(n));
    ASSERT_EQ(lista.recepty.size(), 5);

    _DaneRecepty ostatni = PobierzRecepte(lista, 4);
    EXPECT_EQ(ostatni.numerRecepty, QStringLiteral("5"));
    EXPECT_FALSE(ostatni.pusta);
    // PobierzRecepte returns a copy, so editing the result must leave the list untouched.
    ostatni.numerRecepty = QStringLiteral("zmieniony");
    EXPECT_EQ(lista.recepty.at(4).numerRecepty, QStringLiteral("5"));

    _DaneRecepty pustySlot;
    pustySlot.pusta = true;
    // Just past the end, far past it and negative: each gives a default entry marked pusta instead
    // of failing, so a page with more slots than entries can still be filled.
    for (const int i : {5, 17, -1})
        EXPECT_EQ(PobierzRecepte(lista, i), pustySlot) << i;
    EXPECT_EQ(PobierzRecepte(__RecpetyDruk(), 0), pustySlot);
}

TEST(ListaWydruku, DodajKopiuje)
{
    __RecpetyDruk lista;
    _DaneRecepty r = wpis("1");
    DodajRecepte(lista, r);
    r.numerRecepty = QStringLiteral("2");
    EXPECT_EQ(lista.recepty.at(0).numerRecepty, QStringLiteral("1"));
}

TEST(ListaWydruku, PrzypiszBloczek)
{
    __RecpetyDruk lista;
    DodajRecepte(lista, okladka(-1));
    DodajRecepte(lista, wpis("1"));
    DodajRecepte(lista, okladka(-1));
    DodajRecepte(lista, wpis("2"));
    DodajRecepte(lista, okladka(3));
    // A full copy, so that the comparison below covers every entry and not only the covers.
    const __RecpetyDruk przed = lista;

    // -1 is the mark for "no count yet", so assigning it changes nothing.
    PrzypiszBloczek(lista, -1);
    EXPECT_EQ(lista, przed);

    // Stamps the covers at 0 and 2, which still hold -1. The cover at 4 already has 3 and keeps
    // it.
    PrzypiszBloczek(lista, 4);
    EXPECT_EQ(lista.recepty.at(0).liczbaBloczkow, 4);
    EXPECT_EQ(lista.recepty.at(2).liczbaBloczkow, 4);
    EXPECT_EQ(lista.recepty.at(4).liczbaBloczkow, 3);
    // Form entries keep their -1.
    EXPECT_EQ(lista.recepty.at(1).liczbaBloczkow, -1);
    EXPECT_EQ(lista.recepty.at(3).liczbaBloczkow, -1);

    // A later run stamps only the covers added since.
    DodajRecepte(lista, okladka(-1));
    // The new cover is entry 5 and gets 2, while entry 0 keeps the 4 of the earlier run.
    // PrzypiszBloczek can therefore be called after each batch added to the same list.
    PrzypiszBloczek(lista, 2);
    EXPECT_EQ(lista.recepty.at(0).liczbaBloczkow, 4);
    EXPECT_EQ(lista.recepty.at(5).liczbaBloczkow, 2);
}

} // namespace
