// The e-prescription information sheet: the package's access key and code, patient, issue date,
// issuing person, one block for each prescription with its own key, and the patient's statement.
#include "issuing/ArkuszeInformacyjne.h"

#include "data/Walidatory.h"
#include "issuing/EDokumenty.h"
#include "issuing/ParametryTekstu.h"
#include "issuing/Plotno.h"
#include "issuing/PomocnikiWydruku.h"
#include "platform/fonts/WinFont.h"
#include "platform/fonts/WrappedText.h"

#include <cmath>
#include <stdexcept>

QString DataSlownie(const QDate& data)
{
    if (!data.isValid())
        return {};
    return data.toString(QStringLiteral("d ")) + gNazwyMiesiecy.value(data.month() - 1) +
           data.toString(QStringLiteral(" yyyy 'r.'"));
}

QDate DataZTekstuRRRRMMDD(const QString& tekst)
{
    if (tekst.size() < 8)
        return {};
    for (int i = 0; i < 8; ++i)
        if (!tekst.at(i).isDigit() || tekst.at(i).unicode() > '9')
            return {};
    return QDate(tekst.left(4).toInt(), tekst.mid(4, 2).toInt(), tekst.mid(6, 2).toInt());
}

namespace {

// "Recepta 2 z 3": a prescription's heading; on a package divided over two sheets the count goes
// on from the first sheet's and ends "z 5".
QString naglowekRecepty(const eReceptaDane& e, int i, int n)
{
    qint64 numer = i + 1;   // counted on from the first sheet's count, which may be anything
    QString zIlu = QString::number(n);
    if (e.podzielona) {
        if (!e.pierwszaCzesc)
            numer += gERecepty.liczbaWPierwszejCzesci;
        zIlu = QStringLiteral("5");
    }
    return QStringLiteral("Recepta %1 z %2").arg(numer).arg(zIlu);
}

// The row style of the sheet: Tahoma 3.5 mm, no offset.
_ReceptaParamItem stylWiersza()
{
    _ReceptaParamItem wiersz;
    wiersz.Y = 0;
    wiersz.Wysokosc = 3.0;
    return wiersz;
}

// The width a prescription's text is wrapped in: its box is X + 20 mm, W - 20 mm wide.
int szerokoscTresci(double u, int W) { return SzerokoscZawijania(stylWiersza(), 20 * u, W - 20 * u, u); }

// The lines of a prescription's text at `u` dots a millimetre.
QStringList linieTresci(const QString& tresc, double u, int W)
{
    return fonts::wrapLines(CzcionkaStylu(stylWiersza(), u), szerokoscTresci(u, W), tresc);
}

// The text cut to its first `linii` lines, the last ending in "…" inside the box.
QString przytnijTresc(const QString& tresc, double u, int W, int linii)
{
    return PrzytnijDoLinii(CzcionkaStylu(stylWiersza(), u), szerokoscTresci(u, W), tresc, linii);
}

// Heights in dots of the sheet's parts at `dpm` dots a millimetre and scale `skala`.
struct MiaryArkusza {
    double u = 0, dpm = 0;
    int W = 0, H = 0;

    // From the top edge to the first prescription block.
    double naglowek(bool zwarty) const
    {
        const double krok = zwarty ? 3.5 * u : 4 * u;
        return 7 * u + (zwarty ? 5 : 6) * dpm + (zwarty ? 2.5 : 3) * dpm + 7 * u + 6 * krok + 0.5 * u;
    }
    // From the top edge to the top of the statement at the foot.
    double stopka() const { return H - 4 * u - 3.1 * 2.5 * dpm; }
    // One prescription's block without its text, and its text's lines.
    double blokBezTresci(const eReceptaLek& lek, bool zwarty) const
    {
        double h = (3 + 1.5) * u + (zwarty ? 5 : 6) * dpm + (zwarty ? 2.5 : 3) * dpm + 0.3 * u;
        if (!lek.dataOd.isEmpty())
            h += 3 * u;
        if (lek.rokRealizacji)
            h += 3 * u;
        return h + (zwarty ? 0.3 * u : 2 * u) + 1 * u;
    }
    double linia() const { return CzcionkaStylu(stylWiersza(), u).cellHeight(); }
    double blok(const eReceptaLek& lek, bool zwarty) const
    {
        return blokBezTresci(lek, zwarty) + linieTresci(lek.dane.trimmed(), u, W).size() * linia();
    }
};

MiaryArkusza miary(const _ReceptyWymiary& wymiary, double dpm, double skala)
{
    MiaryArkusza m;
    m.dpm = dpm;
    m.u = dpm * skala;
    m.W = T(wymiary.SzerRec * dpm * skala);
    m.H = T(wymiary.WysRec * dpm * skala);
    return m;
}

// The resolution the sheets are divided at, whatever the canvas: the preview and every printer
// then show the same prescriptions on the same sheet.
constexpr double kPunktowNaMmPodzialu = 600 / 25.4;

} // namespace

