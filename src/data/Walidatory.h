// Checks of the identifiers a prescription carries (PESEL, REGON, number form, NFZ branch)
// and the patient's sex and age. Pure functions: no state, no messages, nothing thrown.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Every character an ASCII digit 0-9 (other scripts' digits are not); true for an empty text.
bool SameCyfry(const QString& tekst);

// PESEL: 1 when valid, -1 when not. On 1, dataUrodzenia is the birth date as a whole day
// number counted from 30 December 1899 (dataczas::dayNumber) and plec is 0 female, 1 male;
// on -1 both outputs are left as they were.
int SprawdzPesel(const QString& pesel, int& dataUrodzenia, int& plec);
// The same, with the birth date as a QDate.
int SprawdzPesel(const QString& pesel, QDate& dataUrodzenia, int& plec);

// Nine-digit REGON with its check digit; the 14-digit form is refused.
bool SprawdzRegon(const QString& regon);

// Outward form of a prescription number: 22 characters beginning "01", "02", "03" or "07".
// The digits and the check digit are not examined here.
bool FormaNumeruRecepty(const QString& numer);

// NFZ branch code: the first two characters, trimmed, a number 1-16, 93, 94, 97 or 98.
bool SprawdzKodOddzialu(const QString& kod);

// "F" or "M" from the 10th character of a PESEL; empty when it is missing or not a digit.
QString PlecZPeselu(const QString& pesel);

// Whole years, then months, then days from `od` to `do_`: adding months clamps the day to the
// target month, and the time of day counts. Months stay below 12 even from a 29 February.
// 0, 0, 0 when `od` is later. Always true.
bool ObliczWiek(const QDateTime& od, const QDateTime& do_, int& lata, int& miesiace, int& dni);
bool ObliczWiek(const QDate& od, const QDate& do_, int& lata, int& miesiace, int& dni);

// Characters a text typed or read from a file never holds, by the reason the user is given:
// control characters (C0, DEL, C1, a half of a surrogate pair; a CR or LF is text where
// `liniaDozwolona`) and invisible format characters (Unicode's format characters and line and
// paragraph separators: the right-to-left override turns what follows around on screen and
// paper, a zero-width space hides in a name). The patient import and editor and the number-file
// reader refuse the same characters through this one check.
enum class ZnakiPola { Dobre, Formatujace, Sterujace };
ZnakiPola SprawdzZnakiPola(QStringView tekst, bool liniaDozwolona);
// An invisible format character of the kind SprawdzZnakiPola refuses.
bool ZnakFormatujacy(char32_t u);
// The text with every character SprawdzZnakiPola refuses (CR and LF too) written out, so a message
// shows what is there instead of being cut at a NUL or turned around: "\xNN" up to U+00FF,
// "\uNNNN" above it (a lone half of a surrogate pair too), "\UNNNNNNNN" beyond U+FFFF, in
// capital hex digits. Everything else stays as it is.
QString ZnakiWidoczne(QStringView tekst);
