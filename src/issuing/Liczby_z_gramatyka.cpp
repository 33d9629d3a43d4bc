/*
 * Spells whole numbers in Polish by cutting them into groups of three digits from the right and
 * putting each group's words in front of those already built. One rule, FormaPoLiczbie, chooses
 * the noun form both for the group names here and for the nouns callers supply to
 * LiczbaZRzeczownikiem.
 */
#include "issuing/Liczby_z_gramatyka.h"

#include <array>

namespace {

using Slowa = std::array<const char*, 10>;

// The tables are indexed by digit. Entry 0 is empty, so a zero digit adds nothing, and each word
// carries its own trailing blank, so the pieces join without separators.
constexpr Slowa kJednosci = {"", "jeden ", "dwa ", "trzy ", "cztery ", "pięć ", "sześć ", "siedem ", "osiem ", "dziewięć "};
constexpr Slowa kNascie = {"", "jedenaście ", "dwanaście ", "trzynaście ", "czternaście ", "piętnaście ",
                           "szesnaście ", "siedemnaście ", "osiemnaście ", "dziewiętnaście "};
constexpr Slowa kDziesiatki = {"", "dziesięć ", "dwadzieścia ", "trzydzieści ", "czterdzieści ", "pięćdziesiąt ",
                               "sześćdziesiąt ", "siedemdziesiąt ", "osiemdziesiąt ", "dziewięćdziesiąt "};
constexpr Slowa kSetki = {"", "sto ", "dwieście ", "trzysta ", "czterysta ", "pięćset ",
                          "sześćset ", "siedemset ", "osiemset ", "dziewięćset "};

// Group name by group index (thousands counted from the right) and form: one, 2-4, other.
constexpr std::array<std::array<const char*, 3>, 7> kGrupy = {{
    {"", "", ""},
    {"tysiąc ", "tysiące ", "tysięcy "},
    {"milion ", "miliony ", "milionów "},
    {"miliard ", "miliardy ", "miliardów "},
    {"bilion ", "biliony ", "bilionów "},
    {"biliard ", "biliardy ", "biliardów "},
    {"trylion ", "tryliony ", "trylionów "},
}};

} // namespace

QString Slownie(qint64 wartosc)
{
    if (wartosc == 0)
        return QStringLiteral("zero");
    const QString znak = wartosc < 0 ? QStringLiteral("minus ") : QString();
    // The magnitude in unsigned arithmetic: negating the smallest 64-bit value is undefined,
    // its magnitude 2^63 fits an unsigned 64-bit value.
    quint64 v = wartosc < 0 ? quint64(0) - quint64(wartosc) : quint64(wartosc);
    QString wynik;
    // The largest magnitude, about 9.2 x 10^18, needs seven groups, exactly the rows of kGrupy; a
    // wider type would need more.
    for (int g = 0; v != 0; ++g, v /= 1000) {
        const int grupa = int(v % 1000);
        const int h = grupa / 100;
        int t = grupa / 10 % 10;
        int u = grupa % 10;
        int nascie = 0;
        // 11 to 19 are single words, so they replace both the tens and the units; 10 itself stays
        // with the tens.
        if (t == 1 && u > 0) {
            nascie = u;
            t = 0;
            u = 0;
        }
        // The form follows this group alone: 22000 has group 22 and gives "tysiące", 12000 gives
        // "tysięcy".
        const int forma = FormaPoLiczbie(grupa);
        // An all-zero group must not leave its name behind: 1000005 reads "jeden milion pięć ",
        // without a word for thousands.
        if (h + t + nascie + u > 0) {
            wynik = QString::fromUtf8(kSetki[h]) + QString::fromUtf8(kDziesiatki[t]) + QString::fromUtf8(kNascie[nascie])
                + QString::fromUtf8(kJednosci[u]) + QString::fromUtf8(kGrupy[size_t(g)][size_t(forma)]) + wynik;
        }
    }
    return znak + wynik;
}

int FormaPoLiczbie(qint64 liczba)
{
    const quint64 v = liczba < 0 ? quint64(0) - quint64(liczba) : quint64(liczba);
    if (v == 1)
        return 0;
    const quint64 jednosci = v % 10, setki = v % 100;
    // The last two digits rule out the teens at any size: 22 gives 1, but 12 and 112 give 2.
    return jednosci >= 2 && jednosci <= 4 && (setki < 12 || setki > 14) ? 1 : 2;
}

QString LiczbaZRzeczownikiem(qint64 liczba, const QString& jeden, const QString& kilka, const QString& wiele)
{
    const int forma = FormaPoLiczbie(liczba);
    return QString::number(liczba) + QLatin1Char(' ') + (forma == 0 ? jeden : forma == 1 ? kilka : wiele);
}
