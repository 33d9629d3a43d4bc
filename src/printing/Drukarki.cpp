// Printer, tray and paper operations on the program's current printer.
#include "printing/Drukarki.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/printer/Printer.h"
#include "printing/ElementyFormularza.h"

#include <QPageLayout>
#include <QPageSize>

#include <algorithm>
#include <cmath>

// Works on two levels. `PO_Podajniki` switches the current printer and tray and remembers what
// stood before, and `UstawPapierUkladu` and `UkladPoZmianieDrukarki` build on it to put a layout's
// paper on a printer, asking the user when A3 is missing. The other half only calculates:
// `UkladyDrukarkiZainstalowanej` measures the sheets in millimetres, `PoprawkiUkladu` compares the
// forms with them and yields the fields to change, and `WybierzUklad` and `WpiszWartosci` turn
// that into Polish sentences. In those results a missing value means the layout is impossible,
// while an empty list means it fits as it is.
bool PO_Podajniki::PobierzListePodajnikow(const QString& drukarka, QStringList& lista, QList<int>* numery)
{
    lista.clear();
    if (numery)
        numery->clear();
    if (drukarka.isEmpty() || printer::paperNames(drukarka).isEmpty())
        return false;
    const QList<printer::Tray> podajniki = printer::trays(drukarka);
    if (podajniki.isEmpty())
        return false;
    // `lista` and `numery` grow together, so an index into one is valid for the other.
    for (const printer::Tray& p : podajniki) {
        lista << p.name.left(kDlugoscNazwyPodajnika);
        if (numery)
            *numery << p.number;
    }
    return true;
}

bool PO_Podajniki::PobierzListePapierow(const QString& drukarka, QStringList& lista)
{
    lista.clear();
    if (drukarka.isEmpty())
        return false;
    const QStringList papiery = printer::paperNames(drukarka);
    if (papiery.isEmpty())
        return false;
    for (const QString& p : papiery)
        lista << p.left(kDlugoscNazwyPapieru);
    return true;
}

bool PO_Podajniki::ZnajdzPodajnik(const QString& drukarka, const QString& nazwa, int& numer)
{
    if (drukarka.isEmpty())
        return false;
    for (const printer::Tray& p : printer::trays(drukarka)) {
        // The driver's name is cut exactly as `PobierzListePodajnikow` cuts it; otherwise a longer
        // name picked from that list would never be found again. Of two trays that agree in the
        // part kept, the first wins. `numer` is written only on a match.
        if (p.name.left(kDlugoscNazwyPodajnika) == nazwa) {
            numer = p.number;
            return true;
        }
    }
    return false;
}

void PO_Podajniki::ZresetujUstawieniaDrukarki() { printer::resetToDefaults(); }

void PO_Podajniki::UstawPapier(const QString& /*drukarka*/, const QString& ustawienie, int szerokosc,
                               int wysokosc, bool zastosuj)
{
    if (!zastosuj)
        return;
    // For the two VELSANO names the size is merely a switch: the values are not used, but a zero
    // in either sends the call down to portrait A4.
    const bool rozmiar = szerokosc > 0 && wysokosc > 0;
    if (rozmiar && ustawienie == QLatin1String("REC")) {
        printer::setCustomPageSizeMm(szerokosc, wysokosc);
        return;
    }
    if (rozmiar && ustawienie == QLatin1String("VELSANO_A4")) {
        printer::setPageSize(QPageSize(QPageSize::A4));
        printer::setOrientation(QPageLayout::Landscape);
        return;
    }
    if (rozmiar && ustawienie == QLatin1String("VELSANO_A3")) {
        printer::setPageSize(QPageSize(QPageSize::A3));
        printer::setOrientation(QPageLayout::Portrait);
        return;
    }
    printer::setPageSize(QPageSize(QPageSize::A4));
    printer::setOrientation(QPageLayout::Portrait);
}

