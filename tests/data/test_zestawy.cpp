// Prescription sets in the data file: save and load field for field, the duplicate test,
// printed marking, partial saves and the storage form of the number list.
#include "data/DataModuleFak.h"
#include "data/KolumnyZestawu.h"
#include "data/NumeryRecepty.h"
#include "data/ZakresyZestawow.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <vector>

namespace {

class Zestawy : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(dm.PolaczZPlikiem(testenv::copyTemplate()), TDataModuleFak::WynikPolaczenia::Polaczono);
    }

    static _DaneRecepty pelny(int rodzaj, bool zakres)
    {
        _DaneRecepty z;
        z.recepty_puste = rodzaj;
        z.recepty_zakres = zakres;
        z.recepty_start = QStringLiteral("0100000000000000000017");
        z.recepty_end = QStringLiteral("0100000000000000000024");
        if (!zakres)
            z.recepty_lista = QStringList{"0100000000000000000017", "0100000000000000000024"};
        z.recepty_ilosc = zakres ? 0 : 2;
        z.sw_p = QStringLiteral("/obrazy/pieczątka.jpg");
        z.sw_logo = QStringLiteral("/obrazy/logo.png");
        z.sw_skrot = QStringLiteral("NZOZ Łódź");
        z.sw_nazwa = QStringLiteral("Niepubliczny ZOZ \"Zdrowie\"");
        z.sw_linia1 = QStringLiteral("ul. Piotrkowska 1");
        z.sw_linia2 = QStringLiteral("90-001 Łódź");
        z.sw_linia3 = QStringLiteral("tel. 42 000 00 00");
        z.sw_linia4 = QStringLiteral("l4");
        z.sw_linia5 = QStringLiteral("l5");
        z.sw_linia6 = QStringLiteral("O'Neill");
        z.sw_regon = QStringLiteral("123456785");
        z.DANE_SW_RTF = QStringLiteral("{\\rtf1\\ansi NZOZ}");
        z.sw_drukuj = true;
        z.sw_drukuj_regon = false;
        z.PacjentDane = QStringLiteral("Jan Kowalski");
        z.PacjentUlica = QStringLiteral("Długa 5");
        z.PacjentAdres = QStringLiteral("00-950 Warszawa");
        z.PacjentPESEL = QStringLiteral("44051401359");
        z.PacjentAdnotacja = QStringLiteral("X");
        z.lek_nazwa = QStringLiteral("lek. Anna Żak");
        z.lek_spec = QStringLiteral("pediatra");
        z.lek_pwz = QStringLiteral("1234567");
        z.lek_telefon = QStringLiteral("600 000 000");
        z.lek_pwzkod = QString();
        z.lek_drukuj = false;
        z.druk = true;
        z.data_druk = QDateTime(QDate(2026, 3, 4), QTime(10, 11, 12));
        z.data_wpr = QDateTime(QDate(2026, 3, 1), QTime(8, 0, 0));
        return z;
    }

    TDataModuleFak dm;
};

TEST_F(Zestawy, SavedAndLoadedFieldForFieldForEveryKind)
{
    for (int rodzaj : {0, 1, 2, 3, 4, 10, 100, 101}) {
        for (bool zakres : {true, false}) {
            SCOPED_TRACE(rodzaj * 10 + zakres);
            _DaneRecepty z = pelny(rodzaj, zakres);
            z.recepty_start = QStringLiteral("01%1").arg((rodzaj * 2 + zakres) * 100, 20, 10, QLatin1Char('0'));
            z.recepty_end = z.recepty_start;
            if (!zakres) // numbers of its own: sets sharing a number are refused
                z.recepty_lista = QStringList{z.recepty_start};
            ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, z, {.zachowaj = true}));
            ASSERT_GT(z.idz, 0);
            _DaneRecepty w;
            ASSERT_TRUE(dm.WczytajZestawZBazy(z.idz, w));
            EXPECT_EQ(w, z);
        }
    }
}

TEST_F(Zestawy, SaveWithoutKeepStoresListSizeAndNow)
{
    _DaneRecepty z = pelny(0, true);
    z.recepty_ilosc = 300;
    const QDateTime przed = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, z));
    _DaneRecepty w;
    ASSERT_TRUE(dm.WczytajZestawZBazy(z.idz, w));
    EXPECT_EQ(w.recepty_ilosc, 0); // a range set has an empty list
    EXPECT_TRUE(w.recepty_lista.isEmpty());
    EXPECT_GE(w.data_wpr, przed);
    EXPECT_EQ(w.lek_spec, QStringLiteral("pediatra"));
    ASSERT_TRUE(dm.WykonajSQL("select * from ZESTAWY_RECEPT", true));
    EXPECT_EQ(dm.ADOQuery.asString("lek_spec"), QString());
    EXPECT_EQ(dm.ADOQuery.asString("lek_spec_long"), QStringLiteral("pediatra"));
    EXPECT_EQ(dm.ADOQuery.asInteger("status"), 1);
    EXPECT_EQ(dm.ADOQuery.asInteger("sw_drukuj_regon"), 2);
}

TEST_F(Zestawy, DuplicateRangeOfCodedSetIsRefused)
{
    _DaneRecepty a = pelny(0, true);
    ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, a));

    _DaneRecepty b = pelny(0, true);
    b.recepty_start = a.recepty_end; // first number equals the stored set's last number
    b.recepty_end = QStringLiteral("0100000000000000000099");
    testenv::dialogs().expectMessage();
    EXPECT_FALSE(dm.ZapiszZestawWBazie(-1, b));
    EXPECT_EQ(testenv::dialogs().texts().value(0),
              QStringLiteral("Zestaw o numerach:\n\n0100000000000000000024\n0100000000000000000099\n\njest już w bazie danych!"));
    EXPECT_EQ(b.idz, -1);

    // Other kinds and edits of a stored set are never refused.
    for (int rodzaj : {1, 100, 101}) {
        _DaneRecepty c = pelny(rodzaj, true);
        EXPECT_TRUE(dm.ZapiszZestawWBazie(-1, c));
    }
    _DaneRecepty u1, u2; // uncoded sets with empty numbers, twice
    u1.recepty_puste = u2.recepty_puste = 1;
    EXPECT_TRUE(dm.ZapiszZestawWBazie(-1, u1));
    EXPECT_TRUE(dm.ZapiszZestawWBazie(-1, u2));
    EXPECT_TRUE(dm.ZapiszZestawWBazie(a.idz, a));
    ASSERT_TRUE(dm.WykonajSQL("select * from ZESTAWY_RECEPT", true));
    EXPECT_EQ(dm.ADOQuery.recordCount(), 6);
}

TEST_F(Zestawy, NumberTextsWithQuotesDoNotBreakTheDuplicateTest)
{
    EXPECT_FALSE(dm.ZestawIstnieje("' or '1'='1", "x"));
    _DaneRecepty a = pelny(0, true);
    ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, a));
    EXPECT_FALSE(dm.ZestawIstnieje("' or '1'='1", "x"));
    EXPECT_TRUE(dm.ZestawIstnieje("zzz", a.recepty_start));
}

