// The data file: template contents, connection, refusal of foreign files and the upgrade of older files.
#include "data/DataModuleFak.h"
#include "data/SchematBazy.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <map>
#include <memory>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Columns of a table as SQLite sees them, in order.
QStringList kolumny(jet::Database& db, const QString& tabela)
{
    QStringList out;
    QSqlQuery q(db.connection());
    q.exec(QStringLiteral("pragma table_info(%1)").arg(tabela));
    while (q.next())
        out << q.value(1).toString();
    return out;
}

QStringList tabele(jet::Database& db)
{
    QStringList out;
    QSqlQuery q(db.connection());
    q.exec(QStringLiteral("select name from sqlite_master where type='table' and name not like 'sqlite%' order by name"));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

const std::map<QString, QStringList>& oczekiwaneKolumny()
{
    static const std::map<QString, QStringList> m = {
        {"DANE_JEDNOSTKI", QString("idj kod nazwa1 nazwa2 nazwa3 umowa nazwa4 nazwa5 nazwa6 nazwa7 logo logoSW nazwa_skrot "
                                   "DANE_SW_RTF kod_miejsca sw_drukuj_kodnfz sw_drukuj_zakres").split(' ')},
        {"ZESTAWY_RECEPT", QString("idz sw_p sw_skrot sw_nazwa sw_linia1 sw_linia2 sw_linia3 sw_linia4 sw_linia5 sw_linia6 "
                                   "sw_drukuj sw_regon lek_nazwa lek_pwz lek_pwzkod lek_spec lek_drukuj recepty_start "
                                   "recepty_end recepty_zakres recepty_puste recepty_ilosc recepty_lista druk data_wpr "
                                   "data_druk status uwagi PacjentDane PacjentUlica PacjentAdres PacjentPESEL "
                                   "PacjentAdnotacja sw_logo lek_telefon lek_spec_long DANE_SW_RTF sw_drukuj_regon "
                                   "sw_drukuj_kodnfz").split(' ')},
        {"LEKARZE", QString("idl kodLekarza nazwa1 nazwa2 nazwa3 numer_umowy PodpisL1 PodpisL2 domyslnySwiad lek_telefon "
                            "lek_drukuj_zakres").split(' ')},
        {"D_PULE", QString("idpuli id_profil numerP numerO numerB data aktywna REC_LISTA").split(' ')},
        {"D_SWIAD", QString("ids Nazwa1 Nazwa2 Nazwa3 Nazwa4 Nazwa5 Nazwa6 Pieczatka LekarzImie LekarzaNaz LekarzPWZ "
                            "LekarzSpecjalizacja ID_OU_SW LekarzPokazDane PROFIL_NAZWA PROFIL_NR NAGLOWEK PASS logoBadanie "
                            "MSC TYP_PROFILU NIL_POKAZKODY TYP_PROFILU_BEZNUMEROW LekarzTelefon DANE_SW_RTF "
                            "receptaDrukWymiary receptaDrukZestaw ereceptadane").split(' ')},
        {"D_PACJENT", QString("idp imie nazwisko pesel data_ur kod miejscowosc ulica numerDomu mumerMieszkania telefon "
                              "uprawnienia oddzialNFZ innyDokument proF proA przewlekle opis panstwo poczta plec "
                              "inny_dokument_typ inny_dokument_panstwo inny_dokument_numer upr_dokument_numer").split(' ')},
        {"D_RECEPTA", QString("idr id_pacjent numer data proF proA przewlekle Realizacja data_realizacji uprawnienia "
                              "oddzialNFZ druk cykliczna typRecepty").split(' ')},
        {"D_LEKI", QString("idl id_recepta nazwa receptura Dawakowanie Postac Dawka IloscWOpakowaniu JednostkaMiary Ilosc "
                           "Tresc cCito NieZamieniac odplatnosc psychotrop calkowitaIloscSubstW calkowitaIloscSubstT "
                           "DawkaJednorazowa DawkaDobowa trescRecptury").split(' ')},
        {"D_LEKI_BAZA", QString("idbl grupa nazwa receptura Dawakowanie Postac Dawka IloscWOpakowaniu JednostkaMiary Ilosc "
                                "Tresc odplatnosc ean").split(' ')},
        {"D_BADANIA", QString("idbad id_pacjent typ id_profil nazwa data opis cena NOWY_TYP NAZWA_WYDRUK").split(' ')},
        {"D_BADANIA_TYP", QString("idbadtyp id_profil nazwaSkrot nazwa zdjecia pole1 pole2 pole3 aktywne szablon "
                                  "szablon_wnioski pole4 pole5 pole6").split(' ')},
        {"sl_opisy_form", QString("id idst pozycja grupa kod nazwa kolor typ").split(' ')},
        {"erecepty3", QString("ider id_pacjent id_profil data status idrecepty nrrecepty pin kluczPakiet KluczRecepty "
                              "Klucz1 typ rodzaj data_realizacji tresc nazwa").split(' ')},
        {"eskierowania", QString("ider id_pacjent id_profil data data_anulowania status numer pin klucz tresc nazwa nfz "
                                 "typ").split(' ')},
    };
    return m;
}

// Every foreign key of a file as "table.column>target.column on-delete", sorted.
QStringList kluczeObce(jet::Database& db)
{
    QStringList out;
    for (const QString& t : tabele(db)) {
        QSqlQuery q(db.connection());
        q.exec(QStringLiteral("pragma foreign_key_list(%1)").arg(t));
        while (q.next())
            out << QStringLiteral("%1.%2>%3.%4 %5")
                       .arg(t, q.value("from").toString(), q.value("table").toString(), q.value("to").toString(),
                            q.value("on_delete").toString().toUpper());
    }
    out.sort(Qt::CaseInsensitive);
    return out;
}

const QStringList& kluczeObceWzorca()
{
    static const QStringList k = [] {
        QStringList l = {
            "D_BADANIA.id_pacjent>D_PACJENT.idp CASCADE",  "D_BADANIA_TYP.id_profil>D_SWIAD.ids CASCADE",
            "D_LEKI.id_recepta>D_RECEPTA.idr CASCADE",     "D_PULE.id_profil>D_SWIAD.ids CASCADE",
            "D_RECEPTA.id_pacjent>D_PACJENT.idp CASCADE",  "erecepty3.id_pacjent>D_PACJENT.idp CASCADE",
            "eskierowania.id_pacjent>D_PACJENT.idp CASCADE",
        };
        l.sort(Qt::CaseInsensitive);
        return l;
    }();
    return k;
}

class Schemat : public ::testing::Test {
protected:
    TDataModuleFak dm;
};

TEST_F(Schemat, TemplateHoldsTheWholeSchemaAndNeedsNoUpgrade)
{
    const QString plik = testenv::copyTemplate();
    // No upgrade message: the responder fails the test on any dialog.
    ASSERT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Polaczono);
    // The set list's names, and where each set's numbers lie, kept by triggers.
    QStringList oczekiwane{QStringLiteral("ZESTAWY_NAZWY"), QStringLiteral("ZESTAWY_ZAKRESY"),
                           QStringLiteral("ZESTAWY_ZAKRESY_NOWE")};
    for (const auto& [t, k] : oczekiwaneKolumny())
        oczekiwane << t;
    QStringList jest = tabele(dm.ADOBaza);
    oczekiwane.sort(Qt::CaseInsensitive);
    jest.sort(Qt::CaseInsensitive);
    EXPECT_EQ(jest, oczekiwane);
    for (const auto& [t, k] : oczekiwaneKolumny())
        EXPECT_EQ(kolumny(dm.ADOBaza, t), k) << t.toStdString();

    // Each table's first column is its auto-numbered key; the Jet types keep their meaning.
    for (const auto& [t, k] : oczekiwaneKolumny()) {
        QSqlQuery q(dm.ADOBaza.connection());
        ASSERT_TRUE(q.exec(QStringLiteral("pragma table_info(%1)").arg(t)));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value("pk").toInt(), 1) << t.toStdString();
        EXPECT_EQ(q.value("type").toString().toLower(), QStringLiteral("integer")) << t.toStdString();
        ASSERT_TRUE(q.exec(QStringLiteral("select sql from sqlite_master where name='%1'").arg(t)) && q.next());
        EXPECT_TRUE(q.value(0).toString().contains(QLatin1String("autoincrement"), Qt::CaseInsensitive))
            << t.toStdString();
    }
    struct Typ { const char* tabela; const char* kolumna; const char* typ; };
    const Typ typy[] = {
        {"ZESTAWY_RECEPT", "recepty_lista", "text"}, {"ZESTAWY_RECEPT", "data_wpr", "date"},
        {"ZESTAWY_RECEPT", "sw_regon", "varchar(20)"}, {"ZESTAWY_RECEPT", "druk", "integer"},
        {"DANE_JEDNOSTKI", "kod", "integer"}, {"DANE_JEDNOSTKI", "DANE_SW_RTF", "text"},
        {"D_PACJENT", "proF", "boolean"}, {"D_BADANIA", "cena", "double"}, {"D_LEKI", "trescRecptury", "text"},
        {"D_PULE", "aktywna", "boolean"}, {"eskierowania", "data_anulowania", "date"},
    };
    for (const Typ& t : typy) {
        QSqlQuery q(dm.ADOBaza.connection());
        ASSERT_TRUE(q.exec(QStringLiteral("select type from pragma_table_info('%1') where name='%2'")
                               .arg(QLatin1String(t.tabela), QLatin1String(t.kolumna))));
        ASSERT_TRUE(q.next()) << t.tabela << "." << t.kolumna;
        EXPECT_EQ(q.value(0).toString().toLower(), QLatin1String(t.typ)) << t.tabela << "." << t.kolumna;
    }

    // Every foreign key cascades.
    const std::vector<std::pair<QString, QString>> klucze = {
        {"D_RECEPTA", "D_PACJENT"}, {"D_LEKI", "D_RECEPTA"}, {"D_PULE", "D_SWIAD"}, {"D_BADANIA", "D_PACJENT"},
        {"D_BADANIA_TYP", "D_SWIAD"}, {"erecepty3", "D_PACJENT"}, {"eskierowania", "D_PACJENT"}};
    for (const auto& [tabela, cel] : klucze) {
        QSqlQuery q(dm.ADOBaza.connection());
        ASSERT_TRUE(q.exec(QStringLiteral("pragma foreign_key_list(%1)").arg(tabela)));
        ASSERT_TRUE(q.next()) << tabela.toStdString();
        EXPECT_EQ(q.record().value("table").toString(), cel);
        EXPECT_EQ(q.record().value("on_delete").toString().toUpper(), QStringLiteral("CASCADE"));
    }
    EXPECT_EQ(kluczeObce(dm.ADOBaza), kluczeObceWzorca());
    // ... and the cascade works: a patient's prescriptions and their drug lines go with the patient.
    ASSERT_TRUE(dm.WykonajSQL("insert into D_PACJENT (imie) values ('Jan')", false));
    ASSERT_TRUE(dm.WykonajSQL("insert into D_RECEPTA (id_pacjent, numer) values (1, 'x')", false));
    ASSERT_TRUE(dm.WykonajSQL("insert into D_LEKI (id_recepta, nazwa) values (1, 'lek')", false));
    ASSERT_TRUE(dm.WykonajSQL("delete from D_PACJENT where idp=1", false));
    ASSERT_TRUE(dm.WykonajSQL("select * from D_LEKI", true));
    EXPECT_TRUE(dm.ADOQuery.isEmpty());
}