bool PO_Podajniki::UstawDrukarkeIPodajnikNr(const QString& drukarka, int nrPodajnika)
{
    zmienionoDrukarke = false;
    nazwaDrukarki = drukarka;
    // Read before any switching, since `PrzywrocDrukarkeIPodajnik` selects this index again.
    poprzedniaDrukarka = printer::currentIndex();
    const int indeks = printer::indexOf(drukarka);
    if (indeks < 0)
        return false;
    if (indeks != poprzedniaDrukarka) {
        nowaDrukarka = indeks;
        printer::selectIndex(indeks); // a printer that changes starts from its driver's defaults
        zmienionoDrukarke = true;
    }
    // Equal values in both tray fields tell `PrzywrocDrukarkeIPodajnik` that there is no tray to
    // put back.
    if (nrPodajnika == -1) {
        podajnik = -1;
        poprzedniPodajnik = -1;
    } else {
        // The tray is read after the printer switch, so it is the tray of the printer just
        // selected, not of the one left behind.
        poprzedniPodajnik = printer::currentTray();
        printer::setCurrentTray(nrPodajnika);
        podajnik = nrPodajnika;
    }
    return true;
}

bool PO_Podajniki::UstawDrukarkeIPodajnik(const QString& drukarka, const QString& nazwaPodajnika)
{
    nazwaDrukarki = drukarka;
    if (nazwaPodajnika.isEmpty())
        return UstawDrukarkeIPodajnikNr(drukarka, -1);
    int numer = -1;
    // The tray is looked up by name before anything is selected, so a wrong tray name leaves the
    // current printer as it was.
    if (!ZnajdzPodajnik(drukarka, nazwaPodajnika, numer))
        return false;
    return UstawDrukarkeIPodajnikNr(drukarka, numer);
}

void PO_Podajniki::PrzywrocDrukarkeIPodajnik()
{
    // The tray goes back first, while the printer it belongs to is still current. A second object
    // does it because `UstawDrukarkeIPodajnikNr` rewrites the fields of the object it runs on:
    // finding the printer already current, it would leave `zmienionoDrukarke` false here, and the
    // step below would not return to the earlier printer.
    if (podajnik != poprzedniPodajnik && podajnik != -1) {
        PO_Podajniki tacaPrzedtem;
        tacaPrzedtem.UstawDrukarkeIPodajnikNr(nazwaDrukarki, poprzedniPodajnik);
    }
    if (zmienionoDrukarke)
        printer::selectIndex(poprzedniaDrukarka); // resets the printer it goes back to
}

QString DrukarkaLubDomyslna(const QString& drukarka)
{
    return drukarka.isEmpty() ? printer::defaultName() : drukarka;
}

bool DrukarkaMaPapierA3(const QString& drukarka)
{
    PO_Podajniki podajniki;
    QStringList papiery;
    // The result can be ignored: on failure the list is empty, so a printer that gives no paper
    // names counts as one without A3.
    podajniki.PobierzListePapierow(drukarka, papiery);
    return papiery.contains(QStringLiteral("A3"), Qt::CaseInsensitive);
}

QString PytanieOPapierA3(const QString& drukarka)
{
    return QStringLiteral("Drukarka [") + drukarka +
           QStringLiteral("] nie obsługuje papieru A3. Czy mimo to zmienić liczbę recept na 6?");
}

int UstawPapierUkladu(const QString& drukarka, int uklad)
{
    PO_Podajniki podajniki;
    // This selection is never undone: the local object goes away without
    // `PrzywrocDrukarkeIPodajnik`, and the printer stays current for the caller. It must come
    // before `UstawPapier`, which writes to whichever printer is current.
    podajniki.UstawDrukarkeIPodajnik(drukarka, QString());
    int odpowiedz = dialogs::Yes;
    if (uklad == 1) {
        // The 1, 1 is no paper size; it only passes the above-zero test in `UstawPapier`.
        podajniki.UstawPapier(drukarka, QStringLiteral("VELSANO_A4"), 1, 1, true);
    } else if (uklad == 2) {
        // With no printer named the paper goes to the default printer: that one is asked about.
        const QString ktora = DrukarkaLubDomyslna(drukarka);
        if (!DrukarkaMaPapierA3(ktora))
            odpowiedz = dialogs::question(PytanieOPapierA3(ktora));
        if (odpowiedz == dialogs::Yes)
            podajniki.UstawPapier(drukarka, QStringLiteral("VELSANO_A3"), 1, 1, true);
    }
    return odpowiedz;
}

