// The number-file reader on real files: the four kinds in three encodings, the node rules
// (white space, comments, prefixes, positions), title-casing, and every refusal.
#include "numberfiles/CzytnikXML.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

#include <ostream>

namespace {

// Feeds XML to the number-file reader and compares the records, places and refusal texts with
// values built by hand. Tests reach the reader by two roads: czytaj parses bytes held in memory
// and turns a thrown error into a text, while WczytajPlikXML reads a file on disk and reports what
// is not XML, or has an unknown root, in a message dialog. Small builders make the numbers, pads
// and whole records to expect. The dialog recorder is shared, so an answer has to be queued before
// the call that shows the message, and the last text belongs to the latest call.
QString fx(const QString& nazwa) { return testenv::fixture(QStringLiteral("numberfiles/") + nazwa); }

// The numbers of the fixtures: branch "03", fixed part "123456", running part, "0", check digit.
QString cyfra(const QString& s)
{
    // The weights repeat every four digits and the last digit of the sum is the check digit. For
    // running part 1 the fixed digits 03123456 give 27+1+6+21+36+5+18 = 114, the 1 at index 19
    // adds 3, and 117 gives 7. The characters are taken as digits without a test.
    static const int wagi[4] = {7, 9, 1, 3};
    int suma = 0;
    for (qsizetype i = 0; i < s.size(); ++i)
        suma += (s.at(i).unicode() - u'0') * wagi[i % 4];
    return QString::number(suma % 10);
}

QString nr(qint64 biezaca)
{
    // Eight fixed digits, twelve of the running part and the "0" make 21 characters, and the check
    // digit makes 22. For 100 the digit 1 falls at index 17 with weight 9, so 114 + 9 = 123 and
    // the number is 0312345600000000010003. A running part longer than twelve digits would not be
    // cut but would lengthen the number.
    const QString bez = QStringLiteral("03123456") + QString::number(biezaca).rightJustified(12, u'0') + u'0';
    return bez + cyfra(bez);
}

QString plik(const QByteArray& tresc, const char* nazwa = "plik.xml")
{
    const QString p = testenv::path(QString::fromLatin1(nazwa));
    QFile f(p);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(tresc);
    // Leaving the function destroys the QFile, which closes it and writes out its buffer, so the
    // caller can open the path at once. Calls with the default name reuse one file, truncated each
    // time; a path kept from an earlier call then shows the newer content.
    return p;
}

// One read gathered in a single value, so that a test can look at the outcome, the data and the
// error text together. An empty blad means that no error was thrown.
struct Odczyt {
    WynikCzytania wynik = WynikCzytania::NieXML;
    _Wniosek w;
    SL_Miejsca m;
    QString blad;
};

Odczyt czytaj(const QByteArray& xml, SL_Miejsca poprzednie = {})
{
    Odczyt o;
    o.m = poprzednie;
    QBuffer b;
    b.setData(xml);
    b.open(QIODevice::ReadOnly);
    try {
        // The record and the places are filled by reference, so whatever was read before an error
        // stays in the result. The test of bad values relies on this to count the pads read up to
        // the fault.
        o.wynik = CzytajPlikNumerow(b, o.w, o.m);
    } catch (const BladPlikuNumerow& e) {
        // A thrown error is marked Wczytano too, to set it apart from the two refusals that come
        // back as a result. A test that looks at wynik alone would therefore take a failed read
        // for a good one; blad has to be checked as well.
        o.wynik = WynikCzytania::Wczytano;
        o.blad = e.tekst();
    }
    return o;
}

// The last number and the count are stored as given, not worked out from each other, so a caller
// has to keep them in step. Without a list the pad stands for a range.
_Bloczek pad(int lp, const QString& od, const QString& doo, int ile, QStringList numery = {})
{
    _Bloczek b;
    b.lp = lp;
    b.nr_od = od;
    b.nr_do = doo;
    b.liczba_recept = ile;
    b.numery = numery;
    return b;
}

// Works on its own copy of the pad and returns it, so the calls can be nested inside the lists of
// expected pads.
_Bloczek zLekarzem(_Bloczek b, const QString& nazwisko, const QString& imiona, const QString& pesel,
                   const QString& nrPrawa, const QString& kodMiejsca = {})
{
    b.nazwisko = nazwisko;
    b.imiona = imiona;
    b.pesel = pesel;
    b.nr_prawa = nrPrawa;
    b.kod_miejsca = kodMiejsca;
    return b;
}

const QString regon = QStringLiteral("123456785");
const QString peselA = QStringLiteral("44051401359");
const QString peselB = QStringLiteral("02070803628");
// The text tells the encodings apart: "ź" is byte 9F in windows-1250 but BC in ISO 8859-2. The two
// quotation marks have no code in ISO 8859-2 at all, so a file in that encoding can hold them only
// as character references.
const QString nzoz = QStringLiteral("NZOZ „Zdrowie” Łódź");

// Gives the full record that the fixtures of one kind must produce; a name other than the first
// three falls through to the number-allocation record. Fields not set here keep their defaults and
// are expected that way. The prescriber fields of the record itself repeat those of the last pad,
// as the last prescriber read leaves them.
_Wniosek oczekiwany(const QString& rodzaj)
{
    _Wniosek w;
    const QString anna = QStringLiteral("Anna"), zolk = QStringLiteral("Żółkiewska");
    if (rodzaj == u"wniosek") {
        w.typ_pliku = 1;
        w.id = 4711;
        w.umowa = regon;
        w.nazwa = nzoz;
        w.kod = QStringLiteral("P02");
        w.pesel = peselB;
        w.nazwisko = QStringLiteral("Świętochowski");
        w.imiona = QStringLiteral("Piotr");
        w.nr_prawa = QStringLiteral("2345678");
        // Both ends of a range belong to it: 100 to 124 is 124 - 100 + 1 = 25 forms. The numery
        // lists stay empty, since this kind of file gives only the first number, the last one and
        // the count.
        w.bloczki = {zLekarzem(pad(1, nr(100), nr(124), 25), zolk, anna, peselA, QStringLiteral("1234567")),
                     zLekarzem(pad(2, nr(125), nr(149), 25), zolk, anna, peselA, QStringLiteral("1234567")),
                     zLekarzem(pad(3, nr(500), nr(509), 10), QStringLiteral("Świętochowski"), QStringLiteral("Piotr"),
                               peselB, QStringLiteral("2345678"))};
    } else if (rodzaj == u"lista") {
        w.typ_pliku = 2;
        w.id = 4712;
        w.umowa = regon;
        w.nazwa = nzoz;
        w.pesel = peselB;
        w.nazwisko = QStringLiteral("Piotr Świętochowski");
        w.imiona = anna; // the second prescriber names no first name: the first one's stays
        w.nr_prawa = QStringLiteral("2345678");
        // In a number list the count is the length of the list, not the span: 1000, 1001 and 1005
        // make 3, although 1000 to 1005 spans six numbers. The second pad holds numbers of 20
        // characters, which the reader must pass on without completing them.
        w.bloczki = {zLekarzem(pad(1, nr(1000), nr(1005), 3, {nr(1000), nr(1001), nr(1005)}), zolk, anna, peselA,
                               QStringLiteral("1234567")),
                     zLekarzem(pad(1, nr(2000).left(20), nr(2001).left(20), 2, {nr(2000).left(20), nr(2001).left(20)}),
                               QStringLiteral("Piotr Świętochowski"), anna, peselB, QStringLiteral("2345678"))};
    } else if (rodzaj == u"wydruk") {
        w.typ_pliku = 3;
        w.id = 4713;
        w.umowa = regon;
        w.nazwa = nzoz;
        w.pesel = peselA;
        w.nazwisko = zolk;
        w.imiona = anna;
        w.nr_prawa = QStringLiteral("1234567");
        // "uwagi" is the first child node, so the pools stand at positions 2 and 3.
        w.bloczki = {zLekarzem(pad(2, nr(3000), nr(3002), 3, {nr(3000), nr(3001), nr(3002)}), zolk, anna, peselA,
                               QStringLiteral("1234567")),
                     zLekarzem(pad(3, nr(3100), nr(3101), 2, {nr(3100), nr(3101)}), zolk, anna, peselA,
                               QStringLiteral("1234567"))};
    } else {
        w.typ_pliku = 4;
        w.rodzaj = QStringLiteral("P");
        w.umowa = regon;
        w.regon = regon;
        w.nazwa = QStringLiteral("Praktyka Lekarska Anna Żółkiewska");
        w.ulica = QStringLiteral("Polna");
        w.nr_domu = QStringLiteral("1");
        w.miejscowosc = QStringLiteral("Gdańsk");
        w.kod_poczt = QStringLiteral("80-100");
        w.nazwisko = zolk;
        w.imiona = anna;
        w.kod = QStringLiteral("1234567"); // title-cased: the blanks around it are gone
        w.nr_prawa = w.kod;
        w.pesel = peselA;
        w.typ_personelu = QStringLiteral("LEK");
        w.typ_recept = QStringLiteral("RP");
        w.ordynacja = QStringLiteral("1");
        // The ranges follow one another without a gap, 7000-7009, 7010-7014 and 7015-7017, and lp
        // counts them from 1. The third names no place, so its code must stay empty and not be
        // carried over from the pad before it.
        w.bloczki = {zLekarzem(pad(1, nr(7000), nr(7009), 10), zolk, anna, peselA, w.kod, QStringLiteral("M1")),
                     zLekarzem(pad(2, nr(7010), nr(7014), 5), zolk, anna, peselA, w.kod, QStringLiteral("M2")),
                     zLekarzem(pad(3, nr(7015), nr(7017), 3), zolk, anna, peselA, w.kod, {})};
    }
    return w;
}

// The places that the number-allocation fixtures describe, in file order. They also serve the
// refusal tests as places held from before, which a refused file must not touch.
SL_Miejsca miejscaPrzydzialu()
{
    SL_Miejsca m;
    m.DodajMiejsce({{QStringLiteral("Długa"), QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("Łódź"),
                     QStringLiteral("90-001")},
                    QStringLiteral("M1"), 1, regon});
    m.DodajMiejsce({{QStringLiteral("Żelazna"), QStringLiteral("17"), {}, QStringLiteral("Kraków"), QStringLiteral("30-001")},
                    QStringLiteral("M2"), 2, QStringLiteral("012345675")});
    return m;
}

TEST(CzytnikXML, EveryKindInEveryEncodingReadsTheSameRecord)
{
    SL_Miejsca inne;
    // A place that none of the expected results contains. It is put back before each of the twelve
    // reads, so finding it afterwards shows that the file left the places alone, and missing it
    // shows that they were replaced.
    inne.DodajMiejsce({QStringLiteral("X"), 0, {}, {}, {}, {}, {}, {}});
    for (const char* rodzaj : {"wniosek", "lista", "wydruk", "przydzial"}) {
        for (const char* kodowanie : {"utf8", "cp1250", "iso88592"}) {
            SCOPED_TRACE(std::string(rodzaj) + "_" + kodowanie);
            _Wniosek w;
            w.nazwa = QStringLiteral("z poprzedniego pliku");
            SL_Miejsca m = inne;
            ASSERT_TRUE(WczytajPlikXML(fx(QStringLiteral("%1_%2.xml").arg(QLatin1String(rodzaj), QLatin1String(kodowanie))), w, m));
            const _Wniosek e = oczekiwany(QString::fromLatin1(rodzaj));
            EXPECT_EQ(w.typ_pliku, e.typ_pliku);
            EXPECT_EQ(w.nazwa, e.nazwa);
            EXPECT_EQ(w.nazwisko, e.nazwisko);
            // The size has to stop the test when it differs, because the loop below indexes the
            // pads read by the positions of the expected ones.
            ASSERT_EQ(w.bloczki.size(), e.bloczki.size());
            for (qsizetype i = 0; i < e.bloczki.size(); ++i) {
                EXPECT_EQ(w.bloczki[i].lp, e.bloczki[i].lp) << i;
                EXPECT_EQ(w.bloczki[i].numery, e.bloczki[i].numery) << i;
                EXPECT_TRUE(w.bloczki[i] == e.bloczki[i]) << i;
            }
            // Comparing whole records only says that something differs. The single fields checked
            // before it are there to name the likely culprit in the output.
            EXPECT_TRUE(w == e);
            // Places come only from a number-allocation message; other kinds leave the old ones.
            EXPECT_TRUE(m == (e.typ_pliku == 4 ? miejscaPrzydzialu() : inne));
        }
    }
    // A successful read shows no message of its own; the recorder would hold one from any of the
    // twelve reads.
    EXPECT_TRUE(testenv::dialogs().shown().empty());
}

TEST(CzytnikXML, RootFoundByItsLocalNameButChildrenByTheirFullName)
{
    _Wniosek w;
    ASSERT_TRUE(WczytajPlikXML(fx(QStringLiteral("prefiks.xml")), w));
    EXPECT_EQ(w.typ_pliku, 2);
    ASSERT_EQ(w.bloczki.size(), 1);
    EXPECT_EQ(w.bloczki[0].nazwisko, QStringLiteral("Kowalski"));
    EXPECT_EQ(w.bloczki[0].numery, QStringList{nr(10)});
}

TEST(CzytnikXML, KindFromTheRootAndItsType)
{
    // The value of "typ" is compared with its case: "nr_rec" stays kind 1 and only "NR_REC" gives
    // kind 4. The "rodzaj" attribute counts for kind 4 alone, so the first row expects it empty
    // although the file has it. Comments and processing instructions before the root, and a prefix
    // on it, do not matter.
    const struct {
        QByteArray xml;
        int typ;
        QString rodzaj;
    } przypadki[] = {
        {"<komunikat typ=\"nr_rec\" rodzaj=\"A\"/>", 1, {}},
        {"<komunikat typ=\"NR_REC\" rodzaj=\"A\"/>", 4, QStringLiteral("A")},
        {"<komunikat typ=\"NR_REC\"/>", 4, {}},
        {"<!-- c --><?pi x?><p:wydruk xmlns:p=\"urn:x\"/>", 3, {}},
        {"<recepty/>", 2, {}},
    };
    for (const auto& p : przypadki) {
        const Odczyt o = czytaj(p.xml);
        EXPECT_EQ(o.wynik, WynikCzytania::Wczytano) << p.xml.constData();
        EXPECT_EQ(o.w.typ_pliku, p.typ) << p.xml.constData();
        EXPECT_EQ(o.w.rodzaj, p.rodzaj) << p.xml.constData();
        EXPECT_TRUE(o.w.bloczki.isEmpty());
    }
}

TEST(CzytnikXML, RefusedFilesShowTheirMessageAndLeaveTheRecordEmpty)
{
    // Two messages are told apart: a text that is not acceptable XML, and sound XML whose root is
    // not known. Root names are compared with their case, so "Recepty" is refused, and "wniosek",
    // which is known inside "komunikat", is no root by itself.
    const struct {
        QByteArray tresc;
        QString komunikat;
    } przypadki[] = {
        {"%PDF-1.4", QStringLiteral("Plik nie jest w formacie XML!")},
        {"", QStringLiteral("Plik nie jest w formacie XML!")},
        {"<recepty><lekarz><n>1</n></lekarz>", QStringLiteral("Plik nie jest w formacie XML!")},
        // A bad integer before a fault further on: the file is not XML, the integer never counts.
        {"<komunikat><wniosek id=\"x\"/><a></b></komunikat>", QStringLiteral("Plik nie jest w formacie XML!")},
        // A document type (it could declare entities, external ones too) is refused.
        {"<!DOCTYPE recepty [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><recepty><lekarz><n>&e;</n></lekarz></recepty>",
         QStringLiteral("Plik nie jest w formacie XML!")},
        {"<!DOCTYPE recepty [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]><recepty/>",
         QStringLiteral("Plik nie jest w formacie XML!")},
        {"<wniosek><lekarz/></wniosek>", QStringLiteral("Nierozpoznana struktura pliku XML!")},
        {"<Recepty/>", QStringLiteral("Nierozpoznana struktura pliku XML!")},
    };
    for (const auto& p : przypadki) {
        // The record starts full, so the checks after the call show that a refusal empties it and
        // sets the kind to -1. The places start full as well but must come through unchanged,
        // since the record and the places are treated differently here.
        _Wniosek w = oczekiwany(QStringLiteral("wniosek"));
        SL_Miejsca m = miejscaPrzydzialu();
        testenv::dialogs().expectMessage();
        EXPECT_FALSE(WczytajPlikXML(plik(p.tresc), w, m)) << p.tresc.constData();
        EXPECT_EQ(testenv::dialogs().texts().last(), p.komunikat) << p.tresc.constData();
        EXPECT_TRUE(w.bloczki.isEmpty());
        EXPECT_TRUE(w.nazwa.isEmpty());
        EXPECT_EQ(w.typ_pliku, -1);
        EXPECT_TRUE(m == miejscaPrzydzialu());
    }
    // Undeclared windows-1250 bytes are not UTF-8, so not XML; a missing file neither.
    for (const QString& p : {fx(QStringLiteral("bez_deklaracji_cp1250.xml")), testenv::path("brak.xml")}) {
        _Wniosek w;
        testenv::dialogs().expectMessage();
        EXPECT_FALSE(WczytajPlikXML(p, w));
        EXPECT_EQ(testenv::dialogs().texts().last(), QStringLiteral("Plik nie jest w formacie XML!"));
    }
}

// A byte the file's encoding cannot decode makes the whole file no XML, however much of it came
// before: nothing of it is read in part.
TEST(CzytnikXML, AnUndecodableByteRefusesTheWholeFile)
{
    const QByteArray cp1250 = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>";
    QByteArray pady = cp1250 + "<komunikat><wniosek><lekarz kod=\"1\" nazwisko=\"Nowak\"/>\r\n";
    // Byte 98 has no character in windows-1250. It is put in front of pad 2001, more than 100 KB
    // into the file, so a reader that hands over data as it decodes would already have stored two
    // thousand pads by then.
    for (int i = 1; i <= 3000; ++i) {
        if (i == 2001)
            pady += "\x98";
        pady += "<bloczki lp_bloczka=\"" + QByteArray::number(i) + "\" nr_recepty_od=\"" + nr(100 * i).toLatin1() +
                "\" liczba_recept=\"100\"/>\r\n";
    }
    pady += "</wniosek></komunikat>\r\n";
    // A low surrogate with no high one before it is not valid UTF-16, yet a QString can hold it,
    // which makes it a way to write such a file.
    const QString tekst16 = QStringLiteral("<recepty><lekarz><n>%1</n>").arg(nr(1)) + QChar(0xdc00) +
                            QStringLiteral("<n>%1</n></lekarz></recepty>").arg(nr(2));
    // The bytes FF FE announce little-endian UTF-16, and the memory of the string is copied behind
    // them as it is, two bytes a unit; this matches on a little-endian machine. In the last row 82
    // opens a two-byte Shift_JIS character and the blank after it cannot be its second byte.
    const QByteArray przypadki[] = {
        cp1250 + "<recepty><lekarz><n>" + nr(1).toLatin1() + "</n>\x98<n>" + nr(2).toLatin1() + "</n></lekarz></recepty>",
        pady,
        QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char*>(tekst16.utf16()), 2 * tekst16.size()),
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><recepty><lekarz><n>" + nr(1).toLatin1() + "</n>\x82\x20<n>" +
            nr(2).toLatin1() + "</n></lekarz></recepty>",
    };
    // Sound, the same files read whole.
    {
        // The file differs from the refused one by a single byte; the rest of it is plain ASCII,
        // so the search finds just that byte. All 3000 pads being read proves that the byte alone
        // causes the refusal.
        QByteArray zdrowy = pady;
        zdrowy.remove(zdrowy.indexOf('\x98'), 1);
        const Odczyt o = czytaj(zdrowy);
        ASSERT_EQ(o.wynik, WynikCzytania::Wczytano);
        EXPECT_EQ(o.w.bloczki.size(), 3000);
    }
    for (const QByteArray& p : przypadki) {
        _Wniosek w = oczekiwany(QStringLiteral("wniosek"));
        SL_Miejsca m = miejscaPrzydzialu();
        testenv::dialogs().expectMessage();
        EXPECT_FALSE(WczytajPlikXML(plik(p), w, m)) << p.left(80).constData();
        const QStringList teksty = testenv::dialogs().texts();
        // Asking for value() at the last index gives an empty text when no dialog was shown, so
        // the comparison fails with a readable result where last() on an empty list would not be
        // allowed.
        EXPECT_EQ(teksty.value(teksty.size() - 1), QStringLiteral("Plik nie jest w formacie XML!"));
        EXPECT_TRUE(w.bloczki.isEmpty()) << w.bloczki.size();
        EXPECT_EQ(w.typ_pliku, -1);
        EXPECT_TRUE(m == miejscaPrzydzialu());
    }
}

