// The fixed layout of an issued prescription: positions from the form's dimensions and a few fixed
// distances, texts in Tahoma at fixed cell heights, and the PESEL, PWZ and REGON barcodes drawn
// directly (on the printed page only; the preview shows placeholder bars under the real numbers).
#include "issuing/RysujWystawionaRecepte.h"

#include "data/NumeryRecepty.h"
#include "data/Ustawienia.h"
#include "issuing/GeometriaRecepty.h"
#include "issuing/LekiRecepty.h"
#include "issuing/Plotno.h"
#include "issuing/PomocnikiWydruku.h"
#include "issuing/UkladRecepty.h"
#include "platform/barcode/Interleaved25.h"

#include <QPainter>
#include <QStringList>

#include <cmath>

namespace {

const QString kTahoma = QStringLiteral("Tahoma");

// Draws the form from the frame inward: lines and labels, then the patient, the issuer and the
// drugs, and last the barcodes and footer. The steps share the canvas font, which text measuring
// uses as it stands, so a height is read right after the font it belongs to is set. Moving a step
// means checking which font it inherits.
void rysujUkladStaly(const _ReceptaInfo& recepta, Plotno& plotno, const GeometriaRecepty& g, int pozycja, int ramka,
                     bool kodPesel)
{
    const _ReceptyWymiary& wym = recepta.Wymiary;
    const _PacjentInfo& pac = recepta.Pacjent;
    const _ReceptaWystawcaInfo& wys = recepta.Wystawca;
    const bool nadruk = recepta.Nadruk;
    const double u = g.u;
    const int X = g.X, Y = g.Y, X4 = g.X4, c1 = g.c1, totW = g.totW;
    const int L35 = T(35 * u);
    const int c5 = T(5 * u);
    // A reference, not a copy: each assignment to f changes the canvas font, and with it the
    // result of the next width or height call.
    Plotno::Czcionka& f = plotno.czcionka;

    f.pogrubiona = false;
    RysujRamkeDokumentu(plotno, g.polozenie, ramka, pozycja, 0);
    // A named local, so it lives until the function returns; an unnamed temporary would be gone at
    // the end of this statement.
    const Plotno::Granica granica(plotno, QRect(X, Y, g.Wd, g.Hd), u);
    // One-line texts keep inside the form, as far from its right edge as X4 from its left.
    const int wciecie = X4 - X;
    // The position callback ignores the measured width it is given, so these texts start at the
    // fixed x whatever their length.
    auto odX4 = [&](int y, const QString& tekst, int x) {
        plotno.TekstWGranicy(y, tekst, wciecie, [x](double) { return double(x); });
    };

    // An overprint (Nadruk) goes without lines and labels; the values keep the same coordinates,
    // so they fall into the matching fields.
    if (!nadruk) {
        plotno.pioro = {T(0.4 * u), 0};
        for (int y : {g.ySw, g.yPac, g.yDat, g.yDatR})
            plotno.Linia(X, y, X + totW, y);
        plotno.Linia(X + L35, g.yDat, X + L35, g.yDatR);
        plotno.Linia(X, g.yDatW, X + L35, g.yDatW);
    }

    f = {kTahoma, T(3 * u), false, false, 0};
    // Measured while the font is still regular. The PESEL label and its value both use h0, which
    // keeps them level even though the font may turn bold further down.
    const int h0 = plotno.WysokoscTekstu(QStringLiteral("hP"));
    if (!nadruk) {
        plotno.TextOut(X4, g.ySw + c1, QStringLiteral("Pacjent"));
        plotno.TextOut(X4, g.yPac - c1 - h0, QStringLiteral("PESEL"));
    }
    // The label's width is measured even when the label itself is not drawn, so the number stands
    // in the same place on an overprint. A patient without a PESEL gets the identity document here
    // instead.
    odX4(g.yPac - c1 - h0, pac.pesel.isEmpty() ? OpisDokumentuTozsamosci(pac, 3) : pac.pesel,
         X4 + plotno.SzerokoscTekstu(QStringLiteral("PESEL")) + 10 * c1);
    if (!nadruk) {
        plotno.TextOut(X4, g.yPac + c1, QStringLiteral("Rp"));
        plotno.TextOut(X4, g.yDat + c1, QStringLiteral("Data wystawienia:"));
        plotno.TextOut(X + totW / 2 + c1, g.yDat + c1, QStringLiteral("Dane i podpis osoby uprawnionej"));
        plotno.TextOut(X4, g.yDatW + c1, QStringLiteral("Data realizacji „od dnia”:"));
    }

    // Applies to the texts that follow until something sets the weight again; later steps mostly
    // change the height alone.
    f.pogrubiona = gUzyjBold;
    int h = plotno.WysokoscTekstu();
    // The date is printed when Realizacja is set. Otherwise a stored date with a day number above
    // 10 gives an X, and a lower one counts as no date and leaves the field empty.
    if (recepta.Realizacja)
        plotno.TextOut(X4, g.yDatW + 6 * c1, recepta.data_realizacji.toString(QStringLiteral("dd-MM-yyyy")));
    else if (T(DzienDaty(recepta.data_realizacji)) > 10)
        plotno.TextOut(X4, g.yDatW + 6 * c1, QStringLiteral("X"));
    if (T(DzienDaty(recepta.data)) > 10 && !wym.ukryjDatewystawienia)
        plotno.TextOut(X4, g.yDat + 6 * c1, recepta.data.toString(QStringLiteral("dd-MM-yyyy")));

    // A LekarzPokazDane of 2 hides these lines in both modes; an overprint also needs
    // gNadrukLekarzDane.
    if ((!nadruk || gNadrukLekarzDane) && wys.LekarzPokazDane != 2) {
        QString linie;
        // Empty entries are left out, so the block closes up instead of showing a gap. Trimming
        // the last entry removes the joining space when the number or its suffix is missing.
        for (const QString& l : {ImieNazwiskoLekarza(wys).trimmed(), wys.LekarzOpis.trimmed(),
                                 (wys.LekarzPWZ + QLatin1Char(' ') + wys.LekarzPWZDopisek).trimmed()})
            if (!l.isEmpty())
                linie += l + QStringLiteral("\r\n");
        // Starts one and a half lines under yDat to clear the label there. The depth of 100 lines
        // is just ample room, and the -1 is needed because a QRect built from two points includes
        // both corners.
        const QRect ramka(QPoint(X + L35, T(1.5 * h + g.yDat)), QPoint(X + totW - 1, g.yDat + 100 * h - 1));
        plotno.RysujTekstZawijany(ramka, linie, fonts::Align::Center);
    }

    f.wysokosc = T(3.5 * u);
    h = plotno.WysokoscTekstu();
    // The patient's lines sit at whole line steps from here. With ySw 1000 and h 40, yb is 1020,
    // the lines start at 1060, 1100 and 1140, the "pro" note at 1180 and the PESEL bars (yP) at
    // 1220. The places do not depend on the texts, so an empty line leaves its gap.
    const double yb = g.ySw + 0.5 * h;
    odX4(T(yb + h), OpisPacjentaZWiekiem(pac, true), X4);
    odX4(T(yb + 2 * h), OpisUlicy(pac), X4);
    odX4(T(yb + 3 * h), OpisMiejscowosci(pac), X4);

    f.wysokosc = T(3 * u);
    // proA wins when both flags are set. The font is smaller here, but h still holds the line step
    // of the larger one.
    if (recepta.proA)
        plotno.TextOut(X4, T(yb + 4 * h), QStringLiteral("pro auctore"));
    else if (recepta.proF)
        plotno.TextOut(X4, T(yb + 4 * h), QStringLiteral("pro familia"));
    const double yP = yb + 5 * h;

    f.wysokosc = T(4 * u);
    const int gora = T(Y + 2 * u);
    if (!nadruk)
        plotno.TextOut(X4, gora, QStringLiteral("Recepta    "));
    // Measured in the heading's font even when the heading is not drawn, so the issuer's stamp or
    // lines keep their height on an overprint.
    const int hT = plotno.WysokoscTekstu();
    const int yProv = T(1.5 * hT + gora);
    const int yStamp = T(1.3 * hT + gora);

    if (!nadruk || gNadrukSwDane) {
        if (!wys.Pieczatka.isEmpty())
            RysujObrazProporcjonalnie(plotno, wys.Pieczatka, X, yStamp, totW, T(25 * u), 1.0);
        else
            RysujDaneSwiadczeniodawcy(recepta, plotno, X4, yProv, X + totW / 2, false, T(3.5 * u));
    }

    // Set again because the issuer's lines may have changed the canvas font. The drugs' width
    // leaves out the left margin on both sides.
    f.wysokosc = T(3.5 * u);
    RysujLeki(recepta, plotno, X4, g.yPac + T(wym.LekiOdstep * u), totW - 2 * (X4 - X), f.wysokosc,
              wym.LekiWysLinii * c1, 0, true, c1, g.yDat);   // the drugs end above the date frames
    // A full reset: the caption widths and heights below are measured in this font, whatever the
    // previous steps left behind.
    f = {kTahoma, T(3 * u), false, false, 0};

    if (wys.NIL_POKAZKODY != 0) {
        // On the printed page the real code; on the preview placeholder bars under the real caption.
        const bool druk = plotno.drukowanie();
        // The lower limit of 1 keeps a small scale from giving bars of zero width.
        const int modul = druk ? std::max(1, T(0.5 * u)) : 1;
        QPainter& p = plotno.painter();
        // Picks the digits for the bars alone; an empty result means no bars, while the caption is
        // drawn separately from the full number.
        auto paski = [&](bool zCyfr, const QString& kod, const QString& zastepczy) {
            return zCyfr ? (druk ? kod : zastepczy) : QString();
        };
        if (pac.pesel.size() == 11 && kodPesel) {
            const QString kod = KodPesel(pac.pesel);
            const QString tekst = paski(ZrodloKodu(pac.pesel, 11), kod, QStringLiteral("1234"));
            // Without bars the caption takes their place: from their left edge.
            const int paskow = barcode::itfWidth(tekst, modul);
            const int w = paskow > 0 ? paskow : plotno.SzerokoscTekstu(kod);
            barcode::drawItf(p, tekst, modul, X4, T(yP), c5);
            // Centres the caption under the bars: with bars 200 wide and a caption of 120 it
            // starts 40 to the right of X4.
            plotno.TekstWGranicy(T(c5 + yP), kod, wciecie,
                                 [&](double s) { return double(T(X4 + (w - s) * 0.5)); });
        }
        if (wys.LekarzPWZ.size() == 7 && (!nadruk || gNadrukLekarzKod)) {
            const QString kod = KodPwz(wys.LekarzPWZ);
            const QString tekst = paski(ZrodloKodu(wys.LekarzPWZ, 7), kod, QStringLiteral("123456"));
            const int w = barcode::itfWidth(tekst, modul);
            // Stacked upwards from the form's lower line. With yDatR 1000, text height 30, a
            // footer gap of 10 and c5 40, the bars start at 890 and the caption at 930.
            const int yW = g.yDatR - 2 * plotno.WysokoscTekstu() - wym.OdstepStopka * c1 - c5;
            const int xc = X + L35 + (totW - L35) / 2;
            barcode::drawItf(p, tekst, modul, xc - w / 2, yW, c5);
            // Centred on xc by its own width, so the caption keeps its place when there are no
            // bars.
            plotno.TekstWGranicy(yW + c5, kod, wciecie, [&](double s) { return double(T(xc - 0.5 * s)); });
        }
        if (wys.REGON.size() == 9 && (!nadruk || gNadrukSwKod)) {
            const QString kod = KodRegon(wys.REGON);
            const QString tekst = paski(ZrodloKodu(wys.REGON, 9), kod, QStringLiteral("12345678"));
            const int paskow = barcode::itfWidth(tekst, modul);
            const int w = paskow > 0 ? paskow : plotno.SzerokoscTekstu(kod);
            // The bars are c5 high and start 1.7 of it above ySw, which leaves 0.7 of it for the
            // caption between them and the line.
            barcode::drawItf(p, tekst, modul, X + totW / 3, T(g.ySw - 1.7 * c5), c5);
            plotno.TekstWGranicy(T(g.ySw - 1.1 * plotno.WysokoscTekstu()), kod, wciecie,
                                 [&](double s) { return double(T(X + totW / 3 + (w - s) * 0.5)); });
        }
    }

    if (!nadruk) {
        // Two thirds of the regular text height, for example 16 for 24; both footer lines are then
        // stacked upwards from yDatR in that size.
        f.wysokosc = (2 * T(3 * u)) / 3;
        const int hs = plotno.WysokoscTekstu();
        plotno.TextOut(X + L35 + c1, g.yDatR - 2 * hs - wym.OdstepStopka * c1, QStringLiteral("wydruk własny"));
        plotno.TextOut(X + L35 + c1, g.yDatR - hs - wym.OdstepStopka * c1, QStringLiteral("Dane podmiotu drukującego"));
    }
}

} // namespace

