// Payment slips: their texts, the lettering helpers, and transfer, cash-deposit and ZUS slips
// printed through the print host's page drawing into a PDF, read back with pdftotext and pdftoppm.
#include "FormularzeTestSupport.h"
#include "printing/FormPrzelew.h"
#include "platform/units/Units.h"
#include "printing/RysujPrzelew.h"
#include "printing/TekstyPrzelewu.h"
#include "platform/fonts/WinFont.h"
#include "support/PdfTools.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

_PrzelewDane kwota(double k, const QString& waluta)
{
    _PrzelewDane d(QDate(2024, 3, 15));
    d.kwota = k;
    d.waluta = waluta;
    return d;
}

TEST(TekstyPrzelewu, WalutyIKwotySlownie)
{
    const struct {
        const char* kod;
        const char* symbol;
    } waluty[] = {{"PLN", "zł"}, {"pln", "zł"}, {"USD", "$"}, {"eur", "€"}, {"gbp", "gbp"}, {"", ""}};
    for (const auto& w : waluty)
        EXPECT_EQ(SymbolWaluty(QString::fromUtf8(w.kod)), QString::fromUtf8(w.symbol)) << w.kod;

    const struct {
        double kwota;
        const char* waluta;
        const char* slownie;
    } kwoty[] = {
        {1234.56, "PLN", "jed*dwa*trz*czt* zł 56/100"},
        {0, "PLN", "zer* zł 00/100"},
        {-12.50, "EUR", "minus jed*dwa* € 50/100"},
        {1000000.99, "USD", "jed*zer*zer*zer*zer*zer*zer* $ 99/100"},
        {7.25, "gbp", "sie* gbp 25/100"},
    };
    for (const auto& k : kwoty)
        EXPECT_EQ(KwotaCyframiSlownie(kwota(k.kwota, QString::fromUtf8(k.waluta))), QString::fromUtf8(k.slownie))
            << k.kwota;
    EXPECT_EQ(KwotaDoKratek(1234.5), QStringLiteral("1234,50"));
    EXPECT_EQ(KwotaDoKratek(-3), QStringLiteral("-3,00"));
}

TEST(TekstyPrzelewu, RachunkiINip)
{
    _PrzelewDane d;
    d.rachunekOdbiorcy = QStringLiteral("12 3456 7890 1234 5678 9012 3456");
    d.rachunekZleceniodawcy = QStringLiteral("98 7654 3210");
    d.nip = QStringLiteral("123-456-78-90");
    EXPECT_EQ(RachunekBezSpacji(d, true), QStringLiteral("12345678901234567890123456"));
    EXPECT_EQ(RachunekBezSpacji(d, false), d.rachunekOdbiorcy);
    EXPECT_EQ(RachunekZleceniodawcyBezSpacji(d, true), QStringLiteral("9876543210"));
    EXPECT_EQ(NipBezKresek(d), QStringLiteral("1234567890"));

    const QString grupy = QStringLiteral("12 3456 7890 1234 5678 9012 3456 ");
    EXPECT_EQ(FormatujNrb(d), grupy);
    EXPECT_EQ(d.rachunekOdbiorcySformatowany, grupy);
    d.rachunekOdbiorcy = QStringLiteral("12345678901234567890123456");
    EXPECT_EQ(FormatujNrb(d), grupy);
    for (const char* zly : {"1234567890123456789012345", "123456789012345678901234567", ""}) {
        d.rachunekOdbiorcy = QString::fromLatin1(zly);
        EXPECT_EQ(FormatujNrb(d), QStringLiteral("00 0000 0000 0000 0000 0000 0000")) << zly;
    }
}

// Letters drawn into a white image: the cells with ink.
QList<int> kratkiZTuszem(const QString& tekst, int pierwszy, int ile, bool calosc)
{
    QImage img(1200, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setPen(Qt::black);
        TekstWKratkach(p, fonts::WinFont(QStringLiteral("Tahoma"), 12, 96), 0, 5, 20.0, pierwszy, ile, tekst, calosc);
    }
    QList<int> kratki;
    for (int k = 0; k < 60; ++k) {
        bool tusz = false;
        for (int x = k * 20; x < k * 20 + 20 && !tusz; ++x)
            for (int y = 0; y < 60 && !tusz; ++y)
                tusz = qGray(img.pixel(x, y)) < 128;
        if (tusz)
            kratki << k;
    }
    return kratki;
}

