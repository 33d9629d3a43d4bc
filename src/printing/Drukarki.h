// Printer, tray and paper operations on the program's current printer: select a printer by
// name with a tray and undo it, list trays and paper names, write the paper of the form layouts.
#pragma once

#include "platform/printer/Printer.h"

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>

// Paper names keep at most 64 characters, tray names at most 24.
inline constexpr int kDlugoscNazwyPapieru = 64;
inline constexpr int kDlugoscNazwyPodajnika = 24;

// One printer-and-tray selection; callers keep it for the length of one operation, so that
// `PrzywrocDrukarkeIPodajnik` can put back what `UstawDrukarkeIPodajnik` changed.
class PO_Podajniki {
public:
    QString nazwaDrukarki;          // printer name of the last selection
    int poprzedniaDrukarka = 0;     // index of the current printer before the selection
    int nowaDrukarka = 0;           // index switched to
    bool zmienionoDrukarke = false; // the selection changed the current printer
    int podajnik = -1;              // tray set by the selection; -1 = none
    int poprzedniPodajnik = -1;     // tray before the selection; -1 = none, 0 = the driver's choice

    // Tray names of the printer in the driver's order, with their numbers in `numery` when given.
    // False (and empty lists) for an empty name, a printer without paper names or trays, or an
    // unknown printer.
    bool PobierzListePodajnikow(const QString& drukarka, QStringList& lista, QList<int>* numery = nullptr);
    // Paper names of the printer in the driver's order. False (and an empty list) for an empty
    // name or when the printer gives none.
    bool PobierzListePapierow(const QString& drukarka, QStringList& lista);
    // Number of the first tray whose name equals `nazwa` exactly (letter case counts).
    bool ZnajdzPodajnik(const QString& drukarka, const QString& nazwa, int& numer);
    // The current printer goes back to its driver's defaults.
    void ZresetujUstawieniaDrukarki();
    // Writes the paper of a form layout into the current printer (`drukarka` is not used):
    // "VELSANO_A4" landscape A4, "VELSANO_A3" portrait A3, "REC" a user-defined paper of
    // szerokosc × wysokosc mm with the orientation kept; any other name, or a size not above
    // zero, portrait A4. Nothing when `zastosuj` is false.
    void UstawPapier(const QString& drukarka, const QString& ustawienie, int szerokosc, int wysokosc,
                     bool zastosuj);
    // Makes the printer current (letter case ignored; reset to its defaults when it changes)
    // and sets its tray; tray -1 leaves the tray alone. False when the printer is not installed.
    bool UstawDrukarkeIPodajnikNr(const QString& drukarka, int nrPodajnika);
    // The same with the tray by name; an empty name leaves the tray alone. False, with nothing
    // changed, when the printer or the tray is not found.
    bool UstawDrukarkeIPodajnik(const QString& drukarka, const QString& nazwaPodajnika);
    // Puts back the tray and the printer that were current before the last selection.
    void PrzywrocDrukarkeIPodajnik();
};

// The printer a paper check is about: `drukarka`, or with no printer chosen in the program (an
// empty name) the default printer, which is the one the program prints on then.
QString DrukarkaLubDomyslna(const QString& drukarka);

// Whether the printer offers a paper named "A3" (letter case ignored); the choice of six forms
// a sheet asks before it sets A3 paper on a printer without it.
bool DrukarkaMaPapierA3(const QString& drukarka);
// The question asked then: whether to print six forms a sheet on `drukarka` all the same.
QString PytanieOPapierA3(const QString& drukarka);

// Selects the printer `drukarka` (its tray kept; an empty name leaves the current printer) and
// puts on it the paper and orientation of the layout `uklad`, the index of "Liczba recept na
// stronie": 1 ("3") A4 lying, 2 ("6 (A3)") A3 standing, any other nothing. Six forms on a printer
// without A3 (with no name: the default printer) are asked about first, and A3 is set only after
// "Tak". Returns the answer: Yes, No or Cancel (Escape and closing the question), Yes when nothing
// was asked.
int UstawPapierUkladu(const QString& drukarka, int uklad);

// What becomes of a printer picked in the setup dialog, `nowa`, which is current now: it takes the
// paper and orientation of the layout `uklad`, as a start on it would give. Six forms on one
// without A3 are asked about: "Tak" keeps them on A3, "Nie" makes it three forms on A4 lying, and
// "Anuluj" (or Escape) calls the change off: `przedtem`, the printer as it stood before the dialog,
// is current again with its paper, orientation and tray. Returns the layout now in force; none when
// the change was called off.
std::optional<int> UkladPoZmianieDrukarki(const QString& nowa, int uklad, const printer::Snapshot& przedtem);

// --- Which forms-a-sheet layouts a printer can take. A sheet holds a layout when its forms can be
// as wide as the prescription number's code, which the form centres and which reaches beyond a
// narrower form: one form when the printable width holds it, three across (three or six a sheet)
// when "Wyznacz automatycznie parametry recepty" lays them out at least that wide. Forms of the
// present size fit a layout when, besides, they lie inside what the printer prints down the page,
// in the orientation the layout prints in.