QStringList BledneDatyInformacjiOReceptach(int indeks)
{
    QStringList bledy;
    if (indeks < 0 || indeks >= LiczbaERecept(gERecepty))
        return bledy;
    const eReceptaDane& e = PobierzERecepte(gERecepty, indeks);
    const int n = LiczbaELekow(gERecepty, indeks);
    const QString dokument = QStringLiteral("Dokument %1 (informacja o receptach elektronicznych), „%2”: ");
    for (int i = 0; i < n; ++i) {
        const eReceptaLek& lek = PobierzELek(gERecepty, indeks, i);
        const QString poczatek = dokument.arg(indeks + 1).arg(naglowekRecepty(e, i, n));
        if (!lek.dataOd.isEmpty()) {
            if (!DataZTekstuRRRRMMDD(lek.dataOd).isValid())
                bledy << poczatek + QStringLiteral("data „%1” w wierszu „Realizacja od” nie jest datą w postaci rrrrmmdd.")
                                        .arg(ZnakiWidoczne(lek.dataOd));
        } else if (lek.rokRealizacji) {
            if (e.dataRealizacji.isEmpty())
                bledy << poczatek + QStringLiteral("brak daty, od której liczy się wiersz „Realizacja do”.");
            else if (!DataZTekstuRRRRMMDD(e.dataRealizacji).isValid())
                bledy << poczatek + QStringLiteral("data realizacji pakietu „%1” w wierszu „Realizacja do” nie jest "
                                                   "datą w postaci rrrrmmdd.")
                                        .arg(ZnakiWidoczne(e.dataRealizacji));
        }
    }
    return bledy;
}

QList<CzescInformacjiOReceptach> PodzialInformacjiOReceptach(const _ReceptyWymiary& wymiary, int indeks, double skala)
{
    QList<CzescInformacjiOReceptach> czesci;
    const int n = LiczbaELekow(gERecepty, indeks);
    const eReceptaDane& e = PobierzERecepte(gERecepty, indeks);
    const MiaryArkusza m = miary(wymiary, kPunktowNaMmPodzialu, skala > 0 && std::isfinite(skala) ? skala : 1.0);
    // A millimetre kept free above the statement: the canvas's own resolution may wrap a line
    // differently.
    const double miejsce = m.stopka() - m.u;
    for (int od = 0; od < n || (od == 0 && czesci.isEmpty());) {
        CzescInformacjiOReceptach c;
        c.od = od;
        for (int ile = n - od; ile >= 1 && c.ile == 0; --ile) {
            const bool zwarty = ile == 4;
            double y = m.naglowek(zwarty);
            for (int j = od; j < od + ile && y <= miejsce; ++j)
                y += m.blok(e.pozycje.at(j), zwarty);
            if (y <= miejsce)
                c.ile = ile;
        }
        if (c.ile == 0 && od < n) {
            // Too long even alone: its text is cut to the lines that fit.
            c.ile = 1;
            const eReceptaLek& lek = e.pozycje.at(od);
            const double reszta = miejsce - m.naglowek(false) - m.blokBezTresci(lek, false);
            c.liniiTresci = std::max(1, int(reszta / m.linia()));
        }
        czesci << c;
        od += std::max(1, c.ile);
        if (n == 0)
            break;
    }
    for (int k = 0; k < czesci.size(); ++k) {
        czesci[k].numer = k + 1;
        czesci[k].liczba = int(czesci.size());
    }
    return czesci;
}

void RysujInformacjeOReceptach(const _ReceptaInfo& recepta, Plotno& plotno, double szerokoscObszaru,
                               double wysokoscObszaru, double punktowNaMm, double skala, int alignH, int alignV,
                               double offsetX, double offsetY, int indeks, int pozycja, int naKartce, int ramka,
                               bool pokazPesel)
{
    RysujCzescInformacjiOReceptach(recepta, plotno, szerokoscObszaru, wysokoscObszaru, punktowNaMm, skala, alignH,
                                   alignV, offsetX, offsetY, indeks, pozycja, naKartce, ramka, pokazPesel, 0);
}

