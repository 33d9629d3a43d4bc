// The e-referral information sheet: access key as a Code 128 barcode, access code, the unit
// referred to, patient, issuer, the referral's content and the signature box.
#include "issuing/ArkuszeInformacyjne.h"

#include "data/DataModuleFak.h"
#include "issuing/EDokumenty.h"
#include "issuing/ParametryTekstu.h"
#include "issuing/Plotno.h"
#include "issuing/PomocnikiWydruku.h"
#include "platform/fonts/WinFont.h"
#include "platform/fonts/WrappedText.h"

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// A value made for the sheet: "#$#" breaks become the joiner, blanks around trimmed.
QString tekstCzesci(const QString& wartosc, const QString& laczenie)
{
    QString t = wartosc.trimmed();
    t.replace(QStringLiteral("#$#"), kCRLF);
    t = t.trimmed();
    t.replace(kCRLF, laczenie);
    return t.trimmed();
}

QString strona(const QString& s)
{
    if (s == QLatin1String("1"))
        return QStringLiteral(" - strona: Lewa");
    if (s == QLatin1String("2"))
        return QStringLiteral(" - strona: Prawa");
    if (s == QLatin1String("3"))
        return QStringLiteral(" - strona: Lewa i prawa");
    return {};
}

// "Wpis OIL " for a medical chamber (identifier from "2.4"), else "Wpis OIPIP ", and the part of
// the chamber's name from " w " on.
QString tekstIzby(const QString& izba)
{
    const QString poczatek = izba.startsWith(QLatin1String("2.4")) ? QStringLiteral("Wpis OIL ") : QStringLiteral("Wpis OIPIP ");
    const qsizetype w = izba.indexOf(QLatin1String(" w "));
    return poczatek + (w < 0 ? izba : izba.mid(w, 1000)).trimmed();
}

} // namespace

QString OpisWystawcySkierowania(const QStringList& l)
{
    auto v = [&](const char* klucz) { return WartoscParametru(l, QString::fromLatin1(klucz)); };
    const QString typ = v("_TypWystawcyDokumentu");
    QString nazwa, wpis, regon, telefon, ulica, dom, lokal, kod, miasto;
    if (typ == QLatin1String("1")) {
        nazwa = v("nazwa_praktyki");
        wpis = tekstIzby(v("izba_praktyki")) + QLatin1Char(' ') + v("nrKsiegiRejestrowej") + QLatin1Char('-') +
               v("nrKsiegiRejestrowejNumer");
        regon = v("numerRegon_praktyki");
        telefon = v("tel_praktyki");
        ulica = v("ulica_praktyki_miejsce_pracy");
        dom = v("numerDomu_praktyki_miejsce_pracy");
        lokal = v("numerLokalu_praktyki_miejsce_pracy");
        kod = v("kod_pocztowy_praktyki_miejsce_pracy");
        miasto = v("miasto_praktyki_miejsce_pracy");
    } else if (typ == QLatin1String("2") || typ == QLatin1String("3")) {
        nazwa = v("nazwa_podmiotu") + kCRLF + v("nazwa_podmiotu_jedn_komorka");
        wpis = QStringLiteral("cz. I-VII sys. kod. res. ") + v("idPodmiotuExt") + QLatin1Char('-') + v("nrKsiegiRejestrowejNumer");
        regon = v("regon14_podmiotu");
        telefon = v("tel_podmiotu");
        ulica = v("ulica_podmiotu");
        dom = v("numerDomu_podmiotu");
        lokal = v("numerLokalu_podmiotu");
        kod = v("kod_pocztowy_podmiotu");
        miasto = v("miasto_podmiotu");
    }
    const QString spacja = QStringLiteral(" ");
    const QString adresUlicy = PolaczTeksty(PolaczTeksty(ulica, spacja, {}, dom), spacja, {}, lokal);
    const QString miejsce = PolaczTeksty(kod, spacja, {}, miasto);
    const QString adres = PolaczTeksty(adresUlicy, QStringLiteral(", "), {}, miejsce);
    QString t = nazwa;
    t = PolaczTeksty(t, kCRLF, {}, wpis);
    t = PolaczTeksty(t, kCRLF, QStringLiteral("REGON: "), regon);
    t = PolaczTeksty(t, kCRLF, QStringLiteral("tel: "), telefon);
    t = PolaczTeksty(t, kCRLF, {}, adres);
    t = PolaczTeksty(t, kCRLF, QStringLiteral("Umowa NFZ: "), v("refundacja_umowa_skierowanie"));
    return t;
}

