// Numbers in Polish words and the amount of substance in words.
#include "issuing/IloscSlownie.h"
#include "issuing/Liczby_z_gramatyka.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Liczba {
    qint64 wartosc;
    const char* slowa; // without the final blank
};

// The thousands rows pin the Polish plural: 2 and 22 take "tysiące", 12 and 25 take "tysięcy", and
// 101 does too because the singular is for exactly one. Groups of zero are skipped, so 1000000001
// goes straight from "miliard" to "jeden".
TEST(Slownie, WordsAndGroupForms)
{
    const Liczba przypadki[] = {
        {1, "jeden"},
        {10, "dziesięć"},
        {11, "jedenaście"},
        {20, "dwadzieścia"},
        {115, "sto piętnaście"},
        {1000, "jeden tysiąc"},
        {2001, "dwa tysiące jeden"},
        {12000, "dwanaście tysięcy"},
        {22000, "dwadzieścia dwa tysiące"},
        {25000, "dwadzieścia pięć tysięcy"},
        {101000, "sto jeden tysięcy"},
        {1000000, "jeden milion"},
        {3000000, "trzy miliony"},
        {1000000001, "jeden miliard jeden"},
        {-15, "minus piętnaście"},
        {5000000000000000000LL, "pięć trylionów"},
        {std::numeric_limits<qint64>::max(),
         "dziewięć trylionów dwieście dwadzieścia trzy biliardy trzysta siedemdziesiąt dwa biliony trzydzieści sześć "
         "miliardów osiemset pięćdziesiąt cztery miliony siedemset siedemdziesiąt pięć tysięcy osiemset siedem"},
        // The smallest value has no positive counterpart; its words are still exact.
        {std::numeric_limits<qint64>::min(),
         "minus dziewięć trylionów dwieście dwadzieścia trzy biliardy trzysta siedemdziesiąt dwa biliony trzydzieści "
         "sześć miliardów osiemset pięćdziesiąt cztery miliony siedemset siedemdziesiąt pięć tysięcy osiemset osiem"},
    };
    for (const Liczba& p : przypadki) {
        const QString s = Slownie(p.wartosc);
        EXPECT_EQ(s, QString::fromUtf8(p.slowa) + QLatin1Char(' ')) << p.wartosc;
    }
    // Zero stands outside the table because its word comes without the final blank the others
    // have.
    EXPECT_EQ(Slownie(0), QStringLiteral("zero"));
}

// `pole` is the amount as typed, with a decimal comma; `jednostka` is put after the words as it
// stands and is not inflected, hence "dwa gramów".
struct Ilosc {
    const char* pole;
    const char* jednostka;
    const char* slowa;
};

// The digits after the comma are read as one number and their count names the fraction: "1,10"
// gives ten hundredths, "1,05" five hundredths. A zero whole part is left out before a fraction,
// as is a fraction of zeros ("2,00"). Numerators are feminine, "jedna" and "dwie". An empty unit
// still leaves the blank after the number, while a refused field drops the unit too; twenty nines
// are refused because they exceed 64 bits.
TEST(IloscSlownie, AmountsOfSubstance)
{
    const Ilosc przypadki[] = {
        {"2", "gramów", "dwa gramów"},
        {"0", "gramów", "zero gramów"},
        {"1,5", "grama", "jeden i pięć dziesiętnych grama"},
        {"0,25", "grama", "dwadzieścia pięć setnych grama"},
        {"0,2", "grama", "dwie dziesiętne grama"},
        {"3,001", "gramów", "trzy i jedna tysięczna gramów"},
        {"1,10", "gramów", "jeden i dziesięć setnych gramów"},
        {"1,05", "gramów", "jeden i pięć setnych gramów"},
        {"2,00", "miligramów", "dwa miligramów"},
        {"0,00004", "grama", "cztery stutysięczne grama"},
        {"12000,5", "gramów", "dwanaście tysięcy i pięć dziesiętnych gramów"},
        {"2", "", "dwa "},
        {"", "gramów", ""},
        // What is no number leaves the words empty: never "zero" for an amount nobody wrote.
        {",5", "grama", ""},
        {"1 000", "gramów", ""},
        {"abc", "gramów", ""},
        {"1,x", "gramów", ""},
        {"99999999999999999999", "gramów", ""},
    };
    for (const Ilosc& p : przypadki)
        EXPECT_EQ(IloscSubstancjiSlownie(QString::fromUtf8(p.pole), QString::fromUtf8(p.jednostka)), QString::fromUtf8(p.slowa))
            << p.pole;
}

} // namespace
