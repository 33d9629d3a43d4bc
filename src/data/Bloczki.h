// Pads of an NFZ number file (`_Bloczek`) and the application record read from one such file
// (`_Wniosek`), with the two walks over its pads.
#pragma once

#include "data/Adres.h"
#include "data/ZwartaListaNumerow.h"

#include <QList>
#include <QString>
#include <QStringList>

// One pad of prescriptions.
struct _Bloczek {
    int lp = 0;                 // pad number
    QString nr_prawa;           // prescriber's PWZ number
    QString pesel;              // prescriber's PESEL
    QString nazwisko;
    QString imiona;
    QString kod_miejsca;        // place of practice; number-allocation messages only
    QString telefon;
    int drukuj_zakres = 0;      // 0 everything, 1 prescriber data only, 2 PWZ barcode only, 3 field left empty
    QString specjalizacja;
    QString domyslny_swiad;     // short name of the prescriber's default provider
    QString pieczatka;          // provider stamp; first line in <b></b>
    QString sw_nazwa;
    QString sw_regon;
    QString sw_adres;           // town, ", " and the street line
    QString sw_ulica;           // street, house number, flat number
    QString sw_miejscowosc;     // postal code and town
    QString sw_regon_tekst;     // "REGON: " + REGON, or empty
    bool pro_auctore = false;
    QString nr_od;              // first and last numbers as the file writes them
    QString nr_do;
    int liczba_recept = 0;
    ZwartaListaNumerow numery;  // numbers listed one by one; empty for ranges

    bool operator==(const _Bloczek&) const = default;
};
// Texts and a compact list: half a million pads grow by moving their memory, not by copying.
Q_DECLARE_TYPEINFO(_Bloczek, Q_RELOCATABLE_TYPE);

// Kinds of number file (`typ_pliku`).
namespace TypPlikuNumerow {
enum : int { Brak = -1, Wniosek = 1, ListaNumerow = 2, Wydruk = 3, PrzydzialNumerow = 4 };
}

// The application record of the last number file read.
struct _Wniosek : Adres {       // the provider's address
    int typ_pliku = TypPlikuNumerow::Brak;
    QString rodzaj;
    int id = 0;
    QString umowa;              // provider key: the REGON (or "ipu") the providers table is searched by
    QString nazwa;
    QString regon;
    QString kod;                // prescriber code; PWZ number in a number-allocation message
    QString nr_prawa;
    QString pesel;
    QString nazwisko;
    QString imiona;
    QString typ_personelu;
    QString typ_recept;
    QString ordynacja;
    QList<_Bloczek> bloczki;    // in the order the reader created them

    bool operator==(const _Wniosek&) const = default;
};

// Sum of the prescription counts of all pads; 0 for none.
qint64 SumaReceptWBloczkach(const _Wniosek& wniosek);
// A copy of pad i (0-based); an index outside the list gives a new, empty pad.
_Bloczek PobierzBloczek(const _Wniosek& wniosek, int i);