namespace {

// One row of the sheet under its key, as the running position `cur` meets it: a label at the left
// edge, a value beside or under it, a separator line, or a gap.
struct Wiersz {
    enum class Rodzaj { Tekst, Separator, Odstep };
    Rodzaj rodzaj = Rodzaj::Tekst;
    QString etykieta;              // one line at (X, cur) across the sheet; none when empty
    _ReceptaParamItem stylEtykiety;
    double podEtykieta = 0;        // the value starts this much below the label
    bool wartosc = true;           // false: nothing beside the label, the row still takes its room
    QString tekst;
    _ReceptaParamItem styl;
    double lewa = 0;               // the value's box: from X + lewa, `szerokosc` wide
    double szerokosc = 0;
    bool zawijaj = false;          // word-wrapped (the row goes on below its lines), else one line
    double po = 0;                 // then: below a wrapped value's end, else below the row's top
    bool zTresci = false;          // part of the referral's content: cut before the rest
};

// A line across the sheet at the running position, then `po` below it.
Wiersz wierszSeparatora(double po)
{
    Wiersz w;
    w.rodzaj = Wiersz::Rodzaj::Separator;
    w.po = po;
    return w;
}

Wiersz wierszOdstepu(double po)
{
    Wiersz w;
    w.rodzaj = Wiersz::Rodzaj::Odstep;
    w.po = po;
    return w;
}

// The rows of the sheet under the key of entry `e`, top to bottom: the referral, the patient, the
// issuer, the referral's content and the issuing person; u dots a millimetre, the sheet W wide.
QList<Wiersz> wierszeSkierowania(const _ReceptaInfo& recepta, const eReceptaDane& e, const QStringList& skierowanie,
                                 const QStringList& wystawca, double u, int W, bool pokazPesel)
{
    auto ws = [&](const char* klucz) { return WartoscParametru(skierowanie, QString::fromLatin1(klucz)); };
    auto ww = [&](const char* klucz) { return WartoscParametru(wystawca, QString::fromLatin1(klucz)); };
    _ReceptaParamItem wiersz;
    wiersz.Wielkosc = 4.0;
    auto pogrubiony = [&](bool b) {
        _ReceptaParamItem s = wiersz;
        s.Pogrubiona = b;
        return s;
    };
    QList<Wiersz> wiersze;
    double kolumna = 27 * u;   // the label column
    auto dodaj = [&](const QString& etykieta, bool pogrubionaEtykieta, double podEtykieta, const QString& tekst,
                     bool pogrubiona, double lewa, double szerokosc, bool zawijaj, double po) -> Wiersz& {
        Wiersz w;
        w.etykieta = etykieta;
        w.stylEtykiety = pogrubiony(pogrubionaEtykieta);
        w.podEtykieta = podEtykieta;
        w.tekst = tekst;
        w.styl = pogrubiony(pogrubiona);
        w.lewa = lewa;
        w.szerokosc = szerokosc;
        w.zawijaj = zawijaj;
        w.po = po;
        wiersze << w;
        return wiersze.last();
    };

    // Referral: the unit is its name and, in brackets, its code ("Code" is the code, a blank, the name).
    const QString code = ws("Code");
    const qsizetype k = code.indexOf(QLatin1Char(' ')) + 1;   // 0 without a space
    const QString jednostka = code.mid(k).trimmed() + QStringLiteral(" (") + code.left(k).trimmed() + QLatin1Char(')');
    dodaj(QStringLiteral("Skierowanie do"), true, 0, jednostka, true, kolumna, W - kolumna, true, 1 * u);
    if (ws("Pilne") == QLatin1String("Tak"))
        dodaj(QStringLiteral("Priorytet"), false, 0, QStringLiteral("przypadek pilny"), false, kolumna, W - kolumna, true,
              1 * u);
    wiersz.Y = 0;
    dodaj(QStringLiteral("Kod dostępowy"), true, 0, e.kodDostepu.left(4), false, kolumna, W, false, 4 * u);
    dodaj(QStringLiteral("Wystawiono"), true, 0, e.dataWystawienia, false, kolumna, W, false, 5 * u);
    wiersze << wierszSeparatora(1 * u);
    kolumna = 20 * u;

    // Patient.
    const _PacjentInfo& pac = recepta.Pacjent;
    auto wierszPacjenta = [&](const QString& etykieta, const QString& tekst) -> Wiersz& {
        return dodaj(etykieta, true, 0, tekst, false, kolumna, W, false, 4 * u);
    };
    wierszPacjenta(QStringLiteral("Pacjent"), pac.imie + QLatin1Char(' ') + pac.nazwisko);
    QString tozsamosc;
    if (pokazPesel) {
        tozsamosc = PolaczTeksty(tozsamosc, QStringLiteral(" "), QStringLiteral("PESEL: "), pac.pesel);
        if (pac.pesel.isEmpty()) {
            tozsamosc = PolaczTeksty(tozsamosc, QStringLiteral(", "), QStringLiteral("ur. "), pac.data_ur);
            if (pac.plec == QLatin1String("F"))
                tozsamosc = PolaczTeksty(tozsamosc, QStringLiteral(", "), QStringLiteral("płeć. "), QStringLiteral("K"));
            else if (pac.plec == QLatin1String("M"))
                tozsamosc = PolaczTeksty(tozsamosc, QStringLiteral(", "), QStringLiteral("płeć. "), QStringLiteral("M"));
        }
    }
    if (!tozsamosc.isEmpty())
        wierszPacjenta(QString(), tozsamosc);
    if (recepta.ShowPacjentaTelefon) {
        const QString tel = PolaczTeksty(QString(), QString(), QStringLiteral("tel. "), pac.telefon);
        wierszPacjenta(QString(), tel).wartosc = !tel.isEmpty();   // its room even without a number
    }
    if (recepta.ShowPacjentaAdres) {
        for (const QString& t : {OpisUlicy(pac), OpisMiejscowosci(pac)})
            if (!t.isEmpty())
                wierszPacjenta(QString(), t);
    }
    wiersze << wierszOdstepu(1 * u);

    // Issuer.
    dodaj(QStringLiteral("Wystawca:"), true, 0, OpisWystawcySkierowania(wystawca), false, kolumna, W - kolumna, true,
          1 * u);
    wiersze << wierszSeparatora(1 * u);

    // Content of the referral: the text alone, then the labelled parts, each under its label.
    auto czesc = [&](const QString& etykieta, const QString& t) {
        dodaj(etykieta, true, 5 * u, t, false, 2 * u, W - 2 * u, true, 1 * u).zTresci = true;
    };
    const QString tresc = tekstCzesci(ws("Tresc"), QStringLiteral(" "));
    if (!tresc.isEmpty())
        dodaj(QString(), false, 0, tresc, false, 2 * u, W - 2 * u, true, 1 * u).zTresci = true;
    QString d1 = ws("Rozpoznanie1"), d2 = ws("Rozpoznanie2");
    if (!d1.isEmpty())
        d1 += strona(ws("Rozpoznanie1Strona"));
    if (!d2.isEmpty())
        d2 += strona(ws("Rozpoznanie2Strona"));
    czesc(QStringLiteral("Rozpoznania"), PolaczTeksty(d1, QString(), QStringLiteral(", "), d2));
    struct Czesc { const char* klucz; const char* etykieta; const char* laczenie; bool pokaz; };
    const Czesc czesci[] = {
        {"Badania", "Badania do wykonania:", ", ", true},
        {"CelPorady", "Uzasadnienie:", " ", true},
        {"BadaniaWykonane", "Badania dotychczas wykonane:", " ", recepta.ShowBadaniaWykonane},
        {"WynikiBadan", "Aktualne wyniki badań:", " ", recepta.ShowWynikiBadan},
        {"Zalaczniki", "Załączniki:", " ", recepta.ShowZalaczniki},
    };
    for (const Czesc& c : czesci) {
        if (!c.pokaz)
            continue;
        const QString t = tekstCzesci(ws(c.klucz), QString::fromLatin1(c.laczenie));
        if (!t.isEmpty())
            czesc(QString::fromUtf8(c.etykieta), t);
    }
    wiersze << wierszOdstepu(1 * u) << wierszSeparatora(1 * u);

    // Issuing person.
    const QString osoba = (ww("imie1Pracownik") + QLatin1Char(' ') + ww("imie2Pracownik")).trimmed() + QLatin1Char(' ') +
                          ww("nazwiskoPracownik") + QLatin1Char(' ') + QStringLiteral("NPWZ ") + ww("idPracownikaExt");
    dodaj(QStringLiteral("Osoba wystawiająca:"), false, 5 * u, osoba, false, 2 * u, W - 2 * u, true, 1 * u);

    return wiersze;
}

// First pass: the lines each wrapped value takes in its box (0 for the other rows), and the
// position where the rows starting at `cur` end.
double zmierzWiersze(const QList<Wiersz>& wiersze, int X, double u, double cur, QList<int>& linie)
{
    linie = QList<int>(wiersze.size(), 0);
    for (int i = 0; i < wiersze.size(); ++i) {
        const Wiersz& w = wiersze.at(i);
        cur += w.podEtykieta;
        if (w.zawijaj) {
            const fonts::WinFont& font = CzcionkaStylu(w.styl, u);
            linie[i] = int(fonts::wrapLines(font, SzerokoscZawijania(w.styl, X + w.lewa, w.szerokosc, u), w.tekst).size());
            cur = cur + w.styl.Y * u + linie.at(i) * font.cellHeight() + w.po;
        } else {
            cur += w.po;
        }
    }
    return cur;
}

// The lines each wrapped value keeps when the rows end `nadmiar` dots too low: the longest loses
// a line at a time, those of the content first; the unit, issuer and issuing person only when the
// content is down to a line each.
QList<int> liniePoSkroceniu(const QList<Wiersz>& wiersze, const QList<int>& linie, double nadmiar, double u)
{
    QList<int> limity = linie;
    while (nadmiar > 0) {
        int k = -1;
        for (int runda = 0; runda < 2 && k < 0; ++runda)
            for (int i = 0; i < limity.size(); ++i)
                if (wiersze.at(i).zawijaj && (runda == 1 || wiersze.at(i).zTresci) && limity.at(i) > 1 &&
                    (k < 0 || limity.at(i) > limity.at(k)))
                    k = i;
        if (k < 0)
            break;
        --limity[k];
        nadmiar -= CzcionkaStylu(wiersze.at(k).styl, u).cellHeight();
    }
    return limity;
}

// Second pass: the rows from `cur`, a wrapped value cut to the lines it keeps (the last ending in
// "…"); separators in the line style. Returns where they end.
double rysujWiersze(const _ReceptaInfo& recepta, Plotno& plotno, const QList<Wiersz>& wiersze, const QList<int>& linie,
                    const QList<int>& limity, const _ReceptaParamSet& linia, int X, int W, double u, double cur)
{
    auto tekst = [&](const _ReceptaParamItem& styl, double x, double y, double szer, const QString& t, bool zawijaj) {
        return RysujTekstParam(recepta, plotno, x, y, szer, Umiejscowienie::Ponizej, styl, u, t, zawijaj);
    };
    for (int i = 0; i < wiersze.size(); ++i) {
        const Wiersz& w = wiersze.at(i);
        switch (w.rodzaj) {
        case Wiersz::Rodzaj::Separator:
            RysujLinieGdiPlus(recepta, plotno, linia, X + 2 * u, cur, X + W - 2 * u, cur, 1, u);
            cur += w.po;
            continue;
        case Wiersz::Rodzaj::Odstep:
            cur += w.po;
            continue;
        case Wiersz::Rodzaj::Tekst:
            break;
        }
        if (!w.etykieta.isEmpty())
            tekst(w.stylEtykiety, X, cur, W, w.etykieta, false);
        cur += w.podEtykieta;
        if (!w.zawijaj) {
            if (w.wartosc)
                tekst(w.styl, X + w.lewa, cur, w.szerokosc, w.tekst, false);
            cur += w.po;
            continue;
        }
        const fonts::WinFont& font = CzcionkaStylu(w.styl, u);
        const int ile = limity.at(i) == linie.at(i) ? -1 : limity.at(i);
        cur = tekst(w.styl, X + w.lewa, cur, w.szerokosc,
                    PrzytnijDoLinii(font, SzerokoscZawijania(w.styl, X + w.lewa, w.szerokosc, u), w.tekst, ile), true) +
              w.po;
    }
    return cur;
}

} // namespace

