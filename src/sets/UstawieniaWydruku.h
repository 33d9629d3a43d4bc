// `UstawieniaWydruku`: a snapshot of the print settings as the print window's settings page
// holds them, one plain value per control, and its exchange with the settings variables.
//
// Every field is named after the settings variable (data/Ustawienia.h) its control is bound to,
// so "field X" and "variable X" always mean the same setting. The settings page
// (sets/StronaUstawienWydruku.h) reads itself into a snapshot and shows one; the print launch
// is a plain function of a snapshot and the chosen sets: it takes the snapshot the page gives,
// stores it with ZapiszUstawieniaPrzyWydruku, clamps what it must and has the page show the
// clamped snapshot again. Tests build snapshots directly.
#pragma once

#include <QString>
#include <QStringList>

struct UstawieniaWydruku {
    // "  Parametry recepty [mm]  " (lengths in whole millimetres unless said otherwise).
    double gRecDrukSzerokosc = 0;          // "Szerokość", mm with two decimals
    int gRecDrukWysokosc = 0;              // "Wysokość"
    int gRecDrukRamkaDolna = 0;            // "Wysokość ramki dane i podpis lekarza"
    int gRecDrukOdstepStopka = 0;          // "Odstęp stopki (od dolnej krawędzi recepty)"
    int gRecDrukRamkaPacjent = 0;          // "Wysokość ramki danych pacjenta"
    int gRecZwiekszRamkeDaneLekarza = 0;   // "Zwiększ szerokość ramki dane lekarza o"
    int gRecDrukRamkaGorna = 0;            // "Wysokość ramki danych Świadczeniodawca"
    int gOdstepRegon = 0;                  // "Odstęp kodu kreskowego numeru REGON"
    int gRecDrukRamkaDataWystawienia = 0;  // "Wysokość ramki data wystawienia"
    int gRecDrukSzerokoscOddzial = 0;      // "Szerokość ramki uprawnienia"
    int WysokoscPolaLeku2021 = 0;          // "Wysokość pola na leki" (0: no lines)
    int WysokoscPolaLekuOdstep = 0;        // "Odstęp Y"

    // "  Położenie recept na wydruku   [mm] ".
    double gRecDrukMargX = 0;              // "Odstęp pierwszej recepty od lewej strony", two decimals
    int gRecDrukMargY = 0;                 // "Odstęp pierwszej recepty od góry"
    double gRecDrukOdstep = 0;             // "Odstęp pomiędzy receptami", two decimals
    int gOdstepDrugiejLiniiRecept = 0;     // "Przesuń dolne recepty (gdy A3) o"

    // "  Opcje  ".
    bool ReceptyRamka = false;                  // "Rysuj ramkę wokół recepty"
    bool ReceptyElementyGraf = false;           // "Rysuj linie recepty oraz etykiety"
    bool ReceptyDrukujPogrubioneLinie = false;  // "Linie recepty pogrubione"
    bool ReceptyLiniePodzialow = false;         // "Rysuj linie podziału"
    bool CentrujNaglowek = false;               // "Centruj dane świadczeniodawcy"
    bool gDrukujPESEL = false;                  // "Drukuj napis PESEL [w sekcji PACJENT]"
    bool gReceptaDrukujPWZPodKodem = false;     // "Drukuj numer PWZ i REGON pod kodem kreskowym"
    bool gKodPWZ_REGON_ZAKOD = false;           // "... w postaci zakodowanej"
    int gKolorDaneSw = 0;                       // colour of the provider data, Windows value 0x00BBGGRR
    int gKolorDaneLek = 0;                      // colour of the prescriber data, the same
    QString ReceptyPrefiksPWZ;                  // "Tekst poprzedzający numer PWZ"
    QString ReceptyPrefiksTELEFON;              // "Tekst poprzedzający numer telefonu"

    // "  Ustawienia wydruku recepty  ": list choices are item indexes, -1 = no item chosen.
    int ReceptyLiczba = 0;                 // "Liczba recept na stronie": 0 "1", 1 "3", 2 "6 (A3)"
    bool DrukujPokwitowanie = false;       // "Drukuj pokwitowanie na końcu wydruku"
    int gWielkoscBloczka = 0;              // "Liczba recept w bloczku": 0 automatic, then 25 ... 500
    int gNumerujBloczkiINT = 0;            // "Numeracja bloczków": 0 none, 1 per prescriber, 2 per set
    int ReceptyStosNowe = 0;               // "Drukowanie w stosie": 0 no, 1 aligned pads, 2 not aligned
    int ReceptyDrukujOkladkeBloczka = 0;   // "Okładka bloczka": 0 ... 5

    // "  Dane podmiotu drukującego  ".
    QString ReceptyStopka;                 // "Linia 1"
    QString ReceptyStopka2;                // "Linia 2"
    int gStopkaFont = 0;                   // "Wielkość czcionki": 0 "5", 1 "4", 2 "3"
    int gKolorDaneStopka = 0;              // its colour, Windows value

    // " Recepty weterynaryjne  ".
    bool ReceptyWetKodKreskowy = false;        // "Rysuj kod kreskowy"
    bool ReceptyWetRpwRoz = false;             // "Recepty Rpw na różowo"
    bool ReceptyWetBezZielonegoPaska = false;  // "Recepty bez zielonego paska"

    // Forms a printed page: 1, 3 or 6 for the items of "Liczba recept na stronie" (1 when none).
    int LiczbaReceptNaStronie() const;
    // Forms a pad for "Liczba recept w bloczku": 0 for "automatycznie" (or no item chosen),
    // else the item's number (25 ... 500).
    int RozmiarBloczka() const;

    bool operator==(const UstawieniaWydruku&) const = default;
};

// Every value from its settings variable (what the page shows each time the window is shown).
UstawieniaWydruku UstawieniaZeZmiennych();
// Closing the print window: the values the page keeps in their variables when it closes (the
// check boxes, the "stored at close" edits and lists); the rest wait for a print.
void ZapiszUstawieniaPrzyZamknieciu(const UstawieniaWydruku& u);
// A print launch: every value into its variable, except the three colours (stored when chosen)
// and "Drukuj pokwitowanie na końcu wydruku" (the launch passes it to the print host instead).
void ZapiszUstawieniaPrzyWydruku(const UstawieniaWydruku& u);

// Items of the page's lists, in order (their indexes are what the snapshot holds).
QStringList PozycjeLiczbyRecept();
QStringList PozycjeLiczbyReceptWBloczku();
QStringList PozycjeNumeracjiBloczkow();
QStringList PozycjeDrukowaniaWStosie();
QStringList PozycjeOkladkiBloczka();
QStringList PozycjeWielkosciCzcionki();