// An older file is checked against a new one made in a temporary folder. When that cannot be made
// (nothing can be written where temporary files go), the file is not brought up to date and stays as it was, the
// user is told so, and the next opening tries again. Run in a process of its own: once made, the
// pattern of a new file is kept for the process.
TEST(SchematWzorzec, APatternThatCannotBeMadeLeavesTheFileAsItWasUntilTheNextOpening)
{
    if (!qEnvironmentVariableIsSet("VELSANO_WZORZEC_W_PROCESIE")) {
        QProcess p;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("VELSANO_WZORZEC_W_PROCESIE"), QStringLiteral("1"));
        p.setProcessEnvironment(srodowisko);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SchematWzorzec.*"), QStringLiteral("--gtest_brief=1")});
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
        return;
    }
    TDataModuleFak dm;
    const QString plik = testenv::path(QStringLiteral("pusta.rec"));
    jet::Database::createEmpty(plik);
    const QByteArray tmp = qgetenv("TMPDIR");
    // A file where the temporary folder should be: nothing can be made in it, even by root.
    const QString zamiastFolderu = testenv::path(QStringLiteral("plik-zamiast-folderu"));
    QFile(zamiastFolderu).open(QIODevice::WriteOnly);
    qputenv("TMPDIR", QFile::encodeName(zamiastFolderu));
    testenv::dialogs().expectMessage();
    testenv::dialogs().expectMessage();
    EXPECT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Blad);
    EXPECT_EQ(testenv::dialogs().texts(), (QStringList{QStringLiteral("Baza danych zostanie zaktualizowana do nowej wersji. "
                                                                      "Kliknij OK, aby rozpocząć"),
                                                       TDataModuleFak::KomunikatNieZaktualizowano()}));
    {
        jet::Database surowa;
        surowa.open(plik);
        EXPECT_TRUE(tabele(surowa).isEmpty());
    }
    if (tmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
    testenv::dialogs().clear();
    testenv::dialogs().expectMessage();
    ASSERT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Polaczono);
    EXPECT_EQ(tabele(dm.ADOBaza).size(), 17);
}

