// The print-settings snapshot: the page reads itself into one and shows one; a print launch
// stores it in the settings variables.
#include "data/Ustawienia.h"
#include "sets/StronaUstawienWydruku.h"
#include "sets/UstawieniaWydruku.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

namespace {

// A snapshot whose every field differs from the same field of a snapshot made with another seed
// (lists stay within their items).
UstawieniaWydruku rozne(int z)
{
    UstawieniaWydruku u;
    u.gRecDrukSzerokosc = 90.25 + z;
    u.gRecDrukWysokosc = 200 + z;
    u.gRecDrukRamkaDolna = 40 + z;
    u.gRecDrukOdstepStopka = 2 + z;
    u.gRecDrukRamkaPacjent = 35 + z;
    u.gRecZwiekszRamkeDaneLekarza = 5 + z;
    u.gRecDrukRamkaGorna = 38 + z;
    u.gOdstepRegon = 3 + z;
    u.gRecDrukRamkaDataWystawienia = 7 + z;
    u.gRecDrukSzerokoscOddzial = 24 + z;
    u.WysokoscPolaLeku2021 = 60 + z;
    u.WysokoscPolaLekuOdstep = 6 + z;
    u.gRecDrukMargX = 3.5 + z;
    u.gRecDrukMargY = 4 + z;
    u.gRecDrukOdstep = 6.75 + z;
    u.gOdstepDrugiejLiniiRecept = 1 + z;
    const bool b = z % 2;
    u.ReceptyRamka = u.ReceptyElementyGraf = u.ReceptyDrukujPogrubioneLinie = u.ReceptyLiniePodzialow = b;
    u.CentrujNaglowek = u.gDrukujPESEL = u.gReceptaDrukujPWZPodKodem = u.gKodPWZ_REGON_ZAKOD = b;
    u.DrukujPokwitowanie = u.ReceptyWetKodKreskowy = u.ReceptyWetRpwRoz = u.ReceptyWetBezZielonegoPaska = b;
    u.gKolorDaneSw = 0x0000FF * z;
    u.gKolorDaneLek = 0x00FF00 * z;
    u.gKolorDaneStopka = 0x101010 * z;
    u.ReceptyPrefiksPWZ = QStringLiteral("PWZ %1").arg(z);
    u.ReceptyPrefiksTELEFON = QStringLiteral("tel. %1").arg(z);
    u.ReceptyStopka = QStringLiteral("Drukarnia „Łąka” %1").arg(z);
    u.ReceptyStopka2 = QStringLiteral("NIP %1").arg(z);
    u.ReceptyLiczba = z % 3;
    u.gWielkoscBloczka = z % 8;
    u.gNumerujBloczkiINT = z % 3;
    u.ReceptyStosNowe = z % 3;
    u.ReceptyDrukujOkladkeBloczka = z % 6;
    u.gStopkaFont = z % 3;
    return u;
}

TEST(UstawieniaWydruku, VariablesStoredAtCloseAndAtAPrint)
{
    const UstawieniaWydruku przed = rozne(1);
    const UstawieniaWydruku strona = rozne(2);

    // At close: the check boxes, four edits and five lists; never the colours, which follow
    // the panels the moment a colour is chosen.
    ZapiszUstawieniaPrzyWydruku(przed);
    gKolorDaneSw = przed.gKolorDaneSw;
    gKolorDaneLek = przed.gKolorDaneLek;
    gKolorDaneStopka = przed.gKolorDaneStopka;
    DrukujPokwitowanie = przed.DrukujPokwitowanie;
    ASSERT_EQ(UstawieniaZeZmiennych(), przed);
    ZapiszUstawieniaPrzyZamknieciu(strona);
    UstawieniaWydruku oczekiwane = przed;
    oczekiwane.gOdstepRegon = strona.gOdstepRegon;
    oczekiwane.WysokoscPolaLeku2021 = strona.WysokoscPolaLeku2021;
    oczekiwane.WysokoscPolaLekuOdstep = strona.WysokoscPolaLekuOdstep;
    oczekiwane.gOdstepDrugiejLiniiRecept = strona.gOdstepDrugiejLiniiRecept;
    for (bool UstawieniaWydruku::*w :
         {&UstawieniaWydruku::ReceptyRamka, &UstawieniaWydruku::ReceptyElementyGraf,
          &UstawieniaWydruku::ReceptyDrukujPogrubioneLinie, &UstawieniaWydruku::ReceptyLiniePodzialow,
          &UstawieniaWydruku::CentrujNaglowek, &UstawieniaWydruku::gDrukujPESEL,
          &UstawieniaWydruku::gReceptaDrukujPWZPodKodem, &UstawieniaWydruku::gKodPWZ_REGON_ZAKOD,
          &UstawieniaWydruku::DrukujPokwitowanie, &UstawieniaWydruku::ReceptyWetKodKreskowy,
          &UstawieniaWydruku::ReceptyWetRpwRoz, &UstawieniaWydruku::ReceptyWetBezZielonegoPaska})
        oczekiwane.*w = strona.*w;
    oczekiwane.ReceptyLiczba = strona.ReceptyLiczba;
    oczekiwane.gWielkoscBloczka = strona.gWielkoscBloczka;
    oczekiwane.ReceptyStosNowe = strona.ReceptyStosNowe;
    oczekiwane.ReceptyDrukujOkladkeBloczka = strona.ReceptyDrukujOkladkeBloczka;
    oczekiwane.gStopkaFont = strona.gStopkaFont;
    EXPECT_EQ(UstawieniaZeZmiennych(), oczekiwane);

    // At a print: everything but the colours and the pick-up receipt of the print's end.
    ZapiszUstawieniaPrzyWydruku(strona);
    oczekiwane = strona;
    oczekiwane.gKolorDaneSw = przed.gKolorDaneSw;
    oczekiwane.gKolorDaneLek = przed.gKolorDaneLek;
    oczekiwane.gKolorDaneStopka = przed.gKolorDaneStopka;
    oczekiwane.DrukujPokwitowanie = strona.DrukujPokwitowanie; // stored at close above
    EXPECT_EQ(UstawieniaZeZmiennych(), oczekiwane);
    DrukujPokwitowanie = przed.DrukujPokwitowanie;
    ZapiszUstawieniaPrzyWydruku(strona);
    EXPECT_EQ(DrukujPokwitowanie, przed.DrukujPokwitowanie);
}

TEST(UstawieniaWydruku, PageShowsAndReadsBackEverySnapshot)
{
    TStronaUstawienWydruku strona;
    for (int z : {1, 2, 3, 4, 5}) {
        const UstawieniaWydruku u = rozne(z);
        strona.Pokaz(u);
        EXPECT_EQ(strona.Odczytaj(), u) << z;
    }
    // Millimetres always with two decimals; a stored list index outside the items chooses none.
    UstawieniaWydruku u = rozne(1);
    u.gRecDrukSzerokosc = 93;
    u.gStopkaFont = 7;
    u.gWielkoscBloczka = -1;
    strona.Pokaz(u);
    EXPECT_EQ(strona.AdvEditRecSzer->text(), QStringLiteral("93,00"));
    EXPECT_EQ(strona.AdvComboBoxWysokosc->currentIndex(), -1);
    EXPECT_EQ(strona.Odczytaj().gStopkaFont, -1);
    EXPECT_EQ(strona.Odczytaj().RozmiarBloczka(), 0);
    // What the user typed is read as typed; an edit without a number reads 0.
    strona.AdvEditRecMargX->setText(QStringLiteral("2.5"));
    strona.AdvEditRecWys->clear();
    EXPECT_DOUBLE_EQ(strona.Odczytaj().gRecDrukMargX, 2.5);
    EXPECT_EQ(strona.Odczytaj().gRecDrukWysokosc, 0);
}

TEST(UstawieniaWydruku, FormsAPageAndAPadFromTheListItems)
{
    const std::pair<int, int> naStronie[] = {{0, 1}, {1, 3}, {2, 6}, {-1, 1}};
    for (const auto& [indeks, liczba] : naStronie) {
        UstawieniaWydruku u;
        u.ReceptyLiczba = indeks;
        EXPECT_EQ(u.LiczbaReceptNaStronie(), liczba) << indeks;
    }
    const QStringList pozycje = PozycjeLiczbyReceptWBloczku();
    ASSERT_EQ(pozycje.size(), 8);
    EXPECT_EQ(pozycje[0], QStringLiteral("automatycznie (l. rec. / l. rec. na str.)"));
    UstawieniaWydruku u;
    u.gWielkoscBloczka = 0;
    EXPECT_EQ(u.RozmiarBloczka(), 0);
    for (int i = 1; i < pozycje.size(); ++i) {
        u.gWielkoscBloczka = i;
        EXPECT_EQ(u.RozmiarBloczka(), pozycje[i].toInt()) << i;
    }
    u.gWielkoscBloczka = 8;
    EXPECT_EQ(u.RozmiarBloczka(), 0);
    EXPECT_EQ(pozycje.mid(1), (QStringList{"25", "50", "75", "100", "200", "300", "500"}));
}

} // namespace
