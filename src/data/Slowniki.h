// Small dictionaries: the places of practice read from an NFZ number-allocation message, a general
// dictionary and the ICD-9 code tree, each with its one program-wide instance.
#pragma once

#include "data/Adres.h"

#include <QList>
#include <QString>

#include <array>

// One place of practice, as a number-allocation message describes it.
struct SL_Miejsce : Adres {
    QString kod_miejsca;        // pads of the message refer to it
    int typ = 0;                // 1 = pro auctore / pro familiae practice
    QString regon;

    bool operator==(const SL_Miejsce&) const = default;
};

// The places of the last number-allocation message read, in the order of appending.
class SL_Miejsca {
public:
    void DodajMiejsce(const SL_Miejsce& miejsce) { m_miejsca.append(miejsce); }
    void Wyczysc() { m_miejsca.clear(); }
    int LiczbaMiejsc() const { return int(m_miejsca.size()); }
    // A copy of place i (0-based, below LiczbaMiejsc).
    SL_Miejsce Miejsce(int i) const { return m_miejsca.at(i); }

    bool operator==(const SL_Miejsca&) const = default;

private:
    QList<SL_Miejsce> m_miejsca;
};

// One entry of the general dictionary.
struct SL_Item {
    int id = 0;
    std::array<QString, 10> teksty;

    bool operator==(const SL_Item&) const = default;
};

struct SL_SlownikList {
    int rodzaj = 1;
    QList<SL_Item> pozycje;

    bool operator==(const SL_SlownikList&) const = default;
};

// One ICD-9 code with its sub-codes.
struct ICD9Item {
    QString kod;
    QString nazwa;
    QString opis;
    QString uwagi;
    QList<ICD9Item> podpozycje;

    bool operator==(const ICD9Item&) const;
};

struct ICD9List {
    QList<ICD9Item> pozycje;
    QList<ICD9Item> wyszukane;
    QList<int> indeksy;

    bool operator==(const ICD9List&) const = default;
};

// Program-wide instances (constructed in this order).
extern SL_SlownikList gSlownik;
extern SL_Miejsca gMiejsca;     // filled by the number-file reader, emptied before each message
extern ICD9List gICD9;