TEST_F(Zestawy, PartialSavesWriteOnlyTheirGroup)
{
    _DaneRecepty a = pelny(0, false);
    ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, a, {.zachowaj = true}));

    _DaneRecepty zmiana; // a record with different provider, prescriber and numbers
    zmiana.sw_nazwa = QStringLiteral("Inny");
    zmiana.lek_nazwa = QStringLiteral("Inny lekarz");
    zmiana.recepty_start = QStringLiteral("999");
    zmiana.PacjentDane = QStringLiteral("Inny pacjent");
    zmiana.druk = true;
    zmiana.data_druk = a.data_druk;

    ASSERT_TRUE(dm.ZapiszZestawWBazie(a.idz, zmiana, {.numery = false, .lekarz = false}));
    _DaneRecepty w;
    ASSERT_TRUE(dm.WczytajZestawZBazy(a.idz, w));
    EXPECT_EQ(w.sw_nazwa, QStringLiteral("Inny"));
    EXPECT_EQ(w.lek_nazwa, a.lek_nazwa);
    EXPECT_EQ(w.recepty_start, a.recepty_start);
    EXPECT_EQ(w.PacjentDane, a.PacjentDane); // patient texts go only with both groups
    EXPECT_EQ(w.recepty_lista, a.recepty_lista);
    EXPECT_EQ(w.data_wpr, a.data_wpr);

    ASSERT_TRUE(dm.ZapiszZestawWBazie(a.idz, zmiana, {.numery = false, .swiadczeniodawca = false}));
    ASSERT_TRUE(dm.WczytajZestawZBazy(a.idz, w));
    EXPECT_EQ(w.lek_nazwa, QStringLiteral("Inny lekarz"));
    EXPECT_EQ(w.sw_nazwa, QStringLiteral("Inny"));
}

TEST_F(Zestawy, LoadOfOlderRows)
{
    ASSERT_TRUE(dm.WykonajSQL("insert into ZESTAWY_RECEPT (sw_drukuj, lek_spec, lek_spec_long, recepty_lista) "
                              "values (1, ' chirurg ', 'internista', '\"a b\",c,')", false));
    ASSERT_TRUE(dm.WykonajSQL("select * from ZESTAWY_RECEPT", true));
    const int idz = dm.ADOQuery.asInteger("idz");
    _DaneRecepty w;
    ASSERT_TRUE(dm.WczytajZestawZBazy(idz, w));
    EXPECT_TRUE(w.sw_drukuj);
    EXPECT_TRUE(w.sw_drukuj_regon); // null REGON flag follows the provider flag
    EXPECT_EQ(w.lek_spec, QStringLiteral("chirurg"));
    EXPECT_EQ(w.recepty_lista, (QStringList{"a b", "c", ""}));
    EXPECT_FALSE(w.data_druk.isValid()); // never printed: no date
    EXPECT_EQ(w.lek_pwzkod, QString());

    _DaneRecepty nic = pelny(0, true);
    EXPECT_FALSE(dm.WczytajZestawZBazy(idz + 100, nic));
    EXPECT_EQ(nic, pelny(0, true)); // unchanged

    // The next save with prescriber data moves the specialty to lek_spec_long.
    ASSERT_TRUE(dm.ZapiszZestawWBazie(idz, w, {.numery = false, .swiadczeniodawca = false}));
    ASSERT_TRUE(dm.WykonajSQL("select * from ZESTAWY_RECEPT", true));
    EXPECT_EQ(dm.ADOQuery.asString("lek_spec"), QString());
    EXPECT_EQ(dm.ADOQuery.asString("lek_spec_long"), QStringLiteral("chirurg"));
    ASSERT_TRUE(dm.WczytajZestawZBazy(idz, w));
    EXPECT_EQ(w.lek_spec, QStringLiteral("chirurg"));
}

// An edited set deleted meanwhile (in another window or program) is not stored, and the message says
// why in one Polish sentence.
TEST_F(Zestawy, EditOfASetGoneFromTheFileSaysWhyInPolish)
{
    _DaneRecepty z = pelny(0, true);
    ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, z));
    ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("delete from ZESTAWY_RECEPT where idz=%1").arg(z.idz), false));
    EXPECT_FALSE(dm.ZapiszZestawWBazie(z.idz, z));
    EXPECT_EQ(dm.DopiszPowod(QStringLiteral("Zestaw nie został zapisany do bazy danych! ")),
              QStringLiteral("Zestaw nie został zapisany do bazy danych! Powód: tego zestawu recept nie ma już w pliku "
                             "z danymi."));
    // Kept through a caller that stores the text again (the paste's transaction).
    dm.ZapamietajBlad(dm.OstatniBlad());
    EXPECT_EQ(dm.PowodOstatniegoBledu(), QStringLiteral("tego zestawu recept nie ma już w pliku z danymi"));
    // A later driver's failure is translated as before.
    dm.ZapamietajBlad(QStringLiteral("attempt to write a readonly database"));
    EXPECT_EQ(dm.PowodOstatniegoBledu(), QStringLiteral("plik z danymi jest tylko do odczytu"));
}

TEST(DaneRecepty, NowyRekordIKopia)
{
    const _DaneRecepty r;
    EXPECT_EQ(r.idz, -1);
    EXPECT_FALSE(r.druk);
    EXPECT_FALSE(r.data_druk.isValid());
    EXPECT_EQ(r.data_wpr, QDate(1899, 12, 30).startOfDay());
    EXPECT_EQ(r.recepty_puste, 0);
    EXPECT_FALSE(r.recepty_zakres);
    EXPECT_EQ(r.recepty_ilosc, 300);
    EXPECT_EQ(r.lek_pwzkod, QStringLiteral("TAK"));
    EXPECT_TRUE(r.lek_drukuj && r.sw_drukuj && r.sw_drukuj_regon);
    EXPECT_EQ(r.nrBloczka, -1);
    EXPECT_EQ(r.liczbaBloczkow, -1);
    EXPECT_FALSE(r.pusta || r.okladka || r.zPokwitowaniem || r.pierwszaWZestawie);
    EXPECT_TRUE(r.recepty_lista.isEmpty());
    for (const QString* t : {&r.numerRecepty, &r.numerOstatni, &r.liczbaWBloczku, &r.recepty_start, &r.recepty_end,
                             &r.sw_regon, &r.sw_nazwa, &r.sw_skrot, &r.sw_linia1, &r.sw_linia6, &r.DANE_SW_RTF,
                             &r.sw_p, &r.sw_logo, &r.PacjentDane, &r.PacjentPESEL, &r.lek_pwz, &r.lek_telefon,
                             &r.lek_nazwa, &r.lek_spec, &r.peselLekarza})
        EXPECT_TRUE(t->isEmpty());

    // A copy owns its texts and its number list.
    _DaneRecepty a;
    a.recepty_lista = QStringList{"1", "2"};
    a.sw_nazwa = QStringLiteral("NZOZ");
    _DaneRecepty b = a;
    b.recepty_lista.append(QStringLiteral("3"));
    b.recepty_lista[0] = QStringLiteral("9");
    b.sw_nazwa += QStringLiteral(" bis");
    EXPECT_EQ(a.recepty_lista, (QStringList{"1", "2"}));
    EXPECT_EQ(a.sw_nazwa, QStringLiteral("NZOZ"));
}

