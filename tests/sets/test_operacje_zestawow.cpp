// Split and paste on a real data file: consecutive numbers across the two parts, all or
// nothing when a part is refused, and pastes that write one group of columns only.
#include "platform/jet/Dataset.h"
#include "sets/OperacjeNaZestawach.h"
#include "support/DrugiProgram.h"
#include "support/TestEnv.h"
#include "ZestawyTestowe.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a new fixture object, and with it its own dm on its own copy of the template data
// file, so the sets one test stores, and the triggers it creates, do not reach another test.
class OperacjeZestawow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT here makes gtest skip the test body, so no test runs its statements
        // against a data module without a file.
        ASSERT_EQ(dm.PolaczZPlikiem(testenv::copyTemplate()), TDataModuleFak::WynikPolaczenia::Polaczono);
    }

    // Reads a set back from the data file into a fresh record. A failed load is recorded and the
    // test goes on with the default record, so later comparisons may fail as a consequence of the
    // first failure.
    _DaneRecepty wczytaj(int idz)
    {
        _DaneRecepty z;
        EXPECT_TRUE(dm.WczytajZestawZBazy(idz, z)) << idz;
        return z;
    }

    int liczbaZestawow()
    {
        // This runs through dm.ADOQuery, the query object that dataWydrukuPusta also uses, so the
        // call replaces whatever result was open there.
        EXPECT_TRUE(dm.WykonajSQL(QStringLiteral("select * from ZESTAWY_RECEPT"), true));
        return dm.ADOQuery.recordCount();
    }

    // The sets as the list shows them now (a set that is not stored: its id only).
    QList<ZestawZListy> naLiscie(const QList<int>& ids)
    {
        QList<ZestawZListy> lista;
        for (const int idz : ids) {
            _DaneRecepty z;
            // The result is ignored on purpose: a missing set must still give a list entry, which
            // is how a test asks for marks on a set that is gone.
            dm.WczytajZestawZBazy(idz, z);
            lista.append({idz, z.lek_nazwa, z.sw_skrot, z.recepty_start, z.recepty_end, z.recepty_ilosc});
        }
        return lista;
    }

    // Marks or clears the marks of the sets as listed now; true when all of them were written.
    bool ustawWydrukowane(const QList<int>& ids, bool wydrukowany, const QDateTime& kiedy)
    {
        // The list is read immediately before the call, so no set can differ from it. An entry in
        // inne would mean that an unchanged set was taken for a changed one.
        QList<ZestawInnyNizNaLiscie> inne;
        const bool ok = UstawZestawyWydrukowane(dm, naLiscie(ids), wydrukowany, kiedy, inne);
        EXPECT_TRUE(inne.isEmpty());
        return ok;
    }

    bool dataWydrukuPusta(int idz)
    {
        // Asks the column itself for null, because the tests need to tell a row without a printing
        // date from one that holds some date.
        EXPECT_TRUE(dm.WykonajSQL(QStringLiteral("select * from ZESTAWY_RECEPT where idz=") + QString::number(idz), true));
        return dm.ADOQuery.isNull(QStringLiteral("data_druk"));
    }

    TDataModuleFak dm;
};