TEST_F(Schemat, TemplateIsReadableByItsOwnerOnly)
{
    const QFileInfo fi(testenv::binDir() + QStringLiteral("/tempdb"));
    ASSERT_TRUE(fi.exists());
    EXPECT_EQ(fi.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                  QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

TEST_F(Schemat, EmptyDatabaseIsUpgradedWithTheMessage)
{
    const QString plik = testenv::path(QStringLiteral("pusta.rec"));
    jet::Database::createEmpty(plik);
    testenv::dialogs().expectMessage();
    ASSERT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Polaczono);
    EXPECT_EQ(testenv::dialogs().texts(),
              QStringList{"Baza danych zostanie zaktualizowana do nowej wersji. Kliknij OK, aby rozpocząć"});
    EXPECT_EQ(tabele(dm.ADOBaza).size(), 17);
    EXPECT_TRUE(dm.WykonajSQL(QString::fromLatin1(ZapytanieSprawdzajaceSchemat), true));
    // Every table with every column in order, and every foreign key, as in a new file.
    for (const auto& [t, k] : oczekiwaneKolumny())
        EXPECT_EQ(kolumny(dm.ADOBaza, t), k) << t.toStdString();
    EXPECT_EQ(kluczeObce(dm.ADOBaza), kluczeObceWzorca());
    // No profile existed, so the fill had nothing to number; the copy ran on an empty table.
    for (const char* tabela : {"D_SWIAD", "D_LEKI"}) {
        ASSERT_TRUE(dm.WykonajSQL(QStringLiteral("select * from %1").arg(QLatin1String(tabela)), true));
        EXPECT_TRUE(dm.ADOQuery.isEmpty()) << tabela;
    }
}

QByteArray zawartosc(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The user is told of the upgrade, and then that it could not be done; the file is refused.
void oczekujNieudanejAktualizacji(TDataModuleFak& dm, const QString& plik)
{
    const QByteArray przed = zawartosc(plik);
    testenv::dialogs().clear();
    testenv::dialogs().expectMessage();
    testenv::dialogs().expectMessage();
    ::testing::internal::CaptureStderr();
    const auto wynik = dm.PolaczZPlikiem(plik);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(wynik, TDataModuleFak::WynikPolaczenia::Blad);
    EXPECT_EQ(testenv::dialogs().texts(),
              (QStringList{"Baza danych zostanie zaktualizowana do nowej wersji. Kliknij OK, aby rozpocząć",
                           "Nie można zaktualizować pliku z danymi do nowej wersji (na przykład plik jest tylko do "
                           "odczytu albo nie jest plikiem danych tego programu). Plik pozostał bez zmian. Wybierz "
                           "inny plik lub utwórz nowy!"}));
    EXPECT_FALSE(dm.ADOBaza.isOpen());
    EXPECT_EQ(zawartosc(plik), przed); // byte for byte
    EXPECT_FALSE(QFile::exists(plik + "-journal"));
}

// Root ignores file modes; without CAP_DAC_OVERRIDE in its effective set (this thread only)
// it obeys them like any user. Restored at the end of the scope.
class BezObchodzeniaUprawnien {
public:
    BezObchodzeniaUprawnien()
    {
        m_naglowek.version = _LINUX_CAPABILITY_VERSION_3;
        m_naglowek.pid = 0;
        if (syscall(SYS_capget, &m_naglowek, m_stare) != 0)
            return;
        __user_cap_data_struct nowe[2] = {m_stare[0], m_stare[1]};
        nowe[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_zmienione = syscall(SYS_capset, &m_naglowek, nowe) == 0;
    }
    ~BezObchodzeniaUprawnien()
    {
        if (m_zmienione)
            syscall(SYS_capset, &m_naglowek, m_stare);
    }

private:
    __user_cap_header_struct m_naglowek{};
    __user_cap_data_struct m_stare[2]{};
    bool m_zmienione = false;
};

QStringList indeksy(jet::Database& db)
{
    QStringList out;
    QSqlQuery q(db.connection());
    q.exec("select name from sqlite_master where type='index' and tbl_name='ZESTAWY_RECEPT' "
           "and name not like 'sqlite%' order by name");
    while (q.next())
        out << q.value(0).toString();
    return out;
}

const QStringList kIndeksyZestawow = {"ZESTAWY_RECEPT_DATA", "ZESTAWY_RECEPT_END", "ZESTAWY_RECEPT_N1",
                                      "ZESTAWY_RECEPT_N2",   "ZESTAWY_RECEPT_N3",  "ZESTAWY_RECEPT_START"};

TEST_F(Schemat, TemplateHasTheSetIndexes)
{
    const QString plik = testenv::copyTemplate();
    jet::Database db;
    db.open(plik);
    EXPECT_EQ(indeksy(db), kIndeksyZestawow);
    // The duplicate test of a new set looks both numbers up through them.
    QSqlQuery q(db.connection());
    ASSERT_TRUE(q.exec("explain query plan select * from ZESTAWY_RECEPT where recepty_start = 'a' or "
                       "recepty_start = 'b' or recepty_end = 'a' or recepty_end = 'b'"));
    QString plan;
    while (q.next())
        plan += q.value(3).toString() + "\n";
    EXPECT_TRUE(plan.contains("USING INDEX ZESTAWY_RECEPT_START")) << plan.toStdString();
    EXPECT_TRUE(plan.contains("USING INDEX ZESTAWY_RECEPT_END")) << plan.toStdString();
    EXPECT_FALSE(plan.contains("SCAN")) << plan.toStdString();
}

TEST_F(Schemat, CurrentFileGetsTheSetIndexesAndTheOneDateForm)
{
    // A file of the earlier build: no indexes, dates stored as "yyyy-MM-dd".
    const QString plik = testenv::copyTemplate();
    {
        jet::Database db;
        db.open(plik);
        for (const QString& i : kIndeksyZestawow)
            db.execute("drop index " + i);
        db.execute("insert into ZESTAWY_RECEPT (lek_nazwa, data_wpr, data_druk) values ('a', '2025-01-02', null)");
        db.execute("insert into ZESTAWY_RECEPT (lek_nazwa, data_wpr, data_druk) "
                   "values ('b', '2025-01-02T08:30:00', '2025-01-03')");
        db.execute("insert into D_PULE (data) values ('2024-12-31')");
        db.close();
    }
    // No dialog: the file is current, only tidied.
    ASSERT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Polaczono);
    EXPECT_EQ(indeksy(dm.ADOBaza), kIndeksyZestawow);
    ASSERT_TRUE(dm.WykonajSQL("select lek_nazwa, data_wpr, data_druk from ZESTAWY_RECEPT order by lek_nazwa", true));
    QStringList wiersze;
    for (; !dm.ADOQuery.eof(); dm.ADOQuery.next())
        wiersze << dm.ADOQuery.asString("lek_nazwa") + "|" + dm.ADOQuery.asString("data_wpr") + "|" +
                       (dm.ADOQuery.isNull("data_druk") ? QString("<null>") : dm.ADOQuery.asString("data_druk"));
    EXPECT_EQ(wiersze, (QStringList{"a|2025-01-02T00:00:00|<null>", "b|2025-01-02T08:30:00|2025-01-03T00:00:00"}));
    // Midnight of that day finds the set stored with the date alone.
    ASSERT_TRUE(dm.WykonajSQL("select lek_nazwa from ZESTAWY_RECEPT where data_wpr = #01-02-2025#", true));
    EXPECT_EQ(dm.ADOQuery.recordCount(), 1);
    ASSERT_TRUE(dm.WykonajSQL("select data from D_PULE", true));
    EXPECT_EQ(dm.ADOQuery.asString("data"), QStringLiteral("2024-12-31T00:00:00"));
    dm.ZamknijBaze();

    // Tidy now, the file stays byte for byte as it is on the next connection.
    const QByteArray przed = zawartosc(plik);
    ASSERT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Polaczono);
    dm.ZamknijBaze();
    EXPECT_EQ(zawartosc(plik), przed);
}

// The names of the set list's filters, as "column:name:sets", sorted.
QStringList nazwyZestawow(jet::Database& db)
{
    QStringList out;
    QSqlQuery q(db.connection());
    q.exec("select kolumna, nazwa, liczba from ZESTAWY_NAZWY order by kolumna, nazwa");
    while (q.next())
        out << q.value(0).toString() + ":" + q.value(1).toString() + ":" + q.value(2).toString();
    return out;
}

TEST_F(Schemat, SetNamesAreCountedByTriggersAndMadeWholeInAFileWithoutThem)
{
    // A file of the earlier build: sets, but no table of names, no triggers, no name indexes.
    const QString plik = testenv::copyTemplate();
    {
        jet::Database db;
        db.open(plik);
        for (const ObiektBazy& o : ObiektyBazy())
            for (const QString& n : o.nazwy)
                db.connection().exec(QStringLiteral("drop trigger if exists %1").arg(n));
        db.execute("drop table ZESTAWY_NAZWY");
        for (const char* i : {"ZESTAWY_RECEPT_N1", "ZESTAWY_RECEPT_N2", "ZESTAWY_RECEPT_N3"})
            db.execute(QStringLiteral("drop index ") + i);
        db.execute("insert into ZESTAWY_RECEPT (lek_nazwa, sw_skrot, sw_nazwa) values ('Nowak', 'P1', 'Przychodnia')");
        db.execute("insert into ZESTAWY_RECEPT (lek_nazwa, sw_skrot, sw_nazwa) values ('NOWAK', null, 'Przychodnia')");
        db.execute("insert into ZESTAWY_RECEPT (lek_nazwa, sw_skrot, sw_nazwa) values ('Nowak', 'P1', 'Przychodnia')");
        db.close();
    }
    ASSERT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Polaczono);
    EXPECT_EQ(indeksy(dm.ADOBaza), kIndeksyZestawow);
    // Names byte for byte: the two spellings of one surname stay apart.
    EXPECT_EQ(nazwyZestawow(dm.ADOBaza), (QStringList{"1:NOWAK:1", "1:Nowak:2", "2:P1:2", "3:Przychodnia:3"}));
    // Every later write keeps the counts: a new set, a renamed one, a removed one.
    ASSERT_TRUE(dm.WykonajSQL("insert into ZESTAWY_RECEPT (lek_nazwa, sw_skrot, sw_nazwa) values ('Żak', 'P1', 'Inna')", false));
    ASSERT_TRUE(dm.WykonajSQL("update ZESTAWY_RECEPT set lek_nazwa = 'Żak' where sw_skrot is null", false)); // the NOWAK
    ASSERT_TRUE(dm.WykonajSQL("update ZESTAWY_RECEPT set uwagi = 'x'", false));
    ASSERT_TRUE(dm.WykonajSQL("delete from ZESTAWY_RECEPT where sw_nazwa = 'Inna'", false));
    EXPECT_EQ(nazwyZestawow(dm.ADOBaza), (QStringList{"1:Nowak:2", "1:Żak:1", "2:P1:2", "3:Przychodnia:3"}));
    ASSERT_TRUE(dm.WykonajSQL("delete from ZESTAWY_RECEPT", false));
    EXPECT_TRUE(nazwyZestawow(dm.ADOBaza).isEmpty());
}

