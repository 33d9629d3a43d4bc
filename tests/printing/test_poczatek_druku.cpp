// Forms are placed from where the device starts printing: on a queue that prints the whole sheet
// the first frame stands where the settings put it, on a queue with unprintable strips that much
// further in, from the printable area's own corner also where the strips differ from edge to edge
// and the page lies sideways on the sheet. Each case starts the program again on the queue (the
// settings file read anew, a new printer object, the start-up's printer and paper), lays the pages
// out on it, prints them as the queue's job and measures the frames at 600 dpi, on paper and in
// the preview. On the queue with unequal strips the job goes through CUPS and the sheet measured
// is the one the queue printed.
#include "data/Ustawienia.h"
#include "platform/printer/Printer.h"
#include "printing/Drukarki.h"
#include "printing/FormPrzelew.h"
#include "printing/ZrodloStron.h"
#include "FormularzeTestSupport.h"
#include "support/TestEnv.h"
#include "support/TestPrinters.h"
#include "support/WydrukKolejki.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTransform>

namespace {

using namespace formularze;
using namespace testprinters;

constexpr int kDpiPomiaru = 600;
constexpr double kMmNaCal = 25.4;

double px(double mm) { return mm * kDpiPomiaru / kMmNaCal; }

struct Przypadek {
    const char* opis;
    const QString& kolejka;
    int naStronie;
    // The printable area's corner on the page as it lies (landscape for three forms a sheet), in
    // the whole points Qt places it in: none, the PPD's 11.91 pt, or the unequal strips.
    int lewyPt, gornyPt;
    // Form width in mm: the default 93, or narrower where the strips leave less room across.
    double szerokosc;
    // The job goes through the queue: its sheet is measured, turned back to the page's own way up
    // where the page lay sideways.
    bool przezKolejke = false;
};

void PrintTo(const Przypadek& c, std::ostream* os) { *os << c.opis; }

// The program starts again with `naStronie` forms a sheet on `kolejka`, forms `szerokosc` mm wide
// and the other form settings at their defaults: the settings file is written and read, the
// printer object is new, and the start-up selects the configured printer and its paper.
void uruchomPonownie(const QString& kolejka, int naStronie, double szerokosc)
{
    gPlikINI = testenv::path(QStringLiteral(".config/Korvena/velsano/velsano.ini"));
    QFile ini(gPlikINI);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QString tekst = QStringLiteral("[Wydruk]\nDrukarkaNazwa=%1\n[Recepta]\nReceptyLiczba=%2\n")
                        .arg(kolejka)
                        .arg(naStronie == 1 ? 0 : naStronie == 3 ? 1 : 2);
    if (szerokosc != 93)
        tekst += QStringLiteral("gRecDrukSzerokoscNew=%1\n").arg(qRound(szerokosc * 100));
    ini.write(tekst.toUtf8());
    ini.close();
    WyczyscUstawienia();
    WczytajUstawienia();
    ASSERT_EQ(DrukarkaNazwa, kolejka);
    ASSERT_EQ(gRecDrukSzerokosc, szerokosc);
    printer::discard();
    PO_Podajniki podajniki;
    ASSERT_TRUE(podajniki.UstawDrukarkeIPodajnik(DrukarkaNazwa, QString()));
    if (ReceptyLiczba != 0)
        podajniki.UstawPapier(DrukarkaNazwa, ReceptyLiczba == 2 ? QStringLiteral("VELSANO_A3") : QStringLiteral("VELSANO_A4"),
                              1, 1, true);
}

// The job the queue gets: the same page layout and resolution as the queue's printer object,
// written to a PDF file instead of being spooled.
QString wydrukKolejki(const ZrodloStron& strony)
{
    const QPrinter& kolejka = printer::current();
    const QString plik = testenv::path(QStringLiteral("kolejka.pdf"));
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(plik);
    pdf.setResolution(kolejka.resolution());
    pdf.setPageLayout(kolejka.pageLayout());
    EXPECT_EQ(printer::printableRect(pdf.pageLayout(), pdf.resolution()),
              printer::printableRect(kolejka.pageLayout(), kolejka.resolution()));
    const WynikDruku wynik = DrukujStrony(strony, pdf, QStringLiteral("Wydruk"), 1, 1);
    EXPECT_TRUE(wynik.wydrukowano) << wynik.blad.toStdString();
    testenv::keepToLookAt(plik, QStringLiteral("poczatek-%1-%2.pdf").arg(printer::currentName()).arg(strony.iloscStron()));
    return plik;
}

// The sheet the queue printed, upright as the page was drawn.
QImage wydrukPrzezKolejke(const ZrodloStron& strony)
{
    const QString tytul = wydrukkolejki::tytul(QStringLiteral("VelsanoPoczatek"));
    const WynikDruku wynik = DrukujStrony(strony, printer::current(), tytul, 1, 1);
    EXPECT_TRUE(wynik.wydrukowano) << wynik.blad.toStdString();
    const QString plik = wydrukkolejki::czekaj(tytul);
    if (plik.isEmpty())
        return {};
    QImage arkusz = pdftools::pdfPage(plik, kDpiPomiaru);
    // The sheet comes out as it went through the printer, portrait; a landscape page lies on it
    // turned a quarter counter-clockwise, so a quarter turn clockwise sets it upright.
    EXPECT_LT(arkusz.width(), arkusz.height()) << "the sheet as printed is portrait";
    if (printer::orientation() == QPageLayout::Landscape)
        arkusz = arkusz.transformed(QTransform().rotate(90));
    return arkusz;
}

// Runs of ink along row `y`, as (first, last) columns.
QList<QPair<int, int>> odcinkiWiersza(const QImage& img, int y)
{
    QList<QPair<int, int>> odcinki;
    for (int x = 0; x < img.width(); ++x) {
        if (!ciemny(img, x, y))
            continue;
        const int od = x;
        while (x + 1 < img.width() && ciemny(img, x + 1, y))
            ++x;
        odcinki.append({od, x});
    }
    return odcinki;
}

// The first ink going down column `x` from row `od`; -1 when none.
int pierwszyCiemnyWKolumnie(const QImage& img, int x, int od)
{
    for (int y = std::max(0, od); y < img.height(); ++y)
        if (ciemny(img, x, y))
            return y;
    return -1;
}

// Where the frames of a row of forms stand on the sheet, in millimetres: a row across the forms'
// middle (an empty part of the form) crosses exactly the frames' left and right edges.
struct Ramki {
    QList<double> lewe, prawe;
    double gora = -1;
};

Ramki zmierzRzad(const QImage& img, double srodekMm, int formularzy)
{
    Ramki r;
    const auto odcinki = odcinkiWiersza(img, qRound(px(srodekMm)));
    if (odcinki.size() != 2 * formularzy) {
        ADD_FAILURE() << "a row of " << formularzy << " frames crosses " << 2 * formularzy << " lines, found "
                      << odcinki.size();
        return r;
    }
    const auto mm = [](int x) { return x * kMmNaCal / kDpiPomiaru; };
    for (int k = 0; k < formularzy; ++k) {
        r.lewe << mm(odcinki.at(2 * k).first);
        r.prawe << mm(odcinki.at(2 * k + 1).first);
    }
    // The top edge: the first ink down the middle of the first form.
    const int xSrodka = (odcinki.at(0).first + odcinki.at(1).first) / 2;
    r.gora = mm(pierwszyCiemnyWKolumnie(img, xSrodka, qRound(px(srodekMm - 104))));
    return r;
}

// "To the dot": within one dot of 600 dpi (and the last bit of a double).
constexpr double kKropka = kMmNaCal / kDpiPomiaru + 1e-9;

// Where the settings put the frames of a row, left 3 mm, top 3 mm, gap 6 mm, as the page counts
// them in its own dots (the fractional millimetres cut to a dot, the whole ones rounded), from
// the row's origin on the sheet.
struct Rzad {
    double poczatekX, poczatekY; // mm
    double szerokosc;            // form width, mm
    int dpi;
};

double mmZKropek(int kropki, int dpi) { return kropki * kMmNaCal / dpi; }

void sprawdzRzad(const Ramki& r, const Rzad& rzad, int formularzy, double szerokoscKartkiMm, const char* gdzie)
{
    SCOPED_TRACE(gdzie);
    ASSERT_EQ(r.lewe.size(), formularzy);
    const int x0 = units::mmToDotsTruncated(3.0, rzad.dpi), w = units::mmToDotsTruncated(rzad.szerokosc, rzad.dpi);
    const int g = units::mmToDots(6, rzad.dpi), y0 = units::mmToDots(3, rzad.dpi);
    // The first frame where the settings say, to the dot.
    EXPECT_NEAR(r.lewe.at(0), rzad.poczatekX + 3.0, kKropka);
    EXPECT_NEAR(r.gora, rzad.poczatekY + 3.0, kKropka);
    for (int k = 0; k < formularzy; ++k) {
        SCOPED_TRACE(k);
        const double lewy = rzad.poczatekX + mmZKropek(x0 + k * (w + g), rzad.dpi);
        EXPECT_NEAR(r.lewe.at(k), lewy, kKropka);
        EXPECT_NEAR(r.prawe.at(k), lewy + mmZKropek(w, rzad.dpi), kKropka);
    }
    EXPECT_NEAR(r.gora, rzad.poczatekY + mmZKropek(y0, rzad.dpi), kKropka);
    EXPECT_LT(r.prawe.last(), szerokoscKartkiMm) << "the last form ends inside the paper";
}

class PoczatekDruku : public ::testing::TestWithParam<Przypadek> {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_TEST_QUEUES();
    }
    void TearDown() override { printer::discard(); }
};