TEST_F(OperacjeZestawow, SplitAfterTheThreeHundredthNumberKeepsTheNumbersConsecutive)
{
    // 301 leaves one number for the new part, 600 gives two equal parts, and 1000 gives 300 and
    // 700: one call cuts once and does not divide the rest further.
    for (const int ilosc : {301, 302, 600, 1000}) {
        SCOPED_TRACE(ilosc);
        zestawy::Zestaw s;
        // The sets of earlier rounds stay in the file, so the ranges must not meet. 301 starts at
        // 3010000 and 302 at 3020000, while the longest set takes 1000 numbers.
        s.pierwszy = qint64(ilosc) * 10000;
        s.ilosc = ilosc;
        s.wprowadzony = QDateTime(QDate(2025, 12, 1), QTime(7, 45));
        const int id = zestawy::zapisz(dm, s);
        ASSERT_GT(id, 0);
        _DaneRecepty przed = wczytaj(id);
        // Writes the single numbers of the range into recepty_lista. This copy is made before the
        // split and is the reference for both parts.
        GenerujNumeryZestawu(przed);
        ASSERT_EQ(przed.recepty_lista.size(), ilosc);

        int idNowego = -1;
        ASSERT_EQ(PodzielZestaw(dm, id, ilosc, &idNowego), WynikPodzialu::Podzielono);
        ASSERT_GT(idNowego, id);
        _DaneRecepty pierwszy = wczytaj(id);
        _DaneRecepty drugi = wczytaj(idNowego);
        EXPECT_EQ(pierwszy.recepty_ilosc, 300);
        EXPECT_EQ(drugi.recepty_ilosc, ilosc - 300);
        EXPECT_EQ(pierwszy.recepty_start, przed.recepty_start);
        // Index 299 is the 300th number and index 300 the first one of the new part. With 301
        // numbers, index 300 is also the last, so the new part starts and ends on the same number.
        EXPECT_EQ(pierwszy.recepty_end, przed.recepty_lista.at(299));
        EXPECT_EQ(drugi.recepty_start, przed.recepty_lista.at(300));
        EXPECT_EQ(drugi.recepty_end, przed.recepty_lista.last());
        // Everything else of the set goes with the new part.
        for (const _DaneRecepty* c : {&pierwszy, &drugi}) {
            EXPECT_EQ(c->data_wpr, s.wprowadzony);
            EXPECT_EQ(c->lek_nazwa, s.lekarz);
            EXPECT_EQ(c->sw_skrot, s.skrot);
            EXPECT_TRUE(c->recepty_zakres);
            EXPECT_FALSE(c->druk);
        }
        GenerujNumeryZestawu(pierwszy);
        GenerujNumeryZestawu(drugi);
        // Joining the two lists in order must give the old list exactly, which rules out a gap, a
        // number held twice and a changed order at the cut.
        EXPECT_EQ(pierwszy.recepty_lista + drugi.recepty_lista, przed.recepty_lista);
    }
}

// Another program moves the set onto other numbers while the split waits for its lock: the
// split reads the set after that program's commit and divides the numbers it has now.
TEST_F(OperacjeZestawow, SplitWaitsForAnotherProgramAndDividesTheSetAsItIsThen)
{
    zestawy::Zestaw s;
    s.ilosc = 400;
    const int id = zestawy::zapisz(dm, s); // 1000-1399
    ASSERT_GT(id, 0);
    // The second program moves the set from 1000-1399 to 5000-5399. Both ranges hold 400 numbers,
    // so the count passed to the split still fits after the move.
    testenv::DrugiProgram a(dm.ADOBaza.path(), zestawy::numer(5000), zestawy::numer(5399), id);
    ASSERT_TRUE(a.trzyma());
    // Arranged before the split starts, because PodzielZestaw does not return while it waits for
    // the lock and this thread could not release it then.
    a.zatwierdzGdyCzeka(dm.ADOBaza);
    int idNowego = -1;
    EXPECT_EQ(PodzielZestaw(dm, id, 400, &idNowego), WynikPodzialu::Podzielono);
    // Without this check the test could pass with no waiting at all, for instance if the commit
    // came before the split asked for its lock.
    EXPECT_TRUE(a.czekano());
    EXPECT_TRUE(a.zatwierdzil());
    ASSERT_GT(idNowego, id);
    const _DaneRecepty pierwszy = wczytaj(id), drugi = wczytaj(idNowego);
    EXPECT_EQ(pierwszy.recepty_start, zestawy::numer(5000));
    // 300 numbers from 5000 end at 5299, and the other 100 are 5300-5399. Numbers from 1000
    // upwards here would mean that the set was read before the lock was obtained.
    EXPECT_EQ(pierwszy.recepty_end, zestawy::numer(5299));
    EXPECT_EQ(drugi.recepty_start, zestawy::numer(5300));
    EXPECT_EQ(drugi.recepty_end, zestawy::numer(5399));
    EXPECT_EQ(liczbaZestawow(), 2);
}

