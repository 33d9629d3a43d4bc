// Geometry of the human form to the dot at 600 dpi, three forms a page with the default settings
// (W = 2196, X0 = 70, Y0 = 71, columns at 70, 2408, 4746): frames, lines, division marks, code
// edges, pure bars and baselines at top of cell + Windows ascent.
#include "FormularzeTestSupport.h"
#include "platform/fonts/WinFont.h"

#include <gtest/gtest.h>

namespace {

using namespace formularze;

// Default measures at 600 dpi.
constexpr int kY = 71, kW = 2196, kH = 4772, kT = 898, kP = 827, kB = 945, kD = 472, kU = 1630, kL = 812;
// Columns are 2338 dots apart, the form's 2196 and a gap of 142; half of that gap, 71, places the
// division mark.
constexpr int kKolumny[3] = {70, 2408, 4746};

struct Strona {
    QImage img;
    QString plik;
};

Strona rysuj(const QList<_Blankiet>& sloty, const UstawieniaFormularza& u = UstawieniaFormularza())
{
    Strona s;
    // The inner braces make a list of one page out of the slots, so all the forms share a page. It
    // is rendered at the resolution it was drawn for, which makes one pixel one dot.
    s.plik = pdf(QStringLiteral("geometria.pdf"), {sloty}, u);
    s.img = pdftools::pdfPage(s.plik, kDpi);
    return s;
}

bool wiersz(const QImage& img, int y, int x0, int x1)
{
    // The end x1 is excluded, as y1 is in kolumna, and an empty range counts as dark. Callers pass
    // X + kW for a whole edge and bottom + 1 for a QRect.
    for (int x = x0; x < x1; ++x)
        if (!ciemny(img, x, y))
            return false;
    return true;
}

bool kolumna(const QImage& img, int x, int y0, int y1)
{
    for (int y = y0; y < y1; ++y)
        if (!ciemny(img, x, y))
            return false;
    return true;
}

// Codes' rows; a line beside a code is left out there, ten modules either side stay white.
constexpr int kGoraRegon = kY + kT - 142 - 72, kGoraPesel = kY + kT + kP - 70 - 142 - 24, kWysokoscKodu = 142;

// A vertical line with a gap in the rows of the code that starts at `goraKodu`.
bool kolumnaZPrzerwa(const QImage& img, int x, int y0, int y1, int goraKodu)
{
    // The first and last rows of the gap stand for all of it. For REGON the gap starts at 71 + 898
    // - 142 - 72 = 755, so the line must be solid down to row 754, white in rows 755 and 896, and
    // solid again from 897.
    return kolumna(img, x, y0, goraKodu) && kolumna(img, x, goraKodu + kWysokoscKodu, y1) &&
           !ciemny(img, x, goraKodu) && !ciemny(img, x, goraKodu + kWysokoscKodu - 1);
}

bool pusto(const QImage& img, const QRect& r)
{
    // QRect's right() and bottom() are the last pixels inside it, so these loops include their
    // ends, unlike those of wiersz and kolumna.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (ciemny(img, x, y))
                return false;
    return true;
}

// Every pixel pure black or pure white; the left and right edges are bars.
void czystyKod(const QImage& img, const QRect& r, const char* nazwa)
{
    SCOPED_TRACE(nazwa);
    int zle = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            // Any value between black and white comes from smoothing, which means that a bar's
            // edge does not fall on a whole dot.
            const int g = qGray(img.pixel(x, y));
            if (g != 0 && g != 255)
                ++zle;
        }
    EXPECT_EQ(zle, 0) << "grey pixels in the bars";
    // The rectangle must fit the code exactly: its first and last columns have to be solid bars
    // over the full height, with white right outside them. A code shifted by one dot or one module
    // too wide fails here.
    EXPECT_TRUE(kolumna(img, r.left(), r.top(), r.bottom() + 1)) << "first bar at " << r.left();
    EXPECT_TRUE(kolumna(img, r.right(), r.top(), r.bottom() + 1)) << "last bar at " << r.right();
    EXPECT_FALSE(ciemny(img, r.left() - 1, r.center().y())) << "white before the first bar";
    EXPECT_FALSE(ciemny(img, r.right() + 1, r.center().y())) << "white after the last bar";
    EXPECT_FALSE(ciemny(img, r.center().x(), r.top() - 1)) << "nothing above";
}

