// Another program on a test's data file: it makes one change through the program's own routines
// inside a write transaction, says "trzymam" and holds the transaction until it reads "zatwierdz"
// (then commits and says "zatwierdzono") or anything else or the end of its input (then rolls
// back). With --od-razu it commits at once, says "zatwierdzono" and ends. The changes:
//   drugi_program <data file> [--od-razu] <first number> <last number> [<id>]
//       stores a new coded range set, or moves the set <id> onto the numbers
//   drugi_program <data file> [--od-razu] --wydrukowany <id>
//       marks the set printed now, as the print window's marking does
//   drugi_program <data file> [--od-razu] --odblokuj <id>
//       clears the set's printed mark, as the print window's "Odznacz status [Wydruk]" does
//   drugi_program <data file> [--od-razu] --wklej-swiadczeniodawce <from id> <to id>
//       pastes the provider data of one set into another, as the print window's paste does
//   drugi_program <data file> [--od-razu] --nazwa-swiadczeniodawcy <id> <name>
//       gives the provider row <id> another name (its first name line)
//   drugi_program <data file> [--od-razu] --usun-swiadczeniodawce <id>
//       deletes the provider row <id>
//   drugi_program <data file> [--od-razu] --usun <id>...
//       deletes the sets, as the print window's delete does
//   drugi_program <data file> [--od-razu] --pacjent <id> <name>
//   drugi_program <data file> [--od-razu] --telefon <id> <number>
//       types a patient (or the prescriber's telephone) into the set and saves it, numbers as they were
//   drugi_program <data file> [--od-razu] --podziel <id>
//       splits the set after its 300th number, as the print window's split does
//   drugi_program <data file> --zapisz-wczytany <id>
//       reads the set at once and says "trzymam" (holding no lock); on "zatwierdz" saves it as
//       read, as a set editor open meanwhile saves it with nothing typed, and says "zatwierdzono",
//       or "odmowa: " and what another program changed in it since
//   drugi_program <data file> --trzymaj-plik
//       holds the whole file, as the commit of a long store holds it (no other program can even
//       read it), says "trzymam" and lets it go at the end of its input
// Another window of the program on a test's settings file, instead of a data file:
//   drugi_program --ustawienia <settings file> <number files' folder> <forms a sheet>
//       reads the settings as a start does, takes a folder of number files and the forms a sheet
//       (an index of "1", "3", "6 (A3)"), writes the settings as a confirmed exit does and says
//       "zapisano"
#include "data/DataModuleFak.h"
#include "data/NumeryRecepty.h"
#include "data/Ustawienia.h"
#include "data/ZapisBazy.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void powiedz(const char* tekst)
{
    std::printf("%s\n", tekst);
    std::fflush(stdout);
}

int blad(const QString& tekst, int kod)
{
    std::fprintf(stderr, "drugi_program: %s\n", qPrintable(tekst));
    return kod;
}

