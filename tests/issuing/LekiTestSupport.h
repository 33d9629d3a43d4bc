// What the drug tests share: a connected data file, small drug-register and refund-list
// databases written with SQLite directly, and own-base rows put in with bound values.
#pragma once

#include "support/DaneTestowe.h"
#include "data/DataModuleFak.h"
#include "data/Ustawienia.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <ostream>

// The rows below are written with only the fields a case needs.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace lekitest {

// Runs statements on a new SQLite file (the tests' own tool, not the program's).
inline void utworzBaze(const QString& plik, const QStringList& polecenia)
{
    // The connection name comes from the file path, so each file gets a named connection of its
    // own and Qt's default connection is left alone.
    const QString nazwa = QStringLiteral("fixture-") + plik;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwa);
        db.setDatabaseName(plik);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // One transaction holds all the statements, so SQLite does not commit after each insert.
        // The ASSERT macros return from the function they stand in, which is why this helper
        // returns void.
        ASSERT_TRUE(db.transaction());
        for (const QString& s : polecenia)
            ASSERT_TRUE(q.exec(s)) << q.lastError().text().toStdString() << " in " << s.toStdString();
        ASSERT_TRUE(db.commit());
        db.close();
    }
    // Qt wants no QSqlDatabase or QSqlQuery on a connection left alive when it is removed. The
    // inner block destroys db and q first.
    QSqlDatabase::removeDatabase(nazwa);
}

// Rows are brace-initialised by position, so the field order matters to callers. A row that stops
// after podmiot keeps the availability "Rp".
struct Rejestr {
    QString nazwa, postac, moc, substancja, opakowanie, ean, podmiot, dostepnosc = QStringLiteral("Rp");
};

// The field order serves brace-initialised rows and differs from the column order of table A1.
// Amounts are text with a decimal comma, such as "2,10".
struct Refundacja {
    QString typ, nazwa, sc, opakowanie, ean, odplatnosc, doplata, grupa, zakres, podmiot;
};

