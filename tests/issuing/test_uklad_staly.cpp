// The fixed layout of an issued prescription drawn into PDF pages at 300 and 600 dpi: its texts,
// barcodes, frame and rules where the form's millimetres put them.
#include "data/Ustawienia.h"
#include "issuing/Plotno.h"
#include "issuing/RysujWystawionaRecepte.h"
#include "WystawioneTestSupport.h"

#include <gtest/gtest.h>

using namespace wystawione;

namespace {

const Rysownik staly = RysujRecepteZKodami;

const QStringList kKodyPrawdziwe{QStringLiteral("21234567850005"), QStringLiteral("3012345677"),
                                 QStringLiteral("440514014586")};

class UkladStaly : public GlobalneWydrukuP<int> {};
class UkladStalyTryby : public GlobalneWydruku {};

} // namespace

// Every text of the form with its Polish letters, and the three codes with their exact digits.
TEST_P(UkladStaly, TekstyIKody)
{
    const int dpi = GetParam();
    const QString plik = pdf(QStringLiteral("staly-%1.pdf").arg(dpi), {{recepta()}}, staly, {dpi});
    const QString t = tekst(plik);
    for (const char* s : {"Recepta", "NZOZ Przychodnia Łódź Zdrój", "Ćwiczeń Śląskich sp. z o.o.", "ul. Świętokrzyska 12",
                          "NIP 725-000-00-00", "21234567850005", "Pacjent", "Żaneta Gęślińska (72 lata)",
                          "Źródlana 7/3", "93-120 Łódź", "pro familia", "440514014586", "PESEL 44051401458", "Rp",
                          "Atorwastatyna Żółć", "tabletki powlekane 20 mg", "(28 w op) x 2 op.", "1 x dziennie wieczorem",
                          "Ramipril Śnieżka", "Data wystawienia: 11-12-2026", "Dane i podpis osoby uprawnionej",
                          "Paweł Jaśkiewicz", "specjalista chorób wewnętrznych", "1234567 lekarz",
                          "Data realizacji „od dnia”: 20-12-2026", "wydruk własny", "Dane podmiotu drukującego",
                          "3012345677"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("30%"))) << "the fixed layout hides the payment level";
    EXPECT_EQ(kody(plik, dpi), kKodyPrawdziwe);

    _ReceptaInfo bezRamki = recepta();
    EXPECT_EQ(kody(pdf(QStringLiteral("staly-bez-ramki.pdf"), {{bezRamki, 0}}, staly, {dpi}), dpi), kKodyPrawdziwe);
}

// Frame and rules: one-dot outline at the form's edges, rules T(0.4u) dots thick centred on their
// levels, all from the millimetres truncated toward zero, for a centred form with margins.
TEST_P(UkladStaly, RamkaILinie)
{
    const int dpi = GetParam();
    _ReceptaInfo r = recepta();
    r.Wymiary.MargX = 2;
    r.Wymiary.MargY = 3;
    const QString plik = pdf(QStringLiteral("staly-linie.pdf"), {{r}}, staly, {dpi, false, 1, 0});
    const QImage img = pdftools::pdfPage(plik, dpi);
    const double u = dpmA4(dpi);
    const auto [X, Y, Wd, Hd, ySw, yPac, yDat, yDatW, yDatR] = miaryWysrodkowane(r.Wymiary, u);
    const int totW = T((r.Wymiary.PacSzer + r.Wymiary.SzerOddzial) * u);
    const int L35 = T(35 * u);
    const int g = T(0.4 * u);
    const int srodekY = Y + Hd * 3 / 5; // in the empty lower part of the drug area
    for (int x : {X, X + Wd})
        oczekujPionowej(img, x, srodekY, 1, "frame");
    oczekujPoziomej(img, Y, X + Wd - T(2 * u), 1, "frame");
    EXPECT_TRUE(ciemny(img, X + Wd - T(2 * u), Y + Hd)) << "the bottom edge, under the last rule";
    const int xl = X + T(2 * u);
    for (int y : {ySw, yPac, yDat, yDatR, yDatW})
        oczekujPoziomej(img, y, xl, g, std::to_string(y));
    EXPECT_FALSE(ciemny(img, X + L35 + T(5 * u), yDatW)) << "the line between the dates ends at 35 mm";
    oczekujPionowej(img, X + L35, yDat + T(12 * u), g, "between the dates and the signature");
    EXPECT_TRUE(ciemny(img, X + totW - 1, ySw)) << "rules run the whole width";
}

