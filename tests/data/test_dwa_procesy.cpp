// Two programs on one data file: the store of a set tests for shared numbers and writes in one
// write transaction, so a set the other program commits while this one waits for the lock is
// seen by the test; a lock held past the busy time leaves nothing stored, with its reason; a set
// read, changed and saved again is not written over when the other program changed it since.
#include "data/DataModuleFak.h"
#include "data/NumeryRecepty.h"
#include "support/DrugiProgram.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Branch "01", fixed part "123456", running part 50000000 + k, fixed digit "0", check digit.
QString nr(int k)
{
    return DopiszCyfreKontrolna(QStringLiteral("01123456") + QString::number(50000000 + k).rightJustified(12, u'0') +
                                QLatin1Char('0'));
}

class DwaProcesy : public ::testing::Test {
protected:
    void SetUp() override
    {
        plik = testenv::copyTemplate();
        ASSERT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Polaczono);
        // Set 1 of this program, away from the numbers the other program takes.
        jeden = zestaw(100, 104, QStringLiteral("lek. Jan Nowak"));
        ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, jeden));
    }

    static _DaneRecepty zestaw(int od, int doo, const QString& lekarz)
    {
        _DaneRecepty z;
        z.recepty_puste = RodzajZestawu::Kodowane;
        z.recepty_zakres = true;
        z.recepty_start = nr(od);
        z.recepty_end = nr(doo);
        z.lek_nazwa = lekarz;
        return z;
    }
    // The stored sets, in the order stored: "prescriber first-last".
    QStringList zapisane()
    {
        QStringList w;
        EXPECT_TRUE(dm.WykonajSQL2(QStringLiteral("select * from ZESTAWY_RECEPT order by idz"), true));
        for (dm.ADOQuery2.first(); !dm.ADOQuery2.eof(); dm.ADOQuery2.next())
            w << dm.ADOQuery2.asString("lek_nazwa") + QLatin1Char(' ') + dm.ADOQuery2.asString("recepty_start").right(5) +
                     QLatin1Char('-') + dm.ADOQuery2.asString("recepty_end").right(5);
        return w;
    }

    // Every column of the set's row, as stored.
    QMap<QString, QVariant> wiersz(int idz)
    {
        QMap<QString, QVariant> w;
        EXPECT_TRUE(dm.WykonajSQL2(QStringLiteral("select * from ZESTAWY_RECEPT where idz=%1").arg(idz), true));
        if (!dm.ADOQuery2.isEmpty())
            for (const QString& f : dm.ADOQuery2.fieldNames())
                w[f] = dm.ADOQuery2.value(f);
        return w;
    }

    QString plik;
    TDataModuleFak dm;
    _DaneRecepty jeden;
};

