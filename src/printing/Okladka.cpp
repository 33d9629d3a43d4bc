// The pad cover page: mini-HTML blocks naming the pad, the provider and the prescriber, the
// number range (with the first and last numbers as codes) or the count, and the pick-up receipt.
#include "printing/ElementyFormularza.h"
#include "printing/RysowanieFormularza.h"
#include "platform/richtext/Rtf.h"

#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <iterator>
#include <memory>

namespace rysowanie {
namespace {

constexpr double kNajmniejszy = 4; // points: the smallest a block is made to fit its row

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

// Prints the block transparently; a block taller than its row (the room down to the next text)
// is made smaller, half a point at a time, until it fits, so it never prints over that text.
void html(Formularz& f, const QString& tekst, double punkty, const QRect& r, int wiersz)
{
    if (tekst.isEmpty())
        return;
    const double skala = f.dpi / 96.0; // blocks are laid out at 96 dpi and scaled to the page
    std::unique_ptr<QTextDocument> d = ulozony(tekst, punkty, r.width(), f.dpi);
    while (d->size().height() * skala > wiersz + 0.5 && punkty > kNajmniejszy) {
        punkty -= 0.5;
        d = ulozony(tekst, punkty, r.width(), f.dpi);
    }
    richtext::drawLaidOut(&f.canvas, QRectF(r), d.get(), f.dpi);
}

QString e(const QString& s)
{
    return s.toHtmlEscaped();
}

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

    // 1: the upper part, 26 rows of TH; the texts stand in rows 0, 2, 4, 16 and 18, the lower part
    // starts at row 28.
    constexpr int kWiersze[] = {0, 2, 4, 16, 18, 28};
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
        const int gora = Y + (w + 1) * TH;
        html(f, t, (w == 0 || w == 2) ? 12 : 8, QRect(QPoint(X + 2 * mm, gora), QPoint(int(X + mm + 0.9 * W), gora + 5000)),
             (kWiersze[i + 1] - w) * TH);
    }

    // 2: the number range or the count; each block's row reaches down to the next text.
    double yc = Y + 29 * TH;
    const auto blok = [&](const QString& t, double punkty, double y, double wiersz) {
        html(f, t, punkty, QRect(QPoint(X + 2 * mm, int(y)), QPoint(X + mm + 5000, int(y) + 5000)), int(wiersz));
    };
    const auto kodZNumerem = [&](const QString& numer) {
        f.kod(numer, X + 2 * mm, int(yc));
        f.tekst(c8, X + 2 * mm, int(yc) + f.d(6), numer);
    };
    if (kodowany) {
        blok(QStringLiteral("<B>Zakres numerów recept</B>"), 12, yc, TH);
        yc += TH;
        blok(QStringLiteral("(liczba sztuk: ") + e(r.liczbaWBloczku) + QStringLiteral(")"), 12, yc, 2 * TH);
        yc += 2 * TH;
        blok(QStringLiteral("Początkowy numer recepty"), 12, yc, 2 * TH);
        yc += 2 * TH;
        if (!r.numerRecepty.isEmpty())
            kodZNumerem(r.numerRecepty);
        yc += 4 * TH;
        blok(QStringLiteral("Końcowy numer recepty"), 12, yc, 2 * TH);
        yc += 2 * TH;
        if (!r.numerOstatni.isEmpty()) {
            kodZNumerem(r.numerOstatni);
            yc += 4 * TH;
        }
    } else {
        blok(QStringLiteral("<B>Liczba recept niekodowanych</B>: ") + e(r.liczbaWBloczku), 12, yc + TH, 5 * TH);
        yc += 5 * TH;
    }

    // 3: the pick-up receipt.
    if (r.zPokwitowaniem) {
        blok(QStringLiteral("<B>Pokwitowanie odbioru recept</B>"), 12, yc + TH, 3 * TH);
        yc += TH + 3 * TH;
        blok(QStringLiteral("Data odbioru: . . . . . . . . . . . . . . . . . . . . ."), 12, yc, 3 * TH);
        yc += 3 * TH;
        blok(QString(70, QLatin1Char('.')), 12, yc, TH);
        yc += TH;
        blok(QStringLiteral("        (imię i nazwisko oraz podpis osoby odbierającej)"), 10, yc, std::max(0.0, Y + f.H - yc));
    }
}

} // namespace rysowanie