// Three slots side by side with corner crosses: each slot's right crosses, the left ones only in
// the first slot; every code of the three decodes.
TEST_P(UkladStaly, TrzyNaStronieZKrzyzykami)
{
    const int dpi = GetParam();
    QList<Slot> sloty;
    for (int k = 0; k < 3; ++k) {
        _ReceptaInfo r = recepta(k);
        r.Wymiary.MargY = 8;
        sloty.append({r, 2});
    }
    // PESEL, PWZ and REGON codes of the three slots with their check digits.
    const QStringList oczekiwane{QStringLiteral("022708036280"), QStringLiteral("21234567850005"),
                                 QStringLiteral("22345678900000"), QStringLiteral("23456789010009"),
                                 QStringLiteral("3012345677"),     QStringLiteral("3023456788"),
                                 QStringLiteral("3034567899"),     QStringLiteral("440514014586"),
                                 QStringLiteral("851215123459")};
    const QString plik = pdf(QStringLiteral("staly-trzy.pdf"), sloty, staly, {dpi, true});
    const QImage img = pdftools::pdfPage(plik, dpi);
    const double u = dpmA4(dpi, true);
    const int arm = T(6 * u), Wd = T(98 * u), Y = T(8 * u);
    for (int k = 0; k < 3; ++k) {
        const int prawa = T(k * 98 * u) + Wd;
        EXPECT_TRUE(ciemny(img, prawa - arm, Y)) << k;
        if (k < 2) { // the third slot's arm runs off the page
            EXPECT_TRUE(ciemny(img, prawa + arm - 1, Y)) << k;
            EXPECT_FALSE(ciemny(img, prawa + arm + 1, Y)) << k;
        }
        EXPECT_TRUE(ciemny(img, prawa, Y - arm)) << k;
        EXPECT_FALSE(ciemny(img, prawa, Y - arm - 2)) << k;
    }
    EXPECT_TRUE(ciemny(img, 0, Y - arm)) << "the first slot's left crosses";
    EXPECT_EQ(kody(plik, dpi), oczekiwane);

    // A slot in the second place alone: no crosses on its left.
    _ReceptaInfo r = recepta();
    r.Wymiary.MargX = 10;
    r.Wymiary.MargY = 10;
    Slot drugi{r, 2};
    drugi.pozycja = 2;
    const QImage sam = pdftools::pdfPage(pdf(QStringLiteral("staly-drugi.pdf"), {drugi}, staly, {dpi}), dpi);
    const double up = dpmA4(dpi);
    const int X = T(10 * up), Y2 = T(10 * up), Wp = T(98 * up);
    EXPECT_FALSE(ciemny(sam, X, Y2 - arm + 1));
    EXPECT_FALSE(ciemny(sam, X - arm + 1, Y2));
    EXPECT_TRUE(ciemny(sam, X + Wp, Y2 - arm + 1));
}

INSTANTIATE_TEST_SUITE_P(Dpi, UkladStaly, ::testing::Values(300, 600));

// The preview draws placeholder bars (never the real codes) under the real captions: all three
// placeholders, PESEL, PWZ and REGON.
TEST(UkladStalyPodglad, ZastepczeKreski)
{
    const QString plik = pdf(QStringLiteral("staly-podglad.pdf"), {{recepta()}}, staly, {300, false, 1, 0, false});
    EXPECT_EQ(kody(plik, 300), (QStringList{QStringLiteral("1234"), QStringLiteral("123456"), QStringLiteral("12345678")}));
    for (const QString& prawdziwy : kKodyPrawdziwe)
        EXPECT_TRUE(tekst(plik).contains(prawdziwy)) << prawdziwy.toStdString();
}