TEST_F(Schemat, ReadOnlyOlderFileIsLeftAsItWasAndRefused)
{
    const QString plik = testenv::copyTemplate(QStringLiteral("tylko_odczyt.rec"));
    {
        jet::Database db;
        db.open(plik);
        db.execute("drop table eskierowania");
        db.execute("insert into LEKARZE (nazwa1) values ('Nowak')");
        db.close();
    }
    ASSERT_TRUE(QFile::setPermissions(plik, QFile::ReadOwner | QFile::ReadUser));
    BezObchodzeniaUprawnien bez;
    if (QFile(plik).open(QIODevice::ReadWrite))
        GTEST_SKIP() << "this process writes to read-only files";
    oczekujNieudanejAktualizacji(dm, plik);
}

TEST_F(Schemat, FileThatStaysOutdatedIsLeftAsItWasAndRefused)
{
    // The last table's name is taken by a view without the probed column: the probe fails, and
    // so does the statement that would create the table, so the upgrade cannot complete.
    const QString plik = testenv::copyTemplate();
    {
        jet::Database db;
        db.open(plik);
        db.execute("drop table eskierowania");
        QSqlQuery q(db.connection());
        ASSERT_TRUE(q.exec("create view eskierowania as select idp as ider from D_PACJENT"));
        db.close();
    }
    for (int polaczenie = 1; polaczenie <= 2; ++polaczenie) {
        SCOPED_TRACE(polaczenie);
        oczekujNieudanejAktualizacji(dm, plik);
    }
}

