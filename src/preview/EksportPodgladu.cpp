// Export of the preview's source document: PDF pages laid out like the printout, or the
// document as RTF (a ".doc" file holds the same RTF text).
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WaitCursor.h"
#include "platform/printer/Printer.h"
#include "platform/richtext/Rtf.h"
#include "platform/shell/SafeFile.h"
#include "platform/shell/Screen.h"
#include "platform/shell/Shell.h"
#include "printing/StronyDokumentu.h"
#include "preview/frmPreview.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace {

// The export lays pages out in screen pixels, as the printout's own preview shows them.
int pikseleEkranu()
{
    return int(std::lround(shell::screenDpi()));
}

QPageLayout::Orientation orientacjaDrukarki()
{
    return printer::orientation() == QPageLayout::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

void TfrmPreview::PDFClick()
{
    if (!dokumentZrodlowy)
        return;
    const QString plik = dialogs::saveFile(QStringLiteral("Eksport do PDF"),
                                           QStringLiteral("Pliki (*.pdf);;Plik (*.doc)"), {}, QStringLiteral("pdf"));
    if (plik.isEmpty())
        return;
    const QFileInfo info(plik);
    const QString rozszerzenie = info.suffix().toUpper();
    if (rozszerzenie == QLatin1String("RTF") || rozszerzenie == QLatin1String("DOC")) {
        shell::WriteResult zapis;
        {
            TWaitCursor czekaj;
            // The RTF writer emits 8-bit text (code page 1250 with \u escapes beyond it). The
            // examination's description is a patient's personal data: for the owner only.
            zapis = shell::writeFile(plik, richtext::toRtf(dokumentZrodlowy).toLatin1(), shell::FileAccess::OwnerOnly);
        }
        if (!zapis) {
            dialogs::message(
                QStringLiteral("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(plik), zapis.error));
            return;
        }
        shell::openFile(plik);
        return;
    }
    if (rozszerzenie == QLatin1String("PDF")) {
        EksportujPDF(info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".pdf"), true);
        return;
    }
    dialogs::message(QStringLiteral("Raport można zapisać tylko do formatu RTF, DOC lub PDF"));
}

bool TfrmPreview::EksportujPDF(const QString& plik, bool otworz)
{
    if (!dokumentZrodlowy)
        return false;
    const int ppi = pikseleEkranu();
    const QPageLayout uklad(QPageSize(QPageSize::A4), orientacjaDrukarki(), QMarginsF(0, 0, 0, 0));
    const QSize kartka = uklad.fullRectPixels(ppi).size();

    StronyDokumentu strony;
    strony.ustawDokument(dokumentZrodlowy, naglowekZrodlowy);
    strony.ustawMarginesy(QMarginsF(marginesLewy, marginesGorny, marginesPrawy, marginesDolny));
    if (!strony.formatuj(kartka, QPoint(0, 0), ppi)) {
        dialogs::message(QStringLiteral("Nie można zapisać pliku PDF. ") + strony.blad());
        return false;
    }
    const StronyZeStopka eksport(strony);

    TWaitCursor czekaj;
    const auto stronyPdf = [&](QIODevice& plikPdf) {
        QPdfWriter pdf(&plikPdf);
        pdf.setResolution(ppi);
        pdf.setPageLayout(uklad);
        pdf.setCreator(QString());
        return DrukujStrony(eksport, pdf, QString(), 1, eksport.iloscStron()).wydrukowano;
    };
    // The examination's description is a patient's personal data: for the owner only.
    if (const shell::WriteResult zapis = shell::writeFile(plik, stronyPdf, shell::FileAccess::OwnerOnly); !zapis) {
        dialogs::message(
            QStringLiteral("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(plik), zapis.error));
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
    const auto pusteStrony = [this](QIODevice& plikPdf) {
        QPdfWriter pdf(&plikPdf);
        pdf.setResolution(pikseleEkranu());
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientacjaDrukarki(), QMarginsF(0, 0, 0, 0)));
        QPainter p;
        bool zapisano = p.begin(&pdf);
        for (int strona = 2; zapisano && strona <= rvpp->liczbaStron(); ++strona)
            zapisano = pdf.newPage();
        if (p.isActive())
            zapisano = p.end() && zapisano;
        return zapisano;
    };
    if (const shell::WriteResult zapis = shell::writeFile(plik, pusteStrony); !zapis) {
        dialogs::message(
            QStringLiteral("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(plik), zapis.error));
        return;
    }
    shell::openFile(plik);
}
