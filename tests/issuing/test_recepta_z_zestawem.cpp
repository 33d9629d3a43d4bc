// An issued prescription drawn through a layout set built here (the program ships none): texts in
// the set's styles, lines in its line style, barcodes, frame and rules where the millimetres put
// them, the overprint and prescription-type modes, and the hand-over to the fixed layout.
#include "data/Ustawienia.h"
#include "issuing/Plotno.h"
#include "issuing/RysujWystawionaRecepte.h"
#include "issuing/UkladRecepty.h"
#include "platform/fonts/WinFont.h"
#include "WystawioneTestSupport.h"

#include <gtest/gtest.h>

using namespace wystawione;

namespace {

// The set of the test in the program-wide list, which is emptied again after the test.
class ZZestawem : public GlobalneWydrukuP<int> {
protected:
    void SetUp() override { gZestawyParam = {zestaw()}; }
};
class ZZestawemTryby : public GlobalneWydruku {
protected:
    void SetUp() override { gZestawyParam = {zestaw()}; }
};

const Rysownik wystawiona = RysujRecepteWystawiona;

const QStringList kKody{QStringLiteral("0822000100000000000106"), QStringLiteral("21234567850005"),
                        QStringLiteral("3012345677"), QStringLiteral("440514014586")};

// A word of the page drawn in an item's style (the `ktore`-th word of that text).
struct SlowoPozycji {
    const char* slowo;
    int pozycja;
    int ktore = 0;
};

// Each word is as high as the font of its own item: a word's box is its font's em times the same
// factor for every word, and no two items of the test set share an em at 600 dpi.
void oczekujStylow(const QString& plik, int dpi, const std::vector<SlowoPozycji>& tabela)
{
    const QList<Slowo> s = slowa(plik, dpi);
    const double u = dpmA4(dpi);
    const _ReceptaParamSet z = zestaw();
    double naEm = 0;
    for (const SlowoPozycji& w : tabela) {
        const _ReceptaParamItem& st = z.Pozycje.at(size_t(w.pozycja));
        const int em = fonts::WinFont::sharedCell(st.Czcionka, T(st.Wielkosc * u), st.Pogrubiona, st.Kursywa).pixelSize();
        const QRectF r = ramkaSlowa(s, QString::fromUtf8(w.slowo), w.ktore);
        ASSERT_FALSE(r.isEmpty()) << w.slowo;
        if (naEm == 0)
            naEm = r.height() / em;
        EXPECT_NEAR(r.height() / em, naEm, naEm * 0.004) << w.slowo << " in the style of item " << w.pozycja;
    }
}

} // namespace

