// An issued prescription drawn through its issuer's layout set: every element in its own text
// style of the set, lines in the set's line style; issuers of profile type 1 get the fixed layout.
#include "issuing/RysujWystawionaRecepte.h"

#include "data/NumeryRecepty.h"
#include "data/Ustawienia.h"
#include "issuing/EDokumenty.h"
#include "issuing/GeometriaRecepty.h"
#include "issuing/LekiRecepty.h"
#include "issuing/Plotno.h"
#include "issuing/PomocnikiWydruku.h"
#include "issuing/RegulyLeku.h"
#include "issuing/UkladRecepty.h"

#include <QPainter>

namespace {

// Draws each text with a numbered style of the set and a base point from the geometry. The helper
// returns the height where the next text goes, so stacked lines are chained through it. Lines and
// labels come first, then the values, the drugs and the barcodes; a few steps also depend on the
// canvas font.
void rysujZZestawem(const _ReceptaInfo& recepta, Plotno& plotno, const _ReceptaParamSet& zestaw,
                    const GeometriaRecepty& g, int pozycja, int ramka, bool kodPesel)
{
    const _ReceptyWymiary& wym = recepta.Wymiary;
    const _PacjentInfo& pac = recepta.Pacjent;
    const _ReceptaWystawcaInfo& wys = recepta.Wystawca;
    const bool nadruk = recepta.Nadruk;
    const double u = g.u;
    const int X = g.X, Y = g.Y, Wd = g.Wd, totW = g.totW, third = g.third, wPac = g.wPac, wOdd = g.wOdd;
    const int xDiv = g.xDiv, ySw = g.ySw, yPac = g.yPac, yDat = g.yDat, yDatW = g.yDatW, yDatR = g.yDatR;
    const bool rp = CzyRp(recepta);
    const bool rpw = CzyRpw(recepta);
    // The style numbers are a fixed agreement with the set: 17 to 22 are the issuer's lines, 25 to
    // 27 the patient's. Reordering the set's items would give texts the wrong styles.
    auto styl = [&](int i) -> const _ReceptaParamItem& { return zestaw.Pozycje.at(size_t(i)); };
    auto tekst = [&](const QString& t, int pozycjaStylu, Umiejscowienie gdzie, double left, double top, double width,
                     bool zawijaj = false) {
        // The result serves as the top of the following text, so a line that takes more room
        // pushes the next one down.
        return RysujTekstParam(recepta, plotno, left, top, width, gdzie, styl(pozycjaStylu), u, t, zawijaj);
    };
    auto linia = [&](double x1, double y1, double x2, double y2) {
        RysujLinieGdiPlus(recepta, plotno, zestaw, x1, y1, x2, y2, 1, u);
    };
    // With ponizej the given height is the line a text hangs under, with powyzej the line it
    // stands on.
    const auto ponizej = Umiejscowienie::Ponizej;
    const auto powyzej = Umiejscowienie::Powyzej;

    RysujRamkeDokumentu(plotno, g.polozenie, ramka, pozycja, 2);
    const Plotno::Granica granica(plotno, QRect(X, Y, Wd, g.Hd), u);

    if (!nadruk) {
        for (int y : {ySw, yPac, yDat})
            linia(X, y, X + totW, y);
        linia(X + third, yDat, X + third, yDatR);
        linia(xDiv, ySw, xDiv, yPac);
        // The line for the second date belongs to Rp alone; its label and value further down have
        // the same condition and must change together with it.
        if (rp)
            linia(X, yDatW, X + third, yDatW);
        if (rpw) {
            const _ReceptaParamItem& kreski = styl(15);
            // Extends the divider down to just above the number's bars. With Y 2, Wysokosc 8 and u
            // 10 in style 15 it ends 20 + 110 = 130 above yDat.
            linia(xDiv, ySw, xDiv, yDat - (kreski.Y * u + (kreski.Wysokosc + 3.0) * u));
        }
    }

    plotno.czcionka.nazwa = QStringLiteral("Tahoma");
    plotno.czcionka.wysokosc = T(3 * u);
    plotno.painter().setBrush(Qt::NoBrush);

    if (!nadruk) {
        tekst(QStringLiteral("Świadczeniodawca"), 1, powyzej, X, ySw, Wd);
        tekst(QStringLiteral("Pacjent"), 2, ponizej, X, ySw, wPac);
        tekst(QStringLiteral("PESEL"), 3, powyzej, X, yPac, wPac);
        tekst(OznaczenieRp(recepta), 4, ponizej, X, yPac, wPac);
        tekst(QStringLiteral("Odpłatność"), 8, ponizej, X + wPac, yPac, wOdd);
        tekst(QStringLiteral("Data wystawienia:"), 9, ponizej, X, yDat, third);
        if (rp)
            tekst(QStringLiteral("Data realizacji „od dnia”:"), 10, ponizej, X, yDatW, third);
        tekst(rpw ? QStringLiteral("Dane i podpis lekarza") : QStringLiteral("Dane i podpis osoby uprawnionej"), 11,
              ponizej, X + third, yDat, 2 * third);
        // This text and the next share one base point, and so do the two after them; the offsets
        // in their own styles keep them apart.
        tekst(QStringLiteral("wydruk własny"), 12, powyzej, X + third, yDatR, 2 * third);
        tekst(QStringLiteral("Dane podmiotu drukującego"), 13, powyzej, X + third, yDatR, 2 * third);
        tekst(QStringLiteral("Uprawnienia"), 6, ponizej, xDiv, ySw, wOdd);
        tekst(QStringLiteral("dodatkowe"), 7, ponizej, xDiv, ySw, wOdd);
    }

    // Stays empty when there is neither a realisation date to print nor a reason for the X. The
    // rule is that of the fixed layout, but the date format comes from the set.
    QString realizacja;
    if (recepta.Realizacja)
        realizacja = FormatujDateRecepty(zestaw, recepta.data_realizacji);
    else if (T(DzienDaty(recepta.data_realizacji)) > 10)
        realizacja = QStringLiteral("X");
    // Values from here on are also drawn on an overprint, unless their own condition says
    // otherwise.
    tekst(KodUprawnien(recepta), 40, ponizej, xDiv, ySw, wOdd);
    if (rp)
        tekst(realizacja, 38, ponizej, X, yDatW, third);
    if (T(DzienDaty(recepta.data)) > 10 && !wym.ukryjDatewystawienia)
        tekst(FormatujDateRecepty(zestaw, recepta.data), 37, ponizej, X, yDat, third);

    if ((!nadruk || gNadrukLekarzDane) && wys.LekarzPokazDane != 2) {
        double y = tekst(ImieNazwiskoLekarza(wys).trimmed(), 32, ponizej, X + third, yDat, 2 * third);
        // The description may wrap, so the licence number after it is placed by the returned
        // height and not by a fixed step.
        y = tekst(wys.LekarzOpis.trimmed(), 33, ponizej, X + third, y, 2 * third, true);
        tekst((wys.LekarzPWZ + QLatin1Char(' ') + wys.LekarzPWZDopisek).trimmed(), 34, ponizej, X + third, y, 2 * third);
    }

    // Name, street and town are chained: each starts where the one before it ended.
    double y = tekst(OpisPacjentaZWiekiem(pac, true), 25, ponizej, X, ySw, wPac);
    y = tekst(OpisUlicy(pac), 26, ponizej, X, y, wPac);
    tekst(OpisMiejscowosci(pac), 27, ponizej, X, y, wPac);

    const QString pro = recepta.proA ? QStringLiteral("pro auctore")
                        : recepta.proF ? QStringLiteral("pro familia")
                                       : QString();
    // Stands on yPac rather than following the address, so its place does not depend on how far
    // the chained lines reach.
    tekst(pro, 29, powyzej, X, yPac, wPac);

    if (pac.pesel.isEmpty()) {
        const int left = g.X4 + 10 * g.c1;
        tekst(OpisDokumentuTozsamosci(pac, 2), 28, powyzej, left, yPac, wPac);
        // The second part of the identity document is cut to 46 characters and set lower by c1
        // times the style's size: with c1 2 and size 9, by 18 dots.
        tekst(OpisDokumentuTozsamosci(pac, 5).left(46), 28, powyzej, left, yPac + g.c1 * styl(28).Wielkosc, wPac);
    } else {
        tekst(pac.pesel, 28, powyzej, g.X4, yPac, wPac);
    }

    if (!nadruk) {
        tekst(QStringLiteral("Recepta"), 0, ponizej, X, Y, Wd);
        // Shares its base point with the heading, so the styles 0 and 14 alone separate them.
        tekst(recepta.numer, 14, ponizej, X, Y, Wd);
    }

    if (!nadruk || gNadrukSwDane) {
        if (!wys.Pieczatka.isEmpty()) {
            // Placed by the line height of the font the last text left on the canvas.
            const int h = plotno.WysokoscTekstu();
            RysujObrazProporcjonalnie(plotno, wys.Pieczatka, X, T(1.3 * h + T(Y + 2 * u)), totW, T(25 * u), 1.0);
        } else {
            const QString linie[] = {wys.Nazwa1, wys.Nazwa2, wys.Nazwa3, wys.Nazwa4, wys.Nazwa5, wys.Nazwa6};
            double yL = Y;
            // Chains the six lines from the form's top edge with consecutive styles; k = 2, for
            // example, draws Nazwa3 in style 19.
            for (int k = 0; k < 6; ++k)
                yL = tekst(linie[k], 17 + k, ponizej, X, yL, Wd);
        }
    }

    // The drugs end above the date frames, and above the number's bars when it has them.
    double dolLekow = yDat;
    // With Y 2, Wysokosc 8 and u 10 the drugs must end 100 above yDat. The condition matches the
    // one that draws the number's code below; if they differed, drugs and bars could overlap.
    if (!nadruk && !recepta.numer.isEmpty())
        dolLekow -= (styl(15).Y + styl(15).Wysokosc) * u;
    // The drug drawing takes its text height from the canvas font, so this must be set before the
    // call; the smaller size is put back after it.
    plotno.czcionka.wysokosc = T(3.5 * u);
    RysujLekiParam(recepta, zestaw, plotno, X, yPac + T(wym.LekiOdstep * u), wPac, plotno.czcionka.wysokosc,
                   wym.LekiWysLinii * g.c1, wOdd, false, g.c1, u, dolLekow);
    plotno.czcionka.wysokosc = T(3 * u);

    // A source that is not all digits of its length gives no bars; its caption stays.
    auto kod = [&](bool zCyfr, const QString& tresc, double x, double yb, double w, int kreski) {
        // Bars and caption use neighbouring styles, kreski and kreski + 1, so a code takes up two
        // places in the set. An empty first text gives no bars, while the second is still the
        // caption.
        RysujKodKreskowy25(recepta, plotno, x, yb, w, styl(kreski), styl(kreski + 1), u, zCyfr ? tresc : QString(),
                           tresc);
    };
    // The 22 digits are already an even count, so the number is encoded as it is, without an added
    // check digit.
    if (!nadruk && !recepta.numer.isEmpty())
        kod(ZrodloKodu(recepta.numer, 22), recepta.numer, X, yDat, Wd, 15);
    // A PESEL of another length gives neither bars nor caption here; one of 11 characters that are
    // not all digits still gives its caption.
    if (pac.pesel.size() == 11 && kodPesel)
        kod(ZrodloKodu(pac.pesel, 11), KodPesel(pac.pesel), X, yPac, wPac, 30);
    // On an overprint the licence and REGON codes each need their own setting, separate from the
    // settings for the texts beside them.
    if (wys.LekarzPWZ.size() == 7 && (!nadruk || gNadrukLekarzKod))
        kod(ZrodloKodu(wys.LekarzPWZ, 7), KodPwz(wys.LekarzPWZ), X + third, yDatR, 2 * third, 35);
    if (wys.REGON.size() == 9 && (!nadruk || gNadrukSwKod))
        kod(ZrodloKodu(wys.REGON, 9), KodRegon(wys.REGON), X, ySw, Wd, 23);
}

} // namespace