TEST_F(Zestawy, PrintedMarkingKeepsTheFirstDate)
{
    _DaneRecepty a;
    a.recepty_puste = 1;
    ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, a));
    const QDateTime d1(QDate(2026, 1, 2), QTime(9, 0)), d2(QDate(2026, 2, 3), QTime(9, 0));
    ASSERT_TRUE(dm.UstawWydrukowany(a.idz, true, d1));
    ASSERT_TRUE(dm.UstawWydrukowany(a.idz, true, d2));
    _DaneRecepty w;
    ASSERT_TRUE(dm.WczytajZestawZBazy(a.idz, w));
    EXPECT_TRUE(w.druk);
    EXPECT_EQ(w.data_druk, d1);
    ASSERT_TRUE(dm.UstawWydrukowany(a.idz, false, d2));
    ASSERT_TRUE(dm.WykonajSQL("select * from ZESTAWY_RECEPT", true));
    EXPECT_EQ(dm.ADOQuery.asInteger("druk"), 0);
    EXPECT_TRUE(dm.ADOQuery.isNull("data_druk"));
    EXPECT_FALSE(dm.UstawWydrukowany(a.idz + 1, true, d1));
}

TEST_F(Zestawy, NeverPrintedKeepsNoPrintingDateThroughLoadAndSave)
{
    _DaneRecepty a;
    a.recepty_puste = 1;
    ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, a));
    ASSERT_TRUE(dm.WykonajSQL("select * from ZESTAWY_RECEPT where idz=" + QString::number(a.idz), true));
    EXPECT_TRUE(dm.ADOQuery.isNull("data_druk"));
    _DaneRecepty w;
    ASSERT_TRUE(dm.WczytajZestawZBazy(a.idz, w));
    EXPECT_FALSE(w.data_druk.isValid());
    ASSERT_TRUE(dm.ZapiszZestawWBazie(w.idz, w, {.zachowaj = true}));
    ASSERT_TRUE(dm.WykonajSQL("select * from ZESTAWY_RECEPT where idz=" + QString::number(a.idz), true));
    EXPECT_TRUE(dm.ADOQuery.isNull("data_druk"));
}

TEST(ListaNumerow, StorageForm)
{
    struct { QStringList lista; const char* tekst; } przypadki[] = {
        {{}, ""},
        {{""}, "\"\""},
        {{"1", "2", "3"}, "1,2,3"},
        {{"a b", "c\"d", "e,f", ""}, "\"a b\",\"c\"\"d\",\"e,f\","},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(ListaNaTekstPrzecinkowy(p.lista), QString::fromUtf8(p.tekst));
        EXPECT_EQ(TekstPrzecinkowyNaListe(QString::fromUtf8(p.tekst)), p.lista) << p.tekst;
    }
    EXPECT_EQ(TekstPrzecinkowyNaListe("  1 , 2,3"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(TekstPrzecinkowyNaListe("a b"), (QStringList{"a", "b"})); // a blank ends an unquoted item
}

// Damaged or hand-edited texts: the reader always ends, a NUL counts as a blank, and what it reads
// is written back to a text that reads the same.
TEST(ListaNumerow, OddTextsAreReadToTheEnd)
{
    const QChar nul(0);
    struct { QString tekst; QStringList lista; } przypadki[] = {
        {QStringLiteral(",") + nul, {""}},
        {QString(nul), {}},
        {QString(nul) + nul + nul, {}},
        {QStringLiteral("1") + nul, {"1"}},
        {QStringLiteral("1") + nul + QStringLiteral("2"), {"1", "2"}},
        {QStringLiteral("1,") + nul + QStringLiteral(",2"), {"1", "", "2"}},
        {nul + QStringLiteral(",1"), {"", "1"}},
        {QStringLiteral("\"1") + nul + QStringLiteral("2\",3"), {QStringLiteral("1") + nul + QStringLiteral("2"), "3"}},
        {QStringLiteral("\"12"), {"12"}},                  // unterminated quote: up to the end
        {QStringLiteral("\""), {""}},
        {QStringLiteral("\"\"\""), {"\""}},
        {QStringLiteral("\"a\"b,c"), {"a", "b", "c"}},       // text after a closing quote is its own item
        {QStringLiteral(",,"), {"", "", ""}},
        {QStringLiteral(" , "), {""}},
        {QStringLiteral("\t\r\n1\r\n"), {"1"}},
    };
    for (const auto& p : przypadki) {
        const QStringList lista = TekstPrzecinkowyNaListe(p.tekst);
        EXPECT_EQ(lista, p.lista) << p.tekst.toStdString();
        EXPECT_EQ(TekstPrzecinkowyNaListe(ListaNaTekstPrzecinkowy(lista)), lista) << p.tekst.toStdString();
    }
}

TEST_F(Zestawy, NulInStoredNumberListIsReadPastIt)
{
    _DaneRecepty z = pelny(0, false);
    ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, z, {.zachowaj = true}));
    ASSERT_TRUE(dm.WykonajSQL(QStringLiteral("update ZESTAWY_RECEPT set recepty_lista = ',' || char(0) where idz = %1")
                                  .arg(z.idz), false));
    _DaneRecepty w;
    ASSERT_TRUE(dm.WczytajZestawZBazy(z.idz, w));
    EXPECT_EQ(w.recepty_lista, QStringList{QString()});
    ASSERT_TRUE(dm.WykonajSQL(QStringLiteral("update ZESTAWY_RECEPT set recepty_lista = '0100000000000000000017' || char(0)"
                                             " || ',0100000000000000000024' where idz = %1").arg(z.idz), false));
    ASSERT_TRUE(dm.WczytajZestawZBazy(z.idz, w));
    EXPECT_EQ(w.recepty_lista, z.recepty_lista);
}

} // namespace

