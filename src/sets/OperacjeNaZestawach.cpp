// Split and paste of stored prescription sets.
#include "sets/OperacjeNaZestawach.h"

#include "data/DataModuleFak.h"
#include "data/KolumnyZestawu.h"
#include "data/NumeryRecepty.h"
#include "data/ZakresyZestawow.h"
#include "data/ZapisBazy.h"
#include "platform/dialogs/Dialogs.h"

#include <QHash>
#include <QSet>

#include <algorithm>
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

namespace {

// The numbers a set's forms carry as it prints now; none for a kind without numbers.
QStringList numeryNaFormularzach(_DaneRecepty z)
{
    if (!RodzajZNumerami(z.recepty_puste))
        return {};
    GenerujNumeryZestawu(z);
    QStringList numery;
    for (const QString& n : std::as_const(z.recepty_lista))
        if (!n.isEmpty() && n != NumerNiekodowany)
            numery << n;
    return numery;
}

} // namespace

QList<WydrukZestawu> ZestawyNaPapierze(const QList<_DaneRecepty>& zestawy, const QList<_DaneRecepty>& wpisy,
                                       const QList<int>& wydrukowaneWpisy)
{
    QList<WydrukZestawu> wynik;
    QHash<int, qsizetype> gdzie;
    for (const _DaneRecepty& z : zestawy) {
        gdzie.insert(z.idz, wynik.size());
        wynik.append({z, {}, 0, 0});
    }
    const QSet<int> wydrukowane(wydrukowaneWpisy.begin(), wydrukowaneWpisy.end());
    for (qsizetype i = 0; i < wpisy.size(); ++i) {
        const _DaneRecepty& e = wpisy.at(i);
        const auto it = gdzie.constFind(e.idz);
        if (e.okladka || e.pusta || it == gdzie.cend())
            continue;
        WydrukZestawu& w = wynik[*it];
        ++w.formularzy;
        if (!wydrukowane.contains(int(i)))
            continue;
        ++w.wydrukowanych;
        if (RodzajZNumerami(e.recepty_puste) && !e.numerRecepty.isEmpty() && e.numerRecepty != NumerNiekodowany)
            w.numery << e.numerRecepty;
    }
    return wynik;
}

