// The list of prescription sets in the print window without the widgets: its columns, the
// filter and sort choices, the SQL built from them, and the texts of one list row.
#pragma once

#include "data/DataModuleFak.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace jet { class Dataset; }

// Columns of the list; the set's id sits in a last column that is never shown.
enum KolumnaListyZestawow : int {
    KolPusta = 0,
    KolLp,
    KolData,
    KolLekarz,
    KolSwiadczeniodawca,
    KolPierwszy,
    KolOstatni,
    KolIlosc,
    KolWydruk,
    KolDataWydruku,
    KolIdz,
    LiczbaKolumnListy
};

// The list never holds more rows than this, whatever the filter.
inline constexpr int MaksWierszyListyZestawow = 1000;

// Indexes of the date filter items.
enum FiltrDaty : int { DataDzisiaj = 0, DataWczoraj, DataOstatnie7, DataOstatnie30, DataWszystko };
// Indexes of the printed filter items.
enum FiltrWydruku : int { WydrukWszystkie = 0, WydrukNie, WydrukTak };
// The sort order the window starts with ("Daty >").
inline constexpr int SortowanieDomyslne = 1;

const QStringList& NaglowkiListyZestawow();
const QStringList& PozycjeFiltruDaty();
const QStringList& PozycjeFiltruWydruku();
const QStringList& PozycjeSortowania();

// The ORDER BY text of a sort order; every order ends with the newest set first. An index
// outside the list gives the start order.
QString PorzadekSortowania(int indeks);

// The date condition (with its leading " and ") for an item of the date filter, counted back
// from `dzis`; empty for "wszystko [< 1000]" and for no chosen item.
QString WarunekDaty(int indeks, const QDate& dzis);

struct FiltrZestawow {
    QString lekarz;           // part of the prescriber's name
    QString swiadczeniodawca; // part of the provider's short or full name
    int wydruk = WydrukWszystkie;
    int data = DataOstatnie7;
    int sortowanie = SortowanieDomyslne;
};

// How many sets carry a name that each typed filter matches, and how many sets have a name, as
// the data file's table of names counts them; -1 where not known.
struct LiczbyNazw {
    qint64 zestawy = -1;
    qint64 lekarz = -1;
    qint64 swiadczeniodawca = -1;
};
// The counts for the filter's typed texts from the data file (a few distinct names are read,
// never the sets); all -1 when the file is not open or has no table of names.
LiczbyNazw PoliczNazwy(TDataModuleFak& dm, const FiltrZestawow& filtr);

// The select of the list: typed texts go in as bound values only. With the counts, a name filter
// that matches few sets fetches them by their names (the time does not grow with the table); one
// that matches many walks the sort order until the list is full. Either finds the same rows. It
// reads only the columns that the two readers below take from a row.
ZapytanieSQL ZapytanieListyZestawow(const FiltrZestawow& filtr, const QDate& dzis, const LiczbyNazw& liczby = {});

// What the list decides its commands from (delete, mark, split and the split size), taken from
// the row of the set, never from the texts shown; and the numbers the row shows, which a command
// finds the set still has before it acts on it.
struct DaneWierszaZestawu {
    int idz = -1;
    bool druk = false;
    int recepty_ilosc = 0;
    QString recepty_start, recepty_end;
};
DaneWierszaZestawu CzytajWierszZestawu(const jet::Dataset& q, int wiersz);

// A set as a row of the list showed it: what a command on the row acts on, and names in its
// message when the set is stored otherwise now.
struct ZestawZListy {
    int idz = -1;
    QString lekarz;           // "Nazwisko i imię"
    QString swiadczeniodawca; // "Świadczeniodawca"
    QString pierwszy, ostatni;
    int ilosc = 0;
};
// How a message names it: "[prescriber provider], numery od … do … (liczba recept: n)".
QString OpisZestawuZListy(const ZestawZListy& z);
// A set's numbers in a message: "numery od … do … (liczba recept: n)", "numer …", or for a set
// without numbers "bez numerów (liczba recept: n)"; a negative count is left out.
QString NumeryZestawuZListy(const QString& pierwszy, const QString& ostatni, int ilosc);

// Texts of one list row (LiczbaKolumnListy of them) for the set at row `wiersz` of a result of
// the list's select; `lp` is the running number shown.
QStringList TekstyWierszaZestawu(const jet::Dataset& q, int wiersz, int lp);