namespace {

// Branch "03", fixed part "123456", running part, fixed digit and check digit.
QString nr(qint64 biezaca, char stala = '0', const char* prefiks = "03123456")
{
    return DopiszCyfreKontrolna(QLatin1String(prefiks) + QString::number(biezaca).rightJustified(12, u'0') + QLatin1Char(stala));
}

_DaneRecepty kodowany(qint64 od, qint64 doo, char stala = '0', const char* prefiks = "03123456")
{
    _DaneRecepty z;
    z.recepty_puste = 0;
    z.recepty_zakres = true;
    z.recepty_start = nr(od, stala, prefiks);
    z.recepty_end = nr(doo, stala, prefiks);
    z.lek_nazwa = QStringLiteral("lek. Anna Żak");
    return z;
}

_DaneRecepty lista(QList<qint64> biezace)
{
    _DaneRecepty z;
    z.recepty_puste = 0;
    z.recepty_zakres = false;
    for (qint64 b : biezace)
        z.recepty_lista << nr(b);
    z.recepty_start = z.recepty_lista.first();
    z.recepty_end = z.recepty_lista.last();
    z.lek_nazwa = QStringLiteral("lek. Jan Nowak");
    return z;
}

class Nakladanie : public ::testing::Test {
protected:
    void SetUp() override
    {
        plik = testenv::copyTemplate();
        ASSERT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Polaczono);
        _DaneRecepty zakres = kodowany(100, 199);
        ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, zakres));
        _DaneRecepty numery = lista({1000, 1002, 1004});
        ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, numery));
    }
    int liczba(const char* tabela = "ZESTAWY_RECEPT")
    {
        EXPECT_TRUE(dm.WykonajSQL2(QStringLiteral("select count(*) as n from %1").arg(QLatin1String(tabela)), true));
        return dm.ADOQuery2.asInteger(QStringLiteral("n"));
    }
    // A set written by another program, straight into the table: a range, or a list in this order.
    void obcy(const QList<qint64>& biezace, bool zakres, const char* lekarz = "lek. Obcy Program")
    {
        QStringList numery;
        for (const qint64 b : biezace)
            numery << nr(b);
        ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("insert into ZESTAWY_RECEPT (recepty_puste, recepty_zakres, "
                                                  "recepty_start, recepty_end, recepty_ilosc, recepty_lista, lek_nazwa) "
                                                  "values (0, %1, '%2', '%3', %4, '%5', '%6')")
                                       .arg(zakres ? 1 : 0)
                                       .arg(numery.first(), numery.last())
                                       .arg(numery.size())
                                       .arg(zakres ? QString() : numery.join(QLatin1Char(',')), QString::fromUtf8(lekarz)),
                                   false));
    }
    // The file closed and opened again, which tells `komunikat` once.
    void otworzPonownie(const QString& komunikat)
    {
        dm.ZamknijBaze();
        testenv::dialogs().clear();
        testenv::dialogs().expectMessage();
        ASSERT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Polaczono);
        EXPECT_EQ(testenv::dialogs().texts(), QStringList{komunikat});
    }
    // The span index's tables and triggers gone, as in a file from before it.
    void bezIndeksu()
    {
        for (const char* obiekt : {"trigger ZESTAWY_ZAKRESY_WSTAW", "trigger ZESTAWY_ZAKRESY_USUN",
                                   "trigger ZESTAWY_ZAKRESY_ZMIEN", "table ZESTAWY_ZAKRESY", "table ZESTAWY_ZAKRESY_NOWE"})
            ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("drop %1").arg(QLatin1String(obiekt)), false)) << obiekt;
    }
    static QString nieZaindeksowano(int zestawy, const char* powod)
    {
        return QStringLiteral("Nie udało się zapisać w pliku z danymi indeksu numerów recept (zestawy poza indeksem: %1). "
                              "Powód: %2.\n\nNumery nowych zestawów są nadal porównywane ze wszystkimi zapisanymi i "
                              "żaden numer recepty nie zostanie powtórzony, ale otwieranie pliku z danymi potrwa dłużej, "
                              "dopóki indeks nie zostanie uzupełniony.\n\nUsuń przyczynę i otwórz plik z danymi ponownie.")
            .arg(zestawy)
            .arg(QString::fromUtf8(powod));
    }
    // The refusal, naming the stored set and the lowest shared number (of `ile`).
    static QString komunikat(const _DaneRecepty& nowy, const QString& od, const QString& doo, const char* lekarz,
                             qint64 wspolny, int ile = 1)
    {
        return QStringLiteral("Zestaw o numerach:\n\n") + nowy.recepty_start + QLatin1Char('\n') + nowy.recepty_end +
               QStringLiteral("\n\nma wspólne numery recept z zestawem zapisanym w bazie danych:\n\n") + od +
               QLatin1Char('\n') + doo + QLatin1Char('\n') + QString::fromUtf8(lekarz) +
               QStringLiteral("\n\nWspólny numer recepty: ") + nr(wspolny) +
               (ile > 1 ? QStringLiteral(" (pierwszy z %1 wspólnych)").arg(ile) : QString()) +
               QStringLiteral("\n\nTen sam numer recepty zostałby wydrukowany dwa razy. Zestaw nie został zapisany.");
    }
    TDataModuleFak dm;
    QString plik;
};

TEST_F(Nakladanie, ASetSharingANumberWithAStoredSetIsRefusedNamingIt)
{
    const struct {
        _DaneRecepty z;
        bool zapisany; // false: refused as overlapping the stored set
        bool zakres;   // which stored set it meets: the range 100-199 or the list 1000, 1002, 1004
        qint64 wspolny = 0; // the lowest shared number
        int ile = 0;        // of how many
    } przypadki[] = {
        {kodowany(150, 160), false, true, 150, 11},  // inside
        {kodowany(50, 101), false, true, 100, 2},    // its first numbers
        {kodowany(198, 250), false, true, 198, 2},   // its last numbers
        {kodowany(20, 300), false, true, 100, 100},  // around it
        {lista({99, 150}), false, true, 150, 1},     // a list with one of its numbers
        {kodowany(1003, 1008), false, false, 1004, 1}, // a range over a listed number
        {lista({1006, 1004, 1001, 1002}), false, false, 1002, 2},
        {kodowany(200, 210), true, true},   // next to it
        {kodowany(150, 160, '1'), true, true},            // another fixed digit: other numbers
        {kodowany(150, 160, '0', "03123457"), true, true}, // another prefix
        {lista({1001, 1003}), true, false},  // between the listed numbers
        {kodowany(1005, 1010), true, false},
    };
    for (const auto& p : przypadki) {
        testenv::dialogs().clear();
        _DaneRecepty z = p.z;
        const int przed = liczba();
        if (!p.zapisany)
            testenv::dialogs().expectMessage();
        EXPECT_EQ(dm.ZapiszZestawWBazie(-1, z), p.zapisany) << z.recepty_start.toStdString();
        EXPECT_EQ(liczba(), przed + (p.zapisany ? 1 : 0));
        if (p.zapisany) {
            // Stored: removed again so that the next case meets only the two sets.
            ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("delete from ZESTAWY_RECEPT where idz=%1").arg(z.idz), false));
            continue;
        }
        EXPECT_EQ(dm.OstatniBlad(), QString());
        EXPECT_EQ(testenv::dialogs().texts().value(0),
                  p.zakres ? komunikat(z, nr(100), nr(199), "lek. Anna Żak", p.wspolny, p.ile)
                           : komunikat(z, nr(1000), nr(1004), "lek. Jan Nowak", p.wspolny, p.ile));
    }
}

