// The list of prescription sets on a real data file: each filter and sort order finds the rows
// a user expects (Polish letters in either case, quotes and wildcards typed literally, the date
// windows around a fixed "today"), the 1000-row cap and the texts of a row, its dates among them
// whatever form the file holds them in.
#include "data/TekstDaty.h"
#include "platform/jet/Dataset.h"
#include "platform/jet/JetSql.h"
#include "sets/ListaZestawow.h"
#include "support/TestEnv.h"
#include "ZestawyTestowe.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

const QDate kDzis(2026, 3, 15);

QDateTime dzien(int dniWstecz, int godzina = 12, int minuta = 0, int sekunda = 0)
{
    return QDateTime(kDzis.addDays(-dniWstecz), QTime(godzina, minuta, sekunda));
}

// Ids a select of the list returns, in order.
QList<int> idy(TDataModuleFak& dm, const ZapytanieSQL& z)
{
    QList<int> ids;
    if (!dm.WykonajSQL(z.sql, true, z.parametry)) {
        ADD_FAILURE() << "the list's select failed: " << z.sql.toStdString();
        return ids;
    }
    for (int r = 0; r < dm.ADOQuery.recordCount(); ++r)
        ids << dm.ADOQuery.valueAt(r, QStringLiteral("idz")).toInt();
    return ids;
}

// Ids the list's select returns, in order. Every way of reading a name filter (the whole table,
// the sets fetched by their names, the sort order walked, with or without the ids of the matching
// sets gathered first, as the counts choose) finds the same.
QList<int> wykonaj(TDataModuleFak& dm, const FiltrZestawow& filtr, const QDate& dzis = kDzis)
{
    const QList<int> ids = idy(dm, ZapytanieListyZestawow(filtr, dzis));
    const LiczbyNazw liczone = PoliczNazwy(dm, filtr);
    EXPECT_GE(liczone.zestawy, 0);
    const LiczbyNazw poNazwach{1, 0, 0}, wPorzadku{1, 1000000000, 1000000000}, zbior{300000, 10000, 10000};
    for (const LiczbyNazw& l : {liczone, poNazwach, wPorzadku, zbior})
        EXPECT_EQ(idy(dm, ZapytanieListyZestawow(filtr, dzis, l)), ids)
            << filtr.lekarz.toStdString() << "|" << filtr.swiadczeniodawca.toStdString() << " "
            << ZapytanieListyZestawow(filtr, dzis, l).sql.toStdString();
    return ids;
}

class ListaZestawowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(dm.PolaczZPlikiem(testenv::copyTemplate()), TDataModuleFak::WynikPolaczenia::Polaczono);
    }

    int dodaj(const QString& etykieta, zestawy::Zestaw s)
    {
        s.pierwszy = nastepnyNumer;
        nastepnyNumer += 1000;
        const int id = zestawy::zapisz(dm, s);
        EXPECT_GT(id, 0) << etykieta.toStdString();
        etykiety.insert(id, etykieta);
        return id;
    }

    QSet<QString> znalezione(const FiltrZestawow& f)
    {
        QSet<QString> wynik;
        for (int id : wykonaj(dm, f))
            wynik.insert(etykiety.value(id, QStringLiteral("inny")));
        return wynik;
    }

    TDataModuleFak dm;
    QHash<int, QString> etykiety;
    qint64 nastepnyNumer = 1000;
};

