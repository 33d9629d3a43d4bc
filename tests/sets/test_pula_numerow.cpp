// Number pools: size, numbers left and stepping for ranges and lists, and the pool editor
// storing pools in D_PULE of a real data file.
#include "platform/jet/Dataset.h"
#include "sets/FormPulaDodaj.h"
#include "sets/PulaNumerow.h"
#include "support/TestEnv.h"
#include "ZestawyTestowe.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using zestawy::numer;

// A number with a wrong check digit.
QString zlaCyfra(qint64 biezaca)
{
    // Index 21 is the last of the 22 digits. Adding one modulo 10 gives a different digit each
    // time, 9 becoming 0, so the rest of the number stays valid.
    QString n = numer(biezaca);
    n[21] = QChar(u'0' + (n[21].digitValue() + 1) % 10);
    return n;
}

TEST(PulaNumerow, CheckOfOneNumber)
{
    const QString zly = QStringLiteral("Numer recepty musi być 22 cyfrowy. Dwie pierwsze cyfry to 01 lub 02 lub 07.");
    // An empty second text means that the number is accepted, with result 1 and no message. A
    // wrong prefix, a wrong length and a letter share one message, and a wrong check digit has its
    // own.
    const std::pair<QString, QString> przypadki[] = {
        {numer(5), QString()},
        {numer(5, "02"), QString()},
        {numer(5, "07"), QString()},
        {numer(5, "03"), QString()},                 // accepted, as by the number-form check
        {numer(5, "04"), zly},
        {numer(5).left(21), zly},
        {numer(5) + "1", zly},
        {numer(5).replace(10, 1, "x"), zly},
        {zlaCyfra(5), QStringLiteral("Błędna cyfra kontrolna!")},
    };
    for (const auto& [n, komunikat] : przypadki) {
        QString k;
        EXPECT_EQ(_PulaNumerow::SprawdzNumerRecepty(n, k), komunikat.isEmpty() ? 1 : -1) << n.toStdString();
        EXPECT_EQ(k, komunikat) << n.toStdString();
    }
    // The running number has twelve digits and does not fit in 32 bits. A text too short to
    // contain one gives 0.
    EXPECT_EQ(_PulaNumerow::NumerKolejny(numer(123456789012)), 123456789012);
    EXPECT_EQ(_PulaNumerow::NumerKolejny(QStringLiteral("0112")), 0);
}

TEST(PulaNumerow, SizeAndNumbersLeft)
{
    // The list is deliberately not in ascending order, because the position in the list decides
    // what is left, not the value: after 3 there is one more entry, 9.
    const QString lista = numer(7) + "," + numer(3) + "," + numer(9);
    // Fields are first, last, last used number and list, then the expected size and numbers left.
    // 100-199 is 199 - 100 + 1 = 100 numbers, and 199 - 150 = 49 are left after 150. A last used
    // number outside the range makes only the numbers left unknown, while wrong ends make both
    // unknown.
    const struct {
        QString p, o, b, lista;
        const char* ilosc;
        const char* pozostalo;
    } przypadki[] = {
        {numer(100), numer(199), "", "", "100", "100"},
        {numer(100), numer(100), "", "", "1", "1"},       // equal ends: one number
        {numer(100), numer(199), numer(100), "", "100", "99"},
        {numer(100), numer(199), numer(150), "", "100", "49"},
        {numer(100), numer(199), numer(199), "", "100", "0"},
        {numer(100), numer(199), numer(250), "", "100", "?"},
        {numer(199), numer(100), "", "", "?", "?"},
        {zlaCyfra(100), numer(199), "", "", "?", "?"},
        {numer(100, "04"), numer(199, "04"), "", "", "?", "?"},
        {"", "", "", lista, "3", "3"},                     // a list counts its entries
        {"", "", numer(3), lista, "3", "1"},
        {"", "", numer(9), lista, "3", "0"},
        {"", "", numer(8), lista, "3", "0"},               // a last used number not in the list
    };
    for (const auto& p : przypadki) {
        const _PulaNumerow pula(p.p, p.o, p.b, p.lista);
        EXPECT_EQ(pula.IloscNumerow(), QString::fromLatin1(p.ilosc)) << p.p.toStdString() << " " << p.b.toStdString();
        EXPECT_EQ(pula.PozostaloNumerow(), QString::fromLatin1(p.pozostalo))
            << p.p.toStdString() << " " << p.b.toStdString();
    }
}

