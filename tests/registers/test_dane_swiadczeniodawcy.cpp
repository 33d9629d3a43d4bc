// The provider service: rows read into values, each write all or nothing, and the print scope
// turned into the set's two print flags and back.
#include "RejestryTestSupport.h"
#include "data/DaneRecepty.h"
#include "data/Ustawienia.h"
#include "data/ZapisBazy.h"
#include "registers/DaneSwiadczeniodawcy.h"
#include "registers/Pieczatka.h"

#include <QTextDocument>

using namespace rejestrytest;

namespace {

// Each test gets its own connected copy of the template database from RejestrTest, and the exact
// lists expected below count on DANE_JEDNOSTKI starting empty. Rows go in either through wstaw,
// past the service, or through ZapiszSwiadczeniodawce; kolumna then reads the table itself, so a
// save is not judged only by the service's own reads. The state most tests turn on is the kod
// column: 100 marks the default provider, 0 the others. Lists from kolumna are in idj order,
// oldest row first.
class DaneSwiadczeniodawcyTest : public RejestrTest {};

TEST_F(DaneSwiadczeniodawcyTest, PrintScopeAndTheTwoFlags)
{
    // The scope counts what is left out: 1 for the REGON, 2 for the provider's data. So dane =
    // false with regon = true gives 2, and both false give 3. The four rows cover every pair of
    // flags, which lets ZakresWydruku be checked as the exact inverse.
    struct {
        int zakres;
        bool dane, regon;
    } przypadki[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}};
    for (const auto& p : przypadki) {
        DaneSwiadczeniodawcy sw;
        sw.zakres = p.zakres;
        EXPECT_EQ(sw.drukujDane(), p.dane) << p.zakres;
        EXPECT_EQ(sw.drukujRegon(), p.regon) << p.zakres;
        EXPECT_EQ(DaneSwiadczeniodawcy::ZakresWydruku(p.dane, p.regon), p.zakres);
        _DaneRecepty z;
        UstawSwiadczeniodawce(z, sw);
        EXPECT_EQ(z.sw_drukuj, p.dane) << p.zakres;
        EXPECT_EQ(z.sw_drukuj_regon, p.regon) << p.zakres;
    }
}

TEST_F(DaneSwiadczeniodawcyTest, ReadsByKeyRegonDefaultAndShortName)
{
    // Rows a and b share a REGON, and a's short name ends in a percent sign, so lookups that
    // treated their argument as a LIKE pattern would show up below.
    const int a = wstaw("DANE_JEDNOSTKI", {{"nazwa1", "A"}, {"umowa", "123456785"}, {"nazwa_skrot", "NZOZ%"},
                                           {"kod_miejsca", "M1"}, {"sw_drukuj_zakres", 2}, {"kod", 0}});
    const int b = wstaw("DANE_JEDNOSTKI", {{"nazwa1", "B"}, {"umowa", "123456785"}, {"nazwa_skrot", "NZOZ"}, {"kod", 100}});
    const int c = wstaw("DANE_JEDNOSTKI", {{"nazwa1", "C"}, {"umowa", "555000007"}, {"kod", 100}});

    const std::optional<DaneSwiadczeniodawcy> poId = SwiadczeniodawcaPoId(a);
    ASSERT_TRUE(poId);
    EXPECT_EQ(poId->idj, a);
    // There are seven name lines whatever the row holds; columns left out of the insert read as
    // empty strings.
    EXPECT_EQ(poId->nazwy, (QStringList{"A", "", "", "", "", "", ""}));
    EXPECT_EQ(poId->kodMiejsca, QStringLiteral("M1"));
    EXPECT_EQ(poId->zakres, 2);
    EXPECT_FALSE(SwiadczeniodawcaPoId(c + 100));

    const QList<DaneSwiadczeniodawcy> poRegonie = SwiadczeniodawcyPoRegonie("123456785");
    ASSERT_EQ(poRegonie.size(), 2);
    EXPECT_EQ(poRegonie[0].idj, a);
    EXPECT_EQ(poRegonie[1].idj, b);
    EXPECT_TRUE(SwiadczeniodawcyPoRegonie("12345678_").isEmpty()) << "compared as it is";

    ASSERT_TRUE(SwiadczeniodawcaDomyslny());
    // Both b and c carry 100; the lower key wins.
    EXPECT_EQ(SwiadczeniodawcaDomyslny()->idj, b) << "the first of several marked rows";

    ASSERT_TRUE(SwiadczeniodawcaPoSkrocie("NZOZ"));
    EXPECT_EQ(SwiadczeniodawcaPoSkrocie("NZOZ")->idj, b);
    EXPECT_EQ(SwiadczeniodawcaPoSkrocie("NZOZ%")->idj, a);
    // As a LIKE pattern NZO_ would match b's NZOZ; an exact comparison finds nothing.
    EXPECT_FALSE(SwiadczeniodawcaPoSkrocie("NZO_"));
}