// A few hundred sets: 300 older ones of two prescribers and a dozen placed around the limits of
// the date windows with names and providers worth searching for.
class FiltryZestawow : public ListaZestawowTest {
protected:
    void SetUp() override
    {
        ListaZestawowTest::SetUp();
        ASSERT_TRUE(dm.ADOBaza.transaction());
        for (int i = 0; i < 300; ++i) {
            zestawy::Zestaw s;
            s.lekarz = i % 2 ? QStringLiteral("lek. Piotr Wiśniewski") : QStringLiteral("lek. Anna Kowalska");
            s.skrot = QStringLiteral("Przychodnia Zdrowie");
            s.wprowadzony = dzien(40 + i % 50);
            s.wydrukowany = i % 3 == 0;
            dodaj(QStringLiteral("starszy"), s);
        }
        auto zestaw = [](const char* lekarz, const char* skrot, const char* nazwa, QDateTime kiedy, bool wydrukowany) {
            zestawy::Zestaw s;
            s.lekarz = QString::fromUtf8(lekarz);
            s.skrot = QString::fromUtf8(skrot);
            s.nazwa = QString::fromUtf8(nazwa);
            s.wprowadzony = kiedy;
            s.wydrukowany = wydrukowany;
            return s;
        };
        dodaj("T0a", zestaw("lek. Łukasz Żółć", "Łódzkie Centrum", "Centrum", dzien(0, 0, 0, 0), false));
        dodaj("T0b", zestaw("dr Zofia Ćwik", "", "Szpital Śląski", dzien(0, 23, 59, 59), true));
        dodaj("T1a", zestaw("lek. Adam O'Brien", "Centrum", "Centrum", dzien(1, 0, 0, 0), false));
        dodaj("T1b", zestaw("lek. Ewa Nowak", "SZPITAL ŚLĄSKI", "Szpital", dzien(1, 23, 59, 59), true));
        dodaj("T7", zestaw("lek. Ewa Nowak", "Apteka 50%", "Apteka", dzien(7, 0, 0, 0), false));
        dodaj("T8", zestaw("lek. Ewa Nowak", "Apteka 500", "Apteka", dzien(8, 23, 59, 59), false));
        dodaj("T30", zestaw("lek. Jan_Nowak", "Centrum", "Centrum", dzien(30, 0, 0, 0), true));
        dodaj("T31", zestaw("lek. JanXNowak", "Centrum", "Centrum", dzien(31, 23, 59, 59), false));
        ASSERT_TRUE(dm.ADOBaza.commit());
    }
};

TEST_F(FiltryZestawow, DateWindowsAroundAFixedToday)
{
    const QSet<QString> dzis = {"T0a", "T0b"};
    const QSet<QString> wczoraj = {"T1a", "T1b"};
    const QSet<QString> tydzien = dzis + wczoraj + QSet<QString>{"T7"};
    const QSet<QString> miesiac = tydzien + QSet<QString>{"T8", "T30"};
    const QSet<QString> wszystko = miesiac + QSet<QString>{"T31", "starszy"};
    const std::pair<int, QSet<QString>> przypadki[] = {
        {DataDzisiaj, dzis},      {DataWczoraj, wczoraj},  {DataOstatnie7, tydzien},
        {DataOstatnie30, miesiac}, {DataWszystko, wszystko}, {-1, wszystko}, // no chosen item: no date condition
    };
    for (const auto& [data, oczekiwane] : przypadki) {
        FiltrZestawow f;
        f.data = data;
        EXPECT_EQ(znalezione(f), oczekiwane) << "date filter " << data;
    }
    // Only the starting day counts: the same filter a day later drops the day that fell out.
    FiltrZestawow f;
    f.data = DataWczoraj;
    EXPECT_EQ(wykonaj(dm, f, kDzis.addDays(1)).size(), 2); // today's two are yesterday's then
}