// The set holds 1000-1400, so its second part would be 1300-1400, and the other set already has
// 1300-1304. The refusal comes from storing the new part, and the old set must keep its full
// range.
TEST_F(OperacjeZestawow, SplitRefusedByTheDataFileChangesNothing)
{
    zestawy::Zestaw s;
    s.pierwszy = 1000;
    s.ilosc = 401;
    const int id = zestawy::zapisz(dm, s);
    // Another set (stored before overlaps were refused) starts where the second part would:
    // the data module refuses the new set.
    zestawy::Zestaw inny;
    inny.pierwszy = 1300;
    inny.ilosc = 5;
    // The two sets overlap from the start, which is why this one is stored through zapiszStary and
    // not through zapisz.
    ASSERT_GT(zestawy::zapiszStary(dm, inny), 0);
    const _DaneRecepty przed = wczytaj(id);

    // While the refusal is read, another program can write at once: the split holds no lock then.
    bool drugiZapisal = false;
    // The handler runs while PodzielZestaw is still inside its message. The second program lives
    // only until the handler returns, and the count of two sets at the end shows that nothing of
    // it stays.
    testenv::dialogs().expect(dialogs::Kind::Message, [&](const dialogs::Request&) {
        testenv::DrugiProgram drugi(dm.ADOBaza.path(), zestawy::numer(9000), zestawy::numer(9004));
        drugiZapisal = drugi.trzyma();
        return QVariant();
    });
    EXPECT_EQ(PodzielZestaw(dm, id, 401), WynikPodzialu::NieZapisano);
    EXPECT_TRUE(drugiZapisal);
    // The message names the ends of the refused part, 1300 and 1400, not those of the whole set.
    EXPECT_EQ(testenv::dialogs().texts(),
              QStringList{"Zestaw o numerach:\n\n" + zestawy::numer(1300) + "\n" + zestawy::numer(1400) +
                          "\n\njest już w bazie danych!"});
    EXPECT_EQ(wczytaj(id), przed);
    EXPECT_EQ(liczbaZestawow(), 2);
}

TEST_F(OperacjeZestawow, SplitOutcomesThatWriteNothing)
{
    zestawy::Zestaw lista;
    lista.zakres = false;
    lista.ilosc = 320;
    lista.pierwszy = 1000;
    const int idListy = zestawy::zapisz(dm, lista);
    zestawy::Zestaw zakres;
    zakres.ilosc = 320;
    zakres.pierwszy = 5000;
    const int idZakresu = zestawy::zapisz(dm, zakres);
    zakres.pierwszy = 9000;
    zakres.wydrukowany = true;
    const int idWydrukowanego = zestawy::zapisz(dm, zakres);

    // The last case has a matching count and a valid range, so its printed mark alone decides. The
    // id in the case before it lies 100 above a stored one and belongs to no set.
    const struct {
        int idz;
        int ilosc;
        WynikPodzialu wynik;
    } przypadki[] = {
        {idListy, 320, WynikPodzialu::ListaNumerow},  // an explicit list keeps its numbers
        {idZakresu, 321, WynikPodzialu::BledneZakresy}, // the list shows a count the range does not hold
        {idZakresu, 300, WynikPodzialu::BledneZakresy}, // nothing to cut off
        {idZakresu + 100, 320, WynikPodzialu::BrakZestawu},
        {idWydrukowanego, 320, WynikPodzialu::Wydrukowany}, // its forms are on paper
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(PodzielZestaw(dm, p.idz, p.ilosc), p.wynik) << p.idz << " " << p.ilosc;
    }
    EXPECT_EQ(liczbaZestawow(), 3);
    EXPECT_EQ(wczytaj(idZakresu).recepty_ilosc, 320);
    EXPECT_EQ(wczytaj(idWydrukowanego).recepty_ilosc, 320);
    EXPECT_EQ(wczytaj(idListy).recepty_lista.size(), 320);
}

