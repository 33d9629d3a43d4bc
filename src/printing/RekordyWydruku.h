// Records of one print job: the job data (`_PrzelewDane`), the drawing context of one page slot
// (`_Blankiet`) and the print list (`__RecpetyDruk`), with the small operations on them.
#pragma once

#include "data/DaneRecepty.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// Kinds of print job (`_PrzelewDane::rodzaj`).
namespace RodzajWydruku {
enum : int { Przelew = 1, Zus = 2, Recepty = 3 };
}

// Data of one print job: its kind and the texts of a payment slip.
struct _PrzelewDane {
    QString rachunekOdbiorcySformatowany;   // payee account as last formatted for a slip
    QString rachunekOdbiorcy;
    QDateTime data;                         // job date: today
    int rodzaj = RodzajWydruku::Przelew;
    QString nip;
    QString typDrugiegoIdentyfikatora;      // ZUS slip fields 07 to 12
    QString drugiIdentyfikator;
    QString typWplaty;
    QString nrDeklaracji = QStringLiteral("01");
    QString deklaracja;                     // "mmyyyy" of the month before today
    QString nrDecyzji;
    QString nazwaOdbiorcy, nazwaOdbiorcyCd;
    QString rachunekZleceniodawcy;
    QString nazwaZleceniodawcy, nazwaZleceniodawcyCd;
    QString tytulem, tytulemCd;
    double kwota = 0.0;
    QString waluta;
    int przekaz = 0;                        // 1: one slip a page with the payer's stub
    QString adresat;
    int trybPola04 = 1;                     // 1: cash deposit; otherwise transfer order
    bool nadrukNaBlankiet = false;          // overprint a ready-printed slip
    int przesuniecieBlankietu = 13;         // millimetres

    // Today from the system clock.
    _PrzelewDane();
    // `dzisiaj` stands for today.
    explicit _PrzelewDane(const QDate& dzisiaj);

    bool operator==(const _PrzelewDane&) const = default;
};

// Colours are Windows colour values 0x00BBGGRR.
constexpr int KolorTlaBlankietu = 12044540;    // red 252, green 200, blue 183
constexpr int KolorTekstuBlankietu = 0;
constexpr int KolorLiniiBlankietu = 255;       // red

// The options every form of a print job is drawn with, from the print settings to the list and
// from the list to each page slot.
struct OpcjeBlankietu {
    bool ramka = false;                   // a frame around the form
    bool drukujPWZ = false;               // PWZ and REGON digits under their codes
    bool rysujLinie = false;              // the form's lines and labels
    bool pogrubioneLinie = false;
    bool liniePodzialu = false;           // cutting lines between forms
    bool centrujSwiadczeniodawce = false;
    QString stopka1, stopka2;             // the printing party's two footer lines

    bool operator==(const OpcjeBlankietu&) const = default;
};

// Drawing context of one page slot.
struct _Blankiet : OpcjeBlankietu {
    int kolorTla = KolorTlaBlankietu;
    int kolorTekstu = KolorTekstuBlankietu;
    int kolorLinii = KolorLiniiBlankietu;
    _PrzelewDane przelew;
    _DaneRecepty recepta;

    bool operator==(const _Blankiet&) const = default;
};

// The print list.
struct __RecpetyDruk : OpcjeBlankietu {
    QList<_DaneRecepty> recepty;    // print entries in print order
    int stos = 0;                   // 0 in sequence, 1 stack order aligned to pads, 2 unaligned
    int naStronie = 0;              // forms a page: 1, 3 or 6

    bool operator==(const __RecpetyDruk&) const = default;
};

void UstawPrzelew(_Blankiet& blankiet, _PrzelewDane przelew);
void UstawKolorTla(_Blankiet& blankiet, int kolor);
void UstawKolorTekstu(_Blankiet& blankiet, int kolor);
void UstawKolorLinii(_Blankiet& blankiet, int kolor);

void DodajRecepte(__RecpetyDruk& lista, _DaneRecepty recepta);
// A copy of the entry at the index; outside the list, a new empty slot (`pusta` true).
_DaneRecepty PobierzRecepte(const __RecpetyDruk& lista, int i);
// Stamps the pad total on every cover whose total is not yet known; -1 changes nothing.
void PrzypiszBloczek(__RecpetyDruk& lista, int liczbaBloczkow);