void RysujCzescInformacjiOReceptach(const _ReceptaInfo& recepta, Plotno& plotno, double szerokoscObszaru,
                                     double wysokoscObszaru, double punktowNaMm, double skala, int alignH, int alignV,
                                     double offsetX, double offsetY, int indeks, int pozycja, int, int ramka,
                                     bool pokazPesel, int czesc)
{
    if (indeks < 0 || indeks >= LiczbaERecept(gERecepty))
        return;
    // A date that does not read ends the drawing before anything is drawn.
    if (const QStringList bledy = BledneDatyInformacjiOReceptach(indeks); !bledy.isEmpty())
        throw std::runtime_error(bledy.join(QLatin1Char('\n')).toStdString());
    const eReceptaDane& e = PobierzERecepte(gERecepty, indeks);
    const int n = LiczbaELekow(gERecepty, indeks);
    // The prescriptions of this sheet: all of them, or the part that fits above the statement.
    const QList<CzescInformacjiOReceptach> czesci = PodzialInformacjiOReceptach(recepta.Wymiary, indeks, skala);
    if (czesc < 0 || czesc >= czesci.size())
        return;
    const CzescInformacjiOReceptach& tu = czesci.at(czesc);
    const bool zwarty = tu.ile == 4;

    const double dpm = punktowNaMm;
    const PolozenieDokumentu p = PolozDokument(recepta.Wymiary, szerokoscObszaru, wysokoscObszaru, dpm, skala, alignH,
                                               alignV, offsetX, offsetY);
    const double u = p.u;
    const int X = p.X, Y = p.Y, W = p.W, H = p.H;
    RysujRamkeDokumentu(plotno, p, ramka, pozycja, 2);
    const Plotno::Granica granica(plotno, QRect(X, Y, W, H), u);

    _ReceptaParamItem oswiadczenie;
    oswiadczenie.Wielkosc = 2.5;
    oswiadczenie.Wyrownanie = 1;
    _ReceptaParamItem tytul;
    tytul.Wielkosc = 4.0;
    tytul.Wyrownanie = 1;
    const _ReceptaParamItem wiersz = stylWiersza();
    _ReceptaParamSet linia;
    linia.KolorLinii = 0;
    linia.GruboscLinii = 0.5;
    linia.KolorLiniiPrzerywanej = 0;
    linia.GruboscLiniiPrzerywanej = 0.1;
    linia.DlugoscKreski = 0.5;

    auto tekst = [&](const _ReceptaParamItem& styl, double x, double y, double szer, const QString& t, bool zawijaj = false) {
        return RysujTekstParam(recepta, plotno, x, y, szer, Umiejscowienie::Ponizej, styl, u, t, zawijaj);
    };
    auto styl = [&](bool pogrubiona, bool kursywa = false, int wyrownanie = 0, int kolor = 0) {
        _ReceptaParamItem s = wiersz;
        s.Pogrubiona = pogrubiona;
        s.Kursywa = kursywa;
        s.Wyrownanie = wyrownanie;
        s.Kolor = kolor;
        return s;
    };
    auto separator = [&](double y) { RysujLinieGdiPlus(recepta, plotno, linia, X + 2 * u, y, X + W - 2 * u, y, 1, u); };

    // Statement at the foot.
    const double b = Y + H - 4 * u;
    RysujLinieGdiPlus(recepta, plotno, linia, X + 2 * u, b, X + W - 2 * u, b, 2, u);
    tekst(oswiadczenie, X, b - 3.1 * 2.5 * dpm, W, QStringLiteral("Oświadczam, że nie realizowałem/am wcześniej w/w recept."));
    tekst(oswiadczenie, X, b - 2.1 * 2.5 * dpm, W,
          QStringLiteral("Jestem świadomy odpowiedzialności karnej za złożenie fałszywego oświadczenia."));
    tekst(oswiadczenie, X, b + 0.5 * u, W, QStringLiteral("data i podpis"));

    // Header.
    QString tytulTekst = QStringLiteral("Informacja o receptach elektronicznych");
    if (e.podzielona)
        tytulTekst += e.pierwszaCzesc ? QStringLiteral(" 1/2") : QStringLiteral(" 2/2");
    // A part of a divided package that itself takes more sheets numbers them too: no two sheets
    // of a package carry one title.
    if (tu.liczba > 1)
        tytulTekst += (e.podzielona ? QStringLiteral(", arkusz %1/%2") : QStringLiteral(" %1/%2")).arg(tu.numer).arg(tu.liczba);
    tekst(tytul, X, Y + 1 * u, W, tytulTekst);
    separator(Y + 6 * u);
    const double baza = Y + 7 * u + (zwarty ? 5 : 6) * dpm;
    RysujKodArkusza(recepta, plotno, X, baza, W, u, zwarty, e.klucz);
    double cur = baza + (zwarty ? 2.5 : 3) * dpm;
    tytul.Wielkosc = 2.5;
    tytul.Y = 0;
    tekst(tytul, X, cur, W, QStringLiteral("Informacja umożliwia realizację recept elektronicznych,"));
    tekst(tytul, X, cur + 2.5 * u, W, QStringLiteral("nie zastępując jednak ich treści"));
    separator(cur + 6 * u);
    cur += 7 * u;

    // Rows: four labels, six values.
    const double krok = zwarty ? 3.5 * u : 4 * u;
    const QStringList etykiety = {QStringLiteral("Kod dostępowy"), QStringLiteral("Pacjent"), QStringLiteral("Wystawiono"),
                                  QStringLiteral("Wystawca")};
    for (int k = 0; k < etykiety.size(); ++k)
        tekst(styl(false), X, cur + k * krok, W, etykiety.at(k));
    const QStringList wystawca = WczytajLinie(recepta.Wystawca.ereceptadane);
    auto ww = [&](const char* klucz) { return WartoscParametru(wystawca, QString::fromLatin1(klucz)); };
    const QString typ = ww("_TypWystawcyDokumentu");
    QString telefon;
    if (typ == QLatin1String("1"))
        telefon = QStringLiteral("tel. ") + ww("tel_praktyki");
    else if (typ == QLatin1String("2") || typ == QLatin1String("3"))
        telefon = QStringLiteral("tel. ") + ww("tel_podmiotu");
    for (const eReceptaLek& lek : e.pozycje)
        if (lek.proAuctoreFamiliae == QLatin1String("1") || lek.proAuctoreFamiliae == QLatin1String("2")) {
            telefon = QStringLiteral("tel. ") + ww("numerTelefonu_zamieszkania_wystawcy");
            break;
        }
    const QString kod = pokazPesel ? e.kodDostepu.left(4) + QLatin1Char(' ') + e.kodDostepu.mid(4, 100) : e.kodDostepu.left(4);
    const QStringList wartosci = {
        kod,
        recepta.Pacjent.imie + QLatin1Char(' ') + recepta.Pacjent.nazwisko,
        e.dataWystawienia,
        (ww("imie1Pracownik") + QLatin1Char(' ') + ww("imie2Pracownik")).trimmed() + QLatin1Char(' ') + ww("nazwiskoPracownik"),
        QStringLiteral("NPWZ ") + ww("idPracownikaExt"),
        telefon,
    };
    for (const QString& w : wartosci) {
        tekst(styl(true), X + 20 * u, cur, W - 20 * u, w);
        cur += krok;
    }
    separator(cur);
    double y = cur + 0.5 * u;

    // One block for each prescription.
    const fonts::WinFont& kursywa = fonts::WinFont::sharedCell(wiersz.Czcionka, T(wiersz.Wielkosc * u), true, true);
    const double rezerwa = kursywa.width(QStringLiteral("  Rpw  "));
    for (int i = tu.od; i < tu.od + tu.ile; ++i) {
        const eReceptaLek& lek = PobierzELek(gERecepty, indeks, i);
        tekst(styl(true), X, y, W, naglowekRecepty(e, i, n));
        if (lek.proAuctoreFamiliae == QLatin1String("2"))
            tekst(styl(true, true, 2), X, y, W - rezerwa, QStringLiteral("pro familiae"));
        else if (lek.proAuctoreFamiliae == QLatin1String("1"))
            tekst(styl(true, true, 2), X, y, W - rezerwa, QStringLiteral("pro auctore"));
        tekst(styl(true, false, 2, lek.rodzaj == QLatin1String("Rpw") ? 255 : 0), X, y, W, lek.rodzaj);
        y += (3 + 1.5) * u;
        y += (zwarty ? 5 : 6) * dpm;
        RysujKodArkusza(recepta, plotno, X, y, W, u, zwarty, lek.kluczRecepty);
        y += (zwarty ? 2.5 : 3) * dpm;
        tekst(styl(false), X, y, W, QStringLiteral("Przepisano"));
        y = tekst(styl(false), X + 20 * u, y, W - 20 * u, przytnijTresc(lek.dane.trimmed(), u, W, tu.liniiTresci), true) +
            0.3 * u;
        // Every date reads here: a sheet with one that does not is stopped above.
        if (!lek.dataOd.isEmpty()) {
            tekst(styl(false), X, y, W, QStringLiteral("Realizacja od"));
            tekst(styl(false), X + 20 * u, y, W - 20 * u, DataSlownie(DataZTekstuRRRRMMDD(lek.dataOd)));
            y += 3 * u;
        }
        if (lek.rokRealizacji) {
            const QDate start = DataZTekstuRRRRMMDD(lek.dataOd.isEmpty() ? e.dataRealizacji : lek.dataOd);
            tekst(styl(false), X, y, W, QStringLiteral("Realizacja do"));
            tekst(styl(false), X + 20 * u, y, W - 20 * u, DataSlownie(start.addDays(365)));
            y += 3 * u;
        }
        y += zwarty ? 0.3 * u : 2 * u;
        separator(y);
        y += 1 * u;
    }
}
