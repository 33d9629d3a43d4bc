// The numbers of a pad of a number file, completed with their check digits, and how a set keeps
// them.
#include "numberfiles/NumeryBloczkow.h"

#include "data/NumeryRecepty.h"
#include "data/Walidatory.h"

#include <algorithm>

// Skips the counts that numeryBloczka refuses or treats as empty. For list kinds it still adds the
// declared count, even if the pad lists fewer numbers.
qint64 SumaReceptDoWyboru(const _Wniosek& w)
{
    // 64-bit, because 21,475 pads of 100000 prescriptions would already overflow an int.
    qint64 suma = 0;
    for (const _Bloczek& b : w.bloczki)
        if (b.liczba_recept > 0 && b.liczba_recept <= MaksReceptWBloczku)
            suma += b.liczba_recept;
    return suma;
}

namespace {

constexpr qint64 MaksCzescBiezaca = 999999999999LL;

bool typZakresu(int typPliku)
{
    return typPliku == TypPlikuNumerow::Wniosek || typPliku == TypPlikuNumerow::PrzydzialNumerow;
}

// NumeryBloczka; with `konce`, a range the set keeps by its ends only (see UstawNumeryZestawu) is
// not counted out: its first and last number are returned and `*konce` set.
std::optional<QStringList> numeryBloczka(const _Bloczek& b, int typPliku, QString* powod, bool* konce)
{
    // Lets each failed check return nullopt in one statement; the reason is written only if the
    // caller passed `powod`.
    auto odmowa = [&](const QString& p) -> std::optional<QStringList> {
        if (powod)
            *powod = p;
        return std::nullopt;
    };
    const bool lista = typPliku == TypPlikuNumerow::ListaNumerow || typPliku == TypPlikuNumerow::Wydruk;
    const int ile = b.liczba_recept;
    // Tested before the range check, so a zero count, or a list pad without numbers whatever its
    // count, gives an empty list and not a refusal.
    if (ile == 0 || (lista && b.numery.isEmpty()))
        return QStringList{};
    if (ile < 0 || ile > MaksReceptWBloczku)
        return odmowa(QStringLiteral("liczba recept %1 jest spoza zakresu od 1 do 100000").arg(ile));

    QStringList wynik;
    wynik.reserve(ile);
    if (lista) {
        // The smaller of count and list length wins: a count of 50 with 48 listed numbers yields
        // 48, and numbers beyond the count are neither checked nor returned.
        const qsizetype n = std::min<qsizetype>(ile, b.numery.size());
        for (qsizetype k = 0; k < n; ++k) {
            const QString& s = b.numery.at(k);
            if (!SameCyfry(s) || (s.size() != 19 && s.size() != 20 && s.size() != 22))
                return odmowa(QStringLiteral("numer recepty „%1” nie jest liczbą 19-, 20- ani 22-cyfrową").arg(s));
            // A 19-digit number gains its check digit, a 20-digit one has its last digit computed
            // anew, and a 22-digit one is kept as it stands.
            if (s.size() == 19)
                wynik.append(s + CyfraKontrolnaRecepty(s));
            else if (s.size() == 20)
                wynik.append(s.left(19) + CyfraKontrolnaRecepty(s.left(19)));
            else
                wynik.append(s);
        }
        return wynik;
    }

    const QString& f = b.nr_od;
    if (!SameCyfry(f) || (f.size() != 20 && f.size() != 22))
        return odmowa(QStringLiteral("pierwszy numer recepty „%1” nie jest liczbą 20- ani 22-cyfrową").arg(f));
    // Both lengths are cut to the same 19 digits without the check digit; the 22-digit form also
    // loses its first two.
    const QString cialo = f.size() == 22 ? f.mid(2, 19) : f.left(19);
    // The last number counts, hence the -1: a running part of 999999999990 passes with 10
    // prescriptions (ending at 999999999999) and is refused with 11.
    if (cialo.mid(6, 12).toLongLong() + ile - 1 > MaksCzescBiezaca)
        return odmowa(QStringLiteral("%1 numerów od „%2” wychodzi poza największy numer 999999999999 w części kolejnej")
                          .arg(ile)
                          .arg(f));
    // Only reached after the checks above, so a range kept by its ends is held to the same limits
    // as one counted out.
    if (konce && f.size() == 22 && ile >= 2 && typZakresu(typPliku)) {
        *konce = true;
        return QStringList{NumerWZakresie(f, 0), NumerWZakresie(f, ile - 1)};
    }
    for (int k = 0; k < ile; ++k) {
        if (f.size() == 22) {
            wynik.append(NumerWZakresie(f, k));
        } else {
            // The check digit depends on the other digits, so the body is advanced first and the
            // digit computed for each number.
            const QString bez = DodajDoNumeru(cialo, k);
            wynik.append(bez + CyfraKontrolnaRecepty(bez));
        }
    }
    return wynik;
}

} // namespace

std::optional<QStringList> NumeryBloczka(const _Bloczek& b, int typPliku, QString* powod)
{
    return numeryBloczka(b, typPliku, powod, nullptr);
}

// On nullopt or false the set is left untouched.
std::optional<bool> NumeryBloczkaDoZestawu(_DaneRecepty& z, const _Bloczek& b, int typPliku, QString* powod)
{
    bool konce = false;
    const std::optional<QStringList> numery = numeryBloczka(b, typPliku, powod, &konce);
    if (!numery)
        return std::nullopt;
    if (numery->isEmpty())
        return false;
    if (!konce) {
        UstawNumeryZestawu(z, *numery, typPliku);
        return true;
    }
    // Clears any list from before, so that the set holds only the ends. The count comes from the
    // pad, since two numbers stand for the whole range.
    z.recepty_lista.clear();
    z.recepty_start = numery->first();
    z.recepty_end = numery->last();
    z.recepty_zakres = true;
    z.recepty_ilosc = b.liczba_recept;
    return true;
}

void UstawNumeryZestawu(_DaneRecepty& z, const QStringList& numery, int typPliku)
{
    const bool zakres = typZakresu(typPliku);
    z.recepty_lista = numery;
    z.recepty_start = numery.isEmpty() ? QString() : numery.first();
    z.recepty_end = numery.isEmpty() ? QString() : numery.last();
    // Only a 22-digit range of two or more numbers is rebuilt from its ends at print time; any
    // other keeps its list, so the set prints exactly the numbers stored.
    z.recepty_zakres = zakres && numery.size() >= 2 && z.recepty_start.size() == 22;
    // Counts the numbers actually kept, which for a list pad can be fewer than its declared count.
    z.recepty_ilosc = int(numery.size());
}

