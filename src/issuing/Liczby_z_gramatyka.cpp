#include "issuing/Liczby_z_gramatyka.h"

#include <array>

namespace {

using Slowa = std::array<const char*, 10>;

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
    for (int g = 0; v != 0; ++g, v /= 1000) {
        const int grupa = int(v % 1000);
        const int h = grupa / 100;
        int t = grupa / 10 % 10;
        int u = grupa % 10;
        int nascie = 0;
        if (t == 1 && u > 0) {
            nascie = u;
            t = 0;
            u = 0;
        }
        int forma = 2;
        if (u == 1)
            forma = (h + t + nascie == 0) ? 0 : 2;
        else if (u >= 2 && u <= 4)
            forma = 1;
        if (h + t + nascie + u > 0) {
            wynik = QString::fromUtf8(kSetki[h]) + QString::fromUtf8(kDziesiatki[t]) + QString::fromUtf8(kNascie[nascie])
                + QString::fromUtf8(kJednosci[u]) + QString::fromUtf8(kGrupy[size_t(g)][size_t(forma)]) + wynik;
        }
    }
    return znak + wynik;
}