std::optional<int> UkladPoZmianieDrukarki(const QString& nowa, int uklad, const printer::Snapshot& przedtem)
{
    // By the time the answer is known, `nowa` has already been selected, so calling the change off
    // takes the whole snapshot, not just a printer index.
    switch (UstawPapierUkladu(nowa, uklad)) {
    case dialogs::Cancel:
        printer::restore(przedtem);
        return std::nullopt;
    case dialogs::No:
        // Layout 1 asks no question, so this second call cannot bring up another dialog and its
        // answer needs no check.
        UstawPapierUkladu(nowa, 1);
        return 1;
    default:
        return uklad;
    }
}

TrzyRecepty TrzyReceptyWPoprzek(int margines, double naMm, double lewy, double kartka, double druk)
{
    TrzyRecepty t;
    double x = margines;
    double odstep = 2.0 * margines;
    double marginesDrukarki = 0;
    // `lewy`, `kartka` and `druk` share one unit, and `naMm` converts the chosen margin into it.
    // Take strips of 5 and 7 mm on a 297 mm sheet, so `druk` is 285 and `naMm` 1: the shift is 2
    // and the printer's margin 7. A chosen margin of 10 gives x = 2 + 10 - 7 = 5, which is 10 mm
    // from the paper's edge, gaps of 20 and forms of (285 - 10 - 40) / 3 = 78.3 mm. A margin of 3
    // gives x = 2, gaps of 14 and forms of 84.3 mm.
    if (lewy > 0) {
        const double prawy = kartka - druk - lewy;
        double przesuniecie = 0;
        if (prawy > lewy) {
            przesuniecie = prawy - lewy;
            marginesDrukarki = prawy;
        } else {
            marginesDrukarki = lewy;
        }
        if (margines * naMm >= marginesDrukarki) {
            x = (przesuniecie + margines * naMm - marginesDrukarki) / naMm;
            odstep = 2.0 * margines;
        } else {
            x = przesuniecie / naMm;
            odstep = 2.0 * marginesDrukarki / naMm;
        }
    }
    t.odstepLewy = x;
    t.odstep = odstep;
    // Three forms across the printable width between two margins x and two gaps.
    t.szerokosc = (druk - 2 * x * naMm - 2 * odstep * naMm) * (1.0 / 3.0) / naMm;
    t.marginesDrukarki = marginesDrukarki / naMm;
    return t;
}

namespace {

const std::optional<KartkaUkladu>& kartkaUkladu(const UkladyDrukarki& d, int naStronie)
{
    // A static empty value lets the function return a reference for an unknown layout too. The
    // other references point into `d`, which must outlive them.
    static const std::optional<KartkaUkladu> zadna;
    switch (naStronie) {
    case 1: return d.jedna;
    case 3: return d.trzy;
    case 6: return d.szesc;
    default: return zadna;
    }
}

// Whole millimetres up to `mm` (a hair of rounding spared).
int najwyzej(double mm)
{
    // Without the addition, a difference that comes out as 185.9999999 would be offered as 185
    // instead of 186.
    return int(std::floor(mm + 1e-6));
}

const QString kPoleWysokosci = QStringLiteral("Wysokość");
const QString kPolePrzesuniecia = QStringLiteral("Przesuń dolne recepty (gdy A3) o");
const QString kLiczbaRecept = QStringLiteral("„Liczba recept na stronie”");

QString cytat(const QString& t)
{
    return QStringLiteral("„") + t + QStringLiteral("”");
}

} // namespace

bool UkladMiesciKod(const UkladyDrukarki& d, int naStronie)
{
    const std::optional<KartkaUkladu>& k = kartkaUkladu(d, naStronie);
    if (!k)
        return false;
    const double druk = k->szerokosc - k->lewy - k->prawy;
    if (naStronie == 1)
        return druk >= d.szerokoscKodu;
    // Three and six a sheet share this test, as both have three forms across. The unit is 1.0
    // because the sheet is already in millimetres. With 5 mm strips on a 297 mm sheet the gaps are
    // 10 and a form is (287 - 20) / 3 = 89 mm wide, so a code up to that width passes.
    return TrzyReceptyWPoprzek(kNajmniejszyMargines, 1.0, k->lewy, k->szerokosc, druk).szerokosc >= d.szerokoscKodu;
}