TEST_F(FiltryZestawow, NameAndProviderFiltersIgnoreCaseAndTakeTypedCharactersLiterally)
{
    struct Przypadek {
        const char* lekarz;
        const char* swiadczeniodawca;
        QSet<QString> oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"żółć", "", {"T0a"}},                  // Polish letters typed in lower case
        {"ŁUKASZ", "", {"T0a"}},                // ... and in upper case
        {"o'brien", "", {"T1a"}},               // a quote inside the text
        {"jan_n", "", {"T30"}},                 // "_" is a character, not "any character"
        {"", "50%", {"T7"}},                    // "%" too
        {"", "śląski", {"T0b", "T1b"}},         // short name, or full name when the short one is empty
        {"", "łódzkie", {"T0a"}},
        {"nowak", "apteka", {"T7", "T8"}},      // both filters at once
        {"ewa", "centrum", {}},
        {"'", "", {"T1a"}},
        {"%", "", {}},
        {"Ż", "", {"T0a"}},                      // one letter and two, in any case
        {"", "ŚL", {"T0b", "T1b"}},
    };
    for (const Przypadek& p : przypadki) {
        FiltrZestawow f;
        f.data = DataWszystko;
        f.lekarz = QString::fromUtf8(p.lekarz);
        f.swiadczeniodawca = QString::fromUtf8(p.swiadczeniodawca);
        EXPECT_EQ(znalezione(f), p.oczekiwane) << p.lekarz << " / " << p.swiadczeniodawca;
    }
    FiltrZestawow f;
    f.data = DataWszystko;
    f.lekarz = QStringLiteral("KOWALSKA");
    EXPECT_EQ(wykonaj(dm, f).size(), 150);
    // In every sort order and date window, each way of reading the filters finds the same rows.
    for (int sortowanie = 0; sortowanie < PozycjeSortowania().size(); ++sortowanie)
        for (const int data : {DataWszystko, DataOstatnie30}) {
            f.sortowanie = sortowanie;
            f.data = data;
            f.swiadczeniodawca = QStringLiteral("centrum");
            f.lekarz = QStringLiteral("nowak");
            EXPECT_EQ(wykonaj(dm, f).size(), data == DataWszystko ? 2 : 1) << sortowanie;
            f.swiadczeniodawca.clear();
            f.lekarz = QStringLiteral("ski");
            EXPECT_EQ(wykonaj(dm, f).size(), data == DataWszystko ? 150 : 0) << sortowanie;
        }
}

TEST_F(FiltryZestawow, PrintedFilter)
{
    FiltrZestawow f;
    f.data = DataWszystko;
    f.wydruk = WydrukWszystkie;
    EXPECT_EQ(wykonaj(dm, f).size(), 308);
    f.wydruk = WydrukTak;
    EXPECT_EQ(wykonaj(dm, f).size(), 100 + 3);
    f.wydruk = WydrukNie;
    EXPECT_EQ(wykonaj(dm, f).size(), 200 + 5);
    f.data = DataOstatnie7;
    f.wydruk = WydrukTak;
    EXPECT_EQ(znalezione(f), (QSet<QString>{"T0b", "T1b"}));
}

TEST_F(ListaZestawowTest, EverySortOrderWithTheNewestFirstOnEqualKeys)
{
    // Four sets; S2 and S4 share the entry date, count and printed state, S1 and S3 the count.
    zestawy::Zestaw s;
    s.wprowadzony = dzien(3);
    s.lekarz = QStringLiteral("Ćwik Anna");
    s.skrot = QStringLiteral("beta");
    s.ilosc = 20;
    s.wydrukowany = true;
    s.wydruk = dzien(1);
    const int s1 = dodaj("S1", s);
    s = {};
    s.wprowadzony = dzien(1);
    s.lekarz = QStringLiteral("cezary Adam");
    s.skrot = QStringLiteral("Ąbc");
    s.ilosc = 5;
    const int s2 = dodaj("S2", s);
    s = {};
    s.wprowadzony = dzien(2);
    s.lekarz = QStringLiteral("Łukasz Bąk");
    s.skrot = QStringLiteral("alfa");
    s.ilosc = 20;
    s.wydrukowany = true;
    s.wydruk = dzien(2);
    const int s3 = dodaj("S3", s);
    s = {};
    s.wprowadzony = dzien(1);
    s.lekarz = QStringLiteral("lucyna Zet");
    s.skrot = QStringLiteral("Ćma");
    s.ilosc = 5;
    const int s4 = dodaj("S4", s);
    // The ranges run S2 < S4 < S1 < S3.
    for (auto [id, od] : {std::pair{s2, 100}, {s4, 300}, {s1, 5000}, {s3, 9000}}) {
        ASSERT_TRUE(dm.WykonajSQL(QStringLiteral("update ZESTAWY_RECEPT set recepty_start=:p, recepty_end=:o where idz=:id"),
                                  false,
                                  {{":p", zestawy::numer(od)}, {":o", zestawy::numer(od + 19)}, {":id", id}}));
    }

    const QList<int> oczekiwane[16] = {
        {s1, s3, s4, s2}, {s4, s2, s3, s1}, // entry date
        {s2, s1, s4, s3}, {s3, s4, s1, s2}, // name: c < ć < l < ł, case ignored
        {s3, s2, s1, s4}, {s4, s1, s2, s3}, // provider: a < ą < b < ć
        {s4, s2, s3, s1}, {s3, s1, s4, s2}, // count
        {s4, s2, s3, s1}, {s3, s1, s4, s2}, // printed
        {s4, s2, s3, s1}, {s1, s3, s4, s2}, // printing date (unprinted sets keep the earliest date)
        {s2, s4, s1, s3}, {s3, s1, s4, s2}, // first number
        {s2, s4, s1, s3}, {s3, s1, s4, s2}, // last number
    };
    ASSERT_EQ(PozycjeSortowania().size(), 16);
    for (int i = 0; i < 16; ++i) {
        FiltrZestawow f;
        f.data = DataWszystko;
        f.sortowanie = i;
        EXPECT_EQ(wykonaj(dm, f), oczekiwane[i]) << PozycjeSortowania().at(i).toStdString();
    }
    EXPECT_EQ(PozycjeSortowania().at(SortowanieDomyslne), QStringLiteral("Daty >"));
}

