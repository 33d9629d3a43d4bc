// Reader of NFZ number files (XML): the application record `_Wniosek` with its pads, and the
// places of practice of a number-allocation message. It only reads: no numbers are checked or
// completed, nothing touches the data file.
#pragma once

#include "data/Bloczki.h"
#include "data/Slowniki.h"

#include <QString>

#include <stdexcept>

class QIODevice;

// A value of the file the reader cannot take (an integer that is not one, an element that should
// hold only text); what() is a Polish text for the user (UTF-8).
class BladPlikuNumerow : public std::runtime_error {
public:
    explicit BladPlikuNumerow(const QString& tekst);
    QString tekst() const { return QString::fromUtf8(what()); }
};

enum class WynikCzytania {
    Wczytano,           // a kind was recognised and the file read to its end
    NieXML,             // not well-formed XML (or not readable, or carrying a DTD)
    NieznanaStruktura   // XML without a root named "komunikat", "recepty" or "wydruk"
};

// Reads one number file into `wniosek` (emptied first) and, for a number-allocation message,
// into `miejsca` (emptied first). Asks and shows nothing. Throws BladPlikuNumerow after a value
// it cannot take (an integer that is not one, a text longer than its field holds or with a
// control or invisible format character) or a shape no number file has (too many attributes on
// one element, too many namespace declarations in scope); the record then holds what was read
// before a refused value, and nothing after a refused shape.
WynikCzytania CzytajPlikNumerow(QIODevice& zrodlo, _Wniosek& wniosek, SL_Miejsca& miejsca);

// The largest number file read (and XMZ entry unpacked), in bytes.
inline constexpr qint64 MaksRozmiarPlikuNumerow = 64LL * 1024 * 1024;

// The reader with its messages: "Plik nie jest w formacie XML!" or "Nierozpoznana struktura
// pliku XML!" and false; true after a full read (also without pads). Throws BladPlikuNumerow,
// also for a file larger than MaksRozmiarPlikuNumerow (with its size in the text), unread.
bool WczytajPlikXML(const QString& sciezka, _Wniosek& wniosek, SL_Miejsca& miejsca = gMiejsca);

// Empties the pads and every provider and prescriber text of the record.
void WyczyscWniosek(_Wniosek& wniosek);
// Trimmed, each word capitalised and the rest in lower case; a blank or "-" starts a word.
QString FormatujImieNazwisko(const QString& tekst);
// Appends a copy of the pad.
void DodajBloczek(_Wniosek& wniosek, const _Bloczek& bloczek);