TEST_F(DaneSwiadczeniodawcyTest, EmptyAndMissingPlaceCodeAreTheSame)
{
    const int bezKodu = wstaw("DANE_JEDNOSTKI", {{"nazwa1", "NULL"}, {"umowa", "123456785"}, {"kod", 0}});
    const int pusty = wstaw("DANE_JEDNOSTKI", {{"nazwa1", "pusty"}, {"umowa", "555000007"}, {"kod_miejsca", ""}, {"kod", 0}});
    const int zKodem = wstaw("DANE_JEDNOSTKI", {{"nazwa1", "M1"}, {"umowa", "123456785"}, {"kod_miejsca", "M1"}, {"kod", 0}});
    // REGON and place code must both match: M1 exists, but not under 555000007, so that pair finds
    // nothing. An empty code finds the row where the column was never set as well as the one
    // holding an empty string, and M% must not reach M1.
    struct {
        const char* regon;
        const char* kod;
        int idj; // 0: none
    } przypadki[] = {
        {"123456785", "", bezKodu}, {"555000007", "", pusty}, {"123456785", "M1", zKodem},
        {"555000007", "M1", 0},    {"123456785", "M%", 0},   {"123456785", "M2", 0},
    };
    for (const auto& p : przypadki) {
        const std::optional<DaneSwiadczeniodawcy> sw = SwiadczeniodawcaPoRegonieIMiejscu(p.regon, p.kod);
        EXPECT_EQ(sw ? sw->idj : 0, p.idj) << p.regon << " " << p.kod;
    }
}

TEST_F(DaneSwiadczeniodawcyTest, SaveNewChangeAndTheOnlyDefault)
{
    const int stary = wstaw("DANE_JEDNOSTKI", {{"nazwa1", "Stary"}, {"kod", 100}});
    DaneSwiadczeniodawcy sw;
    sw.regon = "123456785";
    sw.kodMiejsca = "M1";
    sw.skrot = "NOWY";
    sw.zakres = 1;
    sw.logo = "/p.jpg";
    sw.logoSW = "/l.png";
    QTextDocument d;
    UstawTekstRTF(&d, "<b>Gabinet</b>\r\nul. Polna 1", false, false);
    sw.PrzyjmijPieczatke(&d);
    // Saving as Nowy also writes the new key into sw.idj; the later saves of sw need it to find
    // their row.
    ASSERT_TRUE(ZapiszSwiadczeniodawce(sw, ZapisSwiadczeniodawcy::Nowy));
    ASSERT_GT(sw.idj, stary);
    // An empty optional never equals a value, so this also fails when the row cannot be found.
    EXPECT_EQ(SwiadczeniodawcaPoId(sw.idj), sw) << "what is written reads back the same";
    EXPECT_EQ(sw.nazwy.value(0), QStringLiteral("Gabinet"));
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "kod"), (QStringList{"100", "0"}));

    sw.skrot = "ZMIENIONY";
    ASSERT_TRUE(ZapiszSwiadczeniodawce(sw, ZapisSwiadczeniodawcy::Zmiana));
    // The first entry is empty because stary was inserted without a short name; the change reached
    // only the row with sw.idj.
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "nazwa_skrot"), (QStringList{"", "ZMIENIONY"}));
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "kod"), (QStringList{"100", "0"}));

    ASSERT_TRUE(ZapiszSwiadczeniodawce(sw, ZapisSwiadczeniodawcy::JedynyDomyslny));
    EXPECT_EQ(sw.kod, KodDomyslnegoSwiadczeniodawcy);
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "kod"), (QStringList{"0", "100"}));

    // This changes the table only: sw still holds 100 from the save before, while its row now has
    // 0.
    ASSERT_TRUE(UstawDomyslnegoSwiadczeniodawce(stary));
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "kod"), (QStringList{"100", "0"}));

    // A new provider saved as the default one.
    DaneSwiadczeniodawcy trzeci;
    trzeci.skrot = "TRZECI";
    // JedynyDomyslny also inserts when the value has no row yet, and takes the mark from stary in
    // the same call.
    ASSERT_TRUE(ZapiszSwiadczeniodawce(trzeci, ZapisSwiadczeniodawcy::JedynyDomyslny));
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "kod"), (QStringList{"0", "0", "100"}));

    // A row that is gone is not made again.
    DaneSwiadczeniodawcy zniknal = trzeci;
    // No row has this key. A change that matches nothing must be reported as a failure, and the
    // count of three shows that it did not turn into an insert.
    zniknal.idj = trzeci.idj + 50;
    QString blad;
    EXPECT_FALSE(ZapiszSwiadczeniodawce(zniknal, ZapisSwiadczeniodawcy::Zmiana, &blad));
    EXPECT_FALSE(blad.isEmpty());
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "idj").size(), 3);
}