// A file far larger than any number list is refused by its size before a byte is parsed, with
// both sizes in the text; one at the limit is read (here it is no XML).
TEST(CzytnikXML, AFileOverTheSizeLimitIsRefusedUnread)
{
    const QString duzy = testenv::path("duzy.xml");
    // The two sizes lie one byte apart and end differently: over the limit the reader throws, with
    // no dialog queued for it, and at the limit it shows the usual message and returns false. The
    // larger size comes first and the same path is truncated for the second.
    for (const qint64 rozmiar : {MaksRozmiarPlikuNumerow + 1, MaksRozmiarPlikuNumerow}) {
        QFile f(duzy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(f.resize(rozmiar)); // sparse: no disk taken
        f.close();
        _Wniosek w = oczekiwany(QStringLiteral("wniosek"));
        if (rozmiar > MaksRozmiarPlikuNumerow) {
            try {
                WczytajPlikXML(duzy, w);
                ADD_FAILURE() << "read";
            } catch (const BladPlikuNumerow& e) {
                // One byte over 64 MB is given as 65 MB, so the size is rounded up. Rounded to the
                // nearest, the text would say that a file of 64 MB exceeds a limit of 64 MB.
                EXPECT_EQ(e.tekst(), QStringLiteral("Plik ma 65 MB, a plik z numerami recept może mieć najwyżej 64 MB."));
            }
        } else {
            testenv::dialogs().expectMessage();
            EXPECT_FALSE(WczytajPlikXML(duzy, w));
            EXPECT_EQ(testenv::dialogs().texts().last(), QStringLiteral("Plik nie jest w formacie XML!"));
        }
        // Holds for both ends: the record is emptied even when the call leaves by an exception.
        EXPECT_TRUE(w.bloczki.isEmpty());
        EXPECT_EQ(w.typ_pliku, -1);
    }
    QFile::remove(duzy);
}

// A number list of many prescribers and many numbers each comes back to the digit.
TEST(CzytnikXML, ALongNumberListReadsToTheDigit)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<recepty>\r\n";
    QList<QStringList> numery;
    for (int l = 0; l < 4; ++l) {
        xml += "<lekarz nr_prawa=\"" + QByteArray::number(1000000 + l) + "\">\r\n";
        QStringList n;
        // Index 20001 gives running part 25001, the jump. Index 997 gives 994, which index 994
        // gave already, so the list goes back and also repeats a number. The reader has to keep
        // order and repeats; sorting or dropping duplicates would show in the comparison and in
        // the count of 25000.
        for (int i = 0; i < 25000; ++i) {
            // Mostly in order, with a jump and a number out of order now and then.
            n << nr(qint64(l) * 1000000 + i + (i > 20000 ? 5000 : 0) - (i % 997 == 0 ? 3 : 0));
            xml += "  <n>" + n.last().toLatin1() + "</n>\r\n";
        }
        xml += "</lekarz>\r\n";
        numery << n;
    }
    xml += "</recepty>\r\n";
    const Odczyt o = czytaj(xml);
    ASSERT_EQ(o.wynik, WynikCzytania::Wczytano);
    ASSERT_EQ(o.w.bloczki.size(), 4);
    for (int l = 0; l < 4; ++l) {
        const _Bloczek& b = o.w.bloczki[l];
        EXPECT_TRUE(b.numery == numery[l]) << l;
        EXPECT_EQ(b.liczba_recept, 25000);
        EXPECT_EQ(b.nr_od, numery[l].first());
        EXPECT_EQ(b.nr_do, numery[l].last());
    }
}

