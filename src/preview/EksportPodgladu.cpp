// Export of the preview's source document: PDF pages laid out like the printout, or the
// document as RTF (a ".doc" file holds the same RTF text).
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WaitCursor.h"
#include "platform/printer/Printer.h"
#include "platform/richtext/Rtf.h"
#include "platform/shell/Shell.h"
#include "printing/StronyDokumentu.h"
#include "preview/frmPreview.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScreen>

#include <cmath>

namespace {

// The export lays pages out in screen pixels, as the printout's own preview shows them.
int pikseleEkranu()
{
    // There may be no primary screen, and a resolution can round to 0; both cases fall back to 96,
    // so callers can divide by the result. A logical 143.9 gives 144.
    const QScreen* ekran = QGuiApplication::primaryScreen();
    const int ppi = ekran ? int(std::lround(ekran->logicalDotsPerInchX())) : 0;
    return ppi > 0 ? ppi : 96;
}

QPageLayout::Orientation orientacjaDrukarki()
{
    return printer::orientation() == QPageLayout::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// QSaveFile writes to a temporary file and commit() puts it in place of the target, so after a
// failure an existing file keeps its old content.
bool zapiszTekst(const QString& plik, const QByteArray& dane)
{
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // A short write counts as a failure; the temporary file is dropped rather than committed
    // incomplete.
    if (f.write(dane) != dane.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace

// The extension of the chosen file name decides the format, whichever filter was picked in the
// dialog. RTF and DOC are written here, PDF is left to EksportujPDF.
void TfrmPreview::PDFClick()
{
    if (!dokumentZrodlowy)
        return;
    const QString plik = dialogs::saveFile(QStringLiteral("Eksport do PDF"),
                                           QStringLiteral("Pliki (*.pdf);;Plik (*.doc)"), {}, QStringLiteral("pdf"));
    if (plik.isEmpty())
        return;
    const QFileInfo info(plik);
    // suffix() takes the part after the last dot, and upper case makes the comparison ignore case:
    // "raport.v2.Pdf" gives "PDF".
    const QString rozszerzenie = info.suffix().toUpper();
    if (rozszerzenie == QLatin1String("RTF") || rozszerzenie == QLatin1String("DOC")) {
        bool zapisano = false;
        {
            // The inner block ends the life of the wait cursor object before a message is shown or
            // the file is opened.
            TWaitCursor czekaj;
            // The RTF writer emits 8-bit text (code page 1250 with \u escapes beyond it).
            zapisano = zapiszTekst(plik, richtext::toRtf(dokumentZrodlowy).toLatin1());
        }
        if (!zapisano) {
            dialogs::message(QStringLiteral("Nie można zapisać pliku %1.").arg(QDir::toNativeSeparators(plik)));
            return;
        }
        shell::openFile(plik);
        return;
    }
    if (rozszerzenie == QLatin1String("PDF")) {
        // The name is put together again so that the extension is in lower case. completeBaseName
        // drops the last suffix alone, so "raport.v2.PDF" becomes "raport.v2.pdf".
        EksportujPDF(info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".pdf"), true);
        return;
    }
    dialogs::message(QStringLiteral("Raport można zapisać tylko do formatu RTF, DOC lub PDF"));
}

// Lays the document out, paints it page by page into a PDF and returns true only once the file has
// been committed. Apart from a missing document, which gives a silent false, failures are told to
// the user here, so callers need no message of their own.
bool TfrmPreview::EksportujPDF(const QString& plik, bool otworz)
{
    if (!dokumentZrodlowy)
        return false;
    const int ppi = pikseleEkranu();
    // The page layout has no margins, so painter coordinates start at the corner of the sheet and
    // the document's margins are applied by strony. The same ppi must serve the sheet size, the
    // formatting and the PDF writer, or the content would not fit the page.
    const QPageLayout uklad(QPageSize(QPageSize::A4), orientacjaDrukarki(), QMarginsF(0, 0, 0, 0));
    const QSize kartka = uklad.fullRectPixels(ppi).size();

    StronyDokumentu strony;
    strony.ustawDokument(dokumentZrodlowy, naglowekZrodlowy);
    strony.ustawMarginesy(QMarginsF(marginesLewy, marginesGorny, marginesPrawy, marginesDolny));
    // Formatting comes before the file is opened, so a layout that fails leaves the target
    // untouched.
    if (!strony.formatuj(kartka, QPoint(0, 0), ppi)) {
        dialogs::message(QStringLiteral("Nie można zapisać pliku PDF. ") + strony.blad());
        return false;
    }
    const QRect obszar = strony.obszarDruku();
    const int L = obszar.left(), T = obszar.top(), W = obszar.width(), H = obszar.height();
    // B is the height left under the print area. QRect::bottom() is the last row inside, hence the
    // 1: a sheet of 1000 with an area from 50 and 900 high has bottom 949, so B is 50.
    const int B = kartka.height() - obszar.bottom() - 1;
    const int n = strony.iloscStron();

    TWaitCursor czekaj;
    QSaveFile plikPdf(plik);
    bool zapisano = plikPdf.open(QIODevice::WriteOnly);
    if (zapisano) {
        // The writer and the painter live inside this block, so both are finished with the file
        // before commit() is called.
        QPdfWriter pdf(&plikPdf);
        pdf.setResolution(ppi);
        pdf.setPageLayout(uklad);
        pdf.setCreator(QString());
        QPainter p;
        zapisano = p.begin(&pdf);
        for (int strona = 1; zapisano && strona <= n; ++strona) {
            // QPdfWriter opens the first page when painting begins, so a new page is asked for
            // from the second on: three pages need two calls.
            if (strona > 1)
                zapisano = pdf.newPage();
            // save and restore keep the footer's font and pen, and whatever rysujTresc changes,
            // from carrying over to the next page.
            p.save();
            p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
            p.drawLine(L, T + H + 5, L + W, T + H + 5);
            strony.rysujTresc(strona, p);
            QFont f(QStringLiteral("Tahoma"));
            f.setPointSize(8);
            p.setFont(f);
            p.setPen(Qt::black);
            // The footer lies in the bottom margin, from just under the line down to the sheet's
            // edge, since T + H + B equals the sheet's height: 50 + 900 + 50 = 1000.
            p.drawText(QRect(QPoint(L, T + H + 7), QPoint(L + W, T + H + B)), Qt::AlignRight | Qt::TextWordWrap,
                       QString::asprintf("-- Strona %d z %d --", strona, n));
            p.restore();
        }
        // p.end() stands first so that it runs even when a page has failed; the earlier failure
        // still decides the result.
        if (p.isActive())
            zapisano = p.end() && zapisano;
    }
    // commit() is reached only if all pages were written. Otherwise the temporary file is
    // cancelled and a file already at that path stays as it was.
    zapisano = zapisano && plikPdf.commit();
    if (!zapisano) {
        plikPdf.cancelWriting();
        dialogs::message(QStringLiteral("Nie można zapisać pliku %1.").arg(QDir::toNativeSeparators(plik)));
        return false;
    }
    if (otworz)
        shell::openFile(plik);
    return true;
}

void TfrmPreview::Button7Click()
{
    const QString plik = dialogs::saveFile(QStringLiteral("Eksport do PDF"), QStringLiteral("Pliki (*.pdf)"), {},
                                           QStringLiteral("pdf"));
    if (plik.isEmpty())
        return;
    QSaveFile plikPdf(plik);
    bool zapisano = plikPdf.open(QIODevice::WriteOnly);
    if (zapisano) {
        QPdfWriter pdf(&plikPdf);
        pdf.setResolution(pikseleEkranu());
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientacjaDrukarki(), QMarginsF(0, 0, 0, 0)));
        QPainter p;
        zapisano = p.begin(&pdf);
        for (int strona = 2; zapisano && strona <= rvpp->liczbaStron(); ++strona)
            zapisano = pdf.newPage();
        if (p.isActive())
            zapisano = p.end() && zapisano;
    }
    if (!zapisano || !plikPdf.commit()) {
        plikPdf.cancelWriting();
        dialogs::message(QStringLiteral("Nie można zapisać pliku %1.").arg(QDir::toNativeSeparators(plik)));
        return;
    }
    shell::openFile(plik);
}