// The set is read, the other program changes it and commits, and then the set is saved with what
// was typed over it (as the set editor and the paste save it). A change of what the save writes
// back, or of the numbers or print mark, refuses the save and the other program's change stays; a
// change the save does not write back, or none, lets it through.
TEST_F(DwaProcesy, ASetChangedByTheOtherProgramSinceItWasReadIsNotWrittenOver)
{
    using testenv::DrugiProgram;
    _DaneRecepty zrodlo = zestaw(900, 904, QStringLiteral("lek. Ewa Zięba"));
    zrodlo.sw_nazwa = QStringLiteral("Przychodnia Źródlana");
    ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, zrodlo));
    const ZapisZestawu edytor{}, wklejenieSw{.numery = false, .lekarz = false},
        wklejenieLek{.numery = false, .swiadczeniodawca = false};
    const struct {
        const char* przypadek;
        std::function<QStringList(int idz, int od)> zmiana; // none: the set is deleted
        ZapisZestawu zapis;
        const char* opis; // what the refusal names; "" = stored
    } przypadki[] = {
        {"marked printed", [](int idz, int) { return DrugiProgram::oznaczWydrukowany(idz); }, edytor,
         "oznaczono go jako wydrukowany"},
        {"moved onto fewer numbers", [](int idz, int od) { return DrugiProgram::przeniesNumery(idz, nr(od), nr(od + 2)); },
         edytor, "zmieniono jego numery recept"},
        {"provider data pasted", [&](int idz, int) { return DrugiProgram::wklejSwiadczeniodawce(zrodlo.idz, idz); },
         edytor, "zmieniono dane świadczeniodawcy"},
        {"deleted", nullptr, edytor, "usunięto go"},
        {"marked printed, then a paste of provider data",
         [](int idz, int) { return DrugiProgram::oznaczWydrukowany(idz); }, wklejenieSw, "oznaczono go jako wydrukowany"},
        {"provider data pasted, then a paste of prescriber data",
         [&](int idz, int) { return DrugiProgram::wklejSwiadczeniodawce(zrodlo.idz, idz); }, wklejenieLek, ""},
        {"stored again as it was", [](int idz, int od) { return DrugiProgram::przeniesNumery(idz, nr(od), nr(od + 4)); },
         edytor, ""},
    };
    int od = 1000;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        od += 100;
        _DaneRecepty z = zestaw(od, od + 4, QStringLiteral("lek. Jan Nowak"));
        z.sw_nazwa = QStringLiteral("Przychodnia Pierwsza");
        ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, z));
        _DaneRecepty wczytany;
        ASSERT_TRUE(dm.WczytajZestawZBazy(z.idz, wczytany));
        if (p.zmiana)
            ASSERT_TRUE(DrugiProgram::zmien(plik, p.zmiana(z.idz, od)));
        else
            ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("delete from ZESTAWY_RECEPT where idz=%1").arg(z.idz), false));
        const QMap<QString, QVariant> poZmianie = wiersz(z.idz);

        _DaneRecepty wpisany = wczytany;
        wpisany.lek_nazwa = QStringLiteral("lek. Wpisany");
        wpisany.sw_nazwa = QStringLiteral("Wpisana");
        ZapisZestawu zapis = p.zapis;
        zapis.jakWczytany = &wczytany;
        const bool zapisany = !*p.opis;
        EXPECT_EQ(dm.ZapiszZestawWBazie(z.idz, wpisany, zapis), zapisany);
        EXPECT_EQ(dm.ZmianaWInnymProgramie(), QString::fromUtf8(p.opis));
        if (!zapisany) {
            EXPECT_EQ(dm.PowodOstatniegoBledu(),
                      p.zmiana ? QStringLiteral("zestaw recept został w międzyczasie zmieniony w innym programie (") +
                                     QString::fromUtf8(p.opis) + QStringLiteral("), a zapis cofnąłby tamtą zmianę")
                               : QStringLiteral("tego zestawu recept nie ma już w pliku z danymi"));
        }
        EXPECT_FALSE(dm.ADOBaza.inTransaction());
        EXPECT_TRUE(testenv::dialogs().texts().isEmpty());
        const QMap<QString, QVariant> teraz = wiersz(z.idz);
        if (!zapisany) {
            EXPECT_EQ(teraz, poZmianie);
            continue;
        }
        // What was typed is stored where the save writes, the other program's change elsewhere.
        EXPECT_EQ(teraz.value("lek_nazwa").toString(), QStringLiteral("lek. Wpisany"));
        EXPECT_EQ(teraz.value("sw_nazwa").toString(),
                  zapis.swiadczeniodawca ? QStringLiteral("Wpisana") : poZmianie.value("sw_nazwa").toString());
        EXPECT_EQ(teraz.value("druk"), poZmianie.value("druk"));
        EXPECT_EQ(teraz.value("recepty_end"), poZmianie.value("recepty_end"));
    }
}

// The other program holds a pad of 25 forms (…00-…24) uncommitted while this one stores a set
// on some of those numbers; it commits as soon as this one waits for its lock.
TEST_F(DwaProcesy, ASetCommittedByTheOtherProgramWhileThisOneWaitsIsRefused)
{
    const struct {
        const char* przypadek;
        bool edycja; // set 1 moved onto the numbers, else a new set
        int od, doo;
        const char* komunikat; // a part of the refusal
    } przypadki[] = {
        {"a new set inside the pad", false, 10, 14, "ma wspólne numery recept z zestawem zapisanym w bazie danych"},
        {"a new set on the pad's first number", false, 0, 4, "jest już w bazie danych!"},
        {"set 1 edited onto the pad", true, 10, 14, "ma wspólne numery recept z zestawem zapisanym w bazie danych"},
    };
    const QString drugi = QStringLiteral("lek. Drugi Program ") + nr(0).right(5) + QLatin1Char('-') + nr(24).right(5);
    const QString pierwszy = QStringLiteral("lek. Jan Nowak ") + nr(100).right(5) + QLatin1Char('-') + nr(104).right(5);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        testenv::dialogs().clear();
        testenv::DrugiProgram a(plik, nr(0), nr(24));
        ASSERT_TRUE(a.trzyma());
        a.zatwierdzGdyCzeka(dm.ADOBaza);
        _DaneRecepty b = p.edycja ? jeden : zestaw(p.od, p.doo, QStringLiteral("lek. Ewa Zięba"));
        b.recepty_start = nr(p.od);
        b.recepty_end = nr(p.doo);
        testenv::dialogs().expectMessage();
        EXPECT_FALSE(dm.ZapiszZestawWBazie(p.edycja ? jeden.idz : -1, b));
        EXPECT_TRUE(a.czekano());
        EXPECT_TRUE(a.zatwierdzil());
        EXPECT_EQ(dm.OstatniBlad(), QString()); // a refusal the user was told of
        const QStringList teksty = testenv::dialogs().texts();
        EXPECT_EQ(teksty.size(), 1);
        EXPECT_TRUE(teksty.value(0).contains(QString::fromUtf8(p.komunikat))) << teksty.value(0).toStdString();
        EXPECT_EQ(zapisane(), (QStringList{pierwszy, drugi}));
        // Back to set 1 alone for the next case.
        ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("delete from ZESTAWY_RECEPT where idz <> %1").arg(jeden.idz), false));
        ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("update ZESTAWY_RECEPT set recepty_start = :p, recepty_end = :o where idz = %1")
                                       .arg(jeden.idz),
                                   false, {{QStringLiteral(":p"), nr(100)}, {QStringLiteral(":o"), nr(104)}}));
    }
}

