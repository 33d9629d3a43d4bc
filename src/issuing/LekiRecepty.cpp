#include "issuing/LekiRecepty.h"

#include "data/Ustawienia.h"
#include "issuing/Plotno.h"
#include "issuing/PomocnikiWydruku.h"
#include "issuing/RegulyLeku.h"
#include "platform/fonts/WinFont.h"
#include "platform/fonts/WrappedText.h"

#include <QRect>

#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

QList<QList<TekstLeku>> TekstyLekow(const _ReceptaInfo& recepta, bool ukryjOdplatnosc)
{
    const bool rpw = CzyRpw(recepta);
    QList<QList<TekstLeku>> leki;
    for (const _LekInfo& lek : recepta.Leki) {
        QList<TekstLeku> t;
        QString nazwa;
        if (!lek.receptura) {
            nazwa = lek.nazwa;
            if (lek.NieZamieniac)
                nazwa += QStringLiteral(" „nie zamieniać”");
            if (lek.cCito)
                nazwa += QStringLiteral(" „Cito”");
        }
        t.append({LiniaLeku::Nazwa, nazwa});
        if (!ukryjOdplatnosc && (!gBlokuj100Proc || lek.odplatnosc.trimmed() != QLatin1String("100%")))
            t.append({LiniaLeku::Odplatnosc, lek.odplatnosc});
        if (lek.receptura) {
            QString tresc = lek.trescRecptury;
            if (lek.cCito)
                tresc += kCrLf + kCrLf + QString(20, QLatin1Char(' ')) + QStringLiteral("„Cito”");
            t.append({LiniaLeku::Receptura, tresc});
            leki.append(t);
            break; // nothing follows a compounded drug
        }
        t.append({LiniaLeku::PostacDawka, lek.Postac + QLatin1Char(' ') + lek.Dawka});
        QString opakowanie;
        if (!lek.IloscWOpakowaniu.trimmed().isEmpty())
            opakowanie = QStringLiteral("(") + lek.IloscWOpakowaniu + QStringLiteral(" w op)");
        opakowanie = (opakowanie.trimmed() + QStringLiteral(" x ") + lek.Ilosc + QLatin1Char(' ') + lek.JednostkaMiary)
                         .trimmed();
        t.append({LiniaLeku::Opakowanie, opakowanie});
        if (rpw || !lek.calkowitaIloscSubstT.isEmpty())
            t.append({LiniaLeku::Substancja, lek.calkowitaIloscSubstT});
        if (!lek.Dawakowanie.isEmpty())
            t.append({LiniaLeku::Dawkowanie, lek.Dawakowanie});
        if (rpw) {
            if (!lek.DawkaJednorazowa.isEmpty())
                t.append({LiniaLeku::DawkaJednorazowa, lek.DawkaJednorazowa + QStringLiteral(" jednorazowo!")});
            if (!lek.DawkaDobowa.isEmpty())
                t.append({LiniaLeku::DawkaDobowa, lek.DawkaDobowa + QStringLiteral(" na dobę!")});
        }
        leki.append(t);
    }
    return leki;
}

