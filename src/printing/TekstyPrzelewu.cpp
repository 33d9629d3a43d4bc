// Payment-slip texts and lettering.
#include "printing/TekstyPrzelewu.h"

#include "platform/fonts/WinFont.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Builds the strings a payment slip prints and draws them in printer dots. The amount passes
// through KwotaDoKratek, whose comma then lets KwotaCyframiSlownie split whole part from pennies,
// with the currency sign set between them. The account and tax number functions return cleaned
// copies, while FormatujNrb also writes its result back into the job data. The drawing functions
// keep no state of their own and use the pen already set on the painter.
QString SymbolWaluty(const QString& waluta)
{
    const QString kod = waluta.toUpper();
    if (kod == QLatin1String("PLN"))
        return QStringLiteral("zł");
    if (kod == QLatin1String("USD"))
        return QStringLiteral("$");
    if (kod == QLatin1String("EUR"))
        return QStringLiteral("€");
    return waluta;
}

// QString::number ignores the locale, so the one "." it writes is the decimal point and no
// thousands separator appears: 1234.5 gives "1234,50".
QString KwotaDoKratek(double kwota)
{
    return QString::number(kwota, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString KwotaCyframiSlownie(const _PrzelewDane& przelew)
{
    static const char* const skroty[10] = {"zer*", "jed*", "dwa*", "trz*", "czt*",
                                           "pie*", "sze*", "sie*", "osi*", "dzi*"};
    const QString tekst = KwotaDoKratek(przelew.kwota);
    const int przecinek = int(tekst.indexOf(QLatin1Char(',')));
    const QString calkowite = tekst.left(przecinek);
    const QString grosze = tekst.mid(przecinek + 1);
    // Only digits are looked up, so a leading "-" adds nothing: "-12" gives "jed*dwa*".
    QString cyfry;
    for (QChar c : calkowite)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            cyfry += QLatin1String(skroty[c.unicode() - u'0']);
    QString wynik = cyfry + QLatin1Char(' ') + SymbolWaluty(przelew.waluta) + QLatin1Char(' ') + grosze +
                    QStringLiteral("/100");
    // "-0,00" is not negative: a tiny negative amount that rounds to zero prints no "minus".
    if (przelew.kwota < 0 && calkowite.startsWith(QLatin1Char('-')))
        wynik.prepend(QStringLiteral("minus "));
    return wynik;
}

namespace {
QString bezSpacji(QString s, bool usun)
{
    if (usun)
        s.remove(QLatin1Char(' '));
    return s;
}
} // namespace

QString RachunekBezSpacji(const _PrzelewDane& przelew, bool usunSpacje)
{
    return bezSpacji(przelew.rachunekOdbiorcy, usunSpacje);
}

QString RachunekZleceniodawcyBezSpacji(const _PrzelewDane& przelew, bool usunSpacje)
{
    return bezSpacji(przelew.rachunekZleceniodawcy, usunSpacje);
}

QString NipBezKresek(const _PrzelewDane& przelew)
{
    QString s = przelew.nip;
    s.remove(QLatin1Char('-'));
    return s;
}

QString FormatujNrb(_PrzelewDane& przelew)
{
    const QString nrb = bezSpacji(przelew.rachunekOdbiorcy, true);
    QString wynik;
    // Length alone decides. Two characters and six groups of four make 26, and a blank after each
    // group makes 33, the last one trailing.
    if (nrb.size() == 26) {
        wynik = nrb.left(2) + QLatin1Char(' ');
        for (int i = 2; i < 26; i += 4)
            wynik += nrb.mid(i, 4) + QLatin1Char(' ');
    } else {
        wynik = QStringLiteral("00 0000 0000 0000 0000 0000 0000");
    }
    przelew.rachunekOdbiorcySformatowany = wynik;
    return wynik;
}

void TekstWKratkach(QPainter& canvas, const fonts::WinFont& czcionka, int x, int y, double kratka, int pierwszy,
                    int ile, const QString& tekst, bool calosc)
{
    if (tekst.isEmpty())
        return;
    if (calosc) {
        czcionka.drawTop(canvas, int(x + kratka / 4), y, tekst);
        return;
    }
    // Positions count from 1, and those below 1 leave their cells blank: with `pierwszy` -1 the
    // first character lands in the third cell. Each x is computed from the start, so truncation
    // never adds up along the row.
    for (int i = 0; i < ile && pierwszy + i <= tekst.size(); ++i) {
        if (pierwszy + i < 1)
            continue;
        czcionka.drawTop(canvas, int(x + i * kratka + kratka / 4), y, tekst.mid(pierwszy + i - 1, 1));
    }
}

bool TekstPionowy(QPainter& canvas, const QString& tekst, int x, int y, int kat, double skala, int dpi)
{
    const int wysokosc = std::max(1, int(12 * skala));
    const int szerokosc = std::max(1, int(6 * skala));
    dpi = dpi > 0 ? dpi : 96;
    // A Windows font asked for by its cell height: find the em that gives that cell.
    const fonts::WinFont wzor(QStringLiteral("Tahoma"), 100, dpi);
    // The ratio of em to cell height is measured on a 100-point sample, applied to the wanted
    // cell, then turned from pixels into points.
    const double em = wysokosc * double(wzor.pixelSize()) / std::max(1, wzor.cellHeight());
    const fonts::WinFont czcionka(QStringLiteral("Tahoma"), em * 72.0 / dpi, dpi);
    QFont f = czcionka.font();
    // The asked average character width: the face's own is stretched to it.
    const double srednia = QFontMetricsF(f).averageCharWidth();
    // Stretch is a percentage: 12 dots wanted from a face averaging 10 gives 120. The limits are
    // those QFont accepts.
    if (srednia > 0)
        f.setStretch(std::clamp(int(std::lround(100.0 * szerokosc / srednia)), 1, 4000));
    canvas.save();
    canvas.translate(x, y);
    // QPainter turns clockwise for positive angles, hence the minus.
    canvas.rotate(-kat);
    canvas.setFont(f);
    // drawText places the baseline, so the ascent is added to put the top of the text at the
    // origin.
    canvas.drawText(QPointF(0, czcionka.ascent()), tekst);
    canvas.restore();
    return true;
}

void RysujKrawedziePola(QPainter& canvas, int x1, int y1, int x2, int y2)
{
    canvas.drawLine(x1, y1, x2, y1);
    canvas.drawLine(x1, y2, x2, y2);
}
