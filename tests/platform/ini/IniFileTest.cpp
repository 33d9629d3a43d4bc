// Reading and writing the settings file: names, quoting, numbers, code pages, and writes that
// leave the rest of the file alone.
#include "platform/ini/IniFile.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// VELSANO_FIXTURES must be a string literal defined by the build, since it is joined with the
// folder name at compile time.
QString here(const QString& name)
{
    return QStringLiteral(VELSANO_FIXTURES "/ini/") + name;
}

// Bytes are read without text translation, so line ends and encodings can be compared exactly. A
// file that cannot be opened gives an empty array, the same as an empty file.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The function is void because ASSERT leaves it with a plain return. That ends only this helper:
// the calling test goes on after a failure here.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A copy of a fixture in the test's home, so writes never touch the checked-in file.
QString copyOf(const QString& name)
{
    // QFile::copy does not overwrite, so a target that already exists fails the check.
    const QString target = testenv::path(name);
    EXPECT_TRUE(QFile::copy(here(name), target));
    // The copy takes over the fixture's permissions; a read-only checkout would otherwise make the
    // later writes fail.
    QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return target;
}

// Owner, group and others; the "user" bits only repeat the owner's for the current user.
QFileDevice::Permissions modeOf(const QString& path)
{
    // The masked bits depend on who runs the test, so leaving them in would make the comparisons
    // with plain owner, group and other bits fail.
    return QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

// Section names, keys and values here hold Polish letters in UTF-8, which a Latin-1 conversion
// would spoil.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(IniFileRead, FixtureStrings)
{
    const ini::IniFile file(copyOf(QStringLiteral("sample.ini")));
    struct Case { const char* section; const char* key; const char* def; const char* expected; };
    // The default "-" differs from the stored values, so a result of "-" shows that the key was
    // not found, while "" shows a key that is there with nothing in it.
    const Case cases[] = {
        {"Ogólne", "Lekarz", "-", "Anna Kowalska"},
        {"OGÓLNE", "lekarz", "-", "Anna Kowalska"},     // names ignore letter case...
        {"ogólne", "miasto", "-", "Łódź"},              // ...and blanks around names and values
        {"  Ogólne ", " Miasto ", "-", "Łódź"},
        {"żółta SEKCJA", "KLUCZ", "-", "wartość"},      // Polish capitals fold too
        {"Ogólne", "Cytat", "-", "  z blankami  "},    // one pair of quotes removed, inside kept
        {"Ogólne", "Apostrof", "-", "pojedyncze"},
        {"Ogólne", "NIEDOMKNIĘTY", "-", "\"tylko z lewej"},
        {"Ogólne", "Mieszane", "-", "\"a'"},
        {"Ogólne", "Znak", "-", "\""},                  // a lone mark is not a pair
        {"Ogólne", "Puste", "-", ""},                   // present but empty is not the default
        {"Ogólne", "Jeden", "-", ""},
        {"DRUKARKA", "Nazwa", "-", "HP LaserJet"},
        {"drukarka", "margines lewy", "-", "15"},
        {"DRUKARKA", ";Kopie", "-", "-"},               // comments are not keys
        {"DRUKARKA", "Kopie", "brak", "brak"},          // nor do keys leak between sections
        {"Ogólne", "Brak", "domyślna", "domyślna"},
        {"Nie ma", "Lekarz", "domyślna", "domyślna"},
        {"Ogólne", "", "domyślna", "domyślna"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " / " + c.key);
        EXPECT_EQ(file.readString(u(c.section), u(c.key), u(c.def)), u(c.expected));
    }
}

TEST(IniFileRead, FixtureNumbersAndFlags)
{
    const ini::IniFile file(copyOf(QStringLiteral("sample.ini")));
    struct Case { const char* key; int def; int expected; };
    // The default varies so that it cannot be mistaken for the number read: 0 against a default of
    // 5 was really read, while 99 for the empty value and 42 for the absent key are the defaults
    // handed back.
    const Case ints[] = {
        {"Kopie", -1, 3},   {"Hex", -1, 26},       {"Dolar", -1, 26},    {"Ujemna", -1, -12},
        {"Za_duża", -1, -1}, {"NieLiczba", -1, -1}, {"Lekarz", -1, -1},   {"Puste", 99, 99},
        {"Tak", 0, 7},      {"Wyłączone", 5, 0},    {"Brak", 42, 42},
    };
    for (const Case& c : ints) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(file.readInteger(u("ogólne"), u(c.key), c.def), c.expected);
    }
    struct Flag { const char* key; bool expectedWithFalse; bool expectedWithTrue; };
    // Each key is read with both defaults. Equal results mean that the value decided, as 7 is true
    // and 0 is false both times; results that follow the default mean that the value is no number
    // or is absent.
    const Flag flags[] = {
        {"Tak", true, true},        {"Kopie", true, true},       {"Wyłączone", false, false},
        {"NieLiczba", false, true}, {"Puste", false, true},       {"Brak", false, true},
    };
    for (const Flag& f : flags) {
        SCOPED_TRACE(f.key);
        EXPECT_EQ(file.readBool(u("Ogólne"), u(f.key), false), f.expectedWithFalse);
        EXPECT_EQ(file.readBool(u("Ogólne"), u(f.key), true), f.expectedWithTrue);
    }
}

