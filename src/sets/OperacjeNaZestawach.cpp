// Split and paste of stored prescription sets.
#include "sets/OperacjeNaZestawach.h"

#include "data/DataModuleFak.h"
#include "data/KolumnyZestawu.h"
#include "data/NumeryRecepty.h"
#include "data/ZapisBazy.h"
#include "platform/dialogs/Dialogs.h"

#include <exception>

namespace {

// Runs `zapis` inside one transaction of the data file: true and committed when it returned
// true, rolled back when it returned false or threw.
// The driver's text of a failure stays with the data module for the caller's message.
template <typename F>
bool wTransakcji(TDataModuleFak& dm, F&& zapis)
{
    TransakcjaBazy transakcja(dm.ADOBaza);
    if (!transakcja.otwarta()) {
        dm.ZapamietajBlad(transakcja.tekst());
        return false;
    }
    try {
        if (!zapis()) {
            // A refusal the store has told the user of leaves no driver's text.
            const QString tekst = dm.OstatniBlad();
            if (tekst.isEmpty())
                transakcja.wycofaj();
            else
                transakcja.blad(tekst);
            dm.ZapamietajBlad(tekst);
            return false;
        }
    } catch (const std::exception& e) {
        transakcja.blad(QString::fromUtf8(e.what()));
        dm.ZapamietajBlad(transakcja.tekst());
        return false;
    }
    if (transakcja.zatwierdz())
        return true;
    dm.ZapamietajBlad(transakcja.tekst());
    return false;
}

} // namespace

WynikPodzialu PodzielNumeryZestawu(const _DaneRecepty& zestaw, int ilosc, _DaneRecepty& pierwszy,
                                   _DaneRecepty& drugi)
{
    // Its forms are on paper: two sets would carry the one printed mark over numbers printed once.
    if (zestaw.druk)
        return WynikPodzialu::Wydrukowany;
    if (!zestaw.recepty_zakres)
        return WynikPodzialu::ListaNumerow;
    _DaneRecepty z = zestaw;
    GenerujNumeryZestawu(z);
    if (ilosc <= RozmiarCzesciPodzialu || z.recepty_lista.size() != ilosc)
        return WynikPodzialu::BledneZakresy;
    const QStringList numery = z.recepty_lista;
    z.recepty_lista.clear();

    pierwszy = z;
    pierwszy.recepty_end = numery.at(RozmiarCzesciPodzialu - 1);
    pierwszy.recepty_ilosc = RozmiarCzesciPodzialu;

    drugi = z;
    drugi.idz = -1;
    drugi.recepty_start = numery.at(RozmiarCzesciPodzialu);
    drugi.recepty_end = numery.last();
    drugi.recepty_ilosc = ilosc - RozmiarCzesciPodzialu;
    return WynikPodzialu::Podzielono;
}

WynikPodzialu PodzielZestaw(TDataModuleFak& dm, int idz, int ilosc, int* idNowego)
{
    // The set is read inside the write transaction: split as it is stored now, not as it was
    // before another program changed it.
    WynikPodzialu wynik = WynikPodzialu::Podzielono;
    _DaneRecepty pierwszy, drugi;
    // A refusal is told once the transaction is rolled back: another program must not wait for
    // the data file while the user reads it.
    QString komunikat;
    bool juzWBazie = false;
    // Sets other programs queued are indexed first, in transactions of their own: inside the
    // split's transaction a failure would be told while it holds the file.
    dm.IndeksujZakresyZestawow();
    const bool zapisano = wTransakcji(dm, [&] {
        _DaneRecepty zestaw;
        if (!dm.WczytajZestawZBazy(idz, zestaw)) {
            wynik = WynikPodzialu::BrakZestawu;
            return false;
        }
        wynik = PodzielNumeryZestawu(zestaw, ilosc, pierwszy, drugi);
        if (wynik != WynikPodzialu::Podzielono)
            return false;
        // The shortened set goes first: until then the stored set still ends on the new set's last
        // number, and the duplicate test of the new set would refuse it.
        return dm.ZapiszZestawWBazie(pierwszy.idz, pierwszy,
                                     {.zachowaj = true,
                                      .kolejkaZaindeksowana = true,
                                      .jakWczytany = &zestaw,
                                      .komunikatNakladania = &komunikat}) &&
               dm.ZapiszZestawWBazie(-1, drugi,
                                     {.zachowaj = true,
                                      .juzWBazie = &juzWBazie,
                                      .kolejkaZaindeksowana = true,
                                      .komunikatNakladania = &komunikat});
    });
    if (juzWBazie)
        komunikat = TDataModuleFak::KomunikatZestawJestWBazie(drugi);
    if (!komunikat.isEmpty())
        dialogs::message(komunikat);
    if (wynik != WynikPodzialu::Podzielono)
        return wynik;
    if (!zapisano)
        return WynikPodzialu::NieZapisano;
    if (idNowego)
        *idNowego = drugi.idz;
    return WynikPodzialu::Podzielono;
}