TEST_F(Schemat, ForeignFileWithATableNamedLikeOursIsLeftAsItWasAndRefused)
{
    const QString plik = testenv::path(QStringLiteral("przychodnia.db"));
    jet::Database::createEmpty(plik);
    {
        jet::Database db;
        db.open(plik);
        db.execute("create table LEKARZE (id integer primary key, imie varchar(50), nazwisko varchar(50))");
        db.execute("insert into LEKARZE (imie, nazwisko) values ('Jan', 'Kowalski')");
        db.close();
    }
    oczekujNieudanejAktualizacji(dm, plik);
    jet::Database db;
    db.open(plik);
    EXPECT_EQ(tabele(db), QStringList{"LEKARZE"});
    EXPECT_EQ(kolumny(db, "LEKARZE"), (QStringList{"id", "imie", "nazwisko"}));
}

TEST_F(Schemat, OlderFileIsBroughtUpToDate)
{
    // An older file: eskierowania missing, D_SWIAD without the profile columns and with three rows,
    // D_LEKI without trescRecptury, DANE_JEDNOSTKI without its later columns.
    const QString plik = testenv::path(QStringLiteral("stara.rec"));
    jet::Database::createEmpty(plik);
    {
        jet::Database db;
        db.open(plik);
        const QStringList& lista = ListaPolecenSchematu();
        for (int krok : {1, 11, 19, 24, 25, 26, 28}) // a subset of the create statements only
            db.execute(lista[krok - 1]);
        db.execute("insert into D_SWIAD (Nazwa1) values ('a')");
        db.execute("insert into D_SWIAD (Nazwa1) values ('b')");
        db.execute("insert into D_SWIAD (Nazwa1) values ('c')");
        db.execute("insert into D_PACJENT (imie) values ('Ewa')");
        db.execute("insert into D_RECEPTA (id_pacjent) values (1)");
        db.execute("insert into D_LEKI (id_recepta, Tresc) values (1, 'Rp. Aqua')");
        db.execute("insert into D_LEKI (id_recepta, Tresc) values (1, 'Łódź')");
        db.close();
    }
    testenv::dialogs().expectMessage();
    ASSERT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Polaczono);
    for (const auto& [t, k] : oczekiwaneKolumny())
        EXPECT_EQ(kolumny(dm.ADOBaza, t), k) << t.toStdString();

    ASSERT_TRUE(dm.WykonajSQL("select * from D_SWIAD where PROFIL_NR='1' and PROFIL_NAZWA='profil 1'", true));
    EXPECT_EQ(dm.ADOQuery.recordCount(), 1);
    ASSERT_TRUE(dm.WykonajSQL("select * from D_SWIAD where PROFIL_NR is null", true));
    EXPECT_EQ(dm.ADOQuery.recordCount(), 2);
    ASSERT_TRUE(dm.WykonajSQL("select * from D_LEKI order by idl", true));
    for (; !dm.ADOQuery.eof(); dm.ADOQuery.next())
        EXPECT_EQ(dm.ADOQuery.asString("trescRecptury"), dm.ADOQuery.asString("Tresc"));

    // A second connection finds a current file: no message, nothing changed.
    dm.ZamknijBaze();
    const QByteArray przed = [&] { QFile f(plik); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    ASSERT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Polaczono);
    dm.ZamknijBaze();
    const QByteArray po = [&] { QFile f(plik); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    EXPECT_EQ(po, przed);
}

