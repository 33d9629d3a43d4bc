// The fixed layout of an issued prescription: positions from the form's dimensions and a few fixed
// distances, texts in Tahoma at fixed cell heights, and the PESEL, PWZ and REGON barcodes drawn
// directly (on the printer's page only; the preview shows placeholder bars under the real numbers).
#include "issuing/UkladRecepty.h"

#include "data/NumeryRecepty.h"
#include "data/Ustawienia.h"
#include "issuing/GeometriaRecepty.h"
#include "issuing/KanwaTekstu.h"
#include "issuing/LekiRecepty.h"
#include "issuing/TymczasowePomocnikiWydruku.h"
#include "platform/barcode/Interleaved25.h"

#include <QPainter>
#include <QStringList>

namespace {

const QString kTahoma = QStringLiteral("Tahoma");
const QString kPP = QStringLiteral("pP");

} // namespace

bool CzyRp(const _ReceptaInfo& recepta)
{
    return recepta.typRecepty == QLatin1String("Rp") || recepta.typRecepty.isEmpty();
}

QString OznaczenieRp(const _ReceptaInfo& recepta)
{
    return recepta.typRecepty == QLatin1String("Rpw") ? QStringLiteral("Rpw") : QStringLiteral("Rp");
}

void RysujDaneSwiadczeniodawcy(const _ReceptaInfo& recepta, KanwaTekstu& canvas, double left, double top,
                               double srodek, bool doLewej, double wysokoscCzcionki)
{
    const _ReceptaWystawcaInfo& w = recepta.Wystawca;
    canvas.ustawWysokosc(DoCalkowitej(wysokoscCzcionki));
    canvas.ustawPogrubienie(gUzyjBold);
    auto linia = [&](const QString& tekst, double y) {
        const int x = doLewej ? DoCalkowitej(left) : DoCalkowitej(srodek - canvas.szerokoscTekstu(tekst) / 2);
        canvas.tekst(x, DoCalkowitej(y), tekst);
    };
    const int h1 = canvas.wysokoscTekstu(kPP);
    linia(w.Nazwa1, top);
    linia(w.Nazwa2, top + h1);
    canvas.ustawPogrubienie(false);
    const int h2 = canvas.wysokoscTekstu(kPP);
    const QStringList dalsze{w.Nazwa3, w.Nazwa4, w.Nazwa5, w.Nazwa6};
    for (int k = 0; k < dalsze.size(); ++k)
        linia(dalsze.at(k), top + 2 * h1 + k * h2);
}

void RysujKrzyzykiRogow(KanwaTekstu& canvas, int X, int Y, int Wd, int Hd, int ramie, int pozycja)
{
    const QPoint rogi[4]{{X, Y}, {X + Wd, Y}, {X + Wd, Y + Hd}, {X, Y + Hd}};
    for (int i = 0; i < 4; ++i) {
        if (pozycja != 1 && (i == 0 || i == 3))
            continue;
        const QPoint c = rogi[i];
        canvas.linia(c.x() - ramie, c.y(), c.x() + ramie, c.y());
        canvas.linia(c.x(), c.y() - ramie, c.x(), c.y() + ramie);
    }
}

