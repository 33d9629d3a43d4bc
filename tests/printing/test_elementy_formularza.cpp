// Code texts, colour tags, overlays and pictures of the printed forms.
#include "data/DaneRecepty.h"
#include "data/NumeryRecepty.h"
#include "printing/ElementyFormularza.h"
#include "printing/RysujRecepte.h"
#include "printing/UstawieniaFormularza.h"
#include "data/Ustawienia.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>

namespace {

TEST(KodyFormularza, CyfraKontrolnaIKodPrzepisujacego)
{
    // One digit is added at the end of the text, so 13 digits become 14 and 9 become 10. Empty
    // text still gets a lone 0, so a caller that wants no code for an empty field has to test for
    // that itself.
    EXPECT_EQ(DopiszCyfreKontrolna(QStringLiteral("2123456785000")), QStringLiteral("21234567850005"));
    EXPECT_EQ(DopiszCyfreKontrolna(QStringLiteral("300012345")), QStringLiteral("3000123456"));
    EXPECT_EQ(DopiszCyfreKontrolna(QString()), QStringLiteral("0"));
    // The code is 30 followed by the digits of the PWZ, filled with zeros on the left to seven:
    // 12345 gives 30 0012345. Other characters are dropped first, so 12-34 counts as 1234 and abc
    // leaves seven zeros. Nine digits are kept uncut, and an empty PWZ gives an empty code, not
    // 300000000.
    struct { const char* pwz; const char* kod; } przypadki[] = {
        {"12345", "300012345"}, {"1234567", "301234567"}, {"12-34", "300001234"}, {"abc", "300000000"},
        {"123456789", "30123456789"}, {"", ""},
    };
    for (const auto& p : przypadki) {
        _DaneRecepty r;
        r.lek_pwz = QString::fromLatin1(p.pwz);
        EXPECT_EQ(KodZPrefiksem30(r), QString::fromLatin1(p.kod)) << p.pwz;
    }
}

TEST(KodyFormularza, HtmlKolor)
{
    EXPECT_EQ(HtmlKolor(QStringLiteral("x"), 0), QStringLiteral("<FONT color=\"#000000\">x</FONT>"));
    // Colour numbers hold blue in the high byte and red in the low one, the reverse of HTML:
    // 0x00FF8000 is blue FF, green 80, red 00, hence #0080FF.
    EXPECT_EQ(HtmlKolor(QStringLiteral("x"), 0x00FF8000), QStringLiteral("<FONT color=\"#0080FF\">x</FONT>"));
    EXPECT_EQ(HtmlKolor(QStringLiteral("Ala"), 0x0000FF), QStringLiteral("<FONT color=\"#FF0000\">Ala</FONT>"));
    EXPECT_EQ(KolorWindows(0x00FF8000), QColor(0, 0x80, 0xFF));
}

TEST(KodyFormularza, ModulZeSkali)
{
    // The four results agree with percent times dots per screen pixel, divided by 50 and cut to
    // whole dots: 100 * 6.25 / 50 = 12.5 gives 12, and at 300 dpi 6.25 gives 6.
    EXPECT_EQ(ModulKodu(100, 600 / 96.0), 12);
    EXPECT_EQ(ModulKodu(100, 300 / 96.0), 6);
    EXPECT_EQ(ModulKodu(50, 600 / 96.0), 6);
    EXPECT_EQ(ModulKodu(100, 1.0), 2);
}

QImage bialy(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so without the fill the checks for white would read
    // garbage.
    img.fill(Qt::white);
    return img;
}

TEST(Nakladka, KreskiTintaIPasek)
{
    {   // a dashed black line four dots wide: dashes of 12, gaps of 4
        QImage img = bialy(100, 20);
        QPainter p(&img);
        // The last argument picks the kind of overlay; a positive one is the line's width. Dash
        // and gap are 3 and 1 widths, and the first dash starts at x = 0.
        RysujNakladke(p, 0, 10, 100, 10, 4);
        p.end();
        for (int x = 0; x < 100; ++x)
            EXPECT_EQ(qGray(img.pixel(x, 9)), (x % 16) < 12 ? 0 : 255) << x;
        // Four rows centred on the line: 8 to 11.
        for (int y = 0; y < 20; ++y)
            EXPECT_EQ(qGray(img.pixel(5, y)), y >= 8 && y <= 11 ? 0 : 255) << y;
    }
    {   // -2000: the rectangle tinted pink, the rest untouched
        QImage img = bialy(100, 100);
        QPainter p(&img);
        RysujNakladke(p, 10, 10, 60, 60, -2000);
        p.end();
        const QColor c = img.pixelColor(30, 30);
        EXPECT_EQ(c.red(), 255);
        // Red and blue stay full and green alone drops; the bound leaves the exact strength of the
        // tint open.
        EXPECT_LT(c.green(), 245);
        EXPECT_EQ(c.blue(), 255);
        EXPECT_EQ(img.pixelColor(70, 70), QColor(Qt::white));
    }
    {   // a negative value: a green band from the bottom-left to the top-right corner
        QImage img = bialy(200, 200);
        QPainter p(&img);
        RysujNakladke(p, 0, 0, 200, 200, -40);
        p.end();
        // Red alone tells band from paper, which has 255. The points (5, 190) and (190, 5) lie
        // about 3.5 dots off the diagonal x + y = 200, the two white corners over 110.
        const auto zielony = [&](int x, int y) { return img.pixelColor(x, y).red() < 100; };
        EXPECT_TRUE(zielony(100, 100)) << "the diagonal";
        EXPECT_TRUE(zielony(5, 190));
        EXPECT_TRUE(zielony(190, 5));
        EXPECT_FALSE(zielony(20, 20)) << "top-left corner stays white";
        EXPECT_FALSE(zielony(180, 180));
    }
}

TEST(Obraz, DopasowanieDoRamki)
{
    const QString szeroki = testenv::path(QStringLiteral("szeroki.png"));
    const QString wysoki = testenv::path(QStringLiteral("wysoki.png"));
    const QString piksel = testenv::path(QStringLiteral("piksel.png"));
    const QString zly = testenv::path(QStringLiteral("zly.png"));
    QImage a(200, 50, QImage::Format_RGB32);
    a.fill(Qt::black);
    a.save(szeroki);
    QImage b(50, 200, QImage::Format_RGB32);
    b.fill(Qt::black);
    b.save(wysoki);
    QImage c(1, 40, QImage::Format_RGB32);
    c.fill(Qt::black);
    c.save(piksel);
    QFile f(zly);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();

    struct Case { QString plik; double w, h; bool proporcje; bool wynik; QRect ink; };
    // With proportions kept the smaller ratio wins: 200 x 50 in 100 x 300 is scaled by 0.5 to 100
    // x 25, and 50 x 200 in 300 x 100 to 25 x 100, with (300 - 25) / 2 = 137 dots to its left.
    const Case cases[] = {
        {szeroki, 100, 300, true, true, QRect(10, 10, 100, 25)},   // wide in tall: top-left, full width
        {wysoki, 300, 100, true, true, QRect(10 + 137, 10, 25, 100)}, // tall in wide: centred, full height
        {szeroki, 80, 60, false, true, QRect(10, 10, 80, 60)},     // stretched
        {piksel, 100, 100, true, false, {}},
        {zly, 100, 100, true, false, {}},
        {testenv::path(QStringLiteral("brak.png")), 100, 100, true, false, {}},
        {QString(), 100, 100, true, false, {}},
    };
    for (const Case& k : cases) {
        QImage img = bialy(400, 400);
        QPainter p(&img);
        EXPECT_EQ(RysujObraz(p, k.plik, 10, 10, k.w, k.h, k.proporcje), k.wynik) << k.plik.toStdString();
        p.end();
        // Bounding box of the dark pixels; it stays a null rectangle when nothing was drawn, which
        // equals the {} of the refused pictures.
        QRect ink;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        EXPECT_EQ(ink, k.ink) << k.plik.toStdString();
    }
}

TEST(UstawieniaFormularza, DomyslneToDomyslnePlikuUstawien)
{
    WyczyscUstawienia();
    gPlikINI = testenv::path(QStringLiteral("brak/velsano.ini"));
    WczytajUstawienia();
    // With no settings file to read, the loaded defaults must equal those of a default-constructed
    // UstawieniaFormularza; a default changed in one place alone fails here.
    EXPECT_TRUE(UstawieniaFormularzaZUstawien() == UstawieniaFormularza());
    gRecDrukSzerokosc = 95.5;
    gKolorDaneLek = 0xFF;
    ReceptyPrefiksPWZ = QStringLiteral("PWZ");
    const UstawieniaFormularza u = UstawieniaFormularzaZUstawien();
    EXPECT_EQ(u.gRecDrukSzerokosc, 95.5);
    EXPECT_EQ(u.gKolorDaneLek, 0xFF);
    EXPECT_EQ(u.ReceptyPrefiksPWZ, QStringLiteral("PWZ"));
    // The settings are globals shared by the whole process, so the changed values must not reach
    // the next test.
    WyczyscUstawienia();
}

TEST(RysujRecepte, ZostawiaMalarzaJakByl)
{
    QImage img = bialy(2400, 5000);
    QPainter p(&img);
    // Font, pen and brush all differ from a new painter's, so a form that resets them to defaults
    // instead of restoring them is caught too.
    const QFont font(QStringLiteral("DejaVu Sans"), 13);
    const QPen pen(Qt::red, 3, Qt::DotLine);
    const QBrush brush(Qt::blue, Qt::Dense5Pattern);
    p.setFont(font);
    p.setPen(pen);
    p.setBrush(brush);
    for (const bool okladka : {false, true}) {
        _Blankiet b;
        b.rysujLinie = b.ramka = b.liniePodzialu = true;
        b.recepta.okladka = okladka;
        b.recepta.numerRecepty = QStringLiteral("0822000100000000000106");
        RysujRecepte(b, p, 70, 71, 0, 0, 600, 6.25, 0, UstawieniaFormularza());
        EXPECT_EQ(p.font(), font);
        EXPECT_EQ(p.pen(), pen);
        EXPECT_EQ(p.brush(), brush);
        EXPECT_FALSE(p.hasClipping());
    }
}

} // namespace
