// Pads of an NFZ number file (`_Bloczek`) and the application record read from one such file
// (`_Wniosek`), with the two walks over its pads.
#pragma once

#include "data/Adres.h"
#include "data/ZwartaListaNumerow.h"

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QSharedData>
#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <iterator>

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
// Texts and a compact list: a list of pads grows by moving their memory, not by copying.
Q_DECLARE_TYPEINFO(_Bloczek, Q_RELOCATABLE_TYPE);

// How `BloczkiWniosku` keeps one pad: the texts of a run of pads once, its own numbers beside them.
struct ZwartyBloczek {
    static constexpr int kTekstyWspolne = 15; // the texts of `_Bloczek` but the first and last number
    struct Teksty : QSharedData {
        std::array<QString, kTekstyWspolne> t;
    };
    QExplicitlySharedDataPointer<const Teksty> teksty; // none while every text is empty
    QString nr_od, nr_do;
    ZwartaListaNumerow numery;
    int lp = 0;
    int drukuj_zakres = 0;
    int liczba_recept = 0;
    bool pro_auctore = false;
};
// Pointers and texts: the list grows by moving its memory.
Q_DECLARE_TYPEINFO(ZwartyBloczek, Q_RELOCATABLE_TYPE);

// The pads of an application, in order. A file near the size cap holds half a million pads, so
// they are kept compactly: the texts a pad shares with the pad before it (the prescriber's, the
// place's and the provider's, the same for a whole run of pads) are kept once for the run. A pad
// is handed out as a whole `_Bloczek` (its texts shared, not copied); a pad changed by a caller is
// put back with `ustaw`.
class BloczkiWniosku {
public:
    BloczkiWniosku() = default;
    BloczkiWniosku(std::initializer_list<_Bloczek> bloczki);

    qsizetype size() const { return qsizetype(m_bloczki.size()); }
    bool isEmpty() const { return m_bloczki.isEmpty(); }
    void clear() { QList<ZwartyBloczek>().swap(m_bloczki); }
    void squeeze() { m_bloczki.squeeze(); }

    // Pad i (0-based), made whole; `const` so that a change to it cannot be lost unnoticed.
    const _Bloczek at(qsizetype i) const { return rozwin(m_bloczki.at(i)); }
    const _Bloczek operator[](qsizetype i) const { return at(i); }
    const _Bloczek first() const { return at(0); }
    const _Bloczek last() const { return at(size() - 1); }
    // The prescription count of pad i, without making the pad whole.
    int liczbaRecept(qsizetype i) const { return m_bloczki.at(i).liczba_recept; }

    void append(_Bloczek bloczek);
    BloczkiWniosku& operator<<(_Bloczek bloczek)
    {
        append(std::move(bloczek));
        return *this;
    }
    // Pad i replaced by `bloczek` (i below size()).
    void ustaw(qsizetype i, _Bloczek bloczek);

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = _Bloczek;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = _Bloczek;

        _Bloczek operator*() const { return m_lista->at(m_indeks); }
        const_iterator& operator++()
        {
            ++m_indeks;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return m_indeks == o.m_indeks; }

    private:
        friend class BloczkiWniosku;
        const_iterator(const BloczkiWniosku* lista, qsizetype indeks) : m_lista(lista), m_indeks(indeks) {}
        const BloczkiWniosku* m_lista;
        qsizetype m_indeks;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    bool operator==(const BloczkiWniosku& o) const;

private:
    static _Bloczek rozwin(const ZwartyBloczek& z);
    // `bloczek` made compact; its texts shared with those of `obok` or `obok2` when the same.
    static ZwartyBloczek zwin(_Bloczek&& bloczek, const ZwartyBloczek* obok, const ZwartyBloczek* obok2 = nullptr);

    QList<ZwartyBloczek> m_bloczki;
};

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
    BloczkiWniosku bloczki;     // in the order the reader created them

    bool operator==(const _Wniosek&) const = default;
};

// Sum of the prescription counts of all pads; 0 for none.
qint64 SumaReceptWBloczkach(const _Wniosek& wniosek);
// A copy of pad i (0-based); an index outside the list gives a new, empty pad.
_Bloczek PobierzBloczek(const _Wniosek& wniosek, int i);