// The other program marks set 1 printed in a write transaction it holds while this one saves the
// set as it read it before, with what was typed; it commits as soon as this one waits for its
// lock. The set is compared under that lock, so the mark is seen: not written over.
TEST_F(DwaProcesy, ASetMarkedPrintedWhileTheSaveWaitsForTheLockIsNotWrittenOver)
{
    _DaneRecepty wczytany;
    ASSERT_TRUE(dm.WczytajZestawZBazy(jeden.idz, wczytany));
    testenv::DrugiProgram a(plik, testenv::DrugiProgram::oznaczWydrukowany(jeden.idz));
    ASSERT_TRUE(a.trzyma());
    a.zatwierdzGdyCzeka(dm.ADOBaza);
    _DaneRecepty wpisany = wczytany;
    wpisany.lek_nazwa = QStringLiteral("lek. Wpisany");
    EXPECT_FALSE(dm.ZapiszZestawWBazie(jeden.idz, wpisany, {.jakWczytany = &wczytany}));
    EXPECT_TRUE(a.czekano());
    EXPECT_TRUE(a.zatwierdzil());
    EXPECT_EQ(dm.ZmianaWInnymProgramie(), QStringLiteral("oznaczono go jako wydrukowany"));
    EXPECT_TRUE(dm.PowodOstatniegoBledu().contains(QStringLiteral("oznaczono go jako wydrukowany")))
        << dm.PowodOstatniegoBledu().toStdString();
    EXPECT_FALSE(dm.ADOBaza.inTransaction());
    const QMap<QString, QVariant> w = wiersz(jeden.idz);
    EXPECT_EQ(w.value("druk").toInt(), 1);
    EXPECT_FALSE(w.value("data_druk").isNull());
    EXPECT_EQ(w.value("lek_nazwa").toString(), QStringLiteral("lek. Jan Nowak"));
}

// The other program keeps the file past the busy time: nothing is stored, and the reason says
// the file is in use by another program.
TEST_F(DwaProcesy, ALockHeldPastTheBusyTimeLeavesNothingStored)
{
    int czas = 0;
    dm.ADOBaza.runDirect(QStringLiteral("pragma busy_timeout"), {}, [&](const QVariantList& w) {
        czas = w.value(0).toInt();
        return false;
    });
    EXPECT_EQ(czas, jet::Database::kBusyTimeoutMs);
    testenv::DrugiProgram a(plik, nr(0), nr(24));
    ASSERT_TRUE(a.trzyma());
    dm.ADOBaza.runDirect(QStringLiteral("pragma busy_timeout=300")); // the test need not wait five seconds
    const QStringList przed = zapisane();
    for (const bool edycja : {false, true}) {
        SCOPED_TRACE(edycja);
        _DaneRecepty b = edycja ? jeden : zestaw(200, 204, QStringLiteral("lek. Ewa Zięba"));
        b.recepty_start = nr(200);
        b.recepty_end = nr(204);
        EXPECT_FALSE(dm.ZapiszZestawWBazie(edycja ? jeden.idz : -1, b));
        EXPECT_EQ(dm.PowodOstatniegoBledu(), QStringLiteral("plik z danymi jest używany przez inny program"));
        EXPECT_TRUE(testenv::dialogs().texts().isEmpty());
        EXPECT_FALSE(dm.ADOBaza.inTransaction());
    }
    a.wycofaj();
    EXPECT_EQ(zapisane(), przed);
}

} // namespace