TEST(CzytnikXML, NumberAllocationMessage)
{
    // The first container holds a person with a pad, and still no pad comes out: the container
    // after it takes over, and its first child node is a comment.
    const Odczyt o = czytaj(R"(<komunikat typ="NR_REC">
        <miejsce kod-miejsca="A" kod-poczt="12345"/>
        <miejsce kod-miejsca="B" kod-poczt="12-345" typ="1"/>
        <miejsce kod-miejsca="C" kod-poczt="1234"/>
        <osoba_upr_ind><stary nazwisko="X"><zakres_numerow nr-pocz="9" liczba-recept="1"/></stary></osoba_upr_ind>
        <swiadczeniodawca nazwa="Gabinet" regon="123456785">
          <!-- the first child node is the person, whatever it is -->
          <lekarz nazwisko=" nowak-KOWALSKA " imiona="jan" pesel=" 44051401359 " nr-prawa="a1b">
            <zakres_numerow kod-miejsca="A" nr-pocz="1" nr-konc="2" liczba-recept="2"/>
            <inny/>
            <zakres_numerow kod-miejsca="B" nr-pocz="3" liczba-recept=" 7"/>
            <zakres_numerow/>
          </lekarz>
          <drugi nazwisko="Ignorowany"><zakres_numerow nr-pocz="5"/></drugi>
        </swiadczeniodawca>
      </komunikat>)");
    ASSERT_EQ(o.wynik, WynikCzytania::Wczytano);
    EXPECT_TRUE(o.blad.isEmpty()) << o.blad.toStdString();
    ASSERT_EQ(o.m.LiczbaMiejsc(), 3);
    // A post code of five digits gets its hyphen, 12345 becoming 12-345. One already written with
    // it stays as it is, and so does one of four digits, which is neither completed nor refused.
    EXPECT_EQ(o.m.Miejsce(0).kod_poczt, QStringLiteral("12-345"));
    EXPECT_EQ(o.m.Miejsce(1).kod_poczt, QStringLiteral("12-345"));
    EXPECT_EQ(o.m.Miejsce(1).typ, 1);
    EXPECT_EQ(o.m.Miejsce(2).kod_poczt, QStringLiteral("1234"));
    EXPECT_EQ(o.m.Miejsce(0).typ, 0);
    // The comment is the first child of "swiadczeniodawca": the person has no data, so no pads.
    EXPECT_TRUE(o.w.bloczki.isEmpty());
    EXPECT_EQ(o.w.nazwa, QStringLiteral("Gabinet"));

    // The same person as above, now directly the first child, so the pads are read. The second
    // person in the container is passed over together with its pad.
    const Odczyt p = czytaj(R"(<komunikat typ="NR_REC">
        <swiadczeniodawca><lekarz nazwisko=" nowak-KOWALSKA " imiona="jan" pesel=" 44051401359 " nr-prawa="a1b">
            <zakres_numerow kod-miejsca="A" nr-pocz="1" nr-konc="2" liczba-recept="2"/>
            <inny/>
            <zakres_numerow kod-miejsca="B" nr-pocz="3" liczba-recept=" 7"/>
            <zakres_numerow/>
          </lekarz><drugi nazwisko="Ignorowany"><zakres_numerow nr-pocz="5"/></drugi></swiadczeniodawca></komunikat>)");
    ASSERT_EQ(p.w.bloczki.size(), 3);
    EXPECT_EQ(p.w.nazwisko, QStringLiteral("Nowak-Kowalska"));
    EXPECT_EQ(p.w.pesel, QStringLiteral("44051401359"));
    EXPECT_EQ(p.w.nr_prawa, QStringLiteral("A1b"));
    EXPECT_EQ(p.w.bloczki[0].lp, 1);
    // The "inny" element between the two ranges does not count, so lp goes on to 2. In a printout
    // the positions of all child nodes count instead. The range without attributes still makes a
    // pad, the third, with a count of 0.
    EXPECT_EQ(p.w.bloczki[1].lp, 2);
    EXPECT_EQ(p.w.bloczki[1].liczba_recept, 7);
    EXPECT_EQ(p.w.bloczki[1].kod_miejsca, QStringLiteral("B"));
    EXPECT_EQ(p.w.bloczki[2].lp, 3);
    EXPECT_EQ(p.w.bloczki[2].liczba_recept, 0);
    EXPECT_EQ(p.w.bloczki[2].nazwisko, QStringLiteral("Nowak-Kowalska"));
    EXPECT_EQ(p.w.bloczki[2].nr_prawa, QStringLiteral("A1b"));
}