TEST_F(Schemat, FailingProfileFillDoesNotCostTheConnection)
{
    // D_SWIAD without the profile columns, and a row that cannot be changed.
    const QString plik = testenv::path(QStringLiteral("profil.rec"));
    jet::Database::createEmpty(plik);
    {
        jet::Database db;
        db.open(plik);
        db.execute(ListaPolecenSchematu()[24 - 1]);
        db.execute("insert into D_SWIAD (Nazwa1) values ('a')");
        db.execute("create trigger zablokuj before update on D_SWIAD begin select raise(abort, 'zablokowany'); end");
        db.close();
    }
    testenv::dialogs().expectMessage();
    ::testing::internal::CaptureStderr();
    const auto wynik = dm.PolaczZPlikiem(plik);
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(wynik, TDataModuleFak::WynikPolaczenia::Polaczono);
    EXPECT_EQ(testenv::dialogs().texts(),
              QStringList{"Baza danych zostanie zaktualizowana do nowej wersji. Kliknij OK, aby rozpocząć"});
    EXPECT_NE(err.find("zablokowany"), std::string::npos) << err;
    // The rest of the list ran: the file is complete, the row keeps its empty profile.
    for (const auto& [t, k] : oczekiwaneKolumny())
        EXPECT_EQ(kolumny(dm.ADOBaza, t), k) << t.toStdString();
    ASSERT_TRUE(dm.WykonajSQL("select * from D_SWIAD where PROFIL_NR is null", true));
    EXPECT_EQ(dm.ADOQuery.recordCount(), 1);
}