// Three forms across a sheet `kartka` wide whose printable part, `druk` wide, starts `lewy` from
// its left edge (all in one unit, `naMm` of them a millimetre), with the chosen margin `margines`
// mm, as the automatic geometry lays them out: the chosen margin at the left and twice it between
// forms, unless the printer's own margin (the wider of its two side strips) is wider; then the
// gap is twice that margin, and a wider strip at the right moves the forms right by the
// difference. A sheet without a left strip takes the chosen margin whatever its right strip.
// Results in millimetres, unrounded.
struct TrzyRecepty {
    double odstepLewy = 0;       // from where the printer starts printing to the first form
    double odstep = 0;           // between two forms
    double szerokosc = 0;        // of one form
    double marginesDrukarki = 0; // the printer's margin that counted; 0 without a left strip
};
TrzyRecepty TrzyReceptyWPoprzek(int margines, double naMm, double lewy, double kartka, double druk);

// The smallest margin the automatic geometry offers ("Recepty z marginesem 3 mm"): it gives the
// widest forms.
inline constexpr int kNajmniejszyMargines = 3;

// A layout's sheet on a printer, in millimetres, as the layout lays it (three forms: landscape A4,
// six: portrait A3, one: the paper and orientation the printer has, which one form a sheet keeps):
// its size and the unprintable strips at its sides.
struct KartkaUkladu {
    double szerokosc = 0;
    double wysokosc = 0;
    double lewy = 0;
    double gorny = 0;
    double prawy = 0;
    double dolny = 0;
};

// What a printer offers the layouts "1", "3" and "6 (A3)" of "Liczba recept na stronie".
struct UkladyDrukarki {
    std::optional<KartkaUkladu> jedna = std::nullopt;
    std::optional<KartkaUkladu> trzy = std::nullopt;
    std::optional<KartkaUkladu> szesc = std::nullopt;   // none on a printer without A3
    double szerokoscKodu = 0;   // the prescription number's code as the printer prints it, mm
};

// The forms' size and place as the print-settings page gives them, in millimetres.
struct WymiaryRecepty {
    int wysokosc = 0;            // "Wysokość"
    double szerokosc = 0;        // "Szerokość"
    double odstepLewy = 0;       // "Odstęp pierwszej recepty od lewej strony"
    int odstepGora = 0;          // "Odstęp pierwszej recepty od góry"
    int przesuniecieRzedu = 0;   // "Przesuń dolne recepty (gdy A3) o"
};

// A field of the print-settings page and the largest value (whole millimetres) with which the
// forms fit.
struct Najwyzej {
    QString pole;
    int wartosc = 0;
    bool operator==(const Najwyzej&) const = default;
};

// Whether `naStronie` (1, 3 or 6) forms a sheet can be as wide as the code on that printer.
bool UkladMiesciKod(const UkladyDrukarki& d, int naStronie);
// What makes a form `rozmiar` mm long, `odstep` mm from where the printer starts, lie within
// `miejsce` mm along one edge of the page: nothing when it does; a smaller offset (field
// `poleOdstepu`) when the form fits at all; else no offset and the whole room for the form (field
// `poleRozmiaru`).
QList<Najwyzej> DopasujDoMiejsca(double rozmiar, double odstep, double miejsce, const QString& poleRozmiaru,
                                 const QString& poleOdstepu);
// What `naStronie` forms a sheet of the size and place `w` need to lie inside what the printer
// prints: none when the layout cannot hold the code; an empty list when they fit as they are; else
// the fields to change with their largest values. One form lies where its offsets put it; three
// and six are placed by the automatic geometry, three in the printable height, six with the lower
// row half the printable height and the top strip lower, shifted by its own offset.
std::optional<QList<Najwyzej>> PoprawkiUkladu(const UkladyDrukarki& d, int naStronie, const WymiaryRecepty& w);
// The layouts of the installed printer `drukarka` (none when it is not installed), with its code
// drawn at the barcode scale `skala` (percent) for a screen of `dpiEkranu`; one form a sheet on
// `papierJednej` laid as `orientacjaJednej`. The current printer does not change.
std::optional<UkladyDrukarki> UkladyDrukarkiZainstalowanej(const QString& drukarka, int skala, double dpiEkranu,
                                                           const QPageSize& papierJednej = QPageSize(QPageSize::A4),
                                                           QPageLayout::Orientation orientacjaJednej = QPageLayout::Portrait);

// How the notices name a layout in a sentence: "Przy 3 receptach na stronie".
QString PrzyUkladzie(int naStronie);
// How the notices ask for the fields' values: "wpisz w polu „Wysokość” wartość nie większą niż 186".
QString WpiszWartosci(const QList<Najwyzej>& poprawki);
// What the user can choose instead, for a sentence: the layouts in which forms of the size `w` fit
// ("wybierz w polu „Liczba recept na stronie” wartość „1”", "… jedną z wartości: „1” lub „3”");
// where none fits at that size, those that would, each with its values ("… wartość „1” i wpisz w
// polu „Wysokość” wartość nie większą niż 186"); with no layout left "wybierz inną drukarkę".
QString WybierzUklad(const UkladyDrukarki& d, const WymiaryRecepty& w);
