// Patients as CSV: the export's text in its four dialects, and the pieces of the import that
// need no window — decoding a file, cutting it into records, and taking a patient's values out
// of a record's fields by the user's column mapping.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace jet { class Dataset; }

// A text as the patient windows store it: an empty text stays an empty text, never NULL, so a
// later comparison with "=" finds it.
inline QString TekstDoBazy(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// --- Export ---

// The save dialog's filter entries, in order; entries 1 and 3 separate with ";", 2 and 4 with ",";
// 1 and 2 are windows-1250 ("ANSI"), 3 and 4 UTF-8 without a byte-order mark.
const QStringList& FiltryEksportuCSV();
struct DialektCSV {
    QChar separator;
    bool utf8 = false;
};
// The dialect of a filter entry counted from 1 (anything else: entry 1).
DialektCSV DialektWpisu(int wpis);

struct EksportCSV {
    QByteArray dane;           // the file's bytes
    QList<int> wierszeZUtrata; // running numbers of rows with characters windows-1250 cannot hold
};
// Every row of the dataset in its order: a header line "LP" plus the column names, then one line
// per row with its running number and its values (idp left out; proF and proA as "TAK"/"NIE");
// every item in double quotes, inner quotes doubled, CR LF after every line. The header stands
// also when there are no rows. Reads the rows without moving the current row.
EksportCSV ZbudujEksportCSV(const jet::Dataset& ds, DialektCSV dialekt);

// --- Import ---

// The file's text: UTF-8 when the bytes are valid UTF-8 (a byte-order mark is skipped),
// otherwise windows-1250, the code page of files written by older programs and Excel.
QString DekodujPlikCSV(const QByteArray& bajty);
// The records of a CSV text: a line end inside a quoted field belongs to the field, blank lines
// are no records. Quotes are recognised as TDataModuleFak::PodzielWierszCSV recognises them, so
// each record splits there into the fields it was written with.
QStringList RekordyCSV(const QString& tekst, QChar separator);

// The ten patient values an import takes from a record, in the order of the mapping lists.
enum PoleImportu { PI_Imie, PI_Nazwisko, PI_Pesel, PI_Kod, PI_Miejscowosc, PI_Ulica, PI_NumerDomu,
                   PI_NumerMieszkania, PI_Telefon, PI_Oddzial, PI_Liczba };
using WartosciRekordu = std::array<QString, PI_Liczba>;
// How a name, postal code or town is cut out of its column.
enum class CzescPolaWybor { Cale = 0, PrzedSpacja = 1, PoSpacji = 2 };
QString CzescPola(const QString& wartosc, CzescPolaWybor wybor);
// Mapping: for each value the 1-based field number, 0 or less = skipped. A field the record does
// not have reads as empty. The PESEL is taken as it stands, every other value trimmed; first name,
// surname, postal code and town are then cut by `czesci` (in that order).
WartosciRekordu PobierzPolaRekordu(const QStringList& pola, const std::array<int, PI_Liczba>& mapowanie,
                                   const std::array<CzescPolaWybor, 4>& czesci);
// The birth date a valid PESEL gives, as "dd-mm-yyyy"; empty for an invalid one.
QString DataUrodzeniaZPeselu(const QString& pesel);