TEST_F(DaneSwiadczeniodawcyTest, RefusedWriteChangesNothingAndSaysWhy)
{
    wstaw("DANE_JEDNOSTKI", {{"nazwa1", "Domyślny"}, {"kod", 100}});
    const int inny = wstaw("DANE_JEDNOSTKI", {{"nazwa1", "Inny"}, {"kod", 0}});
    // The row itself is written, then the other marks are refused: nothing of it may stay.
    surowySql("create trigger bez_zmiany_znacznika before update of kod on DANE_JEDNOSTKI when old.kod = 100 "
              "begin select raise(abort, 'znacznik zablokowany'); end");
    // On its own, the refused save must undo its first step itself. Inside a caller's transaction
    // it must undo just its own part and leave that transaction open.
    for (const bool wTransakcji : {false, true}) {
        if (wTransakcji) {
            ASSERT_TRUE(dm.ADOBaza.transaction());
        }
        // Read again on each pass, so the second one starts from what the first left in the table.
        std::optional<DaneSwiadczeniodawcy> sw = SwiadczeniodawcaPoId(inny);
        ASSERT_TRUE(sw);
        sw->nazwy[0] = "Zmieniony";
        QString blad;
        EXPECT_FALSE(ZapiszSwiadczeniodawce(*sw, ZapisSwiadczeniodawcy::JedynyDomyslny, &blad));
        // The user reads the reason in Polish; the driver's text goes to the log.
        EXPECT_EQ(blad, PowodBleduBazy(QStringLiteral("znacznik zablokowany"))) << blad.toStdString();
        EXPECT_EQ(sw->kod, 0) << "the value is left as it was";
        EXPECT_FALSE(UstawDomyslnegoSwiadczeniodawce(inny, &blad));
        // The user reads the reason in Polish; the driver's text goes to the log.
        EXPECT_EQ(blad, PowodBleduBazy(QStringLiteral("znacznik zablokowany"))) << blad.toStdString();
        if (wTransakcji) {
            // The commit would make any leftover of the refused writes permanent, and the two
            // lists below would then show it.
            ASSERT_TRUE(dm.ADOBaza.commit()) << "the caller's transaction goes on";
        }
        EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "nazwa1"), (QStringList{"Domyślny", "Inny"}));
        EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "kod"), (QStringList{"100", "0"}));
    }
    // Inside the caller's transaction a write that succeeds is the caller's to keep or undo.
    ASSERT_TRUE(dm.ADOBaza.transaction());
    DaneSwiadczeniodawcy nowy;
    nowy.skrot = "W TRANSAKCJI";
    // The trigger is still in place, so this success also shows that saving as Nowy does not touch
    // the default row's kod.
    ASSERT_TRUE(ZapiszSwiadczeniodawce(nowy, ZapisSwiadczeniodawcy::Nowy));
    ASSERT_TRUE(dm.ADOBaza.rollback());
    // A save that had committed by itself would leave three rows here.
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "idj").size(), 2);
}

TEST_F(DaneSwiadczeniodawcyTest, RowWithoutRtfGetsOneFromItsLines)
{
    const int id = wstaw("DANE_JEDNOSTKI", {{"nazwa1", "<b>NZOZ</b>"}, {"nazwa2", "ul. <i>Długa</i> 5"}, {"kod", 0}});
    std::optional<DaneSwiadczeniodawcy> sw = SwiadczeniodawcaPoId(id);
    ASSERT_TRUE(sw);
    EXPECT_TRUE(sw->rtf.isEmpty());
    // The lines' markup moves into the RTF as formatting, and nazwy is left as plain text.
    sw->UzupelnijRtf();
    EXPECT_EQ(sw->nazwy, (QStringList{"NZOZ", "ul. Długa 5", "", "", "", "", ""}));
    QTextDocument d;
    sw->PokazPieczatke(&d);
    // The two filled lines become centred paragraphs; the five empty ones add none.
    EXPECT_EQ(opis(&d), QStringLiteral("C:[b]NZOZ[/]\nC:ul. [i]Długa[/] 5"));
}

} // namespace
