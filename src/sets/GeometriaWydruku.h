// Form width and offsets on the sheet worked out from the printer's metrics (three or six forms
// a sheet), and the texts of the millimetre values in the print-settings edits.
#pragma once

#include "printing/Drukarki.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the printer says about its page, in printer dots.
struct MetrykiDrukarki {
    int dpiX = 0;                // dots per inch across
    int dpiY = 0;                // dots per inch down
    int marginesLewy = 0;        // unprintable strip at the left (physical offset X)
    int marginesGorny = 0;       // unprintable strip at the top (physical offset Y)
    int szerokoscKartki = 0;     // physical width
    int wysokoscKartki = 0;      // physical height
    int szerokoscDruku = 0;      // printable width
    int wysokoscDruku = 0;       // printable height
    // Width of a prescription number's code as this printer prints it, in mm; 0 = not known.
    double szerokoscKoduNumeru = 0;
    // What the printer offers each layout of forms a sheet; none when not known.
    std::optional<UkladyDrukarki> uklady = std::nullopt;
};

struct GeometriaWydruku {
    // False when nothing is to change (one form a sheet, or six forms taller than half a page).
    bool wyznaczona = false;
    int odstepGora = 0;        // "Odstęp pierwszej recepty od góry", whole mm
    double odstepLewy = 0;     // "Odstęp pierwszej recepty od lewej strony", mm, two decimals
    double odstep = 0;         // "Odstęp pomiędzy receptami", mm, two decimals
    double szerokosc = 0;      // "Szerokość", mm, two decimals
    QStringList komunikaty;    // notices for the user, in the order they are shown
};

// The geometry for `liczbaRecept` forms a sheet (1, 3 or 6) of height `wysokosc` mm with a
// margin of `margines` mm: three forms across the printable width, centred down the page
// (six: in the upper half), the foot of every form (six: of the lower row, shifted by
// `przesuniecieRzedu` mm) inside what the printer prints when the height lets it. Printer margins
// wider than the chosen one are respected. Forms taller than the printer prints are told with the
// height that fits; forms narrower than the number's code are told; when no margin gives this
// printer forms that wide in this layout, the notice says so and names the layouts in which forms
// of this height fit, or the height with which they would.
GeometriaWydruku WyznaczGeometrie(int liczbaRecept, int wysokosc, int margines, const MetrykiDrukarki& m,
                                  int przesuniecieRzedu = 0);

// v rounded to two decimals, halves away from zero for positive values.
double ZaokraglijDo2(double v);

// Millimetres as the edits show them: two decimals with a decimal comma ("93,00").
QString TekstMilimetrow(double mm);
// Millimetres typed by the user: a decimal comma or point; empty or unreadable gives 0.
double MilimetryZTekstu(const QString& tekst);
// A whole number typed by the user; empty or unreadable gives 0.
int LiczbaZTekstu(const QString& tekst);

// The metrics of the program's current printer with its present paper and orientation.
MetrykiDrukarki MetrykiBiezacejDrukarki();