TEST(CzytnikXML, ContainersAndPrescribersWithoutAnythingGiveNoPad)
{
    // Each of these is a sound file that is read without an error, only with no pads. Attributes
    // alone make no pad for a prescriber, and neither does a child other than "n" in a number
    // list.
    const QByteArray przypadki[] = {
        "<komunikat typ=\"NR_REC\"><osoba_upr_ind/></komunikat>",
        "<komunikat typ=\"NR_REC\"><swiadczeniodawca>   </swiadczeniodawca></komunikat>",
        // The last container decides: an empty one after a person leaves no person.
        "<komunikat typ=\"NR_REC\"><osoba_upr_ind><a><zakres_numerow nr-pocz=\"1\"/></a></osoba_upr_ind>"
        "<swiadczeniodawca/></komunikat>",
        "<recepty><lekarz pesel=\"1\"/><personel><inne>5</inne></personel></recepty>",
        "<wydruk><lekarz><!-- --></lekarz></wydruk>",
    };
    for (const QByteArray& x : przypadki) {
        const Odczyt o = czytaj(x);
        EXPECT_EQ(o.wynik, WynikCzytania::Wczytano) << x.constData();
        EXPECT_TRUE(o.blad.isEmpty());
        EXPECT_TRUE(o.w.bloczki.isEmpty()) << x.constData();
    }
}