TEST_F(ListaZestawowTest, EqualKeysShowTheNewestFirstInEveryOrder)
{
    // Two uncoded sets alike in every sort key.
    zestawy::Zestaw s;
    s.rodzaj = 1;
    s.wprowadzony = dzien(2);
    const int starszy = zestawy::zapisz(dm, s);
    const int nowszy = zestawy::zapisz(dm, s);
    for (int i = 0; i < PozycjeSortowania().size(); ++i) {
        FiltrZestawow f;
        f.data = DataWszystko;
        f.sortowanie = i;
        EXPECT_EQ(wykonaj(dm, f), (QList<int>{nowszy, starszy})) << PozycjeSortowania().at(i).toStdString();
    }
}

TEST_F(ListaZestawowTest, AtMostThousandRowsTheNewestFirst)
{
    ASSERT_TRUE(dm.ADOBaza.transaction());
    QList<int> ids;
    for (int i = 0; i < 1500; ++i) {
        zestawy::Zestaw s;
        s.rodzaj = 1; // uncoded: no numbers to keep apart
        s.wprowadzony = dzien(0, 0, 0, 0).addSecs(i);
        ids << zestawy::zapisz(dm, s);
    }
    ASSERT_TRUE(dm.ADOBaza.commit());
    FiltrZestawow f;
    f.data = DataWszystko;
    const QList<int> lista = wykonaj(dm, f);
    ASSERT_EQ(lista.size(), MaksWierszyListyZestawow);
    std::reverse(ids.begin(), ids.end());
    EXPECT_EQ(lista, ids.mid(0, MaksWierszyListyZestawow));
    // "wszystko [< 1000]" differs from the other date filters in the date condition only.
    FiltrZestawow tydzien = f;
    tydzien.data = DataOstatnie7;
    const QString bezDaty = ZapytanieListyZestawow(f, kDzis).sql;
    QString zData = ZapytanieListyZestawow(tydzien, kDzis).sql;
    EXPECT_EQ(zData.remove(WarunekDaty(DataOstatnie7, kDzis)), bezDaty);
}