namespace {

// What the mark after a print does with the sets as stored now: marks (when `zapisz`) every stored
// set all of whose numbers are on this paper, counts in `ile` the sets it marks, and gathers in
// `znalezione` what the user is told. False when a set could not be read or marked.
bool rozstrzygnijPoWydruku(TDataModuleFak& dm, const QList<WydrukZestawu>& wydrukowane, const QDateTime& kiedy,
                           bool zapisz, int& ile, QList<ZestawPoWydruku>& znalezione)
{
    ile = 0;
    znalezione.clear();
    const auto oznacz = [&](int idz) {
        ++ile;
        return !zapisz || dm.UstawWydrukowany(idz, true, kiedy);
    };
    // Each number on this paper, with the set it was printed for.
    QHash<QString, qsizetype> wydrukowanyDla;
    for (qsizetype i = 0; i < wydrukowane.size(); ++i)
        for (const QString& n : wydrukowane.at(i).numery)
            wydrukowanyDla.insert(n, i);

    // The sets that may hold numbers of this paper now: those printed, and those another program
    // gave their numbers meanwhile (the new part of a split, a set moved onto them).
    QList<int> kandydaci;
    QSet<int> widziane;
    for (const WydrukZestawu& w : wydrukowane)
        if (!widziane.contains(w.zestaw.idz)) {
            widziane.insert(w.zestaw.idz);
            kandydaci << w.zestaw.idz;
        }
    const QSet<int> wLiscie = widziane;
    for (const WydrukZestawu& w : wydrukowane) {
        if (w.numery.isEmpty())
            continue;
        _DaneRecepty naPapierze = w.zestaw;
        naPapierze.recepty_zakres = false;
        naPapierze.recepty_lista = w.numery;
        QList<int> ids;
        const zakresy_zestawow::Nachodzenie n = zakresy_zestawow::SzukajNachodzacych(dm.ADOBaza, naPapierze, ids);
        if (n.wynik == zakresy_zestawow::Nachodzenie::Blad) {
            dm.ZapamietajBlad(n.blad);
            return false;
        }
        for (const int id : std::as_const(ids))
            if (!widziane.contains(id)) {
                widziane.insert(id);
                kandydaci << id;
            }
    }

    // Every candidate as stored now, and the numbers of this paper some stored set holds.
    QHash<int, _DaneRecepty> zapisane;
    QSet<QString> trzymane;
    for (const int idz : std::as_const(kandydaci)) {
        _DaneRecepty teraz;
        if (!dm.WczytajZestawZBazy(idz, teraz)) {
            if (!dm.OstatniBlad().isEmpty())
                return false; // not read: nothing is known of it
            continue;         // gone
        }
        for (const QString& n : numeryNaFormularzach(teraz))
            if (wydrukowanyDla.contains(n))
                trzymane.insert(n);
        zapisane.insert(idz, teraz);
    }

    QSet<int> rozstrzygniete; // marked here, or stored as printed already
    for (const int idz : std::as_const(kandydaci)) {
        const auto it = zapisane.constFind(idz);
        if (it == zapisane.cend())
            continue;
        const _DaneRecepty& teraz = *it;
        const QStringList numery = numeryNaFormularzach(teraz);
        QStringList naPapierze;
        for (const QString& n : numery)
            if (wydrukowanyDla.contains(n))
                naPapierze << n;
        if (naPapierze.isEmpty())
            continue;
        // Its forms on this paper carry the data of the set they were printed for.
        const WydrukZestawu& dla = wydrukowane.at(wydrukowanyDla.value(naPapierze.first()));
        const _DaneRecepty& wydrukowany = dla.zestaw;
        if (teraz.druk) {
            rozstrzygniete.insert(idz);
            // A set printed again on purpose was stored as printed when the list was built.
            if (!wydrukowany.druk)
                znalezione.append({ZestawPoWydruku::WydrukowanyDwukrotnie, wydrukowany, {}, naPapierze,
                                   int(naPapierze.size())});
            continue;
        }
        if (naPapierze.size() != numery.size()) {
            // Some of its numbers are not on this paper: they have still to be printed. A set
            // printed is told of below; another one, holding numbers of a set printed whole, here.
            if (dla.caly() && !wLiscie.contains(idz))
                znalezione.append({ZestawPoWydruku::Niezaznaczony, wydrukowany, ZmianaOdWczytania(wydrukowany, &teraz),
                                   naPapierze, int(naPapierze.size())});
            continue;
        }
        if (!oznacz(idz))
            return false;
        rozstrzygniete.insert(idz);
        ZmianyZestawu dane = PorownajZestawy(wydrukowany, teraz, {});
        dane.wydruk = false;
        // Numbers only shared out among stored sets (a split) change nothing of what is on paper;
        // printed numbers no stored set holds now (the set cut short) are told, with all printed.
        const bool bezZestawu = idz == wydrukowany.idz &&
                                std::any_of(dla.numery.begin(), dla.numery.end(),
                                            [&](const QString& n) { return !trzymane.contains(n); });
        dane.numery = dane.numery && bezZestawu;
        if (const QString opis = OpisZmianZestawu(dane, wydrukowany, teraz); !opis.isEmpty())
            znalezione.append({ZestawPoWydruku::ZaznaczonyMimoZmian, wydrukowany, opis,
                               bezZestawu ? dla.numery : numery, int(bezZestawu ? dla.numery.size() : numery.size())});
    }

    // A set printed whole that is not settled by now was changed or deleted meanwhile; a set of a
    // kind without numbers is marked when stored as it was printed. A set printed in part stays to
    // be printed: the numbers on this paper would go to paper again with it, and that is told.
    for (const WydrukZestawu& w : wydrukowane) {
        const int idz = w.zestaw.idz;
        if (rozstrzygniete.contains(idz))
            continue;
        const auto teraz = zapisane.constFind(idz);
        if (!w.caly()) {
            if (!w.numery.isEmpty() && teraz != zapisane.cend() && !teraz->druk)
                znalezione.append({ZestawPoWydruku::WydrukowanyCzesciowo, w.zestaw, {}, w.numery, w.wydrukowanych});
            continue;
        }
        const QString zmiana = ZmianaOdWczytania(w.zestaw, teraz == zapisane.cend() ? nullptr : &*teraz);
        if (!zmiana.isEmpty())
            znalezione.append({ZestawPoWydruku::Niezaznaczony, w.zestaw, zmiana, w.numery, w.wydrukowanych});
        else if (w.numery.isEmpty() && !teraz->druk && !oznacz(idz))
            return false;
    }
    return true;
}

} // namespace

bool PrzewidzOznaczeniePoWydruku(TDataModuleFak& dm, const QList<WydrukZestawu>& wydrukowane, int& ile,
                                 QList<ZestawPoWydruku>& zmienione)
{
    return rozstrzygnijPoWydruku(dm, wydrukowane, {}, false, ile, zmienione);
}