TEST(CzytnikXML, ApplicationMessageRules)
{
    // The order of the elements matters: a pad takes the prescriber read before it. The prefixed
    // "x:bloczki" is not taken for a pad, because below the root names are compared with their
    // prefix.
    const Odczyt o = czytaj(R"(<komunikat><wniosek id="3">
        <bloczki lp_bloczka="1" nr_recepty_od="A" liczba_recept="5"/>
        <lekarz imiona="ANNA" imie="MARIA" pr_zawod="111" nr_prawa="222" nazwisko="nowak" kod="K"/>
        <bloczki lp_bloczka="2" nr_recepty_od="B" nr_recepty_do="C"/>
        <swiad nazwa="Swiad"/>
        <x:bloczki lp_bloczka="9"/>
      </wniosek>
      <lekarz imiona="ANNA" imie="MARIA"/></komunikat>)");
    ASSERT_EQ(o.w.bloczki.size(), 2);
    // Pads before the prescriber carry no prescriber.
    EXPECT_TRUE(o.w.bloczki[0].nazwisko.isEmpty());
    EXPECT_TRUE(o.w.bloczki[0].nr_prawa.isEmpty());
    // Inside "wniosek" the attribute "imie" wins over "imiona", the reverse of the rule at the
    // root, so both pairs of values are needed to tell the two apart. Likewise "nr_prawa" wins
    // over "pr_zawod", giving 222 and not 111.
    EXPECT_EQ(o.w.bloczki[1].imiona, QStringLiteral("Maria"));
    EXPECT_EQ(o.w.bloczki[1].nr_prawa, QStringLiteral("222"));
    EXPECT_EQ(o.w.bloczki[1].liczba_recept, 0);
    EXPECT_EQ(o.w.bloczki[1].nr_do, QStringLiteral("C"));
    EXPECT_EQ(o.w.nazwa, QStringLiteral("Swiad"));
    // The root-level prescriber: "imiona" wins there.
    EXPECT_EQ(o.w.imiona, QStringLiteral("Anna"));
    // Only the application message's pads: its prescriber at the root makes none.
    EXPECT_EQ(o.w.typ_pliku, 1);
}