// The change asked for, inside the caller's transaction; "" when made, else why not.
QString zmien(TDataModuleFak& dm, const QStringList& a)
{
    const auto wczytaj = [&](const QString& id, _DaneRecepty& z) { return dm.WczytajZestawZBazy(id.toInt(), z); };
    if (a.value(0) == QLatin1String("--wydrukowany") || a.value(0) == QLatin1String("--odblokuj")) {
        const bool wydrukowany = a.at(0) == QLatin1String("--wydrukowany");
        if (a.size() != 2 || !dm.UstawWydrukowany(a.at(1).toInt(), wydrukowany, QDateTime::currentDateTime()))
            return QStringLiteral("no set ") + a.value(1);
        return {};
    }
    if (a.value(0) == QLatin1String("--usun")) {
        if (a.size() < 2)
            return QStringLiteral("no set to delete");
        for (const QString& id : a.mid(1))
            if (!dm.WykonajSQL(QStringLiteral("delete from ZESTAWY_RECEPT where idz=") + QString::number(id.toInt()), false))
                return QStringLiteral("not deleted: ") + dm.OstatniBlad();
        return {};
    }
    if (a.value(0) == QLatin1String("--wklej-swiadczeniodawce")) {
        _DaneRecepty wzor, cel;
        if (a.size() != 3 || !wczytaj(a.at(1), wzor) || !wczytaj(a.at(2), cel))
            return QStringLiteral("no sets ") + a.mid(1).join(QLatin1Char(' '));
        // The target keeps its print mark, as in the print window's paste.
        _DaneRecepty z = wzor;
        z.druk = cel.druk;
        z.data_druk = cel.data_druk;
        if (!dm.ZapiszZestawWBazie(cel.idz, z, {.numery = false, .swiadczeniodawca = true, .lekarz = false}))
            return QStringLiteral("not stored: ") + dm.OstatniBlad();
        return {};
    }
    if (a.value(0) == QLatin1String("--pacjent") || a.value(0) == QLatin1String("--telefon")) {
        _DaneRecepty z;
        if (a.size() != 3 || !wczytaj(a.at(1), z))
            return QStringLiteral("no set ") + a.value(1);
        (a.at(0) == QLatin1String("--pacjent") ? z.PacjentDane : z.lek_telefon) = a.at(2);
        if (!dm.ZapiszZestawWBazie(z.idz, z, {.numery = false}))
            return QStringLiteral("not stored: ") + dm.OstatniBlad();
        return {};
    }
    if (a.value(0) == QLatin1String("--podziel")) {
        _DaneRecepty z;
        if (a.size() != 2 || !wczytaj(a.at(1), z) || !z.recepty_zakres || z.druk)
            return QStringLiteral("no unprinted range set ") + a.value(1);
        _DaneRecepty numery = z;
        GenerujNumeryZestawu(numery);
        const QStringList& n = numery.recepty_lista;
        if (n.size() <= 300)
            return QStringLiteral("not more than 300 forms: ") + a.at(1);
        // The shortened set first: until then the new set's last number is the stored set's.
        _DaneRecepty pierwszy = z, drugi = z;
        pierwszy.recepty_end = n.at(299);
        pierwszy.recepty_ilosc = 300;
        drugi.recepty_start = n.at(300);
        drugi.recepty_end = n.last();
        drugi.recepty_ilosc = int(n.size()) - 300;
        if (!dm.ZapiszZestawWBazie(z.idz, pierwszy, {.zachowaj = true}) || !dm.ZapiszZestawWBazie(-1, drugi, {.zachowaj = true}))
            return QStringLiteral("not split: ") + dm.OstatniBlad();
        return {};
    }
    if (a.value(0) == QLatin1String("--nazwa-swiadczeniodawcy") || a.value(0) == QLatin1String("--usun-swiadczeniodawce")) {
        const bool usun = a.at(0) == QLatin1String("--usun-swiadczeniodawce");
        if (a.size() != (usun ? 2 : 3))
            return QStringLiteral("usage: drugi_program <data file> [--od-razu] --nazwa-swiadczeniodawcy <id> <name> | "
                                  "--usun-swiadczeniodawce <id>");
        const QVariant idj = a.at(1).toInt();
        try {
            qint64 jest = 0;
            dm.ADOBaza.runDirect(QStringLiteral("select count(*) from DANE_JEDNOSTKI where idj = ?"), {idj},
                                 [&](const QVariantList& w) {
                                     jest = w.value(0).toLongLong();
                                     return false;
                                 });
            if (jest != 1)
                return QStringLiteral("no provider ") + a.at(1);
            if (usun)
                dm.ADOBaza.runDirect(QStringLiteral("delete from DANE_JEDNOSTKI where idj = ?"), {idj});
            else
                dm.ADOBaza.runDirect(QStringLiteral("update DANE_JEDNOSTKI set nazwa1 = ? where idj = ?"), {a.at(2), idj});
        } catch (const std::exception& e) {
            return QStringLiteral("not changed: ") + QString::fromUtf8(e.what());
        }
        return {};
    }
    if (a.size() != 2 && a.size() != 3)
        return QStringLiteral("usage: drugi_program <data file> [--od-razu] <first> <last> [<id>] | --wydrukowany <id> | "
                              "--wklej-swiadczeniodawce <from id> <to id>");
    _DaneRecepty z;
    const int idz = a.size() > 2 ? a.at(2).toInt() : -1;
    if (idz != -1 && !dm.WczytajZestawZBazy(idz, z))
        return QStringLiteral("no set %1").arg(idz);
    if (idz == -1) {
        z.recepty_puste = RodzajZestawu::Kodowane;
        z.lek_nazwa = QStringLiteral("lek. Drugi Program");
    }
    z.recepty_zakres = true;
    z.recepty_start = a.at(0);
    z.recepty_end = a.at(1);
    z.recepty_lista.clear();
    if (!dm.ZapiszZestawWBazie(idz, z))
        return QStringLiteral("not stored: ") + dm.OstatniBlad();
    return {};
}