TEST(IniFileRead, FixtureExistence)
{
    const ini::IniFile file(copyOf(QStringLiteral("sample.ini")));
    EXPECT_TRUE(file.sectionExists(u("ogólne")));
    EXPECT_TRUE(file.sectionExists(u("Żółta Sekcja")));
    EXPECT_FALSE(file.sectionExists(u("Ogólne2")));
    // A key with an empty value exists, though readInteger and readBool give the default for it.
    EXPECT_TRUE(file.valueExists(u("Ogólne"), u("puste")));
    EXPECT_TRUE(file.valueExists(u("Ogólne"), u("MIASTO")));
    // This key belongs to the other section, DRUKARKA, and must not be found from here.
    EXPECT_FALSE(file.valueExists(u("Ogólne"), u("Nazwa")));
    EXPECT_FALSE(file.valueExists(u("DRUKARKA"), u(";Kopie")));
    EXPECT_FALSE(file.valueExists(u("Brak"), u("Lekarz")));
}

TEST(IniFileRead, Cp1250FileFromTheOldProgram)
{
    // Sanity check of the fixture itself: it must not be valid UTF-8.
    const QByteArray raw = readBytes(here(QStringLiteral("sample-cp1250.ini")));
    // The letter d is written as \x64 because a plain d after \xF3 would be read as one more hex
    // digit of that escape.
    ASSERT_TRUE(raw.contains("\xA3\xF3\x64\x9F")); // "Łódź" in windows-1250

    const ini::IniFile file(copyOf(QStringLiteral("sample-cp1250.ini")));
    EXPECT_EQ(file.readString(u("Przychodnia"), u("Miasto"), {}), u("Łódź"));
    EXPECT_EQ(file.readString(u("PRZYCHODNIA"), u("Ulica"), {}), u("Świętokrzyska 5"));
    EXPECT_EQ(file.readInteger(u("Ustawienia"), u("Kopie"), 0), 2);

    // Writing stores the whole file as UTF-8; the old values still read the same.
    ini::IniFile writable(file.path());
    ASSERT_TRUE(writable.writeString(u("Przychodnia"), u("Lekarz"), u("Żaneta Ćwik")));
    // The whole file is compared: the CR LF ends stay, the new key follows the last one of its
    // section, and the letters of the untouched lines are now UTF-8.
    EXPECT_EQ(readBytes(file.path()),
              u("[Przychodnia]\r\nMiasto=Łódź\r\nUlica=Świętokrzyska 5\r\nLekarz=Żaneta Ćwik\r\n"
                "[Ustawienia]\r\nKopie=2\r\n").toUtf8());
    // This object was made while the file was still in windows-1250. Decoding the rewritten bytes
    // by a remembered code page would give other letters.
    EXPECT_EQ(file.readString(u("Przychodnia"), u("Miasto"), {}), u("Łódź"));
}