TEST_P(PoczatekDruku, RamkiOdPoczatkuDrukuUrzadzenia)
{
    const Przypadek& c = GetParam();
    uruchomPonownie(c.kolejka, c.naStronie, c.szerokosc);
    if (HasFatalFailure())
        return;

    TFormPrzelew host;
    host.przelew.rodzaj = RodzajWydruku::Recepty;
    for (int i = 0; i < c.naStronie; ++i)
        DodajRecepte(host.lista, wpis(RodzajZestawu::Kodowane));
    host.lista.ramka = true;
    host.lista.rysujLinie = true;
    host.lista.naStronie = c.naStronie;
    host.naPaczke = 1;
    host.UlozStrony(c.naStronie, false, false);
    ASSERT_EQ(host.iloscStron(), 1);

    // The origin is the device's own: the corner of the queue's printable area, in the queue's dots.
    const int dpi = host.rozdzielczosc();
    const double lewy = c.lewyPt * kMmNaCal / 72, gorny = c.gornyPt * kMmNaCal / 72;
    EXPECT_EQ(host.poczatekDruku(), QPoint(qRound(c.lewyPt * dpi / 72.0), qRound(c.gornyPt * dpi / 72.0)));

    const QSizeF kartka = printer::current().pageLayout().fullRect(QPageLayout::Point).size() * (kMmNaCal / 72);
    const QImage naPapierze = c.przezKolejke ? wydrukPrzezKolejke(host) : pdftools::pdfPage(wydrukKolejki(host), kDpiPomiaru);
    ASSERT_NEAR(naPapierze.width(), px(kartka.width()), 1);
    ASSERT_NEAR(naPapierze.height(), px(kartka.height()), 1);
    const QImage wPodgladzie = ObrazStrony(host, 1, double(kDpiPomiaru) / dpi);

    // The upper row from the origin; a lower row starts as far below the middle of the printable
    // height as the printable area starts below the sheet's top.
    const int wRzedzie = std::min(c.naStronie, 3);
    const double drugiRzad = gorny + mmZKropek(host.wysokoscDruku / 2 + host.marginesFizycznyY, dpi);
    const auto obrazy = {std::pair{&naPapierze, "na papierze"}, std::pair{&wPodgladzie, "w podglądzie"}};
    for (const auto& [obraz, gdzie] : obrazy) {
        sprawdzRzad(zmierzRzad(*obraz, gorny + 3 + 101, wRzedzie), Rzad{lewy, gorny, c.szerokosc, dpi}, wRzedzie,
                    kartka.width(), gdzie);
        if (c.naStronie == 6)
            sprawdzRzad(zmierzRzad(*obraz, drugiRzad + 3 + 101, wRzedzie), Rzad{lewy, drugiRzad, c.szerokosc, dpi},
                        wRzedzie, kartka.width(), gdzie);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kolejki, PoczatekDruku,
    // With the strips of 4.2 mm, 93-mm forms would run 1.2 mm off the sheet: 92 mm fit. With the
    // unequal strips the printable width is 280 mm across A4 lying sideways (12 and 5 mm off) and
    // 287 mm across A3 (3 and 7 mm off).
    ::testing::Values(Przypadek{"cala kartka, 3 na stronie", kPdfQueue, 3, 0, 0, 93},
                      Przypadek{"cala kartka, 6 na stronie", kPdfQueue, 6, 0, 0, 93},
                      Przypadek{"marginesy 4,2 mm, 3 na stronie", kMarginQueue, 3, 12, 12, 92},
                      Przypadek{"marginesy 4,2 mm, 6 na stronie", kMarginQueue, 6, 12, 12, 92},
                      // The sheet's left strip (8.50 pt) and top strip (14.17 pt) in portrait; the
                      // page lying sideways has the sheet's bottom strip (34.02 pt) at its left
                      // and the sheet's left strip at its top.
                      Przypadek{"marginesy nierowne, 1 na stronie", kUnevenQueue, 1, 9, 14, 93, true},
                      Przypadek{"marginesy nierowne, 3 na stronie", kUnevenQueue, 3, 34, 9, 88, true},
                      Przypadek{"marginesy nierowne, 6 na stronie", kUnevenQueue, 6, 9, 14, 90, true}),
    [](const auto& info) {
        const Przypadek& c = info.param;
        return std::string(c.naStronie == 1 ? "Jedna" : c.naStronie == 3 ? "Trzy" : "Szesc") +
               (c.przezKolejke ? "ZNierownymiMarginesami" : c.lewyPt > 0 ? "ZMarginesami" : "CalaKartka");
    });

} // namespace
