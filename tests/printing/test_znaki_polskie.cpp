// Polish capitals on paper: the marks above Ż Ź Ś Ć Ń print in the stamp and in the cover's
// blocks at 300 and 600 dpi; no text of a cover prints over another.
#include "FormularzeTestSupport.h"

#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QRegularExpression>

namespace {

using namespace formularze;

// The first line starts with accented capitals and is the longest; it ends in "HH" (see
// pdftools::inkAboveCapitals).
const QString kPierwszaLinia = QStringLiteral("ŻŹŚĆŃ Żółta HH");

double em(double punkty, int dpi) { return punkty * dpi / 72.0; }

// At least a fifth of the em above the capitals' top: the acute and the dot stand there.
int pasekZnakow(double punkty, int dpi) { return int(0.2 * em(punkty, dpi)); }

TEST(ZnakiPolskie, PieczatkaDrukujeZnakiNadWersalikami)
{
    _DaneRecepty r = wpis(RodzajZestawu::Kodowane);
    // Windows-1250: Ż 0xAF, Ź 0x8F, Ś 0x8C, Ć 0xC6, Ń 0xD1, ó 0xF3, ł 0xB3.
    r.DANE_SW_RTF = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fcharset238 Tahoma;}}"
                                   "\\pard\\ql\\f0\\fs20 \\'af\\'8f\\'8c\\'c6\\'d1 \\'af\\'f3\\'b3ta HH\\par "
                                   "ul. \\'8cl\\'b9ska 1\\par }");
    _Blankiet b = blankiet(r);
    for (const int dpi : {300, 600}) {
        SCOPED_TRACE(testing::Message() << dpi << " dpi");
        const QString plik = testenv::path(QStringLiteral("pieczatka.pdf"));
        {
            QPdfWriter w(plik);
            w.setResolution(dpi);
            w.setPageLayout(QPageLayout(QPageSize(QPageSize::A6), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            QPainter p(&w);
            RysujRtf(b, p, QRect(dpi / 5, dpi / 5, dpi * 2, dpi), dpi);
        }
        const QImage img = pdftools::pdfPage(plik, dpi);
        EXPECT_GE(pdftools::inkAboveCapitals(img, QRect(0, 0, img.width(), dpi / 5 + dpi / 4), em(10, dpi)),
                  pasekZnakow(10, dpi));
    }
}

TEST(ZnakiPolskie, OkladkaDrukujeZnakiNadWersalikami)
{
    _DaneRecepty r = okladka(RodzajZestawu::Kodowane, true);
    r.sw_nazwa = kPierwszaLinia;
    r.sw_linia1 = QStringLiteral("ul. Śląska 1");
    const QString plik = pdf(QStringLiteral("okladka-znaki.pdf"), {{blankiet(r)}});
    const int X = 70, Y = 71, TH = 81; // at 600 dpi
    for (const int dpi : {300, 600}) {
        SCOPED_TRACE(testing::Message() << dpi << " dpi");
        const QImage img = pdftools::pdfPage(plik, dpi, 1, false, QSizeF(105, 212));
        const double s = dpi / 600.0;
        // The provider's first line: its cell is row 5 of the upper part.
        const QRect wiersz(int(X * s), int((Y + 5 * TH - TH / 4) * s), int(2196 * s), int(1.25 * TH * s));
        EXPECT_GE(pdftools::inkAboveCapitals(img, wiersz, em(8, dpi)), pasekZnakow(8, dpi));
    }
}

struct Slowo {
    QString tekst;
    QRectF pole; // the word's cell on the page, in points
};

// The words of the first page with their cells, as pdftotext -bbox gives them.
QList<Slowo> slowa(const QString& plik)
{
    const QString xml = QString::fromUtf8(pdftools::run(
        QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                      QStringLiteral("1"), plik, QStringLiteral("-")}));
    static const QRegularExpression wzor(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<Slowo> out;
    for (auto it = wzor.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return out;
}

// No word's cell overlaps a word of another line (a line: the same top and height).
void nicNaSobie(const QList<Slowo>& s)
{
    constexpr double kLuz = 0.05; // points
    for (int i = 0; i < s.size(); ++i)
        for (int j = i + 1; j < s.size(); ++j) {
            const QRectF& a = s[i].pole;
            const QRectF& b = s[j].pole;
            if (qAbs(a.top() - b.top()) < kLuz && qAbs(a.height() - b.height()) < kLuz)
                continue;
            EXPECT_FALSE(a.adjusted(kLuz, kLuz, -kLuz, -kLuz).intersects(b.adjusted(kLuz, kLuz, -kLuz, -kLuz)))
                << s[i].tekst.toStdString() << " over " << s[j].tekst.toStdString();
        }
}

TEST(TekstyOkladki, NaglowekNieWchodziNaNastepnyWiersz)
{
    struct Przypadek {
        const char* nazwa;
        int rodzaj;
        int nr, razem;
    };
    const Przypadek przypadki[] = {
        {"kodowany 1/1", RodzajZestawu::Kodowane, 1, 1},
        {"kodowany 999/999", RodzajZestawu::Kodowane, 999, 999},
        {"niekodowany 999/999", RodzajZestawu::PusteRp, 999, 999},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        _DaneRecepty r = okladka(c.rodzaj, true);
        r.nrBloczka = c.nr;
        r.liczbaBloczkow = c.razem;
        const QList<Slowo> s = slowa(pdf(QStringLiteral("naglowek.pdf"), {{blankiet(r)}}));
        ASSERT_GT(s.size(), 30);
        nicNaSobie(s);
        // The header stays one line, no smaller than the 8-point texts.
        const QString numer = QStringLiteral("%1/%2").arg(c.nr).arg(c.razem);
        const auto slowo = [&](const QString& t) {
            for (const Slowo& w : s)
                if (w.tekst == t)
                    return w.pole;
            ADD_FAILURE() << t.toStdString();
            return QRectF();
        };
        EXPECT_NEAR(slowo(QStringLiteral("Bloczek")).top(), slowo(numer).top(), 0.05);
        EXPECT_GE(slowo(QStringLiteral("Bloczek")).height(), slowo(QStringLiteral("Recepty")).height());
        EXPECT_GT(slowo(QStringLiteral("Pokwitowanie")).height(), slowo(QStringLiteral("Recepty")).height())
            << "a heading with room keeps its size";
    }
}

} // namespace

TEST(TekstyOkladki, WierszeRosnaZamiastZmniejszacTekst)
{
    // The headings of the lower part are 12-point, the receipt's caption 10-point; no text of the
    // cover is smaller than its 8-point lines, none prints over another, and all stay on the form.
    struct Przypadek {
        const char* nazwa;
        int rodzaj;
        bool dlugiSwiadczeniodawca;
        int wysokosc;   // of the form, in millimetres
    };
    const Przypadek przypadki[] = {
        {"kodowany", RodzajZestawu::Kodowane, false, 202},
        {"niekodowany", RodzajZestawu::PusteRp, false, 202},
        {"świadczeniodawca na wiele wierszy", RodzajZestawu::Kodowane, true, 202},
        {"niska recepta", RodzajZestawu::Kodowane, false, 180},
    };
    const QString dlugi = QStringLiteral("Niepubliczny Zakład Opieki Zdrowotnej Przychodnia Rodzinna Śródmieście");
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        _DaneRecepty r = okladka(c.rodzaj, true);
        if (c.dlugiSwiadczeniodawca)
            for (QString* l : {&r.sw_nazwa, &r.sw_linia1, &r.sw_linia2, &r.sw_linia3, &r.sw_linia4, &r.sw_linia5, &r.sw_linia6})
                *l = dlugi;
        UstawieniaFormularza u;
        u.gRecDrukWysokosc = c.wysokosc;
        const QList<Slowo> s = slowa(pdf(QStringLiteral("wiersze.pdf"), {{blankiet(r)}}, u));
        ASSERT_GT(s.size(), 30);
        nicNaSobie(s);
        const auto wysokosc = [&](const QString& t) {
            for (const Slowo& w : s)
                if (w.tekst == t)
                    return w.pole.height();
            ADD_FAILURE() << t.toStdString();
            return 0.0;
        };
        const double punkt12 = wysokosc(QStringLiteral("Świadczeniodawca"));
        const double punkt8 = wysokosc(QStringLiteral("przeznaczone"));
        ASSERT_GT(punkt8, 0);
        EXPECT_GT(punkt12, 1.4 * punkt8);   // the 12-point heading of the upper part
        QStringList naglowki = {QStringLiteral("Pokwitowanie"), QStringLiteral("Data")};
        if (c.rodzaj == RodzajZestawu::Kodowane)
            naglowki << QStringLiteral("Zakres") << QStringLiteral("(liczba") << QStringLiteral("Początkowy")
                     << QStringLiteral("Końcowy");
        else
            naglowki << QStringLiteral("Liczba");
        for (const QString& n : naglowki)
            EXPECT_NEAR(wysokosc(n), c.wysokosc == 202 ? punkt12 : punkt8, 0.05) << n.toStdString();
        for (const Slowo& w : s)
            EXPECT_GE(w.pole.height(), 0.97 * punkt8) << w.tekst.toStdString();
        if (c.wysokosc < 202)
            continue;
        EXPECT_GT(wysokosc(QStringLiteral("(imię")), 1.1 * punkt8);   // 10 points
        // The form from (70, 71) dots, 2196 wide and d(202) high, at 600 dpi, in points.
        const QRectF formularz(70 * 0.12, 71 * 0.12, 2196 * 0.12, units::mmToDots(202, kDpi) * 0.12);
        for (const Slowo& w : s)
            EXPECT_TRUE(formularz.contains(w.pole)) << w.tekst.toStdString();
    }
}
