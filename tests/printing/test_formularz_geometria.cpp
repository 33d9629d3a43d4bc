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
constexpr int kKolumny[3] = {70, 2408, 4746};

struct Strona {
    QImage img;
    QString plik;
};

Strona rysuj(const QList<_Blankiet>& sloty, const UstawieniaFormularza& u = UstawieniaFormularza())
{
    Strona s;
    s.plik = pdf(QStringLiteral("geometria.pdf"), {sloty}, u);
    s.img = raster::pdfPage(s.plik, kDpi);
    return s;
}

bool wiersz(const QImage& img, int y, int x0, int x1)
{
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

bool pusto(const QImage& img, const QRect& r)
{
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
            const int g = qGray(img.pixel(x, y));
            if (g != 0 && g != 255)
                ++zle;
        }
    EXPECT_EQ(zle, 0) << "grey pixels in the bars";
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
    ASSERT_GE(img.width(), 7016);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const int X = kKolumny[k];
        // Frame.
        EXPECT_TRUE(kolumna(img, X, kY, kY + kH)) << "left edge";
        EXPECT_FALSE(ciemny(img, X - 1, 2500));
        EXPECT_FALSE(ciemny(img, X + 1, 2500));
        EXPECT_TRUE(kolumna(img, X + kW, kY, kY + kH)) << "right edge";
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
        EXPECT_FALSE(ciemny(img, X + kL + 30, kY + kH - kB + kD));
        EXPECT_TRUE(kolumna(img, X + kU, kY + kT, kY + kT + kP)) << "additional entitlements";
        EXPECT_FALSE(ciemny(img, X + kU, kY + kT + kP + 300)) << "no solid payment line on Rp";
        EXPECT_TRUE(kolumna(img, X + kL, kY + kH - kB, kY + kH)) << "prescriber box";
        // Division marks after columns 0 and 1 only: xc = X + W + G / 2.
        const int xc = X + kW + 71;
        if (k < 2) {
            EXPECT_TRUE(kolumna(img, xc, kY + 120, kY + 120 + 118));
            EXPECT_FALSE(ciemny(img, xc, kY + 119));
            EXPECT_FALSE(ciemny(img, xc, kY + 120 + 118));
            EXPECT_TRUE(kolumna(img, xc, kY + kH - 120 - 117, kY + kH - 120));
        } else {
            EXPECT_LT(xc, img.width());
            EXPECT_TRUE(pusto(img, QRect(xc - 2, kY, 5, kH)));
        }
        // Codes: number centred above the bottom frame, REGON 2 mm from the right edge, PWZ
        // centred in the prescriber box above the footer, PESEL above the patient frame.
        czystyKod(img, QRect(X + 126, 3685, 1944, 142), "number");
        czystyKod(img, QRect(X + kW - 1272 - 48, kY + kT - 142 - 72, 1272, 142), "REGON");
        czystyKod(img, QRect(X + kL + 224, 4843 - 149 - 142 - 60, 936, 142), "PWZ");
        czystyKod(img, QRect(X + 47 + 360, kY + kT + kP - 70 - 142 - 24, 1104, 142), "PESEL");
        // Baselines: top of cell + Windows ascent; capitals and x-height letters end one row above.
        const fonts::WinFont c9(QStringLiteral("Tahoma"), 9, kDpi), c7(QStringLiteral("Tahoma"), 7, kDpi);
        const int gora9 = int(kY + kT - c9.cellHeight() - 0.2 * 24);
        EXPECT_NEAR(najnizszyCiemny(img, QRect(X + 47, gora9, 800, kY + kT - gora9 - 1)) + 1,
                    gora9 + c9.ascent(), 1) << "Świadczeniodawca";
        const int goraD = int(kY + kT + 24 + 1.2 * c7.cellHeight());
        EXPECT_NEAR(najnizszyCiemny(img, QRect(X + kU + 2, goraD, kW - kU - 10, 80)) + 1, goraD + c7.ascent(), 1)
            << "dodatkowe";
        const int goraP = kY + kT + kP - c9.cellHeight();
        EXPECT_NEAR(najnizszyCiemny(img, QRect(X + 47, goraP, 350, c9.cellHeight() - 1)) + 1, goraP + c9.ascent(), 1)
            << "PESEL";
    }
}

} // namespace
