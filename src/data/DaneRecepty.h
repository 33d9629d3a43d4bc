// `_DaneRecepty`: one prescription set as stored in ZESTAWY_RECEPT and, inside a print list,
// one print entry (a form, a pad cover or an empty slot). A plain value type.
#pragma once

#include "data/DataCzas.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct _DaneRecepty {
    int idz = -1;                       // row id; -1 = not stored
    bool druk = false;                  // marked printed
    QDateTime data_druk;                // printing date; invalid = never printed (NULL in the file)
    QDateTime data_wpr = dataczas::epochStart();           // entry date
    QString numerRecepty;               // print entry: number printed; cover: first number of the pad
    QString numerOstatni;               // cover: last number of the pad
    QString liczbaWBloczku;             // cover: forms in the pad, decimal
    int nrBloczka = -1;                 // cover: pad number; -1 = pads not numbered
    int liczbaBloczkow = -1;            // cover: pad total; -1 = not yet known
    QString recepty_start;
    QString recepty_end;
    int recepty_puste = 0;              // set kind (0, 1, 2, 3, 4, 10, 100, 101)
    bool pusta = false;                 // print entry is an empty slot
    bool recepty_zakres = false;        // numbers are the contiguous range start..end
    bool okladka = false;               // print entry is a pad cover
    bool zPokwitowaniem = false;        // the cover carries the pick-up receipt
    bool lek_drukuj = true;
    bool sw_drukuj = true;
    bool sw_drukuj_regon = true;
    QStringList recepty_lista;
    int recepty_ilosc = 300;
    QString sw_regon;
    QString sw_nazwa;
    QString sw_skrot;
    QString sw_linia1, sw_linia2, sw_linia3, sw_linia4, sw_linia5, sw_linia6;
    QString DANE_SW_RTF;
    QString sw_p;                       // stamp picture file
    QString sw_logo;                    // logo picture file
    QString PacjentDane;
    QString PacjentUlica;
    QString PacjentAdres;
    QString PacjentPESEL;
    QString PacjentAdnotacja;
    QString lek_pwz;
    QString lek_telefon;
    QString lek_pwzkod = QStringLiteral("TAK"); // not empty: print the prescriber's barcode
    QString lek_nazwa;
    QString lek_spec;
    QString peselLekarza;               // known only for sets just read from a number file
    bool pierwszaWZestawie = false;     // first form of its set

    bool operator==(const _DaneRecepty&) const = default;
};

// Set kinds (column recepty_puste).
namespace RodzajZestawu {
enum : int {
    Kodowane = 0,
    PusteRp = 1,
    RpNRL = 2,
    Pielegniarki = 3,
    PielegniarkiNRL = 4,
    PusteRpw = 10,
    WetRp = 100,
    WetRpw = 101
};
}
