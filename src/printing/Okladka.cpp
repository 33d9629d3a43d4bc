// The pad cover page: mini-HTML blocks naming the pad, the provider and the prescriber, the
// number range (with the first and last numbers as codes) or the count, and the pick-up receipt.
#include "printing/ElementyFormularza.h"
#include "printing/RysowanieFormularza.h"
#include "platform/richtext/Rtf.h"

#include <QPainter>
#include <QTextDocument>

namespace rysowanie {
namespace {

// Prints a mini-HTML block (<b>, <BR>, <p align>, <FONT color>) from the rectangle's top-left
// corner, wrapped at its right edge, transparent, in Tahoma of the given size; blanks are kept.
void html(Formularz& f, const QString& tekst, double punkty, const QRect& r)
{
    if (tekst.isEmpty())
        return;
    QTextDocument dokument;
    QFont czcionka(fonts::family(QStringLiteral("Tahoma")));
    czcionka.setPointSizeF(punkty);
    czcionka.setStyleStrategy(QFont::PreferNoShaping); // no ligatures, as the Windows renderers
    dokument.setDefaultFont(czcionka);
    dokument.setDefaultStyleSheet(
        QStringLiteral("body, p { white-space: pre-wrap; margin-top: 0px; margin-bottom: 0px; }"));
    dokument.setHtml(tekst);
    richtext::drawDocument(&f.canvas, QRectF(r), &dokument, f.dpi);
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

    // 1: the upper part, 26 rows of TH.
    for (int w = 0; w < 26; ++w) {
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
        html(f, t, (w == 0 || w == 2) ? 12 : 8, QRect(QPoint(X + 2 * mm, gora), QPoint(int(X + mm + 0.9 * W), gora + 5000)));
    }

    // 2: the number range or the count.
    double yc = Y + 29 * TH;
    const auto blok = [&](const QString& t, double punkty, double y) {
        html(f, t, punkty, QRect(QPoint(X + 2 * mm, int(y)), QPoint(X + mm + 5000, int(y) + 5000)));
    };
    const auto kodZNumerem = [&](const QString& numer) {
        f.kod(numer, X + 2 * mm, int(yc));
        f.tekst(c8, X + 2 * mm, int(yc) + f.d(6), numer);
    };
    if (kodowany) {
        blok(QStringLiteral("<B>Zakres numerów recept</B>"), 12, yc);
        yc += TH;
        blok(QStringLiteral("(liczba sztuk: ") + e(r.liczbaWBloczku) + QStringLiteral(")"), 12, yc);
        yc += 2 * TH;
        blok(QStringLiteral("Początkowy numer recepty"), 12, yc);
        yc += 2 * TH;
        if (!r.numerRecepty.isEmpty())
            kodZNumerem(r.numerRecepty);
        yc += 4 * TH;
        blok(QStringLiteral("Końcowy numer recepty"), 12, yc);
        yc += 2 * TH;
        if (!r.numerOstatni.isEmpty()) {
            kodZNumerem(r.numerOstatni);
            yc += 4 * TH;
        }
    } else {
        blok(QStringLiteral("<B>Liczba recept niekodowanych</B>: ") + e(r.liczbaWBloczku), 12, yc + TH);
        yc += 5 * TH;
    }

    // 3: the pick-up receipt.
    if (r.zPokwitowaniem) {
        blok(QStringLiteral("<B>Pokwitowanie odbioru recept</B>"), 12, yc + TH);
        yc += TH + 3 * TH;
        blok(QStringLiteral("Data odbioru: . . . . . . . . . . . . . . . . . . . . ."), 12, yc);
        yc += 3 * TH;
        blok(QString(70, QLatin1Char('.')), 12, yc);
        yc += TH;
        blok(QStringLiteral("        (imię i nazwisko oraz podpis osoby odbierającej)"), 10, yc);
    }
}

} // namespace rysowanie
