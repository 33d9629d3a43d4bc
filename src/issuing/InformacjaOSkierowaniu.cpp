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
    auto ws = [&](const char* klucz) { return WartoscParametru(skierowanie, QString::fromLatin1(klucz)); };
    auto ww = [&](const char* klucz) { return WartoscParametru(wystawca, QString::fromLatin1(klucz)); };

    const double dpm = punktowNaMm;
    const PolozenieDokumentu p = PolozDokument(recepta.Wymiary, szerokoscObszaru, wysokoscObszaru, dpm, skala, alignH,
                                               alignV, offsetX, offsetY);
    const double u = p.u;
    const int X = p.X, Y = p.Y, W = p.W;
    RysujRamkeDokumentu(plotno, p, ramka, pozycja, 2);
    const Plotno::Granica granica(plotno, QRect(X, Y, W, p.H), u);

    // Drawn twice when the content is long: first only measured, then with the longest wrapped
    // texts cut (ending in "…") so that the signature box stays on the sheet.
    QList<int> linie;          // lines of each wrapped text, in drawing order
    QList<int> wysokosciLinii;  // and their line heights
    QList<int> limity;         // lines each may keep (-1: all)
    QList<bool> zTresci;        // part of the referral's content, cut before the rest
    bool wTresci = false;
    auto rysuj = [&](bool pomiar) -> double {
        int zawiniety = 0; // wrapped texts so far in this pass
        _ReceptaParamItem tytul;
        tytul.Wielkosc = 4.0;
        tytul.Wyrownanie = 1;
        _ReceptaParamItem wiersz;
        wiersz.Wielkosc = 4.0;
        _ReceptaParamItem podpis;
        podpis.Wielkosc = 2.5;
        podpis.Wyrownanie = 1;
        _ReceptaParamSet linia;
        linia.KolorLinii = 0;
        linia.GruboscLinii = 0.5;

        auto tekst = [&](const _ReceptaParamItem& styl, double x, double y, double szer, const QString& t, bool zawijaj) {
            if (!zawijaj)
                return pomiar ? 0.0 : RysujTekstParam(recepta, plotno, x, y, szer, Umiejscowienie::Ponizej, styl, u, t, false);
            const int i = zawiniety++;
            const fonts::WinFont& font = CzcionkaStylu(styl, u);
            const double szerokoscLinii = SzerokoscZawijania(styl, x, szer, u);
            if (pomiar) {
                linie << int(fonts::wrapLines(font, szerokoscLinii, t).size());
                wysokosciLinii << font.cellHeight();
                zTresci << wTresci;
                return y + styl.Y * u + linie.last() * font.cellHeight();
            }
            return RysujTekstParam(recepta, plotno, x, y, szer, Umiejscowienie::Ponizej, styl, u,
                                   PrzytnijDoLinii(font, szerokoscLinii, t, limity.value(i, -1)), true);
        };
        auto pogrubiony = [&](bool b) {
            _ReceptaParamItem s = wiersz;
            s.Pogrubiona = b;
            return s;
        };
        auto separator = [&](double y) {
            if (!pomiar)
                RysujLinieGdiPlus(recepta, plotno, linia, X + 2 * u, y, X + W - 2 * u, y, 1, u);
        };

        // Header.
        tekst(tytul, X, Y + 1 * u, W, QStringLiteral("Informacja o skierowaniu elektronicznym"), false);
        separator(Y + 6 * u);
        _ReceptaParamItem id = tytul;
        id.Wyrownanie = 0;
        tekst(id, X, Y + 7 * u, W, QStringLiteral("ID z.w."), false);
        id.Wyrownanie = 2;
        tekst(id, X, Y + 7 * u, W, QStringLiteral("2.16.840.1.113883.3.4424.7.4.2 432231"), false);
        const double baza = Y + 15 * u + 6 * dpm;
        if (!pomiar)
            RysujKodArkusza(recepta, plotno, X, baza, W, u, false, e.klucz);
        double cur = baza + 3 * dpm;
        double kolumna = 27 * u;

        // Referral rows.
        const QString code = ws("Code");
        const qsizetype k = code.indexOf(QLatin1Char(' ')) + 1;   // 0 without a space
        const QString jednostka = code.mid(k).trimmed() + QStringLiteral(" (") + code.left(k).trimmed() + QLatin1Char(')');
        tekst(pogrubiony(true), X, cur, W, QStringLiteral("Skierowanie do"), false);
        cur = tekst(pogrubiony(true), X + kolumna, cur, W - kolumna, jednostka, true) + 1 * u;
        if (ws("Pilne") == QLatin1String("Tak")) {
            tekst(pogrubiony(false), X, cur, W, QStringLiteral("Priorytet"), false);
            cur = tekst(pogrubiony(false), X + kolumna, cur, W - kolumna, QStringLiteral("przypadek pilny"), true) + 1 * u;
        }
        wiersz.Y = 0;
        tekst(pogrubiony(true), X, cur, W, QStringLiteral("Kod dostępowy"), false);
        tekst(pogrubiony(false), X + kolumna, cur, W, e.kodDostepu.left(4), false);
        cur += 4 * u;
        tekst(pogrubiony(true), X, cur, W, QStringLiteral("Wystawiono"), false);
        tekst(pogrubiony(false), X + kolumna, cur, W, e.dataWystawienia, false);
        cur += 5 * u;
        separator(cur);
        cur += 1 * u;
        kolumna = 20 * u;

        // Patient rows.
        const _PacjentInfo& pac = recepta.Pacjent;
        tekst(pogrubiony(true), X, cur, W, QStringLiteral("Pacjent"), false);
        tekst(pogrubiony(false), X + kolumna, cur, W, pac.imie + QLatin1Char(' ') + pac.nazwisko, false);
        cur += 4 * u;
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
        if (!tozsamosc.isEmpty()) {
            tekst(pogrubiony(false), X + kolumna, cur, W, tozsamosc, false);
            cur += 4 * u;
        }
        if (recepta.ShowPacjentaTelefon) {
            const QString tel = PolaczTeksty(QString(), QString(), QStringLiteral("tel. "), pac.telefon);
            if (!tel.isEmpty())
                tekst(pogrubiony(false), X + kolumna, cur, W, tel, false);
            cur += 4 * u;
        }
        if (recepta.ShowPacjentaAdres) {
            for (const QString& t : {OpisUlicy(pac), OpisMiejscowosci(pac)})
                if (!t.isEmpty()) {
                    tekst(pogrubiony(false), X + kolumna, cur, W, t, false);
                    cur += 4 * u;
                }
        }
        cur += 1 * u;

        // Issuer.
        tekst(pogrubiony(true), X, cur, W, QStringLiteral("Wystawca:"), false);
        cur = tekst(pogrubiony(false), X + kolumna, cur, W - kolumna, OpisWystawcySkierowania(wystawca), true) + 1 * u;
        separator(cur);
        cur += 1 * u;

        // Content of the referral.
        auto czesc = [&](const QString& etykieta, const QString& t) {
            tekst(pogrubiony(true), X, cur, W, etykieta, false);
            cur += 5 * u;
            cur = tekst(pogrubiony(false), X + 2 * u, cur, W - 2 * u, t, true) + 1 * u;
        };
        wTresci = true;
        const QString tresc = tekstCzesci(ws("Tresc"), QStringLiteral(" "));
        if (!tresc.isEmpty())
            cur = tekst(pogrubiony(false), X + 2 * u, cur, W - 2 * u, tresc, true) + 1 * u;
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
        wTresci = false;
        cur += 1 * u;
        separator(cur);
        cur += 1 * u;

        // Issuing person.
        const QString osoba = (ww("imie1Pracownik") + QLatin1Char(' ') + ww("imie2Pracownik")).trimmed() + QLatin1Char(' ') +
                              ww("nazwiskoPracownik") + QLatin1Char(' ') + QStringLiteral("NPWZ ") + ww("idPracownikaExt");
        tekst(pogrubiony(false), X, cur, W, QStringLiteral("Osoba wystawiająca:"), false);
        cur += 5 * u;
        cur = tekst(pogrubiony(false), X + 2 * u, cur, W - 2 * u, osoba, true) + 1 * u;

        // Signature box.
        const double s = cur + 3 * u;
        linia.BezLiniiPrzerywanych = false;
        linia.KolorLiniiPrzerywanej = 0;
        linia.GruboscLiniiPrzerywanej = 0.1;
        linia.DlugoscKreski = 0.5;
        tekst(podpis, X, s + 2 * u, W, QStringLiteral("Oświadczam, że nie realizowałem/am wcześniej w/w skierowania."), false);
        if (!pomiar) {
            RysujLinieGdiPlus(recepta, plotno, linia, X + 6 * u, s + 11 * u, X + W - 6 * u, s + 11 * u, 2, u);
            tekst(podpis, X, s + 12 * u, W, QStringLiteral("podpis osoby wystawiającej"), false);
            linia.GruboscLinii = 0.1;
            RysujLinieGdiPlus(recepta, plotno, linia, X + 4 * u, s, X + W - 4 * u, s, 3, u);
            RysujLinieGdiPlus(recepta, plotno, linia, X + 4 * u, s + 14 * u + 2.5 * dpm, X + W - 4 * u,
                              s + 14 * u + 2.5 * dpm, 3, u);
            RysujLinieGdiPlus(recepta, plotno, linia, X + 4 * u, s, X + 4 * u, s + 14 * u + 2.5 * dpm, 3, u);
            RysujLinieGdiPlus(recepta, plotno, linia, X + W - 4 * u, s, X + W - 4 * u, s + 14 * u + 2.5 * dpm, 3, u);
        }
        const double b = s + 14 * u + 2.5 * dpm;
        return b;
    };


    const double b = rysuj(true);
    double nadmiar = b - (Y + p.H - 2 * u);
    limity = linie;
    while (nadmiar > 0) {
        // The longest text of the content; the unit, issuer and issuing person only when the
        // content is down to a line each.
        int k = -1;
        for (int runda = 0; runda < 2 && k < 0; ++runda)
            for (int i = 0; i < limity.size(); ++i)
                if ((runda == 1 || zTresci.at(i)) && limity.at(i) > 1 && (k < 0 || limity.at(i) > limity.at(k)))
                    k = i;
        if (k < 0)
            break;
        --limity[k];
        nadmiar -= wysokosciLinii.at(k);
    }
    for (int i = 0; i < limity.size(); ++i)
        if (limity.at(i) == linie.at(i))
            limity[i] = -1;
    rysuj(false);
}