QList<Najwyzej> DopasujDoMiejsca(double rozmiar, double odstep, double miejsce, const QString& poleRozmiaru,
                                 const QString& poleOdstepu)
{
    // With 190 mm of room, a form of 180 at offset 20 gets an offset of at most 10; a form of 200
    // at offset 20 gets offset 0 and size 190. An offset that is already 0 is not listed.
    if (odstep + rozmiar <= miejsce + 1e-6)
        return {};
    if (rozmiar <= miejsce + 1e-6)
        return {{poleOdstepu, std::max(0, najwyzej(miejsce - rozmiar))}};
    QList<Najwyzej> poprawki;
    if (odstep > 0)
        poprawki.append({poleOdstepu, 0});
    poprawki.append({poleRozmiaru, najwyzej(miejsce)});
    return poprawki;
}

std::optional<QList<Najwyzej>> PoprawkiUkladu(const UkladyDrukarki& d, int naStronie, const WymiaryRecepty& w)
{
    // This check also guards the dereference below, and it lets through only 1, 3 and 6, so the
    // `default` branch means six.
    if (!UkladMiesciKod(d, naStronie))
        return std::nullopt;
    const KartkaUkladu& k = *kartkaUkladu(d, naStronie);
    const double drukWPionie = k.wysokosc - k.gorny - k.dolny;
    switch (naStronie) {
    case 1: {
        // One form is placed where its offsets put it. A form narrower than the code has the code
        // from its left edge on.
        QList<Najwyzej> poprawki =
            DopasujDoMiejsca(std::max(w.szerokosc, d.szerokoscKodu), w.odstepLewy, k.szerokosc - k.lewy - k.prawy,
                             QStringLiteral("Szerokość"), QStringLiteral("Odstęp pierwszej recepty od lewej strony"));
        poprawki += DopasujDoMiejsca(w.wysokosc, w.odstepGora, drukWPionie, kPoleWysokosci,
                                     QStringLiteral("Odstęp pierwszej recepty od góry"));
        return poprawki;
    }
    case 3:
        // The empty field name never reaches a notice: with offset 0 a form that fits returns at
        // once, and one that doesn't yields only the height.
        return DopasujDoMiejsca(w.wysokosc, 0, drukWPionie, kPoleWysokosci, QString());
    default:
        // Each row gets half the printable height less the top strip. On a sheet 420 mm high with
        // 5 mm strips that is 410 / 2 - 5 = 200, so a height of 195 allows a row shift of at most
        // 5.
        return DopasujDoMiejsca(w.wysokosc, w.przesuniecieRzedu, drukWPionie / 2 - k.gorny, kPoleWysokosci,
                                kPolePrzesuniecia);
    }
}