// A prescription with no type set counts as Rp.
bool CzyRp(const _ReceptaInfo& recepta)
{
    return recepta.typRecepty == QLatin1String("Rp") || recepta.typRecepty.isEmpty();
}

// Any type other than Rpw is labelled Rp, including one for which CzyRp answers false.
QString OznaczenieRp(const _ReceptaInfo& recepta)
{
    return recepta.typRecepty == QLatin1String("Rpw") ? QStringLiteral("Rpw") : QStringLiteral("Rp");
}

bool ZrodloKodu(const QString& zrodlo, int dlugosc)
{
    if (zrodlo.size() != dlugosc)
        return false;
    // Compares with the plain digits 0 to 9, because QChar::isDigit would also accept digits of
    // other scripts.
    for (QChar c : zrodlo)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Interleaved 2 of 5 encodes digits in pairs, so the count must be even: 11 digits and the check
// digit make 12.
QString KodPesel(const QString& pesel) { return pesel + CyfraKontrolnaRecepty(pesel); }

// The prefix is part of the checked digits: 1234567 becomes 301234567, and the check digit brings
// it to 10.
QString KodPwz(const QString& pwz)
{
    const QString c = QStringLiteral("30") + pwz;
    return c + CyfraKontrolnaRecepty(c);
}

QString KodRegon(const QString& regon)
{
    // 123456789 becomes 2123456789000, 13 digits, and the check digit makes 14. The check digit
    // has to be computed after the prefix and the zeros are in place.
    const QString c = QStringLiteral("2") + regon + QStringLiteral("000");
    return c + CyfraKontrolnaRecepty(c);
}

// Draws six lines downwards from top, either from left or centred on srodek. It leaves the canvas
// font at the given height and not bold, so the caller must set its own font again.
void RysujDaneSwiadczeniodawcy(const _ReceptaInfo& recepta, Plotno& plotno, double left, double top, double srodek,
                               bool doLewej, double wysokoscCzcionki)
{
    const _ReceptaWystawcaInfo& w = recepta.Wystawca;
    plotno.czcionka.wysokosc = T(wysokoscCzcionki);
    plotno.czcionka.pogrubiona = gUzyjBold;
    // Inside the form (when its box is known), as far from either edge as the left margin.
    const double wciecie = plotno.granica.isEmpty() ? 0.0 : std::max(0.0, left - plotno.granica.left());
    auto linia = [&](const QString& tekst, double y) {
        // The callback's w is the text width and hides the issuer record of the same name. With
        // srodek 500 and a width of 121.4 the line starts at 440.
        plotno.TekstWGranicy(T(y), tekst, wciecie, [&](double w) {
            return double(doLewej ? T(left) : T(srodek - int(std::lround(w)) / 2));
        });
    };
    const int h1 = plotno.WysokoscTekstu();
    linia(w.Nazwa1, top);
    linia(w.Nazwa2, top + h1);
    plotno.czcionka.pogrubiona = false;
    // Measured again after the weight changes, since the two weights may differ in height. With h1
    // 40 and h2 38 the lines start at 0, 40, 80, 118, 156 and 194 below top.
    const int h2 = plotno.WysokoscTekstu();
    const QStringList dalsze{w.Nazwa3, w.Nazwa4, w.Nazwa5, w.Nazwa6};
    for (int k = 0; k < dalsze.size(); ++k)
        linia(dalsze.at(k), top + 2 * h1 + k * h2);
}

void RysujRecepteZKodami(const _ReceptaInfo& recepta, Plotno& plotno, double W, double H, double dpm, double skala,
                         int alignH, int alignV, double offX, double offY, int pozycja, int, int ramka, bool kodPesel)
{
    const GeometriaRecepty g = PoliczGeometrie(recepta.Wymiary, W, H, dpm, skala, alignH, alignV, offX, offY);
    // Leaves before save(), so each save() here is matched by the restore() at the end.
    if (!g.poprawna || !plotno.painter().isActive())
        return;
    // Restored after the catch, so an exception does not leave the painter changed. This covers
    // the painter's state, not the canvas's own font, which stays as the last step left it.
    plotno.painter().save();
    try {
        rysujUkladStaly(recepta, plotno, g, pozycja, ramka, kodPesel);
    } catch (...) {
        // A paint handler that throws throws again on every repaint: what was drawn stays.
    }
    plotno.painter().restore();
}
