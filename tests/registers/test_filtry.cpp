// The list queries of both registers run on a real data file: prefix against contains, typed
// quotes and wildcards taken literally, Polish letters in either case, and Polish order.
#include "RejestryTestSupport.h"
#include "registers/FiltryRejestrow.h"

using namespace rejestrytest;

namespace {

// Runs the SQL that the register filters and sort clauses build against seeded provider and
// prescriber tables, and compares the names that come back, order included. SetUp plants near
// misses on purpose, so a filter that is too loose or too strict returns a wrong list. The tests
// put typed text into a filter struct, let the builder turn it into SQL plus parameters, and pass
// both to uruchom, which executes them and reads the names. A row added to SetUp can therefore
// change the expected lists of several tests.
class Filtry : public RejestrTest {
protected:
    void SetUp() override
    {
        // This override replaces the base SetUp, so the base one has to be called by hand, ahead
        // of the first insert.
        RejestrTest::SetUp();
        // Providers: the stamp lines hold the words the cases look for, in different lines.
        wstaw("DANE_JEDNOSTKI", {{"nazwa1", "Cebula Klinika"}, {"nazwa2", "ul. Długa 5"}, {"nazwa3", "90-001 Łódź"},
                                 {"nazwa_skrot", "CEBULA"}, {"umowa", "120000004"}, {"kod", 0}});
        // The REGON 981200000 holds 12 from its third digit on, so the prefix "12" must miss this
        // row.
        wstaw("DANE_JEDNOSTKI", {{"nazwa1", "Ćma Gabinet"}, {"nazwa2", "ul. Krótka 1"}, {"nazwa3", "Kraków"},
                                 {"nazwa_skrot", "ĆMA"}, {"umowa", "981200000"}, {"kod", 100}});
        // "Łódzka" shares only its first letters with "łódź" and must not answer to it; the
        // apostrophe checks that a typed quote cannot end the SQL text.
        wstaw("DANE_JEDNOSTKI", {{"nazwa1", "O'Neill Clinic"}, {"nazwa2", "ul. Łódzka 3"}, {"nazwa3", "Gdańsk"},
                                 {"nazwa_skrot", "O'NEILL"}, {"umowa", "555000007"}, {"kod", 0}});
        // ŻURAW_1 is one half of a pair with ŻURAWX1 below: a typed underscore has to tell them
        // apart.
        wstaw("DANE_JEDNOSTKI", {{"nazwa1", "Żuraw NZOZ"}, {"nazwa2", "Apteka 50% taniej"}, {"nazwa3", "ŁÓDŹ"},
                                 {"nazwa_skrot", "ŻURAW_1"}, {"umowa", "512000009"}, {"kod", 0}});
        // "Pokój 505" would match a typed "50%" if the percent sign worked as a wildcard. The town
        // stands in nazwa7, so the search must reach the seventh line.
        wstaw("DANE_JEDNOSTKI", {{"nazwa1", "Zdrowie"}, {"nazwa2", "Pokój 505"}, {"nazwa7", "Łódź Bałuty"},
                                 {"nazwa_skrot", "ZDROWIE"}, {"umowa", "100120000"}, {"kod", 0}});
        // The literal holds a single backslash once C++ has read it. This row sorts by name among
        // the L entries but last by nazwa_skrot, which sets the two orders apart.
        wstaw("DANE_JEDNOSTKI", {{"nazwa1", "Lipa"}, {"nazwa2", "Dział\\2"}, {"nazwa_skrot", "ŻURAWX1"}, {"kod", 0}});
        // Texts that mean something to the SQL dialect layer: date literals, booleans, functions,
        // double quotes and brackets.
        wstaw("DANE_JEDNOSTKI", {{"nazwa1", "Wiąz"}, {"nazwa4", "Dyżur #12-31-2020# True now() \"Cud\" [A]; --"},
                                 {"nazwa_skrot", "WIĄZ"}, {"kod", 0}});

        // The PESEL holds 12 further on and the numer_umowy starts with it, so the same typed "12"
        // finds this person through one box and not through the other.
        wstaw("LEKARZE", {{"nazwa1", "Anna Łukasiewicz"}, {"kodLekarza", "85010112345"}, {"numer_umowy", "1234567"},
                          {"domyslnySwiad", "CEBULA"}});
        wstaw("LEKARZE", {{"nazwa1", "Jan O'Neill"}, {"kodLekarza", "90020254321"}, {"numer_umowy", "5123456"},
                          {"domyslnySwiad", "ĆMA"}});
        wstaw("LEKARZE", {{"nazwa1", "Łucja Nowak"}, {"kodLekarza", "75030398765"}, {"numer_umowy", "2123400"},
                          {"domyslnySwiad", "ŻURAW_1"}});
        wstaw("LEKARZE", {{"nazwa1", "Ewa Lis"}, {"kodLekarza", "12345678901"}, {"numer_umowy", "9912345"},
                          {"domyslnySwiad", "ŻURAWX1"}});
        // No kodLekarza is given here, so the row also shows that an empty PESEL box does not drop
        // people without one.
        wstaw("LEKARZE", {{"nazwa1", "Zenon Ćwik"}, {"numer_umowy", "50%"}, {"domyslnySwiad", "Cebula"}});
    }