TEST_F(ListaZestawowTest, RowTexts)
{
    zestawy::Zestaw s;
    s.lekarz = QStringLiteral("lek. Łucja Źdźbło");
    s.skrot = QString();
    s.nazwa = QStringLiteral("Gabinet Lekarski");
    s.wprowadzony = QDateTime(QDate(2026, 1, 2), QTime(8, 30));
    s.ilosc = 301;
    const int niewydrukowany = dodaj("a", s);
    s.skrot = QStringLiteral("GL");
    s.wydrukowany = true;
    s.wydruk = QDateTime(QDate(2026, 2, 28), QTime(23, 59));
    const int wydrukowany = dodaj("b", s);

    FiltrZestawow f;
    f.data = DataWszystko;
    f.sortowanie = 0;
    const ZapytanieSQL z = ZapytanieListyZestawow(f, kDzis);
    ASSERT_TRUE(dm.WykonajSQL(z.sql, true, z.parametry));
    ASSERT_EQ(dm.ADOQuery.recordCount(), 2);
    // Same entry date: the newer set comes first.
    const QStringList pierwszy = TekstyWierszaZestawu(dm.ADOQuery, 0, 1);
    const QStringList drugi = TekstyWierszaZestawu(dm.ADOQuery, 1, 2);
    EXPECT_EQ(pierwszy, (QStringList{"", "1", "02-01-2026", "lek. Łucja Źdźbło", "GL", zestawy::numer(2000),
                                     zestawy::numer(2300), "301", "tak", "28-02-2026", QString::number(wydrukowany)}));
    EXPECT_EQ(drugi, (QStringList{"", "2", "02-01-2026", "lek. Łucja Źdźbło", "Gabinet Lekarski", zestawy::numer(1000),
                                  zestawy::numer(1300), "301", "", "", QString::number(niewydrukowany)}));
}