// Sets whose numbers meet a stored set's in ways a look-up by first or last number misses: every
// one refused, naming the stored set, whatever the order of a list or the interleaving of spans.
TEST_F(Nakladanie, SharedNumbersAreFoundWhateverTheOrderAndInterleaving)
{
    const auto wet = [](int rodzaj, qint64 od, int ilosc) {
        _DaneRecepty z = kodowany(od, od + ilosc - 1);
        z.recepty_puste = rodzaj;
        for (int k = 0; k < ilosc; ++k) // as the set editor fills it
            z.recepty_lista << NumerWZakresie(z.recepty_start, k);
        z.lek_nazwa = QStringLiteral("lek. wet. Ewa Łoś");
        return z;
    };
    const struct {
        const char* nazwa;
        std::vector<_DaneRecepty> zapisane; // stored first, in this order
        int ktory;                          // the stored set the new one meets
        _DaneRecepty nowy;
        qint64 wspolny; // the lowest shared number
        int ile;        // of how many
    } przypadki[] = {
        {"a list in descending order, then its middle number alone", {lista({50200, 50000, 49800})}, 0, lista({50000}),
         50000, 1},
        {"five lists whose spans nest, then a list with a number of the outermost",
         {lista({1, 11, 999}), lista({2, 12, 998}), lista({3, 13, 997}), lista({4, 14, 996}), lista({5, 15, 995})},
         0, lista({11}), 11, 1},
        {"five lists whose spans interleave, last numbers first, then a range over a number of the first",
         {lista({20001, 20201, 20101}), lista({20002, 20202, 20102}), lista({20003, 20203, 20103}),
          lista({20004, 20204, 20104}), lista({20005, 20205, 20105})},
         0, kodowany(20201, 20201), 20201, 1},
        {"veterinary Rp sets", {wet(100, 5000, 10)}, 0, wet(100, 5009, 3), 5009, 1},
        {"veterinary Rpw against Rp", {wet(100, 5000, 10)}, 0, wet(101, 4990, 11), 5000, 1},
        {"a veterinary set over a coded range", {}, -1, wet(101, 150, 2), 150, 2},
        {"a coded range over a veterinary set", {wet(100, 5000, 10)}, 0, kodowany(5005, 5100), 5005, 5},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        SetUp(); // a fresh file with the range 100-199 and the list 1000, 1002, 1004
        std::vector<_DaneRecepty> zapisane = p.zapisane;
        for (_DaneRecepty& z : zapisane)
            ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, z));
        const int przed = liczba();
        testenv::dialogs().clear();
        testenv::dialogs().expectMessage();
        _DaneRecepty z = p.nowy;
        EXPECT_FALSE(dm.ZapiszZestawWBazie(-1, z));
        EXPECT_EQ(liczba(), przed);
        EXPECT_EQ(dm.OstatniBlad(), QString());
        const _DaneRecepty& inny = p.ktory < 0 ? kodowany(100, 199) : zapisane[size_t(p.ktory)];
        const QString lekarz = p.ktory < 0 ? QStringLiteral("lek. Anna Żak") : inny.lek_nazwa;
        EXPECT_EQ(testenv::dialogs().texts().value(0),
                  komunikat(z, inny.recepty_start, inny.recepty_end, lekarz.toUtf8().constData(), p.wspolny, p.ile));
        // The same set apart from the shared numbers is stored.
        z = p.nowy;
        z.recepty_start = z.recepty_end = nr(777777);
        z.recepty_lista = z.recepty_zakres ? QStringList{} : QStringList{nr(777777)};
        if (z.recepty_zakres)
            z.recepty_ilosc = 1;
        testenv::dialogs().clear();
        EXPECT_TRUE(dm.ZapiszZestawWBazie(-1, z, {.zachowaj = true}));
        EXPECT_TRUE(testenv::dialogs().texts().isEmpty());
    }
}

// An edited set is held to the same rule, against every set but itself.
TEST_F(Nakladanie, AnEditedSetMayNotMeetAnotherStoredSet)
{
    _DaneRecepty b = kodowany(300, 399);
    b.lek_nazwa = QStringLiteral("lek. Piotr Wójcik");
    ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, b));
    const struct {
        qint64 od, doo;
        bool zapisany;
    } przypadki[] = {
        {150, 350, false}, // over the range 100-199
        {250, 1002, false}, // over the list 1000, 1002, 1004
        {300, 399, true},  // unchanged: it meets only itself
        {310, 390, true},  // inside its own numbers
        {200, 450, true},  // grown into free numbers
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.od);
        testenv::dialogs().clear();
        _DaneRecepty z;
        ASSERT_TRUE(dm.WczytajZestawZBazy(b.idz, z));
        const _DaneRecepty przed = z;
        z.recepty_start = nr(p.od);
        z.recepty_end = nr(p.doo);
        if (!p.zapisany)
            testenv::dialogs().expectMessage();
        EXPECT_EQ(dm.ZapiszZestawWBazie(b.idz, z), p.zapisany);
        _DaneRecepty w;
        ASSERT_TRUE(dm.WczytajZestawZBazy(b.idz, w));
        EXPECT_EQ(w.recepty_start, p.zapisany ? nr(p.od) : przed.recepty_start);
        EXPECT_EQ(testenv::dialogs().texts().size(), p.zapisany ? 0 : 1);
        if (!p.zapisany) {
            EXPECT_EQ(testenv::dialogs().texts().value(0),
                      p.doo < 1000 ? komunikat(z, nr(100), nr(199), "lek. Anna Żak", 150, 50)
                                   : komunikat(z, nr(1000), nr(1004), "lek. Jan Nowak", 1000, 2));
        }
    }
    EXPECT_EQ(liczba(), 3);
    // A paste of provider data leaves the numbers alone and is never refused.
    _DaneRecepty z;
    ASSERT_TRUE(dm.WczytajZestawZBazy(b.idz, z));
    z.recepty_start = nr(150);
    EXPECT_TRUE(dm.ZapiszZestawWBazie(b.idz, z, {.numery = false, .swiadczeniodawca = true, .lekarz = false}));
}

// Sets written around the program (another program, a file from before the span index) are found.
TEST_F(Nakladanie, SetsStoredOutsideTheProgramAndInOlderFilesAreFound)
{
    // Written straight into the table: queued by the file itself.
    ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("insert into ZESTAWY_RECEPT (recepty_puste, recepty_zakres, recepty_start, "
                                              "recepty_end, recepty_ilosc, recepty_lista, lek_nazwa) values (0, 0, '%1', "
                                              "'%2', 3, '%1,%3,%2', 'lek. Ola Nowak')")
                                   .arg(nr(9000), nr(8000), nr(9500)),
                               false));
    _DaneRecepty z = lista({9500});
    testenv::dialogs().expectMessage();
    EXPECT_FALSE(dm.ZapiszZestawWBazie(-1, z));
    // Named by its first and last number in file order, which do not enclose the one it shares.
    EXPECT_EQ(testenv::dialogs().texts().value(0), komunikat(z, nr(9000), nr(8000), "lek. Ola Nowak", 9500));

    // A file from before the span index: it gets the index when opened, every set in it.
    bezIndeksu();
    ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("update ZESTAWY_RECEPT set recepty_lista = '%1,%2,%3' where "
                                              "lek_nazwa = 'lek. Ola Nowak'").arg(nr(9000), nr(9700), nr(8000)),
                               false));
    // Until it is opened again (or in a file that cannot take the index) every set is read.
    {
        _DaneRecepty inny;
        EXPECT_TRUE(dm.ZestawNachodzacy(lista({9700}), &inny));
        EXPECT_EQ(inny.lek_nazwa, QStringLiteral("lek. Ola Nowak"));
    }
    EXPECT_FALSE(dm.ZestawNachodzacy(lista({9600})));
    dm.ZamknijBaze();
    ASSERT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Polaczono);
    ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("select count(*) as n from ZESTAWY_ZAKRESY_NOWE"), true));
    EXPECT_EQ(dm.ADOQuery2.asInteger(QStringLiteral("n")), 0) << "indexed when opened";
    testenv::dialogs().clear();
    z = lista({9700});
    testenv::dialogs().expectMessage();
    EXPECT_FALSE(dm.ZapiszZestawWBazie(-1, z));
    EXPECT_EQ(testenv::dialogs().texts().value(0), komunikat(z, nr(9000), nr(8000), "lek. Ola Nowak", 9700));
    z = lista({9500}); // no longer in that set
    EXPECT_TRUE(dm.ZapiszZestawWBazie(-1, z));
    // A deleted set frees its numbers.
    ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("delete from ZESTAWY_RECEPT where lek_nazwa = 'lek. Ola Nowak'"), false));
    z = lista({9700});
    EXPECT_TRUE(dm.ZapiszZestawWBazie(-1, z));

    // Sets the file refuses to index stay queued and are read as they are.
    ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("create trigger odmowa before insert on ZESTAWY_ZAKRESY begin "
                                              "select raise(abort, 'attempt to write a readonly database'); end"),
                               false));
    ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("insert into ZESTAWY_RECEPT (recepty_puste, recepty_zakres, recepty_start, "
                                              "recepty_end, recepty_lista, lek_nazwa) values (0, 0, '%1', '%2', '%1,%2', "
                                              "'lek. Adam Łoś')").arg(nr(9900), nr(9800)),
                               false));
    _DaneRecepty inny;
    testenv::dialogs().clear();
    testenv::dialogs().expectMessage(); // told once that the index could not be written
    EXPECT_TRUE(dm.ZestawNachodzacy(lista({9800}), &inny));
    EXPECT_EQ(inny.lek_nazwa, QStringLiteral("lek. Adam Łoś"));
    EXPECT_EQ(testenv::dialogs().texts(), QStringList{nieZaindeksowano(1, "plik z danymi jest tylko do odczytu")});
    EXPECT_FALSE(dm.ZestawNachodzacy(lista({9850})));
    ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("select count(*) as n from ZESTAWY_ZAKRESY_NOWE"), true));
    EXPECT_EQ(dm.ADOQuery2.asInteger(QStringLiteral("n")), 1);
    // A set the program stores is stored with where its numbers lie, or not at all.
    const int przed = liczba();
    z = lista({9850});
    EXPECT_FALSE(dm.ZapiszZestawWBazie(-1, z));
    EXPECT_EQ(dm.PowodOstatniegoBledu(), QStringLiteral("plik z danymi jest tylko do odczytu"));
    EXPECT_EQ(liczba(), przed);
}

