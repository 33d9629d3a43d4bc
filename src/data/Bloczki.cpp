// Walks over the pads of a number-file application.
#include "data/Bloczki.h"

namespace {

// The texts kept once for a run of pads, in the order of `ZwartyBloczek::Teksty`.
constexpr std::array<QString _Bloczek::*, ZwartyBloczek::kTekstyWspolne> kTeksty = {
    &_Bloczek::nr_prawa,  &_Bloczek::pesel,          &_Bloczek::nazwisko,   &_Bloczek::imiona,
    &_Bloczek::kod_miejsca, &_Bloczek::telefon,      &_Bloczek::specjalizacja, &_Bloczek::domyslny_swiad,
    &_Bloczek::pieczatka, &_Bloczek::sw_nazwa,       &_Bloczek::sw_regon,   &_Bloczek::sw_adres,
    &_Bloczek::sw_ulica,  &_Bloczek::sw_miejscowosc, &_Bloczek::sw_regon_tekst,
};

} // namespace

BloczkiWniosku::BloczkiWniosku(std::initializer_list<_Bloczek> bloczki)
{
    for (const _Bloczek& b : bloczki)
        append(b);
}

// The reverse of zwin: both walk kTeksty, so slot i means the same field in each. Without a text
// block the fields keep their default empty strings.
_Bloczek BloczkiWniosku::rozwin(const ZwartyBloczek& z)
{
    _Bloczek b;
    b.lp = z.lp;
    if (z.teksty)
        for (int i = 0; i < ZwartyBloczek::kTekstyWspolne; ++i)
            b.*kTeksty[size_t(i)] = z.teksty->t[size_t(i)];
    b.drukuj_zakres = z.drukuj_zakres;
    b.pro_auctore = z.pro_auctore;
    b.nr_od = z.nr_od;
    b.nr_do = z.nr_do;
    b.liczba_recept = z.liczba_recept;
    b.numery = z.numery;
    return b;
}

// The numbers can be moved out first because the comparison below reads only the fields in
// kTeksty. Those texts are moved last, once no neighbour is found to share with.
ZwartyBloczek BloczkiWniosku::zwin(_Bloczek&& b, const ZwartyBloczek* obok, const ZwartyBloczek* obok2)
{
    ZwartyBloczek z;
    z.lp = b.lp;
    z.drukuj_zakres = b.drukuj_zakres;
    z.pro_auctore = b.pro_auctore;
    z.nr_od = std::move(b.nr_od);
    z.nr_do = std::move(b.nr_do);
    z.liczba_recept = b.liczba_recept;
    z.numery = std::move(b.numery);
    // A missing neighbour never matches; one without a block counts as having only empty texts.
    const auto takieSame = [&b](const ZwartyBloczek* o) {
        if (!o)
            return false;
        for (int i = 0; i < ZwartyBloczek::kTekstyWspolne; ++i)
            if ((o->teksty ? o->teksty->t[size_t(i)] : QString()) != b.*kTeksty[size_t(i)])
                return false;
        return true;
    };
    if (takieSame(obok)) {
        z.teksty = obok->teksty;
    } else if (takieSame(obok2)) {
        z.teksty = obok2->teksty;
    } else {
        // A pad with no texts at all gets no block, so the null pointer stands for 15 empty
        // strings.
        bool puste = true;
        for (QString _Bloczek::*pole : kTeksty)
            puste = puste && (b.*pole).isEmpty();
        if (!puste) {
            auto* t = new ZwartyBloczek::Teksty;
            for (int i = 0; i < ZwartyBloczek::kTekstyWspolne; ++i)
                t->t[size_t(i)] = std::move(b.*kTeksty[size_t(i)]);
            z.teksty = t;
        }
    }
    return z;
}

// Only the pad just before is compared. Texts A, A, B, A therefore take three blocks: the second
// pad shares the first one's, but the last gets its own.
void BloczkiWniosku::append(_Bloczek bloczek)
{
    m_bloczki.append(zwin(std::move(bloczek), m_bloczki.isEmpty() ? nullptr : &m_bloczki.last()));
}

void BloczkiWniosku::ustaw(qsizetype i, _Bloczek bloczek)
{
    // The pad's own old texts are tried first, so a change to its numbers alone keeps the shared
    // block. Packing ends before the list is written, since non-const access may detach it and
    // move the pads these pointers refer to.
    ZwartyBloczek z = zwin(std::move(bloczek), &m_bloczki.at(i), i > 0 ? &m_bloczki.at(i - 1) : nullptr);
    m_bloczki[i] = std::move(z);
}

bool BloczkiWniosku::operator==(const BloczkiWniosku& o) const
{
    if (size() != o.size())
        return false;
    // Whole pads are compared, so two lists are equal even when their texts are shared
    // differently.
    for (qsizetype i = 0; i < size(); ++i)
        if (at(i) != o.at(i))
            return false;
    return true;
}

qint64 SumaReceptWBloczkach(const _Wniosek& wniosek)
{
    qint64 suma = 0; // a file may hold more forms than an int counts
    // For example, 500000 pads of 5000 make 2500000000, above the int limit of 2147483647.
    for (qsizetype i = 0; i < wniosek.bloczki.size(); ++i)
        suma += wniosek.bloczki.liczbaRecept(i);
    return suma;
}

_Bloczek PobierzBloczek(const _Wniosek& wniosek, int i)
{
    // The list's at needs a valid index, so this check comes first: with three pads, 2 gives the
    // last one, while -1 and 3 stop here.
    if (i < 0 || i >= wniosek.bloczki.size())
        return {};
    return wniosek.bloczki.at(i);
}
