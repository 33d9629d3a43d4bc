// The program's one current printer and what the program asks about the installed printers:
// names, paper names, trays, selecting a printer, paper and orientation (the setup dialog is in
// PrinterDialog.h).
#pragma once

#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;

namespace printer {

// The program's current printer, made on first use in high resolution for the system's default
// printer (the first installed one when none is the default). With no printer installed it prints
// to a PDF file and has no name. The object lives until the application object goes; selecting
// another printer changes it in place, so a reference stays valid for the run.
// Its page margins are the unprintable strips of the device for the paper as it lies in the
// page's orientation (none for a device that prints the whole sheet): printableRect() of its
// page layout is where the device starts printing. The layout is in full-page mode, so a painter
// on it starts at the sheet's corner (Qt would not let a landscape page's origin come nearer an
// edge than the strip of the portrait sheet's edge in the same place). Every routine here that
// changes printer, paper or orientation keeps it so.
QPrinter& current();
// Puts the current printer's page margins back on the device's unprintable strips, after the page
// layout was changed from outside (the setup dialog).
void useDeviceOrigin();

// The printable area of a page layout in device dots at `dpi`: the sheet less the layout's
// margins, whatever its mode (Qt places them in whole points).
QRect printableRect(const QPageLayout& layout, int dpi);

// A page as an installed printer gives it: the layout current() would have once that printer,
// paper and orientation were chosen (full-page mode, the margins the device's unprintable strips
// turned as the queue turns a landscape page), and the device's resolution.
struct DevicePage {
    QPageLayout layout;
    int dpi = 0;
};
// The page the installed printer `name` (letter case ignored) gives `size` laid in `orientation`,
// read without changing the current printer; none for a printer not installed.
std::optional<DevicePage> pageOn(const QString& name, const QPageSize& size, QPageLayout::Orientation orientation);

// The current printer as it stands: its device, its page (paper, orientation) and the options its
// jobs take (the tray), to be made current again with restore().
struct Snapshot {
    bool native = true;
    QString name;         // the installed printer, or the file a PDF-writing printer writes
    QPageLayout layout;
    QStringList options;
};
Snapshot snapshot();
void restore(const Snapshot& snapshot);

// Names of the installed printers, in the system's order.
QStringList installedPrinters();
// The printer the program starts on: the system's default printer, the first installed one when
// none is the default; empty when no printer is installed.
QString defaultName();
// Position of `name` among installedPrinters(), letter case ignored; -1 when not installed.
int indexOf(const QString& name);
// Position of the current printer among installedPrinters(); -1 when it is none of them.
int currentIndex();
// Name of the current printer as the system spells it; empty when no printer can be named
// (none installed, or the current printer writes a PDF file).
QString currentName();

// Makes the installed printer `name` (letter case ignored) current. When it was not current
// already, its settings go back to the driver's defaults. False when no such printer is
// installed; nothing changes then.
bool select(const QString& name);
// The same by position in installedPrinters(); an index outside the list means the system's
// default printer. False when there is no printer to select.
bool selectIndex(int index);
// Puts the driver's defaults back on the current printer: paper, orientation, margins,
// duplex, colour, copies and tray.
void resetToDefaults();

// Paper names the printer offers, in the driver's order; empty for an unknown printer.
QStringList paperNames(const QString& printerName);

// A paper tray: its name for the user, the driver's keyword and its number (1, 2, ... in the
// driver's order). Tray numbers mean something only together with the printer they came from.
struct Tray {
    QString name;
    QByteArray key;
    int number = 0;
};
// The trays of a printer, read from its PPD through the CUPS library. Empty when the printer
// is unknown, has no PPD, declares no trays, or CUPS is not there.
QList<Tray> trays(const QString& printerName);
// The tray the current printer is set to take paper from; 0 = the driver's own choice.
int currentTray();
// Sets the current printer's tray by number; 0 goes back to the driver's own choice.
// False when the current printer has no such tray.
bool setCurrentTray(int number);

void setOrientation(QPageLayout::Orientation orientation);
QPageLayout::Orientation orientation();
// Paper of the current printer; the orientation stays. A size the printer refuses changes nothing.
void setPageSize(const QPageSize& size);
// A user-defined paper of the given width and height in millimetres.
void setCustomPageSizeMm(double width, double height);

// Tests: a PDF-writing printer (no name, no index) becomes the current printer.
void usePdfOutput(const QString& fileName);
// Tests: drops the current printer; the next current() makes a new one.
void discard();

// Tray list of a PPD text: the choices of its InputSlot option.
QList<Tray> traysFromPpd(const QByteArray& ppd);

// How a CUPS queue lays a landscape page on the sheet, by its PPD's LandscapeOrientation: turned a
// quarter counter-clockwise ("Plus90") or clockwise ("Minus90", and what CUPS does when the PPD
// does not say).
enum class LandscapeTurn { CounterClockwise, Clockwise };
LandscapeTurn landscapeTurnFromPpd(const QByteArray& ppd);
// The unprintable strips of a landscape page, from those of the sheet held in portrait: each
// page edge lies on the sheet edge the turn brings it to (counter-clockwise: the page's left edge
// on the sheet's bottom edge, its top edge on the sheet's left edge).
QMarginsF landscapeMargins(const QMarginsF& portrait, LandscapeTurn turn);

} // namespace printer
