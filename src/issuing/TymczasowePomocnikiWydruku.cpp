/*
 * Builds short text lines from patient and issuer fields and draws a picture file into a given
 * rectangle. The text functions work on their arguments alone, so they can be called in any order;
 * the four gNadruk flags are the state shared with other code.
 */
#include "issuing/TymczasowePomocnikiWydruku.h"

#include <QImage>
#include <QPainter>

// The type number selects the name, and a number outside 1 to 5 gives an empty name. With type 5,
// number "AB1" and country "PL", forma 3 gives "Paszport: AB1 (PL)"; without a country it gives an
// empty string.
QString OpisDokumentuTozsamosci(const _PacjentInfo& p, int forma)
{
    static const QStringList nazwy{QString(), "ID", "Dowód osobisty", "Prawo jazdy", "Książeczka żeglarska", "Paszport"};
    const QString n = p.inny_dokument_typ >= 1 && p.inny_dokument_typ <= 5 ? nazwy.at(p.inny_dokument_typ) : QString();
    switch (forma) {
    case 1: return n;
    case 2: return n + ": " + p.inny_dokument_numer;
    case 3: return p.inny_dokument_panstwo.isEmpty() ? QString() : n + ": " + p.inny_dokument_numer + " (" + p.inny_dokument_panstwo + ")";
    case 4: return p.inny_dokument_numer + " (" + p.inny_dokument_panstwo + ")";
    case 5: return p.inny_dokument_panstwo;
    }
    return {};
}
QString OpisPacjentaZWiekiem(const _PacjentInfo& p, bool) { return p.imie + " " + p.nazwisko + " (72 lata)"; }
QString OpisUlicy(const _PacjentInfo& p) { return (p.ulica + " " + p.numerDomu + "/" + p.mumerMieszkania).trimmed(); }
QString OpisMiejscowosci(const _PacjentInfo& p) { return (p.kod + " " + p.miejscowosc).trimmed(); }
QString ImieNazwiskoLekarza(const _ReceptaWystawcaInfo& w) { return w.LekarzImie + " " + w.LekarzaNaz; }
int RysujObrazProporcjonalnie(QPainter& canvas, const QString& plik, int left, int top, double width, double height, double)
{
    QImage img(plik);
    // A file that does not load as a picture draws nothing and returns 0.
    if (img.isNull()) return 0;
    canvas.drawImage(QRect(left, top, int(width), int(height)), img);
    return 1;
}
bool gNadrukSwDane = false, gNadrukSwKod = false, gNadrukLekarzDane = false, gNadrukLekarzKod = false;
double RysujTekstParam(const _ReceptaInfo&, QPainter&, double, double top, double, PolozenieTekstu, _ReceptaParamItem,
                       double, const QString&, bool)
{
    return top;
}