    QStringList uruchom(const ZapytanieSQL& z)
    {
        // A refused statement fails the test and prints its SQL, but EXPECT does not stop here, so
        // the names are still read afterwards.
        EXPECT_TRUE(dm.WykonajSQL(z.sql, true, z.parametry)) << z.sql.toStdString();
        return nazwy(dm.ADOQuery);
    }
};

TEST_F(Filtry, Providers)
{
    // An ISO date finds nothing because the stored #12-31-2020# must stay plain text and not be
    // rewritten as a date. The abbreviation matches anywhere: "ULA" finds CEBULA.
    struct {
        const char* regon;
        const char* nazwa;
        const char* skrot;
        QStringList oczekiwane;
    } przypadki[] = {
        // Empty boxes: everyone, in Polish order (C < Ć < L < O < Z < Ż), which byte order gets wrong.
        {"", "", "", {"Cebula Klinika", "Ćma Gabinet", "Lipa", "O'Neill Clinic", "Wiąz", "Zdrowie", "Żuraw NZOZ"}},
        {"", "#12-31-2020# true", "", {"Wiąz"}},
        {"", "now() \"cud\" [a]; --", "", {"Wiąz"}},
        {"", "#12-31-2020", "", {"Wiąz"}},
        {"", "2020-12-31", "", {}},
        // REGON from its first digit only: 981200000 and 100120000 hold "12" further on.
        {"12", "", "", {"Cebula Klinika"}},
        {"5", "", "", {"O'Neill Clinic", "Żuraw NZOZ"}},
        // Any of the seven lines, either case, diacritics count ("Łódzka" is not "łódź").
        {"", "łódź", "", {"Cebula Klinika", "Zdrowie", "Żuraw NZOZ"}},
        {"", "KRAKÓW", "", {"Ćma Gabinet"}},
        {"", "O'Neill", "", {"O'Neill Clinic"}},
        // Typed wildcards are plain characters: "50%" is not "anything with 50".
        {"", "50%", "", {"Żuraw NZOZ"}},
        {"", "ł\\2", "", {"Lipa"}},
        {"", "_", "", {}},
        {"", "", "_1", {"Żuraw NZOZ"}},
        {"", "", "żuraw", {"Lipa", "Żuraw NZOZ"}},
        {"", "", "'", {"O'Neill Clinic"}},
        {"", "", "ULA", {"Cebula Klinika"}},
        // Boxes combine.
        {"5", "łódź", "", {"Żuraw NZOZ"}},
        {"5", "łódź", "cebula", {}},
    };
    for (const auto& p : przypadki) {
        // The struct is filled by position: REGON, name, abbreviation. The empty sort clause in
        // the query below leaves the builder's own name order in force.
        const rejestry::FiltrSwiadczeniodawcow f{QString::fromUtf8(p.regon), QString::fromUtf8(p.nazwa),
                                                 QString::fromUtf8(p.skrot)};
        EXPECT_EQ(uruchom(rejestry::SqlSwiadczeniodawcow(f, {})), p.oczekiwane)
            << p.regon << " / " << p.nazwa << " / " << p.skrot;
    }
}

TEST_F(Filtry, Prescribers)
{
    // The last case needs all four boxes at once: Ewa Lis has number 9912345, provider ŻURAWX1,
    // PESEL 12345678901 and "Lis" in her name. "MA" finds nobody, since ĆMA holds it but does not
    // start with it.
    struct {
        const char* numer;
        const char* swiad;
        const char* pesel;
        const char* nazwisko;
        QStringList oczekiwane;
    } przypadki[] = {
        // Polish order: "Łucja" after "Jan" and before "Zenon".
        {"", "", "", "", {"Anna Łukasiewicz", "Ewa Lis", "Jan O'Neill", "Łucja Nowak", "Zenon Ćwik"}},
        {"", "", "", "ł", {"Anna Łukasiewicz", "Łucja Nowak"}},
        {"", "", "", "o'neill", {"Jan O'Neill"}},
        {"", "", "", "NOWAK", {"Łucja Nowak"}},
        {"", "", "", "ćwik", {"Zenon Ćwik"}},
        // PESEL, PWZ and default provider match from the first character.
        {"", "", "12", "", {"Ewa Lis"}},
        {"12", "", "", "", {"Anna Łukasiewicz"}},
        {"5%", "", "", "", {}},
        {"50%", "", "", "", {"Zenon Ćwik"}},
        {"", "cebula", "", "", {"Anna Łukasiewicz", "Zenon Ćwik"}},
        {"", "ŻURAW_", "", "", {"Łucja Nowak"}},
        {"", "ćma", "", "", {"Jan O'Neill"}},
        {"", "MA", "", "", {}},
        {"9", "ż", "1", "lis", {"Ewa Lis"}},
    };
    for (const auto& p : przypadki) {
        const rejestry::FiltrLekarzy f{QString::fromUtf8(p.numer), QString::fromUtf8(p.swiad),
                                       QString::fromUtf8(p.pesel), QString::fromUtf8(p.nazwisko)};
        EXPECT_EQ(uruchom(rejestry::SqlLekarzy(f, {})), p.oczekiwane)
            << p.numer << " / " << p.swiad << " / " << p.pesel << " / " << p.nazwisko;
    }
}

TEST_F(Filtry, SortClauseOrdersBothWays)
{
    // ŻURAW_1 comes before ŻURAWX1, so Lipa, which carries the latter, ends the ascending list.
    EXPECT_EQ(uruchom(rejestry::SqlSwiadczeniodawcow({}, rejestry::KlauzulaSortowania("nazwa_skrot", false))),
              (QStringList{"Cebula Klinika", "Ćma Gabinet", "O'Neill Clinic", "Wiąz", "Zdrowie", "Żuraw NZOZ", "Lipa"}));
    EXPECT_EQ(uruchom(rejestry::SqlSwiadczeniodawcow({}, rejestry::KlauzulaSortowania("nazwa_skrot", true))),
              (QStringList{"Lipa", "Żuraw NZOZ", "Zdrowie", "Wiąz", "O'Neill Clinic", "Ćma Gabinet", "Cebula Klinika"}));
    // The numbers compare as text: "5123456" stands above "50%" because 1 is greater than 0 in the
    // second place.
    EXPECT_EQ(uruchom(rejestry::SqlLekarzy({}, rejestry::KlauzulaSortowania("numer_umowy", true))),
              (QStringList{"Ewa Lis", "Jan O'Neill", "Zenon Ćwik", "Łucja Nowak", "Anna Łukasiewicz"}));
    EXPECT_TRUE(rejestry::KlauzulaSortowania({}, false).isEmpty());
}

TEST_F(Filtry, EveryGridColumnSortsOnARealField)
{
    // Here the check is just that the database accepts the statement. No parameters are passed, so
    // the query for an empty filter must not need bound values.
    for (const QString& pole : rejestry::KolumnySwiadczeniodawcow())
        EXPECT_TRUE(dm.WykonajSQL(rejestry::SqlSwiadczeniodawcow({}, rejestry::KlauzulaSortowania(pole, true)).sql, true))
            << pole.toStdString();
    for (const QString& pole : rejestry::KolumnyLekarzy())
        EXPECT_TRUE(dm.WykonajSQL(rejestry::SqlLekarzy({}, rejestry::KlauzulaSortowania(pole, false)).sql, true))
            << pole.toStdString();
}

} // namespace