void RysujInformacjeOSkierowaniu(const _ReceptaInfo& recepta, Plotno& plotno, double szerokoscObszaru,
                                 double wysokoscObszaru, double punktowNaMm, double skala, int alignH, int alignV,
                                 double offsetX, double offsetY, int indeks, int pozycja, int, int ramka,
                                 bool pokazPesel)
{
    if (indeks < 0 || indeks >= LiczbaERecept(gERecepty))
        return;
    const eReceptaDane& e = PobierzERecepte(gERecepty, indeks);
    const QStringList skierowanie = WczytajLinie(PobierzELek(gERecepty, indeks, 0).dane);
    const QStringList wystawca = WczytajLinie(recepta.Wystawca.ereceptadane);

    const double dpm = punktowNaMm;
    const PolozenieDokumentu p = PolozDokument(recepta.Wymiary, szerokoscObszaru, wysokoscObszaru, dpm, skala, alignH,
                                               alignV, offsetX, offsetY);
    const double u = p.u;
    const int X = p.X, Y = p.Y, W = p.W;
    const double baza = Y + 15 * u + 6 * dpm;   // the key's base line; the rows start 3 mm under it
    // The signature box under the rows: its top and bottom from where they end.
    auto gornaRamki = [&](double cur) { return cur + 3 * u; };
    auto dolnaRamki = [&](double s) { return s + 14 * u + 2.5 * dpm; };

    // All rows measured first: when they would push the signature box off the sheet, the longest
    // wrapped texts are cut so that it stays on.
    const QList<Wiersz> wiersze = wierszeSkierowania(recepta, e, skierowanie, wystawca, u, W, pokazPesel);
    QList<int> linie;
    const double koniec = zmierzWiersze(wiersze, X, u, baza + 3 * dpm, linie);
    const QList<int> limity = liniePoSkroceniu(wiersze, linie, dolnaRamki(gornaRamki(koniec)) - (Y + p.H - 2 * u), u);

    // Then drawn: frame, header, key, rows, signature box.
    _ReceptaParamItem tytul;
    tytul.Wielkosc = 4.0;
    tytul.Wyrownanie = 1;
    _ReceptaParamItem podpis;
    podpis.Wielkosc = 2.5;
    podpis.Wyrownanie = 1;
    _ReceptaParamSet linia;
    linia.KolorLinii = 0;
    linia.GruboscLinii = 0.5;
    auto tekst = [&](const _ReceptaParamItem& styl, double x, double y, const QString& t) {
        RysujTekstParam(recepta, plotno, x, y, W, Umiejscowienie::Ponizej, styl, u, t, false);
    };

    RysujRamkeDokumentu(plotno, p, ramka, pozycja, 2);
    const Plotno::Granica granica(plotno, QRect(X, Y, W, p.H), u);
    tekst(tytul, X, Y + 1 * u, QStringLiteral("Informacja o skierowaniu elektronicznym"));
    RysujLinieGdiPlus(recepta, plotno, linia, X + 2 * u, Y + 6 * u, X + W - 2 * u, Y + 6 * u, 1, u);
    _ReceptaParamItem id = tytul;
    id.Wyrownanie = 0;
    tekst(id, X, Y + 7 * u, QStringLiteral("ID z.w."));
    id.Wyrownanie = 2;
    tekst(id, X, Y + 7 * u, QStringLiteral("2.16.840.1.113883.3.4424.7.4.2 432231"));
    RysujKodArkusza(recepta, plotno, X, baza, W, u, false, e.klucz);
    const double cur = rysujWiersze(recepta, plotno, wiersze, linie, limity, linia, X, W, u, baza + 3 * dpm);

    const double s = gornaRamki(cur);
    const double b = dolnaRamki(s);
    linia.BezLiniiPrzerywanych = false;
    linia.KolorLiniiPrzerywanej = 0;
    linia.GruboscLiniiPrzerywanej = 0.1;
    linia.DlugoscKreski = 0.5;
    tekst(podpis, X, s + 2 * u, QStringLiteral("Oświadczam, że nie realizowałem/am wcześniej w/w skierowania."));
    RysujLinieGdiPlus(recepta, plotno, linia, X + 6 * u, s + 11 * u, X + W - 6 * u, s + 11 * u, 2, u);
    tekst(podpis, X, s + 12 * u, QStringLiteral("podpis osoby wystawiającej"));
    linia.GruboscLinii = 0.1;
    RysujLinieGdiPlus(recepta, plotno, linia, X + 4 * u, s, X + W - 4 * u, s, 3, u);
    RysujLinieGdiPlus(recepta, plotno, linia, X + 4 * u, b, X + W - 4 * u, b, 3, u);
    RysujLinieGdiPlus(recepta, plotno, linia, X + 4 * u, s, X + 4 * u, b, 3, u);
    RysujLinieGdiPlus(recepta, plotno, linia, X + W - 4 * u, s, X + W - 4 * u, b, 3, u);
}
