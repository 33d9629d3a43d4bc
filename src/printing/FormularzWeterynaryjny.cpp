// The veterinary prescription form (kinds 100 Rp and 101 Rpw): fixed frame heights, the issuer,
// owner and animal lines, the drug column, place, date and signature, the green diagonal band.
#include "printing/ElementyFormularza.h"
#include "printing/RysowanieFormularza.h"

#include <QPainter>

namespace rysowanie {

void RysujFormularzWeterynaryjny(Formularz& f)
{
    const _Blankiet& b = f.blankiet;
    const _DaneRecepty& r = f.recepta;
    const UstawieniaFormularza& u = f.u;
    const int X = f.X, Y = f.Y, W = f.W, K = f.K, e = f.e;
    const int d6 = f.d(6);
    const int Tv = f.d(70), Bv = f.d(40), Mv = f.d(u.gRecDrukWysokosc - 110);
    const int s = int((u.gLiniaPrzerywanaWysokosc + 2) * e * 0.1);
    const int c = u.ReceptyWetKodKreskowy ? 2 * d6 + e : 0;
    QPainter& p = f.canvas;

    // 1, 2: the band, and the frame over it.
    if (!u.ReceptyWetBezZielonegoPaska)
        RysujNakladke(p, X, Y, X + W, Y + Tv + Mv + Bv, int(-4.25 * e));
    std::vector<Formularz::Odcinek> l;
    if (b.ramka)
        l = {{X, Y, X + W, Y}, {X + W, Y, X + W, Y + f.H}, {X + W, Y + f.H, X, Y + f.H}, {X, Y + f.H, X, Y}};
    // 3: the drug field and its column.
    l.push_back({X, Y + Tv, X + W, Y + Tv, K});
    l.push_back({X, Y + Tv + Mv, X + W, Y + Tv + Mv, K});
    l.push_back({int(X + 0.7 * W), Y + Tv, int(X + 0.7 * W), int(Y + Tv + Mv - c), K});
    f.linie(l);

    const fonts::WinFont c7 = f.czcionka(7);
    // 4: place and date.
    const double yB = Y + Tv + Mv + 10 * e;
    RysujNakladke(p, int(X + 5 * e), int(yB), int(X + 0.4 * W - 5 * e), int(yB), s);
    f.etykietaWSrodku(c7, X, X + 0.4 * W, int(yB + e), QStringLiteral("miejscowość i data"));
    // 5: signature.
    const double yS = Y + Tv + Mv + Bv / 2;
    const double xS = X + W - 0.6 * W;
    RysujNakladke(p, int(xS + 5 * e), int(yS), int(xS + 0.6 * W - 5 * e), int(yS), s);
    f.etykietaWSrodku(c7, xS, xS + 0.6 * W, int(yS + e), QStringLiteral("podpis i pieczęć lekarza weterynarii"));
    f.etykietaWSrodku(c7, xS, xS + 0.6 * W, int(yS + e + c7.cellHeight()), QStringLiteral("wystawiającego receptę"));
    // 6: the prescriber.
    if (r.lek_drukuj) {
        f.kolorTekstu = KolorWindows(u.gKolorDaneLek);
        const int lewa = int(xS);
        f.tekstWRamce(c7, QRect(QPoint(lewa, Y + Tv + Mv + 3 * e), QPoint(int(lewa + 0.6 * W), Y + Tv + Mv + 3 * e + Bv / 2)),
                      f.liniePrzepisujacego());
    }
    f.kolorTekstu = Qt::black;
    // 7.
    f.etykieta(c7, int(X + 5 * e), Y + Tv + Mv + Bv - c7.cellHeight() - e, QStringLiteral("* Niepotrzebne skreślić"));
    // 8: the issuer's stamp picture, or the provider's RTF block, above the issuer's line (the
    // sixth, at 40 mm) and its label, with half a millimetre of paper between: a block taller than
    // that room is set in smaller type.
    const int hw = W / 2 - 2 * e;
    const double xL = X + 3 * e;
    const int nadLinia = Y + 40 * e - s / 2 - e / 2;
    if (r.sw_drukuj && !RysujObraz(p, r.sw_p, int(X + f.d(3)), int(Y + 10 * e), hw, nadLinia - int(Y + 10 * e), true))
        RysujRtf(f.blankiet, p, QRect(int(X + 3 * e), int(Y + 15 * e), int(X + 3 * e + hw) - int(X + 3 * e), nadLinia - int(Y + 15 * e)),
                 f.dpi, true);
    // 9 to 11: lines to fill in by hand.
    for (int k = r.sw_drukuj ? 5 : 0; k < 6; ++k)
        RysujNakladke(p, int(xL), Y + (15 + 5 * k) * e, int(xL + hw), Y + (15 + 5 * k) * e, s);
    f.etykietaWSrodku(c7, xL, xL + hw, Y + 41 * e, QStringLiteral("Wystawiający receptę"));
    RysujNakladke(p, int(xL), Y + 52 * e, int(X + W - 3 * e), Y + 52 * e, s);
    f.etykietaWSrodku(c7, X, X + W, Y + 53 * e, QStringLiteral("Posiadacz zwierzęcia"));
    RysujNakladke(p, int(xL), Y + 62 * e, int(X + W - 3 * e), Y + 62 * e, s);
    f.etykietaWSrodku(c7, X, X + W, Y + 63 * e, QStringLiteral("Opis zwierzęcia"));
    // 12: the WET boxes' labels.
    const fonts::WinFont c13 = f.czcionka(13), c6 = f.czcionka(6);
    const double xW = X + W / 2 + 4 * e;
    f.etykieta(c13, xW, Y + 10 * e, QStringLiteral("WET"));
    f.etykieta(c6, int(xW + c13.labelWidth(QStringLiteral("WET"))), Y + 10 * e, QStringLiteral("1)*"));
    f.etykieta(c13, xW, Y + 15 * e, QStringLiteral("WET - KARENCJA"));
    f.etykieta(c6, xW + c13.labelWidth(QStringLiteral("WET - KARENCJA")), Y + 15 * e, QStringLiteral("2)*"));
    // 13, 14: kind and number.
    const fonts::WinFont c9 = f.czcionka(9);
    f.etykieta(c9, int(X + 3 * e), Y + Tv + 5 * e,
            r.recepty_puste == RodzajZestawu::WetRpw ? QStringLiteral("Rpw") : QStringLiteral("Rp."));
    f.tekst(c9, int(X + 3 * e), Y + 2 * e, QStringLiteral("Recepta ") + r.numerRecepty);
    // 15: the number as a code above the drug field's bottom line.
    if (u.ReceptyWetKodKreskowy && !r.numerRecepty.isEmpty()) {
        const int bw = f.szerokoscKodu(r.numerRecepty);
        const int bx = std::max(0, (W - bw) / 2);
        const int gora = int(Y + Tv + Mv - 2 * d6);
        f.kod(r.numerRecepty, X + bx, gora);
        f.tekst(c9, X + bx + bw / 2 - c9.width(r.numerRecepty) / 2, int(gora + d6), r.numerRecepty);
    }
}

} // namespace rysowanie