// Steps the pool until it stops; the last used numbers it went through.
QStringList krokiNaprzod(_PulaNumerow pula)
{
    QStringList kroki;
    // The limit of ten steps ends the loop even if the pool never reports its end. The longest
    // expected run has three steps.
    for (int i = 0; i < 10 && pula.Nastepny(); ++i)
        kroki << pula.numerB;
    return kroki;
}

// Works on its own copy, like the forward helper, so one table entry serves both directions from
// the same starting point.
QStringList krokiWstecz(_PulaNumerow pula)
{
    QStringList kroki;
    for (int i = 0; i < 10 && pula.Poprzedni(); ++i)
        kroki << pula.numerB;
    return kroki;
}

TEST(PulaNumerow, SteppingForwardAndBack)
{
    const QString lista = numer(7) + "," + numer(3) + "," + numer(9);
    // Numbers of another series at the end: the steps stay in the first number's series.
    const QString innaSeria = numer(102, "01", "654321");
    // ... and one that differs in its prefix and in digit 21 as well.
    QString innyPrefiks = QStringLiteral("02123456000000000102") + QStringLiteral("5");
    // The check digit is calculated from the 21 digits before it, so it can be appended only after
    // digit 21 is in place.
    innyPrefiks += CyfraKontrolnaRecepty(innyPrefiks);
    // In a range the step back from the first number leads to an empty last used number, meaning
    // none used, and the next step is refused. A list stops at its first entry instead. With an
    // end from another series, the running number 102 still sets the limit, and the numbers keep
    // the form of the first one.
    const struct {
        const char* opis;
        _PulaNumerow pula;
        QStringList naprzod, wstecz;
    } przypadki[] = {
        {"from none", {numer(100), numer(102), ""}, {numer(100), numer(101), numer(102)}, {}},
        {"from the middle", {numer(100), numer(102), numer(101)}, {numer(102)}, {numer(100), ""}},
        {"at the end", {numer(100), numer(102), numer(102)}, {}, {numer(101), numer(100), ""}},
        {"one-number pool", {numer(100), numer(100), ""}, {numer(100)}, {}},
        {"last number of another series", {numer(100), innaSeria, numer(100)}, {numer(101), numer(102)}, {""}},
        {"last number of another prefix and digit 21", {numer(100), innyPrefiks, ""},
         {numer(100), numer(101), numer(102)}, {}},
        {"list", {"", "", numer(7), lista}, {numer(3), numer(9)}, {}},
        {"list, middle", {"", "", numer(3), lista}, {numer(9)}, {numer(7)}},
        {"number not in the list", {"", "", numer(8), lista}, {}, {}},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(krokiNaprzod(p.pula), p.naprzod) << p.opis;
        EXPECT_EQ(krokiWstecz(p.pula), p.wstecz) << p.opis;
    }
}

// Runs the real editor window against a copy of the data file with one added profile. The tests
// type and click as a user would, then read D_PULE to see what was stored.
class EdytorPuli : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(dm.PolaczZPlikiem(testenv::copyTemplate()), TDataModuleFak::WynikPolaczenia::Polaczono);
        ASSERT_TRUE(dm.WykonajSQL(QStringLiteral("insert into D_SWIAD (Nazwa1) values ('Gabinet')"), false));
        ASSERT_TRUE(dm.WykonajSQL(QStringLiteral("select * from D_SWIAD"), true));
        // A pool is stored for a profile, so the id is read from the file here and passed to the
        // editor by the tests.
        profil = dm.ADOQuery.asInteger(QStringLiteral("ids"));
        FormPulaDodaj = &okno;
    }
    // gtest calls this before the fixture is destroyed, so the global pointer is cleared while
    // okno still exists and is not left dangling.
    void TearDown() override { FormPulaDodaj = nullptr; }

    // Returns the stored pools in the order of their ids. The date is reduced to whether it is
    // valid, since the tests have no fixed value to compare it with.
    QList<QVariantMap> pule()
    {
        QList<QVariantMap> wynik;
        EXPECT_TRUE(dm.WykonajSQL(QStringLiteral("select * from D_PULE order by idpuli"), true));
        for (; !dm.ADOQuery.eof(); dm.ADOQuery.next()) {
            QVariantMap w;
            for (const char* k : {"idpuli", "id_profil", "numerP", "numerO", "numerB"})
                w[k] = dm.ADOQuery.asString(QString::fromLatin1(k));
            w["aktywna"] = dm.ADOQuery.asBoolean(QStringLiteral("aktywna"));
            w["data"] = dm.ADOQuery.asDateTime(QStringLiteral("data")).isValid();
            wynik << w;
        }
        return wynik;
    }

    // Sends key presses instead of setting the text, so the input filter and the counting work as
    // they do for a user. The fields are emptied first, because the keys would otherwise add to
    // the old number.
    void wpisz(const QString& pierwszy, const QString& ostatni)
    {
        okno.AdvEditNazwaNumer1->clear();
        okno.AdvEditNazwaNumerO->clear();
        QTest::keyClicks(okno.AdvEditNazwaNumer1, pierwszy);
        QTest::keyClicks(okno.AdvEditNazwaNumerO, ostatni);
    }

    TDataModuleFak dm;
    // The window is built together with the fixture, before SetUp opens the data file, so its
    // constructor must manage without a connection.
    TFormPulaDodaj okno;
    int profil = 0;
};

