// Printed pages depend on no screen and no painter device: the screen's dots per inch that scale
// the codes are read once when the pages are laid out, and the slips' rotated text takes the
// page's resolution. The same page comes out on a device of 96 dpi and of 120 dpi.
#include "printing/FormPrzelew.h"
#include "printing/ZrodloStron.h"
#include "FormularzeTestSupport.h"
#include "data/Ustawienia.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

namespace {

using namespace formularze;

// The page drawn on an image that says it has `dpiUrzadzenia` dots per inch, set up as the
// preview sets up its painter.
QImage obraz(const ZrodloStron& zrodlo, int dpiUrzadzenia)
{
    QImage img(zrodlo.rozmiarStrony(), QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(dpiUrzadzenia / 0.0254));
    img.setDotsPerMeterY(qRound(dpiUrzadzenia / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    UstawMalarzStrony(p, zrodlo, QPoint(0, 0), 1.0);
    zrodlo.rysujStrone(1, p);
    p.end();
    return img;
}

void ulozNaPdf(TFormPrzelew& host, int naStronie, QPageLayout::Orientation orientacja)
{
    WyczyscUstawienia();
    gRecDrukSzerokosc = 93.0;
    gRecDrukMargX = 3.0;
    gRecDrukMargY = 3;
    gRecDrukWysokosc = 202;
    Skala = 100;
    QPdfWriter pdf(testenv::path(QStringLiteral("strony.pdf")));
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientacja, QMarginsF()));
    host.UlozStrony(pdf, naStronie, false, false);
}

TEST(StronyBezEkranu, KodySkalowaneEkranemZUlozeniaStron)
{
    TFormPrzelew host;
    host.przelew.rodzaj = RodzajWydruku::Recepty;
    DodajRecepte(host.lista, wpis(RodzajZestawu::Kodowane));
    host.lista.naStronie = 3;
    host.naPaczke = 1;
    ulozNaPdf(host, 3, QPageLayout::Landscape);
    ASSERT_EQ(host.iloscStron(), 1);
    // Read once, from the screen, when the pages were laid out.
    EXPECT_DOUBLE_EQ(host.dpiEkranu, QGuiApplication::primaryScreen()->logicalDotsPerInchX());

    QImage przy96;
    for (const double ekran : {96.0, 120.0}) {
        SCOPED_TRACE(ekran);
        host.dpiEkranu = ekran;
        const QImage a = obraz(host, 96);
        // Nothing is read from the device the page is drawn on: the preview's image, the PDF
        // and the printer get the same page.
        EXPECT_EQ(a, obraz(host, 120));
        EXPECT_EQ(a, ObrazStrony(host, 1, 1.0));
        const QStringList k = kody(a);
        EXPECT_TRUE(k.contains(numer())) << k.join(u' ').toStdString();
        if (ekran == 96.0)
            przy96 = a;
        else
            EXPECT_NE(a, przy96);   // the codes follow the screen of the layout
    }
}

TEST(StronyBezEkranu, ObroconyTekstBlankietuWRozdzielczosciStrony)
{
    TFormPrzelew host;
    host.UstawDanePrzelewu(daneWplaty());
    ulozNaPdf(host, 1, QPageLayout::Portrait);
    ASSERT_EQ(host.iloscStron(), 1);
    for (const double ekran : {96.0, 120.0}) {
        SCOPED_TRACE(ekran);
        host.dpiEkranu = ekran;
        // A preview image of 96 or 120 dpi and a device of the page's own resolution (the
        // printer's) get the same slips.
        const QImage a = obraz(host, host.dpiX);
        EXPECT_EQ(a, obraz(host, 96));
        EXPECT_EQ(a, obraz(host, 120));
        EXPECT_EQ(a, ObrazStrony(host, 1, 1.0));
    }
}

} // namespace
