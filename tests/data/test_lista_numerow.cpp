// The compact list of a pad's numbers: every entry comes back exactly as it went in, whatever
// it is, and the numbers of a pad take a few bytes each.
#include "data/ZwartaListaNumerow.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// A 22-digit prescription number: branch, fixed part, running part, "0", check digit.
QString nr(qint64 biezaca, const char* prefiks = "07123456")
{
    static const int wagi[4] = {7, 9, 1, 3};
    const QString bez = QLatin1String(prefiks) + QString::number(biezaca).rightJustified(12, u'0') + u'0';
    int suma = 0;
    for (qsizetype i = 0; i < bez.size(); ++i)
        suma += (bez.at(i).unicode() - u'0') * wagi[i % 4];
    return bez + QString::number(suma % 10);
}

QStringList kolejne(qint64 od, int ile, const char* prefiks = "07123456")
{
    QStringList l;
    for (int i = 0; i < ile; ++i)
        l << nr(od + i, prefiks);
    return l;
}

TEST(ZwartaListaNumerow, EveryEntryComesBackExactly)
{
    const QString dlugie = QStringLiteral("1234567890123456789012345678901234567890");
    const struct {
        const char* opis;
        QStringList numery;
    } przypadki[] = {
        {"empty", {}},
        {"one", {nr(5)}},
        {"a pad across block ends", kolejne(999999999990LL, 100)},
        {"two prefixes in turn", kolejne(10, 40) + kolejne(10, 40, "03999999") + kolejne(50, 3)},
        {"going down and repeating", {nr(9), nr(8), nr(8), nr(100), nr(7)}},
        {"lengths and leading zeros",
         {QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("0000000000000000000099"),
          QStringLiteral("0000000000000000000100"), QStringLiteral("999999999999999999"),
          QStringLiteral("1000000000000000000"), dlugie, dlugie, QStringLiteral("19"), QStringLiteral("20")}},
        {"texts that are not numbers",
         {QString(), QStringLiteral(" 123"), QStringLiteral("12a"), QStringLiteral("Żółć"), QStringLiteral("-5"),
          QString(), QStringLiteral("1\n2"), nr(1), QStringLiteral("x")}},
    };
    for (const auto& p : przypadki) {
        const ZwartaListaNumerow l(p.numery);
        ASSERT_EQ(l.size(), p.numery.size()) << p.opis;
        EXPECT_EQ(l.naListe(), p.numery) << p.opis;
        EXPECT_TRUE(l == p.numery) << p.opis;
        for (qsizetype i = p.numery.size() - 1; i >= 0; --i)
            EXPECT_EQ(l.at(i), p.numery.at(i)) << p.opis << " " << i;
        if (!p.numery.isEmpty()) {
            EXPECT_EQ(l.first(), p.numery.first()) << p.opis;
            EXPECT_EQ(l.last(), p.numery.last()) << p.opis;
        }
        // Built one by one, from UTF-8 or from texts, it is the same list.
        ZwartaListaNumerow u;
        for (const QString& n : p.numery)
            u.appendUtf8(n.toUtf8());
        EXPECT_EQ(u, l) << p.opis;
    }
}

TEST(ZwartaListaNumerow, ComparesByItsEntries)
{
    const ZwartaListaNumerow a(kolejne(1, 50));
    ZwartaListaNumerow b(kolejne(1, 49));
    EXPECT_FALSE(a == b);
    b << nr(50);
    EXPECT_TRUE(a == b);
    b << nr(51);
    EXPECT_FALSE(b == kolejne(1, 50));
    EXPECT_FALSE(b == kolejne(2, 51));
    EXPECT_TRUE(b.at(-1).isEmpty() && b.at(51).isEmpty());
    b.clear();
    EXPECT_TRUE(b.isEmpty());
    EXPECT_EQ(b, ZwartaListaNumerow());

    // A copy shares the entries until one of the two changes; the other keeps its own.
    ZwartaListaNumerow c = a;
    c << nr(51);
    EXPECT_EQ(a.size(), 50);
    EXPECT_EQ(a.last(), nr(50));
    EXPECT_EQ(c.last(), nr(51));
    ZwartaListaNumerow d = a;
    d.clear();
    EXPECT_EQ(a, ZwartaListaNumerow(kolejne(1, 50)));
}

TEST(ZwartaListaNumerow, APadsNumbersTakeAFewBytesEach)
{
    ZwartaListaNumerow l;
    const int ile = 100000;
    for (int i = 0; i < ile; ++i)
        l.appendUtf8(nr(1000000 + i).toLatin1());
    EXPECT_LE(double(l.bajty()) / ile, 4.0);
    EXPECT_EQ(l.at(54321), nr(1054321));
    EXPECT_EQ(l.last(), nr(1000000 + ile - 1));
}

} // namespace
