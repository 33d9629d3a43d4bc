// The pad cover page: mini-HTML blocks naming the pad, the provider and the prescriber, the
// number range (with the first and last numbers as codes) or the count, and the pick-up receipt.
#include "printing/ElementyFormularza.h"
#include "printing/RysowanieFormularza.h"
#include "platform/richtext/Rtf.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace rysowanie {
namespace {

constexpr double kNajmniejszy = 8; // points: no text of the cover is set smaller than its 8-point lines

// A mini-HTML block (<b>, <BR>, <p align>, <FONT color>) in Tahoma of the given size, laid out
// from the rectangle's top-left corner, wrapped at its right edge; blanks are kept.
std::unique_ptr<QTextDocument> ulozony(const QString& tekst, double punkty, int szerokosc, int dpi)
{
    QTextDocument dokument;
    QFont czcionka(fonts::family(QStringLiteral("Tahoma")));
    czcionka.setPointSizeF(punkty);
    czcionka.setStyleStrategy(QFont::PreferNoShaping); // no ligatures, as the Windows renderers
    dokument.setDefaultFont(czcionka);
    dokument.setDefaultStyleSheet(
        QStringLiteral("body, p { white-space: pre-wrap; margin-top: 0px; margin-bottom: 0px; }"));
    dokument.setHtml(tekst);
    return richtext::layOutDocument(&dokument, szerokosc, dpi);
}

// Whether a paragraph of the laid-out block took more than one line (or ran past its width).
bool zawiniety(const QTextDocument& d)
{
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        if (b.layout() && b.layout()->lineCount() > 1)
            return true;
    return d.idealWidth() > d.textWidth() + 0.01;
}

// One block of the cover laid out for its room, and the height it takes on the page, in dots.
struct Blok {
    std::unique_ptr<QTextDocument> dokument;
    int szerokosc = 0;
    double wysokosc = 0;
};

// Lays a block out `szerokosc` dots wide. A heading (one line of text) too wide for the room is set
// smaller, half a point at a time, until it fits on its line, but never below 8 points; a block's
// height is never a reason to shrink it: its row grows instead.
Blok ulozBlok(const QString& tekst, double punkty, int szerokosc, int dpi, bool jednaLinia)
{
    Blok b;
    b.szerokosc = szerokosc;
    if (tekst.isEmpty())
        return b;
    b.dokument = ulozony(tekst, punkty, szerokosc, dpi);
    while (jednaLinia && punkty > kNajmniejszy && zawiniety(*b.dokument)) {
        punkty = std::max(kNajmniejszy, punkty - 0.5);
        b.dokument = ulozony(tekst, punkty, szerokosc, dpi);
    }
    b.wysokosc = b.dokument->size().height() * dpi / 96.0; // laid out at 96 dpi, scaled to the page
    return b;
}

// Prints the block transparently with its top-left corner at (x, y).
void rysujBlok(Formularz& f, const Blok& b, int x, int y)
{
    if (b.dokument)
        richtext::drawLaidOut(&f.canvas, QRectF(x, y, b.szerokosc, std::max(5000.0, b.wysokosc + 1)), b.dokument.get(),
                              f.dpi);
}

QString e(const QString& s)
{
    return s.toHtmlEscaped();
}

// One step of the cover's lower part: a text block or a code with its number, `przed` rows of TH
// below the running position, which then moves on by `krok` rows, or further when the step
// needs more room.
struct Krok {
    QString tekst;
    double punkty = 12;
    int przed = 0;
    int krok = 0;
    QString kod;   // a code step: the number drawn as a code with its text under it
};

} // namespace

