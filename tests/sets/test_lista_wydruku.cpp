// The print list of a launch: pad sizes, covers, pad numbering, stack-order blanks, skipped,
// uncoded, veterinary and empty sets, and the messages in their order.
#include "sets/ListaWydruku.h"
#include "sets/ZestawyTestowe.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

namespace {

// Builds a set in memory, with forms numbered consecutively from `pierwszy`. For example, 60 forms
// from 1000 end at 1059. The default prescriber number is shared, so sets made without `pwz` count
// as one prescriber in the numbering tests.
_DaneRecepty zestaw(int ilosc, qint64 pierwszy = 1000, int rodzaj = RodzajZestawu::Kodowane,
                    const QString& pwz = QStringLiteral("1234567"))
{
    _DaneRecepty z;
    z.recepty_zakres = true;
    z.recepty_puste = rodzaj;
    z.recepty_ilosc = ilosc;
    z.lek_pwz = pwz;
    z.lek_nazwa = QStringLiteral("lek. ") + pwz;
    // This REGON has a valid check digit: the weights 8, 9, 2, 3, 4, 5, 6, 7 over 12345678 sum to
    // 192, and 192 mod 11 is 5, the last digit. Sets with another last digit are refused, as
    // BledyZestawowKoncza shows.
    z.sw_regon = QStringLiteral("123456785");
    // Only these kinds get a number range; for the others both ends keep their default value, and
    // `pierwszy` has no effect.
    if (rodzaj == RodzajZestawu::Kodowane || rodzaj >= 100) {
        z.recepty_start = zestawy::numer(pierwszy);
        z.recepty_end = zestawy::numer(pierwszy + ilosc - 1);
    }
    return z;
}

// Stands in for the data file and for the list shown in the window. `zestawy` is what is stored
// now and `wiersze` what the list showed when filled, so changing one without the other simulates
// a list gone stale.
struct Baza {
    QMap<int, _DaneRecepty> zestawy;
    QList<WierszDoWydruku> wiersze;
    QSet<int> usuniete; // listed, then deleted
    QString powod;      // why a set not stored cannot be read
    // A set stored with the printed mark `wydrukowany`, listed with the same mark.
    int dodaj(_DaneRecepty z, bool zaznaczony = true, bool wydrukowany = false)
    {
        // Deleted sets are counted too, so removing one does not free its id for the next set. Ids
        // run 1, 2, 3 in order of adding, and the expected messages rely on that through names
        // such as "Lekarz 2".
        const int id = int(zestawy.size() + usuniete.size()) + 1;
        z.idz = id;
        z.druk = wydrukowany;
        zestawy.insert(id, z);
        // The row copies the mark, range and count at this moment. Later edits through `zestawy`
        // do not reach it.
        wiersze.append({id, zaznaczony, wydrukowany, QStringLiteral("Lekarz %1").arg(id), QStringLiteral("NZOZ"),
                        z.recepty_start, z.recepty_end, z.recepty_ilosc});
        return id;
    }
    // Removes only the stored set; its row stays in `wiersze`, as when another program deletes a
    // set that is still listed.
    void usun(int id)
    {
        zestawy.remove(id);
        usuniete << id;
    }
    WynikListyWydruku zbuduj(const ParametryListyWydruku& p) const
    {
        // The loader answers in one of three ways: deleted, not readable with a reason, or the set
        // itself. Deletion is tested first because a deleted id is also absent from `zestawy` and
        // would otherwise be reported as unreadable.
        return ZbudujListeWydruku(p, wiersze, [this](int id) -> WczytanyZestaw {
            if (usuniete.contains(id))
                return WczytanyZestaw::Usuniety();
            if (!zestawy.contains(id))
                return WczytanyZestaw::NieWczytany(powod);
            return std::optional(zestawy.value(id));
        });
    }
};

// The list in short: "C" cover (with its count), "c" cover without receipt, "F" form, "-" blank.
QString skrot(const __RecpetyDruk& l)
{
    QString s;
    for (const _DaneRecepty& r : l.recepty) {
        if (!s.isEmpty())
            s += QLatin1Char(' ');
        // The blank test comes first, so an item marked blank is shown as "-" whatever its cover
        // flag says. A cover is followed by the count printed on it, as in "C10".
        if (r.pusta)
            s += QLatin1Char('-');
        else if (r.okladka)
            s += (r.zPokwitowaniem ? QStringLiteral("C") : QStringLiteral("c")) + r.liczbaWBloczku;
        else
            s += QLatin1Char('F');
    }
    return s;
}

// Runs of identical items shortened: "F F F" -> "F*3".
QString zwin(const QString& s)
{
    const QStringList el = s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList w;
    for (int i = 0; i < el.size();) {
        // `j` runs to the first item that differs, and the outer loop continues from there. "C3 C3
        // F" becomes "C3*2 F"; covers with different counts, such as C25 and C10, stay apart.
        int j = i;
        while (j < el.size() && el[j] == el[i])
            ++j;
        w << (j - i > 1 ? el[i] + QLatin1Char('*') + QString::number(j - i) : el[i]);
        i = j;
    }
    return w.join(QLatin1Char(' '));
}

// Each row builds its sets, runs the whole list builder and compares the shortened sequence, so a
// misplaced cover or blank shows up as well as a wrong total.
TEST(ListaWydruku, BloczkiOkladkiIPuste)
{
    const struct {
        const char* opis;
        QList<int> zestawy;     // forms of each set
        // A `bloczek` of 0 means automatic: the first set that has forms gives the pad size, its
        // count divided by `naStronie` and rounded up. So 100 forms at 3 a page give 34, and 7
        // forms at 1 a page give 7.
        int naStronie, okladki, bloczek, stos;
        const char* lista;
        // Expected items in a full pad: its forms plus the covers of the mode. A pad of 25 with
        // two receipts and a plain cover gives 28. In the aligned case the short pad has 1 cover,
        // 10 forms and 15 blanks, which makes the same 26 as a full one.
        int naPaczke;
    } przypadki[] = {
        {"fixed 25, cover with receipt", {60}, 3, 2, 25, 0, "C25 F*25 C25 F*25 C10 F*10", 26},
        {"no covers", {5}, 3, 0, 25, 0, "F*5", 25},
        {"one cover without receipt", {3}, 1, 1, 25, 0, "c3 F*3", 26},
        {"two covers with receipt", {3}, 1, 3, 25, 0, "C3*2 F*3", 27},
        {"receipt + plain", {3}, 1, 4, 25, 0, "C3 c3 F*3", 27},
        {"two receipts + plain", {30}, 1, 5, 25, 0, "C25*2 c25 F*25 C5*2 c5 F*5", 28},
        {"automatic, 3 a page: 100 -> 34, kept for the next set", {100, 30}, 3, 2, 0, 0,
         "C34 F*34 C34 F*34 C32 F*32 C30 F*30", 35},
        {"automatic, 1 a page: the first set's count", {7, 9}, 1, 2, 0, 0, "C7 F*7 C7 F*7 C2 F*2", 8},
        {"stack aligned: blanks to whole pads", {60, 50}, 3, 2, 25, 1,
         "C25 F*25 C25 F*25 C10 F*10 -*15 C25 F*25 C25 F*25", 26},
        {"stack unaligned: no blanks", {60}, 3, 0, 25, 2, "F*60", 25},
        {"empty first set: pad size from the next", {0, 30, 0}, 3, 2, 0, 1, "C10 F*10 C10 F*10 C10 F*10", 11},
    };
    for (const auto& c : przypadki) {
        Baza b;
        qint64 pierwszy = 1000;
        for (int ile : c.zestawy) {
            b.dodaj(zestaw(ile, pierwszy));
            // The starts lie 1000 apart, more than any count in the table, so the number ranges of
            // the sets do not overlap.
            pierwszy += 1000;
        }
        ParametryListyWydruku p;
        p.naStronie = c.naStronie;
        p.trybOkladki = c.okladki;
        p.wielkoscBloczka = c.bloczek;
        p.stos = c.stos;
        const WynikListyWydruku w = b.zbuduj(p);
        EXPECT_TRUE(w.gotowa) << c.opis;
        EXPECT_EQ(zwin(skrot(w.lista)), QString::fromUtf8(c.lista)) << c.opis;
        EXPECT_EQ(w.naPaczke, c.naPaczke) << c.opis;
        // Holds for the last case too: empty sets next to one with forms are passed over without a
        // message.
        EXPECT_TRUE(w.komunikaty.isEmpty()) << c.opis;
        EXPECT_EQ(w.lista.stos, c.stos);
        EXPECT_EQ(w.lista.naStronie, c.naStronie);
    }
}

// Follows 30 forms in pads of 25 down to single entries. Index 0 is the first cover, 1 to 25 its
// forms, 26 the second cover and 27 to 31 the last five forms.
TEST(ListaWydruku, WpisyFormIOkladek)
{
    Baza b;
    b.dodaj(zestaw(30, 5000));
    ParametryListyWydruku p;
    p.trybOkladki = 2;
    p.wielkoscBloczka = 25;
    p.opcje.ramka = true;
    p.opcje.stopka1 = QStringLiteral("stopka");
    p.opcje.stopka2 = QStringLiteral("druga");
    p.opcje.pogrubioneLinie = p.opcje.centrujSwiadczeniodawce = true;
    const WynikListyWydruku w = b.zbuduj(p);
    const QList<_DaneRecepty>& r = w.lista.recepty;
    // Stops the test when the size is wrong, because the fixed indexes below, up to 31, would then
    // reach outside the list.
    ASSERT_EQ(r.size(), 32);
    EXPECT_TRUE(w.lista.ramka);
    EXPECT_EQ(w.lista.stopka1, QStringLiteral("stopka"));
    // Every option reaches the list, the ones not set too.
    EXPECT_EQ(static_cast<const OpcjeBlankietu&>(w.lista), p.opcje);
    // The cover of the second pad: numbers 26 to 30 of the set.
    const _DaneRecepty& okladka = r.at(26);
    EXPECT_TRUE(okladka.okladka);
    // A cover carries the first and last number of its own pad, not of the set: 5000 + 25 gives
    // 5025, and the five forms left end at 5029.
    EXPECT_EQ(okladka.numerRecepty, zestawy::numer(5025));
    EXPECT_EQ(okladka.numerOstatni, zestawy::numer(5029));
    EXPECT_EQ(okladka.liczbaWBloczku, QStringLiteral("5"));
    // Pad numbering is not switched on in this test, and both fields then hold -1, the same result
    // as numbering mode 0 gives below.
    EXPECT_EQ(okladka.nrBloczka, -1);
    EXPECT_EQ(okladka.liczbaBloczkow, -1);
    EXPECT_TRUE(okladka.recepty_lista.isEmpty());
    EXPECT_FALSE(okladka.pierwszaWZestawie);
    // Forms: the set's fields, their own number, the first one marked.
    EXPECT_EQ(r.at(1).numerRecepty, zestawy::numer(5000));
    // The mark goes to the first form, not to the cover in front of it at index 0.
    EXPECT_TRUE(r.at(1).pierwszaWZestawie);
    EXPECT_FALSE(r.at(2).pierwszaWZestawie);
    EXPECT_EQ(r.at(31).numerRecepty, zestawy::numer(5029));
    EXPECT_EQ(r.at(31).lek_pwz, QStringLiteral("1234567"));
    EXPECT_TRUE(r.at(31).recepty_lista.isEmpty());
}

// Collects the pad number and pad total from the covers alone. It gives one pair for each pad only
// when the cover mode prints a single cover, as mode 1 does in the test below.
QList<std::pair<int, int>> numeryBloczkow(const __RecpetyDruk& l)
{
    QList<std::pair<int, int>> w;
    for (const _DaneRecepty& r : l.recepty)
        if (r.okladka)
            w.append({r.nrBloczka, r.liczbaBloczkow});
    return w;
}

// A last pad that is not full still counts: with pads of 10, 15 forms make 2 pads and 35 make 4.
// `p` is shared by the blocks, so each one sets its own numbering mode.
TEST(ListaWydruku, NumeracjaBloczkow)
{
    using P = QList<std::pair<int, int>>;
    ParametryListyWydruku p;
    p.trybOkladki = 1;
    p.wielkoscBloczka = 10;
    {   // across sets, one prescriber: numbers run on, one total
        Baza b;
        b.dodaj(zestaw(20, 1000));
        b.dodaj(zestaw(15, 2000));
        p.numeracja = 1;
        EXPECT_EQ(numeryBloczkow(b.zbuduj(p).lista), (P{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    }
    {   // another prescriber restarts the count
        Baza b;
        b.dodaj(zestaw(20, 1000));
        // `zestaw` builds both the prescriber's number and name from this argument, so the two
        // sets differ in both.
        b.dodaj(zestaw(15, 2000, RodzajZestawu::Kodowane, QStringLiteral("7654321")));
        p.numeracja = 1;
        EXPECT_EQ(numeryBloczkow(b.zbuduj(p).lista), (P{{1, 2}, {2, 2}, {1, 2}, {2, 2}}));
    }
    {   // each set on its own
        Baza b;
        b.dodaj(zestaw(20, 1000));
        b.dodaj(zestaw(35, 2000));
        p.numeracja = 2;
        EXPECT_EQ(numeryBloczkow(b.zbuduj(p).lista), (P{{1, 2}, {2, 2}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    }
    {   // none
        Baza b;
        b.dodaj(zestaw(20, 1000));
        p.numeracja = 0;
        EXPECT_EQ(numeryBloczkow(b.zbuduj(p).lista), (P{{-1, -1}, {-1, -1}}));
    }
}

// The tests compare whole message lists, so these texts must match the builder's character for
// character, line breaks included.
const QString kPominiete = QStringLiteral(
    "Przynajmniej jeden zestaw nie zostanie wydrukowany gdyż zaznaczono, że został już wydrukowany!\n\nJeżeli chcesz "
    "ponownie wydrukować taki zestaw to zaznacz go i kliknij przycisk Odznacz status [Wydruk].");
// The break here is "\r\n", unlike the "\n\n" in the notice above; the comparison tells them
// apart.
const QString kRozowe = QStringLiteral(
    "Uwaga! Drukowany będzie zestaw zawierający recepty weterynaryjne o dostępności Rpw. Recepty te należy drukować "
    "z różowym tłem!\r\nUpewnij się, że w drukarce są różowe kartki lub włącz opcję drukowania tła różowego dla tego "
    "typu recept!");
const QString kRpwZInnymi = QStringLiteral("Nie można drukować recept weterynaryjnych Rpw razem z innymi receptami!");
const QString kBrak = QStringLiteral("Brak recept do wydruku");

// One `p` serves all the blocks, so a block that changes a setting puts it back before the next
// one runs.
TEST(ListaWydruku, PominieteNiezaznaczoneIKomunikaty)
{
    ParametryListyWydruku p;
    {   // printed sets skipped with a notice; unselected ones silently
        Baza b;
        b.dodaj(zestaw(3, 1000), true, true);
        b.dodaj(zestaw(4, 2000), false);
        b.dodaj(zestaw(5, 3000));
        const WynikListyWydruku w = b.zbuduj(p);
        EXPECT_TRUE(w.gotowa);
        EXPECT_EQ(w.lista.recepty.size(), 5);
        // Counts only sets left out for their printed mark; the unselected set of 4 is not
        // included.
        EXPECT_EQ(w.pominiete, 1);
        EXPECT_EQ(w.komunikaty, QStringList{kPominiete});
        // The window's "Drukuj zestaw" takes printed sets too.
        p.pomijajWydrukowane = false;
        // The printed set of 3 joins the set of 5, while the unselected 4 stay out in this mode
        // too.
        EXPECT_EQ(b.zbuduj(p).lista.recepty.size(), 8);
        p.pomijajWydrukowane = true;
    }
    {   // the mark as stored decides, not the mark the list showed when it was filled
        Baza b;
        const int wydrukowanyPotem = b.dodaj(zestaw(3, 1000));
        // Only the stored set changes; its row still says not printed. The next set is the reverse
        // case: listed as printed, stored as not printed.
        b.zestawy[wydrukowanyPotem].druk = true;
        const int odblokowanyPotem = b.dodaj(zestaw(4, 2000), true, true);
        b.zestawy[odblokowanyPotem].druk = false;
        b.dodaj(zestaw(0, 3000));
        const WynikListyWydruku w = b.zbuduj(p);
        EXPECT_TRUE(w.gotowa);
        EXPECT_TRUE(w.listaNieaktualna);
        EXPECT_EQ(w.pominiete, 1);
        EXPECT_EQ(w.komunikaty, QStringList{kPominiete});
        // Only the 4 forms of the unlocked set remain. The size is asserted because `first()` must
        // not be called on an empty list.
        ASSERT_EQ(w.lista.recepty.size(), 4);
        EXPECT_EQ(w.lista.recepty.first().recepty_start, zestawy::numer(2000));
        // The sets printed, as loaded: the set skipped and the set without forms are not among them.
        ASSERT_EQ(w.zestawy.size(), 1);
        EXPECT_EQ(w.zestawy.first(), b.zestawy.value(odblokowanyPotem));
        // The stored marks now agree with the rows again, so the list no longer counts as stale.
        b.zestawy[wydrukowanyPotem].druk = false;
        b.zestawy[odblokowanyPotem].druk = true;
        EXPECT_FALSE(b.zbuduj(p).listaNieaktualna);
    }
    {   // only printed sets: nothing to print and no notice
        Baza b;
        b.dodaj(zestaw(3), true, true);
        const WynikListyWydruku w = b.zbuduj(p);
        EXPECT_FALSE(w.gotowa);
        // The whole list is compared, so this also proves that the notice about skipped sets is
        // absent when nothing is left to print.
        EXPECT_EQ(w.komunikaty, QStringList{kBrak});
    }
    {   // nothing selected, or only empty sets (also in aligned stack order)
        Baza b;
        b.dodaj(zestaw(3), false);
        EXPECT_EQ(b.zbuduj(p).komunikaty, QStringList{kBrak});
        Baza pusty;
        pusty.dodaj(zestaw(0));
        // Aligned order fills short pads with blanks; a set without forms must not produce a page
        // of blanks alone.
        p.stos = 1;
        const WynikListyWydruku w = pusty.zbuduj(p);
        EXPECT_FALSE(w.gotowa);
        EXPECT_TRUE(w.lista.recepty.isEmpty());
        EXPECT_EQ(w.komunikaty, QStringList{kBrak});
        p.stos = 0;
    }
    {   // uncoded forms carry 22 zeros
        Baza b;
        b.dodaj(zestaw(4, 0, RodzajZestawu::PusteRp));
        const WynikListyWydruku w = b.zbuduj(p);
        // Asserted first, since the loop below would pass without checking anything if the list
        // were empty.
        ASSERT_EQ(w.lista.recepty.size(), 4);
        for (const _DaneRecepty& r : w.lista.recepty)
            EXPECT_EQ(r.numerRecepty, QStringLiteral("0000000000000000000000"));
    }
}

// Separates a warning from a refusal: a missing pink background adds a message but leaves the list
// ready, while mixing with other prescriptions makes it not ready.
TEST(ListaWydruku, WeterynaryjneRpw)
{
    ParametryListyWydruku p;
    {   // alone, pink background on: no message
        Baza b;
        b.dodaj(zestaw(3, 1000, RodzajZestawu::WetRpw));
        const WynikListyWydruku w = b.zbuduj(p);
        EXPECT_TRUE(w.gotowa);
        EXPECT_TRUE(w.rpwWeterynaryjne);
        EXPECT_TRUE(w.komunikaty.isEmpty());
    }
    {   // pink background off: the warning, then the print goes on
        Baza b;
        b.dodaj(zestaw(3, 1000, RodzajZestawu::WetRpw));
        p.wetRpwRoz = false;
        const WynikListyWydruku w = b.zbuduj(p);
        EXPECT_TRUE(w.gotowa);
        EXPECT_EQ(w.komunikaty, QStringList{kRozowe});
        p.wetRpwRoz = true;
    }
    {   // with a veterinary Rp set: refused
        Baza b;
        b.dodaj(zestaw(3, 1000, RodzajZestawu::WetRpw));
        b.dodaj(zestaw(3, 2000, RodzajZestawu::WetRp));
        const WynikListyWydruku w = b.zbuduj(p);
        EXPECT_FALSE(w.gotowa);
        EXPECT_EQ(w.komunikaty, QStringList{kRpwZInnymi});
    }
    {   // an empty set of another kind prints nothing and does not stop it
        Baza b;
        b.dodaj(zestaw(3, 1000, RodzajZestawu::WetRpw));
        // The kinds are mixed only if both sets have forms. This one is of the coded kind but has
        // a count of 0.
        b.dodaj(zestaw(0, 2000));
        EXPECT_TRUE(b.zbuduj(p).gotowa);
    }
}

TEST(ListaWydruku, BledyZestawowKoncza)
{
    ParametryListyWydruku p;
    {
        Baza b;
        b.dodaj(zestaw(3));
        // Id 99 is listed but was never stored, so the loader reports it as unreadable. It stands
        // between two good sets to show that a single failure ends the whole launch.
        b.wiersze.append({99, true, false, QStringLiteral("Jan Kowalski"), QStringLiteral("NZOZ Zdrowie"), {}, {}, 0});
        b.dodaj(zestaw(3));
        const WynikListyWydruku w = b.zbuduj(p);
        EXPECT_FALSE(w.gotowa);
        EXPECT_EQ(w.komunikaty,
                  QStringList{QStringLiteral("Nie można wczytać zestawu z bazy danych: [Jan Kowalski NZOZ Zdrowie]")});
        // With the reason, when it is known; the list stays, its refresh would fail alike.
        b.powod = QStringLiteral("plik z danymi jest używany przez inny program");
        const WynikListyWydruku z = b.zbuduj(p);
        EXPECT_EQ(z.komunikaty,
                  QStringList{QStringLiteral("Nie można wczytać zestawu z bazy danych: [Jan Kowalski NZOZ Zdrowie]\n\n"
                                             "Powód: plik z danymi jest używany przez inny program.")});
        EXPECT_FALSE(z.listaNieaktualna);
    }
    {
        // Sets deleted since the list was filled end the launch, every one of them named.
        Baza b;
        b.dodaj(zestaw(3));
        // The loader returns no data for a deleted set, so the name, numbers and count in the
        // message can come only from its row. Five forms from 2000 give the range 2000 to 2004.
        const int drugi = b.dodaj(zestaw(5, 2000));
        b.dodaj(zestaw(4, 3000));
        // A set of one form takes the short wording, a single number without a range or a count.
        const int czwarty = b.dodaj(zestaw(1, 4000, RodzajZestawu::Kodowane));
        b.usun(drugi);
        b.usun(czwarty);
        const WynikListyWydruku w = b.zbuduj(p);
        EXPECT_FALSE(w.gotowa);
        EXPECT_TRUE(w.listaNieaktualna);
        // Both deleted sets share one message, in list order, and the two sets still stored are
        // not mentioned.
        EXPECT_EQ(w.komunikaty,
                  QStringList{QStringLiteral("Wybranych zestawów nie ma już w pliku z danymi, ponieważ usunięto je w innym "
                                             "programie:\n\n[Lekarz 2 NZOZ], numery od ") +
                              zestawy::numer(2000) + QStringLiteral(" do ") + zestawy::numer(2004) +
                              QStringLiteral(" (liczba recept: 5)\n[Lekarz 4 NZOZ], numer ") + zestawy::numer(4000) +
                              QStringLiteral("\n\nNiczego nie wydrukowano. Lista zestawów została odświeżona.")});
    }
    {
        Baza b;
        _DaneRecepty zly = zestaw(3);
        // Only the check digit differs from the valid number in `zestaw`: 9 in place of 5.
        zly.sw_regon = QStringLiteral("123456789");
        b.dodaj(zestaw(3));
        b.dodaj(zly);
        const WynikListyWydruku w = b.zbuduj(p);
        EXPECT_FALSE(w.gotowa);
        EXPECT_EQ(w.komunikaty, QStringList{QStringLiteral("Błędny numer REGON z zestawie: [Lekarz 2 NZOZ]")});
        // An empty REGON passes.
        b.zestawy[2].sw_regon.clear();
        EXPECT_TRUE(b.zbuduj(p).gotowa);
    }
}

// Checks for each cover mode how many covers a pad gets and which of them carry a receipt. In mode
// 5 the order is receipt, receipt, plain, which the list test shows as "C25*2 c25".
TEST(ListaWydruku, Okladki)
{
    const int okladki[] = {0, 1, 1, 2, 2, 3};
    // Each inner list must be as long as the count at the same index above, because the loop reads
    // one flag per cover. Mode 0 has no covers and its empty list is not read.
    const QList<bool> pokwitowania[] = {{}, {false}, {true}, {true, true}, {true, false}, {true, true, false}};
    for (int tryb = 0; tryb < 6; ++tryb) {
        EXPECT_EQ(OkladekNaBloczek(tryb), okladki[tryb]);
        for (int n = 0; n < okladki[tryb]; ++n)
            EXPECT_EQ(OkladkaZPokwitowaniem(tryb, n), pokwitowania[tryb][n]) << tryb << " " << n;
    }
}

} // namespace

namespace {

// Each row sets one field outside or inside its limits. A value outside moves to the nearest
// limit, so 20 becomes 30 and 80 becomes 70 for the patient frame, while an accepted value stays
// as it is.
TEST(ListaWydruku, OgraniczeniaUstawien)
{
    const struct {
        // A pointer to member lets one loop body write and read whichever field the row names.
        int UstawieniaWydruku::*pole;
        int wpisane, wynik;
    } przypadki[] = {
        {&UstawieniaWydruku::gRecDrukRamkaPacjent, 20, 30},   {&UstawieniaWydruku::gRecDrukRamkaPacjent, 80, 70},
        {&UstawieniaWydruku::gRecDrukSzerokoscOddzial, 5, 10}, {&UstawieniaWydruku::gRecDrukSzerokoscOddzial, 65, 60},
        {&UstawieniaWydruku::gRecDrukRamkaGorna, 25, 30},     {&UstawieniaWydruku::gRecDrukRamkaGorna, 75, 70},
        {&UstawieniaWydruku::gRecDrukRamkaDolna, 95, 90},     {&UstawieniaWydruku::gRecDrukRamkaDolna, 10, 10},
        {&UstawieniaWydruku::gRecZwiekszRamkeDaneLekarza, 40, 30},
        {&UstawieniaWydruku::gRecZwiekszRamkeDaneLekarza, 10, 10},
    };
    for (const auto& c : przypadki) {
        UstawieniaWydruku u = UstawieniaZeZmiennych();
        // These values lie within the limits and fit together, so a correction can come only from
        // the field the row changes. They must be set before that field, or they would overwrite
        // the tested value.
        u.gRecDrukRamkaPacjent = 35;
        u.gRecDrukSzerokoscOddzial = 24;
        u.gRecDrukRamkaGorna = 38;
        u.gRecDrukRamkaDolna = 40;
        u.gRecDrukRamkaDataWystawienia = 20;
        u.gRecZwiekszRamkeDaneLekarza = 0;
        u.*c.pole = c.wpisane;
        const bool zmiana = OgraniczUstawieniaWydruku(u);
        EXPECT_EQ(u.*c.pole, c.wynik) << c.wpisane;
        // The result reports a change in any field, not just the tested one, hence the extra
        // condition.
        EXPECT_EQ(zmiana, c.wpisane != c.wynik || (c.pole == &UstawieniaWydruku::gRecDrukRamkaDolna && c.wpisane == 10))
            << c.wpisane;   // a bottom frame of 10 makes the date frame 20 too large: it becomes 5
    }
    // The issue-date frame: 0 or more than 0.7 of the bottom frame becomes half of it (28 is
    // above 0.7 x 40 as the double 0.7 compares).
    UstawieniaWydruku u;
    u.gRecDrukRamkaPacjent = 35;
    u.gRecDrukSzerokoscOddzial = 24;
    u.gRecDrukRamkaGorna = 38;
    u.gRecDrukRamkaDolna = 40;
    for (const auto& [wpisane, wynik] : {std::pair{0, 20}, {27, 27}, {28, 20}, {15, 15}}) {
        // The field is written anew on each pass, so the corrected value of one pass does not
        // affect the next. The bottom frame of 40 is within its limits and keeps half of it at 20.
        u.gRecDrukRamkaDataWystawienia = wpisane;
        OgraniczUstawieniaWydruku(u);
        EXPECT_EQ(u.gRecDrukRamkaDataWystawienia, wynik) << wpisane;
    }
}

} // namespace