TEST_F(OperacjeZestawow, PasteWritesOneGroupAndKeepsEachTargetsPrintedState)
{
    // Both groups go through the same steps, so each round also shows that the columns of the
    // other group stay as they were.
    for (const GrupaDanychZestawu grupa : {GrupaDanychZestawu::Swiadczeniodawca, GrupaDanychZestawu::Lekarz}) {
        const bool sw = grupa == GrupaDanychZestawu::Swiadczeniodawca;
        SCOPED_TRACE(sw ? "provider" : "prescriber");
        // The second round stores its sets on the same numbers, 100, 2000 and 3000, and would
        // collide with those of the first round.
        ASSERT_TRUE(dm.WykonajSQL(QStringLiteral("delete from ZESTAWY_RECEPT"), false));

        zestawy::Zestaw wzor;
        wzor.lekarz = QStringLiteral("lek. Nowy Lekarz");
        wzor.skrot = QStringLiteral("Nowy ZOZ");
        wzor.nazwa = QStringLiteral("Nowy Zakład Opieki");
        wzor.pierwszy = 100;
        // The source is printed, with a date unlike that of the targets, so a paste that also
        // carried the mark or the date would show in the comparison.
        wzor.wydrukowany = true;
        wzor.wydruk = QDateTime(QDate(2026, 1, 1), QTime(1, 1));
        const int idWzoru = zestawy::zapisz(dm, wzor);

        zestawy::Zestaw cel;
        cel.pierwszy = 2000;
        cel.wydrukowany = true;
        cel.wydruk = QDateTime(QDate(2025, 5, 5), QTime(5, 5));
        cel.wprowadzony = QDateTime(QDate(2025, 4, 4), QTime(4, 4));
        const int wydrukowany = zestawy::zapisz(dm, cel);
        // The same description is reused, so cel.wydruk still holds the 2025 date. Clearing the
        // mark below makes sure that the column is null before the paste.
        cel.pierwszy = 3000;
        cel.wydrukowany = false;
        const int niewydrukowany = zestawy::zapisz(dm, cel);
        // Unmarked sets hold no printing date at all.
        ASSERT_TRUE(dm.UstawWydrukowany(niewydrukowany, false, QDateTime::currentDateTime()));
        ASSERT_TRUE(dataWydrukuPusta(niewydrukowany));
        const _DaneRecepty przedW = wczytaj(wydrukowany);
        const _DaneRecepty przedN = wczytaj(niewydrukowany);
        const _DaneRecepty zrodlo = wczytaj(idWzoru);

        // The copied set among the targets is not written and not counted.
        EXPECT_EQ(WklejDaneZestawu(dm, idWzoru, {idWzoru, wydrukowany, niewydrukowany}, grupa), 2);

        // The expected record is the target as it was, with the columns of the pasted group taken
        // from the source. Comparing whole records therefore also catches a write to any other
        // field they compare.
        for (const auto& [id, przed] : {std::pair{wydrukowany, przedW}, {niewydrukowany, przedN}}) {
            _DaneRecepty oczekiwany = przed;
            if (sw) {
                oczekiwany.sw_skrot = zrodlo.sw_skrot;
                oczekiwany.sw_nazwa = zrodlo.sw_nazwa;
                oczekiwany.sw_linia1 = zrodlo.sw_linia1;
            } else {
                oczekiwany.lek_nazwa = zrodlo.lek_nazwa;
            }
            EXPECT_EQ(wczytaj(id), oczekiwany) << id;
        }
        EXPECT_TRUE(dataWydrukuPusta(niewydrukowany));
        EXPECT_EQ(wczytaj(idWzoru), zrodlo);
    }
}

// Follows one unprinted set through the operations that rewrite or copy its row. 450 numbers split
// into 300 and 150, and the inserted row must have a null date as well as the old one.
TEST_F(OperacjeZestawow, NeverPrintedSetKeepsNoPrintingDateThroughSplitPasteAndMark)
{
    zestawy::Zestaw s;
    s.ilosc = 450;
    const int id = zestawy::zapisz(dm, s);
    ASSERT_TRUE(dataWydrukuPusta(id));
    zestawy::Zestaw wzor;
    wzor.pierwszy = 90000;
    wzor.lekarz = QStringLiteral("lek. Inny Lekarz");
    wzor.wydrukowany = true;
    const int idWzoru = zestawy::zapisz(dm, wzor);

    int idNowego = -1;
    ASSERT_EQ(PodzielZestaw(dm, id, 450, &idNowego), WynikPodzialu::Podzielono);
    EXPECT_TRUE(dataWydrukuPusta(id));
    EXPECT_TRUE(dataWydrukuPusta(idNowego));

    // The source is marked as printed, yet neither its mark nor a date may reach the two targets.
    EXPECT_EQ(WklejDaneZestawu(dm, idWzoru, {id, idNowego}, GrupaDanychZestawu::Lekarz), 2);
    EXPECT_EQ(wczytaj(id).lek_nazwa, wzor.lekarz);
    EXPECT_TRUE(dataWydrukuPusta(id));
    EXPECT_TRUE(dataWydrukuPusta(idNowego));

    // A date is passed along with the cleared mark. It must be dropped, not stored.
    EXPECT_TRUE(ustawWydrukowane({id}, false, QDateTime::currentDateTime()));
    EXPECT_TRUE(dataWydrukuPusta(id));
    const QDateTime kiedy(QDate(2026, 2, 3), QTime(0, 0));
    EXPECT_TRUE(ustawWydrukowane({idNowego}, true, kiedy));
    EXPECT_EQ(wczytaj(idNowego).data_druk, kiedy);
    EXPECT_TRUE(dataWydrukuPusta(id));
}