// Makes an SQL text literal by doubling the apostrophes and adding outer ones: O'Neil becomes
// 'O''Neil'. An empty or null string becomes '', so the column holds empty text and not NULL.
inline QString q(const QString& s)
{
    QString t = s;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// Builds the create statement and one insert per row, then runs them through utworzBaze.
// zPodmiotem must change both the table and the inserts, because an insert without a column list
// needs exactly one value per column.
inline void utworzRejestr(const QString& plik, const QList<Rejestr>& wiersze, bool zPodmiotem)
{
    QStringList s;
    s << QStringLiteral("create table rejestrlekow (calosc text, nazwa text, ean text, postac text, moc text, substancja text,"
                        " wielkosc text, jednostkawielkosci text, opakowanie text, dostepnosc text%1)")
             .arg(zPodmiotem ? QStringLiteral(", podmiot text") : QString());
    for (const Rejestr& r : wiersze) {
        const QString calosc = r.nazwa + QLatin1Char(' ') + r.substancja + QLatin1Char(' ') + r.moc + QLatin1Char(' ') + r.postac;
        // The package text is cut at blanks: "10 tabl." gives the size "10" and the unit "tabl.",
        // and further words stay in the unit. value(0) and mid(1) also cope with a text that has
        // no second word.
        const QStringList op = r.opakowanie.split(QLatin1Char(' '));
        // The first arg call fills %1 to %9, and the second fills %10 and %11. %11 carries its own
        // comma, so it vanishes with the podmiot column: ",'USP'" or nothing.
        s << QStringLiteral("insert into rejestrlekow values (%1,%2,%3,%4,%5,%6,%7,%8,%9,%10%11)")
                 .arg(q(calosc), q(r.nazwa), q(r.ean), q(r.postac), q(r.moc), q(r.substancja), q(op.value(0)),
                      q(op.mid(1).join(QLatin1Char(' '))), q(r.opakowanie))
                 .arg(q(r.dostepnosc), zPodmiotem ? QLatin1Char(',') + q(r.podmiot) : QString());
    }
    utworzBaze(plik, s);
}

inline void utworzRefundacje(const QString& plik, const QList<Refundacja>& wiersze)
{
    QStringList s;
    s << QStringLiteral("create table A1 (typ text, ean text, podmiot text, nazwa text, sc text, opakowanie text,"
                        " odplatnosc text, doplata text, grupa text, zakres text)");
    // The values follow the columns of A1 and not the fields of Refundacja: ean and podmiot come
    // right after typ. Swapping two would raise no error, since every column is text.
    for (const Refundacja& r : wiersze)
        s << QStringLiteral("insert into A1 values (%1,%2,%3,%4,%5,%6,%7,%8,%9,%10)")
                 .arg(q(r.typ), q(r.ean), q(r.podmiot), q(r.nazwa), q(r.sc), q(r.opakowanie), q(r.odplatnosc), q(r.doplata),
                      q(r.grupa))
                 .arg(q(r.zakres));
    utworzBaze(plik, s);
}

// A case names only the fields it needs; one that leaves out quantity and payment gets "1" and
// "100%".
struct Wlasny {
    QString grupa, nazwa;
    bool receptura = false;
    QString dawkowanie, postac, dawka, opakowanie, jm, ilosc = QStringLiteral("1"), tresc, odplatnosc = QStringLiteral("100%"), ean;
};

// GoogleTest builds a new fixture object for each test, so each one starts with its own dm and
// connects it to a template copy. The drug folder and the other globals outlive the object and are
// therefore set in SetUp and reset in TearDown.
class LekiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(dm.PolaczZPlikiem(testenv::copyTemplate()), TDataModuleFak::WynikPolaczenia::Polaczono);
        // Cutting the one-character name "x" from the path leaves the folder with its slash, as in
        // "leki/", which plik() relies on.
        folder = testenv::path(QStringLiteral("leki/x")).chopped(1);
        gFolderLekow = folder;
        gBLROff = false;
        gDomyslnaJM.clear();
    }
    void TearDown() override
    {
        gFolderLekow.clear();
        gBLROff = false;
        gDomyslnaJM.clear();
        EXPECT_TRUE(testenv::dialogs().allAnswered()) << "a queued dialog was never shown";
    }

    QString plik(const QString& nazwa) const { return folder + nazwa; }

    // Inserts with bound values, so apostrophes need no doubling here, and returns the new row's
    // key. The flag of WykonajSQL2 is false for the insert and true for a select whose rows are
    // read.
    int wstawWlasny(const Wlasny& w)
    {
        const ParametrySQL p = {{QStringLiteral(":g"), w.grupa}, {QStringLiteral(":n"), w.nazwa}, {QStringLiteral(":r"), w.receptura},
                                {QStringLiteral(":dk"), w.dawkowanie}, {QStringLiteral(":p"), w.postac}, {QStringLiteral(":d"), w.dawka},
                                {QStringLiteral(":o"), w.opakowanie}, {QStringLiteral(":jm"), w.jm}, {QStringLiteral(":i"), w.ilosc},
                                {QStringLiteral(":t"), w.tresc}, {QStringLiteral(":od"), w.odplatnosc}, {QStringLiteral(":e"), w.ean}};
        EXPECT_TRUE(dm.WykonajSQL2(QStringLiteral("insert into D_LEKI_BAZA (grupa, nazwa, receptura, Dawakowanie, Postac, Dawka,"
                                                  " IloscWOpakowaniu, JednostkaMiary, Ilosc, Tresc, odplatnosc, ean) values"
                                                  " (:g, :n, :r, :dk, :p, :d, :o, :jm, :i, :t, :od, :e)"),
                                   false, p));
        // The highest idbl is taken as the key just inserted, so nothing else may insert into the
        // table between the two statements.
        EXPECT_TRUE(dm.WykonajSQL2(QStringLiteral("select max(idbl) as k from D_LEKI_BAZA"), true));
        return dm.ADOQuery2.asInteger(QStringLiteral("k"));
    }

    // One column of the own base, rows in key order.
    QStringList kolumna(const QString& pole)
    {
        EXPECT_TRUE(dm.WykonajSQL2(QStringLiteral("select * from D_LEKI_BAZA order by idbl"), true));
        QStringList out;
        // The loop runs on the same ADOQuery2 that wstawWlasny reads its key from, so a result
        // still needed from there must be copied before this call.
        for (dm.ADOQuery2.first(); !dm.ADOQuery2.eof(); dm.ADOQuery2.next())
            out << dm.ADOQuery2.asString(pole);
        return out;
    }

    TDataModuleFak dm;
    QString folder; // with a trailing "/"
};

} // namespace lekitest

namespace lekitest {

using testenv::Globalny;

// The drug databases most window tests search: two register drugs, refund rows of each kind.
inline void typoweBazyLekow(const QString& folder)
{
    // The folder must end in a slash, since the file name is simply appended. Apap states "OTC",
    // while Żelazo stops at podmiot and so is "Rp".
    utworzRejestr(folder + QStringLiteral("BazaLekow.db"),
                  {{"Apap", "tabl. powl.", "500 mg", "Paracetamolum", "10 tabl.", "5909990001", "USP", "OTC"},
                   {"Żelazo", "kaps.", "80 mg", "Ferrum", "30 kaps.", "5909990003", "Polfa"}},
                  true);
    utworzRefundacje(folder + QStringLiteral("Refundacja.db"),
                     {{"RL", "Polocard, tabl. dojelitowe, 75 mg", "Acidum acetylsalicylicum", "60 tabl.", "5901111", "ryczałt", "2,10",
                       "12.3 Leki przeciwpłytkowe", "we wskazaniach", "Polpharma"},
                      {"RS", "Bebilon, proszek, 400 g", "Mleko", "1 puszka", "5901113", "R", "10,00", "200.1", "alergia", "Nutricia"}});
}

} // namespace lekitest
