// Rendering a page source on an image and on a paged device.
#include "printing/ZrodloStron.h"

#include "platform/shell/KeptMemory.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

void UstawMalarzStrony(QPainter& painter, const ZrodloStron& zrodlo, const QPoint& kartka, double skala)
{
    painter.translate(kartka);
    painter.scale(skala, skala);
    const QPoint poczatek = zrodlo.poczatekDruku();
    painter.translate(poczatek.x(), poczatek.y());
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

QImage ObrazStrony(const ZrodloStron& zrodlo, int numer, double skala)
{
    const QSize rozmiar = zrodlo.rozmiarStrony();
    const int w = std::max(1, int(std::lround(rozmiar.width() * skala)));
    const int h = std::max(1, int(std::lround(rozmiar.height() * skala)));
    QImage obraz(w, h, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    UstawMalarzStrony(p, zrodlo, QPoint(0, 0), skala);
    zrodlo.rysujStrone(numer, p);
    p.end();
    return obraz;
}

namespace {

void ustawTytul(QPagedPaintDevice& urzadzenie, const QString& tytul)
{
    if (auto* drukarka = dynamic_cast<QPrinter*>(&urzadzenie))
        drukarka->setDocName(tytul);
    else if (auto* pdf = dynamic_cast<QPdfWriter*>(&urzadzenie))
        pdf->setTitle(tytul);
}

bool bladDrukarki(QPagedPaintDevice& urzadzenie)
{
    auto* drukarka = dynamic_cast<QPrinter*>(&urzadzenie);
    return drukarka && (drukarka->printerState() == QPrinter::Error || drukarka->printerState() == QPrinter::Aborted);
}

} // namespace

WynikDruku DrukujStrony(const ZrodloStron& zrodlo, QPagedPaintDevice& urzadzenie, const QString& tytul, int od, int do_)
{
    WynikDruku wynik;
    od = std::max(od, 1);
    do_ = std::min(do_, zrodlo.iloscStron());
    if (od > do_) {
        wynik.blad = QStringLiteral("Brak stron do wydruku.");
        return wynik;
    }
    ustawTytul(urzadzenie, tytul);
    const shell::KeptMemory pamiec; // the engine's buffers of one page serve the next
    QPainter p;
    if (!p.begin(&urzadzenie)) {
        wynik.blad = QStringLiteral("Nie można rozpocząć wydruku na wybranej drukarce.");
        return wynik;
    }
    // A device's painter starts at its layout's paint rectangle (a printer's in full-page mode: at
    // the sheet's corner); the source draws from its own printable origin.
    const QPoint przesuniecie =
        zrodlo.poczatekDruku() - urzadzenie.pageLayout().paintRectPixels(urzadzenie.logicalDpiX()).topLeft();
    for (int strona = od; strona <= do_; ++strona) {
        if (strona > od && !urzadzenie.newPage()) {
            p.end();
            wynik.blad = QStringLiteral("Drukarka przerwała wydruk na stronie %1.").arg(strona);
            return wynik;
        }
        // Pen, brush and font anew on every page: nothing of the previous page leaks in.
        p.save();
        p.translate(przesuniecie);
        zrodlo.rysujStrone(strona, p);
        p.restore();
        ++wynik.stronWydrukowanych;
        if (bladDrukarki(urzadzenie)) {
            p.end();
            wynik.blad = QStringLiteral("Drukarka przerwała wydruk na stronie %1.").arg(strona);
            return wynik;
        }
    }
    if (!p.end() || bladDrukarki(urzadzenie)) {
        wynik.blad = QStringLiteral("Wydruk nie został zakończony poprawnie.");
        return wynik;
    }
    wynik.wydrukowano = true;
    return wynik;
}