TEST_F(OperacjeZestawow, PasteFromAGoneSetOrOntoAGoneSet)
{
    zestawy::Zestaw s;
    const int wzor = zestawy::zapisz(dm, s);
    s.pierwszy = 5000;
    const int cel = zestawy::zapisz(dm, s);
    // Only sets that were written count, so the missing id adds nothing. The target already has
    // the same prescriber and still counts: the result is not a number of changed values.
    EXPECT_EQ(WklejDaneZestawu(dm, wzor, {cel, cel + 50}, GrupaDanychZestawu::Lekarz), 1);
    ASSERT_TRUE(dm.WykonajSQL(QStringLiteral("delete from ZESTAWY_RECEPT where idz=") + QString::number(wzor), false));
    // A missing source gives -1, which keeps it apart from 0, a paste that found its source but
    // wrote to no target.
    EXPECT_EQ(WklejDaneZestawu(dm, wzor, {cel}, GrupaDanychZestawu::Swiadczeniodawca), -1);
}

TEST_F(OperacjeZestawow, DeleteAndPrintedMarksAreAllOrNothing)
{
    zestawy::Zestaw s;
    const int a = zestawy::zapisz(dm, s);
    s.pierwszy = 5000;
    const int b = zestawy::zapisz(dm, s);
    s.pierwszy = 9000;
    const int c = zestawy::zapisz(dm, s);
    ASSERT_GT(a, 0);
    const QList<_DaneRecepty> przed = {wczytaj(a), wczytaj(b), wczytaj(c)};
    const QDateTime kiedy(QDate(2026, 3, 4), QTime(10, 30));

    // Every write to the last set is refused: the earlier ones must not stay done.
    dm.ADOBaza.execute(QStringLiteral("create trigger bez_usuwania before delete on ZESTAWY_RECEPT when old.idz=%1 "
                                      "begin select raise(abort, 'zablokowany'); end").arg(c));
    // The triggers name c, and c comes last in the lists below, so a and b are already handled
    // when the refusal arrives.
    dm.ADOBaza.execute(QStringLiteral("create trigger bez_zmian before update on ZESTAWY_RECEPT when old.idz=%1 "
                                      "begin select raise(abort, 'zablokowany'); end").arg(c));
    ::testing::internal::CaptureStderr();
    // In SQLite raise(abort) takes back the refused statement alone and leaves the transaction
    // open. Whatever earlier statements did to a and b goes away only if the operation rolls back
    // as a whole.
    EXPECT_FALSE(UsunZestawy(dm, {a, b, c}));
    EXPECT_FALSE(ustawWydrukowane({a, b, c}, true, kiedy));
    QList<WydrukZestawu> wydruk;
    for (const _DaneRecepty& z : przed) {
        // The numbers are generated in a copy, so the entry keeps the set as it was loaded and
        // gets the full list separately, with both counts equal to its length.
        _DaneRecepty numery = z;
        GenerujNumeryZestawu(numery);
        wydruk.append({z, numery.recepty_lista, int(numery.recepty_lista.size()), int(numery.recepty_lista.size())});
    }
    QList<ZestawPoWydruku> zmienione;
    EXPECT_FALSE(OznaczWydrukowaneZestawy(dm, wydruk, kiedy, zmienione)); // the mark after a print
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ((QList<_DaneRecepty>{wczytaj(a), wczytaj(b), wczytaj(c)}), przed);

    // Without the refused set both go through; a set that is gone is named.
    QList<ZestawInnyNizNaLiscie> inne;
    // A set that is gone does not stop the others: the call succeeds, a and b are marked, and the
    // missing one is reported in inne.
    EXPECT_TRUE(UstawZestawyWydrukowane(dm, naLiscie({a, b, c + 100}), true, kiedy, inne));
    ASSERT_EQ(inne.size(), 1);
    EXPECT_EQ(inne.first().naLiscie.idz, c + 100);
    EXPECT_EQ(inne.first().zmiana, QStringLiteral("usunięto go"));
    EXPECT_TRUE(wczytaj(a).druk);
    EXPECT_EQ(wczytaj(a).data_druk, kiedy);
    EXPECT_TRUE(wczytaj(b).druk);
    EXPECT_TRUE(ustawWydrukowane({b}, false, kiedy));
    EXPECT_FALSE(wczytaj(b).druk);
    EXPECT_TRUE(dataWydrukuPusta(b));
    // The triggers are still in place but react to c alone, so a and b can be deleted and c is the
    // one set left.
    EXPECT_TRUE(UsunZestawy(dm, {a, b}));
    EXPECT_EQ(liczbaZestawow(), 1);
}

} // namespace
