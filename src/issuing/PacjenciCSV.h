// Patients as CSV: the export's text in its four dialects, and the import without its window —
// decoding a file, cutting it into records, taking a patient's values out of a record's fields
// by the user's column mapping, and storing the records in one transaction.
#pragma once

#include "data/Walidatory.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace jet { class Database; class Dataset; }
class QSqlError;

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
// also when there are no rows. A value beginning with = + - @ (which a spreadsheet would run as
// a formula) or with ' gets a leading ', which the import removes again. Reads the rows without
// moving the current row.
EksportCSV ZbudujEksportCSV(const jet::Dataset& ds, DialektCSV dialekt);
// A value as the export writes it: with a leading "'" when it begins with = + - @ or '.
QString OslonaFormuly(const QString& wartosc);

// --- Import ---

// Caps on what the import takes: a file larger than this is refused whole; a record longer than
// this is left out (a line of many megabytes is a damaged file, not a patient); a stored value
// longer than its column (200 characters) is left out as the data file would refuse it.
constexpr qint64 kMaksRozmiarPlikuCSV = 32 * 1024 * 1024;
constexpr qsizetype kMaksDlugoscRekorduCSV = 16384;
constexpr qsizetype kMaksDlugoscPolaCSV = 200;
// The message for a file over the cap, or "" when the size is within it.
QString KomunikatRozmiaruPliku(qint64 rozmiar);

// The file's text, in one encoding for the whole file: UTF-8 or windows-1250 (the code page of
// files written by older programs and Excel). Each line with bytes above 0x7F counts for the
// encoding it reads soundly in; a line that reads soundly in neither (a run of 0xFF) counts for
// none, so it cannot turn the sound lines of a UTF-8 file into foreign characters. A byte-order
// mark (skipped) means UTF-8; with no line for either, UTF-8 when most high bytes form UTF-8.
// Bytes the chosen encoding does not hold, and windows-1250 bytes that read as no text of a name
// or address ("˙", "¤", "©"), become U+FFFD, so the records holding them are known.
QString DekodujPlikCSV(const QByteArray& bajty);

// Why a record is left out of the import.
enum class Pominiecie {
    Brak,
    ZlyPesel,              // under "PESEL", a PESEL of other than 11 characters
    BledneZnaki,           // bytes the file's encoding does not hold
    NiezamknietyCudzyslow, // a quoted field that never closes
    ZaDlugiRekord,
    ZaDlugiePole,
    ZnakiSterujace,
    ZnakiFormatujace,      // invisible format characters (U+202E, U+200B, U+2028, ...)
    Liczba
};

struct RekordCSV {
    QString tekst;
    int wiersz = 0;                            // the line of the file it begins on, from 1
    Pominiecie wada = Pominiecie::Brak;        // NiezamknietyCudzyslow or ZaDlugiRekord, else Brak
    bool operator==(const RekordCSV&) const = default;
};
// The records of a CSV text: a line end inside a quoted field belongs to the field, blank lines
// are no records. Quotes are recognised as TDataModuleFak::PodzielWierszCSV recognises them, so
// each record splits there into the fields it was written with. A quote that is still open at
// the end of the text, or a record over the cap, makes a damaged record of the line it begins
// on (its text left empty when over the cap), and reading goes on with the next line.
QList<RekordCSV> RekordyCSV(const QString& tekst, QChar separator);

// The column names of the header record as the mapping lists show them: each field without
// invisible format characters (a byte-order mark, direction marks and overrides, zero-width
// spaces), which make names that read alike differ and can turn a name around on screen.
QStringList NazwyKolumnCSV(const RekordCSV& naglowek, QChar separator);

// The ten patient values an import takes from a record, in the order of the mapping lists.
enum PoleImportu { PI_Imie, PI_Nazwisko, PI_Pesel, PI_Kod, PI_Miejscowosc, PI_Ulica, PI_NumerDomu,
                   PI_NumerMieszkania, PI_Telefon, PI_Oddzial, PI_Liczba };
using WartosciRekordu = std::array<QString, PI_Liczba>;
// How a name, postal code or town is cut out of its column.
enum class CzescPolaWybor { Cale = 0, PrzedSpacja = 1, PoSpacji = 2 };
QString CzescPola(const QString& wartosc, CzescPolaWybor wybor);
// Mapping: for each value the 1-based field number, 0 or less = skipped. A field the record does
// not have reads as empty. A field the export protected against spreadsheet formulas loses its
// leading "'" again. The PESEL is taken as it stands, every other value trimmed; first name,
// surname, postal code and town are then cut by `czesci` (in that order).
WartosciRekordu PobierzPolaRekordu(const QStringList& pola, const std::array<int, PI_Liczba>& mapowanie,
                                   const std::array<CzescPolaWybor, 4>& czesci);
// The birth date a valid PESEL gives, as "dd-mm-yyyy"; empty for an invalid one.
QString DataUrodzeniaZPeselu(const QString& pesel);

// What the user chose in the import window.
struct UstawieniaImportu {
    QChar separator = QLatin1Char(';');
    std::array<int, PI_Liczba> mapowanie{};
    std::array<CzescPolaWybor, 4> czesci{};
    bool tylkoPesel = true; // uniqueness "PESEL"; false: the second rule
};
// One record (not the header) as the import sees it: its values, or why it is left out.
struct OcenaRekordu {
    WartosciRekordu wartosci;
    Pominiecie pominiecie = Pominiecie::Brak;
};
OcenaRekordu OcenRekord(const RekordCSV& rekord, const UstawieniaImportu& u);
// The record as the preview shows it.
QString TekstPodgladu(const WartosciRekordu& w);

struct WynikImportu {
    int rekordy = 0, wstawiono = 0, odrzucono = 0, niezapisano = 0;
    std::array<QList<int>, int(Pominiecie::Liczba)> pominiete; // lines of the records left out, by reason
    bool przerwano = false; // cancelled: nothing stored
    QString blad;           // the Polish reason nothing was stored, "" when the import was stored
};
// Called every few hundred records with the records done and all of them; false cancels.
using PostepImportu = std::function<bool(qsizetype zrobione, qsizetype wszystkie)>;
// Imports the records after the first (the header) into D_PACJENT of the data file in
// one transaction: all of it is stored, or (cancelled, or a write the data file refuses for a
// reason other than the row itself: full disk, read-only or busy file) none of it.
WynikImportu ImportujPacjentow(jet::Database& baza, const QList<RekordCSV>& rekordy, const UstawieniaImportu& u,
                               const PostepImportu& postep = {});
// The summary the user is shown after an import that was stored.
QString PodsumowanieImportu(const WynikImportu& w);
