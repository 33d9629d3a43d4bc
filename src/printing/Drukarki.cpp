// Printer, tray and paper operations on the program's current printer.
#include "printing/Drukarki.h"

#include "platform/printer/Printer.h"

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