void RysujOkladke(Formularz& f)
{
    const _DaneRecepty& r = f.recepta;
    const UstawieniaFormularza& u = f.u;
    const int X = f.X, Y = f.Y, W = f.W, mm = f.e;
    const fonts::WinFont c8 = f.czcionka(8);
    const int TH = c8.cellHeight();
    const bool kodowany = r.recepty_puste == RodzajZestawu::Kodowane || r.recepty_puste == RodzajZestawu::WetRp ||
                          r.recepty_puste == RodzajZestawu::WetRpw;
    // Every block starts 2 mm from the form's edge and stays within nine tenths of its width.
    const int lewa = X + 2 * mm;
    const int szerokosc = int(X + mm + 0.9 * W) - lewa;

    // 1: the upper part, 26 rows of TH; the texts stand in rows 0, 2, 4, 16 and 18, the lower part
    // starts at row 28. A block taller than its rows moves everything below it down.
    constexpr int kWiersze[] = {0, 2, 4, 16, 18, 28};
    double przesuniecie = 0;
    for (int i = 0; i + 1 < int(std::size(kWiersze)); ++i) {
        const int w = kWiersze[i];
        QString t;
        switch (w) {
        case 0: {
            QString bloczek;
            if (r.nrBloczka > 0) {
                bloczek = QStringLiteral("Nr bloczka: ") + QString::number(r.nrBloczka);
                if (r.liczbaBloczkow > 0)
                    bloczek += QLatin1Char('/') + QString::number(r.liczbaBloczkow);
            }
            t = (kodowany ? QStringLiteral("<b>Bloczek recept kodowanych. ") : QStringLiteral("<b>Bloczek recept niekodowanych. ")) +
                bloczek + QStringLiteral("</b>");
            break;
        }
        case 2:
            t = QStringLiteral("<b>Świadczeniodawca</b>");
            break;
        case 4: {
            QString sw = e(r.sw_nazwa);
            for (const QString& l : {r.sw_linia1, r.sw_linia2, r.sw_linia3, r.sw_linia4, r.sw_linia5, r.sw_linia6})
                sw += QStringLiteral("<BR>") + e(l);
            sw = (f.blankiet.centrujSwiadczeniodawce ? QStringLiteral("<p align=\"center\">") : QStringLiteral("<p align=\"left\">")) +
                 sw + QStringLiteral("</p>");
            t = HtmlKolor(sw, u.gKolorDaneSw);
            break;
        }
        case 16:
            t = QStringLiteral("<B>Recepty przeznaczone dla:</B>");
            break;
        case 18:
            t = HtmlKolor(e(r.lek_nazwa) + QStringLiteral("<BR><BR>") + e(r.lek_spec), u.gKolorDaneLek) +
                QStringLiteral("<BR><BR>") +
                HtmlKolor(e((QStringLiteral("Numer PWZ: ") + r.lek_pwz).trimmed()), u.gKolorDaneLek) + QStringLiteral("<BR>") +
                HtmlKolor(e((QStringLiteral("Numer telefonu:  ") + r.lek_telefon).trimmed()), u.gKolorDaneLek);
            break;
        default:
            break;
        }
        // The provider and the prescriber are lines of their own; the rest are one-line headings.
        const Blok b = ulozBlok(t, (w == 0 || w == 2) ? 12 : 8, szerokosc, f.dpi, w != 4 && w != 18);
        rysujBlok(f, b, lewa, int(Y + (w + 1) * TH + przesuniecie));
        przesuniecie += std::max(0.0, b.wysokosc - (kWiersze[i + 1] - w) * TH);
    }

    // 2: the number range or the count, 3: the pick-up receipt.
    std::vector<Krok> kroki;
    if (kodowany) {
        kroki.push_back({QStringLiteral("<B>Zakres numerów recept</B>"), 12, 0, 1, {}});
        kroki.push_back({QStringLiteral("(liczba sztuk: ") + e(r.liczbaWBloczku) + QStringLiteral(")"), 12, 0, 2, {}});
        kroki.push_back({QStringLiteral("Początkowy numer recepty"), 12, 0, 2, {}});
        kroki.push_back({{}, 0, 0, 4, r.numerRecepty}); // four rows also without a number
        kroki.push_back({QStringLiteral("Końcowy numer recepty"), 12, 0, 2, {}});
        if (!r.numerOstatni.isEmpty())
            kroki.push_back({{}, 0, 0, 4, r.numerOstatni});
    } else {
        kroki.push_back({QStringLiteral("<B>Liczba recept niekodowanych</B>: ") + e(r.liczbaWBloczku), 12, 1, 5, {}});
    }
    if (r.zPokwitowaniem) {
        kroki.push_back({QStringLiteral("<B>Pokwitowanie odbioru recept</B>"), 12, 1, 4, {}});
        kroki.push_back({QStringLiteral("Data odbioru: . . . . . . . . . . . . . . . . . . . . ."), 12, 0, 3, {}});
        kroki.push_back({QString(70, QLatin1Char('.')), 12, 0, 1, {}});
        kroki.push_back({QStringLiteral("        (imię i nazwisko oraz podpis osoby odbierającej)"), 10, 0, 0, {}});
    }
    const int wysokoscKodu = f.d(6) + TH; // the bars and the number under them

    // Each row gets the height its text needs; only when the part would then run past the form's
    // foot are its texts set smaller, all by the same step, down to 8 points at the least.
    const double poczatek = Y + 29 * TH + przesuniecie;
    std::vector<Blok> bloki(kroki.size());
    for (double mniej = 0;; mniej += 0.5) {
        double yc = poczatek, dol = poczatek;
        bool mniejsze = false;
        for (std::size_t i = 0; i < kroki.size(); ++i) {
            const Krok& k = kroki[i];
            double wysokosc = 0;
            if (!k.tekst.isEmpty()) {
                const double punkty = k.punkty > kNajmniejszy ? std::max(kNajmniejszy, k.punkty - mniej) : k.punkty;
                mniejsze = mniejsze || punkty > kNajmniejszy;
                bloki[i] = ulozBlok(k.tekst, punkty, szerokosc, f.dpi, true);
                wysokosc = bloki[i].wysokosc;
            } else if (!k.kod.isEmpty()) {
                wysokosc = wysokoscKodu;
            }
            dol = std::max(dol, yc + k.przed * TH + wysokosc);
            yc = std::max(yc + k.krok * TH, yc + k.przed * TH + wysokosc);
        }
        if (dol <= Y + f.H || !mniejsze)
            break;
    }
    double yc = poczatek;
    for (std::size_t i = 0; i < kroki.size(); ++i) {
        const Krok& k = kroki[i];
        const int gora = int(yc + k.przed * TH);
        double wysokosc = bloki[i].wysokosc;
        if (!k.tekst.isEmpty()) {
            rysujBlok(f, bloki[i], lewa, gora);
        } else if (!k.kod.isEmpty()) {
            f.kod(k.kod, lewa, gora);
            f.tekst(c8, lewa, gora + f.d(6), k.kod);
            wysokosc = wysokoscKodu;
        }
        yc = std::max(yc + k.krok * TH, yc + k.przed * TH + wysokosc);
    }
}

} // namespace rysowanie
