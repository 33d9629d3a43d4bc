// Typed text reaching SQL: LIKE patterns with their wildcards taken literally, bound values,
// conditions over one or several columns, run on a real data file.
#include "data/DataModuleFak.h"
#include "data/WarunekSQL.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// Wildcards and the escape character itself get a backslash before the percent signs of the match
// kind are added: "50%" with Zawiera becomes %50\%%, where only the first and last percent are
// wildcards. An empty text with Zawiera gives %%, which matches any value but null.
TEST(WarunekSQL, WzorzecLike)
{
    const struct {
        const char* tekst;
        Dopasowanie jak;
        const char* wzorzec;
    } przypadki[] = {
        {"kowal", Dopasowanie::Zawiera, "%kowal%"},
        {"kowal", Dopasowanie::Poczatek, "kowal%"},
        {"kowal", Dopasowanie::Calosc, "kowal"},
        {"50%", Dopasowanie::Zawiera, "%50\\%%"},
        {"a_b", Dopasowanie::Poczatek, "a\\_b%"},
        {"c:\\dane", Dopasowanie::Calosc, "c:\\\\dane"},
        {"O'Neill", Dopasowanie::Calosc, "O'Neill"}, // a bound value needs no quoting
        {"", Dopasowanie::Zawiera, "%%"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(WzorzecLike(QString::fromUtf8(p.tekst), p.jak), QString::fromUtf8(p.wzorzec)) << p.tekst;
}

TEST(WarunekSQL, ConditionsNameTheirParametersAndEscape)
{
    // The parameter name is given without a colon here and with one in the next call; both come
    // out as :name in the SQL and in the bound list, which must agree.
    const ZapytanieSQL jeden = WarunekLike(QStringLiteral("nazwisko"), QStringLiteral("n"), QStringLiteral("Ż"),
                                           Dopasowanie::Poczatek);
    EXPECT_EQ(jeden.sql, QStringLiteral("nazwisko like :n escape '\\'"));
    EXPECT_EQ(jeden.parametry, (ParametrySQL{{QStringLiteral(":n"), QStringLiteral("Ż%")}}));

    // Several columns take one numbered parameter each, :p1 and :p2, bound to the same pattern.
    // The brackets matter once the condition is joined by "and", which binds tighter than "or".
    const ZapytanieSQL kilka = WarunekLike(QStringList{QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral(":p"),
                                           QStringLiteral("x"), Dopasowanie::Zawiera);
    EXPECT_EQ(kilka.sql, QStringLiteral("(a like :p1 escape '\\' or b like :p2 escape '\\')"));
    EXPECT_EQ(kilka.parametry, (ParametrySQL{{QStringLiteral(":p1"), QStringLiteral("%x%")},
                                             {QStringLiteral(":p2"), QStringLiteral("%x%")}}));

    // The query must already have a where clause, since the condition is appended after "and". The
    // parameters add up too: one from jeden and two from kilka make 3.
    ZapytanieSQL z{QStringLiteral("select * from T where 1=1"), {}};
    DodajWarunek(z, jeden);
    DodajWarunek(z, kilka);
    EXPECT_EQ(z.sql, QStringLiteral("select * from T where 1=1 and nazwisko like :n escape '\\' and "
                                    "(a like :p1 escape '\\' or b like :p2 escape '\\')"));
    EXPECT_EQ(z.parametry.size(), 3);
}

TEST(WarunekSQL, FindsTypedTextLiterallyInADataFile)
{
    TDataModuleFak dm;
    ASSERT_EQ(dm.PolaczZPlikiem(testenv::copyTemplate()), TDataModuleFak::WynikPolaczenia::Polaczono);
    // "Rabat 500" and "axb" are decoys: they would turn up for "50%" and "_" if the wildcards kept
    // their meaning.
    for (const char* n : {"Kowalski", "O'Neill", "Rabat 50%", "Rabat 500", "a_b", "axb", "c:\\dane", "Żak", "żaba"})
        ASSERT_TRUE(dm.WykonajSQL("insert into D_PACJENT (nazwisko, opis) values (:n, 'x')", false,
                                  {{":n", QString::fromUtf8(n)}}));
    const struct {
        const char* tekst;
        Dopasowanie jak;
        QStringList oczekiwane;
    } przypadki[] = {
        {"50%", Dopasowanie::Zawiera, {"Rabat 50%"}},
        {"_", Dopasowanie::Zawiera, {"a_b"}},
        {"o'neill", Dopasowanie::Calosc, {"O'Neill"}},
        {"\\", Dopasowanie::Zawiera, {"c:\\dane"}},
        {"ŻA", Dopasowanie::Poczatek, {"żaba", "Żak"}},
        {"owal", Dopasowanie::Poczatek, {}},
        {"owal", Dopasowanie::Zawiera, {"Kowalski"}},
    };
    for (const auto& p : przypadki) {
        ZapytanieSQL z{QStringLiteral("select nazwisko from D_PACJENT where opis = 'x'"), {}};
        DodajWarunek(z, WarunekLike(QStringList{QStringLiteral("nazwisko"), QStringLiteral("ulica")},
                                    QStringLiteral("szukaj"), QString::fromUtf8(p.tekst), p.jak));
        // Sorting goes on last, after the condition. Binary order would put Żak first, as Ż is
        // U+017B and ż is U+017C; the expected żaba, Żak needs case ignored, so that b decides
        // against k.
        z.sql += QStringLiteral(" order by nazwisko");
        ASSERT_TRUE(dm.WykonajSQL(z.sql, true, z.parametry)) << z.sql.toStdString();
        QStringList znalezione;
        for (; !dm.ADOQuery.eof(); dm.ADOQuery.next())
            znalezione << dm.ADOQuery.asString(QStringLiteral("nazwisko"));
        EXPECT_EQ(znalezione, p.oczekiwane) << p.tekst;
    }
}

} // namespace
