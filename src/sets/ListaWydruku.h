// The print list of a launch: the chosen sets cut into pads, with their covers, pad numbers and
// blank slots, built from the print settings and the sets as loaded. No widgets: the print
// window gathers the rows, shows the messages in their order and hands the list to the host.
#pragma once

#include "data/DaneRecepty.h"
#include "printing/RekordyWydruku.h"
#include "sets/UstawieniaWydruku.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// What the list builder needs of the print settings.
struct ParametryListyWydruku {
    int naStronie = 1;           // forms a page: 1, 3 or 6
    int trybOkladki = 0;         // "Okładka bloczka" item 0 … 5
    int wielkoscBloczka = 0;     // forms a pad; 0 = automatic (forms of the first set ÷ forms a page)
    int numeracja = 0;           // pad numbering: 0 none, 1 across sets per prescriber, 2 per set
    int stos = 0;                // 0 in sequence, 1 stack order aligned to pads, 2 without alignment
    bool wetRpwRoz = true;       // veterinary Rpw pages get the pink background
    bool pomijajWydrukowane = true;
    OpcjeBlankietu opcje;        // what the list carries to the page drawing
};

// One row of the set list as the window shows it.
struct WierszDoWydruku {
    int idz = -1;
    bool zaznaczony = false;
    bool wydrukowany = false;    // "Wydruk" reads "tak": the mark when the list was filled
    QString lekarz;              // "Nazwisko i imię"
    QString swiadczeniodawca;    // "Świadczeniodawca"
    QString pierwszy, ostatni;   // the numbers shown
    int ilosc = 0;
};

// A chosen set as loaded for the list, or why it is not there.
struct WczytanyZestaw {
    std::optional<_DaneRecepty> zestaw;
    bool usuniety = false;       // read, and not stored any more: deleted in another program
    QString powod;               // why it could not be read, as the user reads it ("" when not known)

    WczytanyZestaw(std::optional<_DaneRecepty> z = std::nullopt) : zestaw(std::move(z)) {}
    static WczytanyZestaw Usuniety()
    {
        WczytanyZestaw w;
        w.usuniety = true;
        return w;
    }
    static WczytanyZestaw NieWczytany(const QString& powod)
    {
        WczytanyZestaw w;
        w.powod = powod;
        return w;
    }
};

struct WynikListyWydruku {
    bool gotowa = false;         // false: the launch ends after the messages
    __RecpetyDruk lista;
    int naPaczke = 0;            // pad length handed to the print host, at least 1
    int wielkoscBloczka = 0;     // the pad size in effect
    bool rpwWeterynaryjne = false;
    int pominiete = 0;
    QStringList komunikaty;      // messages for the user, in the order they arise
    // The sets whose forms the list holds, each as loaded (before its numbers were generated), in
    // list order: what the mark after the print compares the stored sets with.
    QList<_DaneRecepty> zestawy;
    // A chosen row showed another printed mark than its set has as stored: another program
    // marked it or cleared its mark since the list was filled, or deleted it.
    bool listaNieaktualna = false;
};

// The bounds a print puts on the frame settings (patient 30 to 70, entitlement column 10 to 60,
// provider 30 to 70, prescriber at most 90, its widening at most 30) and the issue-date frame
// correction the settings file gets when read. True when a value changed.
bool OgraniczUstawieniaWydruku(UstawieniaWydruku& u);
// The list builder's options from the print settings.
ParametryListyWydruku ParametryListy(const UstawieniaWydruku& u, bool pomijajWydrukowane);

// Covers a pad for a cover mode (0 … 5), and whether cover n (from 0) carries the receipt.
int OkladekNaBloczek(int trybOkladki);
bool OkladkaZPokwitowaniem(int trybOkladki, int n);

// Builds the print list from the rows, loading each chosen set through `wczytaj`. Whether a set is
// skipped as printed is decided on its mark as loaded, not as the row shows it: a set another
// program printed since the list was filled is not printed twice. A set without forms adds
// nothing; the automatic pad size comes from the first set that has forms. A set that could not
// be read ends the launch with its reason; chosen sets deleted since the list was filled end it
// too, all of them named.
WynikListyWydruku ZbudujListeWydruku(const ParametryListyWydruku& p, const QList<WierszDoWydruku>& wiersze,
                                     const std::function<WczytanyZestaw(int idz)>& wczytaj);