// The modes of the form: overprint with its switches, no codes, no PESEL, an Rpw prescription.
TEST_F(UkladStalyTryby, Nadruk)
{
    _ReceptaInfo r = recepta();
    r.Nadruk = true;
    const QString plik = pdf(QStringLiteral("staly-nadruk.pdf"), {{r, 0}}, staly, {300});
    const QString t = tekst(plik);
    for (const char* s : {"Żaneta Gęślińska", "Źródlana 7/3", "93-120 Łódź", "44051401458", "pro familia", "11-12-2026",
                          "20-12-2026", "Atorwastatyna Żółć", "440514014586"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    for (const char* s : {"Recepta", "Pacjent", "PESEL", "Data wystawienia", "Dane i podpis", "Data realizacji",
                          "wydruk własny", "Dane podmiotu", "NZOZ", "Paweł", "3012345677", "21234567850005"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_EQ(kody(plik, 300), QStringList{QStringLiteral("440514014586")});
    const QImage img = pdftools::pdfPage(plik, 300);
    const double u = dpmA4(300);
    EXPECT_FALSE(ciemny(img, T(2 * u), T(r.Wymiary.WysRamkaSw * u))) << "no rules";

    gNadrukSwDane = gNadrukSwKod = gNadrukLekarzDane = gNadrukLekarzKod = true;
    const QString zDanymi = pdf(QStringLiteral("staly-nadruk-dane.pdf"), {{r, 0}}, staly, {300});
    const QString t2 = tekst(zDanymi);
    for (const char* s : {"NZOZ Przychodnia Łódź Zdrój", "Paweł Jaśkiewicz", "1234567 lekarz"})
        EXPECT_TRUE(t2.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(t2.contains(QStringLiteral("Recepta")));
    EXPECT_EQ(kody(zDanymi, 300), kKodyPrawdziwe);
}

TEST_F(UkladStalyTryby, BezKodowBezPeselRpw)
{
    _ReceptaInfo r = recepta();
    r.Wystawca.NIL_POKAZKODY = 0;
    const QString bezKodow = pdf(QStringLiteral("staly-bez-kodow.pdf"), {{r}}, staly, {300});
    EXPECT_TRUE(kody(bezKodow, 300).isEmpty());
    EXPECT_TRUE(tekst(bezKodow).contains(QStringLiteral("Żaneta Gęślińska")));

    r = recepta();
    r.typRecepty = QStringLiteral("Rpw");
    r.Pacjent.pesel.clear();
    r.Pacjent.inny_dokument_typ = 5;
    r.Pacjent.inny_dokument_numer = QStringLiteral("ZS1234567");
    r.Pacjent.inny_dokument_panstwo = QStringLiteral("Niemcy");
    r.Wystawca.LekarzPokazDane = 2;
    r.Realizacja = false;
    r.Wymiary.ukryjDatewystawienia = true;
    const QString plik = pdf(QStringLiteral("staly-rpw.pdf"), {{r}}, staly, {300});
    const QString t = tekst(plik);
    EXPECT_TRUE(t.contains(QStringLiteral("PESEL Paszport: ZS1234567 (Niemcy)"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Rp "))) << "an Rpw prescription is labelled Rp too";
    EXPECT_FALSE(t.contains(QStringLiteral("Rpw")));
    EXPECT_TRUE(t.contains(QStringLiteral("Data realizacji „od dnia”: X"))) << "a date without Realizacja is X";
    EXPECT_FALSE(t.contains(QStringLiteral("11-12-2026"))) << "the issue date hidden";
    EXPECT_FALSE(t.contains(QStringLiteral("Paweł"))) << "no prescriber lines";
    EXPECT_EQ(kody(plik, 300), (QStringList{QStringLiteral("21234567850005"), QStringLiteral("3012345677")}))
        << "the PWZ code stays without the prescriber lines";
}

// Sources that are not all digits of the right length give no bars; the captions stay.
TEST_F(UkladStalyTryby, KodyTylkoZCyfr)
{
    _ReceptaInfo r = recepta();
    r.Pacjent.pesel = QStringLiteral("4405140135A");
    r.Wystawca.LekarzPWZ = QStringLiteral("12345");
    r.Wystawca.REGON = QStringLiteral("12345678501234");
    const QString plik = pdf(QStringLiteral("staly-zle-kody.pdf"), {{r}}, staly, {300});
    EXPECT_TRUE(kody(plik, 300).isEmpty());
    EXPECT_TRUE(tekst(plik).contains(QStringLiteral("4405140135A")));
}

// Bold printing: the provider's first two lines are bold, the rest plain, all centred.
TEST_F(UkladStalyTryby, DaneSwiadczeniodawcy)
{
    gUzyjBold = true;
    const QString plik = pdf(QStringLiteral("staly-bold.pdf"), {{recepta()}}, staly, {300});
    EXPECT_TRUE(tekst(plik).contains(QStringLiteral("NZOZ Przychodnia Łódź Zdrój")));
    const QString fonty = QString::fromUtf8(pdftools::run(QStringLiteral("pdffonts"), {plik}));
    EXPECT_TRUE(fonty.contains(QStringLiteral("Bold"))) << fonty.toStdString();
}