TEST_F(EdytorPuli, TypingCountsAndStepping)
{
    okno.NowaPulaProfilu(profil);
    QTest::keyClicks(okno.AdvEditNazwaNumer1, QStringLiteral("01ab"));
    EXPECT_EQ(okno.AdvEditNazwaNumer1->text(), QStringLiteral("01")); // digits only
    // Two digits are no complete number, so the size stays unknown until both ends are valid.
    EXPECT_EQ(okno.AdvEditLiczbaRecept->text(), QStringLiteral("?"));
    wpisz(numer(100), numer(102));
    EXPECT_EQ(okno.AdvEditLiczbaRecept->text(), QStringLiteral("3"));
    EXPECT_EQ(okno.AdvEditLiczbaDoWydruku->text(), QStringLiteral("3"));
    EXPECT_TRUE(okno.SpeedButtonNext->isEnabled());

    const QString po[] = {numer(100), numer(101), numer(102)};
    const char* pozostalo[] = {"2", "1", "0"};
    // Each click uses up one number: the last used one goes 100, 101, 102 while 2, 1 and 0 are
    // left.
    for (int i = 0; i < 3; ++i) {
        okno.SpeedButtonNext->click();
        EXPECT_EQ(okno.AdvEditNumerB->text(), po[i]);
        EXPECT_EQ(okno.AdvEditLiczbaDoWydruku->text(), QString::fromLatin1(pozostalo[i]));
    }
    EXPECT_FALSE(okno.SpeedButtonNext->isEnabled()); // the last number is reached
    // Two steps back from 102 reach 100. The pool class alone would allow one more step, to no
    // used number, but the editor switches the button off before that.
    okno.SpeedButtonPrev->click();
    okno.SpeedButtonPrev->click();
    EXPECT_EQ(okno.AdvEditNumerB->text(), numer(100));
    EXPECT_FALSE(okno.SpeedButtonPrev->isEnabled()); // a new pool stops at its first number

    // 21 digits get their check digit.
    wpisz(numer(100).left(21), numer(102).left(21));
    okno.SpeedButton1Click();
    EXPECT_EQ(okno.AdvEditNazwaNumer1->text(), numer(100));
    EXPECT_EQ(okno.AdvEditNazwaNumerO->text(), numer(102));
    EXPECT_TRUE(testenv::dialogs().texts().isEmpty());
}

