// The human prescription form (set kinds 0 to 4 and 10): frames, labels, provider, patient and
// prescriber data, dashed drug lines, footer, and the number, REGON, PWZ and PESEL codes.
#include "data/NumeryRecepty.h"
#include "data/Walidatory.h"
#include "platform/units/InkMeter.h"
#include "printing/ElementyFormularza.h"
#include "printing/RysowanieFormularza.h"
#include "printing/RysujRecepte.h"

#include <QPainter>
#include <algorithm>

namespace rysowanie {
namespace {

// Tops of the " Świadczeniodawca" label and of the REGON code, where the drawing steps put them.
int goraEtykietySwiadczeniodawcy(const Formularz& f)
{
    return int(f.Y + f.T - f.czcionka(9).cellHeight() - 0.2 * f.e);
}

int goraKoduRegon(const Formularz& f)
{
    return f.Y + f.T - f.d(6) - 3 * f.e;
}

bool etykietaSwiadczeniodawcy(const Formularz& f) { return f.blankiet.rysujLinie && !f.nrl; }

bool kodRegon(const Formularz& f) { return !f.recepta.sw_regon.isEmpty() && f.recepta.sw_drukuj_regon; }

void blokSwiadczeniodawcy(Formularz& f)
{
    const _DaneRecepty& r = f.recepta;
    const int X = f.X, Y = f.Y, W = f.W, T = f.T, e = f.e;
    // The pictures are fitted into boxes inside the provider box and the stamp is clipped to its
    // field there: a device that measures ink may not need the block at all.
    if (const units::InkMeter* miernik = units::InkMeter::of(f.canvas);
        miernik && !miernik->matters(f.canvas, QRect(QPoint(X, Y), QPoint(X + W, Y + T))))
        return;
    const int h = f.czcionka(11).cellHeight();
    const int d3 = f.d(3);
    // The stamp never prints over the box's label or the REGON code: its room ends half a
    // millimetre above whichever of them stands higher.
    int dol = Y + T;
    if (etykietaSwiadczeniodawcy(f))
        dol = std::min(dol, goraEtykietySwiadczeniodawcy(f) - e / 2);
    if (kodRegon(f))
        dol = std::min(dol, goraKoduRegon(f) - e / 2);
    const int goraObrazu = Y + h + e;
    const double wysokoscPieczatki =
        std::min<double>(T - h - e - 3 * e - (r.sw_drukuj_regon ? f.d(6) : 0), dol - goraObrazu);
    if (RysujObraz(f.canvas, r.sw_p, X + d3, goraObrazu, W - 2 * d3, wysokoscPieczatki, true))
        return;
    int przesuniecie = e, szerokosc = W - 2 * e;
    if (RysujObraz(f.canvas, r.sw_logo, X + e, int(Y + 5.5 * e), W / 4 - 2 * e, T - 4 * h, true)) {
        przesuniecie = W / 4;
        szerokosc = W - (W / 4 + e);
    }
    // A block taller than its room is set in smaller type; one that fits is drawn as it always was.
    const QRect pole(QPoint(X + przesuniecie, int(Y + 4.5 * e)), QPoint(X + przesuniecie + szerokosc, Y + T - e));
    const int miejsce = std::min(pole.bottom() + 1, dol) - pole.top();
    // A device that measures ink may not need the stamp laid out: its glyphs' advances and
    // outlines may show that its ink stays inside what matters not.
    if (const units::InkMeter* miernik = units::InkMeter::of(f.canvas)) {
        const std::optional<QRect> zasieg =
            ZasiegPieczatki(f.blankiet, pole, miejsce, f.dpi, f.zasieg ? f.zasieg->pieczatki : nullptr);
        if (zasieg && (zasieg->isEmpty() || !miernik->matters(f.canvas, *zasieg)))
            return;
    }
    if (WysokoscRtf(f.blankiet, pole.width(), f.dpi) <= miejsce)
        RysujRtf(f.blankiet, f.canvas, pole, f.dpi);
    else
        RysujRtf(f.blankiet, f.canvas, QRect(pole.left(), pole.top(), pole.width(), miejsce), f.dpi, true);
}

void linieLekow(Formularz& f)
{
    const UstawieniaFormularza& u = f.u;
    const int X = f.X, Y = f.Y, W = f.W, T = f.T, P = f.P, e = f.e;
    const int s = int((u.gLiniaPrzerywanaWysokosc + 2) * e * 0.1);
    int y = Y + T + P + u.WysokoscPolaLekuOdstep * e;
    int y6 = y;
    for (int k = 0; k < 6; ++k) {
        RysujNakladke(f.canvas, X, y, X + W, y, s);
        y6 = y;
        y += u.WysokoscPolaLeku2021 * e;
    }
    if (!f.nrl)
        RysujNakladke(f.canvas, X + f.U, Y + T + P, X + f.U, y6, s);
}

} // namespace

void RysujFormularzLudzki(Formularz& f)
{
    const _Blankiet& b = f.blankiet;
    const _DaneRecepty& r = f.recepta;
    const UstawieniaFormularza& u = f.u;
    const bool linie = b.rysujLinie;
    const int X = f.X, Y = f.Y, W = f.W, H = f.H, T = f.T, P = f.P, B = f.B, D = f.D, U = f.U, L = f.L,
              S = f.S, K = f.K, e = f.e;
    const int d2 = f.d(2), d6 = f.d(6);

    // 1, 2: the provider box's bottom line, the additional-entitlements box and payment column.
    if (linie) {
        std::vector<Formularz::Odcinek> l = {{X, Y + T, X + W, Y + T, K}};
        if (!f.nrl)
            l.push_back({X + U, Y + T, X + U, Y + T + P, K});
        f.linie(l);
    }
    if (linie && !f.nrl) {
        const fonts::WinFont c7 = f.czcionka(7);
        const double xA = X + U + c7.labelWidth(QStringLiteral(" "));
        f.etykieta(c7, xA, Y + T + e, QStringLiteral("Uprawnienia"));
        f.etykieta(c7, xA, int(Y + T + e + 1.2 * c7.cellHeight()), QStringLiteral("dodatkowe"));
        f.etykieta(c7, xA, Y + T + P + e, QStringLiteral("Odpłatność"));
    }
    // 3: header; only the coded kind prints its number.
    const QString numer = r.recepty_puste == RodzajZestawu::Kodowane ? r.numerRecepty : QString();
    {
        const fonts::WinFont c11 = f.czcionka(11);
        if (linie)
            f.tekst(c11, X + d2, Y, QStringLiteral(" Recepta ") + numer);
        else
            f.tekst(c11, X + c11.labelWidth(QStringLiteral("--Recepta---")), Y, numer);
    }
    // 4: provider block.
    if (r.sw_drukuj)
        blokSwiadczeniodawcy(f);
    // 5, 6: labels of the boxes.
    if (linie) {
        const fonts::WinFont c9 = f.czcionka(9);
        const int th = c9.cellHeight();
        if (!f.nrl)
            f.etykieta(c9, X + d2, goraEtykietySwiadczeniodawcy(f), QStringLiteral(" Świadczeniodawca"));
        f.etykieta(c9, X + d2, int(Y + T + 0.2 * e), QStringLiteral(" Pacjent"));
        if (u.gDrukujPESEL)
            f.etykieta(c9, X + d2, Y + T + P - th, QStringLiteral(" PESEL"));
        f.etykieta(c9, X + d2, int(Y + T + P + 0.2 * e), f.rpw ? QStringLiteral(" Rpw") : QStringLiteral(" Rp"));
    }
    // 7, 8: the drug field's frame lines, the date boxes and the prescriber box.
    if (linie) {
        std::vector<Formularz::Odcinek> l = {{X, Y + T + P, X + W, Y + T + P, K}, {X, Y + H - B, X + W, Y + H - B, K}};
        if (!f.rpw)
            l.push_back({X, Y + H - B + D, X + L, Y + H - B + D, K});
        l.push_back({X + L, Y + H, X + L, Y + H - B, K});
        if (f.rpw)
            l.push_back({X + U, Y + T + P, X + U, Y + H - B});
        f.linie(l);
    }
    // 9: dashed drug lines.
    if (linie && u.WysokoscPolaLeku2021 > 0 && !f.rpw)
        linieLekow(f);
    // 10: labels of the bottom frame.
    if (linie) {
        const fonts::WinFont c6 = f.czcionka(6);
        f.etykieta(c6, X + d2, Y + H - B + e, QStringLiteral(" Data wystawienia:"));
        if (!f.rpw)
            f.etykieta(c6, X + d2, Y + H - B + D + e, QStringLiteral(" Data realizacji „od dnia”:"));
        f.etykieta(c6, X + L + d2, Y + H - B + e,
                f.rpw ? QStringLiteral("Dane i podpis lekarza") : QStringLiteral("Dane i podpis osoby uprawnionej"));
    }
    // 11 to 14: the patient.
    {
        const fonts::WinFont c7 = f.czcionka(7);
        const int h = c7.cellHeight();
        f.tekst(c7, X + d2 + 2 * e, Y + T + 3 * e + h, r.PacjentDane);
        f.tekst(c7, X + d2 + 2 * e, Y + T + 3 * e + 2 * h, r.PacjentUlica);
        f.tekst(c7, X + d2 + 2 * e, Y + T + 3 * e + 3 * h, r.PacjentAdres);
        const fonts::WinFont c10 = f.czcionka(10);
        f.tekst(c10, X + U - c10.width(r.PacjentAdnotacja + QStringLiteral("    ")), int(Y + T + 0.5 * e),
                r.PacjentAdnotacja);
        const fonts::WinFont c9 = f.czcionka(9);
        f.tekst(c9, X + d2 + 15 * e, Y + T + P - c9.cellHeight(), r.PacjentPESEL);
        // Only an 11-digit PESEL makes a code; older rows may hold other characters.
        if (r.PacjentPESEL.size() == 11 && SameCyfry(r.PacjentPESEL))
            f.kod(DopiszCyfreKontrolna(r.PacjentPESEL), X + d2 + 15 * e, Y + T + P - c7.cellHeight() - d6 - e,
                  RodzajKodu::Pesel);
    }
    // 15: the prescriber block, centred below the signature label.
    if (r.lek_drukuj) {
        const fonts::WinFont c7 = f.czcionka(7);
        f.kolorTekstu = KolorWindows(u.gKolorDaneLek);
        f.tekstWRamce(c7, QRect(QPoint(X + L, Y + H - B + c7.cellHeight() + e), QPoint(X + W, Y + H)),
                      f.liniePrzepisujacego());
        f.kolorTekstu = Qt::black;
    }
    // 16: footer.
    const fonts::WinFont cs = f.czcionka(5 - u.gStopkaFont);
    const int fh = cs.cellHeight();
    const bool dwieStopki = !b.stopka1.trimmed().isEmpty() && !b.stopka2.trimmed().isEmpty();
    const int y0 = Y + H - ((dwieStopki ? 3 : 2) * fh + S);
    if (linie) {
        f.etykieta(cs, X + L + d2, y0, QStringLiteral("Dane podmiotu drukującego"));
        f.kolorTekstu = KolorWindows(u.gKolorDaneStopka);
        int wiersz = 1;
        for (const QString& stopka : {b.stopka1, b.stopka2}) {
            if (stopka.trimmed().isEmpty())
                continue;
            f.tekst(cs, X + L + d2, y0 + wiersz * fh, stopka);
            ++wiersz;
        }
        f.kolorTekstu = Qt::black;
    }
    // 17: codes.
    const fonts::WinFont c6 = f.czcionka(6);
    const int f6 = c6.cellHeight();
    if (!numer.isEmpty()) {
        const int bw = f.szerokoscKodu(numer);
        const int bx = std::max(0, (W - bw) / 2);
        const int yN = int(Y + H - B - 1.5 * d6);
        f.kod(numer, X + bx, yN);
        f.tekst(c6, X + bx + bw / 2 - c6.width(numer) / 2, yN + d6, numer);
    }
    if (kodRegon(f)) {
        const QString kod = DopiszCyfreKontrolna(QStringLiteral("2") + r.sw_regon + QStringLiteral("000"));
        const int bw = f.szerokoscKodu(kod);
        const int gora = goraKoduRegon(f);
        const int lewa = X + W - bw - u.gOdstepRegon * e;
        f.kod(kod, lewa, gora, RodzajKodu::Regon);
        if (b.drukujPWZ) {
            const QString podpis = u.gKodPWZ_REGON_ZAKOD ? kod : r.sw_regon;
            f.tekst(c6, lewa + bw / 2 - c6.width(podpis) / 2, gora + d6, podpis);
        }
    }
    if (!r.lek_pwz.isEmpty() && !r.lek_pwzkod.isEmpty()) {
        // A number of more than 7 digits gives an odd digit count: no code, the caption stays.
        const QString kod = DopiszCyfreKontrolna(KodZPrefiksem30(r));
        const int bw = f.szerokoscKodu(kod);
        const int lewa = X + L + (W - L - bw) / 2;
        const int gora = y0 - d6 - f6;
        f.kod(kod, lewa, gora, RodzajKodu::Pwz);
        if (b.drukujPWZ) {
            const QString podpis = u.gKodPWZ_REGON_ZAKOD ? kod : r.lek_pwz;
            f.tekst(c6, lewa + bw / 2 - c6.width(podpis) / 2, gora + d6, podpis);
        }
    }
}

} // namespace rysowanie