// Entry and printing dates as a data file may hold them: each is shown as the dataset's date
// read gives it, and the list's row shows the same text.
TEST_F(ListaZestawowTest, DateTextsOfEveryStoredForm)
{
    const struct {
        const char* opis;
        QVariant zapisana;
        const char* tekst;
    } przypadki[] = {
        {"date and time, as the program stores it", QStringLiteral("2026-01-02T08:30:00"), "02-01-2026"},
        {"date only", QStringLiteral("2026-01-02"), "02-01-2026"},
        {"a space before the time", QStringLiteral("2026-01-02 23:59:59"), "02-01-2026"},
        {"milliseconds", QStringLiteral("2026-01-02T08:30:00.123"), "02-01-2026"},
        {"a time zone", QStringLiteral("2026-01-02T08:30:00Z"), "02-01-2026"},
        {"a leap day", QStringLiteral("2024-02-29T12:00:00"), "29-02-2024"},
        {"the first day of the date scale", QStringLiteral("1899-12-30T00:00:00"), "30-12-1899"},
        {"before 1900", QStringLiteral("1812-06-24T10:00:00"), "24-06-1812"},
        {"a year below 1000", QStringLiteral("0966-04-14"), "14-04-0966"},
        {"after 2100", QStringLiteral("2101-03-01T00:00:00"), "01-03-2101"},
        {"the last day a year of four digits has", QStringLiteral("9999-12-31T23:59:59"), "31-12-9999"},
        {"spaces around", QStringLiteral("  2026-01-02T08:30:00 "), "02-01-2026"},
        {"NULL", QVariant(), ""},
        {"empty", QStringLiteral(""), ""},
        {"not a date", QStringLiteral("wczoraj"), ""},
        {"a day that is not", QStringLiteral("2026-02-30T00:00:00"), ""},
        {"no such month", QStringLiteral("2026-13-01"), ""},
        {"not a leap year", QStringLiteral("1900-02-29T00:00:00"), ""},
        {"year 0", QStringLiteral("0000-01-01T00:00:00"), ""},
        {"something after the day", QStringLiteral("2026-01-02X08:30:00"), ""},
        {"day and month the other way", QStringLiteral("02-01-2026"), ""},
        {"digits of another script", QStringLiteral("\u0662\u0660\u0662\u0666-01-02"), ""},
        {"a number, which the column's affinity keeps as one", QStringLiteral("20260102"), ""},
        {"a real number", 45293.5, ""},
    };
    QSqlQuery w(dm.ADOBaza.connection());
    ASSERT_TRUE(w.prepare(QStringLiteral("insert into ZESTAWY_RECEPT (lek_nazwa, druk, data_wpr, data_druk, recepty_ilosc) "
                                         "values (?, 1, ?, ?, 300)")));
    for (const auto& p : przypadki) {
        w.addBindValue(QString::fromUtf8(p.opis));
        w.addBindValue(p.zapisana);
        w.addBindValue(p.zapisana);
        ASSERT_TRUE(w.exec()) << w.lastError().text().toStdString();
    }

    ASSERT_TRUE(dm.WykonajSQL(QStringLiteral("select * from ZESTAWY_RECEPT order by idz"), true));
    const jet::Dataset& q = dm.ADOQuery;
    ASSERT_EQ(q.recordCount(), int(std::size(przypadki)));
    QHash<QString, QString> wedlugId;
    for (int r = 0; r < q.recordCount(); ++r) {
        const auto& p = przypadki[r];
        const QString oczekiwany = QString::fromUtf8(p.tekst);
        const QVariant& zapisana = q.cellAt(r, q.fieldIndex(QStringLiteral("data_wpr")));
        EXPECT_EQ(TekstDatyZapisanej(zapisana), TekstDaty(q.asDateAt(r, QStringLiteral("data_wpr")))) << p.opis;
        EXPECT_EQ(TekstDatyZapisanej(zapisana), oczekiwany) << p.opis << ": " << zapisana.toString().toStdString();
        EXPECT_EQ(TekstDaty(q, r, QStringLiteral("data_druk")), oczekiwany) << p.opis;
        wedlugId.insert(q.valueAt(r, QStringLiteral("idz")).toString(), oczekiwany);
    }

    // The list's own select and row texts: both dates of each row.
    FiltrZestawow f;
    f.data = DataWszystko;
    const ZapytanieSQL z = ZapytanieListyZestawow(f, kDzis);
    ASSERT_TRUE(dm.WykonajSQL(z.sql, true, z.parametry));
    ASSERT_EQ(q.recordCount(), int(std::size(przypadki)));
    for (int r = 0; r < q.recordCount(); ++r) {
        const QStringList teksty = TekstyWierszaZestawu(q, r, r + 1);
        ASSERT_TRUE(wedlugId.contains(teksty[KolIdz]));
        EXPECT_EQ(teksty[KolData], wedlugId[teksty[KolIdz]]) << teksty[KolLekarz].toStdString();
        EXPECT_EQ(teksty[KolDataWydruku], wedlugId[teksty[KolIdz]]) << teksty[KolLekarz].toStdString();
    }
}

// Every day from 1890 to 2110, and a day of every year from 1 to 9999, as the program stores
// them and as a date alone: the same text as the date read gives.
TEST(TekstDaty, StoredDaysAsTheDateReadGivesThem)
{
    auto sprawdz = [](const QDate& d) {
        const QString dzien = d.toString(QStringLiteral("yyyy-MM-dd"));
        for (const QVariant& v : {QVariant(dzien + QStringLiteral("T13:45:07")), QVariant(dzien)}) {
            const QString tekst = TekstDatyZapisanej(v);
            if (tekst != TekstDaty(jet::dateOf(v)) || tekst != d.toString(QStringLiteral("dd-MM-yyyy"))) {
                ADD_FAILURE() << v.toString().toStdString() << " -> " << tekst.toStdString();
                return false;
            }
        }
        return true;
    };
    EXPECT_EQ(jet::storedDate(QDateTime(QDate(2026, 1, 2), QTime(13, 45, 7))), QStringLiteral("2026-01-02T13:45:07"));
    for (QDate d(1890, 1, 1); d <= QDate(2110, 12, 31); d = d.addDays(1))
        if (!sprawdz(d))
            return;
    for (int rok = 1; rok <= 9999; ++rok)
        if (!sprawdz(QDate(rok, 1, 1).addDays(rok * 7919 % QDate(rok, 1, 1).daysInYear())))
            return;
}

} // namespace
