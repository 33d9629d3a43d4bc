// Thin lines of the forms in the preview: the page drawn through a scaled painter (as the preview
// window draws it) keeps every one-dot frame line visible at any zoom.
#include "FormularzeTestSupport.h"
#include "printing/ZrodloStron.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace formularze;

// Measures of the three default forms at 600 dpi.
constexpr int kY = 71, kW = 2196, kH = 4772;
constexpr int kKolumny[3] = {70, 2408, 4746};

// One A4 landscape page of three framed coded forms at 600 dpi.
class TrzyFormularze : public ZrodloStron {
public:
    int iloscStron() const override { return 1; }
    QSize rozmiarStrony() const override { return QSize(7016, 4961); }
    QPoint poczatekDruku() const override { return QPoint(0, 0); }
    int rozdzielczosc() const override { return kDpi; }
    void rysujStrone(int, QPainter& p) const override
    {
        QList<_Blankiet> sloty;
        for (int k = 0; k < 3; ++k) {
            _Blankiet b = blankiet(wpis(RodzajZestawu::Kodowane));
            b.ramka = true;
            sloty << b;
        }
        strona(p, sloty, UstawieniaFormularza());
    }
};

// Ink within one pixel of where the dot lands on the image.
bool tuszWPoblizu(const QImage& img, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < img.width() && py < img.height() && qGray(img.pixel(px, py)) < 160)
                return true;
        }
    return false;
}

TEST(PodgladLinii, RamkaWidocznaPrzyKazdymPowiekszeniu)
{
    const TrzyFormularze zrodlo;
    // 200 %, 100 %, 75 %, 50 % and 25 % of a 96-ppi screen, and an odd scale.
    for (const double skala : {192.0 / kDpi, 96.0 / kDpi, 72.0 / kDpi, 48.0 / kDpi, 24.0 / kDpi, 0.137}) {
        SCOPED_TRACE(skala);
        const QImage img = ObrazStrony(zrodlo, 1, skala);
        auto px = [&](int dot) { return int(std::floor((dot + 0.5) * skala)); };
        for (const int X : kKolumny) {
            SCOPED_TRACE(X);
            int brakGora = 0, brakDol = 0, brakLewa = 0, brakPrawa = 0;
            for (int x = px(X) + 2; x <= px(X + kW) - 2; ++x) {
                brakGora += !tuszWPoblizu(img, x, px(kY));
                brakDol += !tuszWPoblizu(img, x, px(kY + kH));
            }
            for (int y = px(kY) + 2; y <= px(kY + kH) - 2; ++y) {
                brakLewa += !tuszWPoblizu(img, px(X), y);
                brakPrawa += !tuszWPoblizu(img, px(X + kW), y);
            }
            EXPECT_EQ(brakGora, 0) << "pixels missing from the top edge";
            EXPECT_EQ(brakDol, 0) << "pixels missing from the bottom edge";
            EXPECT_EQ(brakLewa, 0) << "pixels missing from the left edge";
            EXPECT_EQ(brakPrawa, 0) << "pixels missing from the right edge";
        }
    }
}

} // namespace