TEST_F(Schemat, ExpectedFailuresOfTheCheckAreNotReported)
{
    // An empty file, an older one and a current one: the probe and the statements that find
    // their table or column fail as planned, and nothing of that reaches standard error.
    const QString pusta = testenv::path(QStringLiteral("pusta.rec"));
    jet::Database::createEmpty(pusta);
    const QString stara = testenv::copyTemplate(QStringLiteral("stara.rec"));
    {
        jet::Database db;
        db.open(stara);
        db.execute("drop table eskierowania");
        db.close();
    }
    const QString biezaca = testenv::copyTemplate(QStringLiteral("biezaca.rec"));
    testenv::dialogs().expectMessage();
    testenv::dialogs().expectMessage();
    ::testing::internal::CaptureStderr();
    for (const QString& plik : {pusta, stara, biezaca})
        EXPECT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Polaczono);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), std::string());
    EXPECT_EQ(testenv::dialogs().texts().size(), 2);
}

TEST_F(Schemat, FileLackingOnlyTheLastTableGetsItWithoutFills)
{
    const QString plik = testenv::copyTemplate();
    {
        jet::Database db;
        db.open(plik);
        db.execute("drop table eskierowania");
        db.execute("insert into D_SWIAD (Nazwa1) values ('a')");
        db.execute("insert into D_PACJENT (imie) values ('Ewa')");
        db.execute("insert into D_RECEPTA (id_pacjent) values (1)");
        db.execute("insert into D_LEKI (id_recepta, Tresc, trescRecptury) values (1, 'krótka', 'pełna treść')");
        db.close();
    }
    testenv::dialogs().expectMessage();
    ASSERT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Polaczono);
    for (const auto& [t, k] : oczekiwaneKolumny())
        EXPECT_EQ(kolumny(dm.ADOBaza, t), k) << t.toStdString();
    EXPECT_EQ(kluczeObce(dm.ADOBaza), kluczeObceWzorca());
    ASSERT_TRUE(dm.WykonajSQL("select * from D_SWIAD where PROFIL_NR is null", true));
    EXPECT_EQ(dm.ADOQuery.recordCount(), 1); // the profile fill did not run
    ASSERT_TRUE(dm.WykonajSQL("select * from D_LEKI", true));
    EXPECT_EQ(dm.ADOQuery.asString("trescRecptury"), QStringLiteral("pełna treść")); // nor did the copy
}