// An overlap test that cannot be made knows nothing: the set is not stored (a number could print
// twice), and the reason stays for the caller's message.
TEST_F(Nakladanie, ASetIsNotStoredWhenTheOverlapTestFails)
{
    // The stored spans read through a view whose rows cannot be computed (an integer overflow);
    // writes pass through to the table, so only the test's read fails.
    for (const char* sql :
         {"alter table ZESTAWY_ZAKRESY rename to ZAKRESY_DANE",
          "create view ZESTAWY_ZAKRESY as select rodzina, abs(klasa * 0 - 9223372036854775807 - 1) as klasa, od, "
          "ostatni, idz from ZAKRESY_DANE",
          "create trigger ZAKRESY_WSTAW instead of insert on ZESTAWY_ZAKRESY begin insert into ZAKRESY_DANE "
          "(rodzina, klasa, od, ostatni, idz) values (new.rodzina, new.klasa, new.od, new.ostatni, new.idz); end",
          "create trigger ZAKRESY_USUN instead of delete on ZESTAWY_ZAKRESY begin "
          "delete from ZAKRESY_DANE where idz = old.idz; end"})
        ASSERT_TRUE(dm.WykonajSQL2(QString::fromLatin1(sql), false)) << sql;
    const QString nieZapisano = QStringLiteral("Zestaw nie został zapisany do bazy danych! ");
    for (const _DaneRecepty& p : {lista({150}), lista({5000})}) { // meeting a stored set, meeting none
        SCOPED_TRACE(p.recepty_start.toStdString());
        testenv::dialogs().clear();
        const int przed = liczba();
        _DaneRecepty z = p;
        EXPECT_FALSE(dm.ZapiszZestawWBazie(-1, z));
        EXPECT_FALSE(dm.OstatniBlad().isEmpty());
        EXPECT_EQ(dm.DopiszPowod(nieZapisano),
                  nieZapisano + QStringLiteral("Powód: baza danych zgłosiła błąd (szczegóły w dzienniku programu)."));
        EXPECT_TRUE(testenv::dialogs().texts().isEmpty());
        EXPECT_EQ(liczba(), przed);
    }
}

// A stored set whose numbers cannot be read (a damaged part of the file) may share one with the
// new set: the test fails, and the set is not stored.
TEST_F(Nakladanie, ASetIsNotStoredWhenAStoredSetCannotBeRead)
{
    // Numbers enough to fill pages of their own, then a link between two of them broken.
    QList<qint64> biezace;
    for (qint64 b = 3000; b < 4200; b += 2)
        biezace << b;
    _DaneRecepty duzy = lista(biezace);
    ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, duzy));
    dm.ZamknijBaze();
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray dane = f.readAll();
        const int strona = (uchar(dane.at(16)) << 8) | uchar(dane.at(17));
        ASSERT_GE(strona, 512);
        const qsizetype gdzie = dane.indexOf(nr(3600).toLatin1());
        ASSERT_GT(gdzie, 0);
        ASSERT_TRUE(f.seek(gdzie / strona * strona));
        ASSERT_EQ(f.write(QByteArray("\x7f\xff\xff\xf0", 4)), 4); // the next page: beyond the file's end
    }
    ASSERT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Polaczono);
    testenv::dialogs().clear();
    const int przed = liczba();
    _DaneRecepty z = lista({3602});
    EXPECT_FALSE(dm.ZapiszZestawWBazie(-1, z));
    EXPECT_EQ(dm.PowodOstatniegoBledu(), QStringLiteral("plik z danymi jest uszkodzony"));
    EXPECT_TRUE(testenv::dialogs().texts().isEmpty());
    EXPECT_EQ(liczba(), przed);
}

// Sets written around the save are indexed once, before the test that meets them, not read one
// by one at every test until the file is opened again.
TEST_F(Nakladanie, SetsWrittenAroundTheSaveAreIndexedBeforeTheTest)
{
    obcy({60000, 60099}, true);
    obcy({61000, 71000, 81000}, false);
    ASSERT_EQ(liczba("ZESTAWY_ZAKRESY_NOWE"), 2);
    testenv::dialogs().expectMessage();
    _DaneRecepty z = lista({71000});
    EXPECT_FALSE(dm.ZapiszZestawWBazie(-1, z)); // refused: the queue is indexed all the same
    EXPECT_EQ(testenv::dialogs().texts().value(0), komunikat(z, nr(61000), nr(81000), "lek. Obcy Program", 71000));
    EXPECT_EQ(liczba("ZESTAWY_ZAKRESY_NOWE"), 0);
    EXPECT_EQ(liczba("ZESTAWY_ZAKRESY"), 2 + 1 + 3); // the fixture's two sets, the range, the list's three spans
}

