// Another program on a test's data file: it stores a coded range set through the program's own
// save inside a write transaction, says "trzymam" and holds the transaction until it reads
// "zatwierdz" (then commits and says "zatwierdzono") or anything else or the end of its input
// (then rolls back). With a set's id it moves that set onto the numbers instead.
//   drugi_program <data file> <first number> <last number> [<id of the set to edit>]
#include "data/DataModuleFak.h"
#include "data/ZapisBazy.h"

#include <QCoreApplication>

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() < 4)
        return blad(QStringLiteral("usage: drugi_program <data file> <first> <last> [<id>]"), 2);
    TDataModuleFak dm;
    try {
        dm.OtworzBaze(a.at(1));
    } catch (const std::exception& e) {
        return blad(QString::fromUtf8(e.what()), 3);
    }
    TransakcjaBazy transakcja(dm.ADOBaza);
    if (!transakcja.otwarta())
        return blad(transakcja.tekst(), 4);
    _DaneRecepty z;
    const int idz = a.size() > 4 ? a.at(4).toInt() : -1;
    if (idz != -1 && !dm.WczytajZestawZBazy(idz, z))
        return blad(QStringLiteral("no set %1").arg(idz), 5);
    if (idz == -1) {
        z.recepty_puste = RodzajZestawu::Kodowane;
        z.lek_nazwa = QStringLiteral("lek. Drugi Program");
    }
    z.recepty_zakres = true;
    z.recepty_start = a.at(2);
    z.recepty_end = a.at(3);
    z.recepty_lista.clear();
    if (!dm.ZapiszZestawWBazie(idz, z))
        return blad(QStringLiteral("not stored: ") + dm.OstatniBlad(), 6);
    powiedz("trzymam");
    std::string polecenie;
    if (!std::getline(std::cin, polecenie) || polecenie != "zatwierdz")
        return 0; // rolled back
    if (!transakcja.zatwierdz())
        return blad(transakcja.tekst(), 7);
    powiedz("zatwierdzono");
    return 0;
}