TEST(TekstyPrzelewu, TekstWKratkach)
{
    QString dlugi;
    for (int i = 0; i < 60; ++i)
        dlugi += i % 2 ? QLatin1Char('I') : QLatin1Char('H');
    // Characters 28 to 54 in cells 0 to 26: the continuation row of a long name.
    QList<int> oczekiwane;
    for (int k = 0; k < 27; ++k)
        oczekiwane << k;
    EXPECT_EQ(kratkiZTuszem(dlugi, 28, 27, false), oczekiwane);
    // A count larger than the text draws only the text's characters.
    EXPECT_EQ(kratkiZTuszem(QStringLiteral("ABC"), 1, 10, false), QList<int>({0, 1, 2}));
    EXPECT_TRUE(kratkiZTuszem(QString(), 1, 10, false).isEmpty());
    EXPECT_TRUE(kratkiZTuszem(QStringLiteral("AB"), 3, 10, false).isEmpty());
}

constexpr int kDpi = 600;

// Prints the host's one page of slips into a 600-dpi A4 PDF with margins 0.
QString drukuj(const _PrzelewDane& dane, const QString& nazwa)
{
    const QString plik = testenv::path(nazwa);
    QPdfWriter pdf(plik);
    pdf.setResolution(kDpi);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    TFormPrzelew host;
    host.UstawDanePrzelewu(dane);
    host.UlozStrony(pdf, 1, false, false);
    EXPECT_EQ(host.iloscStron(), 1);
    const WynikDruku w = DrukujStrony(host, pdf, QStringLiteral("Przelew"), 1, 1);
    EXPECT_TRUE(w.wydrukowano) << w.blad.toStdString();
    const QString podglad = qEnvironmentVariable("VELSANO_PODGLAD");
    if (!podglad.isEmpty())
        QFile::copy(plik, podglad + QLatin1Char('/') + nazwa);
    return plik;
}

// Share of pixels of the colour (within a small tolerance) in a box given in millimetres.
double udzialKoloru(const QImage& img, int dpi, const QRectF& mm, QColor kolor)
{
    const double s = dpi / 25.4;
    const QRect r(int(mm.left() * s), int(mm.top() * s), int(mm.width() * s), int(mm.height() * s));
    int ile = 0, wszystkie = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            ++wszystkie;
            if (std::abs(c.red() - kolor.red()) <= 6 && std::abs(c.green() - kolor.green()) <= 6 &&
                std::abs(c.blue() - kolor.blue()) <= 6)
                ++ile;
        }
    return wszystkie ? double(ile) / wszystkie : 0;
}

TEST(Blankiety, WplataGotowkowaDwaFormularze)
{
    const QString pdf = drukuj(formularze::daneWplaty(), QStringLiteral("wplata.pdf"));
    ASSERT_EQ(pdftools::liczbaStron(pdf), 1);
    EXPECT_EQ(pdftools::rozmiarStronyMm(pdf), QSize(210, 297));
    const QString tekst = pdftools::pdfText(pdf);
    for (const char* t : {"nazwa odbiorcy", "nr rachunku odbiorcy", "waluta", "kwota słownie", "nazwa zleceniodawcy cd.",
                          "tytułem", "Przychodnia Zdrowia Łódź", "Żaneta Gęślińska", "ul. Źródlana 7, 93-120 Łódź",
                          "Opłata za wizytę", "jed*dwa*trz*czt* zł 56/100", "Opłata",
                          "odcinek dla instytucji przyjmującej zlecenie", "odcinek dla wpłacającego"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(t))) << t;
    // The account and the amount one character per cell: pdftotext keeps their order.
    const QString bezOdstepow = QString(tekst).remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(bezOdstepow.contains(QStringLiteral("12102030405060708090101112")));
    EXPECT_TRUE(bezOdstepow.contains(QStringLiteral("1234,56")));
    EXPECT_EQ(tekst.count(QStringLiteral("jed*dwa*trz*czt* zł 56/100")), 2);   // upper and lower form

    // Colours: the pink form between its rows, the white fields, the white signature box, and
    // white paper outside the form. Forms start at (31.5, 32.5) and (31.5, 158.5).
    const QImage img = pdftools::pdfPage(pdf, 100, 1, true);
    ASSERT_FALSE(img.isNull());
    const QColor tlo(252, 200, 183);
    for (double oy : {32.5, 158.5}) {
        EXPECT_GT(udzialKoloru(img, 100, QRectF(31.5 + 60, oy + 9, 40, 1.5), tlo), 0.9) << oy;   // between rows 0 and 1
        EXPECT_GT(udzialKoloru(img, 100, QRectF(31.5 + 60, oy + 12, 40, 1.5), Qt::white), 0.8) << oy;   // row 1
        EXPECT_GT(udzialKoloru(img, 100, QRectF(31.5 + 20, oy + 88, 30, 3), Qt::white), 0.9) << oy;   // signature box
    }
    EXPECT_GT(udzialKoloru(img, 100, QRectF(40, 5, 120, 20), Qt::white), 0.99);   // above the forms
}