TEST(GeometriaFormularza, TrzyNaStronieZDomyslnymi)
{
    QList<_Blankiet> sloty;
    for (int k = 0; k < 3; ++k) {
        _Blankiet b = blankiet(wpis(RodzajZestawu::Kodowane));
        b.ramka = true;
        b.liniePodzialu = true;
        sloty << b;
    }
    const Strona s = rysuj(sloty);
    const QImage& img = s.img;
    // The page has to reach 7016 dots, 297 mm at 600 dpi, for the third form, whose right edge is
    // at 4746 + 2196 = 6942. A narrower image would make the later pixel reads run outside it.
    ASSERT_GE(img.width(), 7016);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const int X = kKolumny[k];
        // Frame.
        EXPECT_TRUE(kolumna(img, X, kY, kY + kH)) << "left edge";
        // White on both sides proves that the edge is one dot thick; wiersz and kolumna alone
        // would also pass a thicker line.
        EXPECT_FALSE(ciemny(img, X - 1, 2500));
        EXPECT_FALSE(ciemny(img, X + 1, 2500));
        // The last bar of REGON ends 48 dots before the edge, while ten modules of 12 dots need
        // 120, so the edge is left out beside the code.
        EXPECT_TRUE(kolumnaZPrzerwa(img, X + kW, kY, kY + kH, kGoraRegon)) << "right edge, white beside REGON";
        EXPECT_TRUE(wiersz(img, kY, X, X + kW)) << "top edge";
        EXPECT_FALSE(ciemny(img, X + 1000, kY - 1));
        EXPECT_FALSE(ciemny(img, X + 1000, kY + 1));
        EXPECT_TRUE(wiersz(img, kY + kH, X, X + kW)) << "bottom edge";
        // Lines of the boxes, one dot each.
        EXPECT_TRUE(wiersz(img, kY + kT, X, X + kW)) << "provider box";
        EXPECT_FALSE(ciemny(img, X + 30, kY + kT - 1));
        EXPECT_FALSE(ciemny(img, X + 30, kY + kT + 1));
        EXPECT_TRUE(wiersz(img, kY + kT + kP, X, X + kW)) << "patient box";
        EXPECT_TRUE(wiersz(img, kY + kH - kB, X, X + kW)) << "bottom frame";
        EXPECT_TRUE(wiersz(img, kY + kH - kB + kD, X, X + kL)) << "issue-date box";
        // The issue-date box is only kL wide, so the line that closes it must have stopped 30 dots
        // further on.
        EXPECT_FALSE(ciemny(img, X + kL + 30, kY + kH - kB + kD));
        // PESEL's bars end before X + 47 + 360 + 1104 = X + 1511, and the 120 white dots after
        // them reach X + 1630, exactly where this line stands.
        EXPECT_TRUE(kolumnaZPrzerwa(img, X + kU, kY + kT, kY + kT + kP, kGoraPesel))
            << "additional entitlements, white beside PESEL";
        EXPECT_FALSE(ciemny(img, X + kU, kY + kT + kP + 300)) << "no solid payment line on Rp";
        EXPECT_TRUE(kolumna(img, X + kL, kY + kH - kB, kY + kH)) << "prescriber box";
        // Division marks after columns 0 and 1 only: xc = X + W + G / 2.
        const int xc = X + kW + 71;
        if (k < 2) {
            // The upper mark takes the rows 120 to 237 below the form's top, 118 dots or 5 mm; the
            // rows just before and after it must be white.
            EXPECT_TRUE(kolumna(img, xc, kY + 120, kY + 120 + 118));
            EXPECT_FALSE(ciemny(img, xc, kY + 119));
            EXPECT_FALSE(ciemny(img, xc, kY + 120 + 118));
            EXPECT_TRUE(kolumna(img, xc, kY + kH - 120 - 117, kY + kH - 120));
        } else {
            // The third column's mark would stand at 4746 + 2196 + 71 = 7013, still on the page of
            // 7016 dots. That is checked first, so that the emptiness below means a mark left out
            // and not one cut off by the page.
            EXPECT_LT(xc, img.width());
            EXPECT_TRUE(pusto(img, QRect(xc - 2, kY, 5, kH)));
        }
        // Codes: number centred above the bottom frame, REGON 2 mm from the right edge, PWZ
        // centred in the prescriber box above the footer, PESEL above the patient frame.
        czystyKod(img, QRect(X + 126, 3685, 1944, 142), "number");
        // Widths follow from the number of digits: 7 modules each and 8 for start and stop, of 12
        // dots. REGON with 14 digits has 106 modules or 1272 dots, the 22-digit number 1944, PWZ
        // with 10 digits 936 and PESEL with 12 digits 1104.
        czystyKod(img, QRect(X + kW - 1272 - 48, kY + kT - 142 - 72, 1272, 142), "REGON");
        czystyKod(img, QRect(X + kL + 224, 4843 - 149 - 142 - 60, 936, 142), "PWZ");
        czystyKod(img, QRect(X + 47 + 360, kY + kT + kP - 70 - 142 - 24, 1104, 142), "PESEL");
        // Baselines: top of cell + Windows ascent; capitals and x-height letters end one row above.
        const fonts::WinFont c9(QStringLiteral("Tahoma"), 9, kDpi), c7(QStringLiteral("Tahoma"), 7, kDpi);
        // The label's cell ends 0.2 * 24 = 4.8 dots above the box's line. The strip searched stops
        // short of that line, which would otherwise be taken for the lowest ink. All three words
        // measured have no descenders, so their lowest dark row is the one just above the
        // baseline.
        const int gora9 = int(kY + kT - c9.cellHeight() - 0.2 * 24);
        EXPECT_NEAR(najnizszyCiemny(img, QRect(X + 47, gora9, 800, kY + kT - gora9 - 1)) + 1,
                    gora9 + c9.ascent(), 1) << "Świadczeniodawca";
        // Second line of its box: 24 dots under the top line, then 1.2 cells of the 7-point font.
        const int goraD = int(kY + kT + 24 + 1.2 * c7.cellHeight());
        EXPECT_NEAR(najnizszyCiemny(img, QRect(X + kU + 2, goraD, kW - kU - 10, 80)) + 1, goraD + c7.ascent(), 1)
            << "dodatkowe";
        const int goraP = kY + kT + kP - c9.cellHeight();
        // A width of 350 keeps the search left of the PESEL code, which starts 360 dots after the
        // label.
        EXPECT_NEAR(najnizszyCiemny(img, QRect(X + 47, goraP, 350, c9.cellHeight() - 1)) + 1, goraP + c9.ascent(), 1)
            << "PESEL";
    }
}

