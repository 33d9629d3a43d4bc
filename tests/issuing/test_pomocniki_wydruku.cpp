// The helpers every issuing printout is made of: name=value texts, patient and prescriber
// texts, colours, text by a style, lines, pictures, placement, list access and barcodes.
#include "issuing/EDokumenty.h"
#include "issuing/ParametryTekstu.h"
#include "issuing/Plotno.h"
#include "issuing/PomocnikiWydruku.h"
#include "platform/barcode/Code128.h"
#include "platform/barcode/Interleaved25.h"
#include "platform/fonts/WinFont.h"
#include "support/PdfTools.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cmath>

namespace {

QImage biały(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so without this fill the ink checks would find dark
    // dots nobody drew.
    img.fill(Qt::white);
    return img;
}

// Rows / columns holding a dark dot inside the rectangle.
QList<int> ciemneWiersze(const QImage& img, const QRect& r)
{
    QList<int> w;
    // QRect's bottom and right are the last row and column inside it, hence <=. The rectangle must
    // lie within the image, as pixel does not accept positions outside.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                // One dark dot is enough for a row. Stopping there lists each row once, in rising
                // order.
                w << y;
                break;
            }
    return w;
}

QRect atrament(const QImage& img)
{
    // The rectangle starts out null and grows with every dark dot, so a null result means a blank
    // image. Dots at (3,4) and (7,9) give QRect(3, 4, 5, 6). Shades lighter than mid grey, such as
    // soft glyph edges, do not count.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                r |= QRect(x, y, 1, 1);
    return r;
}

