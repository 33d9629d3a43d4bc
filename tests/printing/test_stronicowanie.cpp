// Pagination of print lists: page counts in sequence and in stack order, slot placement and
// measures in printer dots, pick-up receipts.
#include "printing/Stronicowanie.h"

#include <gtest/gtest.h>

namespace {

TEST(Stronicowanie, MiaryWPunktachDrukarki)
{
    // 600 dpi, 93.00 mm wide, margins 3.00 mm and 3 mm, no row shift, printable height 9720,
    // top offset 100.
    const MiaryStrony m = WyznaczMiaryStrony(600, 9720, 100, 93.0, 3.0, 3, 0);
    EXPECT_EQ(m.szerokoscFormularza, 2196);
    EXPECT_EQ(m.lewyMargines, 70);
    EXPECT_EQ(m.gornyMargines, 71);
    EXPECT_EQ(m.drugiRzad, 5031);
    EXPECT_EQ(m.liniaPodzialu, 4960);
    // The row shift is whole millimetres rounded to the nearest dot and moves both.
    const MiaryStrony s = WyznaczMiaryStrony(600, 9720, 100, 93.0, 3.0, 3, 2);
    EXPECT_EQ(s.przesuniecieRzedu, 47);   // 2 mm = 47.24 dots
    EXPECT_EQ(s.drugiRzad, 5031 + 47);
    EXPECT_EQ(s.liniaPodzialu, 4960 + 47);
    // Fractions of a millimetre are truncated; whole millimetres rounded: 300 dpi, 3 mm = 35.43.
    const MiaryStrony t = WyznaczMiaryStrony(300, 0, 0, 93.0, 3.0, 3, 0);
    EXPECT_EQ(t.szerokoscFormularza, 1098);
    EXPECT_EQ(t.lewyMargines, 35);
    EXPECT_EQ(t.gornyMargines, 35);
}

TEST(Stronicowanie, LiczbaStronFormularzy)
{
    const struct {
        int wpisy, naStronieDruku, naStronieListy, stos, naPaczke, strony;
    } przypadki[] = {
        {7, 3, 3, 0, 1, 3},        // in sequence
        {5, 1, 1, 0, 1, 5},
        {102, 3, 3, 1, 51, 51},    // two pads raised to three units
        {52, 6, 6, 1, 26, 26},     // two pads raised to six units
        {100, 3, 3, 2, 1, 34},     // unaligned stack order pages as in sequence
        {0, 3, 3, 0, 1, 0},
        {0, 3, 3, 1, 26, 0},
        {60, 3, 3, 1, 26, 26},     // 2 pads and 8 more entries: a third pad, not dropped
        {27, 3, 3, 1, 26, 26},
        {78, 3, 3, 1, 26, 26},
        {79, 3, 3, 1, 26, 52},     // a fourth pad opens a second block of three
        {10, 1, 1, 1, 4, 12},      // one form a page: every pad, the short last one included
        {10, 3, 3, 1, 0, 4},       // a pad length below 1 counts as 1
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(LiczbaStronFormularzy(p.wpisy, p.naStronieDruku, p.naStronieListy, p.stos, p.naPaczke), p.strony)
            << p.wpisy << " entries, " << p.naStronieDruku << " a page, stack " << p.stos << ", pad " << p.naPaczke;
}

QList<int> indeksy(const QList<SlotStrony>& sloty)
{
    QList<int> w;
    for (const SlotStrony& s : sloty)
        w << s.indeks;
    return w;
}

TEST(Stronicowanie, KolejnoscSlotow)
{
    const MiaryStrony m = WyznaczMiaryStrony(600, 9720, 100, 93.0, 3.0, 3, 0);
    // Three a page in sequence, 7 entries: page 3 holds entry 6, then two slots past the end.
    EXPECT_EQ(indeksy(SlotyStrony(3, 3, 0, 3, m)), (QList<int>{6, 7, 8}));
    // Six a page, stack order aligned to pads, L = 26, 52 entries: page 1 holds 0 and 26 in
    // the first row; the other slots lie past the end.
    EXPECT_EQ(indeksy(SlotyStrony(1, 6, 1, 26, m)), (QList<int>{0, 26, 52, 78, 104, 130}));
    // Three a page, unaligned stack order, 7 entries (L = 3).
    EXPECT_EQ(indeksy(SlotyStrony(1, 3, 2, 3, m)), (QList<int>{0, 3, 6}));
    EXPECT_EQ(indeksy(SlotyStrony(3, 3, 2, 3, m)), (QList<int>{2, 5, 8}));
    // One a page: entry P - 1 in column 0, the width left to the form drawing.
    EXPECT_EQ(SlotyStrony(5, 1, 0, 9, m), (QList<SlotStrony>{{4, 70, 71, 0, 0, 0}}));
    EXPECT_EQ(SlotyStrony(5, 1, 1, 9, m), (QList<SlotStrony>{{4, 70, 71, 0, 0, 0}}));
}

TEST(Stronicowanie, PolozenieSlotowSzesciuNaStronie)
{
    const MiaryStrony m = WyznaczMiaryStrony(600, 9720, 100, 93.0, 3.0, 3, 0);
    const QList<SlotStrony> sloty = SlotyStrony(2, 6, 0, 4, m);
    const QList<SlotStrony> oczekiwane = {
        {6, 70, 71, 0, 0, 2196},       {7, 70, 71, 0, 1, 2196},       {8, 70, 71, 0, 2, 2196},
        {9, 70, 5031, 4960, 0, 2196},  {10, 70, 5031, 4960, 1, 2196}, {11, 70, 5031, 4960, 2, 2196},
    };
    EXPECT_EQ(sloty, oczekiwane);
}

_DaneRecepty forma(bool pierwsza, const QString& lekarz = QStringLiteral("Jan Kowalski"))
{
    _DaneRecepty r;
    r.pierwszaWZestawie = pierwsza;
    r.lek_nazwa = lekarz;
    r.lek_spec = QStringLiteral("internista");
    r.recepty_start = QStringLiteral("0100000000000000000019");
    r.recepty_end = QStringLiteral("0100000000000000000099");
    return r;
}

TEST(Stronicowanie, PokwitowaniaZestawow)
{
    __RecpetyDruk lista;
    _DaneRecepty okladka = forma(false);
    okladka.okladka = true;
    _DaneRecepty pusta;
    pusta.pusta = true;
    // Set 1: a cover and 10 forms and two blanks; set 2: a cover and 4 forms, a known PESEL.
    DodajRecepte(lista, okladka);
    DodajRecepte(lista, forma(true));
    for (int i = 0; i < 9; ++i)
        DodajRecepte(lista, forma(false));
    DodajRecepte(lista, pusta);
    DodajRecepte(lista, pusta);
    _DaneRecepty okladka2 = forma(false, QStringLiteral("Anna Nowak"));
    okladka2.okladka = true;
    DodajRecepte(lista, okladka2);
    _DaneRecepty pierwsza2 = forma(true, QStringLiteral("Anna Nowak"));
    pierwsza2.peselLekarza = QStringLiteral("80010112345");
    DodajRecepte(lista, pierwsza2);
    for (int i = 0; i < 3; ++i)
        DodajRecepte(lista, forma(false, QStringLiteral("Anna Nowak")));

    const QList<PokwitowanieZestawu> p = PokwitowaniaListy(lista);
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].liczba, 10);
    EXPECT_EQ(p[0].indeksPierwszej, 1);
    EXPECT_EQ(p[0].lekarz, QStringLiteral("Jan Kowalski internista"));
    EXPECT_EQ(p[1].liczba, 4);
    EXPECT_EQ(p[1].lekarz, QStringLiteral("Anna Nowak internista [ PESEL: 80010112345]"));

    const QStringList linie = LiniePokwitowania(p[1]);
    ASSERT_EQ(linie.size(), 11);
    EXPECT_EQ(linie[0], QStringLiteral("Pokwitowanie odbioru recept            "));
    EXPECT_EQ(linie[2], QString());
    EXPECT_EQ(linie[5], QString(26, QLatin1Char(' ')) + QStringLiteral("0100000000000000000019"));
    EXPECT_EQ(linie[9], QString(26, QLatin1Char(' ')) + QStringLiteral("4"));
    EXPECT_EQ(linie[10], QStringLiteral(" otrzymał(e/a)m w dniu: . . . . . . . . . . . . . . . . . . . . ."));
    EXPECT_TRUE(PokwitowaniaListy(__RecpetyDruk{}).isEmpty());
}

} // namespace