TEST(IniFileRead, ContentTable)
{
    // Longer than the 2047 characters a read value may have. The quoted row expects 2047 x's as
    // well, so the quotes do not count towards the limit: cutting first would leave an opening
    // quote without its partner.
    const QString longValue(3000, QLatin1Char('x'));
    struct Case { QByteArray content; const char* section; const char* key; const char* def; QString expected; };
    // Sections of the same name act as one when read: the first k found wins, yet j is still found
    // in the later part. Only the first '=' separates, so "k==v=w" has the value "=v=w". Blanks
    // are trimmed outside the quotes and kept inside them.
    const Case cases[] = {
        {"\xEF\xBB\xBF[A]\nk=bom\n", "A", "k", "-", u("bom")},                    // BOM skipped
        {"[A]\nk=first\nk=second\n", "A", "k", "-", u("first")},
        {"[A]\nk=one\n[B]\n[a]\nk=two\nj=three\n", "A", "k", "-", u("one")},
        {"[A]\nk=one\n[B]\n[a]\nj=three\n", "A", "j", "-", u("three")},        // repeated section
        {"k=outside\n[A]\n", "A", "k", "-", u("-")},                          // no section: ignored
        {"[A]\nk==v=w\n", "A", "k", "-", u("=v=w")},
        {"[A]\n\tk\t=\t'  x '\t\n", "A", "k", "-", u("  x ")},
        {"[A]\nk=\"'\"\n", "A", "k", "-", u("'")},
        {"[A]\nk=\"\"x\"\"\n", "A", "k", "-", u("\"x\"")},                        // only one pair
        {"[A]\r\nk=crlf\r\n", "A", "k", "-", u("crlf")},
        {"[A]\nk=no line end", "A", "k", "-", u("no line end")},
        {"[ A ] ; note\nk=v\n", "a", "k", "-", u("v")},
        {"[A]\n=nameless\n", "A", "", "-", u("-")},
        {"[A]\nk\n", "A", "k", "-", u("-")},                                  // no '=': not a key
        {"[A]\nk=" + longValue.toLatin1() + "\n", "A", "k", "-", longValue.left(2047)},
        {"[A]\nk=\"" + longValue.toLatin1() + "\"\n", "A", "k", "-", longValue.left(2047)},
        {"", "A", "k", "pusty plik", u("pusty plik")},
    };
    const QString path = testenv::path(QStringLiteral("table.ini"));
    for (const Case& c : cases) {
        // The beginning is enough to tell the rows apart and keeps the 3000-character values out
        // of the messages.
        SCOPED_TRACE(c.content.left(60).toStdString());
        writeBytes(path, c.content);
        EXPECT_EQ(ini::IniFile(path).readString(u(c.section), u(c.key), u(c.def)), c.expected);
    }
}

