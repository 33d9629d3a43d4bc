// How text from a user or a file reaches SQL: only as bound parameters. A filter that looks
// for a typed text gets its condition from WarunekLike, which escapes the LIKE wildcards
// (%, _ and the escape character itself) so "50%", "a_b" or "O'Neill" find themselves, and
// names the escape character in the condition. Lookups of a whole value use "kolumna = :p"
// with the value bound, not LIKE.
//
//   ZapytanieSQL z{QStringLiteral("select * from D_PACJENT where 1=1"), {}};
//   DodajWarunek(z, WarunekLike(QStringLiteral("nazwisko"), QStringLiteral("nazw"), wpisane,
//                               Dopasowanie::Poczatek));
//   DodajWarunek(z, WarunekLike({QStringLiteral("pesel"), QStringLiteral("innyDokument")},
//                               QStringLiteral("dok"), wpisaneDokument, Dopasowanie::Zawiera));
//   z.sql += QStringLiteral(" order by nazwisko");
//   DataModuleFak->WykonajSQL(z.sql, true, z.parametry);
//
// Parameter names must be unique within one statement; a condition over several columns
// binds the pattern once per column under the names "<name>1", "<name>2", ...
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// Named values of a statement: name (with or without the leading ':') and value.
using ParametrySQL = QList<QPair<QString, QVariant>>;

// A statement or a piece of one, with the values its placeholders take.
struct ZapytanieSQL {
    QString sql;
    ParametrySQL parametry;
};

// Where the typed text has to stand in the column's text.
enum class Dopasowanie {
    Poczatek, // the column starts with it
    Zawiera,  // anywhere in the column
    Calosc,   // the whole column (case-insensitive, as every comparison of the data file)
};

// The LIKE pattern of `tekst`, its wildcards and escape character taken literally.
QString WzorzecLike(const QString& tekst, Dopasowanie jak);

// "kolumna like :parametr escape '\'" with the pattern bound to :parametr.
ZapytanieSQL WarunekLike(const QString& kolumna, const QString& parametr, const QString& tekst, Dopasowanie jak);
// "(k1 like :parametr1 escape '\' or k2 like :parametr2 escape '\' ...)": any of the columns.
ZapytanieSQL WarunekLike(const QStringList& kolumny, const QString& parametr, const QString& tekst, Dopasowanie jak);

// Appends " and <warunek>" to `z` and takes over its values.
void DodajWarunek(ZapytanieSQL& z, const ZapytanieSQL& warunek);