int pierwszyCiemnyWKolumnie(const QImage& img, int x, int y0, int y1)
{
    for (int y = y0; y < y1; ++y)
        if (ciemny(img, x, y))
            return y;
    // No dark pixel gives -1, which no expected row equals, so a missing code fails the
    // comparison.
    return -1;
}

// What each drawing option does to the pixels of one form a page (X = 70, Y = 71, W = d(93)).
struct Rysunek {
    const char* nazwa;
    // Runs on the default form and settings just before drawing, so a case states only what it
    // changes.
    std::function<void(_Blankiet&, UstawieniaFormularza&)> ustaw;
    std::function<void(const QImage&)> sprawdz;
    // Set for the cases that tell colours apart; the page is then rendered in colour.
    bool kolor = false;
};

// A black picture of 400 x 100 in the running test's home, for the stamp and the logo.
QString obrazPieczatki()
{
    const QString obraz = testenv::path(QStringLiteral("pieczatka.png"));
    QImage czarny(400, 100, QImage::Format_RGB32);
    czarny.fill(Qt::black);
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(czarny.save(obraz));
    return obraz;
}

// Gives the case's name in failure messages; without it gtest would print the bytes of the struct,
// std::function members included.
void PrintTo(const Rysunek& c, std::ostream* os) { *os << c.nazwa; }