// Sets whose spans cannot be written (a full disk) hold back no save of another set: the opening
// tells once why, the save stores its set, and the test still finds every set left out.
TEST_F(Nakladanie, ASaveIsNotHeldBackBySetsThatCannotBeIndexed)
{
    obcy({60000, 60099}, true);
    obcy({61000, 71000, 81000}, false);
    ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("create trigger pelny before insert on ZESTAWY_ZAKRESY when new.idz in "
                                              "(select idz from ZESTAWY_RECEPT where lek_nazwa like 'lek. Obcy%') begin "
                                              "select raise(abort, 'database or disk is full'); end"),
                               false));
    ASSERT_NO_FATAL_FAILURE(otworzPonownie(nieZaindeksowano(2, "na dysku zabrakło miejsca")));

    testenv::dialogs().clear();
    _DaneRecepty z = kodowany(3000, 3099);
    EXPECT_TRUE(dm.ZapiszZestawWBazie(-1, z)) << dm.OstatniBlad().toStdString();
    EXPECT_TRUE(testenv::dialogs().texts().isEmpty()) << "told once";
    // Sets left out, written by this program's connection since, and by another connection.
    obcy({62000, 62200, 62400}, false, "lek. Obcy Drugi");
    {
        jet::Database drugi;
        drugi.open(plik);
        drugi.runDirect(QStringLiteral("insert into ZESTAWY_RECEPT (recepty_puste, recepty_zakres, recepty_start, "
                                       "recepty_end, recepty_ilosc, lek_nazwa) values (0, 1, ?, ?, 1, 'lek. Obcy Trzeci')"),
                        {nr(63000), nr(63000)});
    }
    const struct {
        _DaneRecepty z;
        const char* lekarz; // nullptr: stored
    } przypadki[] = {
        {kodowany(60050, 60050), "lek. Obcy Program"}, {lista({71000}), "lek. Obcy Program"},
        {lista({62200}), "lek. Obcy Drugi"},           {kodowany(62990, 63010), "lek. Obcy Trzeci"},
        {lista({3050}), "lek. Anna Żak"},              {kodowany(71001, 80999), nullptr},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.z.recepty_start.toStdString());
        testenv::dialogs().clear();
        _DaneRecepty nowy = p.z;
        if (p.lekarz)
            testenv::dialogs().expectMessage();
        EXPECT_EQ(dm.ZapiszZestawWBazie(-1, nowy), !p.lekarz);
        EXPECT_EQ(testenv::dialogs().texts().size(), p.lekarz ? 1 : 0);
        EXPECT_TRUE(testenv::dialogs().texts().value(0).contains(QString::fromUtf8(p.lekarz ? p.lekarz : "")))
            << testenv::dialogs().texts().value(0).toStdString();
    }
    // Left queued for the next opening.
    EXPECT_EQ(liczba("ZESTAWY_ZAKRESY_NOWE"), 4);
}

// A file whose span index cannot even be added when it is opened (a full disk) is told so, and
// its sets are still tested, every one.
TEST_F(Nakladanie, AFileThatCannotTakeTheIndexIsToldAndStillTested)
{
    bezIndeksu();
    // An entry date in the older form, which the opening rewrites in the same transaction, and
    // which the "disk" refuses.
    obcy({40000, 40009}, true);
    ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("update ZESTAWY_RECEPT set data_wpr = '2020-01-02'"), false));
    ASSERT_TRUE(dm.WykonajSQL2(QStringLiteral("create trigger pelny before update of data_wpr on ZESTAWY_RECEPT begin "
                                              "select raise(abort, 'database or disk is full'); end"),
                               false));
    ASSERT_NO_FATAL_FAILURE(otworzPonownie(nieZaindeksowano(3, "na dysku zabrakło miejsca")));
    testenv::dialogs().clear();
    _DaneRecepty z = kodowany(3000, 3099);
    EXPECT_TRUE(dm.ZapiszZestawWBazie(-1, z));
    for (const _DaneRecepty& p : {kodowany(40009, 40010), lista({1004}), lista({3099})}) {
        testenv::dialogs().clear();
        testenv::dialogs().expectMessage();
        _DaneRecepty nowy = p;
        EXPECT_FALSE(dm.ZapiszZestawWBazie(-1, nowy)) << p.recepty_start.toStdString();
        EXPECT_EQ(testenv::dialogs().texts().size(), 1);
    }
}

// The same when the index was written but could not be committed (another program reading the
// file holds it past the wait): told with that reason, not left out in silence.
TEST_F(Nakladanie, AnIndexThatCannotBeCommittedIsTold)
{
    bezIndeksu();
    dm.ZamknijBaze();
    jet::Database czytajacy;
    czytajacy.open(plik);
    czytajacy.runDirect(QStringLiteral("begin"));
    czytajacy.runDirect(QStringLiteral("select count(*) from ZESTAWY_RECEPT"));
    testenv::dialogs().clear();
    testenv::dialogs().expectMessage();
    ASSERT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Polaczono);
    EXPECT_EQ(testenv::dialogs().texts(),
              QStringList{nieZaindeksowano(2, "plik z danymi jest używany przez inny program")});
    czytajacy.runDirect(QStringLiteral("rollback"));
    testenv::dialogs().clear();
    _DaneRecepty nowy = lista({1002});
    testenv::dialogs().expectMessage();
    EXPECT_FALSE(dm.ZapiszZestawWBazie(-1, nowy)); // still tested
}

// Spans of a single number (a one-form pad, a one-number range, list numbers lying far apart)
// are found like any other: in the file's index, in the memory of sets left out, and in a file
// without the index.
TEST_F(Nakladanie, SpansOfASingleNumberAreFound)
{
    enum Tryb { Indeks, Pamiec, BezIndeksu };
    for (const Tryb tryb : {Indeks, Pamiec, BezIndeksu}) {
        SCOPED_TRACE(int(tryb));
        SetUp();
        _DaneRecepty pad = lista({70000}), jeden = kodowany(80000, 80000), daleko = lista({90000, 100000, 110000});
        for (_DaneRecepty* z : {&pad, &jeden, &daleko})
            ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, *z));
        testenv::dialogs().clear();
        if (tryb == Pamiec) {
            // Every set queued again, and none can be indexed.
            for (const char* sql : {"delete from ZESTAWY_ZAKRESY", "insert into ZESTAWY_ZAKRESY_NOWE select idz from "
                                                                   "ZESTAWY_RECEPT",
                                    "create trigger pelny before insert on ZESTAWY_ZAKRESY begin select "
                                    "raise(abort, 'database or disk is full'); end"})
                ASSERT_TRUE(dm.WykonajSQL2(QString::fromLatin1(sql), false)) << sql;
            testenv::dialogs().expectMessage();
        }
        if (tryb == BezIndeksu)
            bezIndeksu();
        const struct {
            _DaneRecepty z;
            const _DaneRecepty* zapisany; // nullptr: meets none
        } przypadki[] = {
            {lista({70000}), &pad},         {kodowany(69990, 70010), &pad}, {kodowany(80000, 80000), &jeden},
            {lista({79999, 80000}), &jeden}, {kodowany(99990, 100010), &daleko}, {lista({110000}), &daleko},
            {kodowany(70001, 79999), nullptr}, {lista({100001, 89999}), nullptr},
        };
        for (const auto& p : przypadki) {
            SCOPED_TRACE(p.z.recepty_start.toStdString());
            _DaneRecepty inny;
            EXPECT_EQ(dm.ZestawNachodzacy(p.z, &inny), p.zapisany != nullptr);
            EXPECT_EQ(inny.idz, p.zapisany ? p.zapisany->idz : -1);
            EXPECT_EQ(dm.OstatniBlad(), QString());
        }
        EXPECT_EQ(testenv::dialogs().texts().size(), tryb == Pamiec ? 1 : 0);
    }
}

