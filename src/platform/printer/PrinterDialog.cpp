// The printer setup dialog: a window, kept apart from the widget-free printer logic.
#include "platform/printer/PrinterDialog.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/printer/Printer.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace printer {

bool setupDialog(QWidget* parent)
{
    QPrintDialog dialog(&current(), parent);
    dialog.setWindowTitle(QStringLiteral("Ustawienia drukarki"));
    // Printer and paper only: the page range belongs to each print, and a PDF file has no
    // printer name to keep in the settings.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // This dialog only chooses the printer: its confirm button prints nothing.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
        // Copies, page range, duplex and colour are not kept by the program and each print sets
        // its own pages, so the button that unfolds them goes, and so do they.
        for (QAbstractButton* b : buttons->buttons())
            if (buttons->buttonRole(b) == QDialogButtonBox::ResetRole)
                b->hide();
    }
    if (auto* output = dialog.findChild<QWidget*>(QStringLiteral("QPrintSettingsOutput")))
        output->hide();
    // Qt switches the printer the moment another one is picked in the list and keeps the page of
    // the one before, whose margins "Właściwości" would show: the page goes onto the new device's
    // unprintable strips at once.
    if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
        QObject::connect(printers, &QComboBox::currentIndexChanged, &dialog, [] { useDeviceOrigin(); });
    QPrinter& p = current();
    const QPrinter::OutputFormat formatBefore = p.outputFormat();
    const QString nameBefore = p.printerName();
    const QPageLayout layoutBefore = p.pageLayout();
    if (dialogs::execModal(&dialog) != QDialog::Accepted) {
        // Cancelled: the printer picked in the list goes back, with the page it had.
        if (p.outputFormat() != formatBefore || p.printerName() != nameBefore) {
            p.setOutputFormat(formatBefore);
            p.setPrinterName(nameBefore);
            p.setPageLayout(layoutBefore);
            useDeviceOrigin();
        }
        return false;
    }
    // Margins typed in the dialog's page set-up do not move the forms: they are placed by the
    // program's own settings from where the device starts printing.
    useDeviceOrigin();
    return true;
}

} // namespace printer