bool ZrodloKodu(const QString& zrodlo, int dlugosc)
{
    if (zrodlo.size() != dlugosc)
        return false;
    for (QChar c : zrodlo)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString KodPesel(const QString& pesel) { return pesel + CyfraKontrolnaRecepty(pesel); }

QString KodPwz(const QString& pwz)
{
    const QString c = QStringLiteral("30") + pwz;
    return c + CyfraKontrolnaRecepty(c);
}

QString KodRegon(const QString& regon)
{
    const QString c = QStringLiteral("2") + regon + QStringLiteral("000");
    return c + CyfraKontrolnaRecepty(c);
}

namespace {

// One barcode of the fixed layout: bars `wysokosc` dots high from (left, top) when the text is all
// digits; returns their width (0: no bars).
int kreski(KanwaTekstu& k, const QString& tekst, int modul, int left, int top, int wysokosc)
{
    return barcode::drawItf(k.painter(), tekst, modul, left, top, wysokosc);
}

void rysujUkladStaly(const _ReceptaInfo& recepta, QPainter& painter, const GeometriaRecepty& g, int pozycja,
                     int ramka, bool kodPesel, bool drukowanie)
{
    const _ReceptyWymiary& wym = recepta.Wymiary;
    const _PacjentInfo& pac = recepta.Pacjent;
    const _ReceptaWystawcaInfo& wys = recepta.Wystawca;
    const bool nadruk = recepta.Nadruk;
    const double u = g.u;
    const int X = g.X, Y = g.Y, X4 = g.X4, c1 = g.c1, totW = g.totW;
    const int L35 = DoCalkowitej(35 * u);
    const int c5 = DoCalkowitej(5 * u);
    const bool B = gUzyjBold;

    KanwaTekstu k(painter);
    k.ustawCzcionke(kTahoma, DoCalkowitej(3 * u), false);

    k.ustawPioro(1);
    if (ramka == 1)
        k.obrys(X, Y, X + g.Wd, Y + g.Hd);
    else if (ramka == 2)
        RysujKrzyzykiRogow(k, X, Y, g.Wd, g.Hd, DoCalkowitej(6 * u), pozycja);

    if (!nadruk) {
        k.ustawPioro(DoCalkowitej(0.4 * u));
        for (int y : {g.ySw, g.yPac, g.yDat, g.yDatR})
            k.linia(X, y, X + totW, y);
        k.linia(X + L35, g.yDat, X + L35, g.yDatR);
        k.linia(X, g.yDatW, X + L35, g.yDatW);
    }

    k.ustawCzcionke(kTahoma, DoCalkowitej(3 * u), false);
    const int h0 = k.wysokoscTekstu(QStringLiteral("hP"));
    if (!nadruk) {
        k.tekst(X4, g.ySw + c1, QStringLiteral("Pacjent"));
        k.tekst(X4, g.yPac - c1 - h0, QStringLiteral("PESEL"));
    }
    k.tekst(X4 + k.szerokoscTekstu(QStringLiteral("PESEL")) + 10 * c1, g.yPac - c1 - h0,
            pac.pesel.isEmpty() ? OpisDokumentuTozsamosci(pac, 3) : pac.pesel);
    if (!nadruk) {
        k.tekst(X4, g.yPac + c1, QStringLiteral("Rp"));
        k.tekst(X4, g.yDat + c1, QStringLiteral("Data wystawienia:"));
        k.tekst(X + totW / 2 + c1, g.yDat + c1, QStringLiteral("Dane i podpis osoby uprawnionej"));
        k.tekst(X4, g.yDatW + c1, QStringLiteral("Data realizacji „od dnia”:"));
    }

    k.ustawPogrubienie(B);
    int h = k.wysokoscTekstu(kPP);
    if (recepta.Realizacja)
        k.tekst(X4, g.yDatW + 6 * c1, recepta.data_realizacji.toString(QStringLiteral("dd-MM-yyyy")));
    else if (DoCalkowitej(DzienDaty(recepta.data_realizacji)) > 10)
        k.tekst(X4, g.yDatW + 6 * c1, QStringLiteral("X"));
    if (DoCalkowitej(DzienDaty(recepta.data)) > 10 && !wym.ukryjDatewystawienia)
        k.tekst(X4, g.yDat + 6 * c1, recepta.data.toString(QStringLiteral("dd-MM-yyyy")));

    if ((!nadruk || gNadrukLekarzDane) && wys.LekarzPokazDane != 2) {
        QString linie;
        for (const QString& l : {ImieNazwiskoLekarza(wys).trimmed(), wys.LekarzOpis.trimmed(),
                                 (wys.LekarzPWZ + QLatin1Char(' ') + wys.LekarzPWZDopisek).trimmed()})
            if (!l.isEmpty())
                linie += l + QStringLiteral("\r\n");
        const int gora = DoCalkowitej(1.5 * h + g.yDat);
        k.tekstWRamce(QRect(QPoint(X + L35, gora), QPoint(X + totW - 1, g.yDat + 100 * h - 1)), linie, 1);
    }

    k.ustawWysokosc(DoCalkowitej(3.5 * u));
    h = k.wysokoscTekstu(kPP);
    const double yb = g.ySw + 0.5 * h;
    k.tekst(X4, DoCalkowitej(yb + h), OpisPacjentaZWiekiem(pac, true));
    k.tekst(X4, DoCalkowitej(yb + 2 * h), OpisUlicy(pac));
    k.tekst(X4, DoCalkowitej(yb + 3 * h), OpisMiejscowosci(pac));

    k.ustawWysokosc(DoCalkowitej(3 * u));
    if (recepta.proA)
        k.tekst(X4, DoCalkowitej(yb + 4 * h), QStringLiteral("pro auctore"));
    else if (recepta.proF)
        k.tekst(X4, DoCalkowitej(yb + 4 * h), QStringLiteral("pro familia"));
    const double yP = yb + 5 * h;

    k.ustawWysokosc(DoCalkowitej(4 * u));
    const int gornaLinia = DoCalkowitej(Y + 2 * u);
    if (!nadruk)
        k.tekst(X4, gornaLinia, QStringLiteral("Recepta    "));
    const int hT = k.wysokoscTekstu(kPP);
    const int yProv = DoCalkowitej(1.5 * hT + gornaLinia);
    const int yStamp = DoCalkowitej(1.3 * hT + gornaLinia);

    if (!nadruk || gNadrukSwDane) {
        if (!wys.Pieczatka.isEmpty())
            RysujObrazProporcjonalnie(painter, wys.Pieczatka, X, yStamp, totW, DoCalkowitej(25 * u), 1.0);
        else
            RysujDaneSwiadczeniodawcy(recepta, k, X4, yProv, X + totW / 2, false, DoCalkowitej(3.5 * u));
    }

    k.ustawWysokosc(DoCalkowitej(3.5 * u));
    RysujLeki(recepta, k, X4, g.yPac + DoCalkowitej(wym.LekiOdstep * u), totW - 2 * (X4 - X), k.wysokosc(),
              wym.LekiWysLinii * c1, 0, true, c1);
    k.ustawCzcionke(kTahoma, DoCalkowitej(3 * u), false);

    if (wys.NIL_POKAZKODY != 0) {
        // On paper the real code; elsewhere (the preview) placeholder bars under the real caption.
        const int modul = drukowanie ? std::max(1, DoCalkowitej(0.5 * u)) : 1;
        auto paski = [&](bool poprawne, const QString& kod, const QString& zastepczy) {
            return poprawne ? (drukowanie ? kod : zastepczy) : QString();
        };
        if (pac.pesel.size() == 11 && kodPesel) {
            const QString kod = KodPesel(pac.pesel);
            const QString tekst = paski(ZrodloKodu(pac.pesel, 11), kod, QStringLiteral("1234"));
            const int w = barcode::itfWidth(tekst, modul);
            kreski(k, tekst, modul, X4, DoCalkowitej(yP), c5);
            k.tekst(DoCalkowitej(X4 + (w - k.szerokoscTekstu(kod)) * 0.5), DoCalkowitej(c5 + yP), kod);
        }
        if (wys.LekarzPWZ.size() == 7 && (!nadruk || gNadrukLekarzKod)) {
            const QString kod = KodPwz(wys.LekarzPWZ);
            const QString tekst = paski(ZrodloKodu(wys.LekarzPWZ, 7), kod, QStringLiteral("123456"));
            const int w = barcode::itfWidth(tekst, modul);
            const int yW = g.yDatR - 2 * k.wysokoscTekstu(kPP) - wym.OdstepStopka * c1 - c5;
            const int xc = X + L35 + (totW - L35) / 2;
            kreski(k, tekst, modul, xc - w / 2, yW, c5);
            k.tekst(DoCalkowitej(xc - 0.5 * k.szerokoscTekstu(kod)), yW + c5, kod);
        }
        if (wys.REGON.size() == 9 && (!nadruk || gNadrukSwKod)) {
            const QString kod = KodRegon(wys.REGON);
            const QString tekst = paski(ZrodloKodu(wys.REGON, 9), kod, QStringLiteral("12345678"));
            const int w = barcode::itfWidth(tekst, modul);
            kreski(k, tekst, modul, X + totW / 3, DoCalkowitej(g.ySw - 1.7 * c5), c5);
            k.tekst(DoCalkowitej(X + totW / 3 + (w - k.szerokoscTekstu(kod)) * 0.5),
                    DoCalkowitej(g.ySw - 1.1 * k.wysokoscTekstu(kPP)), kod);
        }
    }

    if (!nadruk) {
        k.ustawWysokosc((2 * DoCalkowitej(3 * u)) / 3);
        const int hs = k.wysokoscTekstu(kPP);
        k.tekst(X + L35 + c1, g.yDatR - 2 * hs - wym.OdstepStopka * c1, QStringLiteral("wydruk własny"));
        k.tekst(X + L35 + c1, g.yDatR - hs - wym.OdstepStopka * c1, QStringLiteral("Dane podmiotu drukującego"));
    }
}

} // namespace

void RysujRecepteZKodami(const _ReceptaInfo& recepta, QPainter& canvas, double W, double H, double dpm, double scale,
                         int alignH, int alignV, double offX, double offY, int pozycja, int, int ramka, bool kodPesel,
                         bool drukowanie)
{
    const GeometriaRecepty g = PoliczGeometrie(recepta.Wymiary, W, H, dpm, scale, alignH, alignV, offX, offY);
    if (!g.poprawna || !canvas.isActive())
        return;
    canvas.save();
    try {
        rysujUkladStaly(recepta, canvas, g, pozycja, ramka, kodPesel, drukowanie);
    } catch (...) {
        // A paint handler that throws throws again on every repaint: what was drawn stays.
    }
    canvas.restore();
}