TEST_F(EdytorPuli, SaveRefusesWrongNumbersAndDuplicates)
{
    okno.NowaPulaProfilu(profil);
    // The length of each end is checked with its own message. Reversed ends and a wrong check
    // digit share a general one.
    const struct {
        QString p, o, komunikat;
    } bledy[] = {
        {numer(1).left(21), numer(5), "Numer pierwszej recepty musi zawierać 22 cyfry!"},
        {numer(1), numer(5).left(20), "Numer ostatniej recepty musi zawierać 22 cyfry!"},
        {numer(5), numer(1), "Błędne numery recept!"},
        {zlaCyfra(1), numer(5), "Błędne numery recept!"},
    };
    for (const auto& b : bledy) {
        // The recorded texts are cleared in each round, so the comparison below sees the message
        // of this click alone.
        testenv::dialogs().clear();
        wpisz(b.p, b.o);
        // The answer must be arranged before the click, because the message opens and is answered
        // while the click is still being handled.
        testenv::dialogs().expectMessage();
        okno.Button3->click();
        EXPECT_EQ(testenv::dialogs().texts(), QStringList{b.komunikat});
    }
    EXPECT_TRUE(pule().isEmpty());

    testenv::dialogs().clear();
    wpisz(numer(1), numer(5));
    // One step from an unused pool makes its first number the last used one, so numerB is stored
    // as 1 and not left empty.
    okno.SpeedButtonNext->click();
    okno.AdvOfficeCheckBoxAktywna->setChecked(false);
    okno.Button3->click();
    const QList<QVariantMap> zapisane = pule();
    ASSERT_EQ(zapisane.size(), 1);
    EXPECT_EQ(zapisane[0]["id_profil"].toInt(), profil);
    EXPECT_EQ(zapisane[0]["numerP"].toString(), numer(1));
    EXPECT_EQ(zapisane[0]["numerO"].toString(), numer(5));
    EXPECT_EQ(zapisane[0]["numerB"].toString(), numer(1));
    EXPECT_FALSE(zapisane[0]["aktywna"].toBool());
    EXPECT_TRUE(zapisane[0]["data"].toBool());

    // The same first or last number again.
    for (const auto& [p, o] : {std::pair{numer(1), numer(9)}, {numer(0), numer(5)}}) {
        testenv::dialogs().clear();
        // 1-9 repeats the first number of the stored pool and 0-5 the last. One equal end is
        // enough for a refusal, although neither range equals 1-5.
        wpisz(p, o);
        testenv::dialogs().expectMessage();
        okno.Button3->click();
        EXPECT_EQ(testenv::dialogs().texts(),
                  QStringList{"Pula o numerze: " + p + " - " + o + " jest już w bazie danych!"});
    }
    EXPECT_EQ(pule().size(), 1);
}

TEST_F(EdytorPuli, ProfileThatIsGoneIsReportedNotThrown)
{
    // No profile has this id, and the editor still opens. The failure appears when the pool is
    // saved, as a message and without a stored row.
    okno.NowaPulaProfilu(profil + 1000);
    wpisz(numer(1), numer(5));
    testenv::dialogs().expectMessage();
    okno.Button3->click();
    ASSERT_EQ(testenv::dialogs().texts().size(), 1);
    // Only the beginning of the message is fixed here, so the text after it may vary.
    EXPECT_TRUE(testenv::dialogs().texts().first().startsWith("Nie można zapisać puli numerów w bazie danych!"));
    EXPECT_TRUE(pule().isEmpty());
}

TEST_F(EdytorPuli, ChangeModeStepsBackOnlyToTheStoredNumberAndSavesIt)
{
    okno.NowaPulaProfilu(profil);
    wpisz(numer(10), numer(20));
    okno.SpeedButtonNext->click();
    okno.SpeedButtonNext->click(); // last used: 11
    okno.Button3->click();
    const int id = pule().first()["idpuli"].toInt();

    // A second window loads the pool from the file, so its limit for stepping back comes from the
    // stored number and not from the clicks made in the first window.
    TFormPulaDodaj zmiana;
    ASSERT_TRUE(zmiana.OtworzPule(id));
    EXPECT_FALSE(zmiana.NowaPula);
    EXPECT_EQ(zmiana.NumerBZapisany, numer(11));
    // 10-20 holds 11 numbers, and with 11 as the last used one 20 - 11 = 9 are left.
    EXPECT_EQ(zmiana.AdvEditLiczbaRecept->text(), QStringLiteral("11"));
    EXPECT_EQ(zmiana.AdvEditLiczbaDoWydruku->text(), QStringLiteral("9"));
    EXPECT_FALSE(zmiana.SpeedButtonPrev->isEnabled());
    // A disabled button ignores click(), so the handler is called directly to show that it checks
    // the limit itself.
    zmiana.SpeedButtonPrevClick(); // refused even when called
    EXPECT_EQ(zmiana.AdvEditNumerB->text(), numer(11));
    // The steps go 11, 12, 13 and back to 12. Going back is allowed again because 13 lies beyond
    // the stored 11.
    zmiana.SpeedButtonNext->click();
    zmiana.SpeedButtonNext->click();
    zmiana.SpeedButtonPrev->click();
    EXPECT_EQ(zmiana.AdvEditNumerB->text(), numer(12));
    zmiana.Button3->click();
    // Saving changes the existing row: there is still one pool, and its own numbers are not
    // reported as a duplicate.
    EXPECT_EQ(pule().first()["numerB"].toString(), numer(12));
    EXPECT_EQ(pule().size(), 1);
    // Opening a pool that does not exist returns false and shows no message, as the check on the
    // dialogs below confirms.
    EXPECT_FALSE(zmiana.OtworzPule(id + 1));
    EXPECT_TRUE(testenv::dialogs().texts().isEmpty());
}

} // namespace
