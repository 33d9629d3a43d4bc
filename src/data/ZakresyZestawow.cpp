#include "data/ZakresyZestawow.h"

#include "data/DataModuleFak.h" // TekstPrzecinkowyNaListe, the storage form of a number list
#include "data/NumeryRecepty.h"
#include "data/ZapisBazy.h"

#include <QList>
#include <QSet>
#include <algorithm>
#include <vector>

namespace zakresy_zestawow {

const QString kKolumnyNumerow =
    QStringLiteral("recepty_puste, recepty_zakres, recepty_start, recepty_end, recepty_ilosc, recepty_lista");

_DaneRecepty zestawWiersza(const QVariantList& w, int od)
{
    _DaneRecepty z;
    z.recepty_puste = w.at(od).toInt();
    z.recepty_zakres = w.at(od + 1).toInt() == 1;
    z.recepty_start = w.at(od + 2).toString();
    z.recepty_end = w.at(od + 3).toString();
    z.recepty_ilosc = w.at(od + 4).toInt();
    z.recepty_lista = TekstPrzecinkowyNaListe(w.at(od + 5).toString());
    return z;
}

bool Indeksuj(jet::Database& baza, bool wlasnyPunkt, QString& blad)
{
    struct Zakres {
        int idz;
        ZakresRodziny z;
    };
    std::vector<Zakres> zakresy;
    bool jest = false;
    try {
        baza.runDirect(QStringLiteral("select z.idz, ") + kKolumnyNumerow +
                           QStringLiteral(" from ZESTAWY_ZAKRESY_NOWE n join ZESTAWY_RECEPT z on z.idz = n.idz"),
                       {}, [&](const QVariantList& w) {
                           jest = true;
                           const int idz = w.at(0).toInt();
                           for (const ZakresRodziny& z : ZakresyZestawu(zestawWiersza(w, 1)))
                               zakresy.push_back({idz, z});
                           return true;
                       });
    } catch (const jet::DatabaseError&) {
        return true; // no index to keep (a file that could not take it)
    }
    if (!jest)
        return true;
    // All or nothing, inside the caller's transaction if there is one.
    try {
        if (wlasnyPunkt)
            baza.runDirect(QStringLiteral("savepoint zakresy_zestawow"));
    } catch (const jet::DatabaseError& e) {
        blad = QString::fromUtf8(e.what());
        qCWarning(lcDane) << "set spans not indexed:" << blad;
        return false;
    }
    try {
        baza.runDirect(QStringLiteral("delete from ZESTAWY_ZAKRESY where idz in (select idz from ZESTAWY_ZAKRESY_NOWE)"));
        const QString wstaw =
            QStringLiteral("insert into ZESTAWY_ZAKRESY (rodzina, klasa, od, ostatni, idz) values (?, ?, ?, ?, ?)");
        for (const Zakres& z : zakresy)
            baza.runDirect(wstaw, {z.z.rodzina, KlasaZakresu(z.z.od, z.z.doo), z.z.od, z.z.doo, z.idz});
        baza.runDirect(QStringLiteral("delete from ZESTAWY_ZAKRESY_NOWE"));
        if (wlasnyPunkt)
            baza.runDirect(QStringLiteral("release zakresy_zestawow"));
        return true;
    } catch (const jet::DatabaseError& e) {
        blad = QString::fromUtf8(e.what());
    }
    qCWarning(lcDane) << "set spans not indexed:" << blad;
    if (!wlasnyPunkt)
        return false;
    for (const char* sql : {"rollback to zakresy_zestawow", "release zakresy_zestawow"}) {
        try {
            baza.runDirect(QString::fromLatin1(sql));
        } catch (const jet::DatabaseError&) {
        }
    }
    return false;
}

Nachodzenie SzukajNachodzacego(jet::Database& baza, const _DaneRecepty& z, _DaneRecepty* zapisany, int pominiety)
{
    const NumeryZestawu nowy = NumeryFormularzy(z);
    if (nowy.puste())
        return {};
    QSet<int> kandydaci;
    auto dodaj = [&](const QVariantList& w) {
        kandydaci.insert(w.at(0).toInt());
        return true;
    };
    bool indeks = true;
    try {
        // Sets not indexed yet (written by another program, or their spans refused) are
        // candidates as they are.
        baza.runDirect(QStringLiteral("select idz from ZESTAWY_ZAKRESY_NOWE"), {}, dodaj);
    } catch (const jet::DatabaseError&) {
        indeks = false; // a file without the span index (it could not be added)
    }
    // A test that could not be made says nothing: read as "no overlap", the set would be stored
    // and a number could print twice.
    auto nieudany = [](const jet::DatabaseError& e) {
        Nachodzenie n{Nachodzenie::Blad, QString::fromUtf8(e.what())};
        if (n.blad.isEmpty())
            n.blad = QStringLiteral("overlap test failed");
        qCWarning(lcDane) << "overlap test failed:" << n.blad;
        return n;
    };
    try {
        if (indeks) {
            // For each span of the new set's numbers, the stored spans of that family that meet it:
            // of each size class k, those starting from 2^k - 1 below its first running part up to
            // its last (an index seek a class), and reaching its first. Classes above the
            // family's largest stored one hold nothing: not sought.
            const QString sql =
                QStringLiteral("with recursive k(n) as (select 0 union all select n + 1 from k where n < %1 "
                               "and n < (select max(klasa) from ZESTAWY_ZAKRESY where rodzina = ?)) "
                               "select z.idz from k cross join ZESTAWY_ZAKRESY z "
                               "where z.rodzina = ? and z.klasa = k.n and z.od >= ? - (1 << k.n) + 1 and z.od <= ? "
                               "and z.ostatni >= ?")
                    .arg(MaksKlasaZakresu);
            for (const ZakresRodziny& zakres : ZakresyRodzin(nowy))
                baza.runDirect(sql, {zakres.rodzina, zakres.rodzina, zakres.od, zakres.doo, zakres.od}, dodaj);
        } else {
            // Every set with numbers.
            baza.runDirect(QStringLiteral("select idz from ZESTAWY_RECEPT where recepty_puste in (%1, %2, %3)")
                               .arg(RodzajZestawu::Kodowane)
                               .arg(RodzajZestawu::WetRp)
                               .arg(RodzajZestawu::WetRpw),
                           {}, dodaj);
        }
    } catch (const jet::DatabaseError& e) {
        return nieudany(e);
    }
    kandydaci.remove(pominiety);
    if (kandydaci.isEmpty())
        return {};
    // The oldest stored set it meets is the one named.
    QList<int> kolejne(kandydaci.begin(), kandydaci.end());
    std::sort(kolejne.begin(), kolejne.end());
    const QString sql =
        QStringLiteral("select ") + kKolumnyNumerow + QStringLiteral(", lek_nazwa from ZESTAWY_RECEPT where idz = ?");
    for (const int idz : std::as_const(kolejne)) {
        bool wspolne = false;
        try {
            baza.runDirect(sql, {idz}, [&](const QVariantList& w) {
                if (!NumeryWspolne(nowy, NumeryFormularzy(zestawWiersza(w, 0))))
                    return false;
                wspolne = true;
                if (zapisany) {
                    zapisany->idz = idz;
                    zapisany->recepty_start = w.at(2).toString();
                    zapisany->recepty_end = w.at(3).toString();
                    zapisany->lek_nazwa = w.at(6).toString();
                }
                return false;
            });
        } catch (const jet::DatabaseError& e) {
            return nieudany(e); // a stored set that cannot be read may share a number
        }
        if (wspolne)
            return {Nachodzenie::Jest, {}};
    }
    return {};
}

} // namespace zakresy_zestawow