TEST(CzytnikXML, WniosekBlockInANumberListKeepsToItsOwnPads)
{
    // The pad inside "wniosek" keeps its declared count of 50 although no numbers are listed for
    // it, while the prescriber's pad takes its count from the "n" elements that follow.
    const Odczyt o = czytaj(R"(<recepty><wniosek><umowa_up regon="1" nazwa="N"/>
        <lekarz nazwisko="A"/><bloczki lp_bloczka="4" nr_recepty_od="X" liczba_recept="50"/></wniosek>
        <lekarz nazwisko="B"><n>1</n><n></n><n>  </n></lekarz></recepty>)");
    ASSERT_EQ(o.w.bloczki.size(), 2);
    EXPECT_EQ(o.w.bloczki[0].lp, 4);
    EXPECT_TRUE(o.w.bloczki[0].numery.isEmpty());
    EXPECT_EQ(o.w.bloczki[0].liczba_recept, 50);
    // Empty "n" elements (white space is no text) give empty entries that count.
    EXPECT_EQ(o.w.bloczki[1].numery, (QStringList{QStringLiteral("1"), QString(), QString()}));
    EXPECT_EQ(o.w.bloczki[1].liczba_recept, 3);
    // The last number is simply the last entry of the list, even when that entry is empty; it does
    // not fall back to the "1" before it.
    EXPECT_EQ(o.w.bloczki[1].nr_do, QString());
}