namespace {

int pozycjaStylu(LiniaLeku rodzaj)
{
    switch (rodzaj) {
    case LiniaLeku::Nazwa: return 41;
    case LiniaLeku::PostacDawka: return 42;
    case LiniaLeku::Opakowanie: return 43;
    case LiniaLeku::Dawkowanie: return 44;
    case LiniaLeku::Receptura: return 45;
    case LiniaLeku::Substancja: return 46;
    case LiniaLeku::DawkaJednorazowa: return 47;
    case LiniaLeku::DawkaDobowa: return 48;
    case LiniaLeku::Odplatnosc: return 49;
    }
    return 41;
}

// One text of the drug area where it goes: what its drawing call takes, and the lines it takes
// there. A payment level stands beside its name's first line and moves nothing.
struct TekstWObszarze {
    LiniaLeku rodzaj = LiniaLeku::Nazwa;
    QString tekst;
    double gora = 0;                        // top of its first line
    int linii = 0;                          // its lines (0: it draws nothing)
    int wysokosc = 0;                       // the height of one
    const fonts::WinFont* font = nullptr;   // what it is broken in, and how wide
    double szerokoscLinii = 0;
    int nazwa = -1;                         // a payment level: the text of its name
    int lek = 0;                            // the drug it belongs to
    // Drawn by a text style: the arguments of RysujTekstParam.
    const _ReceptaParamItem* styl = nullptr;
    double lewa = 0, top = 0, szerokosc = 0;
    // Drawn with the canvas font: its rectangle (a payment level: its top-left corner), alignment, style.
    QRect ramka;
    fonts::Align wyrownanie = fonts::Align::Left;
    bool pogrubiona = false;
};

// What of a text is drawn: all of it (linii < 0), or its first `linii` lines, the last ending in
// "…" when `wielokropek`.
struct CzescTekstu {
    int linii = -1;
    bool wielokropek = false;
};

// The texts that stay above `dol`: all of them when everything fits. Otherwise the first text
// that does not fit keeps the lines that do, the last of them ending in "…" (or, when none of
// its lines fits, the last line drawn before it ends so), and nothing after it is drawn; a
// payment level stays with its name when it fits too.
QList<CzescTekstu> CzesciWObszarze(const QList<TekstWObszarze>& teksty, double dol)
{
    QList<CzescTekstu> czesci(teksty.size());
    int ostatni = -1;
    for (int i = 0; i < teksty.size(); ++i) {
        const TekstWObszarze& t = teksty.at(i);
        if (t.rodzaj == LiniaLeku::Odplatnosc || t.linii == 0)
            continue;
        const double wolne = (dol - t.gora) / t.wysokosc;
        if (wolne >= t.linii) {
            ostatni = i;
            continue;
        }
        const int miesci = wolne > 0 ? int(wolne) : 0;
        if (miesci > 0)
            czesci[i] = {miesci, true};
        else if (ostatni >= 0)
            czesci[ostatni] = {teksty.at(ostatni).linii, true};
        for (int j = miesci > 0 ? i + 1 : i; j < teksty.size(); ++j)
            czesci[j].linii = 0;
        break;
    }
    for (int i = 0; i < teksty.size(); ++i) {
        const TekstWObszarze& t = teksty.at(i);
        if (t.rodzaj == LiniaLeku::Odplatnosc &&
            (czesci.at(t.nazwa).linii == 0 || t.gora + t.wysokosc > dol))
            czesci[i].linii = 0;
    }
    return czesci;
}

// Each text as it is drawn: whole, cut, or not at all (empty).
QStringList TekstyDoRysowania(const QList<TekstWObszarze>& teksty, const QList<CzescTekstu>& czesci)
{
    QStringList rysowane;
    rysowane.reserve(teksty.size());
    for (int i = 0; i < teksty.size(); ++i) {
        const TekstWObszarze& t = teksty.at(i);
        const CzescTekstu& c = czesci.at(i);
        if (c.linii == 0)
            rysowane << QString();
        else if (c.linii < 0 && !c.wielokropek)
            rysowane << t.tekst;
        else
            rysowane << PrzytnijDoLinii(*t.font, t.szerokoscLinii, t.tekst, c.linii, c.wielokropek);
    }
    return rysowane;
}

int znakiBezOdstepow(QStringView tekst)
{
    return int(std::count_if(tekst.begin(), tekst.end(), [](QChar z) { return !z.isSpace(); }));
}

// The drugs CzesciWObszarze leaves out: each of which a text lost a character, by a line not
// drawn or by the "…" of a line cut short (blanks lose nothing), and how many of them keep
// some of their text. `rysowane` holds what each text draws. A text its style never draws
// counts for neither.
PominieteLeki PominieteLekiObszaru(const QList<TekstWObszarze>& teksty, const QList<CzescTekstu>& czesci,
                                   const QStringList& rysowane)
{
    const int lekow = teksty.isEmpty() ? 0 : teksty.last().lek + 1;
    QList<bool> stracil(lekow, false), zachowal(lekow, false);
    for (int i = 0; i < teksty.size(); ++i) {
        const TekstWObszarze& t = teksty.at(i);
        if (t.linii <= 0)
            continue;
        const CzescTekstu& c = czesci.at(i);
        const int calosc = znakiBezOdstepow(t.tekst);
        int narysowane = calosc;
        if (c.linii == 0)
            narysowane = 0;
        else if (c.linii > 0 || c.wielokropek) {
            QStringView r = rysowane.at(i);
            if (r.endsWith(QStringLiteral("…")))
                r.chop(1);   // the mark of the cut, not the drug's text
            narysowane = znakiBezOdstepow(r);
        }
        stracil[t.lek] = stracil.at(t.lek) || narysowane < calosc;
        zachowal[t.lek] = zachowal.at(t.lek) || narysowane > 0;
    }
    PominieteLeki p;
    for (int k = 0; k < lekow; ++k) {
        p.lekow += stracil.at(k);
        p.wCzesci += stracil.at(k) && zachowal.at(k);
    }
    return p;
}

} // namespace