std::optional<UkladyDrukarki> UkladyDrukarkiZainstalowanej(const QString& drukarka, int skala, double dpiEkranu,
                                                           const QPageSize& papierJednej,
                                                           QPageLayout::Orientation orientacjaJednej)
{
    const auto kartka = [&drukarka](const QPageSize& papier, QPageLayout::Orientation orientacja, int* dpi) {
        std::optional<KartkaUkladu> k;
        const std::optional<printer::DevicePage> strona = printer::pageOn(drukarka, papier, orientacja);
        if (!strona)
            return k;
        // In the printer's dots, as the forms are placed and measured (Qt lays the printable area
        // in whole points).
        const QRect arkusz = strona->layout.fullRectPixels(strona->dpi);
        const QRect druk = printer::printableRect(strona->layout, strona->dpi);
        const double mm = 25.4 / strona->dpi;
        // `right()` and `bottom()` of a `QRect` lie one dot inside the true edge, but both
        // rectangles share that, so it cancels in the differences. The values follow the field
        // order of `KartkaUkladu`.
        k = KartkaUkladu{arkusz.width() * mm,
                         arkusz.height() * mm,
                         (druk.left() - arkusz.left()) * mm,
                         (druk.top() - arkusz.top()) * mm,
                         (arkusz.right() - druk.right()) * mm,
                         (arkusz.bottom() - druk.bottom()) * mm};
        if (dpi)
            *dpi = strona->dpi;
        return k;
    };
    UkladyDrukarki d;
    int dpi = 0;
    d.jedna = kartka(papierJednej, orientacjaJednej, nullptr);
    d.trzy = kartka(QPageSize(QPageSize::A4), QPageLayout::Landscape, &dpi);
    // The resolution comes from the landscape A4 page and is needed below both as a divisor and
    // for the code's scale, so without it there is no result at all.
    if (!d.jedna || !d.trzy || dpi <= 0 || dpiEkranu <= 0)
        return std::nullopt;
    // Missing A3 is no failure: `szesc` stays empty and `UkladMiesciKod` then refuses six a sheet.
    if (DrukarkaMaPapierA3(drukarka))
        d.szesc = kartka(QPageSize(QPageSize::A3), QPageLayout::Portrait, nullptr);
    // Every prescription number has 22 digits.
    d.szerokoscKodu = SzerokoscKodu(QString(22, QLatin1Char('0')), ModulKodu(skala, dpi / dpiEkranu)) * 25.4 / dpi;
    return d;
}

QString PrzyUkladzie(int naStronie)
{
    switch (naStronie) {
    case 1: return QStringLiteral("Przy jednej recepcie na stronie");
    case 6: return QStringLiteral("Przy 6 receptach na stronie (A3)");
    default: return QStringLiteral("Przy %1 receptach na stronie").arg(naStronie);
    }
}

QString WpiszWartosci(const QList<Najwyzej>& poprawki)
{
    if (poprawki.isEmpty())
        return {};
    QStringList pola;
    for (const Najwyzej& p : poprawki)
        pola << QStringLiteral("w polu ") + cytat(p.pole) +
                    (p.wartosc == 0 ? QStringLiteral(" wartość 0")
                                    : QStringLiteral(" wartość nie większą niż %1").arg(p.wartosc));
    // The last entry is taken off so that it can follow " i " while the earlier ones are joined by
    // commas; with a single entry nothing is left and no joining word appears.
    const QString ostatnie = pola.takeLast();
    return QStringLiteral("wpisz ") + (pola.isEmpty() ? QString() : pola.join(QStringLiteral(", ")) + QStringLiteral(" i ")) +
           ostatnie;
}

QString WybierzUklad(const UkladyDrukarki& d, const WymiaryRecepty& w)
{
    QStringList pasuja;
    QStringList poPoprawkach;
    for (const auto& [naStronie, nazwa] : {std::pair{1, "1"}, std::pair{3, "3"}, std::pair{6, "6 (A3)"}}) {
        // No value drops the layout from the advice altogether, since no change of the fields
        // would make room for the code.
        const std::optional<QList<Najwyzej>> poprawki = PoprawkiUkladu(d, naStronie, w);
        if (!poprawki)
            continue;
        if (poprawki->isEmpty())
            pasuja << cytat(QString::fromLatin1(nazwa));
        else
            poPoprawkach << QStringLiteral("wartość ") + cytat(QString::fromLatin1(nazwa)) + QStringLiteral(" i ") +
                                WpiszWartosci(*poprawki);
    }
    const QString pole = QStringLiteral("wybierz w polu ") + kLiczbaRecept + QLatin1Char(' ');
    if (pasuja.size() == 1)
        return pole + QStringLiteral("wartość ") + pasuja.first();
    if (!pasuja.isEmpty()) {
        const QString ostatni = pasuja.takeLast();
        return pole + QStringLiteral("jedną z wartości: ") + pasuja.join(QStringLiteral(", ")) + QStringLiteral(" lub ") +
               ostatni;
    }
    // None fits at the present size: what each would need.
    if (!poPoprawkach.isEmpty())
        return pole + poPoprawkach.join(QStringLiteral(" lub "));
    return QStringLiteral("wybierz inną drukarkę");
}