TEST_F(Schemat, ForeignOrDamagedFilesAreRefusedAndNeverUpgraded)
{
    struct Przypadek {
        const char* opis;
        std::function<QString()> zrob;
    };
    const std::vector<Przypadek> przypadki = {
        {"a text file",
         [] {
             const QString p = testenv::path("tekst.rec");
             QFile f(p);
             f.open(QIODevice::WriteOnly);
             f.write("to nie jest baza danych\n");
             return p;
         }},
        {"an empty file",
         [] {
             const QString p = testenv::path("zero.rec");
             QFile f(p);
             f.open(QIODevice::WriteOnly);
             return p;
         }},
        {"a damaged data file",
         [] {
             const QString p = testenv::copyTemplate("uszkodzona.rec");
             QFile f(p);
             f.open(QIODevice::ReadWrite);
             const qint64 n = f.size();
             f.resize(n / 3);
             f.seek(100);
             f.write(QByteArray(4000, '\xAB'));
             return p;
         }},
        {"a data file whose last table is damaged inside",
         [] {
             // The file opens and its schema reads; only the probe's table cannot be read.
             const QString p = testenv::copyTemplate("wnetrze.rec");
             qint64 strona = 0, rozmiar = 0;
             {
                 jet::Database db;
                 db.open(p);
                 QSqlQuery q(db.connection());
                 q.exec("select rootpage from sqlite_master where name='eskierowania'");
                 q.next();
                 strona = q.value(0).toLongLong();
                 q.exec("pragma page_size");
                 q.next();
                 rozmiar = q.value(0).toLongLong();
             }
             QFile f(p);
             f.open(QIODevice::ReadWrite);
             f.seek((strona - 1) * rozmiar);
             f.write(QByteArray(rozmiar, '\xAB'));
             return p;
         }},
        {"another program's SQLite database",
         [] {
             const QString p = testenv::path("obca.db");
             jet::Database::createEmpty(p);
             jet::Database db;
             db.open(p);
             db.execute("create table faktury (id integer, kwota double)");
             db.close();
             return p;
         }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const QString plik = p.zrob();
        const QByteArray przed = [&] { QFile f(plik); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        testenv::dialogs().clear();
        testenv::dialogs().expectMessage();
        EXPECT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Blad);
        EXPECT_EQ(testenv::dialogs().texts(),
                  QStringList{"Nie można połączyć się z bazą danych. Wybierz inny plik lub utwórz nowy!"});
        EXPECT_FALSE(dm.ADOBaza.isOpen());
        const QByteArray po = [&] { QFile f(plik); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        EXPECT_EQ(po, przed);
    }
}

TEST_F(Schemat, AFileInUseByAnotherProgramIsSaidSoWithATryAgain)
{
    const QString plik = testenv::copyTemplate();
    // Another program writing the file: its exclusive lock keeps every reader out.
    auto inny = std::make_unique<QSqlDatabase>(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inny")));
    inny->setDatabaseName(plik);
    ASSERT_TRUE(inny->open());
    ASSERT_TRUE(QSqlQuery(*inny).exec(QStringLiteral("begin exclusive")));
    const QString tekst = QStringLiteral("Plik z danymi jest używany przez inny program:\n\n") + QDir::toNativeSeparators(plik) +
                          QStringLiteral("\n\nZamknij tamten program lub poczekaj, aż skończy pracę z plikiem, "
                                         "i wybierz „Spróbuj ponownie”.");
    QStringList przyciski;
    // First "Spróbuj ponownie" while it still writes, then it ends and the second try connects.
    testenv::dialogs().expect(dialogs::Kind::Task, [&](const dialogs::Request& r) {
        przyciski = r.buttons;
        return QVariant(0);
    });
    testenv::dialogs().expect(dialogs::Kind::Task, [&](const dialogs::Request&) {
        QSqlQuery(*inny).exec(QStringLiteral("rollback"));
        return QVariant(0);
    });
    EXPECT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Polaczono);
    EXPECT_EQ(testenv::dialogs().texts(), (QStringList{tekst, tekst}));
    EXPECT_EQ(przyciski, (QStringList{QStringLiteral("Spróbuj ponownie"), QStringLiteral("Anuluj")}));
    EXPECT_TRUE(dm.ADOBaza.isOpen());

    // "Anuluj": no connection, and no word of a damaged file.
    dm.ZamknijBaze();
    ASSERT_TRUE(QSqlQuery(*inny).exec(QStringLiteral("begin exclusive")));
    testenv::dialogs().clear();
    testenv::dialogs().expectTask(1);
    EXPECT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Blad);
    EXPECT_EQ(testenv::dialogs().texts(), QStringList{tekst});
    EXPECT_FALSE(dm.ADOBaza.isOpen());
    QSqlQuery(*inny).exec(QStringLiteral("rollback"));
    inny->close();
    inny.reset();
    QSqlDatabase::removeDatabase(QStringLiteral("inny"));
}

TEST_F(Schemat, MissingFileIsReportedAndNotCreated)
{
    const QString plik = testenv::home() + QStringLiteral("/brak.rec");
    testenv::dialogs().expectMessage();
    EXPECT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::BrakPliku);
    EXPECT_EQ(testenv::dialogs().texts(), QStringList{"Brak pliku z danymi. Utwórz nowy plik!"});
    EXPECT_FALSE(QFile::exists(plik));
}

TEST_F(Schemat, MissingRegisterTableClosesTheConnection)
{
    const QString plik = testenv::copyTemplate();
    {
        jet::Database db;
        db.open(plik);
        db.execute("drop table LEKARZE");
        db.close();
    }
    // The probe passes (eskierowania exists), the prescriber query fails.
    testenv::dialogs().expectMessage();
    EXPECT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Blad);
    EXPECT_FALSE(dm.ADOBaza.isOpen());
}

TEST_F(Schemat, ReconnectingClosesTheOpenConnectionFirst)
{
    const QString a = testenv::copyTemplate("a.rec");
    ASSERT_EQ(dm.PolaczZPlikiem(a), TDataModuleFak::WynikPolaczenia::Polaczono);
    testenv::dialogs().expectMessage();
    EXPECT_EQ(dm.PolaczZPlikiem(testenv::home() + "/nie-ma.rec"), TDataModuleFak::WynikPolaczenia::BrakPliku);
    EXPECT_FALSE(dm.ADOBaza.isOpen());
    EXPECT_FALSE(dm.ADOQueryJednostki.active());
}

} // namespace
