// Prescription-number rules: prefix, check digit, range count, offset and set expansion.
#include "data/NumeryRecepty.h"

#include <gtest/gtest.h>

namespace {

// A 22-character number from its parts (the check digit as given, right or wrong).
QString numer(const char* prefiks, const char* stala, qint64 biezaca, char cyfra21, char kontrolna)
{
    // rightJustified pads on the left but does not cut, so biezaca must be non-negative with at
    // most 12 digits for the result to be 22 characters long. With the arguments "07", "123456",
    // 100, '0', '9' the result is 0712345600000000010009: prefix at index 0, fixed part at 2,
    // running part at 8, then characters 21 and 22.
    return QString::fromLatin1(prefiks) + QString::fromLatin1(stala)
        + QString::number(biezaca).rightJustified(12, u'0') + QChar(cyfra21) + QChar(kontrolna);
}

TEST(KodOddzialu, ZNumeru)
{
    // The first two characters come back only when the text is exactly 22 long; otherwise the
    // result is empty, even though the prefix itself is intact.
    EXPECT_EQ(KodOddzialuZNumeru(QStringLiteral("0712345600000000010009")), QStringLiteral("07"));
    EXPECT_EQ(KodOddzialuZNumeru(QStringLiteral("071234560000000001000")), QString());     // 21
    EXPECT_EQ(KodOddzialuZNumeru(QStringLiteral("07123456000000000100091")), QString());   // 23
    EXPECT_EQ(KodOddzialuZNumeru(QString()), QString());
}

TEST(CyfraKontrolna, Tabela)
{
    // 071234560000000001000: weights 7 9 1 3 7 9 1 3 ... from the left; the non-zero products are
    // 7*9 (pos 2) + 1*1 + 2*3 + 3*7 + 4*9 + 5*1 + 6*3 (pos 3-8) + 1*9 (pos 18)
    // = 63 + 1 + 6 + 21 + 36 + 5 + 18 + 9 = 159, and 159 mod 10 = 9 (not 10 - 9).
    const std::pair<const char*, const char*> przypadki[] = {
        {"071234560000000001000", "9"},
        {"000000000000000000000", "0"},
        {"100000000000000000000", "7"},
        {"010000000000000000000", "9"},
        {"001000000000000000000", "1"},
        {"000100000000000000000", "3"},
        {"000010000000000000000", "7"},   // weights repeat every four positions
        {"000000000000000000001", "7"},   // position 21 weighs 7
        {"99999999999999999999", "0"},    // 5 * (7+9+1+3) * 9 = 900
        {"", "0"},
        {"0A1", "1"},                     // a non-digit counts as 0
        // Other scripts' digits are not digits of a number: Arabic-Indic 7, full-width 1,
        // Devanagari 3 count as 0.
        {"\u0667", "0"},
        {"\uFF11" "1", "9"},
        {"00\u0969" "1", "3"},
    };
    // A character that is not an ASCII digit adds 0 but still takes up its position: in 0A1 the 1
    // stays at position 3 and weighs 1, while dropping the A would move it to position 2 and give
    // 9. fromUtf8 is needed here, since fromLatin1 would turn one foreign digit into several
    // characters and shift the weights after it.
    for (const auto& [cyfry, wynik] : przypadki)
        EXPECT_EQ(CyfraKontrolnaRecepty(QString::fromUtf8(cyfry)), QString::fromLatin1(wynik)) << cyfry;

    // The barcode texts of other identifiers go through it too (REGON: "2" + REGON + "000").
    EXPECT_EQ(CyfraKontrolnaRecepty(QStringLiteral("2123456785000")).size(), 1);
}

TEST(NumerWZakresie, LiczyCzescBiezacaIDopisujeCyfreKontrolna)
{
    // The weighted sum for 071234560000000009990 is 267, so its check digit is 7; the 9 given here
    // must not survive, even at offset 0.
    const QString a = numer("07", "123456", 999, '0', '9');
    const struct {
        const char* pierwszy;
        // An offset from the first number, not a count. From 999, an offset of 999999999000 lands
        // on 999999999999, the largest 12-digit running part, and one more stays there.
        qint64 k;
        QString oczekiwany21;
    } przypadki[] = {
        {"a", 0, numer("07", "123456", 999, '0', 'x').left(21)},
        {"a", 1, numer("07", "123456", 1000, '0', 'x').left(21)},
        {"a", 999999999000LL, numer("07", "123456", 999999999999LL, '0', 'x').left(21)},
        {"a", 999999999001LL, numer("07", "123456", 999999999999LL, '0', 'x').left(21)}, // held, never carried
        {"a21", 5, numer("07", "123456", 1004, '0', 'x').left(21)}, // the first 21 characters will do
    };
    for (const auto& p : przypadki) {
        const QString pierwszy = QString::fromLatin1(p.pierwszy) == QLatin1String("a") ? a : a.left(21);
        const QString wynik = NumerWZakresie(pierwszy, p.k);
        EXPECT_EQ(wynik, p.oczekiwany21 + CyfraKontrolnaRecepty(p.oczekiwany21)) << p.pierwszy << " " << p.k;
        EXPECT_EQ(DopiszCyfreKontrolna(wynik.left(21)), wynik);
    }
    // The set expansion counts the same way.
    _DaneRecepty z;
    z.recepty_zakres = true;
    z.recepty_puste = RodzajZestawu::Kodowane;
    z.recepty_start = a;
    // Offset 4 makes an inclusive range of five, 999 to 1003. recepty_ilosc is not set, because
    // for a coded range the count comes from the two ends.
    z.recepty_end = NumerWZakresie(a, 4);
    GenerujNumeryZestawu(z);
    ASSERT_EQ(z.recepty_lista.size(), 5);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(z.recepty_lista.at(k), NumerWZakresie(a, k));
}

TEST(LiczbaNumerow, Zakresy)
{
    const QString a = numer("07", "123456", 100, '0', '9');
    const QString b = numer("07", "123456", 199, '0', '1');
    // Both ends count: 199 - 100 + 1 = 100. Check digits are not verified: the sum for b is 195,
    // which would give 5, yet its final 1 is accepted.
    EXPECT_EQ(LiczbaNumerowWZakresie(a, b), 100);
    // Equal ends hold one number.
    EXPECT_EQ(LiczbaNumerowWZakresie(a, a), 1);
    EXPECT_EQ(LiczbaNumerowWZakresie(a, numer("07", "123456", 101, '0', '0')), 2);
    // Reversed ends give 0 rather than a negative count, and so does an empty end.
    EXPECT_EQ(LiczbaNumerowWZakresie(b, a), 0);
    EXPECT_EQ(LiczbaNumerowWZakresie(QString(), QString()), 0);
    EXPECT_EQ(LiczbaNumerowWZakresie(a, QString()), 0);
    // Positions 1-8, 21 and 22 play no part.
    EXPECT_EQ(LiczbaNumerowWZakresie(numer("01", "999999", 100, '9', '9'), numer("16", "000000", 199, '0', '0')), 100);
    // Bodies (positions 3-21) and the 20-character rest of a number read the same running part.
    EXPECT_EQ(LiczbaNumerowWZakresie(a.mid(2, 19), b.mid(2, 20)), 100);
    // Each end is read by its own shape: the running part begins at index 8 in a full number and
    // at index 6 once the two prefix characters are gone, so the two shapes can be mixed.
    EXPECT_EQ(LiczbaNumerowWZakresie(a, b.mid(2, 19)), 100);
    // A running part that is not all digits is no range.
    EXPECT_EQ(LiczbaNumerowWZakresie(a, QStringLiteral("0712345600000000X99901")), 0);
    // Whole running-part span; too many numbers for an int is refused, not wrapped.
    EXPECT_EQ(LiczbaNumerowWZakresie(numer("07", "123456", 0, '0', '0'), numer("07", "123456", 2147483646, '0', '0')),
              2147483647);
    // This span holds 1000000000000 numbers, while an int ends at 2147483647. The answer is the
    // same 0 that a reversed or unreadable range gives, so a caller cannot tell the causes apart.
    EXPECT_EQ(LiczbaNumerowWZakresie(numer("07", "123456", 0, '0', '0'), numer("07", "123456", 999999999999, '0', '0')), 0);
}

TEST(DodajDoNumeru, PrzeniesienieWCzesciBiezacej)
{
    // Body: "123456" + running part + "7".
    const QString cialo = QStringLiteral("123456") + QStringLiteral("000000000999") + QStringLiteral("7");
    // The running part sits at index 6 of a body, so 999 + 1 becomes 1000 inside its 12 digits
    // while 123456 and the closing 7 stay. Unlike NumerWZakresie, this adds no check digit.
    EXPECT_EQ(DodajDoNumeru(cialo, 1), QStringLiteral("123456") + QStringLiteral("000000001000") + QStringLiteral("7"));
    EXPECT_EQ(DodajDoNumeru(cialo, 0), cialo);
    EXPECT_EQ(DodajDoNumeru(cialo, 9001), QStringLiteral("123456") + QStringLiteral("000000010000") + QStringLiteral("7"));
    EXPECT_EQ(DodajDoNumeru(cialo, -999), QStringLiteral("123456") + QStringLiteral("000000000000") + QStringLiteral("7"));
    const QString duze = QStringLiteral("123456") + QStringLiteral("099999999999") + QStringLiteral("7");
    EXPECT_EQ(DodajDoNumeru(duze, 1), QStringLiteral("123456") + QStringLiteral("100000000000") + QStringLiteral("7"));
    // The running part never carries into the fixed part.
    const QString pelne = QStringLiteral("123456") + QStringLiteral("999999999999") + QStringLiteral("7");
    // The running part is held at both limits: 999999999999 + 1 stays as it was, and 999 - 1000
    // becomes zero instead of -1. A caller stepping past a limit gets a number back with no sign
    // of failure.
    EXPECT_EQ(DodajDoNumeru(pelne, 1), pelne);
    EXPECT_EQ(DodajDoNumeru(cialo, -1000).mid(6, 12), QStringLiteral("000000000000"));
    // Characters past the body stay.
    EXPECT_EQ(DodajDoNumeru(cialo + QStringLiteral("5"), 1).right(2), QStringLiteral("75"));
    // A short body is padded with zeros before the running part is written.
    EXPECT_EQ(DodajDoNumeru(QStringLiteral("123456"), 5), QStringLiteral("123456000000000005"));
}

// The ends and ilosc are both set; which of them decides the count depends on rodzaj and zakres.
// recepty_lista stays empty unless a test adds leftovers to it.
_DaneRecepty zestaw(int rodzaj, bool zakres, const QString& start, const QString& end, int ilosc)
{
    _DaneRecepty z;
    z.recepty_puste = rodzaj;
    z.recepty_zakres = zakres;
    z.recepty_start = start;
    z.recepty_end = end;
    z.recepty_ilosc = ilosc;
    return z;
}

TEST(GenerujNumery, Kodowany)
{
    // The typed check digits ('5', '0') are wrong on purpose: each number gets a fresh one.
    _DaneRecepty z = zestaw(RodzajZestawu::Kodowane, true, numer("07", "123456", 100, '0', '5'),
                            numer("07", "123456", 102, '0', '0'), 300);
    z.recepty_lista << QStringLiteral("stary");
    GenerujNumeryZestawu(z);
    // The count is 102 - 100 + 1 = 3, not the 300 in recepty_ilosc, and the leftover entry is
    // gone. The sum for running part 100 is 159; each step of one at position 20 adds 3, giving
    // 162 and 165, hence check digits 9, 2 and 5.
    EXPECT_EQ(z.recepty_lista, QStringList({QStringLiteral("0712345600000000010009"),
                                            QStringLiteral("0712345600000000010102"),
                                            QStringLiteral("0712345600000000010205")}));
}

TEST(GenerujNumery, KodowanyPrzezGranice)
{
    _DaneRecepty z = zestaw(RodzajZestawu::Kodowane, true, numer("02", "123456", 999, '7', '0'),
                            numer("02", "123456", 1000, '7', '0'), 0);
    GenerujNumeryZestawu(z);
    // Character 21, here 7, is kept in both numbers and counts towards the check digit. The first
    // eight digits add up to 105, so the sums are 105 + 117 + 49 = 271 for 999 and 105 + 7 + 49 =
    // 161 for 1000; both end in 1.
    EXPECT_EQ(z.recepty_lista, QStringList({QStringLiteral("0212345600000000099971"),
                                            QStringLiteral("0212345600000000100071")}));
}

TEST(GenerujNumery, RowneKonceToJedenNumer)
{
    const QString n = numer("07", "123456", 100, '0', '9');
    _DaneRecepty z = zestaw(RodzajZestawu::Kodowane, true, n, n, 300);
    GenerujNumeryZestawu(z);
    EXPECT_EQ(z.recepty_lista, QStringList({n}));
}

TEST(GenerujNumery, KodowanyBledny)
{
    // Last below first, or a first number of the wrong length: no numbers.
    _DaneRecepty z = zestaw(RodzajZestawu::Kodowane, true, numer("07", "123456", 200, '0', '0'),
                            numer("07", "123456", 100, '0', '0'), 300);
    // A refused range must clear the list too; old numbers left in place would pass for those of
    // the new range.
    z.recepty_lista << QStringLiteral("stary");
    GenerujNumeryZestawu(z);
    EXPECT_TRUE(z.recepty_lista.isEmpty());

    // This first number has only 18 characters. The new zestaw starts with an empty list, so the
    // case shows that nothing is added.
    z = zestaw(RodzajZestawu::Kodowane, true, QStringLiteral("071234560000000001"), numer("07", "123456", 100, '0', '0'), 300);
    GenerujNumeryZestawu(z);
    EXPECT_TRUE(z.recepty_lista.isEmpty());
}

TEST(GenerujNumery, NiekodowaneKazdegoRodzaju)
{
    // For these kinds recepty_ilosc decides: five entries of 22 zeros, although the typed ends
    // span 100 numbers.
    for (const int rodzaj : {RodzajZestawu::PusteRp, RodzajZestawu::RpNRL, RodzajZestawu::Pielegniarki,
                             RodzajZestawu::PielegniarkiNRL, RodzajZestawu::PusteRpw}) {
        // Numbers typed into an uncoded set do not matter.
        _DaneRecepty z = zestaw(rodzaj, true, numer("07", "123456", 100, '0', '9'),
                                numer("07", "123456", 199, '0', '0'), 5);
        GenerujNumeryZestawu(z);
        EXPECT_EQ(z.recepty_lista, QStringList(5, QStringLiteral("0000000000000000000000"))) << rodzaj;
    }
    _DaneRecepty z = zestaw(RodzajZestawu::PusteRp, true, QString(), QString(), 0);
    z.recepty_lista << QStringLiteral("stary");
    GenerujNumeryZestawu(z);
    EXPECT_TRUE(z.recepty_lista.isEmpty());
    // A kind the program does not know prints nothing.
    _DaneRecepty nieznany = zestaw(5, true, QString(), QString(), 5);
    // The count of 5 is usable, so the empty result comes from the kind alone; an unknown kind
    // must not be handled as an uncoded one.
    GenerujNumeryZestawu(nieznany);
    EXPECT_TRUE(nieznany.recepty_lista.isEmpty());
}

TEST(GenerujNumery, WeterynaryjneLiczaOdPierwszegoNumeru)
{
    // The ends span 896 numbers, but recepty_ilosc asks for 3, so the running parts are 5, 6 and
    // 7. The sum for 5 is 16 + 15 + 21 = 52 and each step adds 3, so the check digits are 2, 5 and
    // 8.
    for (const int rodzaj : {RodzajZestawu::WetRp, RodzajZestawu::WetRpw}) {
        // The count decides, whatever the last number says.
        _DaneRecepty z = zestaw(rodzaj, true, numer("11", "000000", 5, '3', '0'),
                                numer("11", "000000", 900, '3', '0'), 3);
        GenerujNumeryZestawu(z);
        EXPECT_EQ(z.recepty_lista, QStringList({QStringLiteral("1100000000000000000532"),
                                                QStringLiteral("1100000000000000000635"),
                                                QStringLiteral("1100000000000000000738")}))
            << rodzaj;
    }
    // Without a first number there is nothing to count from.
    _DaneRecepty z = zestaw(RodzajZestawu::WetRp, true, QString(), QString(), 3);
    GenerujNumeryZestawu(z);
    EXPECT_TRUE(z.recepty_lista.isEmpty());
}

TEST(GenerujNumery, ListaJawnaZostaje)
{
    // With recepty_zakres false the list is the source and stays as given, even for an uncoded
    // kind. Its check digits are not recomputed either: the sum for running part 123 is 170, which
    // would give 0, yet the final 1 remains.
    const QStringList lista = {QStringLiteral("0712345600000000077701"), QStringLiteral("0712345600000000012301")};
    for (const int rodzaj : {RodzajZestawu::Kodowane, RodzajZestawu::PusteRp, RodzajZestawu::WetRp}) {
        _DaneRecepty z = zestaw(rodzaj, false, numer("07", "123456", 100, '0', '9'),
                                numer("07", "123456", 199, '0', '0'), 7);
        z.recepty_lista = lista;
        GenerujNumeryZestawu(z);
        EXPECT_EQ(z.recepty_lista, lista) << rodzaj;
    }
}

TEST(GenerujNumery, PoleInneNizListaBezZmian)
{
    _DaneRecepty z = zestaw(RodzajZestawu::Kodowane, true, numer("07", "123456", 100, '0', '5'),
                            numer("07", "123456", 101, '0', '0'), 300);
    _DaneRecepty przed = z;
    GenerujNumeryZestawu(z);
    // Taking over the generated list makes operator== compare the remaining fields. recepty_start
    // must keep its typed check digit 5, although the first generated number ends in 9.
    przed.recepty_lista = z.recepty_lista;
    EXPECT_EQ(z, przed);
}

} // namespace

