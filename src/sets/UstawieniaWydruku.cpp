// The print-settings snapshot and its exchange with the settings variables.
#include "sets/UstawieniaWydruku.h"

#include "data/Ustawienia.h"

#include <iterator>
#include <type_traits>

namespace {

// One setting: its field in the snapshot, its variable, and when the variable takes the field.
template <typename T>
struct Wiazanie {
    // A pointer to member names a field without an object, so one static table serves whichever
    // snapshot is passed in; `u.*w.pole` picks the field at run time.
    T UstawieniaWydruku::*pole;
    // Address of the live variable. The table rows are const, but the value behind this pointer is
    // not, which is how zapisz can write through it.
    T* zmienna;
    // The two flags are independent: a row with both false is still read by wczytaj, yet neither
    // of the two saving functions writes it back.
    bool przyZamknieciu; // stored whenever the window closes
    bool przyWydruku;    // stored by a print launch
};

using U = UstawieniaWydruku;

// Each row pairs `&U::X`, the snapshot's field, with `&X`, the global variable of the same name. A
// setting without a row would keep its default in the snapshot and never be stored, so a new field
// needs one here or in the table of its type. Rows are copied independently, so their order has no
// effect.
const Wiazanie<int> kCalkowite[] = {
    {&U::gRecDrukWysokosc, &gRecDrukWysokosc, false, true},
    {&U::gRecDrukRamkaDolna, &gRecDrukRamkaDolna, false, true},
    {&U::gRecDrukOdstepStopka, &gRecDrukOdstepStopka, false, true},
    {&U::gRecDrukRamkaPacjent, &gRecDrukRamkaPacjent, false, true},
    {&U::gRecZwiekszRamkeDaneLekarza, &gRecZwiekszRamkeDaneLekarza, false, true},
    {&U::gRecDrukRamkaGorna, &gRecDrukRamkaGorna, false, true},
    {&U::gOdstepRegon, &gOdstepRegon, true, true},
    {&U::gRecDrukRamkaDataWystawienia, &gRecDrukRamkaDataWystawienia, false, true},
    {&U::gRecDrukSzerokoscOddzial, &gRecDrukSzerokoscOddzial, false, true},
    {&U::WysokoscPolaLeku2021, &WysokoscPolaLeku2021, true, true},
    {&U::WysokoscPolaLekuOdstep, &WysokoscPolaLekuOdstep, true, true},
    {&U::gRecDrukMargY, &gRecDrukMargY, false, true},
    {&U::gOdstepDrugiejLiniiRecept, &gOdstepDrugiejLiniiRecept, true, true},
    // Lists (item indexes).
    {&U::ReceptyLiczba, &ReceptyLiczba, true, true},
    {&U::gWielkoscBloczka, &gWielkoscBloczka, true, true},
    {&U::gNumerujBloczkiINT, &gNumerujBloczkiINT, false, true},
    {&U::ReceptyStosNowe, &ReceptyStosNowe, true, true},
    {&U::ReceptyDrukujOkladkeBloczka, &ReceptyDrukujOkladkeBloczka, true, true},
    {&U::gStopkaFont, &gStopkaFont, true, true},
    // Colours: their variables follow the panels the moment a colour is chosen.
    {&U::gKolorDaneSw, &gKolorDaneSw, false, false},
    {&U::gKolorDaneLek, &gKolorDaneLek, false, false},
    {&U::gKolorDaneStopka, &gKolorDaneStopka, false, false},
};

const Wiazanie<double> kMilimetry[] = {
    {&U::gRecDrukSzerokosc, &gRecDrukSzerokosc, false, true},
    {&U::gRecDrukMargX, &gRecDrukMargX, false, true},
    {&U::gRecDrukOdstep, &gRecDrukOdstep, false, true},
};

const Wiazanie<QString> kTeksty[] = {
    {&U::ReceptyPrefiksPWZ, &ReceptyPrefiksPWZ, false, true},
    {&U::ReceptyPrefiksTELEFON, &ReceptyPrefiksTELEFON, false, true},
    {&U::ReceptyStopka, &ReceptyStopka, false, true},
    {&U::ReceptyStopka2, &ReceptyStopka2, false, true},
};

// DrukujPokwitowanie is the one row here with the flags true, false: closing the window stores it,
// a print launch leaves its variable alone.
const Wiazanie<bool> kWybory[] = {
    {&U::ReceptyRamka, &ReceptyRamka, true, true},
    {&U::ReceptyElementyGraf, &ReceptyElementyGraf, true, true},
    {&U::ReceptyDrukujPogrubioneLinie, &ReceptyDrukujPogrubioneLinie, true, true},
    {&U::ReceptyLiniePodzialow, &ReceptyLiniePodzialow, true, true},
    {&U::CentrujNaglowek, &CentrujNaglowek, true, true},
    {&U::gDrukujPESEL, &gDrukujPESEL, true, true},
    {&U::gReceptaDrukujPWZPodKodem, &gReceptaDrukujPWZPodKodem, true, true},
    {&U::gKodPWZ_REGON_ZAKOD, &gKodPWZ_REGON_ZAKOD, true, true},
    {&U::DrukujPokwitowanie, &DrukujPokwitowanie, true, false},
    {&U::ReceptyWetKodKreskowy, &ReceptyWetKodKreskowy, true, true},
    {&U::ReceptyWetRpwRoz, &ReceptyWetRpwRoz, true, true},
    {&U::ReceptyWetBezZielonegoPaska, &ReceptyWetBezZielonegoPaska, true, true},
};

// Taking the table by reference to array lets the compiler deduce both T and N, so a row added to
// a table is covered without a count to update.
template <typename T, size_t N>
void wczytaj(UstawieniaWydruku& u, const Wiazanie<T> (&tabela)[N])
{
    for (const Wiazanie<T>& w : tabela)
        u.*w.pole = *w.zmienna;
}

// `kiedy` selects which flag column decides. With &W::przyZamknieciu the gRecDrukWysokosc row
// (false, true) is skipped and its variable keeps the old value; with &W::przyWydruku it is
// written.
template <typename T, size_t N>
void zapisz(const UstawieniaWydruku& u, const Wiazanie<T> (&tabela)[N], bool Wiazanie<T>::*kiedy)
{
    for (const Wiazanie<T>& w : tabela)
        if (w.*kiedy)
            *w.zmienna = u.*w.pole;
}

// The four tables have different element types, so they can't sit in one array; `f` has to be a
// generic callable that is instantiated for each. Reading and both ways of saving go through here,
// so a table for a further type must be added to this list.
template <typename F>
void dlaKazdejTabeli(F&& f)
{
    f(kCalkowite);
    f(kMilimetry);
    f(kTeksty);
    f(kWybory);
}

// Forms a pad for each item of "Liczba recept w bloczku"; 0 is the automatic size.
const int kRozmiaryBloczka[] = {0, 25, 50, 75, 100, 200, 300, 500};

} // namespace

