// Rules of the 22-digit prescription number: prefix, check digit, range count, shifting the
// running part, and expanding a prescription set into the numbers its forms will carry.
//
// Layout (positions from 1): 1-2 NFZ branch prefix, 3-8 fixed part, 9-20 running part,
// 21 fixed digit, 22 check digit over 1-21. A "body" is positions 3-21 (19 characters);
// inside it the running part is characters 7-18.
#pragma once

#include "data/DaneRecepty.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The form that carries no number, as it stands in a number list.
inline const QString NumerNiekodowany = QStringLiteral("0000000000000000000000");

// Characters 1-2 of a 22-character number; empty for any other length.
QString KodOddzialuZNumeru(const QString& numer);

// Check digit over a digit string (weights 7, 9, 1, 3 repeated from the left, sum modulo 10;
// anything but the ASCII digits 0-9 counts as 0). Also used for the REGON, PWZ and PESEL barcodes.
QString CyfraKontrolnaRecepty(const QString& cyfry);

// Number of prescription numbers from `pierwszy` to `ostatni`, both included. Each argument is
// a full 22-character number or a body (anything else is read as a body). A range whose ends are
// equal holds one number. 0 when the last is below the first, when a running part is missing or
// not all digits, or when the range would not fit in an int.
int LiczbaNumerowWZakresie(const QString& pierwszy, const QString& ostatni);

// The body with its running part (characters 7-18) increased by `przesuniecie`. The other
// characters are copied unchanged. A body shorter than 18 characters is first padded with "0";
// a result outside 0..999999999999 is held at the nearer limit (the running part never carries
// into the fixed part).
QString DodajDoNumeru(const QString& cialo, qint64 przesuniecie);

// The one arithmetic of number ranges, for sets, pools and imported pads:
// number k (0 = the first) of the range that starts at `pierwszy` (a full 22-character number,
// or its first 21 characters), with its check digit. The running part is counted up by k as
// DodajDoNumeru does; the prefix and the fixed parts are copied.
QString NumerWZakresie(const QString& pierwszy, qint64 k);
// The digits with their check digit appended: the first 21 characters of a number, or a printed
// REGON, PWZ or PESEL code.
QString DopiszCyfreKontrolna(const QString& numer21);

// Refills the set's number list for printing: a coded or veterinary range counted up from its
// first number with fresh check digits, or `recepty_ilosc` uncoded forms. A set with an explicit
// number list (`recepty_zakres` false) keeps its list.
void GenerujNumeryZestawu(_DaneRecepty& zestaw);

// The kinds whose forms carry a prescription number: coded and veterinary. The forms of the
// other kinds print no number, whatever their list holds.
bool RodzajZNumerami(int rodzaj);

// The numbers of a set as the overlap test compares them: a range of running parts of one family
// (prefix, fixed digit and length), or an explicit list.
struct NumeryZestawu {
    bool zakres = false;
    QString rodzina;          // a range: its family
    qint64 od = 0, doo = -1;  // and its first and last running parts (none when doo < od)
    QSet<QString> lista;
    bool puste() const { return zakres ? doo < od : lista.isEmpty(); }
};
// Length of the prefix before the running part: 8 for a 22-digit number, 6 for a 20-digit one,
// -1 for any other length.
int DlugoscPrefiksu(const QString& numer);
// Prefix, fixed digit and length: numbers of one family differ only in their running part and
// check digit. Empty for a number of no known length.
QString RodzinaNumeru(const QString& numer);
// A range when `zakres` and the first number is full (from its running part to the last number's,
// or that one number when the last is not full), else the list.
NumeryZestawu NumeryDoPorownania(bool zakres, const QString& start, const QString& end, const QStringList& lista);
// The numbers the set's forms carry, as the set is stored (its form count as stored): none for a
// kind without numbers; a coded range from its first to its last number, a veterinary one its
// form count from its first; a list without the uncoded form's zeros and empty items.
NumeryZestawu NumeryFormularzy(const _DaneRecepty& zestaw);
// The number fields of a set as the save stores them (the rest left empty): its kind, range flag,
// first and last number, its list (none for a range), and its form count, kept when `zachowajIlosc`
// and otherwise the length of its list.
_DaneRecepty NumeryJakZapisane(const _DaneRecepty& zestaw, bool zachowajIlosc);
// True when the two sets share at least one prescription number.
bool NumeryWspolne(const NumeryZestawu& a, const NumeryZestawu& b);
// The prescription numbers two sets share: how many, and the lowest of them (numbers of one
// length and family compare as their running parts), as the forms carry it. None: 0 and "".
struct WspolneNumeryZestawow {
    qint64 liczba = 0;
    QString pierwszy;
};
WspolneNumeryZestawow WspolneNumery(const NumeryZestawu& a, const NumeryZestawu& b);

// Where a set's numbers lie in one family: its lowest and highest running part. A listed
// number of no known family (or not all digits) is a family of its own ("#" and the number),
// met only by the same text.
struct ZakresRodziny {
    QString rodzina;
    qint64 od = 0, doo = 0;
    bool operator==(const ZakresRodziny&) const = default;
};
// The spans of a set's numbers, in a fixed order (by family, then running part): a range is one
// span; a list's numbers of one family make one span, broken where two of them lie more than
// PrzerwaZakresow apart (a list scattered over the numbers covers only where its numbers are).
// Two sets can share a number only where their spans of one family meet.
constexpr qint64 PrzerwaZakresow = 4096;
QList<ZakresRodziny> ZakresyRodzin(const NumeryZestawu& n);
// ZakresyRodzin of NumeryFormularzy(zestaw), without the set of its listed numbers.
QList<ZakresRodziny> ZakresyZestawu(const _DaneRecepty& zestaw);
// The size class of a span: the smallest k with doo - od + 1 <= 2^k (0 to MaksKlasaZakresu). A
// span of class k that meets [a, b] starts between a - 2^k + 1 and b.
constexpr int MaksKlasaZakresu = 40; // 2^40 > 999999999999, the highest running part
int KlasaZakresu(qint64 od, qint64 doo);
