// The automatic form geometry over a table of printer metrics worked by hand, and the
// millimetre texts of the settings edits.
#include "sets/GeometriaWydruku.h"

#include <gtest/gtest.h>

namespace {

const QString kPodsumowanie = QStringLiteral(
    "Wyznaczone parametry to:\r\n\r\n- szerokość recepty\r\n- odstęp pierwszej recepty z lewej\r\n- odstępy "
    "pomiędzy receptami\r\n- odstęp pierwszej recepty od góry.");

QString zMarginesem(const char* margines)
{
    return kPodsumowanie + QStringLiteral("\r\n\r\n(funkcja uwzględnia także margines drukarki: ") +
           QString::fromLatin1(margines) + QStringLiteral(").");
}

struct Przypadek {
    const char* opis;
    int liczba, wysokosc, margines;
    MetrykiDrukarki m;
    bool wyznaczona;
    int gora;
    double lewy, odstep, szerokosc;
    QStringList komunikaty;
    int przesuniecie = 0;   // "Przesuń dolne recepty (gdy A3) o"
};

QString zaWysokie(int wysokosc, const QString& wpisz)
{
    return QStringLiteral("\r\n\r\nUwaga: recepty o wysokości %1 mm wyjdą poza obszar, który drukarka może zadrukować. "
                          "Wpisz %2 i wyznacz parametry ponownie.")
        .arg(wysokosc)
        .arg(wpisz);
}

QString wysokosc(int najwyzej)
{
    return QStringLiteral("w polu „Wysokość” wartość nie większą niż %1").arg(najwyzej);
}

TEST(Geometria, TableOfPrinterMetrics)
{
    // d = dpi / 25.4 dots a millimetre: 23.6220 at 600 dpi, 11.8110 at 300 dpi.
    // A4 landscape at 600 dpi: 7016 x 4961 dots.
    const QString zaWysoka3 = QStringLiteral("Ustawiona wysokość recepty jest zbyt duża. Nie zmieści się na stronie.");
    const QString waska = QStringLiteral(
        "Szerokość recepty jest mniejsza niż 70mm. Sprawdź czy w ustawieniach drukarki wybrano papier A3!");
    const Przypadek przypadki[] = {
        // No unprintable strips: top (4961 - 202d) / 2 / d = 4.01; width (7016 - 18d) / 3d = 93.0036.
        {"no printer margins", 3, 202, 3, {600, 600, 0, 0, 7016, 4961, 7016, 4961}, true, 4, 3.0, 6.0, 93.0,
         {kPodsumowanie}},
        // Equal 100-dot strips (4.23 mm) wider than 3 mm: the gap is twice the strip, the left offset 0;
        // the top space 94.67 dots is less than the top strip: 0. Width (6816 - 400) / 3d = 90.537.
        // 4761 dots (201.55 mm) printed down the page: 202 mm forms are told.
        {"printer margin wider than the chosen", 3, 202, 3, {600, 600, 100, 100, 7016, 4961, 6816, 4761}, true, 0, 0.0,
         8.47, 90.54, {zMarginesem("4,23") + zaWysokie(202, wysokosc(201))}},
        // 6 mm (141.73 dots) covers the 100-dot strip: X = 41.73 / d = 1.767, the gap 12.
        {"chosen margin wider than the printer's", 3, 200, 6, {600, 600, 100, 100, 7016, 4961, 6816, 4761}, true, 0,
         1.77, 12.0, 87.0, {zMarginesem("4,23")}},
        // A top strip of 71 dots (3 mm) and 165 at the bottom (7 mm): 4725 dots printed down the page.
        // Centred, 199 mm forms (4700.8 dots) would start 2.50 mm below the top strip and end in the
        // bottom one; they start (4725 - 4700.8) / d = 1.02 mm below it.
        {"wider strip at the bottom", 3, 199, 3, {600, 600, 0, 71, 7016, 4961, 7016, 4725}, true, 1, 3.0, 6.0, 93.0,
         {kPodsumowanie}},
        // 50 dots unprintable at the left, 150 at the right: forms move right by E = 100 dots (4.23 mm)
        // and the 150-dot margin counts: gap 300 / d = 12.7, width (6816 - 200 - 600) / 3d = 84.892.
        {"wider strip at the right", 3, 202, 3, {600, 600, 50, 0, 7016, 4961, 6816, 4961}, true, 4, 4.23, 12.7, 84.89,
         {zMarginesem("6,35")}},
        // 8 mm = 188.98 dots >= 150: X = (100 + 188.98 - 150) / d = 5.883.
        {"wider strip at the right, larger margin", 3, 202, 8, {600, 600, 50, 0, 7016, 4961, 6816, 4961}, true, 4, 5.88,
         16.0, 81.59, {zMarginesem("6,35")}},
        // 300 dpi down, 600 across: the height is measured in vertical dots (202 mm = 2385.8 of 2480).
        {"different resolutions across and down", 3, 202, 3, {600, 300, 0, 0, 7016, 2480, 7016, 2480}, true, 3, 3.0,
         6.0, 93.0, {kPodsumowanie}},
        // Top strip 30 dots at 300 dpi: (47.08 - 30) / 11.811 = 1.45; strips of 25 dots both sides.
        {"300 dpi with a top strip", 3, 202, 5, {300, 300, 25, 30, 3508, 2480, 3458, 2420}, true, 1, 2.88, 10.0, 89.0,
         {zMarginesem("2,12")}},
        // Too tall for the sheet: the top offset is 0, the rest is still worked out.
        {"form taller than the sheet", 3, 250, 4, {600, 600, 0, 0, 7016, 4961, 7016, 4961}, true, 0, 4.0, 8.0, 91.0,
         {zaWysoka3, kPodsumowanie + zaWysokie(250, wysokosc(210))}},
        // Six on portrait A3 (7016 x 9921): top (4960 - 4771.65) / 2 / d = 3.99.
        {"six on A3", 6, 202, 5, {600, 600, 0, 0, 7016, 9921, 7016, 9921}, true, 3, 5.0, 10.0, 89.0, {kPodsumowanie}},
        // The lower row starts half the printable height (4860 of 9721 dots) and the top strip (100)
        // lower: 4760 dots (201.5 mm). Shifted 5 mm more it has 196.5 mm for 200 mm forms: less shift;
        // shifted 10 mm, 205 mm forms fit only without it.
        {"six with the lower row shifted", 6, 200, 5, {600, 600, 0, 100, 7016, 9921, 7016, 9721}, true, 0, 5.0, 10.0,
         89.0,
         {kPodsumowanie +
          zaWysokie(200, QStringLiteral("w polu „Przesuń dolne recepty (gdy A3) o” wartość nie większą niż 1"))},
         5},
        {"six too tall for the shifted lower row", 6, 205, 5, {600, 600, 0, 100, 7016, 9921, 7016, 9721}, true, 0, 5.0,
         10.0, 89.0,
         {kPodsumowanie + zaWysokie(205, QStringLiteral("w polu „Przesuń dolne recepty (gdy A3) o” wartość 0 i ") +
                                             wysokosc(201))},
         10},
        // A3 with 50 dots unprintable at the top and 400 at the bottom: 9471 dots printed, the lower row
        // from 4735 + 50 dots on. Centred, 195 mm forms (4606.3 dots) would start 5.37 mm below the
        // top strip and the lower row's foot would lie in the bottom strip; they start
        // (4685 - 4606.3) / d = 3.33 mm below it.
        {"six with a wider strip at the bottom", 6, 195, 5, {600, 600, 0, 50, 7016, 9921, 7016, 9471}, true, 3, 5.0,
         10.0, 89.0, {kPodsumowanie}},
        // Six on portrait A4: three across 210 mm give forms under 70 mm.
        {"six on A4", 6, 140, 3, {600, 600, 0, 0, 4961, 7016, 4961, 7016}, true, 4, 3.0, 6.0, 64.01,
         {waska, kPodsumowanie}},
        {"six too tall for half the page", 6, 202, 3, {600, 600, 0, 0, 4961, 7016, 4961, 7016}, false, 0, 0, 0, 0,
         {QStringLiteral("Wybrano opcję drukowania 6 recept na kartce. Zmień ustawienia drukarki i wybierz papier "
                         "formatu A3 lub ustawiona wartość w polu wysokość recepty jest zbyt duża!")}},
        {"one form a sheet", 1, 202, 3, {600, 600, 0, 0, 7016, 4961, 7016, 4961}, false, 0, 0, 0, 0,
         {QStringLiteral("Parametry wyznaczane są tylko gdy na jednej kartce mają być 3 lub 6 recept!")}},
        {"no metrics", 3, 202, 3, {}, false, 0, 0, 0, 0,
         {QStringLiteral("Nie można odczytać parametrów drukarki. Sprawdź ustawienia drukarki!")}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const GeometriaWydruku g = WyznaczGeometrie(p.liczba, p.wysokosc, p.margines, p.m, p.przesuniecie);
        EXPECT_EQ(g.wyznaczona, p.wyznaczona);
        EXPECT_EQ(g.komunikaty, p.komunikaty);
        if (!p.wyznaczona)
            continue;
        EXPECT_EQ(g.odstepGora, p.gora);
        EXPECT_NEAR(g.odstepLewy, p.lewy, 1e-9);
        EXPECT_NEAR(g.odstep, p.odstep, 1e-9);
        EXPECT_NEAR(g.szerokosc, p.szerokosc, 1e-9);
    }
}

TEST(Geometria, RoundingAndMillimetreTexts)
{
    const std::pair<double, double> zaokraglenia[] = {
        {1.006, 1.01}, {1.004, 1.0}, {93.00355, 93.0}, {12.699999, 12.7}, {0.0, 0.0}, {64.0052, 64.01},
    };
    for (const auto& [v, w] : zaokraglenia)
        EXPECT_NEAR(ZaokraglijDo2(v), w, 1e-9) << v;

    const std::pair<double, const char*> teksty[] = {{93.0, "93,00"}, {4.2333, "4,23"}, {0.5, "0,50"}, {-1.25, "-1,25"}};
    for (const auto& [mm, t] : teksty)
        EXPECT_EQ(TekstMilimetrow(mm), QString::fromLatin1(t));

    const std::pair<const char*, double> wpisane[] = {
        {"93,5", 93.5}, {"93.5", 93.5}, {" 7 ", 7.0}, {"", 0.0}, {",", 0.0}, {"abc", 0.0}, {"-2,25", -2.25},
    };
    for (const auto& [t, mm] : wpisane)
        EXPECT_DOUBLE_EQ(MilimetryZTekstu(QString::fromLatin1(t)), mm) << t;
    EXPECT_EQ(LiczbaZTekstu(QStringLiteral("202")), 202);
    EXPECT_EQ(LiczbaZTekstu(QStringLiteral("-3")), -3);
    EXPECT_EQ(LiczbaZTekstu(QString()), 0);
}

} // namespace