void RysujLekiParam(const _ReceptaInfo& recepta, const _ReceptaParamSet& zestaw, Plotno& plotno, double left,
                    double top, double width, double, double krok, int szerokoscOdplatnosci, bool ukryjOdplatnosc,
                    int, double scale, double dol)
{
    const QList<QList<TekstLeku>> leki = TekstyLekow(recepta, ukryjOdplatnosc);
    // Where each text goes, as RysujTekstParam would draw it.
    QList<TekstWObszarze> teksty;
    double y = top;
    for (int i = 0; i < leki.size(); ++i) {
        if (i > 0)
            y = std::max(y, double(T(i * krok + top)));
        double yNazwy = y;
        int nazwa = -1;
        for (const TekstLeku& tl : leki.at(i)) {
            TekstWObszarze t;
            t.rodzaj = tl.rodzaj;
            t.tekst = tl.tekst;
            t.lek = i;
            t.styl = &zestaw.Pozycje.at(size_t(pozycjaStylu(tl.rodzaj)));
            t.font = &CzcionkaStylu(*t.styl, scale);
            t.wysokosc = t.font->cellHeight();
            const bool rysuje = t.styl->Wyrownanie >= 0 && t.styl->Wyrownanie <= 2;
            if (tl.rodzaj == LiniaLeku::Odplatnosc) {
                t.lewa = left + width;
                t.top = yNazwy;
                t.szerokosc = szerokoscOdplatnosci;
                t.gora = yNazwy + t.styl->Y * scale;
                t.linii = rysuje ? 1 : 0;
                t.nazwa = nazwa;
                teksty.append(t);
                continue;
            }
            if (tl.rodzaj == LiniaLeku::Nazwa) {
                yNazwy = y;
                nazwa = int(teksty.size());
            }
            t.lewa = left;
            t.top = y;
            t.szerokosc = width;
            t.gora = y + t.styl->Y * scale;
            t.szerokoscLinii = SzerokoscZawijania(*t.styl, left, width, scale);
            t.linii = rysuje ? int(fonts::wrapLines(*t.font, t.szerokoscLinii, t.tekst).size()) : 0;
            y = t.gora + t.linii * t.wysokosc;
            teksty.append(t);
        }
    }
    const QList<CzescTekstu> czesci = CzesciWObszarze(teksty, dol);
    const QStringList rysowane = TekstyDoRysowania(teksty, czesci);
    plotno.pominieteLeki += PominieteLekiObszaru(teksty, czesci, rysowane);
    for (int i = 0; i < teksty.size(); ++i) {
        const TekstWObszarze& t = teksty.at(i);
        if (czesci.at(i).linii == 0)
            continue;
        RysujTekstParam(recepta, plotno, t.lewa, t.top, t.szerokosc, Umiejscowienie::Ponizej, *t.styl, scale,
                        rysowane.at(i), t.rodzaj != LiniaLeku::Odplatnosc);
    }
}

