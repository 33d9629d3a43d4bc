// Printer, tray and paper operations on the program's current printer: select a printer by
// name with a tray and undo it, list trays and paper names, write the paper of the form layouts.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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
