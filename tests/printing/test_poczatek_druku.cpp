// Forms are placed from where the device starts printing: on a queue that prints the whole sheet
// the first frame stands where the settings put it, on a queue with unprintable strips that much
// further in. Each case starts the program again on the queue (the settings file read anew, a new
// printer object, the start-up's printer and paper), lays the pages out on it, prints them as the
// queue's job and measures the frames at 600 dpi, on paper and in the preview.
#include "data/Ustawienia.h"
#include "platform/printer/Printer.h"
#include "printing/Drukarki.h"
#include "printing/FormPrzelew.h"
#include "printing/ZrodloStron.h"
#include "FormularzeTestSupport.h"
#include "support/TestPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>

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
    // The queue's unprintable strip: none, or the PPD's 11.91 pt, which Qt places in whole points.
    double marginesPt;
    // Form width in mm: the default 93, or narrower where the strips leave less room across.
    double szerokosc;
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
                        .arg(naStronie == 6 ? 2 : 1);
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
    EXPECT_EQ(pdf.pageLayout().paintRectPixels(pdf.resolution()),
              kolejka.pageLayout().paintRectPixels(kolejka.resolution()));
    const WynikDruku wynik = DrukujStrony(strony, pdf, QStringLiteral("Wydruk"), 1, 1);
    EXPECT_TRUE(wynik.wydrukowano) << wynik.blad.toStdString();
    return plik;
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

// Where the frames of a row of three forms stand on the sheet, in millimetres: a row across the
// forms' middle (an empty part of the form) crosses exactly the frames' left and right edges.
struct Ramki {
    QList<double> lewe, prawe;
    double gora = -1;
};

Ramki zmierzRzad(const QImage& img, double srodekMm)
{
    Ramki r;
    const auto odcinki = odcinkiWiersza(img, qRound(px(srodekMm)));
    if (odcinki.size() != 6) {
        ADD_FAILURE() << "a row of three frames crosses 6 lines, found " << odcinki.size();
        return r;
    }
    const auto mm = [](int x) { return x * kMmNaCal / kDpiPomiaru; };
    for (int k = 0; k < 3; ++k) {
        r.lewe << mm(odcinki.at(2 * k).first);
        r.prawe << mm(odcinki.at(2 * k + 1).first);
    }
    // The top edge: the first ink down the middle of the first form.
    const int xSrodka = (odcinki.at(0).first + odcinki.at(1).first) / 2;
    r.gora = mm(pierwszyCiemnyWKolumnie(img, xSrodka, qRound(px(srodekMm - 104))));
    return r;
}

// "To the dot": within one dot of 600 dpi.
constexpr double kKropka = kMmNaCal / kDpiPomiaru;

// Where the settings put the frames of a row, left 3 mm, top 3 mm, gap 6 mm, as the page counts
// them in its own dots (the fractional millimetres cut to a dot, the whole ones rounded), from
// the row's origin on the sheet.
struct Rzad {
    double poczatekX, poczatekY; // mm
    double szerokosc;            // form width, mm
    int dpi;
};

double mmZKropek(int kropki, int dpi) { return kropki * kMmNaCal / dpi; }

void sprawdzRzad(const Ramki& r, const Rzad& rzad, double szerokoscKartkiMm, const char* gdzie)
{
    SCOPED_TRACE(gdzie);
    ASSERT_EQ(r.lewe.size(), 3);
    const int x0 = units::mmToDotsTruncated(3.0, rzad.dpi), w = units::mmToDotsTruncated(rzad.szerokosc, rzad.dpi);
    const int g = units::mmToDots(6, rzad.dpi), y0 = units::mmToDots(3, rzad.dpi);
    // The first frame where the settings say, to the dot.
    EXPECT_NEAR(r.lewe.at(0), rzad.poczatekX + 3.0, kKropka);
    EXPECT_NEAR(r.gora, rzad.poczatekY + 3.0, kKropka);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const double lewy = rzad.poczatekX + mmZKropek(x0 + k * (w + g), rzad.dpi);
        EXPECT_NEAR(r.lewe.at(k), lewy, kKropka);
        EXPECT_NEAR(r.prawe.at(k), lewy + mmZKropek(w, rzad.dpi), kKropka);
    }
    EXPECT_NEAR(r.gora, rzad.poczatekY + mmZKropek(y0, rzad.dpi), kKropka);
    EXPECT_LT(r.prawe.at(2), szerokoscKartkiMm) << "the third form ends inside the paper";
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

    // The origin is the device's own: the queue's unprintable strip, in the queue's dots.
    const double margines = c.marginesPt * kMmNaCal / 72;
    const int kropek = qRound(c.marginesPt * host.rozdzielczosc() / 72);
    EXPECT_EQ(host.poczatekDruku(), QPoint(kropek, kropek));

    const QString plik = wydrukKolejki(host);
    const QSizeF kartka = printer::current().pageLayout().fullRect(QPageLayout::Point).size() * (kMmNaCal / 72);
    const QImage naPapierze = pdftools::pdfPage(plik, kDpiPomiaru);
    ASSERT_NEAR(naPapierze.width(), px(kartka.width()), 1);
    const QImage wPodgladzie = ObrazStrony(host, 1, double(kDpiPomiaru) / host.rozdzielczosc());

    // The upper row from the origin; a lower row starts as far into the lower half of the sheet.
    const int dpi = host.rozdzielczosc();
    const auto obrazy = {std::pair{&naPapierze, "na papierze"}, std::pair{&wPodgladzie, "w podglądzie"}};
    for (const auto& [obraz, gdzie] : obrazy) {
        sprawdzRzad(zmierzRzad(*obraz, margines + 3 + 101), Rzad{margines, margines, c.szerokosc, dpi}, kartka.width(),
                    gdzie);
        if (c.naStronie == 6)
            sprawdzRzad(zmierzRzad(*obraz, kartka.height() / 2 + margines + 3 + 101),
                        Rzad{margines, kartka.height() / 2 + margines, c.szerokosc, dpi}, kartka.width(), gdzie);
    }

    const QString podglad = qEnvironmentVariable("VELSANO_PODGLAD");
    if (!podglad.isEmpty())
        QFile::copy(plik, QStringLiteral("%1/poczatek-%2-%3.pdf").arg(podglad, c.kolejka).arg(c.naStronie));
}

INSTANTIATE_TEST_SUITE_P(
    Kolejki, PoczatekDruku,
    // With the strips of 4.2 mm, 93-mm forms would run 1.2 mm off the sheet: 92 mm fit.
    ::testing::Values(Przypadek{"cala kartka, 3 na stronie", kPdfQueue, 3, 0, 93},
                      Przypadek{"cala kartka, 6 na stronie", kPdfQueue, 6, 0, 93},
                      Przypadek{"marginesy 4,2 mm, 3 na stronie", kMarginQueue, 3, 12, 92},
                      Przypadek{"marginesy 4,2 mm, 6 na stronie", kMarginQueue, 6, 12, 92}),
    [](const auto& info) { return std::string(info.param.naStronie == 3 ? "Trzy" : "Szesc") +
                                  (info.param.marginesPt > 0 ? "ZMarginesami" : "CalaKartka"); });

} // namespace