TEST(CzytnikXML, PrintoutPoolsCountPositionsAndSkipComments)
{
    // The comment and the text take positions 1 and 2, so the first pool stands at 3 and the empty
    // one at 4. Within a pool each piece of text is a number, whether it stands directly, in a
    // nested element or in CDATA, while comments and processing instructions are left out.
    const Odczyt o = czytaj(R"(<wydruk><personel nazwisko="X">
        <!-- komentarz: pozycja 1 -->
        tekst: pozycja 2
        <pula>100<!-- nie numer --><a>101</a><?pi nie numer?><b><![CDATA[102]]></b></pula>
        <pula/>
      </personel></wydruk>)");
    ASSERT_EQ(o.w.bloczki.size(), 2);
    EXPECT_EQ(o.w.bloczki[0].lp, 3);
    EXPECT_EQ(o.w.bloczki[0].numery, (QStringList{QStringLiteral("100"), QStringLiteral("101"), QStringLiteral("102")}));
    EXPECT_EQ(o.w.bloczki[0].nr_od, QStringLiteral("100"));
    EXPECT_EQ(o.w.bloczki[0].nr_do, QStringLiteral("102"));
    EXPECT_EQ(o.w.bloczki[0].liczba_recept, 3);
    EXPECT_EQ(o.w.bloczki[1].lp, 4);
    EXPECT_EQ(o.w.bloczki[1].liczba_recept, 0);
}

TEST(CzytnikXML, ValuesTheReaderCannotTakeEndTheReadWithAClearText)
{
    // The counts of pads show when a pad is stored. Ranges are added one by one, so the first
    // remains when the second is faulty. A list is added only when its prescriber ends, so a fault
    // in the second "n" also loses the number read before it.
    const struct {
        QByteArray xml;
        QString tekst;
        int pady; // read before the error
    } przypadki[] = {
        {"<komunikat><wniosek><bloczki liczba_recept=\"5\"/><bloczki liczba_recept=\"12a\"/></wniosek></komunikat>",
         QStringLiteral("Wartość „12a” atrybutu „liczba_recept” w wierszu 1 pliku XML nie jest liczbą całkowitą."), 1},
        {"<komunikat>\n<wniosek id=\"\"/></komunikat>",
         QStringLiteral("Wartość „” atrybutu „id” w wierszu 2 pliku XML nie jest liczbą całkowitą."), 0},
        {"<komunikat><wniosek><bloczki lp_bloczka=\"99999999999\"/></wniosek></komunikat>",
         QStringLiteral("Wartość „99999999999” atrybutu „lp_bloczka” w wierszu 1 pliku XML nie jest liczbą całkowitą."), 0},
        {"<komunikat typ=\"NR_REC\"><miejsce typ=\"I\"/></komunikat>",
         QStringLiteral("Wartość „I” atrybutu „typ” w wierszu 1 pliku XML nie jest liczbą całkowitą."), 0},
        {"<komunikat typ=\"NR_REC\"><osoba_upr_ind><o><zakres_numerow liczba-recept=\"1\"/>"
         "<zakres_numerow liczba-recept=\"1.5\"/></o></osoba_upr_ind></komunikat>",
         QStringLiteral("Wartość „1.5” atrybutu „liczba-recept” w wierszu 1 pliku XML nie jest liczbą całkowitą."), 1},
        {"<recepty><lekarz><n>1</n><n>2<!--x--></n></lekarz></recepty>",
         QStringLiteral("Element „n” w wierszu 1 pliku XML powinien zawierać tylko tekst."), 0},
        {"<wydruk><lekarz><pula><n><m>1</m></n></pula></lekarz></wydruk>",
         QStringLiteral("Element „n” w wierszu 1 pliku XML powinien zawierać tylko tekst."), 0},
    };
    for (const auto& p : przypadki) {
        const Odczyt o = czytaj(p.xml);
        EXPECT_EQ(o.blad, p.tekst) << p.xml.constData();
        EXPECT_EQ(o.w.bloczki.size(), p.pady) << p.xml.constData();
    }
    // Signs and leading blanks are accepted, and the last two values are the ends of the 32-bit
    // range. Beyond it, as with 99999999999 above, a value counts as no integer.
    const QStringList dobre = {QStringLiteral("-5"), QStringLiteral("+5"), QStringLiteral("  5"),
                               QStringLiteral("2147483647"), QStringLiteral("-2147483648")};
    for (const QString& d : dobre) {
        const Odczyt o = czytaj("<komunikat><wniosek id=\"" + d.toUtf8() + "\"/></komunikat>");
        EXPECT_TRUE(o.blad.isEmpty()) << d.toStdString();
    }
}