int UstawieniaWydruku::LiczbaReceptNaStronie() const
{
    // Index 0, -1 for no chosen item and any unexpected value all give 1, so the result is never
    // zero.
    return ReceptyLiczba == 1 ? 3 : ReceptyLiczba == 2 ? 6 : 1;
}

int UstawieniaWydruku::RozmiarBloczka() const
{
    const int n = int(std::size(kRozmiaryBloczka));
    // The range check comes before the array access because the index can be -1. Index 4 gives
    // 100, while -1 or 8 gives 0, the same as the automatic item.
    return gWielkoscBloczka >= 0 && gWielkoscBloczka < n ? kRozmiaryBloczka[gWielkoscBloczka] : 0;
}

UstawieniaWydruku UstawieniaZeZmiennych()
{
    UstawieniaWydruku u;
    // Every field of the snapshot has a row, so all the defaults set by the line above are
    // replaced with the variables' present values.
    dlaKazdejTabeli([&u](const auto& tabela) { wczytaj(u, tabela); });
    return u;
}

void ZapiszUstawieniaPrzyZamknieciu(const UstawieniaWydruku& u)
{
    dlaKazdejTabeli([&u](const auto& tabela) {
        using W = std::remove_cvref_t<decltype(tabela[0])>;
        // `tabela[0]` has the type of a const reference to a row; the reference and const must be
        // stripped before W can name the member. W then differs from table to table, as the flag
        // pointer's type requires.
        zapisz(u, tabela, &W::przyZamknieciu);
    });
}

void ZapiszUstawieniaPrzyWydruku(const UstawieniaWydruku& u)
{
    dlaKazdejTabeli([&u](const auto& tabela) {
        using W = std::remove_cvref_t<decltype(tabela[0])>;
        zapisz(u, tabela, &W::przyWydruku);
    });
}

QStringList PozycjeLiczbyRecept()
{
    // The order must agree with LiczbaReceptNaStronie, which maps index 1 to 3 and index 2 to 6
    // without looking at these texts.
    return {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("6 (A3)")};
}

QStringList PozycjeLiczbyReceptWBloczku()
{
    QStringList pozycje{QStringLiteral("automatycznie (l. rec. / l. rec. na str.)")};
    // The text above takes the place of the leading 0, which the loop skips. The remaining sizes
    // follow in array order, so item i always stands for kRozmiaryBloczka[i]: item 1 is "25", item
    // 7 is "500".
    for (const int n : kRozmiaryBloczka)
        if (n > 0)
            pozycje << QString::number(n);
    return pozycje;
}

QStringList PozycjeNumeracjiBloczkow()
{
    return {QStringLiteral("brak"), QStringLiteral("ciagła [dla każdego lekarza oddzielnie]"),
            QStringLiteral("każdy zestaw oddzielnie")};
}

QStringList PozycjeDrukowaniaWStosie()
{
    return {QStringLiteral("nie"), QStringLiteral("tak (wyrównanie w bloczkach)"),
            QStringLiteral("tak (bez wyrównania w bloczkach)")};
}

QStringList PozycjeOkladkiBloczka()
{
    return {QStringLiteral("brak okładki"),
            QStringLiteral("1 okładka bez pokwitowania"),
            QStringLiteral("1 okładka z pokwitowaniem"),
            QStringLiteral("2 okładki z pokwitowaniem"),
            QStringLiteral("1 okładka z pokwitowaniem + 1 okładka bez pokwitowania"),
            QStringLiteral("2 okładki z pokwitowaniem + 1 okładka bez pokwitowania")};
}

QStringList PozycjeWielkosciCzcionki()
{
    // The sizes run downwards, so a larger index means a smaller number; sorting them would change
    // the meaning of stored indexes.
    return {QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3")};
}
