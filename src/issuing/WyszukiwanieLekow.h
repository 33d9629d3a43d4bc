// The drug search behind the drug browser: the result row `wrLekDane`, the SQL of the three
// sources (own drug base D_LEKI_BAZA, drug register "rejestrlekow", refund list "A1") for one
// filter, the reading of their rows into one sorted result list, and the grid's cell texts.
// Typed texts reach SQL only as bound values.
#pragma once

#include "data/DataModuleFak.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace jet { class Dataset; }

// One result row.
struct wrLekDane {
    int idbl = -1;                  // own base key; -1 for the other sources
    QString baza;                   // "Własna", "Rejestr leków", or the refund kind "RL", "RS", "RW"
    QString ean;
    QString nazwa;
    QString postac;
    QString dawka;
    QString substancja;
    QString wielkosc;               // leading count of the package
    QString jednostkawielkosci;     // the rest of the package
    QString opakowanie;
    QString dostepnosc;
    QString odplatnosc;
    QString podmiot;
    bool receptura = false;         // compounded drug (own base)
    QString grupa;                  // template or group name (own base)
    QString dawakowanie;            // dosage (own base)
    QString ilosc = QStringLiteral("1");
    QString tresc;                  // composition or remarks (own base)
    QString doplata;                // patient's surcharge (refund list)
    QString grupaRefundacji;        // limit group (refund list)
    QString zakres;                 // scope of the indications (refund list)

    bool operator==(const wrLekDane&) const = default;
};

QString KodRefundacjiWyroby();      // "RW"
QString KodRefundacjiSrodki();      // "RS"
QString KodRefundacjiLeki();        // "RL"
bool CzyKodRefundacji(const wrLekDane& lek);
// The grid's first column: the refund kind's header, or the source label unchanged.
QString NaglowekRefundacji(const wrLekDane& lek);

// What the browser's filter controls hold.
struct FiltrLekow {
    QString nazwa;                  // the name box: words separated by blanks, "..." keeps blanks
    QString grupa;                  // the group box (own base)
    QString odplatnosc;             // the payment box: "", "B", "R", "30%", "50%", "Senior", "Ciężarna"
    QString limit = QStringLiteral("200"); // the row-limit box
    bool wlasna = false;            // "Własna baza leków"
    bool tylkoRefundacja = false;   // "tylko refundacja"
    bool tylkoWyroby = false;
    bool tylkoSrodki = false;
    bool bezRefundacji = false;     // the refund list is switched off (gBLROff)
};

// The row limits the browser offers; any other text counts as the first.
const QStringList& LimityWierszy();
int LimitWierszy(const QString& tekst);

// The words of the name box: separated by blanks or control characters; a word in double quotes
// may hold blanks.
QStringList SlowaFiltru(const QString& tekst);

struct ZapytanieLekow {
    QString sql;
    ParametrySQL parametry;
    bool czyWykonac = false;        // false: this source is not searched for the filter
};
ZapytanieLekow SqlRejestru(const FiltrLekow& filtr);
ZapytanieLekow SqlWlasnej(const FiltrLekow& filtr);
ZapytanieLekow SqlRefundacji(const FiltrLekow& filtr);

// A package text split into its leading count and the rest ("30 tabl." -> "30", "tabl.");
// without a leading whole number the count is "1" and the rest the whole text.
void PodzielOpakowanie(const QString& opakowanie, QString& wielkosc, QString& jednostka);
// A refund-list name "Nazwa, postać, dawka[, ...]" split into the row's name, form and strength.
void PodzielNazweRefundacji(const QString& tekst, wrLekDane& lek);

// One row of each source's current dataset row.
wrLekDane WierszWlasny(const jet::Dataset& q);
wrLekDane WierszRejestru(const jet::Dataset& q);
wrLekDane WierszRefundacji(const jet::Dataset& q);

// The merged result: rows in the order of their key (name, then EAN, case-insensitive by Polish
// rules; equal keys keep their reading order), and the sources that could not be searched.
struct WynikWyszukiwania {
    QList<wrLekDane> lista;
    QStringList bledy;              // "Brak aktualnej bazy: ..." messages, at most one per source
};

// Connects the drug register and the refund list when a search first needs them: the folder named
// by the settings ("Folder na bazy leków"), else the program folder's "bazalekow/". A missing file
// leaves its connection closed, and the search then reports that source.
QString FolderBazLekow();
void PolaczBazyLekow(TDataModuleFak& dm, bool rejestr, bool refundacja);

// The whole search over the data module's three queries. Errors of the register and refund list
// are reported in the result and the other sources still count; an error of the own base is
// thrown (jet::DatabaseError) and nothing is returned.
WynikWyszukiwania SzukajLekow(TDataModuleFak& dm, const FiltrLekow& filtr);

// The cells of one grid row (mini-HTML, database texts escaped), columns 0 to 6.
QStringList KomorkiSiatkiLekow(const wrLekDane& lek);
// The grid's header row.
const QStringList& NaglowkiSiatkiLekow();

// The payment item for a payment text by its first character ("b" -> "B", "r" -> "R",
// "3" -> "30%", "5" -> "50%", case counts); empty when the character names none.
QString OdplatnoscWedlugPierwszegoZnaku(const QString& odplatnosc);
