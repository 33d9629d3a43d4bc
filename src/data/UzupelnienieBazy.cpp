#include "data/UzupelnienieBazy.h"

#include "data/SchematBazy.h"
#include "data/ZapisBazy.h" // lcDane
#include "platform/jet/JetSql.h"
#include "platform/jet/JetStatements.h"

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// The tables and columns a new file has, read from a file the schema list makes in a temporary
// folder. Throws jet::DatabaseError when that file cannot be made whole.
QMap<QString, QStringList> zbudujWzorzec()
{
    QTemporaryDir katalog;
    if (!katalog.isValid())
        throw jet::DatabaseError(QStringLiteral("no temporary folder for the schema pattern"));
    const QString plik = katalog.filePath(QStringLiteral("wzorzec.rec"));
    jet::Database::createEmpty(plik);
    jet::Database baza;
    baza.open(plik);
    if (!baza.transaction())
        throw jet::DatabaseError(baza.transactionError());
    for (const QString& polecenie : ListaPolecenSchematu()) {
        try {
            baza.execute(polecenie);
        } catch (const jet::DatabaseError&) {
            // the select and the copy of the list have nothing to work on here
        }
    }
    if (!baza.commit()) {
        const QString blad = jet::errorText(baza.connection().lastError());
        baza.rollback();
        throw jet::DatabaseError(blad);
    }
    QMap<QString, QStringList> w;
    QSqlQuery q(baza.connection());
    for (const QString& tabela : TabeleBazy()) {
        QStringList kolumny;
        if (!q.exec(QStringLiteral("pragma table_info(\"%1\")").arg(tabela)))
            throw jet::DatabaseError(jet::errorText(q.lastError()));
        while (q.next())
            kolumny << q.value(1).toString().toLower();
        w.insert(tabela.toLower(), kolumny);
    }
    return w;
}

} // namespace

bool SchematPlikuKompletny(jet::Database& baza, QString& brak)
{
    // Made once; a pattern that could not be made is tried again at the next opening, and this
    // file counts as not up to date meanwhile (nothing of it is changed).
    static QMap<QString, QStringList> wzorzec;
    if (wzorzec.isEmpty()) {
        try {
            wzorzec = zbudujWzorzec();
        } catch (const jet::DatabaseError& e) {
            brak = QStringLiteral("cannot build the schema pattern: ") + e.text();
            qCWarning(lcDane) << brak;
            return false;
        }
    }
    QSqlQuery q(baza.connection());
    for (auto it = wzorzec.cbegin(); it != wzorzec.cend(); ++it) {
        QStringList kolumny;
        if (q.exec(QStringLiteral("pragma table_info(\"%1\")").arg(it.key())))
            while (q.next())
                kolumny << q.value(1).toString().toLower();
        for (const QString& k : it.value()) {
            if (!kolumny.contains(k)) {
                brak = QStringLiteral("table %1 lacks column %2").arg(it.key(), k);
                return false;
            }
        }
    }
    return true;
}

QString UzupelnijPlikDanych(jet::Database& baza)
{
    QSqlDatabase& db = baza.connection();
    QStringList polecenia; // Jet index statements first
    QStringList zwykle;    // then plain SQLite
    {
        QSqlQuery q(db);
        QStringList obiekty; // tables, indexes and triggers there are
        if (q.exec(QStringLiteral("select name from sqlite_master")))
            while (q.next())
                obiekty << q.value(0).toString().toUpper();
        for (const QString& polecenie : IndeksyBazy()) {
            const QString nazwa = polecenie.section(QLatin1Char(' '), 2, 2).toUpper();
            if (!obiekty.contains(nazwa))
                polecenia << polecenie;
        }
        for (const ObiektBazy& o : ObiektyBazy())
            for (const QString& n : o.nazwy)
                if (!obiekty.contains(n.toUpper())) {
                    zwykle << o.polecenia;
                    break;
                }
        // Files written before every date got its time of day hold "yyyy-MM-dd": that day at
        // midnight, which the one stored form writes out in full.
        const QString krotka = QStringLiteral("[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]");
        for (const QString& tabela : TabeleBazy()) {
            QStringList kolumny;
            if (q.exec(QStringLiteral("pragma table_info(\"%1\")").arg(tabela)))
                while (q.next())
                    if (q.value(2).toString().compare(QLatin1String("date"), Qt::CaseInsensitive) == 0)
                        kolumny << q.value(1).toString();
            for (const QString& k : kolumny) {
                const QString gdzie = QStringLiteral(" where \"%1\" glob '%2'").arg(k, krotka);
                if (q.exec(QStringLiteral("select 1 from \"%1\"").arg(tabela) + gdzie + QStringLiteral(" limit 1")) &&
                    q.next())
                    zwykle << QStringLiteral("update \"%1\" set \"%2\" = \"%2\" || 'T00:00:00'").arg(tabela, k) + gdzie;
            }
        }
    }
    if (polecenia.isEmpty() && zwykle.isEmpty())
        return {};
    // A read-only or full file stays as it is: it still reads, only slower.
    const auto nieudane = [&](const QSqlError& e, bool wycofaj) {
        const QString blad = jet::errorText(e);
        qCWarning(lcDane) << "data file not tidied:" << blad;
        if (wycofaj)
            db.rollback();
        return blad;
    };
    if (!db.transaction())
        return nieudane(db.lastError(), false);
    QSqlQuery q(db);
    QStringList sql;
    for (const QString& polecenie : std::as_const(polecenia))
        sql << jet::translate(polecenie);
    sql << zwykle;
    for (const QString& s : std::as_const(sql))
        if (!q.exec(s))
            return nieudane(q.lastError(), true);
    if (!db.commit())
        return nieudane(db.lastError(), true);
    return {};
}
