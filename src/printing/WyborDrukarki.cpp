// The printer setup road shared by the main window and the print-settings page.
#include "printing/WyborDrukarki.h"

#include "data/Ustawienia.h"
#include "platform/printer/Printer.h"
#include "platform/printer/PrinterDialog.h"
#include "printing/Drukarki.h"

int WybierzDrukarke(QWidget* rodzic, int uklad)
{
    const QString przedtem = printer::currentName();
    const QString drukarkaPrzedtem = DrukarkaNazwa;
    const printer::Snapshot stanPrzedtem = printer::snapshot();
    if (!printer::setupDialog(rodzic))
        return uklad;
    const QString nazwa = printer::currentName();
    // A PDF file has no printer name to remember.
    if (nazwa.isEmpty())
        return uklad;
    DrukarkaNazwa = nazwa;
    if (nazwa.compare(przedtem, Qt::CaseInsensitive) == 0)
        return uklad;
    const std::optional<int> teraz = UkladPoZmianieDrukarki(nazwa, uklad, stanPrzedtem);
    if (!teraz) {
        DrukarkaNazwa = drukarkaPrzedtem;
        return uklad;
    }
    return *teraz;
}
