// PESEL, REGON, number-form and branch-code checks; sex letter and age.
#include "data/DataCzas.h"
#include "data/Walidatory.h"

#include <gtest/gtest.h>

namespace {

// ----- PESEL ----------------------------------------------------------------------------------

struct PeselOk {
    const char* pesel;
    QDate data;
    int plec;
};

class PeselPoprawny : public ::testing::TestWithParam<PeselOk> {};

// 44051401359: S = 1*4 + 3*4 + 7*0 + 9*5 + 1*1 + 3*4 + 7*0 + 9*1 + 1*3 + 3*5
//                 = 4 + 12 + 0 + 45 + 1 + 12 + 0 + 9 + 3 + 15 = 101, r = 1, check digit 10 - 1 = 9.
TEST_P(PeselPoprawny, DajeDateIPlec)
{
    const PeselOk& p = GetParam();
    int dzien = -7, plec = -7;
    ASSERT_EQ(SprawdzPesel(QString::fromLatin1(p.pesel), dzien, plec), 1);
    EXPECT_EQ(dzien, dataczas::dayNumber(p.data));
    EXPECT_EQ(plec, p.plec);

    QDate d;
    ASSERT_EQ(SprawdzPesel(QString::fromLatin1(p.pesel), d, plec), 1);
    EXPECT_EQ(d, p.data);
}

INSTANTIATE_TEST_SUITE_P(Tabela, PeselPoprawny, ::testing::Values(
    PeselOk{"44051401359", QDate(1944, 5, 14), 1},
    PeselOk{"00222912325", QDate(2000, 2, 29), 0},   // month field 22: a leap day of 2000
    PeselOk{"99323100122", QDate(2099, 12, 31), 0},  // month field 32: December 2099
    PeselOk{"02070800014", QDate(1902, 7, 8), 1},
    PeselOk{"96022900006", QDate(1996, 2, 29), 0}));

TEST(Pesel, SumaPodzielnaPrzez10WymagaCyfry0)
{
    // 8503121280: S = 8 + 15 + 0 + 27 + 1 + 6 + 7 + 18 + 8 + 0 = 90, r = 0: the check digit is 0.
    int d = 0, p = 0;
    EXPECT_EQ(SprawdzPesel(QStringLiteral("85031212800"), d, p), 1);
    EXPECT_EQ(d, dataczas::dayNumber(QDate(1985, 3, 12)));
    EXPECT_EQ(p, 0);
    for (char c = '1'; c <= '9'; ++c)
        EXPECT_EQ(SprawdzPesel(QStringLiteral("8503121280") + QChar(c), d, p), -1) << c;
}

TEST(Pesel, ZlaCyfraKontrolna)
{
    int d = 0, p = 0;
    EXPECT_EQ(SprawdzPesel(QStringLiteral("44051401358"), d, p), -1);
    EXPECT_EQ(SprawdzPesel(QStringLiteral("44051401350"), d, p), -1);
}

TEST(Pesel, NieodczytanePolaZostajaNaRazieBledu)
{
    int d = 123, p = 5;
    EXPECT_EQ(SprawdzPesel(QStringLiteral("4405140135"), d, p), -1);
    EXPECT_EQ(d, 123);
    EXPECT_EQ(p, 5);
}

class PeselBledny : public ::testing::TestWithParam<const char*> {};

TEST_P(PeselBledny, Odrzucony)
{
    int d = 0, p = 0;
    EXPECT_EQ(SprawdzPesel(QString::fromUtf8(GetParam()), d, p), -1) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Tabela, PeselBledny, ::testing::Values(
    "", "4405140135", "440514013590", "44051401359 ", " 44051401359", "4405140135 ",
    "44-51401359", "4405140135X", "x4051401359", "44O51401359",
    // Month fields outside 1-12 and 21-32 (births before 1900 or after 2099, or no month),
    // each with the check digit its other digits need, so only the month can fail.
    "44130100007", "44200100007", "44330100003", "44400100003", "44410100004",
    "44520100008", "44810100006", "44920100000", "44000100001"));

TEST(Pesel, DataNiemozliwaMimoZgodnejCyfry)
{
    // Check digits made to fit, so only the date can fail. 31 April 1944: S = 58 -> 2.
    int d = 0, p = 0;
    EXPECT_EQ(SprawdzPesel(QStringLiteral("44043100002"), d, p), -1);
    // 29 February 1999: S = 83 -> 7. 30 February 2000 (month field 22): S = 35 -> 5.
    EXPECT_EQ(SprawdzPesel(QStringLiteral("99022900007"), d, p), -1);
    EXPECT_EQ(SprawdzPesel(QStringLiteral("00223000005"), d, p), -1);
}

// ----- REGON ----------------------------------------------------------------------------------

struct RegonCase {
    const char* regon;
    bool ok;
};

class Regon : public ::testing::TestWithParam<RegonCase> {};

TEST_P(Regon, Sprawdzony)
{
    EXPECT_EQ(SprawdzRegon(QString::fromLatin1(GetParam().regon)), GetParam().ok) << GetParam().regon;
}

// 123456785: S = 8*1 + 9*2 + 2*3 + 3*4 + 4*5 + 5*6 + 6*7 + 7*8 = 192, 192 mod 11 = 5.
// 100000014: S = 8*1 + 7*1 = 15, mod 11 = 4. 400000000: S = 32, mod 11 = 10, which counts as 0.
INSTANTIATE_TEST_SUITE_P(Tabela, Regon, ::testing::Values(
    RegonCase{"123456785", true},
    RegonCase{"123456784", false},
    RegonCase{"000000000", true},
    RegonCase{"100000014", true},
    RegonCase{"400000000", true},
    RegonCase{"40000000A", false},
    RegonCase{"", false},
    RegonCase{"12345678", false},
    RegonCase{"1234567850", false},
    RegonCase{"12345678512347", false},
    RegonCase{"12345 785", false},
    RegonCase{"A23456785", false},
    RegonCase{"123456785 ", false}));

TEST(Regon, ResztaDziesiecTylkoZZerem)
{
    // Every check digit but 0 fails when the remainder is 10.
    for (char c = '1'; c <= '9'; ++c)
        EXPECT_FALSE(SprawdzRegon(QStringLiteral("40000000") + QChar(c)));
}

// ----- number form, branch code, sex ---------------------------------------------------------

TEST(SameCyfry, TylkoCyfryAscii)
{
    const std::pair<const char*, bool> przypadki[] = {
        {"0123456789", true}, {"", true}, {"12 3", false}, {"12a", false}, {"-1", false}, {"+1", false},
        {"1.5", false},
        // Digits of other scripts are not digits of an identifier: Arabic-Indic, full-width, Devanagari.
        {"12\u0663", false}, {"\uFF11\uFF12", false}, {"\u0969", false}, {"\u00B2", false},
    };
    for (const auto& [tekst, wynik] : przypadki)
        EXPECT_EQ(SameCyfry(QString::fromUtf8(tekst)), wynik) << tekst;
    // A PESEL and a REGON with another script's digit are refused for the same reason.
    int data = 0, plec = 0;
    EXPECT_EQ(SprawdzPesel(QString::fromUtf8("4405140135\u0669"), data, plec), -1);
    EXPECT_FALSE(SprawdzRegon(QString::fromUtf8("12345678\u0665")));
}

// Characters a message could not show (a NUL ends it, an override turns it around) are written
// out; text, Polish letters and pairs of surrogates outside the BMP stay as they are.
TEST(ZnakiWidoczne, ZnakiSterujaceIFormatujaceWypisane)
{
    const std::pair<QString, QString> przypadki[] = {
        {QStringLiteral("202612") + QChar(0) + QStringLiteral("15"), QStringLiteral("202612\\x0015")},
        {QStringLiteral("\t\r\n\x1F\x7F"), QStringLiteral("\\x09\\x0D\\x0A\\x1F\\x7F")},
        {QStringLiteral("a\u0085b"), QStringLiteral("a\\x85b")},                       // C1 control
        {QStringLiteral("2026\u202E1512"), QStringLiteral("2026\\u202E1512")},         // right-to-left override
        {QStringLiteral("\u200B\u2028\u00AD"), QStringLiteral("\\u200B\\u2028\\xAD")},
        {QString(QChar(0xD800)) + QStringLiteral("1"), QStringLiteral("\\uD8001")},     // a lone half of a pair
        {QString::fromUcs4(U"x\U000E0001y"), QStringLiteral("x\\U000E0001y")},         // a tag, beyond the BMP
        {QString::fromUcs4(U"Łódź \U0001F600 ½\\x00"), QString::fromUcs4(U"Łódź \U0001F600 ½\\x00")},
        {QString(), QString()},
    };
    for (const auto& [tekst, widoczny] : przypadki)
        EXPECT_EQ(ZnakiWidoczne(tekst), widoczny) << widoczny.toStdString();
}

TEST(FormaNumeru, DlugoscIPrefiks)
{
    const QString reszta20 = QStringLiteral("12345678901234567890");
    EXPECT_TRUE(FormaNumeruRecepty(QStringLiteral("01") + reszta20));
    EXPECT_TRUE(FormaNumeruRecepty(QStringLiteral("02") + reszta20));
    EXPECT_TRUE(FormaNumeruRecepty(QStringLiteral("03") + reszta20));
    EXPECT_TRUE(FormaNumeruRecepty(QStringLiteral("07") + reszta20));
    EXPECT_FALSE(FormaNumeruRecepty(QStringLiteral("04") + reszta20));
    EXPECT_FALSE(FormaNumeruRecepty(QStringLiteral("00") + reszta20));
    EXPECT_FALSE(FormaNumeruRecepty(QStringLiteral("10") + reszta20));
    EXPECT_FALSE(FormaNumeruRecepty(QStringLiteral("01") + reszta20.left(19)));
    EXPECT_FALSE(FormaNumeruRecepty(QStringLiteral("01") + reszta20 + u'1'));
    EXPECT_FALSE(FormaNumeruRecepty(QString()));
    // Only the length and the prefix are looked at here.
    EXPECT_TRUE(FormaNumeruRecepty(QStringLiteral("01ABCDEFGHIJKLMNOPQRST")));
}

TEST(KodOddzialu, Tabela)
{
    const std::pair<const char*, bool> przypadki[] = {
        {"01", true}, {"1", true}, {"16", true}, {"17", false}, {"92", false}, {"93", true},
        {"94", true}, {"95", false}, {"96", false}, {"97", true}, {"98", true}, {"99", false},
        {"7", true}, {"07", true}, {" 7", true}, {"7 ", true}, {"0", false}, {"00", false},
        {"", false}, {"  ", false}, {"7x", false}, {"x7", false}, {"-7", false}, {"+7", false},
        // Only the first two characters count.
        {"071", true}, {"1 7", true}, {"17x", false}};
    for (const auto& [kod, ok] : przypadki)
        EXPECT_EQ(SprawdzKodOddzialu(QString::fromLatin1(kod)), ok) << '"' << kod << '"';
}

TEST(PlecZPeselu, DziesiatyZnak)
{
    EXPECT_EQ(PlecZPeselu(QStringLiteral("44051401359")), QStringLiteral("M"));
    EXPECT_EQ(PlecZPeselu(QStringLiteral("00222912324")), QStringLiteral("F"));
    EXPECT_EQ(PlecZPeselu(QStringLiteral("000000000X0")), QString());
    EXPECT_EQ(PlecZPeselu(QStringLiteral("4405140135")), QString());   // 10 characters
    EXPECT_EQ(PlecZPeselu(QString()), QString());
    // Only the 10th character decides; the rest need not be a PESEL.
    EXPECT_EQ(PlecZPeselu(QStringLiteral("abcdefghi8xyz")), QStringLiteral("F"));
}

// ----- age ------------------------------------------------------------------------------------

struct WiekCase {
    QDateTime od, do_;
    int lata, miesiace, dni;
};

class Wiek : public ::testing::TestWithParam<WiekCase> {};

TEST_P(Wiek, LiczyLataMiesiaceDni)
{
    const WiekCase& w = GetParam();
    int l = -1, m = -1, d = -1;
    EXPECT_TRUE(ObliczWiek(w.od, w.do_, l, m, d));
    EXPECT_EQ(l, w.lata);
    EXPECT_EQ(m, w.miesiace);
    EXPECT_EQ(d, w.dni);
}

QDateTime dt(int r, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(r, m, d), QTime(h, min, s));
}