// --zapisz-wczytany: the save runs in a transaction of its own, after the set was read.
int zapiszWczytany(TDataModuleFak& dm, const QStringList& a)
{
    _DaneRecepty wczytany;
    if (a.size() != 2 || !dm.WczytajZestawZBazy(a.at(1).toInt(), wczytany))
        return blad(QStringLiteral("no set ") + a.value(1), 5);
    powiedz("trzymam");
    std::string polecenie;
    if (!std::getline(std::cin, polecenie) || polecenie != "zatwierdz")
        return 0;
    _DaneRecepty z = wczytany;
    if (dm.ZapiszZestawWBazie(wczytany.idz, z, {.zachowaj = true, .jakWczytany = &wczytany})) {
        powiedz("zatwierdzono");
        return 0;
    }
    if (dm.ZmianaWInnymProgramie().isEmpty())
        return blad(QStringLiteral("not stored: ") + dm.OstatniBlad(), 6);
    powiedz((QStringLiteral("odmowa: ") + dm.ZmianaWInnymProgramie()).toUtf8().constData());
    return 0;
}

// --trzymaj-plik: an exclusive lock until the input ends.
int trzymajPlik(TDataModuleFak& dm)
{
    try {
        dm.ADOBaza.runDirect(QStringLiteral("begin exclusive"));
    } catch (const std::exception& e) {
        return blad(QString::fromUtf8(e.what()), 4);
    }
    powiedz("trzymam");
    std::string polecenie;
    std::getline(std::cin, polecenie);
    dm.ADOBaza.runDirect(QStringLiteral("rollback"));
    return 0;
}

// --ustawienia: a run of another window, from its start to its exit.
int zapiszUstawienia(const QStringList& a)
{
    if (a.size() != 4)
        return blad(QStringLiteral("usage: drugi_program --ustawienia <settings file> <folder> <forms a sheet>"), 2);
    gPlikINI = a.at(1);
    WczytajUstawienia();
    gFolderPlikowNumerow = a.at(2);
    ReceptyLiczba = a.at(3).toInt();
    if (!ZapiszUstawienia())
        return blad(QStringLiteral("settings not written: ") + gPlikINI, 8);
    powiedz("zapisano");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList a = QCoreApplication::arguments().mid(1);
    if (a.isEmpty())
        return blad(QStringLiteral("no data file"), 2);
    if (a.at(0) == QLatin1String("--ustawienia"))
        return zapiszUstawienia(a);
    const QString plik = a.takeFirst();
    const bool odRazu = a.removeAll(QStringLiteral("--od-razu")) > 0;
    TDataModuleFak dm;
    try {
        dm.OtworzBaze(plik);
    } catch (const std::exception& e) {
        return blad(QString::fromUtf8(e.what()), 3);
    }
    if (a.value(0) == QLatin1String("--zapisz-wczytany"))
        return zapiszWczytany(dm, a);
    if (a.value(0) == QLatin1String("--trzymaj-plik"))
        return trzymajPlik(dm);
    TransakcjaBazy transakcja(dm.ADOBaza);
    if (!transakcja.otwarta())
        return blad(transakcja.tekst(), 4);
    if (const QString dlaczego = zmien(dm, a); !dlaczego.isEmpty())
        return blad(dlaczego, 5);
    if (!odRazu) {
        powiedz("trzymam");
        std::string polecenie;
        if (!std::getline(std::cin, polecenie) || polecenie != "zatwierdz")
            return 0; // rolled back
    }
    if (!transakcja.zatwierdz())
        return blad(transakcja.tekst(), 7);
    powiedz("zatwierdzono");
    return 0;
}