// Chooses the layout by the issuer's profile, then the set by name. Both layouts take the same
// arguments, so the caller need not know which one is used.
void RysujRecepteWystawiona(const _ReceptaInfo& recepta, Plotno& plotno, double W, double H, double dpm, double skala,
                            int alignH, int alignV, double offX, double offY, int pozycja, int liczba, int ramka,
                            bool kodPesel)
{
    if (recepta.Wystawca.TYP_PROFILU == 1) {
        RysujRecepteZKodami(recepta, plotno, W, H, dpm, skala, alignH, alignV, offX, offY, pozycja, liczba, ramka,
                            kodPesel);
        return;
    }
    const GeometriaRecepty g = PoliczGeometrie(recepta.Wymiary, W, H, dpm, skala, alignH, alignV, offX, offY);
    // Checked before save(), so this early return leaves nothing to restore.
    if (!g.poprawna || !plotno.painter().isActive())
        return;
    const _ReceptaParamSet* zestaw = ZnajdzZestaw(gZestawyParam, recepta.Wystawca.receptaDrukZestaw);
    // An unknown set name falls back to the default set; if that is missing too, the pointer stays
    // null and just the frame is drawn.
    if (!zestaw)
        zestaw = ZnajdzZestaw(gZestawyParam, QStringLiteral("Domyślny"));
    plotno.painter().save();
    try {
        if (zestaw)
            rysujZZestawem(recepta, plotno, *zestaw, g, pozycja, ramka, kodPesel);
        else
            RysujRamkeDokumentu(plotno, g.polozenie, ramka, pozycja, 2); // no layout to draw with: the frame only
    } catch (...) {
        // A paint handler that throws throws again on every repaint: what was drawn stays.
    }
    plotno.painter().restore();
}
