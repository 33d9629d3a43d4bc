// The print host: layout of a print job into pages, drawing of the form and receipt pages.
#include "printing/FormPrzelew.h"

#include "platform/fonts/WinFont.h"
#include "platform/printer/Printer.h"
#include "printing/ElementyFormularza.h"
#include "printing/RysujPrzelew.h"
#include "printing/RysujRecepte.h"

#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QScreen>

#include <cmath>

TFormPrzelew* FormPrzelew = nullptr;

namespace {

// Pixels per inch of the screen; barcodes and codes are scaled by printer dpi over it.
double punktyEkranu()
{
    const QScreen* ekran = QGuiApplication::primaryScreen();
    const double dpi = ekran ? ekran->logicalDotsPerInchX() : 0.0;
    return dpi > 0 ? dpi : 96.0;
}

} // namespace

TFormPrzelew::TFormPrzelew(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("FormPrzelew"));
}

void TFormPrzelew::UstawDanePrzelewu(_PrzelewDane dane)
{
    przelew = std::move(dane);
}

void TFormPrzelew::ZmierzUrzadzenie(const QPagedPaintDevice& urzadzenie)
{
    const QPageLayout uklad = urzadzenie.pageLayout();
    const int rozdzielczosc = urzadzenie.logicalDpiX();
    const QRect kartka = uklad.fullRectPixels(rozdzielczosc);
    const QRect druk = uklad.paintRectPixels(rozdzielczosc);
    dpiX = rozdzielczosc;
    dpiY = urzadzenie.logicalDpiY();
    szerokoscFizyczna = kartka.width();
    wysokoscFizyczna = kartka.height();
    marginesFizycznyX = druk.left();
    marginesFizycznyY = druk.top();
    wysokoscDruku = druk.height();
}

void TFormPrzelew::UlozStrony(int naStronie, bool rpwWeterynaryjne, bool pokwitowanieOdbioru)
{
    // The orientation goes on the printer before it is measured: the second row and the pink
    // sheet are placed from the page as it will print.
    if (naStronie == 3)
        printer::setOrientation(QPageLayout::Landscape);
    else if (naStronie == 6)
        printer::setOrientation(QPageLayout::Portrait);
    UlozStrony(printer::current(), naStronie, rpwWeterynaryjne, pokwitowanieOdbioru);
}

void TFormPrzelew::UlozStrony(const QPagedPaintDevice& urzadzenie, int naStronie, bool rpwWeterynaryjne,
                              bool pokwitowanieOdbioru)
{
    tloRpw = rpwWeterynaryjne;
    naStronieDruku = naStronie;
    // The pages are drawn from the settings as they stand now, also if they change later.
    ustawienia = UstawieniaFormularzaZUstawien();
    dpiEkranu = punktyEkranu();
    ZmierzUrzadzenie(urzadzenie);
    liczbaStron = LiczbaStronFormularzy(int(lista.recepty.size()), naStronieDruku, lista.naStronie, lista.stos,
                                        std::max(1, naPaczke));
    // A payment-slip job is one page of slips, whatever the print list holds.
    if (przelew.rodzaj == RodzajWydruku::Przelew || przelew.rodzaj == RodzajWydruku::Zus)
        liczbaStron = 1;
    pokwitowania = pokwitowanieOdbioru ? PokwitowaniaListy(lista) : QList<PokwitowanieZestawu>();
}

MiaryStrony TFormPrzelew::Miary() const
{
    return WyznaczMiaryStrony(dpiX, wysokoscDruku, marginesFizycznyY, ustawienia.gRecDrukSzerokosc,
                              ustawienia.gRecDrukMargX, ustawienia.gRecDrukMargY, ustawienia.gOdstepDrugiejLiniiRecept);
}

void TFormPrzelew::rysujStrone(int numer, QPainter& painter) const
{
    if (numer < 1 || numer > iloscStron())
        return;
    if (numer <= liczbaStron)
        RVPrint1PagePrepaint(numer, painter);
    else
        RysujPokwitowanie(numer - liczbaStron - 1, painter);
}

void TFormPrzelew::RVPrint1PagePrepaint(int strona, QPainter& canvas) const
{
    _Blankiet b;
    b.dpiX = dpiX;
    b.dpiY = dpiY;
    b.szerokoscFizyczna = szerokoscFizyczna;
    b.wysokoscFizyczna = wysokoscFizyczna;
    b.marginesFizycznyX = marginesFizycznyX;
    b.marginesFizycznyY = marginesFizycznyY;
    UstawPrzelew(b, przelew);
    if (przelew.rodzaj == RodzajWydruku::Przelew || przelew.rodzaj == RodzajWydruku::Zus) {
        // The slips are scaled by whole multiples of the screen's resolution.
        const double ks = double(dpiX / std::max(1, int(dpiEkranu)));
        RysujBlankietyPrzelewu(b, canvas, dpiX, ks);
        return;
    }
    if (przelew.rodzaj != RodzajWydruku::Recepty)
        return;
    b.ramka = lista.ramka;
    b.drukujPWZ = lista.drukujPWZ;
    b.stopka1 = lista.stopka1;
    b.stopka2 = lista.stopka2;
    b.rysujLinie = lista.rysujLinie;
    b.pogrubioneLinie = lista.pogrubioneLinie;
    b.liniePodzialu = lista.liniePodzialu;
    b.centrujSwiadczeniodawce = lista.centrujSwiadczeniodawce;
    if (strona > liczbaStron)
        return;
    if (tloRpw && ustawienia.ReceptyWetRpwRoz)
        RysujNakladke(canvas, 0, 0, szerokoscFizyczna, wysokoscFizyczna, -2000);
    const double k = dpiX / dpiEkranu;
    for (const SlotStrony& s : SlotyStrony(strona, naStronieDruku, lista.stos, liczbaStron, Miary())) {
        b.recepta = PobierzRecepte(lista, s.indeks);
        if (b.recepta.pusta)
            continue;
        RysujRecepte(b, canvas, s.x, s.y, s.yPodzialu, s.kolumna, dpiX, k, s.szerokosc, ustawienia);
    }
}

void TFormPrzelew::RysujPokwitowanie(int indeks, QPainter& canvas) const
{
    if (indeks < 0 || indeks >= pokwitowania.size())
        return;
    const QStringList linie = LiniePokwitowania(pokwitowania.at(indeks));
    // Ten-point Tahoma with ten points before each paragraph and a small left indent, as the
    // receipt always printed; the prescriber line bold and navy.
    const double punkt = dpiX / 72.0;
    const fonts::WinFont& zwykly = fonts::WinFont::shared(QStringLiteral("Tahoma"), 10, dpiX);
    const fonts::WinFont& lekarz = fonts::WinFont::shared(QStringLiteral("Tahoma"), 10, dpiX, true);
    const int wciecie = int(std::lround(10 * dpiX / 96.0));
    int y = 0;
    canvas.save();
    for (int i = 0; i < linie.size(); ++i) {
        const bool naglowek = i == 1 || i == 2;
        const fonts::WinFont& czcionka = naglowek ? lekarz : zwykly;
        canvas.setPen(naglowek ? QColor(0, 0, 128) : QColor(Qt::black));
        if (i != 2)   // the empty line sits right under the name, with no space before
            y += int(std::lround(10 * punkt));
        czcionka.drawTop(canvas, wciecie, y, linie.at(i));
        y += czcionka.cellHeight();
    }
    canvas.restore();
}