QList<Rysunek> rysunki()
{
    // One form a page is 93 mm or 2197 dots wide, one more than in the three-column layout, which
    // is why the cases below use 2197 and not kW.
    constexpr int X = 70, Y = 71, H = kH, T = kT, P = kP, B = kB, U = kU, L = 812;
    const int linia = Y + T;
    // Column X + L + 224 holds the first bar of the PWZ code, (2196 - 812 - 936) / 2 from the
    // prescriber box's left line, so its first dark row is the top of the code. The cases copy
    // this lambda through [=] and may use it after the function has returned.
    const auto gornaKrawedzPwz = [](const QImage& img) { return pierwszyCiemnyWKolumnie(img, X + L + 224, 4300, 4800); };
    return {
        {"domyślne", [](_Blankiet&, UstawieniaFormularza&) {},
         [=](const QImage& img) {
             EXPECT_TRUE(ciemny(img, X + 30, linia));
             EXPECT_FALSE(ciemny(img, X + 30, linia - 1));
             EXPECT_FALSE(ciemny(img, X + 30, linia + 1));
             EXPECT_FALSE(ciemny(img, X, 2500)) << "no frame";
             // 4843 is the form's bottom, 71 + 4772. Under the code stand 60 dots, two rows of 51
             // and 47 more, which gives 4492. A second footer adds a row and lifts the code to
             // 4441; the smaller footers have rows of 40 and 30 and lower it to 4514 and 4534.
             EXPECT_EQ(gornaKrawedzPwz(img), 4843 - (2 * 51 + 47) - 142 - 60);
             EXPECT_TRUE(pusto(img, QRect(X, Y + T + P + 100, 1500, 1500))) << "no dashed drug lines";
         }},
        {"pogrubione linie", [](_Blankiet& b, UstawieniaFormularza&) { b.pogrubioneLinie = true; },
         [=](const QImage& img) {
             // Eight rows, 965 to 972 for the line at 969; the loop looks two rows further on each
             // side to see that the line ends there.
             for (int y = linia - 6; y <= linia + 5; ++y)
                 EXPECT_EQ(ciemny(img, X + 30, y), y >= linia - 4 && y <= linia + 3) << y;
         }},
        {"bez linii", [](_Blankiet& b, UstawieniaFormularza&) { b.rysujLinie = false; },
         [=](const QImage& img) {
             EXPECT_FALSE(ciemny(img, X + 30, linia));
             EXPECT_FALSE(ciemny(img, X + U, linia + 300));
             EXPECT_FALSE(ciemny(img, X + 30, Y + H - B));
             // The number alone, where it would stand after the label.
             const fonts::WinFont c11(QStringLiteral("Tahoma"), 11, kDpi);
             // The number keeps its place when the label is not drawn: its start is measured with
             // the 11-point width of this text.
             const double x0 = X + c11.width(QStringLiteral("--Recepta---"));
             // The scan goes column by column, so the first dark pixel met is the leftmost one. Up
             // to 15 dots are allowed for the white that a digit has before its ink.
             int lewa = -1;
             for (int x = X; x < X + 1000 && lewa < 0; ++x)
                 for (int y = Y; y < Y + c11.cellHeight() && lewa < 0; ++y)
                     if (ciemny(img, x, y))
                         lewa = x;
             EXPECT_GE(lewa, int(x0));
             EXPECT_LE(lewa, int(x0) + 15);
         }},
        {"Rpw", [](_Blankiet& b, UstawieniaFormularza& u) { b.recepta.recepty_puste = RodzajZestawu::PusteRpw; u.WysokoscPolaLeku2021 = 10; },
         [=](const QImage& img) {
             EXPECT_TRUE(kolumnaZPrzerwa(img, X + U, Y + T, Y + H - B, kGoraPesel))
                 << "solid payment column through the drug field, white beside PESEL";
             EXPECT_FALSE(ciemny(img, X + 30, Y + H - B + kD)) << "no realisation-date box";
             // The first dashed line would be at 6 * 24 = 144 dots under the patient box, so with
             // a drug height of 10 set this shows that Rpw leaves it out.
             EXPECT_FALSE(ciemny(img, X + 1, Y + T + P + 144)) << "no dashed lines on Rpw";
         }},
        {"NRL", [](_Blankiet& b, UstawieniaFormularza& u) { b.recepta.recepty_puste = RodzajZestawu::RpNRL; u.WysokoscPolaLeku2021 = 10; },
         [=](const QImage& img) {
             EXPECT_TRUE(pusto(img, QRect(X + U - 3, Y + T + 1, 7, P - 1))) << "no right-hand column";
             EXPECT_TRUE(ciemny(img, X + 1, Y + T + P + 144)) << "dashed drug lines";
             EXPECT_FALSE(ciemny(img, X + U, Y + T + P + 5)) << "no dashed payment column";
         }},
        {"linie leków 10/6", [](_Blankiet&, UstawieniaFormularza& u) { u.WysokoscPolaLeku2021 = 10; },
         [=](const QImage& img) {
             for (int k = 0; k < 6; ++k) {
                 // The first line is 6 * 24 = 144 dots under the patient box and the others follow
                 // every 240, which puts the sixth 56 * 24 = 1344 dots down.
                 const int y = Y + T + P + (6 + 10 * k) * 24;
                 SCOPED_TRACE(k);
                 // Four dots wide (rows y - 2 to y + 1), dashes of 12 dots from the form's edge, gaps of 4.
                 EXPECT_TRUE(ciemny(img, X, y - 2) && ciemny(img, X, y + 1));
                 EXPECT_FALSE(ciemny(img, X, y - 3) || ciemny(img, X, y + 2));
                 EXPECT_TRUE(ciemny(img, X + 11, y) && !ciemny(img, X + 12, y) && !ciemny(img, X + 15, y) &&
                             ciemny(img, X + 16, y));
             }
             const int y6 = Y + T + P + 56 * 24;
             EXPECT_TRUE(ciemny(img, X + U, Y + T + P + 5)) << "payment column dashed down to the sixth line";
             EXPECT_FALSE(ciemny(img, X + U, y6 + 20));
         }},
        {"dwie stopki: kod PWZ o wiersz wyżej", [](_Blankiet& b, UstawieniaFormularza&) { b.stopka2 = QStringLiteral("druga"); },
         [=](const QImage& img) { EXPECT_EQ(gornaKrawedzPwz(img), 4843 - (3 * 51 + 47) - 142 - 60); }},
        {"stopka 4 pt", [](_Blankiet&, UstawieniaFormularza& u) { u.gStopkaFont = 1; },
         [=](const QImage& img) { EXPECT_EQ(gornaKrawedzPwz(img), 4843 - (2 * 40 + 47) - 142 - 60); }},
        {"stopka 3 pt", [](_Blankiet&, UstawieniaFormularza& u) { u.gStopkaFont = 2; },
         [=](const QImage& img) { EXPECT_EQ(gornaKrawedzPwz(img), 4843 - (2 * 30 + 47) - 142 - 60); }},
        {"pieczątka zamiast RTF", [](_Blankiet& b, UstawieniaFormularza&) { b.recepta.sw_p = b.recepta.sw_logo = obrazPieczatki(); },
         [=](const QImage& img) {
             // The stamp fills the box's width from (X + d(3), Y + TH(11) + e); nothing else of the block.
             const int h = fonts::WinFont(QStringLiteral("Tahoma"), 11, kDpi).cellHeight();
             // The picture starts 71 dots, 3 mm, from the form's left edge and ends as far from
             // its right one, at X + 2197 - 72.
             EXPECT_TRUE(ciemny(img, X + 71, Y + h + 24));
             EXPECT_FALSE(ciemny(img, X + 70, Y + h + 40));
             EXPECT_TRUE(ciemny(img, X + 2197 - 72, Y + h + 40));
         }},
        {"logo: blok RTF od ćwierci szerokości", [](_Blankiet& b, UstawieniaFormularza&) { b.recepta.sw_logo = obrazPieczatki(); },
         [=](const QImage& img) {
             // The logo at (X + e, Y + 5.5 e), 501 dots wide; the centred RTF lines in the rest.
             EXPECT_TRUE(ciemny(img, X + 24, Y + 132));
             EXPECT_TRUE(ciemny(img, X + 24 + 500, Y + 132));
             EXPECT_FALSE(ciemny(img, X + 24 + 502, Y + 132));
             // Starting values that no ink leaves unchanged, so the ASSERT below fails on an empty
             // block instead of comparing a meaningless middle.
             int lewa = img.width(), prawa = -1;
             for (int y = Y + 108; y < Y + 300; ++y)
                 for (int x = X + 549; x < X + 2197; ++x)
                     if (ciemny(img, x, y)) {
                         lewa = std::min(lewa, x);
                         prawa = std::max(prawa, x);
                     }
             ASSERT_GT(prawa, lewa);
             // A quarter of 2197 is 549; the width left is 2197 - 549 - 24 = 1624 and half of it
             // 812.
             EXPECT_NEAR((lewa + prawa) / 2, X + 549 + 812, 25) << "centred in W - (W / 4 + e) from W / 4";
         }},
        {"pusty wpis: nic, nawet ramka",
         [](_Blankiet& b, UstawieniaFormularza&) { b.recepta.pusta = true; b.ramka = b.liniePodzialu = true; },
         [=](const QImage& img) { EXPECT_TRUE(pusto(img, img.rect())); }},
        {"kolory przepisującego i stopki",
         [](_Blankiet&, UstawieniaFormularza& u) { u.gKolorDaneLek = 0x0000FF; u.gKolorDaneStopka = 0xFF0000; },
         [=](const QImage& img) {
             // The settings hold blue in the high byte, so 0x0000FF is red and 0xFF0000 blue.
             // Smoothed edge pixels fall between the limits and count nowhere, and the range
             // starts inside the box to keep its lines out of the black count.
             int czerwone = 0, niebieskie = 0, inne = 0;
             for (int y = Y + H - B + 60; y < Y + H; ++y)
                 for (int x = X + L + 5; x < X + 2197; ++x) {
                     const QColor c = img.pixelColor(x, y);
                     if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                         ++czerwone;
                     else if (c.blue() > 200 && c.red() < 60 && c.green() < 60)
                         ++niebieskie;
                     else if (c.red() < 60 && c.green() < 60 && c.blue() < 60)
                         ++inne;
                 }
             EXPECT_GT(czerwone, 500) << "prescriber block";
             EXPECT_GT(niebieskie, 100) << "footer line";
             EXPECT_GT(inne, 1000) << "label and codes stay black";
         },
         true},
    };
}

