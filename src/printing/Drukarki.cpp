// Printer, tray and paper operations on the program's current printer.
#include "printing/Drukarki.h"

#include "platform/printer/Printer.h"
#include "printing/ElementyFormularza.h"

#include <QPageLayout>
#include <QPageSize>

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
    poprzedniaDrukarka = printer::currentIndex();
    const int indeks = printer::indexOf(drukarka);
    if (indeks < 0)
        return false;
    if (indeks != poprzedniaDrukarka) {
        nowaDrukarka = indeks;
        printer::selectIndex(indeks); // a printer that changes starts from its driver's defaults
        zmienionoDrukarke = true;
    }
    if (nrPodajnika == -1) {
        podajnik = -1;
        poprzedniPodajnik = -1;
    } else {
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
    if (!ZnajdzPodajnik(drukarka, nazwaPodajnika, numer))
        return false;
    return UstawDrukarkeIPodajnikNr(drukarka, numer);
}

void PO_Podajniki::PrzywrocDrukarkeIPodajnik()
{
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
    podajniki.PobierzListePapierow(drukarka, papiery);
    return papiery.contains(QStringLiteral("A3"), Qt::CaseInsensitive);
}

QString PytanieOPapierA3(const QString& drukarka)
{
    return QStringLiteral("Drukarka [") + drukarka +
           QStringLiteral("] nie obsługuje papieru A3. Czy mimo to zmienić liczbę recept na 6?");
}

TrzyRecepty TrzyReceptyWPoprzek(int margines, double naMm, double lewy, double kartka, double druk)
{
    TrzyRecepty t;
    double x = margines;
    double odstep = 2.0 * margines;
    double marginesDrukarki = 0;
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

bool UkladMiesciKod(const UkladyDrukarki& d, int naStronie)
{
    const std::optional<KartkaUkladu>& k = naStronie == 1 ? d.jedna : naStronie == 3 ? d.trzy : d.szesc;
    if ((naStronie != 1 && naStronie != 3 && naStronie != 6) || !k)
        return false;
    const double druk = k->szerokosc - k->lewy - k->prawy;
    if (naStronie == 1)
        return druk >= d.szerokoscKodu;
    return TrzyReceptyWPoprzek(kNajmniejszyMargines, 1.0, k->lewy, k->szerokosc, druk).szerokosc >= d.szerokoscKodu;
}

QStringList UkladyMieszczaceKod(const UkladyDrukarki& d)
{
    QStringList uklady;
    for (const auto& [naStronie, nazwa] : {std::pair{1, "1"}, std::pair{3, "3"}, std::pair{6, "6 (A3)"}})
        if (UkladMiesciKod(d, naStronie))
            uklady << QString::fromLatin1(nazwa);
    return uklady;
}

std::optional<UkladyDrukarki> UkladyDrukarkiZainstalowanej(const QString& drukarka, int skala, double dpiEkranu)
{
    const auto kartka = [&drukarka](QPageSize::PageSizeId papier, QPageLayout::Orientation orientacja, int* dpi) {
        std::optional<KartkaUkladu> k;
        const std::optional<printer::DevicePage> strona = printer::pageOn(drukarka, QPageSize(papier), orientacja);
        if (!strona)
            return k;
        const QMarginsF paski = strona->layout.margins(QPageLayout::Millimeter);
        k = KartkaUkladu{strona->layout.fullRect(QPageLayout::Millimeter).width(), paski.left(), paski.right()};
        if (dpi)
            *dpi = strona->dpi;
        return k;
    };
    UkladyDrukarki d;
    int dpi = 0;
    d.jedna = kartka(QPageSize::A4, QPageLayout::Portrait, nullptr);
    d.trzy = kartka(QPageSize::A4, QPageLayout::Landscape, &dpi);
    if (!d.jedna || !d.trzy || dpi <= 0 || dpiEkranu <= 0)
        return std::nullopt;
    if (DrukarkaMaPapierA3(drukarka))
        d.szesc = kartka(QPageSize::A3, QPageLayout::Portrait, nullptr);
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

QString WybierzUklad(const QStringList& uklady)
{
    if (uklady.isEmpty())
        return QStringLiteral("wybierz inną drukarkę");
    QStringList cytaty;
    for (const QString& u : uklady)
        cytaty << QStringLiteral("„") + u + QStringLiteral("”");
    const QString pole = QStringLiteral("wybierz w polu „Liczba recept na stronie” ");
    if (cytaty.size() == 1)
        return pole + QStringLiteral("wartość ") + cytaty.first();
    const QString ostatni = cytaty.takeLast();
    return pole + QStringLiteral("jedną z wartości: ") + cytaty.join(QStringLiteral(", ")) + QStringLiteral(" lub ") +
           ostatni;
}