namespace {

// Two sets share a prescription number: ranges of one family, lists, and a list against a range.
TEST(NumeryWspolne, ZakresyIListy)
{
    const auto nr = [](qint64 biezaca, char cyfra21 = '0') { return numer("07", "123456", biezaca, cyfra21, '0'); };
    const auto zakres = [&](qint64 od, qint64 doo, char cyfra21 = '0') {
        return NumeryDoPorownania(true, nr(od, cyfra21), nr(doo, cyfra21), {});
    };
    const auto lista = [&](std::initializer_list<qint64> biezace) {
        QStringList l;
        for (qint64 b : biezace)
            l << nr(b);
        return NumeryDoPorownania(false, {}, {}, l);
    };
    const struct {
        const char* nazwa;
        NumeryZestawu a, b;
        bool wspolne;
    } przypadki[] = {
        {"typed 150-160 inside a stored 100-199", zakres(150, 160), zakres(100, 199), true},
        {"ranges touching at one number", zakres(100, 199), zakres(199, 250), true},
        {"ranges side by side", zakres(100, 199), zakres(200, 250), false},
        {"another fixed digit is another family", zakres(100, 199), zakres(100, 199, '1'), false},
        {"another prefix is another family",
         zakres(100, 199), NumeryDoPorownania(true, numer("08", "123456", 100, '0', '0'), numer("08", "123456", 199, '0', '0'), {}),
         false},
        {"a list number inside a range", lista({5, 150}), zakres(100, 199), true},
        {"a list beside a range", lista({5, 200}), zakres(100, 199), false},
        {"two lists with one number in common", lista({1, 2, 3}), lista({3, 9}), true},
        {"two lists apart", lista({1, 2}), lista({3, 9}), false},
        {"a range read as a list when its first number is not full", NumeryDoPorownania(true, QStringLiteral("12"), {}, {}),
         zakres(0, 999), false},
    };
    // Ranges include both ends, so 100-199 and 199-250 share 199. Equal running parts under
    // another prefix or another character 21 do not meet. The start "12" is not a full number, so
    // that range is read from its empty list and shares nothing.
    for (const auto& p : przypadki) {
        EXPECT_EQ(NumeryWspolne(p.a, p.b), p.wspolne) << p.nazwa;
        EXPECT_EQ(NumeryWspolne(p.b, p.a), p.wspolne) << p.nazwa << " (turned round)";
    }
}

// The numbers a set's forms carry, for each kind, as the print expands it.
TEST(NumeryFormularzy, KazdegoRodzaju)
{
    const auto nr = [](qint64 biezaca) { return numer("07", "123456", biezaca, '0', '0'); };
    const auto zestaw = [&](int rodzaj, bool zakres, qint64 od, qint64 doo, int ilosc, QStringList lista = {}) {
        _DaneRecepty z;
        z.recepty_puste = rodzaj;
        z.recepty_zakres = zakres;
        z.recepty_start = nr(od);
        z.recepty_end = nr(doo);
        z.recepty_ilosc = ilosc;
        z.recepty_lista = lista;
        return z;
    };
    const struct {
        const char* nazwa;
        _DaneRecepty z;
        qint64 od, doo; // the running parts of its numbers (none when doo < od)
        QStringList lista;
    } przypadki[] = {
        {"coded range: first to last number", zestaw(0, true, 100, 199, 7), 100, 199, {}},
        {"coded range ending below its start: no forms", zestaw(0, true, 100, 99, 7), 0, -1, {}},
        {"veterinary Rp: its form count from the first number", zestaw(100, true, 100, 199, 7), 100, 106, {}},
        {"veterinary Rpw", zestaw(101, true, 100, 100, 3), 100, 102, {}},
        {"uncoded forms print no number", zestaw(1, true, 100, 199, 7), 0, -1, {}},
        {"nor does an uncoded set with a list", zestaw(10, false, 0, 0, 1, {nr(150)}), 0, -1, {}},
        {"a kind this program does not know", zestaw(7, true, 100, 199, 7), 0, -1, {}},
        {"a coded list keeps its numbers, not the uncoded zeros",
         zestaw(0, false, 0, 0, 3, {nr(502), nr(500), NumerNiekodowany, nr(498), QString()}), 0, -1,
         {nr(502), nr(500), nr(498)}},
    };
    for (const auto& p : przypadki) {
        const NumeryZestawu n = NumeryFormularzy(p.z);
        const bool zNumerami = p.od <= p.doo || !p.lista.isEmpty();
        EXPECT_EQ(!n.puste(), zNumerami) << p.nazwa;
        // n.zakres tells which form was filled. A result in the wrong form cannot pass, since list
        // rows hold 0 and -1 and range rows an empty list. A veterinary count of 7 from 100 ends
        // at 100 + 7 - 1 = 106.
        if (zNumerami && n.zakres) {
            EXPECT_EQ(std::make_pair(n.od, n.doo), std::make_pair(p.od, p.doo)) << p.nazwa;
        } else if (zNumerami) {
            EXPECT_EQ(n.lista, QSet<QString>(p.lista.begin(), p.lista.end())) << p.nazwa;
        }
    }
}

// What the overlap test compares is what the save writes: the list's length as the form count
// unless the count is kept, and no list for a range.
TEST(NumeryJakZapisane, IloscILista)
{
    _DaneRecepty lista;
    lista.recepty_puste = RodzajZestawu::Kodowane;
    lista.recepty_zakres = false;
    lista.recepty_start = QStringLiteral("0712345600000000050205");
    lista.recepty_end = QStringLiteral("0712345600000000049803");
    lista.recepty_lista = {QStringLiteral("0712345600000000050205"), QStringLiteral("0712345600000000049803")};
    lista.recepty_ilosc = 9;
    lista.lek_nazwa = QStringLiteral("lek. Anna Nowak");
    _DaneRecepty zakres = lista;
    zakres.recepty_puste = RodzajZestawu::WetRp;
    zakres.recepty_zakres = true;

    const struct {
        const char* nazwa;
        const _DaneRecepty& z;
        bool zachowaj;
        int ilosc;
        int dlugoscListy;
    } przypadki[] = {
        {"a list counts its numbers", lista, false, 2, 2},
        {"a kept count stays", lista, true, 9, 2},
        {"a range keeps no list", zakres, true, 9, 0},
        {"a range not kept counts its (unused) list", zakres, false, 2, 0},
    };
    for (const auto& p : przypadki) {
        // The count is taken from the incoming list, even for a range whose list is then dropped:
        // with zachowaj false the range gets 2 and an empty list. Counting after clearing would
        // give 0.
        const _DaneRecepty n = NumeryJakZapisane(p.z, p.zachowaj);
        EXPECT_EQ(n.recepty_ilosc, p.ilosc) << p.nazwa;
        EXPECT_EQ(n.recepty_lista.size(), p.dlugoscListy) << p.nazwa;
        EXPECT_EQ(n.recepty_puste, p.z.recepty_puste) << p.nazwa;
        EXPECT_EQ(n.recepty_zakres, p.z.recepty_zakres) << p.nazwa;
        EXPECT_EQ(std::make_pair(n.recepty_start, n.recepty_end), std::make_pair(p.z.recepty_start, p.z.recepty_end))
            << p.nazwa;
        EXPECT_TRUE(n.lek_nazwa.isEmpty()) << p.nazwa; // only the number fields
    }
}

TEST(ZakresyRodzin, ZakresILista)
{
    const auto z = ZakresyRodzin(NumeryDoPorownania(true, numer("07", "123456", 150, '0', '3'),
                                                    numer("07", "123456", 160, '0', '1'), {}));
    // The family key ignores the running part and the check digit, so this number gives the same
    // key as 150 and 160 with their other check digits.
    const QString rodzina = RodzinaNumeru(numer("07", "123456", 0, '0', '0'));
    EXPECT_EQ(z, (QList<ZakresRodziny>{{rodzina, 150, 160}}));

    // A list in no order: the lowest and highest running part of each family, a span broken
    // only where its numbers lie far apart.
    const QStringList l{numer("07", "123456", 502, '0', '0'), numer("07", "123456", 500, '0', '0'),
                        numer("07", "123456", 498, '0', '0'), numer("07", "123456", 5, '1', '0'),
                        QStringLiteral("12345"), numer("07", "123456", 0, '0', '0').replace(10, 1, u'x'),
                        numer("07", "123456", 502 + PrzerwaZakresow, '0', '0'),
                        numer("07", "123456", 503 + 2 * PrzerwaZakresow, '0', '0')};
    // Input order does not matter: 498, 500 and 502 fall into one span. A step of exactly
    // PrzerwaZakresow, from 502 to 502 + PrzerwaZakresow, still joins; the next step is one larger
    // and starts a new span.
    const auto h = ZakresyRodzin(NumeryDoPorownania(false, {}, {}, l));
    // A text that is too short or has a non-digit in its running part is kept under its own key,
    // "#" plus the text, with the span 0 to 0. Character 21 equal to 1 puts l[3] into a family of
    // its own.
    EXPECT_EQ(h, (QList<ZakresRodziny>{{QStringLiteral("#") + l[5], 0, 0},
                                       {QStringLiteral("#12345"), 0, 0},
                                       {rodzina, 498, 502 + PrzerwaZakresow},
                                       {rodzina, 503 + 2 * PrzerwaZakresow, 503 + 2 * PrzerwaZakresow},
                                       {RodzinaNumeru(l[3]), 5, 5}}));

    // A set's own: the numbers its forms carry.
    _DaneRecepty pad;
    pad.recepty_puste = RodzajZestawu::Kodowane;
    pad.recepty_lista = QStringList{l[0], NumerNiekodowany, l[2], QString()};
    // The uncoded number and the empty entry are skipped, leaving 502 and 498. The same list under
    // an uncoded kind yields no span at all.
    EXPECT_EQ(ZakresyZestawu(pad), (QList<ZakresRodziny>{{rodzina, 498, 502}}));
    pad.recepty_puste = RodzajZestawu::PusteRp;
    EXPECT_EQ(ZakresyZestawu(pad), QList<ZakresRodziny>{});
    pad.recepty_puste = RodzajZestawu::WetRp;
    pad.recepty_zakres = true;
    pad.recepty_start = l[2];
    pad.recepty_ilosc = 3;
    // As a veterinary range the set ignores its list and counts from the first number: 498 + 3 - 1
    // = 500.
    EXPECT_EQ(ZakresyZestawu(pad), (QList<ZakresRodziny>{{rodzina, 498, 500}}));
}

TEST(KlasaZakresu, NajmniejszaPotegaDwojki)
{
    // klasa is the smallest k for which 2 to the power k is at least the count of numbers, doo -
    // od + 1. 7..10 holds 4, so 2; 7..11 holds 5, so 3; 0..511 holds 512, so 9, and one more
    // number gives 10. An empty span (5..4) gives 0.
    const struct {
        qint64 od, doo;
        int klasa;
    } przypadki[] = {
        {7, 7, 0}, {7, 8, 1}, {7, 9, 2}, {7, 10, 2}, {7, 11, 3}, {0, 299, 9}, {0, 511, 9}, {0, 512, 10},
        {0, 999999999999LL, 40}, {5, 4, 0},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(KlasaZakresu(p.od, p.doo), p.klasa) << p.od << ".." << p.doo;
}

} // namespace