INSTANTIATE_TEST_SUITE_P(Tabela, Wiek, ::testing::Values(
    WiekCase{dt(2000, 1, 1), dt(2000, 1, 1), 0, 0, 0},
    WiekCase{dt(2020, 5, 10), dt(2019, 5, 10), 0, 0, 0},                 // from later than to
    WiekCase{dt(2023, 1, 31), dt(2023, 2, 28), 0, 1, 0},                 // clamped to end of February
    WiekCase{dt(1980, 6, 15), dt(2024, 3, 20), 43, 9, 5},
    WiekCase{dt(1980, 6, 15, 12), dt(2024, 6, 15, 12), 44, 0, 0},
    WiekCase{dt(1980, 6, 15, 12), dt(2024, 6, 15, 11, 59, 59), 43, 11, 30}, // one second short
    WiekCase{dt(2000, 2, 29), dt(2001, 2, 28), 1, 0, 0},                 // 29 Feb + 1 year = 28 Feb
    // Months count from the birth date itself: never "3 years 12 months" before a leap birthday.
    WiekCase{dt(2000, 2, 29), dt(2004, 2, 28), 3, 11, 30},
    WiekCase{dt(2000, 2, 29), dt(2004, 2, 29), 4, 0, 0},
    WiekCase{dt(2024, 1, 31), dt(2024, 3, 1), 0, 1, 1}));               // 31 Jan + 1 month = 29 Feb

TEST(Wiek, ZDatami)
{
    int l = 0, m = 0, d = 0;
    ObliczWiek(QDate(2010, 12, 24), QDate(2024, 12, 23), l, m, d);
    EXPECT_EQ(l, 13);
    EXPECT_EQ(m, 11);
    EXPECT_EQ(d, 29);
}

} // namespace