TEST(CzytnikXML, TextsAtTheirBoundsAreRead)
{
    // Each at the most characters its field takes (Polish letters count as one), a plain blank
    // and a combining accent being text.
    const QByteArray nazwa = QString(200, u'Ż').toUtf8(), pesel = QByteArray(20, '4'), numer = QByteArray(50, '3');
    // The bytes CC 81 are the combining acute accent U+0301. A hex escape in C++ runs on as long
    // as hex digits follow; here the "z" ends it, but a letter from a to f in its place would be
    // swallowed.
    const Odczyt o = czytaj("<recepty><wniosek><umowa_up regon=\"12345678901234567890\" nazwa=\"" + nazwa +
                            "\"/></wniosek><lekarz pesel=\"" + pesel + "\" nazwisko=\"Jo\xCC\x81zef Nowak\"><n>" + numer +
                            "</n><n>\n  " + nr(1).toLatin1() + "\n</n></lekarz></recepty>");
    EXPECT_TRUE(o.blad.isEmpty()) << o.blad.toStdString();
    ASSERT_EQ(o.wynik, WynikCzytania::Wczytano);
    EXPECT_EQ(o.w.nazwa, QString::fromUtf8(nazwa));
    EXPECT_EQ(o.w.umowa, QStringLiteral("12345678901234567890"));
    EXPECT_EQ(o.w.pesel, QString::fromLatin1(pesel));
    EXPECT_EQ(o.w.nazwisko, QStringLiteral("Jo\u0301zef Nowak"));
    ASSERT_EQ(o.w.bloczki.size(), 1);
    // White space around a number is kept as part of its text, line breaks included; only an
    // element with nothing but white space comes out empty. Trimming is left to whoever uses the
    // number.
    EXPECT_EQ(o.w.bloczki[0].numery.naListe(), (QStringList{QString::fromLatin1(numer), QStringLiteral("\n  ") + nr(1) + u'\n'}));
}

TEST(CzytnikXML, TitleCase)
{
    // A capital follows a blank, a line break, a tab-like control, a hyphen or a bracket, but not
    // an apostrophe or a no-break space, hence "O'brien". Blanks at the ends go, while a double
    // blank between words stays. Letters with Polish marks change case like the others.
    const struct {
        QString z, na;
    } przypadki[] = {
        {QStringLiteral("  jan  KOWALSKI-nowak \t"), QStringLiteral("Jan  Kowalski-Nowak")},
        {QStringLiteral("o'BRIEN"), QStringLiteral("O'brien")},
        {QStringLiteral("(anna)"), QStringLiteral("(Anna)")},
        {QStringLiteral("ŻÓŁKIEWSKA"), QStringLiteral("Żółkiewska")},
        {QStringLiteral("ŁUKASZ"), QStringLiteral("Łukasz")},
        {QStringLiteral("12345678901"), QStringLiteral("12345678901")},
        {QStringLiteral("anna\u00a0maria"), QStringLiteral("Anna\u00a0maria")},
        {QStringLiteral("a\nb\rc\vd\fe"), QStringLiteral("A\nB\rC\vD\fE")},
        {QString(), QString()},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(FormatujImieNazwisko(p.z), p.na) << p.z.toStdString();
}

TEST(CzytnikXML, ClearAndAppend)
{
    _Wniosek w = oczekiwany(QStringLiteral("przydzial"));
    w.id = 5;
    WyczyscWniosek(w);
    EXPECT_TRUE(w.bloczki.isEmpty());
    EXPECT_TRUE(w.nazwa.isEmpty() && w.regon.isEmpty() && w.ordynacja.isEmpty() && w.kod.isEmpty());
    EXPECT_EQ(w.typ_pliku, 4); // kind and id are not provider or prescriber texts
    // The pad is changed after it was added, and the record must still hold both numbers: it keeps
    // a pad of its own, so a caller may go on using the same variable for the next one.
    _Bloczek b = pad(1, QStringLiteral("1"), QStringLiteral("2"), 2, {QStringLiteral("1"), QStringLiteral("2")});
    DodajBloczek(w, b);
    b.numery.clear();
    ASSERT_EQ(w.bloczki.size(), 1);
    EXPECT_EQ(w.bloczki[0].numery.size(), 2);
}

} // namespace