bool UsunZestawy(TDataModuleFak& dm, const QList<int>& ids)
{
    return wTransakcji(dm, [&] {
        for (const int idz : ids)
            if (!dm.WykonajSQL(QStringLiteral("delete from ZESTAWY_RECEPT where idz=") + QString::number(idz), false))
                return false;
        return true;
    });
}

bool UstawZestawyWydrukowane(TDataModuleFak& dm, const QList<ZestawZListy>& zestawy, bool wydrukowany,
                             const QDateTime& kiedy, QList<ZestawInnyNizNaLiscie>& inne)
{
    QList<ZestawInnyNizNaLiscie> znalezione;
    const bool ok = wTransakcji(dm, [&] {
        znalezione.clear();
        for (const ZestawZListy& naLiscie : zestawy) {
            // Read under the write lock: the numbers compared are the numbers marked.
            _DaneRecepty teraz;
            if (!dm.WczytajZestawZBazy(naLiscie.idz, teraz)) {
                if (!dm.OstatniBlad().isEmpty())
                    return false; // not read: nothing is known of it
                znalezione.append({naLiscie, OpisUsunieciaZestawu()});
                continue;
            }
            if (teraz.recepty_start != naLiscie.pierwszy || teraz.recepty_end != naLiscie.ostatni) {
                const QString numery = NumeryZestawuZListy(teraz.recepty_start, teraz.recepty_end, -1);
                const bool bezNumerow = teraz.recepty_start.isEmpty() || teraz.recepty_start == NumerNiekodowany;
                znalezione.append({naLiscie, (bezNumerow ? QStringLiteral("zmieniono go na recepty ")
                                                         : QStringLiteral("przeniesiono go na ")) +
                                                 numery});
                continue;
            }
            if (teraz.recepty_ilosc != naLiscie.ilosc) {
                znalezione.append(
                    {naLiscie, QStringLiteral("zmieniono liczbę jego recept na ") + QString::number(teraz.recepty_ilosc)});
                continue;
            }
            if (!dm.UstawWydrukowany(naLiscie.idz, wydrukowany, kiedy))
                return false;
        }
        return true;
    });
    if (ok)
        inne = znalezione;
    return ok;
}

QString KomunikatInnychNizNaLiscie(const QList<ZestawInnyNizNaLiscie>& inne, bool wydrukowany)
{
    const bool jeden = inne.size() == 1;
    QString tekst = jeden ? (wydrukowany ? QStringLiteral("Zestawu nie zaznaczono jako wydrukowany")
                                         : QStringLiteral("Zestawu nie odblokowano do ponownego wydruku"))
                          : (wydrukowany ? QStringLiteral("Następujących zestawów nie zaznaczono jako wydrukowane")
                                         : QStringLiteral("Następujących zestawów nie odblokowano do ponownego wydruku"));
    tekst += jeden ? QStringLiteral(", ponieważ od chwili wyświetlenia listy zmieniono go lub usunięto w innym "
                                    "programie:\n")
                   : QStringLiteral(", ponieważ od chwili wyświetlenia listy zmieniono je lub usunięto w innym "
                                    "programie:\n");
    for (const ZestawInnyNizNaLiscie& z : inne)
        tekst += QStringLiteral("\n") + OpisZestawuZListy(z.naLiscie) + QStringLiteral(": ") + z.zmiana;
    return tekst + QStringLiteral("\n\nLista zestawów została odświeżona.");
}

