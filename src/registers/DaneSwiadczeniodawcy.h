// `DaneSwiadczeniodawcy`: one provider (a row of DANE_JEDNOSTKI) as a plain value, and the one place
// that reads and writes provider rows. Every read copies the rows into values at once, on a query of
// its own, so no caller depends on a shared query still pointing at a row after a question.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QTextDocument;
struct _DaneRecepty;

// The provider's default mark in the column `kod`.
inline constexpr int KodDomyslnegoSwiadczeniodawcy = 100;

struct DaneSwiadczeniodawcy {
    int idj = 0;                    // row key; 0 = not stored
    int kod = 0;                    // KodDomyslnegoSwiadczeniodawcy for the default provider
    QString regon;                  // umowa
    QString kodMiejsca;             // kod_miejsca
    int zakres = 0;                 // sw_drukuj_zakres: 0 all, 1 data only, 2 barcode only, 3 nothing
    QStringList nazwy = QStringList(7, QString()); // nazwa1 ... nazwa7
    QString rtf;                    // DANE_SW_RTF
    QString skrot;                  // nazwa_skrot
    QString logo;                   // stamp picture
    QString logoSW;                 // logo picture

    // The print scope and the set's two print flags, one from the other.
    bool drukujDane() const { return zakres == 0 || zakres == 1; }
    bool drukujRegon() const { return zakres == 0 || zakres == 2; }
    static int ZakresWydruku(bool dane, bool regon) { return dane && regon ? 0 : dane ? 1 : regon ? 2 : 3; }

    // The stamp into a document: the RTF, or the seven lines with their "<b>"/"<i>" tags when the
    // row has no RTF (centred once more with the print setting "Centruj dane świadczeniodawcy").
    void PokazPieczatke(QTextDocument* dokument) const;
    // The stamp from a document: the RTF and its first seven plain lines.
    void PrzyjmijPieczatke(const QTextDocument* dokument);
    // A row without RTF gets one made from its lines, and the lines lose their tags.
    void UzupelnijRtf();

    bool operator==(const DaneSwiadczeniodawcy&) const = default;
};

// The provider columns of a set from a provider.
void UstawSwiadczeniodawce(_DaneRecepty& zestaw, const DaneSwiadczeniodawcy& sw);

// --- reads ------------------------------------------------------------------------------------
// nullopt when there is no such row; `blad` (when given) gets the reason when the data file could
// not be read, and is emptied otherwise.
std::optional<DaneSwiadczeniodawcy> SwiadczeniodawcaPoId(int idj, QString* blad = nullptr);
// The first row marked as the default provider.
std::optional<DaneSwiadczeniodawcy> SwiadczeniodawcaDomyslny(QString* blad = nullptr);
// The first row with this short name, compared as it is ("%" and "_" are plain characters).
std::optional<DaneSwiadczeniodawcy> SwiadczeniodawcaPoSkrocie(const QString& skrot, QString* blad = nullptr);
// Every row with this REGON, in key order.
QList<DaneSwiadczeniodawcy> SwiadczeniodawcyPoRegonie(const QString& regon, QString* blad = nullptr);
// The first row with this REGON and place code; an empty place code and a NULL one are the same.
std::optional<DaneSwiadczeniodawcy> SwiadczeniodawcaPoRegonieIMiejscu(const QString& regon, const QString& kodMiejsca,
                                                                       QString* blad = nullptr);

// --- writes -----------------------------------------------------------------------------------
enum class ZapisSwiadczeniodawcy {
    Nowy,           // a new row, with the value's own mark
    Zmiana,         // the row `idj`, every column from the value (its mark too)
    JedynyDomyslny, // the row `idj` (a new one when 0) marked as the default, every other mark cleared
};
// Writes the provider in one transaction (inside the caller's, when one is open); after a new row
// `sw.idj` holds its key. False, nothing written, with the reason in `blad` when it failed.
bool ZapiszSwiadczeniodawce(DaneSwiadczeniodawcy& sw, ZapisSwiadczeniodawcy zapis, QString* blad = nullptr);
// Marks the row `idj` as the only default provider. False, nothing changed, when it failed.
bool UstawDomyslnegoSwiadczeniodawce(int idj, QString* blad = nullptr);
