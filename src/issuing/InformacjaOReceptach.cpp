// The e-prescription information sheet: the package's access key and code, patient, issue date,
// issuing person, one block for each prescription with its own key, and the patient's statement.
#include "issuing/ArkuszeInformacyjne.h"

#include "issuing/EDokumenty.h"
#include "issuing/ParametryTekstu.h"
#include "issuing/Plotno.h"
#include "issuing/PomocnikiWydruku.h"
#include "platform/fonts/WinFont.h"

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

void RysujInformacjeOReceptach(const _ReceptaInfo& recepta, Plotno& plotno, double szerokoscObszaru,
                               double wysokoscObszaru, double punktowNaMm, double skala, int alignH, int alignV,
                               double offsetX, double offsetY, int indeks, int pozycja, int, int ramka,
                               bool pokazPesel)
{
    if (indeks < 0 || indeks >= LiczbaERecept(gERecepty))
        return;
    const eReceptaDane& e = PobierzERecepte(gERecepty, indeks);
    const int n = LiczbaELekow(gERecepty, indeks);
    const bool zwarty = n == 4;

    const double dpm = punktowNaMm;
    const PolozenieDokumentu p = PolozDokument(recepta.Wymiary, szerokoscObszaru, wysokoscObszaru, dpm, skala, alignH,
                                               alignV, offsetX, offsetY);
    const double u = p.u;
    const int X = p.X, Y = p.Y, W = p.W, H = p.H;
    RysujRamkeDokumentu(plotno, p, ramka, pozycja, 2);

    _ReceptaParamItem oswiadczenie;
    oswiadczenie.Wielkosc = 2.5;
    oswiadczenie.Wyrownanie = 1;
    _ReceptaParamItem tytul;
    tytul.Wielkosc = 4.0;
    tytul.Wyrownanie = 1;
    _ReceptaParamItem kreski;
    kreski.Wysokosc = zwarty ? 5.0 : 6.0;
    kreski.Y = 0;
    kreski.Wyrownanie = 1;
    _ReceptaParamItem podpisKodu;
    podpisKodu.Wielkosc = zwarty ? 2.5 : 3.0;
    podpisKodu.Y = 0;
    podpisKodu.Wyrownanie = 1;
    _ReceptaParamItem wiersz;
    wiersz.Y = 0;
    wiersz.Wysokosc = 3.0;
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
    tekst(tytul, X, Y + 1 * u, W, tytulTekst);
    separator(Y + 6 * u);
    const double baza = Y + 7 * u + (zwarty ? 5 : 6) * dpm;
    RysujKodKreskowy128C(recepta, plotno, X, baza, W, kreski, podpisKodu, u, e.klucz, e.klucz);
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
    for (int i = 0; i < n; ++i) {
        const eReceptaLek& lek = PobierzELek(gERecepty, indeks, i);
        int numer = i + 1;
        QString zIlu = QString::number(n);
        if (e.podzielona) {
            if (!e.pierwszaCzesc)
                numer += gERecepty.liczbaWPierwszejCzesci;
            zIlu = QStringLiteral("5");
        }
        tekst(styl(true), X, y, W, QStringLiteral("Recepta %1 z %2").arg(numer).arg(zIlu));
        if (lek.proAuctoreFamiliae == QLatin1String("2"))
            tekst(styl(true, true, 2), X, y, W - rezerwa, QStringLiteral("pro familiae"));
        else if (lek.proAuctoreFamiliae == QLatin1String("1"))
            tekst(styl(true, true, 2), X, y, W - rezerwa, QStringLiteral("pro auctore"));
        tekst(styl(true, false, 2, lek.rodzaj == QLatin1String("Rpw") ? 255 : 0), X, y, W, lek.rodzaj);
        y += (3 + 1.5) * u;
        y += (zwarty ? 5 : 6) * dpm;
        RysujKodKreskowy128C(recepta, plotno, X, y, W, kreski, podpisKodu, u, lek.kluczRecepty, lek.kluczRecepty);
        y += (zwarty ? 2.5 : 3) * dpm;
        tekst(styl(false), X, y, W, QStringLiteral("Przepisano"));
        y = tekst(styl(false), X + 20 * u, y, W - 20 * u, lek.dane.trimmed(), true) + 0.3 * u;
        // A date that is not yyyymmdd leaves its row out.
        const QDate od = lek.dataOd.isEmpty() ? QDate() : DataZTekstuRRRRMMDD(lek.dataOd);
        if (od.isValid()) {
            tekst(styl(false), X, y, W, QStringLiteral("Realizacja od"));
            tekst(styl(false), X + 20 * u, y, W - 20 * u, DataSlownie(od));
            y += 3 * u;
        }
        if (lek.rokRealizacji) {
            const QDate start = DataZTekstuRRRRMMDD(lek.dataOd.isEmpty() ? e.dataRealizacji : lek.dataOd);
            if (start.isValid()) {
                tekst(styl(false), X, y, W, QStringLiteral("Realizacja do"));
                tekst(styl(false), X + 20 * u, y, W - 20 * u, DataSlownie(start.addDays(365)));
                y += 3 * u;
            }
        }
        y += zwarty ? 0.3 * u : 2 * u;
        separator(y);
        y += 1 * u;
    }
}
