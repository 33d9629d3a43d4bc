#include "data/UzupelnienieBazy.h"

#include "data/SchematBazy.h"
#include "data/ZapisBazy.h" // lcDane
#include "platform/jet/JetSql.h"
#include "platform/jet/JetStatements.h"

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

bool SchematPlikuKompletny(jet::Database& baza, QString& brak)
{
    // The tables and columns a new file has, read once from a file made by the schema list.
    static const QMap<QString, QStringList> wzorzec = [] {
        QMap<QString, QStringList> w;
        QTemporaryDir katalog;
        if (!katalog.isValid())
            return w;
        const QString plik = katalog.filePath(QStringLiteral("wzorzec.rec"));
        try {
            jet::Database::createEmpty(plik);
            jet::Database baza;
            baza.open(plik);
            baza.transaction();
            for (const QString& polecenie : ListaPolecenSchematu()) {
                try {
                    baza.execute(polecenie);
                } catch (const jet::DatabaseError&) {
                    // the select and the copy of the list have nothing to work on here
                }
            }
            baza.commit();
            QSqlQuery q(baza.connection());
            for (const QString& tabela : TabeleBazy()) {
                QStringList kolumny;
                if (q.exec(QStringLiteral("pragma table_info(\"%1\")").arg(tabela)))
                    while (q.next())
                        kolumny << q.value(1).toString().toLower();
                w.insert(tabela.toLower(), kolumny);
            }
        } catch (const jet::DatabaseError& e) {
            qCWarning(lcDane) << "cannot build the schema pattern:" << e.what();
        }
        return w;
    }();
    if (wzorzec.isEmpty())
        return false;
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
    if ((polecenia.isEmpty() && zwykle.isEmpty()) || !db.transaction())
        return {};
    QSqlQuery q(db);
    QStringList sql;
    for (const QString& polecenie : std::as_const(polecenia))
        sql << jet::translate(polecenie);
    sql << zwykle;
    for (const QString& s : std::as_const(sql)) {
        if (!q.exec(s)) {
            // A read-only file stays as it is: it still reads, only slower.
            const QString blad = jet::errorText(q.lastError());
            qCWarning(lcDane) << "data file not tidied:" << blad;
            db.rollback();
            return blad;
        }
    }
    if (!db.commit())
        db.rollback();
    return {};
}