TEST_P(ZZestawem, TekstyIKody)
{
    const int dpi = GetParam();
    const QString plik = pdf(QStringLiteral("zestaw-%1.pdf").arg(dpi), {{recepta()}}, wystawiona, {dpi});
    const QString t = tekst(plik);
    for (const char* s : {"Recepta", "0822000100000000000106", "NZOZ Przychodnia Łódź Zdrój",
                          "Ćwiczeń Śląskich sp. z o.o.", "ul. Świętokrzyska 12", "NIP 725-000-00-00", "Świadczeniodawca",
                          "21234567850005", "Pacjent", "Żaneta Gęślińska (72 lata)", "Źródlana 7/3", "93-120 Łódź",
                          "pro familia", "PESEL", "44051401458", "440514014586", "Odpłatność", "Uprawnienia",
                          "dodatkowe", "IB", "Atorwastatyna Żółć", "30%", "(28 w op) x 2 op.", "Ramipril Śnieżka",
                          "Data wystawienia:", "11.XII.2026", "Data realizacji „od dnia”:", "20.XII.2026",
                          "Dane i podpis osoby uprawnionej", "Paweł Jaśkiewicz", "specjalista chorób wewnętrznych",
                          "1234567 lekarz", "3012345677", "wydruk własny", "Dane podmiotu drukującego"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral(" Rp "))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Rpw")));
    EXPECT_EQ(kody(plik, dpi), kKody);

    oczekujStylow(plik, dpi, {{"Recepta", 0}, {"Świadczeniodawca", 1}, {"Pacjent", 2}, {"PESEL", 3}, {"Rp", 4},
                              {"Uprawnienia", 6}, {"dodatkowe", 7}, {"Odpłatność", 8}, {"wystawienia:", 9},
                              {"realizacji", 10}, {"uprawnionej", 11}, {"własny", 12}, {"drukującego", 13},
                              {"0822000100000000000106", 14}, {"0822000100000000000106", 16, 1}, {"NZOZ", 17},
                              {"Ćwiczeń", 18}, {"Świętokrzyska", 19}, {"90-001", 20}, {"630", 21},
                              {"725-000-00-00", 22}, {"21234567850005", 24}, {"Żaneta", 25}, {"Źródlana", 26},
                              {"93-120", 27}, {"44051401458", 28}, {"familia", 29}, {"440514014586", 31},
                              {"Jaśkiewicz", 32}, {"specjalista", 33}, {"lekarz", 34}, {"3012345677", 36},
                              {"11.XII.2026", 37}, {"20.XII.2026", 38}, {"IB", 40}, {"Atorwastatyna", 41},
                              {"powlekane", 42}, {"(28", 43}, {"wieczorem", 44}, {"30%", 49}});

    // Each payment level on its drug's name line, centred in the column right of the drugs.
    const QList<Slowo> s = slowa(plik, dpi);
    const double u = dpmA4(dpi);
    for (const auto& [nazwa, odplatnosc] : {std::pair{"Atorwastatyna", "30%"}, std::pair{"Ramipril", "R"}}) {
        const QRectF n = ramkaSlowa(s, QString::fromUtf8(nazwa));
        const QRectF o = ramkaSlowa(s, QString::fromUtf8(odplatnosc));
        EXPECT_NEAR(o.top(), n.top(), 1.0) << odplatnosc;
        EXPECT_NEAR((o.left() + o.right()) / 2, T(75 * u) + T(23 * u) / 2.0, 2.0) << odplatnosc;
    }
}

// Outline inset by 2 dots on the right and bottom; rules of the set's line width centred on the
// levels the millimetres give, truncated toward zero.
TEST_P(ZZestawem, RamkaILinie)
{
    const int dpi = GetParam();
    _ReceptaInfo r = recepta();
    r.Wymiary.MargX = 4;
    r.Wymiary.MargY = 2;
    const QString plik = pdf(QStringLiteral("zestaw-linie.pdf"), {{r}}, wystawiona, {dpi, false, 1, 0});
    const QImage img = pdftools::pdfPage(plik, dpi);
    const double u = dpmA4(dpi);
    const auto [X, Y, Wd, Hd, ySw, yPac, yDat, yDatW, yDatR] = miaryWysrodkowane(r.Wymiary, u);
    const int totW = T(98 * u), third = totW / 3, wOdd = T(23 * u), xDiv = X + totW - wOdd;
    const int g = T(0.3 * u);
    const int srodekY = Y + Hd * 3 / 5;
    for (int x : {X, X + Wd - 2})
        oczekujPionowej(img, x, srodekY, 1, "frame");
    for (int y : {Y, Y + Hd - 2})
        oczekujPoziomej(img, y, X + T(1 * u), 1, "frame");
    auto pozioma = [&](int y, int x, const char* co) { oczekujPoziomej(img, y, x, g, co); };
    auto pionowa = [&](int x, int y, const char* co) { oczekujPionowej(img, x, y, g, co); };
    pozioma(ySw, X + T(1 * u), "provider");
    pozioma(yPac, X + T(1 * u), "patient");
    pozioma(yDat, X + T(1 * u), "dates");
    pozioma(yDatW, X + T(1 * u), "issue date");
    EXPECT_FALSE(ciemny(img, X + third + T(5 * u), yDatW)) << "the date line ends at a third";
    pionowa(X + third, yDat + T(15 * u), "signature");
    pionowa(xDiv, ySw + T(15 * u), "entitlements");
    EXPECT_FALSE(ciemny(img, xDiv, yPac + T(30 * u))) << "Rp: the divider stops at the patient frame";
    EXPECT_FALSE(ciemny(img, X + T(1 * u), yDatR - g)) << "no rule at the bottom of the dates";
}

INSTANTIATE_TEST_SUITE_P(Dpi, ZZestawem, ::testing::Values(300, 600));

// Rpw: its own labels and the long divider down to just above the number's bars.
TEST_F(ZZestawemTryby, Rpw)
{
    _ReceptaInfo r = recepta();
    r.typRecepty = QStringLiteral("Rpw");
    r.Leki = {lek(QStringLiteral("Morfina"))};
    r.Leki[0].calkowitaIloscSubstT = QStringLiteral("trzysta miligramów");
    r.Leki[0].DawkaDobowa = QStringLiteral("sześćset miligramów");
    const QString plik = pdf(QStringLiteral("zestaw-rpw.pdf"), {{r}}, wystawiona, {300});
    const QString t = tekst(plik);
    for (const char* s : {"Rpw", "Dane i podpis lekarza", "trzysta miligramów", "sześćset miligramów na dobę!"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    for (const char* s : {"Data realizacji", "20.XII.2026", "osoby uprawnionej"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(s))) << s;
    oczekujStylow(plik, 300, {{"Rpw", 4}, {"Morfina", 41}, {"trzysta", 46}, {"sześćset", 48}, {"lekarza", 11}});
    const QImage img = pdftools::pdfPage(plik, 300);
    const double u = dpmA4(300);
    const int xDiv = T(98 * u) - T(23 * u);
    const int yDat = T((200 - 17 - 17) * u);
    const int koniec = T(yDat - (3 * u + (6 + 3.0) * u));
    EXPECT_TRUE(ciemny(img, xDiv, T(yDat - 20 * u)));
    EXPECT_TRUE(ciemny(img, xDiv, koniec - 2));
    EXPECT_FALSE(ciemny(img, xDiv, koniec + 3));
    EXPECT_EQ(kody(plik, 300), kKody);
}

// Overprint with every switch off: only the prescription's own data and the PESEL code.
TEST_F(ZZestawemTryby, Nadruk)
{
    _ReceptaInfo r = recepta();
    r.Nadruk = true;
    const QString plik = pdf(QStringLiteral("zestaw-nadruk.pdf"), {{r, 0}}, wystawiona, {300});
    const QString t = tekst(plik);
    for (const char* s : {"Żaneta Gęślińska (72 lata)", "Źródlana 7/3", "93-120 Łódź", "pro familia", "44051401458",
                          "IB", "11.XII.2026", "20.XII.2026", "Atorwastatyna Żółć", "30%", "440514014586"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    for (const char* s : {"Recepta", "Świadczeniodawca", "Pacjent", "PESEL", "Odpłatność", "Uprawnienia",
                          "Data wystawienia", "wydruk własny", "NZOZ", "Paweł", "0822000100000000000106",
                          "3012345677", "21234567850005"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(s))) << s;
    EXPECT_EQ(kody(plik, 300), QStringList{QStringLiteral("440514014586")});
    const QImage img = pdftools::pdfPage(plik, 300);
    EXPECT_FALSE(ciemny(img, T(dpmA4(300)), T(43 * dpmA4(300)))) << "no rules";

    gNadrukSwDane = gNadrukSwKod = gNadrukLekarzDane = gNadrukLekarzKod = true;
    const QString zDanymi = pdf(QStringLiteral("zestaw-nadruk-dane.pdf"), {{r, 0}}, wystawiona, {300});
    const QString t2 = tekst(zDanymi);
    for (const char* s : {"NZOZ Przychodnia Łódź Zdrój", "Paweł Jaśkiewicz", "1234567 lekarz"})
        EXPECT_TRUE(t2.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(t2.contains(QStringLiteral("Recepta")));
    EXPECT_EQ(kody(zDanymi, 300), (QStringList{QStringLiteral("21234567850005"), QStringLiteral("3012345677"),
                                               QStringLiteral("440514014586")}));
}

// Patient, prescriber and date variants; barcodes only from digit sources of the right length.
TEST_F(ZZestawemTryby, Warianty)
{
    _ReceptaInfo r = recepta();
    r.typRecepty.clear();
    r.Pacjent.pesel.clear();
    r.Pacjent.inny_dokument_typ = 5;
    r.Pacjent.inny_dokument_numer = QStringLiteral("ZS1234567");
    r.Pacjent.inny_dokument_panstwo = QStringLiteral("Niemcy");
    r.Wystawca.LekarzPokazDane = 2;
    r.Realizacja = false;
    r.Wymiary.ukryjDatewystawienia = true;
    r.numer = QStringLiteral("08220001000000000001"); // 20 digits: no bars, the caption stays
    r.Wystawca.REGON = QStringLiteral("12345678501234");
    r.proF = false;
    r.proA = true;
    const QString plik = pdf(QStringLiteral("zestaw-warianty.pdf"), {{r}}, wystawiona, {300});
    const QString t = tekst(plik);
    for (const char* s : {"Paszport: ZS1234567", "Niemcy", " Rp ", "pro auctore", "08220001000000000001",
                          "Data realizacji „od dnia”: X"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    for (const char* s : {"Paweł", "11.XII.2026", "pro familia"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(s))) << s;
    EXPECT_EQ(kody(plik, 300), QStringList{QStringLiteral("3012345677")}) << "the PWZ code stays";

    r = recepta();
    r.Pacjent.pesel = QStringLiteral("4405140135");
    r.Wystawca.LekarzPWZ = QStringLiteral("12345AB");
    EXPECT_EQ(kody(pdf(QStringLiteral("zestaw-krotki.pdf"), {{r}}, wystawiona, {300}), 300),
              (QStringList{QStringLiteral("0822000100000000000106"), QStringLiteral("21234567850005")}));
    r = recepta();
    EXPECT_EQ(kody(pdf(QStringLiteral("zestaw-bez-kodu-pesel.pdf"), {{r, 1, false}}, wystawiona, {300}), 300),
              (QStringList{QStringLiteral("0822000100000000000106"), QStringLiteral("21234567850005"),
                           QStringLiteral("3012345677")}));
}

// The issuer's own set first, then "Domyślny"; with neither only the frame.
TEST_F(ZZestawemTryby, WyborZestawu)
{
    _ReceptaParamSet wlasny = zestaw(QStringLiteral("Mój"));
    wlasny.FormatDaty = QStringLiteral("dd-mm-rrrr");
    gZestawyParam.append(wlasny);
    _ReceptaInfo r = recepta();
    r.Wystawca.receptaDrukZestaw = QStringLiteral("Mój");
    EXPECT_TRUE(tekst(pdf(QStringLiteral("zestaw-wlasny.pdf"), {{r}}, wystawiona, {300}))
                    .contains(QStringLiteral("11-12-2026")));
    r.Wystawca.receptaDrukZestaw = QStringLiteral("mój"); // names compare exactly
    EXPECT_TRUE(tekst(pdf(QStringLiteral("zestaw-domyslny.pdf"), {{r}}, wystawiona, {300}))
                    .contains(QStringLiteral("11.XII.2026")));

    gZestawyParam.clear();
    const QString plik = pdf(QStringLiteral("zestaw-brak.pdf"), {{r}}, wystawiona, {300});
    EXPECT_TRUE(tekst(plik).isEmpty());
    const QImage img = pdftools::pdfPage(plik, 300);
    EXPECT_TRUE(ciemny(img, 0, T(100 * dpmA4(300)))) << "the frame is drawn";
    EXPECT_TRUE(kody(plik, 300).isEmpty());
}

// Profile type 1 draws exactly the fixed layout, on paper and on the preview alike.
TEST_F(ZZestawemTryby, ProfilTypu1)
{
    _ReceptaInfo r = recepta();
    r.Wystawca.TYP_PROFILU = 1;
    for (bool druk : {true, false}) {
        const Strona strona{300, false, 0, 0, druk};
        const QImage przez = pdftools::pdfPage(pdf(QStringLiteral("typ1-a.pdf"), {{r}}, wystawiona, strona), 150);
        const QImage staly = pdftools::pdfPage(pdf(QStringLiteral("typ1-b.pdf"), {{r}}, RysujRecepteZKodami, strona), 150);
        EXPECT_EQ(przez, staly) << druk;
    }
}

// Nothing to draw on: no printer size or resolution, a painter not begun.
TEST_F(ZZestawemTryby, BezRozmiaru)
{
    QImage obraz(200, 200, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
        QPainter p(&obraz);
        Plotno plotno(p);
        for (double dpm : {0.0, -1.0, std::nan("")})
            RysujRecepteWystawiona(recepta(), plotno, 200, 200, dpm, 1.0, 1, 1, 0, 0, 1, 1, 1, true);
    }
    QImage biale(200, 200, QImage::Format_RGB32);
    biale.fill(Qt::white);
    EXPECT_EQ(obraz, biale);
    QPainter nieaktywny;
    Plotno plotno(nieaktywny);
    RysujRecepteWystawiona(recepta(), plotno, 200, 200, 1, 1.0, 1, 1, 0, 0, 1, 1, 1, true);
}

// A stamp picture takes the place of the provider lines in both layouts: fitted into the full
// width, 25 mm high, centred when the height limits it; a missing file draws neither.
TEST_F(ZZestawemTryby, Pieczatka)
{
    QImage obraz(400, 200, QImage::Format_RGB32);
    obraz.fill(Qt::black);
    const QString plikObrazu = testenv::path(QStringLiteral("pieczatka.png"));
    ASSERT_TRUE(obraz.save(plikObrazu));
    const double u = dpmA4(300);
    for (int typ : {0, 1}) {
        _ReceptaInfo r = recepta();
        r.Wystawca.TYP_PROFILU = typ;
        r.Wystawca.Pieczatka = plikObrazu;
        const QString plik = pdf(QStringLiteral("pieczatka-%1.pdf").arg(typ), {{r}}, wystawiona, {300});
        EXPECT_FALSE(tekst(plik).contains(QStringLiteral("NZOZ"))) << typ;
        const QImage img = pdftools::pdfPage(plik, 300);
        // 25 mm high, so 50 mm wide, from 24 mm to 74 mm across the 98 mm form.
        const int srodekY = T(20 * u);
        EXPECT_TRUE(ciemny(img, T(49 * u), srodekY)) << typ;
        EXPECT_TRUE(ciemny(img, T(25 * u), srodekY)) << typ;
        EXPECT_FALSE(ciemny(img, T(22 * u), srodekY)) << typ;
        EXPECT_FALSE(ciemny(img, T(76 * u), srodekY)) << typ;

        r.Wystawca.Pieczatka = testenv::path(QStringLiteral("brak.png"));
        const QString bez = pdf(QStringLiteral("bez-pieczatki-%1.pdf").arg(typ), {{r}}, wystawiona, {300});
        EXPECT_FALSE(tekst(bez).contains(QStringLiteral("NZOZ"))) << typ;
        EXPECT_FALSE(ciemny(pdftools::pdfPage(bez, 300), T(49 * u), srodekY)) << typ;
    }
}