TEST(IniFileRead, IntegerTable)
{
    struct Case { const char* value; int expected; };
    // The default must not be the expected number of a valid row, because the flag checks below
    // take a result equal to it as "not a number".
    const int def = -5;
    // Hex digits fill 32 bits and are then read as signed: $FFFFFFFF is -1, while 0x100000000
    // needs a 33rd bit and gives the default. Decimals must fit an int. A sign goes only directly
    // before decimal digits, and digits of other scripts do not count. The lowest int is written
    // as -2147483647 - 1 because 2147483648 alone does not fit an int.
    const Case cases[] = {
        {"42", 42},           {"+42", 42},           {"-42", -42},        {"  42  ", 42},
        {"007", 7},           {"0x1A", 26},          {"0X1a", 26},        {"$1A", 26},
        {"0x7FFFFFFF", 2147483647}, {"$FFFFFFFF", -1}, {"0x100000000", def},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", def},  {"-2147483649", def},  {"99999999999999999999", def},
        {"", def},            {"0x", def},           {"$", def},          {"-", def},
        {"12abc", def},       {"1.5", def},          {"1 2", def},        {"- 1", def},
        {"--1", def},         {"0x-1", def},         {"$+1", def},        {"0x1G", def},
        {"abc", def},         {"'7'", 7},            {"\"0x10\"", 16},    {"٣", def},
    };
    const QString path = testenv::path(QStringLiteral("numbers.ini"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        writeBytes(path, QByteArray("[N]\nv=") + c.value + "\n");
        const ini::IniFile file(path);
        EXPECT_EQ(file.readInteger(QStringLiteral("N"), QStringLiteral("v"), def), c.expected);
        // Flags are numbers too: any non-zero number is true, anything else the default.
        const bool number = c.expected != def;
        // For "abc" the result is false here and true in the next check, following the default;
        // for "42" it is true in both.
        EXPECT_EQ(file.readBool(QStringLiteral("N"), QStringLiteral("v"), false), number && c.expected != 0);
        EXPECT_EQ(file.readBool(QStringLiteral("N"), QStringLiteral("v"), true), !number || c.expected != 0);
    }
}

TEST(IniFileRead, UnreadableGivesDefaults)
{
    const QString missing = testenv::home() + QStringLiteral("/nope/settings.ini");
    const QString folder = testenv::home() + QStringLiteral("/a-folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    // One path lies in a folder that does not exist, the other is itself a folder. Neither can be
    // read as a file, and both must act like an empty one.
    for (const QString& path : {missing, folder}) {
        const ini::IniFile file(path);
        EXPECT_EQ(file.readString(u("A"), u("k"), u("def")), u("def"));
        EXPECT_EQ(file.readInteger(u("A"), u("k"), 17), 17);
        EXPECT_TRUE(file.readBool(u("A"), u("k"), true));
        EXPECT_FALSE(file.valueExists(u("A"), u("k")));
        EXPECT_FALSE(file.sectionExists(u("A")));
    }
}

TEST(IniFileWrite, ChangesOnlyTheOneLine)
{
    const QString path = copyOf(QStringLiteral("sample.ini"));
    const QByteArray before = readBytes(path);
    ini::IniFile file(path);

    // The key keeps its spelling and its blanks around '='; only the value changes.
    ASSERT_TRUE(file.writeString(u("drukarka"), u("NAZWA"), u("Canon i-SENSYS")));
    // The expected bytes are carried from step to step, so each comparison also shows that the
    // earlier changes survived. If a pattern were not in the fixture, replace would change nothing
    // and the comparison would fail.
    QByteArray expected = before;
    expected.replace("Nazwa = HP LaserJet\r\n", "Nazwa = Canon i-SENSYS\r\n");
    EXPECT_EQ(readBytes(path), expected);

    ASSERT_TRUE(file.writeInteger(u("OGÓLNE"), u("miasto"), -7));
    // The blanks between '=' and the value stay, but those after the old value go with it. The
    // section and key are given in another letter case than in the file, and the file's spelling
    // is kept.
    expected.replace(u("  MIASTO  =   Łódź   \r\n").toUtf8(), "  MIASTO  =   -7\r\n");
    EXPECT_EQ(readBytes(path), expected);

    ASSERT_TRUE(file.writeBool(u("Ogólne"), u("Puste"), true));
    // A flag is stored as the number 1 or 0, which is what readBool understands.
    expected.replace("Puste=\r\n", "Puste=1\r\n");
    EXPECT_EQ(readBytes(path), expected);

    // A new key lands at the end of its section, before the blank line that ends it.
    ASSERT_TRUE(file.writeString(u("Ogólne"), u("Nowy Klucz"), u("ąę")));
    // The pattern takes in the blank line after the last key, so the new line must stand before
    // it, with the file's own CR LF.
    expected.replace("Znak=\"\r\n\r\n", u("Znak=\"\r\nNowy Klucz=ąę\r\n\r\n").toUtf8());
    EXPECT_EQ(readBytes(path), expected);

    // Reading through the object that wrote must show the new values, again in any letter case.
    EXPECT_EQ(file.readString(u("DRUKARKA"), u("Nazwa"), {}), u("Canon i-SENSYS"));
    EXPECT_EQ(file.readInteger(u("Ogólne"), u("Miasto"), 0), -7);
    EXPECT_TRUE(file.readBool(u("Ogólne"), u("Puste"), false));
    EXPECT_EQ(file.readString(u("ogólne"), u("nowy klucz"), {}), u("ąę"));
}

TEST(IniFileWrite, PlacementTable)
{
    struct Case { QByteArray before; const char* section; const char* key; const char* value; QByteArray after; };
    // A changed line keeps its own ending, even a missing one: "[A]\nx=1" becomes "[A]\nx=2". An
    // added line gets an ending, and so does an unended line before it. A new section is set off
    // by one blank line, not doubled if there is one and left out in an empty file. With a
    // repeated key the first is changed, the one that reading returns. CR and LF inside a value
    // each become a blank, hence two blanks between "two" and "lines".
    const Case cases[] = {
        {"[A]\nx=1\n\n[B]\ny=2\n", "A", "z", "3", "[A]\nx=1\nz=3\n\n[B]\ny=2\n"},
        {"[A]\nx=1\n;comment\n\n\n", "a", "z", "3", "[A]\nx=1\n;comment\nz=3\n\n\n"},
        {"[A]\n\n", "A", "z", "3", "[A]\nz=3\n\n"},
        {"[A]", "A", "z", "3", "[A]\nz=3\n"},
        {"[A]\nx=1", "A", "z", "3", "[A]\nx=1\nz=3\n"},
        {"[A]\nx=1", "A", "x", "2", "[A]\nx=2"},
        {"[A]\nx=1\n", "B", "y", "2", "[A]\nx=1\n\n[B]\ny=2\n"},
        {"[A]\nx=1\n\n", "B", "y", "2", "[A]\nx=1\n\n[B]\ny=2\n"},
        {"[A]\nx=1", "B", "y", "2", "[A]\nx=1\n\n[B]\ny=2\n"},
        {"", "B", "y", "2", "[B]\ny=2\n"},
        {"[A]\r\nx=1\r\n", "A", "x", "5", "[A]\r\nx=5\r\n"},
        {"[A]\r\nx=1\r\n", "C", "k", "v", "[A]\r\nx=1\r\n\r\n[C]\r\nk=v\r\n"},
        {"[A]\nx=1\r\n", "A", "y", "2", "[A]\nx=1\r\ny=2\r\n"},                     // mixed ends kept
        {"[a]\n  KEY = old\n", "A", "key", "new", "[a]\n  KEY = new\n"},
        {"x=1\n[A]\n", "A", "x", "2", "x=1\n[A]\nx=2\n"},                            // outside key untouched
        {"[A]\nk=1\n[a]\nk=2\n", "A", "k", "9", "[A]\nk=9\n[a]\nk=2\n"},
        {"[A]\nj=1\n[a]\nk=2\n", "A", "k", "9", "[A]\nj=1\n[a]\nk=9\n"},
        {"[A]\n;k=1\n", "A", "k", "2", "[A]\n;k=1\nk=2\n"},
        {"[A]\nk=1\n", "A", "k", "", "[A]\nk=\n"},
        {"[A]\nk=1\n", "A", "k", "  blanks kept  ", "[A]\nk=  blanks kept  \n"},
        {"[A]\nk=1\n", "A", "k", "two\r\nlines", "[A]\nk=two  lines\n"},           // no line injection
        {"\xEF\xBB\xBF[A]\nx=1\n", "A", "x", "2", "[A]\nx=2\n"},                     // written without BOM
        {"[A]\nk=1\n", " A ", " k ", "2", "[A]\nk=2\n"},
    };
    const QString path = testenv::path(QStringLiteral("placement.ini"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.toStdString() + " <- " + c.section + "." + c.key);
        writeBytes(path, c.before);
        // A new object for each row, made after the file has been rewritten, so nothing from the
        // row before can play a part.
        ini::IniFile file(path);
        ASSERT_TRUE(file.writeString(u(c.section), u(c.key), u(c.value)));
        EXPECT_EQ(readBytes(path), c.after);
    }
}

TEST(IniFileWrite, CreatesMissingFile)
{
    const QString path = testenv::home() + QStringLiteral("/nowy.ini");
    // The test is about creation, so a file left from elsewhere must stop it here.
    ASSERT_FALSE(QFile::exists(path));
    ini::IniFile file(path);
    EXPECT_EQ(file.path(), path);
    // The three writes cover the three ways a file grows: file and section created together, a key
    // added to a section, and a second section set off by a blank line. With no earlier line ends
    // to follow, LF is used.
    ASSERT_TRUE(file.writeString(u("Ogólne"), u("Miasto"), u("Łódź")));
    ASSERT_TRUE(file.writeInteger(u("Ogólne"), u("Kopie"), 2));
    ASSERT_TRUE(file.writeBool(u("Wydruk"), u("Podgląd"), false));
    EXPECT_EQ(readBytes(path), u("[Ogólne]\nMiasto=Łódź\nKopie=2\n\n[Wydruk]\nPodgląd=0\n").toUtf8());
    // It may hold passwords: nobody but its owner reads a new one.
    EXPECT_EQ(modeOf(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A second object on the same file sees every write at once.
    const ini::IniFile other(path);
    EXPECT_EQ(other.readString(u("OGÓLNE"), u("MIASTO"), {}), u("Łódź"));
    EXPECT_EQ(other.readInteger(u("Ogólne"), u("Kopie"), 0), 2);
    EXPECT_FALSE(other.readBool(u("Wydruk"), u("Podgląd"), true));
}

TEST(IniFileWrite, KeepsThePermissionsOfAnExistingFile)
{
    const QString path = testenv::path(QStringLiteral("shared.ini"));
    writeBytes(path, "[A]\nk=1\n");
    // Wider than the owner-only mode a new file gets, so a write that put a freshly made file in
    // place of the old one without restoring its mode would show.
    const auto shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path, shared));
    // The object is gone after this line, so the value has to be in the file by the time the call
    // returns.
    ASSERT_TRUE(ini::IniFile(path).writeString(u("A"), u("k"), u("2")));
    EXPECT_EQ(readBytes(path), QByteArray("[A]\nk=2\n"));
    EXPECT_EQ(modeOf(path), shared);
}

TEST(IniFileWrite, FailsWithoutTouchingAnything)
{
    const QString noFolder = testenv::home() + QStringLiteral("/missing/settings.ini");
    const QString folder = testenv::home() + QStringLiteral("/is-a-folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The first path has no parent folder and the second is taken by a folder; in both cases the
    // write must report false.
    for (const QString& path : {noFolder, folder}) {
        SCOPED_TRACE(path.toStdString());
        ini::IniFile file(path);
        EXPECT_FALSE(file.writeString(u("A"), u("k"), u("v")));
        EXPECT_FALSE(file.writeInteger(u("A"), u("k"), 1));
        EXPECT_FALSE(file.writeBool(u("A"), u("k"), true));
    }
    // A failed write must not create the folder it lacked.
    EXPECT_FALSE(QFileInfo::exists(testenv::home() + QStringLiteral("/missing")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QDir(folder).isEmpty());
    // The pattern asks for at least one character after the folder's name, so the folder itself
    // does not match but a temporary file left beside it under a longer name would. Hidden entries
    // are listed too.
    EXPECT_TRUE(QDir(testenv::home()).entryList({QStringLiteral("is-a-folder?*")}, QDir::AllEntries | QDir::Hidden).isEmpty());

    // A key or section without a name is refused rather than written as a broken line.
    const QString path = testenv::path(QStringLiteral("names.ini"));
    writeBytes(path, "[A]\nk=1\n");
    ini::IniFile file(path);
    // Names are trimmed, so a key made only of blanks is a key without a name.
    EXPECT_FALSE(file.writeString(u("A"), u("  "), u("v")));
    EXPECT_FALSE(file.writeString(QString(), u("k"), u("v")));
    // Refusing must leave the file byte for byte as it was, without even an empty section added.
    EXPECT_EQ(readBytes(path), QByteArray("[A]\nk=1\n"));
}

} // namespace