bool OznaczWydrukowaneZestawy(TDataModuleFak& dm, const QList<_DaneRecepty>& wydrukowane, const QDateTime& kiedy,
                              QList<ZestawZmienionyPoWydruku>& zmienione)
{
    QList<ZestawZmienionyPoWydruku> znalezione;
    const bool ok = wTransakcji(dm, [&] {
        znalezione.clear();
        for (const _DaneRecepty& wydrukowany : wydrukowane) {
            // Read under the write lock: what is compared stays true for what is marked.
            _DaneRecepty teraz;
            const bool jest = dm.WczytajZestawZBazy(wydrukowany.idz, teraz);
            if (!jest && !dm.OstatniBlad().isEmpty())
                return false; // not read: nothing is known of it
            const QString zmiana = ZmianaOdWczytania(wydrukowany, jest ? &teraz : nullptr);
            if (!zmiana.isEmpty()) {
                znalezione.append({wydrukowany, zmiana});
                continue;
            }
            if (!dm.UstawWydrukowany(wydrukowany.idz, true, kiedy))
                return false;
        }
        return true;
    });
    if (ok)
        zmienione = znalezione;
    return ok;
}

QString KomunikatZmienionychPoWydruku(const QList<ZestawZmienionyPoWydruku>& zmienione)
{
    QString tekst = QStringLiteral("Następujących zestawów nie zaznaczono jako wydrukowane, ponieważ w czasie wydruku "
                                   "zmieniono je lub usunięto w innym programie (wydrukowano je w postaci sprzed tej "
                                   "zmiany):\n");
    for (const ZestawZmienionyPoWydruku& z : zmienione) {
        _DaneRecepty numery = z.wydrukowany;
        GenerujNumeryZestawu(numery);
        const QStringList& n = numery.recepty_lista;
        const QString liczba = QString::number(n.size());
        QString wydrukowano;
        if (!RodzajZNumerami(numery.recepty_puste))
            wydrukowano = QStringLiteral("wydrukowano recepty bez numerów (liczba recept: ") + liczba + QLatin1Char(')');
        else if (n.size() == 1)
            wydrukowano = QStringLiteral("wydrukowano receptę o numerze ") + n.first();
        else
            wydrukowano = QStringLiteral("wydrukowano recepty o numerach od ") + n.value(0) + QStringLiteral(" do ") +
                          n.value(n.size() - 1) + QStringLiteral(" (liczba recept: ") + liczba + QLatin1Char(')');
        const QString swiadczeniodawca = z.wydrukowany.sw_skrot.isEmpty() ? z.wydrukowany.sw_nazwa : z.wydrukowany.sw_skrot;
        tekst += QStringLiteral("\n[") + z.wydrukowany.lek_nazwa + QLatin1Char(' ') + swiadczeniodawca +
                 QStringLiteral("]: ") + z.zmiana + QStringLiteral("; ") + wydrukowano;
    }
    return tekst + QStringLiteral("\n\nOdszukaj te recepty w wydruku: nie odpowiadają one zestawom zapisanym teraz w "
                                  "pliku z danymi.");
}

int WklejDaneZestawu(TDataModuleFak& dm, int idSkopiowanego, const QList<int>& cele, GrupaDanychZestawu grupa)
{
    _DaneRecepty wzor;
    if (!dm.WczytajZestawZBazy(idSkopiowanego, wzor))
        return -1;
    const bool swiadczeniodawca = grupa == GrupaDanychZestawu::Swiadczeniodawca;
    int zapisane = 0;
    QString powod; // a later save that succeeds must not hide why an earlier one failed
    for (const int idz : cele) {
        if (idz == idSkopiowanego)
            continue;
        bool jest = true;
        const bool ok = wTransakcji(dm, [&] {
            // Every save writes the printed flag and date; the target keeps its own, as stored now.
            _DaneRecepty cel;
            if (!dm.WczytajZestawZBazy(idz, cel))
                return jest = false;
            _DaneRecepty z = wzor;
            z.druk = cel.druk;
            z.data_druk = cel.data_druk;
            return dm.ZapiszZestawWBazie(idz, z,
                                         {.numery = false,
                                          .swiadczeniodawca = swiadczeniodawca,
                                          .lekarz = !swiadczeniodawca,
                                          .jakWczytany = &cel});
        });
        if (ok)
            ++zapisane;
        else if (jest && powod.isEmpty())
            powod = dm.OstatniBlad();
    }
    if (!powod.isEmpty())
        dm.ZapamietajBlad(powod);
    return zapisane;
}