// An import's sets above every stored one skip their tests: only when no stored span of their
// families and no stored first or last number lies as high, and never while sets wait in the queue.
TEST_F(Nakladanie, OnlySetsAboveEveryStoredOneGoUntested)
{
    // Its first and last numbers (2000, 2010) lie below its highest (9000).
    _DaneRecepty rozrzucona = lista({2000, 9000, 2010});
    ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, rozrzucona));
    ASSERT_TRUE(dm.ADOBaza.transaction());
    zakresy_zestawow::PonadZapisanymi ponad(dm.ADOBaza);
    const auto bezTestow = [&](const _DaneRecepty& z) {
        return ponad.ponad(z.recepty_start, z.recepty_end, ZakresyRodzin(NumeryFormularzy(NumeryJakZapisane(z, false))));
    };
    const struct {
        _DaneRecepty z;
        bool ponad;
    } przypadki[] = {
        {kodowany(9001, 9010), true},
        {kodowany(8990, 9000), false},                     // meets the highest span
        {kodowany(9000, 9010), false},                     // begins on the highest number, above its first and last
        {kodowany(5000, 5010), false},                     // meets none, but lies below the highest
        {kodowany(1, 5, '0', "03123457"), true},           // a family with nothing stored, above every number
        {kodowany(100000, 100005, '0', "03123455"), false}, // a family with nothing stored, below the highest number
        {lista({9500, 1500}), false},                      // its first above all, its last not
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.z.recepty_start.toStdString());
        EXPECT_EQ(bezTestow(p.z), p.ponad);
    }
    // Stored sets raise it, by every span written: a set above them is tested again and refused.
    const auto zapisz = [&](_DaneRecepty z) { return dm.ZapiszZestawWBazie(-1, z, {.wycofanieCalosci = true, .ponad = &ponad}); };
    EXPECT_TRUE(zapisz(kodowany(9001, 9010)));
    EXPECT_FALSE(bezTestow(kodowany(9005, 9020)));
    EXPECT_TRUE(zapisz(lista({9500, 20000, 9600})));
    EXPECT_FALSE(bezTestow(kodowany(19990, 20005)));
    EXPECT_TRUE(bezTestow(kodowany(20001, 20005)));
    testenv::dialogs().expectMessage();
    EXPECT_FALSE(zapisz(kodowany(19990, 20005)));
    EXPECT_TRUE(testenv::dialogs().texts().value(0).contains(QStringLiteral("ma wspólne numery recept")));
    // And by its first and last numbers: a veterinary set prints its form count from its first.
    _DaneRecepty weterynaryjny = kodowany(50000, 50100);
    weterynaryjny.recepty_puste = RodzajZestawu::WetRp;
    weterynaryjny.recepty_ilosc = 5;
    EXPECT_TRUE(dm.ZapiszZestawWBazie(-1, weterynaryjny, {.wycofanieCalosci = true, .zachowajIlosc = true, .ponad = &ponad}));
    EXPECT_FALSE(bezTestow(kodowany(50100, 50105)));
    EXPECT_TRUE(bezTestow(kodowany(50101, 50105)));
    ASSERT_TRUE(dm.ADOBaza.commit());

    // A set queued by another writer is not in the index: nothing goes untested.
    obcy({30000, 30005}, true);
    ASSERT_TRUE(dm.ADOBaza.transaction());
    zakresy_zestawow::PonadZapisanymi zKolejka(dm.ADOBaza);
    const _DaneRecepty wyzej = kodowany(40000, 40005);
    EXPECT_FALSE(zKolejka.ponad(wyzej.recepty_start, wyzej.recepty_end, ZakresyRodzin(NumeryFormularzy(wyzej))));
    ASSERT_TRUE(dm.ADOBaza.rollback());
    // Nor outside a transaction.
    ASSERT_TRUE(dm.IndeksujZakresyZestawow());
    zakresy_zestawow::PonadZapisanymi bezTransakcji(dm.ADOBaza);
    EXPECT_FALSE(bezTransakcji.ponad(wyzej.recepty_start, wyzej.recepty_end, ZakresyRodzin(NumeryFormularzy(wyzej))));
}

} // namespace

// What another program changed in a set, as the refused save names it: each kind of change, the
// print mark's three ways, several at once, columns the save does not write back ignored, and a
// set deleted since.
TEST(OpisZmianZestawu, NamesEachChangeTheSaveWouldUndo)
{
    _DaneRecepty wczytany;
    wczytany.recepty_start = QStringLiteral("0112345600000000100003");
    wczytany.recepty_end = QStringLiteral("0112345600000000100106");
    wczytany.recepty_zakres = true;
    wczytany.recepty_ilosc = 11;
    wczytany.lek_nazwa = QStringLiteral("lek. Jan Nowak");
    wczytany.sw_nazwa = QStringLiteral("NZOZ");
    const QDateTime dzis(QDate(2026, 12, 14), QTime(9, 30));
    _DaneRecepty wydrukowany = wczytany;
    wydrukowany.druk = true;
    wydrukowany.data_druk = dzis;

    const struct {
        const char* przypadek;
        _DaneRecepty wczytany;
        std::function<void(_DaneRecepty&)> zmiana;
        GrupyKolumn grupy;
        const char* opis;
    } przypadki[] = {
        {"nothing", wczytany, [](_DaneRecepty&) {}, {}, ""},
        {"marked", wczytany, [&](_DaneRecepty& z) { z.druk = true; z.data_druk = dzis; }, {}, "oznaczono go jako wydrukowany"},
        {"unlocked", wydrukowany, [](_DaneRecepty& z) { z.druk = false; z.data_druk = {}; }, {},
         "odblokowano go do ponownego wydruku"},
        {"redated", wydrukowany, [&](_DaneRecepty& z) { z.data_druk = dzis.addDays(1); }, {}, "zmieniono datę jego wydruku"},
        {"numbers", wczytany, [](_DaneRecepty& z) { z.recepty_end = QStringLiteral("0112345600000000100209"); }, {},
         "zmieniono jego numery recept"},
        {"several", wczytany,
         [&](_DaneRecepty& z) {
             z.druk = true;
             z.data_druk = dzis;
             z.sw_nazwa = QStringLiteral("Inny");
             z.lek_nazwa = QStringLiteral("lek. Anna Maj");
             z.PacjentDane = QStringLiteral("Jan Kowalski");
         },
         {}, "oznaczono go jako wydrukowany, zmieniono dane świadczeniodawcy, zmieniono dane lekarza, zmieniono dane pacjenta"},
        // A prescriber paste does not write the provider's columns back: their change is kept anyway.
        {"provider, not written", wczytany, [](_DaneRecepty& z) { z.sw_nazwa = QStringLiteral("Inny"); },
         {.swiadczeniodawca = false, .lekarz = true, .numery = false}, ""},
    };
    for (const auto& p : przypadki) {
        _DaneRecepty teraz = p.wczytany;
        p.zmiana(teraz);
        EXPECT_EQ(ZmianaOdWczytania(p.wczytany, &teraz, p.grupy), QString::fromUtf8(p.opis)) << p.przypadek;
    }
    EXPECT_EQ(ZmianaOdWczytania(wczytany, nullptr), QStringLiteral("usunięto go"));
}