TEST(ParametryTekstu, FirstLineOfTheKeyLetterCaseIgnored)
{
    // CR LF, LF and a lone CR all end a line, and the break at the very end adds no eighth one.
    const QStringList linie = WczytajLinie(QStringLiteral("Code=123 Poradnia\r\nPILNE=Tak\nbez znaku\rTresc=a=b\r\n"
                                                          "pilne=Nie\n=pusty\nKlucz=\n"));
    EXPECT_EQ(linie.size(), 7);
    struct Przypadek { const char* klucz; const char* wartosc; };
    // Only the first = divides a line, so "Tresc" reads "a=b" and the key "Tresc=a" finds nothing.
    // Of "PILNE" and "pilne" the earlier line wins. A line without = and a missing key both read
    // as empty, so a caller cannot tell them apart.
    const Przypadek przypadki[] = {
        {"Code", "123 Poradnia"}, {"code", "123 Poradnia"}, {"Pilne", "Tak"}, {"Tresc", "a=b"},
        {"bez znaku", ""}, {"Brak", ""}, {"", "pusty"}, {"Klucz", ""}, {"Tresc=a", ""},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(WartoscParametru(linie, QString::fromUtf8(p.klucz)), QString::fromUtf8(p.wartosc)) << p.klucz;
    EXPECT_TRUE(WczytajLinie(QString()).isEmpty());
    // An empty line in the middle is kept, so later lines do not change their positions.
    EXPECT_EQ(WczytajLinie(QStringLiteral("a\r\n\r\nb")), (QStringList{"a", "", "b"}));
}

TEST(OpisyPacjenta, IdentityDocumentForms)
{
    _PacjentInfo p;
    // Type 5 is the passport here, and it is also the number the patient editor stores for the
    // entry at index 4.
    p.inny_dokument_typ = 5;
    p.inny_dokument_numer = QStringLiteral("ZS123");
    EXPECT_EQ(OpisDokumentuTozsamosci(p, 1), QStringLiteral("Paszport"));
    EXPECT_EQ(OpisDokumentuTozsamosci(p, 2), QStringLiteral("Paszport: ZS123"));
    // Without a country form 3 gives nothing at all, while form 4 still prints the number with
    // empty brackets. A caller has to know which of the two it can live with.
    EXPECT_EQ(OpisDokumentuTozsamosci(p, 3), QString()) << "no country";
    EXPECT_EQ(OpisDokumentuTozsamosci(p, 4), QStringLiteral("ZS123 ()"));
    p.inny_dokument_panstwo = QStringLiteral("Niemcy");
    EXPECT_EQ(OpisDokumentuTozsamosci(p, 3), QStringLiteral("Paszport: ZS123 (Niemcy)"));
    EXPECT_EQ(OpisDokumentuTozsamosci(p, 5), QStringLiteral("Niemcy"));
    // A form number outside 1 to 5 gives an empty text.
    EXPECT_EQ(OpisDokumentuTozsamosci(p, 6), QString());
    p.inny_dokument_typ = 4;
    EXPECT_EQ(OpisDokumentuTozsamosci(p, 1), QStringLiteral("Książeczka żeglarska"));
    // Type 0 has no name, but form 2 still puts its colon before the number, so the caller must
    // test for a missing document first.
    p.inny_dokument_typ = 0;
    EXPECT_EQ(OpisDokumentuTozsamosci(p, 2), QStringLiteral(": ZS123"));
}

TEST(OpisyPacjenta, AgeInMonthsOrYearsWithThePolishPlural)
{
    // Today's date is passed in, so the expected ages do not change with the day the test runs.
    const QDate dzis(2026, 12, 12);
    struct Przypadek { const char* ur; bool dzieci; const char* opis; };
    // From 12-07-2024 to 12-12-2026 is 2 x 12 + 5 = 29 months. A birth on 13-12-2021 is one day
    // short of five years, hence 4. The plural follows the last digit, so 22 and 74 take "lata",
    // but 12 and 14 take "lat". With the flag set, an age of 40 is left out while 17 and 65 are
    // printed, and 80 gets no SENIOR mark.
    const Przypadek przypadki[] = {
        {"12-07-2024", false, "Jan Łoś (29 mies.)"},      // 2 years 5 months
        {"12-12-2026", false, "Jan Łoś (0 mies.)"},
        {"01-01-2030", false, "Jan Łoś (0 mies.)"},       // not born yet
        {"12-12-2022", false, "Jan Łoś (4 lata)"},
        {"13-12-2021", false, "Jan Łoś (4 lata)"},
        {"12-12-2021", false, "Jan Łoś (5 lat)"},
        {"12-12-2004", false, "Jan Łoś (22 lata)"},
        {"12-12-2014", false, "Jan Łoś (12 lat)"},
        {"12-12-2012", false, "Jan Łoś (14 lat)"},
        {"12-12-1954", false, "Jan Łoś (72 lata)"},
        {"12-12-1951", false, "Jan Łoś (75 lat) | <FONT color=\"#FF0000\">SENIOR</FONT>"},
        {"12-12-1952", false, "Jan Łoś (74 lata)"},
        {"12-12-1986", true, "Jan Łoś"},                   // 40: neither child nor senior
        {"12-12-1946", true, "Jan Łoś (80 lat)"},
        {"12-12-2009", true, "Jan Łoś (17 lat)"},
        {"12-12-1961", true, "Jan Łoś (65 lat)"},
        {"12-12-2025", true, "Jan Łoś (12 mies.)"},
        {"1986-12-12", false, "Jan Łoś"},                  // not the short date format
        {"", false, "Jan Łoś"},
    };
    _PacjentInfo p;
    p.imie = QStringLiteral("Jan");
    p.nazwisko = QStringLiteral("Łoś");
    for (const Przypadek& c : przypadki) {
        // A date that cannot be read as day-month-year leaves the name without an age instead of
        // showing a wrong one.
        p.data_ur = QString::fromUtf8(c.ur);
        EXPECT_EQ(OpisPacjentaZWiekiem(p, c.dzieci, dzis), QString::fromUtf8(c.opis)) << c.ur << " " << c.dzieci;
    }
}

TEST(OpisyPacjenta, AddressPrescriberAndEntitlement)
{
    _PacjentInfo p;
    p.ulica = QStringLiteral("Źródlana");
    p.numerDomu = QStringLiteral("12");
    EXPECT_EQ(OpisUlicy(p), QStringLiteral("Źródlana 12"));
    // The flat number brings its own slash, so an address without one does not end in "/".
    p.mumerMieszkania = QStringLiteral("3");
    EXPECT_EQ(OpisUlicy(p), QStringLiteral("Źródlana 12/3"));
    p.kod = QStringLiteral("90-001");
    p.miejscowosc = QStringLiteral("Łódź");
    EXPECT_EQ(OpisMiejscowosci(p), QStringLiteral("90-001 Łódź"));
    // With no postal code the space after it goes too, so the town starts the line.
    p.kod.clear();
    EXPECT_EQ(OpisMiejscowosci(p), QStringLiteral("Łódź"));

    _ReceptaWystawcaInfo w;
    w.LekarzImie = QStringLiteral("Ewa");
    w.LekarzaNaz = QStringLiteral("Żak");
    EXPECT_EQ(ImieNazwiskoLekarza(w), QStringLiteral("Ewa Żak"));

    _ReceptaInfo r;
    // An empty entitlement reads as "X", so the printout always has a code. Otherwise the code is
    // the first word, with spaces around it dropped.
    EXPECT_EQ(KodUprawnien(r), QStringLiteral("X"));
    r.uprawnienia = QStringLiteral("IB - inwalida wojenny");
    EXPECT_EQ(KodUprawnien(r), QStringLiteral("IB"));
    r.uprawnienia = QStringLiteral(" S ");
    EXPECT_EQ(KodUprawnien(r), QStringLiteral("S"));
}

TEST(Kolory, WindowsValuesWhiteAndSystemColours)
{
    EXPECT_EQ(KolorRGB(-1), (KolorTrojka{255, 255, 255}));
    EXPECT_EQ(KolorRGB(0), (KolorTrojka{0, 0, 0}));
    EXPECT_EQ(KolorRGB(255), (KolorTrojka{255, 0, 0}));
    // Windows keeps red in the lowest byte: 0x00123456 gives red 0x56, green 0x34 and blue 0x12.
    // Reading it in the usual RGB order would swap red and blue.
    EXPECT_EQ(KolorRGB(0x00123456), (KolorTrojka{0x56, 0x34, 0x12}));
    KolorTrojka k;
    // The top bit marks a system colour whose low part is an index into the palette. The white
    // value -1 has that bit set as well, so it has to be told apart from these.
    UstawKolorRGB(k, int(0x80000005u));  // the window colour of the palette
    const QColor okno = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
    EXPECT_EQ(k, (KolorTrojka{okno.red(), okno.green(), okno.blue()}));
}

class TekstParam : public ::testing::Test {
protected:
    // The order of the members matters: the painter works on the image and the canvas on the
    // painter. They are destroyed in reverse, so the painter is gone before its image.
    QImage img = biały(1200, 600);
    QPainter p{&img};
    Plotno plotno{p};
    _ReceptaInfo r;
    const double s = 10;   // dots per mm
};

TEST_F(TekstParam, EmptyTextAdvancesByOneLineAndDrawsNothing)
{
    _ReceptaParamItem styl;   // 3.5 mm: cell 35 dots
    const double y = RysujTekstParam(r, plotno, 100, 100, 500, Umiejscowienie::Ponizej, styl, s, QString(), false);
    p.end();
    // Even an empty text moves the position on by the 6 dots that the default style puts above it
    // and one line height, so whatever follows stays in place.
    EXPECT_DOUBLE_EQ(y, 100 + 6 + fonts::WinFont::sharedCell(QStringLiteral("Tahoma"), 35).cellHeight());
    EXPECT_TRUE(atrament(img).isNull());
    // The font is set although nothing was drawn, so the caller can still ask the canvas for the
    // line height afterwards.
    EXPECT_EQ(plotno.czcionka.wysokosc, 35);
}

TEST_F(TekstParam, AlignmentsAndTheInset)
{
    _ReceptaParamItem styl;
    styl.X = 5;   // 50 dots
    const QString t = QStringLiteral("IIII");
    struct Przypadek { int wyrownanie; int lewo; int prawo; };
    const int szer = 400;
    // The box runs from 100 to 500. With the inset of 50, left text starts at 150 and right text
    // ends at 450, while centred text sits around 300. The tolerance of 5 dots covers the blank
    // margin inside the glyphs.
    for (int wyr : {0, 1, 2}) {
        img.fill(Qt::white);
        styl.Wyrownanie = wyr;
        RysujTekstParam(r, plotno, 100, 50, szer, Umiejscowienie::Ponizej, styl, s, t, false);
        const QRect a = atrament(img);
        ASSERT_FALSE(a.isNull());
        if (wyr == 0)
            EXPECT_NEAR(a.left(), 150, 5);
        else if (wyr == 2)
            EXPECT_NEAR(a.right(), 100 + szer - 50, 5);
        else
            EXPECT_NEAR(a.center().x(), 100 + szer / 2, 5) << "centred: X not used";
    }
    img.fill(Qt::white);
    styl.Wyrownanie = 3;
    RysujTekstParam(r, plotno, 100, 50, szer, Umiejscowienie::Ponizej, styl, s, t, false);
    EXPECT_TRUE(atrament(img).isNull()) << "an unknown alignment draws nothing";
}

TEST_F(TekstParam, AboveIsOneLineEndingYAboveTheTop)
{
    _ReceptaParamItem styl;
    styl.Y = 1;   // 10 dots
    const QString t = QStringLiteral("Świadczeniodawca Świadczeniodawca Świadczeniodawca");
    // Wrapping is asked for but has no effect above the line: the text stays in one row and runs
    // past its 200 dots. The value returned is its bottom edge, 300 - 10 = 290.
    const double y = RysujTekstParam(r, plotno, 0, 300, 200, Umiejscowienie::Powyzej, styl, s, t, true);
    p.end();
    const int cell = plotno.WysokoscTekstu();
    EXPECT_DOUBLE_EQ(y, 300 - 10) << "one line: its bottom edge";
    const QRect a = atrament(img);
    EXPECT_GE(a.top(), 300 - 10 - cell);
    EXPECT_LE(a.bottom(), 300 - 10);
    EXPECT_GT(a.right(), 600) << "not wrapped into the 200 dots";
}

TEST_F(TekstParam, WrappedBelowReturnsItsLines)
{
    _ReceptaParamItem styl;
    const QString t = QStringLiteral("Skierowanie do poradni kardiologicznej z powodu zaburzeń rytmu serca");
    const double y = RysujTekstParam(r, plotno, 100, 100, 400, Umiejscowienie::Ponizej, styl, s, t, true);
    p.end();
    const int cell = plotno.WysokoscTekstu();
    // Below the line the result is the start, 100 + 6, plus a whole number of line heights.
    // Dividing that by the cell height must therefore leave no fraction.
    const double linie = (y - 106) / cell;
    EXPECT_GE(linie, 3);
    EXPECT_DOUBLE_EQ(linie, std::floor(linie));
    const QRect a = atrament(img);
    // The default inset is 3 mm or 30 dots on each side, which leaves the ink between 130 and 470.
    EXPECT_GE(a.left(), 130);
    EXPECT_LE(a.right(), 100 + 400 - 30);
    EXPECT_LE(a.bottom(), y);
}

// The wrapped text's box is the width less X x skala on each side, to the dot: a line exactly as
// wide as the box fits, one dot narrower it breaks.
TEST_F(TekstParam, WrapWidthIsExact)
{
    _ReceptaParamItem styl;   // X 3 mm: 30 dots a side
    const QString t = QStringLiteral("AAAA AAAA AAAA");
    const int cell = fonts::WinFont::sharedCell(QStringLiteral("Tahoma"), 35).cellHeight();
    // The width is rounded up so that a box of whole dots is never narrower than the two words.
    // One dot less is then certainly too narrow.
    const int dwa = int(std::ceil(fonts::WinFont::sharedCell(QStringLiteral("Tahoma"), 35).width(QStringLiteral("AAAA AAAA"))));
    struct Przypadek { int szerokosc; int linii; };
    // Adding 60 for the two insets leaves exactly the room for two words, so the third goes to a
    // second line. With 59 only one word fits a line, which makes three.
    for (const Przypadek& c : {Przypadek{dwa + 60, 2}, Przypadek{dwa + 59, 3}}) {
        const double y = RysujTekstParam(r, plotno, 100, 100, c.szerokosc, Umiejscowienie::Ponizej, styl, s, t, true);
        EXPECT_DOUBLE_EQ(y, 106 + c.linii * cell) << c.szerokosc - 60 << " dots for " << dwa;
    }
}

TEST_F(TekstParam, LinesOfTheThreeKinds)
{
    _ReceptaParamSet styl;
    styl.GruboscLinii = 0.5;               // 5 dots
    styl.KolorLiniiPrzerywanej = 0;
    styl.GruboscLiniiPrzerywanej = 0.2;    // 2 dots
    styl.DlugoscKreski = 0.5;              // 5 pen widths: 10 dots
    // The heights 100.7 and 100.9 are both cut to 100, so a 5-dot pen covers rows 98 to 102.
    // Rounding would shift the line down by one and could blur its edge.
    RysujLinieGdiPlus(r, plotno, styl, 100, 100.7, 900, 100.9, 1, s);
    EXPECT_EQ(ciemneWiersze(img, QRect(100, 80, 800, 40)), (QList<int>{98, 99, 100, 101, 102}));
    EXPECT_EQ(plotno.pioro.szerokosc, 5);
    RysujLinieGdiPlus(r, plotno, styl, 100, 200, 900, 200, 2, s);
    int przejscia = 0;
    // Every change between dark and light is counted, comparing each dot with the one to its left,
    // hence the start at 101. 800 dots hold 40 pairs of dash and gap, which makes about 80
    // changes.
    for (int x = 101; x < 900; ++x)
        przejscia += (qGray(img.pixel(x, 200)) < 128) != (qGray(img.pixel(x - 1, 200)) < 128);
    EXPECT_NEAR(przejscia, 80, 4) << "dashes and gaps of 10 dots";
    img.fill(Qt::white);
    // The setting silences the dashed kinds 2 and 4 only. Kind 3 goes through the same call and is
    // still drawn.
    styl.BezLiniiPrzerywanych = true;
    RysujLinieGdiPlus(r, plotno, styl, 100, 300, 900, 300, 2, s);
    RysujLinieGdiPlus(r, plotno, styl, 100, 300, 900, 300, 4, s);
    EXPECT_TRUE(atrament(img).isNull());
    RysujLinieGdiPlus(r, plotno, styl, 100, 300, 900, 300, 3, s);
    EXPECT_FALSE(atrament(img).isNull());
}

TEST_F(TekstParam, PictureFittedIntoItsBox)
{
    QTemporaryDir dir;
    const QString szeroki = dir.filePath(QStringLiteral("szeroki.png")), wysoki = dir.filePath(QStringLiteral("wysoki.png"));
    QImage a(200, 50, QImage::Format_RGB32);
    a.fill(Qt::black);
    ASSERT_TRUE(a.save(szeroki));
    QImage b(50, 200, QImage::Format_RGB32);
    b.fill(Qt::black);
    ASSERT_TRUE(b.save(wysoki));

    // The 200 x 50 picture grows by 2 to 400 x 100. The room left below is not shared out, so the
    // picture stays at the top.
    EXPECT_EQ(RysujObrazProporcjonalnie(plotno, szeroki, 100, 100, 400, 300), 1);
    EXPECT_EQ(atrament(img), QRect(100, 100, 400, 100)) << "limited by the width: at the top";
    img.fill(Qt::white);
    // The 50 x 200 picture grows by 1.5 to 75 x 300. Half of the 325 spare dots is 162.5, cut to
    // 162, so it starts at 262.
    EXPECT_EQ(RysujObrazProporcjonalnie(plotno, wysoki, 100, 100, 400, 300), 1);
    EXPECT_EQ(atrament(img), QRect(100 + 162, 100, 75, 300)) << "limited by the height: centred";
    img.fill(Qt::white);
    // An empty name, a missing file, a null image and a box without width all return 0 and draw
    // nothing. A missing picture therefore does not stop a printout.
    EXPECT_EQ(RysujObrazProporcjonalnie(plotno, QString(), 0, 0, 100, 100), 0);
    EXPECT_EQ(RysujObrazProporcjonalnie(plotno, dir.filePath(QStringLiteral("brak.png")), 0, 0, 100, 100), 0);
    EXPECT_EQ(RysujObrazProporcjonalnie(plotno, QImage(), 0, 0, 100, 100), 0);
    EXPECT_EQ(RysujObrazProporcjonalnie(plotno, szeroki, 0, 0, 0, 100), 0);
    EXPECT_TRUE(atrament(img).isNull());
}

// A line too wide for its room is set smaller down to a floor: 65 % of its cell height, never
// under 2 mm (whichever is more). A line that fits exactly at the floor is drawn whole there; with
// one dot less room it stays at the floor and is cut with "…".
TEST(TekstWZakresie, NotSmallerThanTheFloor)
{
    const QString t = QStringLiteral("Konstantynopolitańczykiewiczówna");
    struct Przypadek { const char* co; int komorka; double milimetr; int podloga; };
    // A 40-dot cell: 65 % is 26 dots; 2 mm is 20 dots at 10 dots a millimetre, 32 at 16.
    for (const Przypadek& c : {Przypadek{"65 %", 40, 10.0, 26}, Przypadek{"2 mm", 40, 16.0, 32}}) {
        // The room is made exactly as wide as the text is at the smallest allowed size, rounded to
        // whole dots.
        const int szer = int(std::lround(fonts::WinFont::sharedCell(QStringLiteral("Tahoma"), c.podloga).width(t)));
        // This secures the test itself: a font 4 dots smaller would fit the narrower room, so a
        // version that ignored the floor would shrink the text and be noticed.
        ASSERT_LT(fonts::WinFont::sharedCell(QStringLiteral("Tahoma"), c.podloga - 4).width(t), szer - 1)
            << c.co << ": a smaller size would fit the narrower room";
        for (const int zapas : {0, -1}) {
            QTemporaryDir dir;
            // The line is written to a PDF because its text can be read back letter by letter,
            // which a picture would not allow.
            const QString pdf = dir.filePath(QStringLiteral("linia.pdf"));
            {
                // The inner block ends the painter and the writer before the file is read. Until
                // then the PDF is not complete.
                QPdfWriter w(pdf);
                w.setResolution(300);
                QPainter p(&w);
                Plotno plotno(p, true);
                plotno.czcionka.wysokosc = c.komorka;
                plotno.milimetr = c.milimetr;
                plotno.TekstWZakresie(100, t, 100, 100 + szer + zapas, [](double) { return 100.0; });
            }
            const QString tekst = pdftools::pdfText(pdf).trimmed();
            if (zapas == 0) {
                EXPECT_EQ(tekst, t) << c.co << ": whole at the floor";
            } else {
                // With the ellipsis removed, what is left must be the beginning of the text, so
                // the cut is made at the end only.
                EXPECT_TRUE(tekst.endsWith(QStringLiteral("…")) && t.startsWith(tekst.chopped(1)))
                    << c.co << ": cut, not set smaller: " << tekst.toStdString();
            }
        }
    }
}

TEST(Polozenie, AlignmentMarginsOffsetsWithTruncation)
{
    _ReceptyWymiary w;   // 98 x 200 mm
    PolozenieDokumentu p = PolozDokument(w, 2000, 3000, 10, 1, 1, 0, 0, 0);
    EXPECT_EQ(p.X, 510);   // trunc((2000 - 980) x 0.5)
    EXPECT_EQ(p.Y, 0);
    EXPECT_EQ(p.W, 980);
    EXPECT_EQ(p.H, 2000);
    EXPECT_EQ(p.ramie, 60);
    w.MargX = 3;
    w.MargY = 2;
    // The position is cut to whole dots after every step. For X, 843.522 becomes 843, adding
    // 35.433 gives 878, and adding 1157.5 gives 2035. Cutting once at the end would give 2036 and
    // shift the printout by a dot.
    p = PolozDokument(w, 2001, 3001, 11.811, 1, 2, 1, 1157.5, 0.9);
    EXPECT_EQ(p.X, int(int(int(2001 - 98 * 11.811) + 3 * 11.811) + 1157.5));
    EXPECT_EQ(p.Y, int(int(int((3001 - 200 * 11.811) * 0.5) + 2 * 11.811) + 0.9));
    EXPECT_EQ(p.W, int(98 * 11.811));
    // The factor 0.5 scales the finished position, not the document against the page: the spare
    // height of 3000 - 2000 = 1000 is halved, and the 2 mm margin adds 10, which makes 510.
    p = PolozDokument(w, 2000, 3000, 10, 0.5, 0, 2, 0, 0);
    EXPECT_EQ(p.X, 15);
    EXPECT_EQ(p.Y, int(1000 * 0.5) + 10);
}

TEST(Polozenie, FrameOutlineAndSharedCrosses)
{
    QImage img = biały(800, 800);
    QPainter p(&img);
    Plotno plotno(p);
    // An unusual pen is set beforehand to show that the frame replaces it. After the call the
    // canvas holds a black one-dot pen, so a caller that needs its own must set it again.
    plotno.pioro = {7, 255};
    PolozenieDokumentu d;
    d.X = 100; d.Y = 100; d.W = 300; d.H = 400; d.ramie = 20;
    RysujRamkeDokumentu(plotno, d, 1, 1, 2);
    // The ink of the outline is one dot less than W and H in each direction: it ends at 398 and
    // 498.
    EXPECT_EQ(atrament(img), QRect(100, 100, 299, 399));
    EXPECT_EQ(plotno.pioro.szerokosc, 1);
    EXPECT_EQ(plotno.pioro.kolor, 0);
    img.fill(Qt::white);
    RysujRamkeDokumentu(plotno, d, 2, 2, 2);
    // The right-hand corners lie at x 400, so arms of 20 dots cover 380 to 420, and from top to
    // bottom 80 to 520. Leaving out the left crosses in position 2 keeps those shared with the
    // first document from being drawn twice.
    EXPECT_EQ(atrament(img), QRect(380, 80, 41, 441)) << "position 2: only the right-hand crosses";
    EXPECT_EQ(qGray(img.pixel(100, 100)), 255);
    img.fill(Qt::white);
    RysujRamkeDokumentu(plotno, d, 2, 1, 2);
    // The first position draws all four crosses, so the ink starts at 100 - 20 = 80 on the left as
    // well.
    EXPECT_EQ(atrament(img), QRect(80, 80, 341, 441));
    img.fill(Qt::white);
    // Frame kinds 0 and 3 draw nothing.
    RysujRamkeDokumentu(plotno, d, 0, 1, 2);
    RysujRamkeDokumentu(plotno, d, 3, 1, 2);
    p.end();
    EXPECT_TRUE(atrament(img).isNull());
}

TEST(ListaEDokumentow, OutOfRangeReadsAsEmpty)
{
    eReceptyLista lista;
    EXPECT_EQ(LiczbaERecept(lista), 0);
    // A position outside the list gives a default entry instead of failing, so printing code may
    // ask for an item without checking the count first. Negative positions are treated the same
    // way.
    EXPECT_EQ(PobierzERecepte(lista, 0), eReceptaDane());
    EXPECT_EQ(LiczbaELekow(lista, -1), 0);
    eReceptaDane e;
    e.klucz = QStringLiteral("1234");
    lista.pozycje << e;
    EXPECT_EQ(LiczbaERecept(lista), 1);
    EXPECT_EQ(PobierzERecepte(lista, 0).klucz, QStringLiteral("1234"));
    EXPECT_EQ(PobierzERecepte(lista, 1), eReceptaDane());
    EXPECT_EQ(LiczbaELekow(lista, 0), 0) << "an entry without items";
    EXPECT_EQ(PobierzELek(lista, 0, 0), eReceptaLek());
    eReceptaLek lek;
    lek.dane = QStringLiteral("d");
    // The item is added to the copy inside the list. Adding it to e would change nothing there, as
    // the list took its own copy.
    lista.pozycje[0].pozycje << lek;
    EXPECT_EQ(PobierzELek(lista, 0, 0).dane, QStringLiteral("d"));
    EXPECT_EQ(PobierzELek(lista, 0, -1), eReceptaLek());
}

TEST(KodZPodpisem, PlacementModuleAndCaption)
{
    const QString klucz = QStringLiteral("12345678901234567890123456789012345678901234");
    _ReceptaInfo r;
    _ReceptaParamItem kreski;
    kreski.Wysokosc = 6;
    kreski.Y = 0;
    kreski.Wyrownanie = 1;
    _ReceptaParamItem podpis;
    podpis.Wielkosc = 3;
    podpis.Y = 0;
    podpis.Wyrownanie = 1;
    for (const double dpm : {300 / 25.4, 600 / 25.4}) {
        // The bar unit is 0.3 mm cut to whole dots: 3.54 becomes 3 at 300 dpi and 7.08 becomes 7
        // at 600. Whole dots keep all bars in proportion, which scanners depend on.
        const int modul = int(0.3 * dpm);
        const int w = barcode::code128Width(klucz, modul);
        QImage img = biały(int(120 * dpm), int(30 * dpm));
        QPainter p(&img);
        Plotno plotno(p);
        const double base = 10 * dpm;
        RysujKodKreskowy128C(r, plotno, 0, base, 120 * dpm, kreski, podpis, dpm, klucz, klucz);
        p.end();
        const int lewa = int(120 * dpm * 0.5 - w * 0.5);
        // Bars centred in the width, their bottom on the base line, 6 mm high.
        EXPECT_EQ(qGray(img.pixel(lewa, int(base) - 2)), 0) << dpm;
        // The dots just outside the code must be white and the outermost ones inside it black,
        // which pins the position and the width to the dot.
        EXPECT_EQ(qGray(img.pixel(lewa - 1, int(base) - 2)), 255);
        EXPECT_EQ(qGray(img.pixel(lewa + w - 1, int(base) - 2)), 0);
        EXPECT_EQ(qGray(img.pixel(lewa, int(base) - int(6 * dpm))), 0);
        EXPECT_EQ(qGray(img.pixel(lewa, int(base) - int(6 * dpm) - 2)), 255);
        // A real decoder reads the image back, so the bars are proven to carry the digits and not
        // merely to stand in the right place.
        EXPECT_EQ(pdftools::zbar(img), QStringList{QStringLiteral("CODE-128:") + klucz}) << dpm;
        // The caption sits under the bars.
        EXPECT_FALSE(ciemneWiersze(img, QRect(lewa, int(base) + 2, w, int(3 * dpm))).isEmpty());
    }
    // Left alignment starts at X; a quarter-resolution preview still gets one-dot modules.
    QImage img = biały(1000, 200);
    QPainter p(&img);
    Plotno plotno(p);
    kreski.Wyrownanie = 0;
    // At a quarter of 300 dpi a millimetre is about 2.95 dots, so 0.3 mm would be cut to 0 and the
    // bars would vanish. The unit is therefore kept at one dot or more.
    const double dpm = 300 / 25.4 / 4;
    // The caption is left empty, so all the ink measured below belongs to the bars.
    RysujKodKreskowy128C(r, plotno, 10, 100, 900, kreski, podpis, dpm, klucz, QString());
    p.end();
    const QRect a = atrament(img);
    EXPECT_EQ(a.left(), int(10 + 3 * dpm));
    EXPECT_EQ(a.width(), barcode::code128Width(klucz, 1));
    // The top and the height are truncated each: trunc(100 - 17.7) + trunc(17.7) - 1.
    EXPECT_EQ(a.bottom(), int(100 - 6 * dpm) + int(6 * dpm) - 1);
}

TEST(KodZPodpisem, InterleavedModuleAndCodesItCannotEncode)
{
    _ReceptaInfo r;
    _ReceptaParamItem kreski;
    kreski.Wysokosc = 8;
    kreski.Y = 1;
    _ReceptaParamItem podpis;
    const double dpm = 600 / 25.4;
    const QString kod = QStringLiteral("0822000100000000000094");
    QImage img = biały(int(150 * dpm), int(30 * dpm));
    QPainter p(&img);
    Plotno plotno(p);
    RysujKodKreskowy25(r, plotno, 0, 20 * dpm, 150 * dpm, kreski, podpis, dpm, kod, kod);
    p.end();
    // Here the unit is 0.5 mm: 11.81 dots at 600 dpi are cut to 11.
    const int modul = int(0.5 * dpm);
    EXPECT_EQ(pdftools::zbar(img), QStringList{QStringLiteral("I2/5:") + kod});
    // The image is cut off 1 mm above the base line. The bars end there because of Y = 1, and the
    // caption below stays out of the measurement.
    const QRect bars = atrament(img.copy(0, 0, img.width(), int(20 * dpm - dpm)));
    EXPECT_EQ(bars.left(), int(3 * dpm));
    EXPECT_EQ(bars.width(), barcode::itfWidth(kod, modul));
    // The top is 472.44 - 212.6 = 259.84, cut to 259, and the height of 188.98 is cut to 188. The
    // last row is then 259 + 188 - 1 = 446.
    EXPECT_EQ(bars.bottom(), int(20 * dpm - (dpm + 8 * dpm)) + int(8 * dpm) - 1);

    // An odd count of digits: no bars, the caption still drawn.
    for (const QString& zly : {QStringLiteral("123"), QStringLiteral("12a4")}) {
        // The second sample has an even length but holds a letter, so counting the characters
        // alone would let it through.
        QImage i2 = biały(int(150 * dpm), int(30 * dpm));
        QPainter p2(&i2);
        Plotno pl2(p2);
        RysujKodKreskowy25(r, pl2, 0, 20 * dpm, 150 * dpm, kreski, podpis, dpm, zly, QStringLiteral("PODPIS"));
        p2.end();
        const QRect a = atrament(i2);
        ASSERT_FALSE(a.isNull());
        // Bars would begin around row 259. Ink that starts no higher than row 448 can only be the
        // caption, which is drawn whether or not the code could be encoded.
        EXPECT_GE(a.top(), int(20 * dpm - dpm)) << "only the caption, under the base line";
    }
}

} // namespace