class GeometriaRysunku : public ::testing::TestWithParam<Rysunek> {};

TEST_P(GeometriaRysunku, OpcjeRysunku)
{
    const Rysunek& c = GetParam();
    _Blankiet b = blankiet(wpis(RodzajZestawu::Kodowane));
    UstawieniaFormularza u;
    c.ustaw(b, u);
    const QString plik = pdf(QStringLiteral("opcja.pdf"), {{b}}, u);
    // The first page, cut to 105 x 212 mm or about 2480 x 5008 dots, which holds the whole form
    // with its right edge at 2267 and its bottom at 4843.
    c.sprawdz(pdftools::pdfPage(plik, kDpi, 1, c.kolor, QSizeF(105, 212)));
}

INSTANTIATE_TEST_SUITE_P(GeometriaFormularza, GeometriaRysunku, ::testing::ValuesIn(rysunki()));

TEST(GeometriaFormularza, DolnyRzadSzesciuZeZnakiemPodzialu)
{
    // Six a page, second row: y = 5031, division at 4960 (a 600-dpi printer with a printable
    // height of 9720 dots and a top offset of 100); a taller page holds the row whole.
    const QString plik = testenv::path(QStringLiteral("szesc.pdf"));
    {
        // The inner block ends the painter first and then the writer, so the PDF is complete
        // before it is rendered.
        QPdfWriter w(plik);
        w.setResolution(kDpi);
        w.setPageLayout(QPageLayout(QPageSize(QSizeF(320, 420), QPageSize::Millimeter), QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0)));
        QPainter p(&w);
        UstawieniaFormularza u;
        for (int k = 0; k < 3; ++k) {
            _Blankiet b = blankiet(wpis(RodzajZestawu::PusteRp));
            b.liniePodzialu = true;
            // The left edge is 70 for all three forms; the column number k moves each one to its
            // place. 4960 is the row of the horizontal division mark.
            RysujRecepte(b, p, 70, 5031, 4960, k, kDpi, kDpi / kEkranPpi, 2196, u);
        }
    }
    const QImage img = pdftools::pdfPage(plik, kDpi);
    for (int k = 0; k < 2; ++k) {
        const int xc = kKolumny[k] + kW + 71;
        // The mark is 118 dots long with xc in its middle, one dot thick, and crosses the gap
        // between two forms.
        EXPECT_TRUE(wiersz(img, 4960, xc - 59, xc + 59)) << k;
        EXPECT_FALSE(ciemny(img, xc - 60, 4960));
        EXPECT_FALSE(ciemny(img, xc + 60, 4960));
        EXPECT_FALSE(ciemny(img, xc + 10, 4959));
        // The vertical mark is counted from this form's own top, 5031, and not from the page's.
        EXPECT_TRUE(kolumna(img, xc, 5031 + 120, 5031 + 120 + 118));
    }
    EXPECT_TRUE(pusto(img, QRect(kKolumny[2] + kW + 71 - 60, 4950, 120, 20))) << "none after the last column";
}

} // namespace