bool OznaczWydrukowaneZestawy(TDataModuleFak& dm, const QList<WydrukZestawu>& wydrukowane, const QDateTime& kiedy,
                              QList<ZestawPoWydruku>& zmienione)
{
    // Sets other programs queued are indexed first, in transactions of their own: inside the
    // mark's transaction a failure would be told while it holds the file.
    dm.IndeksujZakresyZestawow();
    QList<ZestawPoWydruku> znalezione;
    int ile = 0;
    // Everything is read under the write lock: what is decided stays true for what is marked.
    const bool ok = wTransakcji(dm, [&] { return rozstrzygnijPoWydruku(dm, wydrukowane, kiedy, true, ile, znalezione); });
    if (ok)
        zmienione = znalezione;
    return ok;
}

namespace {

// One set of the message: "[prescriber provider]: what changed; the numbers on this paper".
QString wierszZestawuPoWydruku(const ZestawPoWydruku& z)
{
    const QString liczba = QString::number(z.liczba);
    QString wydrukowano;
    if (z.numery.isEmpty())
        wydrukowano = QStringLiteral("wydrukowano recepty bez numerów (liczba recept: ") + liczba + QLatin1Char(')');
    else if (z.numery.size() == 1)
        wydrukowano = QStringLiteral("wydrukowano receptę o numerze ") + z.numery.first();
    else
        wydrukowano = QStringLiteral("wydrukowano recepty o numerach od ") + z.numery.first() + QStringLiteral(" do ") +
                      z.numery.last() + QStringLiteral(" (liczba recept: ") + liczba + QLatin1Char(')');
    const _DaneRecepty& w = z.wydrukowany;
    const QString swiadczeniodawca = w.sw_skrot.isEmpty() ? w.sw_nazwa : w.sw_skrot;
    return QStringLiteral("\n[") + w.lek_nazwa + QLatin1Char(' ') + swiadczeniodawca + QStringLiteral("]: ") +
           (z.zmiana.isEmpty() ? QString() : z.zmiana + QStringLiteral("; ")) + wydrukowano;
}

} // namespace

QString KomunikatZmienionychPoWydruku(const QList<ZestawPoWydruku>& zmienione)
{
    const struct {
        ZestawPoWydruku::Stan stan;
        QString wstep, koniec;
    } czesci[] = {
        {ZestawPoWydruku::Niezaznaczony,
         QStringLiteral("Następujących zestawów nie zaznaczono jako wydrukowane, ponieważ w czasie wydruku zmieniono je "
                        "lub usunięto w innym programie (wydrukowano je w postaci sprzed tej zmiany):\n"),
         QStringLiteral("\n\nOdszukaj te recepty w wydruku: nie odpowiadają one zestawom zapisanym teraz w pliku z "
                        "danymi.")},
        {ZestawPoWydruku::WydrukowanyDwukrotnie,
         QStringLiteral("Następujące zestawy w czasie tego wydruku zaznaczono jako wydrukowane w innym programie; "
                        "jeżeli tam je wydrukowano, te same numery recept są teraz na dwóch wydrukach:\n"),
         QStringLiteral("\n\nNumer recepty może być użyty tylko raz: jeżeli recepty o tych numerach wydrukowano dwa "
                        "razy, recepty z jednego z wydruków należy zniszczyć.")},
        {ZestawPoWydruku::ZaznaczonyMimoZmian,
         QStringLiteral("Następujące zestawy zaznaczono jako wydrukowane, choć w czasie wydruku zmieniono je w innym "
                        "programie; ich recepty wydrukowano z danymi sprzed tej zmiany:\n"),
         QString()},
        {ZestawPoWydruku::WydrukowanyCzesciowo,
         QStringLiteral("Następujące zestawy wydrukowano tylko w części, więc nie zaznaczono ich jako wydrukowane:\n"),
         QStringLiteral("\n\nNumer recepty może być użyty tylko raz: jeżeli wydrukujesz te zestawy ponownie w całości, "
                        "recepty o tych numerach z jednego z wydruków należy zniszczyć.")},
    };
    QStringList tekst;
    for (const auto& c : czesci) {
        QString wiersze;
        for (const ZestawPoWydruku& z : zmienione)
            if (z.stan == c.stan)
                wiersze += wierszZestawuPoWydruku(z);
        if (!wiersze.isEmpty())
            tekst << c.wstep + wiersze + c.koniec;
    }
    return tekst.join(QStringLiteral("\n\n"));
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