void RysujLeki(const _ReceptaInfo& recepta, Plotno& plotno, double left, double top, double width, double,
               double krok, int przesuniecieOdplatnosci, bool ukryjOdplatnosc, int milimetr, double dol)
{
    const QList<QList<TekstLeku>> leki = TekstyLekow(recepta, ukryjOdplatnosc);
    const bool b = gUzyjBold;
    const int l = T(left);
    // Where each text goes: word-broken in its rectangle from the top, one cell a line.
    QList<TekstWObszarze> teksty;
    int y = T(top);
    int lek = 0;
    auto dodaj = [&](const TekstLeku& tl, const QString& tekst, double prawa, fonts::Align wyrownanie, bool pogrubiona) {
        TekstWObszarze t;
        t.rodzaj = tl.rodzaj;
        t.tekst = tekst;
        t.lek = lek;
        t.pogrubiona = pogrubiona;
        t.wyrownanie = wyrownanie;
        t.ramka = QRect(QPoint(l, y), QPoint(T(prawa) - 1, T(y + width) - 1));
        plotno.czcionka.pogrubiona = pogrubiona;
        t.font = &plotno.font();
        t.wysokosc = t.font->cellHeight();
        t.szerokoscLinii = t.ramka.width();
        t.gora = y;
        t.linii = int(fonts::wrapLines(*t.font, t.szerokoscLinii, tekst).size());
        y += t.linii * t.wysokosc;
        teksty.append(t);
    };
    for (int i = 0; i < leki.size(); ++i) {
        if (i > 0)
            y = std::max(y, T(i * krok + top));
        lek = i;
        int yNazwy = y;
        int nazwa = -1;
        for (const TekstLeku& t : leki.at(i)) {
            switch (t.rodzaj) {
            case LiniaLeku::Nazwa:
                yNazwy = y;
                nazwa = int(teksty.size());
                dodaj(t, t.tekst, left + width, fonts::Align::Left, b);
                break;
            case LiniaLeku::Odplatnosc: {
                // One line in the name's style, a line below the name's top.
                TekstWObszarze o;
                o.rodzaj = t.rodzaj;
                o.tekst = t.tekst;
                o.lek = i;
                o.pogrubiona = b;
                plotno.czcionka.pogrubiona = b;
                o.wysokosc = plotno.WysokoscTekstu();
                o.ramka = QRect(T(left + width + przesuniecieOdplatnosci / 3), T(yNazwy + o.wysokosc), 1, 1);
                o.gora = o.ramka.top();
                o.linii = 1;
                o.nazwa = nazwa;
                teksty.append(o);
                break;
            }
            case LiniaLeku::Opakowanie:
                dodaj(t, t.tekst, left + width, fonts::Align::Right, b);
                break;
            case LiniaLeku::Substancja:
                dodaj(t, kCrLf + t.tekst + kCrLf, left + width, fonts::Align::Left, false);
                break;
            case LiniaLeku::DawkaJednorazowa:
            case LiniaLeku::DawkaDobowa:
                y += gInterlinia * milimetr;
                dodaj(t, t.tekst, left + 0.8 * width, fonts::Align::Left, false);
                break;
            default:
                dodaj(t, t.tekst, left + width, fonts::Align::Left, false);
                break;
            }
        }
    }
    const QList<CzescTekstu> czesci = CzesciWObszarze(teksty, dol);
    const QStringList rysowane = TekstyDoRysowania(teksty, czesci);
    plotno.pominieteLeki += PominieteLekiObszaru(teksty, czesci, rysowane);
    for (int i = 0; i < teksty.size(); ++i) {
        const TekstWObszarze& t = teksty.at(i);
        if (czesci.at(i).linii == 0)
            continue;
        plotno.czcionka.pogrubiona = t.pogrubiona;
        if (t.rodzaj == LiniaLeku::Odplatnosc)
            plotno.TextOut(t.ramka.left(), t.ramka.top(), rysowane.at(i));
        else
            plotno.RysujTekstZawijany(t.ramka, rysowane.at(i), t.wyrownanie);
    }
    plotno.czcionka.pogrubiona = false;
}