TEST(Blankiety, PrzelewZOdcinkiemINadruk)
{
    _PrzelewDane d = formularze::daneWplaty();
    d.trybPola04 = 2;
    d.przekaz = 1;
    const QString pdf = drukuj(d, QStringLiteral("przelew-odcinek.pdf"));
    const QString tekst = pdftools::pdfText(pdf);
    for (const char* t : {"numer rachunku zleceniodawcy", "Dowód / Pokwitowanie dla zleceniodawcy",
                          "12 1020 3040 5060 7080 9010 1112", "1234,56 PLN", "zleceniodawca", "opłata"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(tekst.contains(QStringLiteral("kwota słownie")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("odcinek dla wpłacającego")));   // no lower form
    const QString bezOdstepow = QString(tekst).remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(bezOdstepow.contains(QStringLiteral("98765432109876543210987654")));

    // Overprint: the data only, no labels, no colour.
    d.nadrukNaBlankiet = true;
    const QString nadruk = drukuj(d, QStringLiteral("nadruk.pdf"));
    const QString t2 = pdftools::pdfText(nadruk);
    EXPECT_TRUE(t2.contains(QStringLiteral("Przychodnia Zdrowia Łódź")));
    EXPECT_TRUE(t2.contains(QStringLiteral("Opłata za wizytę")));
    EXPECT_FALSE(t2.contains(QStringLiteral("nazwa odbiorcy")));
    const QImage img = pdftools::pdfPage(nadruk, 50, 1, true);
    EXPECT_EQ(udzialKoloru(img, 50, QRectF(0, 0, 200, 100), QColor(252, 200, 183)), 0.0);
    EXPECT_EQ(udzialKoloru(img, 50, QRectF(0, 0, 200, 100), QColor(255, 0, 0)), 0.0);
}

TEST(Blankiety, PrzelewZus)
{
    _PrzelewDane d = formularze::daneWplaty();
    d.rodzaj = RodzajWydruku::Zus;
    d.rachunekOdbiorcy = QStringLiteral("83 1010 1023 0000 2613 9510 0000");
    d.nazwaZleceniodawcy = QStringLiteral("Niepubliczny Zakład Opieki Zdrowotnej Przychodnia Rodzinna XYZ1");
    d.nip = QStringLiteral("725-18-01-126");
    d.typDrugiegoIdentyfikatora = QStringLiteral("R");
    d.drugiIdentyfikator = QStringLiteral("471234560");
    d.typWplaty = QStringLiteral("S");
    const QString pdf = drukuj(d, QStringLiteral("zus.pdf"));
    const QString tekst = pdftools::pdfText(pdf);
    for (const char* t : {"Zakład Ubezpieczeń Społecznych", "Należności z tytułu składek", "01. Nr rachunku bankowego ZUS",
                          "06. NIP płatnika", "12. Numer decyzji / umowy / tytułu wykonawczego", "odcinek dla banku",
                          "odcinek dla płatnika", "Polecenie przelewu / wpłata gotówkowa", "jed*dwa*trz*czt* zł 56/100",
                          "09. Typ wpłaty", "2 - Paszport"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(tekst.count(QStringLiteral("Zakład Ubezpieczeń Społecznych")), 2);
    const QString bezOdstepow = QString(tekst).remove(QRegularExpression(QStringLiteral("\\s")));
    for (const char* t : {"83101010230000261395100000", "7251801126", "471234560", "022024", "S", "R",
                          "NiepublicznyZakładOpieki", "ZdrowotnejPrzychodni"})
        EXPECT_TRUE(bezOdstepow.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(bezOdstepow.contains(QStringLiteral("Rodzinna")));   // past the 54th character

    // The upper form pink with red lines, the lower one grey with black lines: rows 0 and 1 hold
    // no fields, so the form's colour shows there.
    const QImage img = pdftools::pdfPage(pdf, 100, 1, true);
    EXPECT_GT(udzialKoloru(img, 100, QRectF(31.5 + 30, 32.5 + 14.5, 45, 2.5), QColor(252, 200, 183)), 0.9);
    EXPECT_GT(udzialKoloru(img, 100, QRectF(31.5 + 30, 158.5 + 14.5, 45, 2.5), QColor(227, 226, 225)), 0.9);
    EXPECT_EQ(udzialKoloru(img, 100, QRectF(31.5, 158.5, 147, 106), QColor(252, 200, 183)), 0.0);
    EXPECT_GT(udzialKoloru(img, 100, QRectF(31.5, 32.5, 147, 106), QColor(255, 0, 0)), 0.0);
    EXPECT_EQ(udzialKoloru(img, 100, QRectF(31.5, 158.5, 147, 106), QColor(255, 0, 0)), 0.0);
}

// The left edge of the ink in a band of the page (millimetres), or -1.
double lewaKrawedzTuszu(const QImage& img, int dpi, double odY, double doY)
{
    const double s = dpi / 25.4;
    for (int x = 0; x < img.width(); ++x)
        for (int y = int(odY * s); y < int(doY * s) && y < img.height(); ++y)
            if (qGray(img.pixel(x, y)) < 128)
                return x / s;
    return -1;
}

TEST(Blankiety, KwotyZeroweIUjemne)
{
    const struct {
        int rodzaj;
        double kwota;
        int tryb;
        const char* jest;
        const char* brak;
    } przypadki[] = {
        // A zero amount leaves the amount and its words to the hand; the currency stays.
        {RodzajWydruku::Przelew, 0, 1, "PLN", "zer*"},
        {RodzajWydruku::Zus, 0, 1, "PLN", "zer*"},
        // A negative amount: "-" and the digits in the cells; the transfer form prints no words,
        // the ZUS form starts them with "minus ".
        {RodzajWydruku::Przelew, -12.5, 1, "-12,50", "jed*"},
        {RodzajWydruku::Zus, -12.5, 1, "minus jed*dwa* zł 50/100", "zer*"},
    };
    int i = 0;
    for (const auto& p : przypadki) {
        _PrzelewDane d = formularze::daneWplaty();
        d.rodzaj = p.rodzaj;
        d.kwota = p.kwota;
        d.trybPola04 = p.tryb;
        const QString pdf = drukuj(d, QStringLiteral("kwota%1.pdf").arg(i++));
        const QString tekst = pdftools::pdfText(pdf);
        const QString zwarty = QString(tekst).remove(QRegularExpression(QStringLiteral("[ \\n]")));
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(p.jest)) || zwarty.contains(QString::fromUtf8(p.jest).remove(QLatin1Char(' '))))
            << i << " " << p.jest;
        EXPECT_FALSE(tekst.contains(QString::fromUtf8(p.brak))) << i << " " << p.brak;
    }
}

TEST(Blankiety, PrzesuniecieNadruku)
{
    // The overprint starts `przesuniecieBlankietu` millimetres from the page's left edge.
    _PrzelewDane d = formularze::daneWplaty();
    d.nadrukNaBlankiet = true;
    const QImage domyslny = pdftools::pdfPage(drukuj(d, QStringLiteral("nadruk13.pdf")), 200);
    d.przesuniecieBlankietu = 20;
    const QImage przesuniety = pdftools::pdfPage(drukuj(d, QStringLiteral("nadruk20.pdf")), 200);
    // Row 0 (payee's name) lies between 0 and 8 mm from the top.
    const double a = lewaKrawedzTuszu(domyslny, 200, 0, 8), b = lewaKrawedzTuszu(przesuniety, 200, 0, 8);
    ASSERT_GT(a, 0);
    EXPECT_NEAR(b - a, 7.0, 0.2);
    EXPECT_NEAR(a, 13 + 6 + 2.5, 0.5);   // the name stands 2.5 mm into the field, 6 mm in from the form edge
}

} // namespace
