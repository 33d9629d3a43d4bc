// The drug-line rules without the window: which message stops which drug on which prescription,
// and what the stored line keeps.
#include "issuing/RegulyLeku.h"

#include <gtest/gtest.h>

namespace {

// Builds a prescription of the given type with `zwykle` lines that carry only a name, added
// through DodajLek. BladLeku is not asked here, so a test can start from a state the rules refuse,
// such as Rpw with two lines.
_ReceptaInfo recepta(const char* typ, int zwykle, bool zeSpecjalnym = false)
{
    _ReceptaInfo r;
    r.typRecepty = QString::fromUtf8(typ);
    for (int i = 0; i < zwykle; ++i) {
        _LekInfo l;
        l.nazwa = QStringLiteral("Lek %1").arg(i);
        DodajLek(r, l);
    }
    // The compounded line goes in last; its receptura flag, not its name, is what makes the rules
    // treat it as special.
    if (zeSpecjalnym) {
        _LekInfo l;
        l.nazwa = QStringLiteral("Receptura");
        l.receptura = true;
        DodajLek(r, l);
    }
    return r;
}

// A plain entry that passes on an Rp prescription: name, dosage and amount, with no flags and no
// amount in words. The tests copy it and change a field or two, so the message can be traced to
// that change.
WpisLeku zwykly()
{
    WpisLeku w;
    w.nazwa = QStringLiteral("Apap");
    w.dawkowanie = QStringLiteral("1 x dziennie");
    w.ilosc = QStringLiteral("1");
    return w;
}

} // namespace

TEST(RegulyLeku, FirstRuleBrokenGivesItsMessage)
{
    WpisLeku bezNazwy = zwykly();
    bezNazwy.nazwa.clear();
    WpisLeku bezIlosci = zwykly();
    bezIlosci.ilosc.clear();
    WpisLeku psychotrop = zwykly();
    psychotrop.psychotrop = true;
    WpisLeku psychotropSlownie = psychotrop;
    psychotropSlownie.iloscSlownie = QStringLiteral("jeden grama");
    // Starts from a blank entry instead of zwykly(), so its acceptance on an empty Rp prescription
    // shows that neither amount nor dosage is asked of a compounded drug.
    WpisLeku receptura;
    receptura.nazwa = QStringLiteral("Maść");
    receptura.receptura = true;
    // Has all that Rpw asks for: psychotropic flag, amount in words, dosage and amount. The three
    // copies below each break one thing; dj and dd are set without the dose in words they call
    // for.
    WpisLeku rpwPelny = psychotropSlownie;
    WpisLeku rpwDj = rpwPelny;
    rpwDj.dj = true;
    WpisLeku rpwDd = rpwPelny;
    rpwDd.dd = true;
    WpisLeku rpwBezDawkowania = rpwPelny;
    rpwBezDawkowania.dawkowanie.clear();

    const QString rpwJeden = QStringLiteral("Na jednej recepcie Rpw może być tylko jeden lek psychotropowy! Usuń inne leki.");
    const QString slownie = QStringLiteral("Wpisz słownie całkowitą ilość substancji chemicznej!");
    // With `dodawanie` true the entry becomes a further line, with false it replaces one already
    // there. So four lines plus one pass and five plus one fail, while a change among two lines
    // still leaves one other beside the special drug. An empty `blad` means the entry is accepted.
    struct Przypadek {
        const char* nazwa;
        _ReceptaInfo recepta;
        WpisLeku wpis;
        bool dodawanie;
        QString blad;
    } przypadki[] = {
        {"no name", recepta("Rp", 0), bezNazwy, true, QStringLiteral("Wypełnij pole [Nazwa leku]")},
        {"no amount", recepta("Rp", 0), bezIlosci, true, QStringLiteral("Wypełnij pole [Ilość leku]")},
        {"plain drug on Rp", recepta("Rp", 4), zwykly(), true, {}},
        {"sixth drug", recepta("Rp", 5), zwykly(), true, QStringLiteral("Na recepcie jest już pięć leków.")},
        {"psychotropic needs words", recepta("Rp", 0), psychotrop, true, slownie},
        {"psychotropic with words", recepta("Rp", 0), psychotropSlownie, true, {}},
        {"special after others", recepta("Rp", 1), receptura, true,
         QStringLiteral("Na recepcie są już leki! Na recepcie może być tylko jeden lek psychotropowy lub recepturowy.")},
        {"anything after a special", recepta("Rp", 0, true), zwykly(), true,
         QStringLiteral("Na recepcie jest już jeden lek recepturowy lub psychotropowy! Nie można dodać innych.")},
        {"change into special among two", recepta("Rp", 2), receptura, false,
         QStringLiteral("Na recepcie może być tylko jeden lek recepturowy lub psychotropowy!")},
        {"compounded needs no amount", recepta("Rp", 0), receptura, true, {}},
        {"Rpw complete", recepta("Rpw", 0), rpwPelny, true, {}},
        {"Rpw second drug", recepta("Rpw", 1), rpwPelny, true, rpwJeden},
        {"Rpw change with two lines", recepta("Rpw", 2), rpwPelny, false, rpwJeden},
        {"Rpw without dosage", recepta("Rpw", 0), rpwBezDawkowania, true, QStringLiteral("Wypełnij pole [Dawkowanie]")},
        {"Rpw without words", recepta("Rpw", 0), zwykly(), true, slownie},
        {"Rpw single dose in words", recepta("Rpw", 0), rpwDj, true,
         QStringLiteral("Wpisz słownie maksymalną dawkę jednorazową!")},
        {"Rpw daily dose in words", recepta("Rpw", 0), rpwDd, true, QStringLiteral("Wpisz słownie maksymalną dawkę dobową!")},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(BladLeku(p.recepta, p.wpis, p.dodawanie), p.blad) << p.nazwa;
}

// One entry with nearly every optional field filled is stored three ways, to show which fields
// WypelnijLek drops. Its last argument tells whether the prescription is Rpw.
TEST(RegulyLeku, StoredLineKeepsWhatThePrescriptionNeeds)
{
    WpisLeku w = zwykly();
    w.iloscSlownie = QStringLiteral("dwa gramy");
    w.trescReceptury = QStringLiteral("Rp. ...");
    w.dj = true;
    w.dawkaJednorazowa = QStringLiteral("jeden");
    w.nieZamieniac = true;
    w.cito = true;

    _LekInfo rp;
    rp.idl = 7;
    WypelnijLek(rp, w, false);
    EXPECT_EQ(rp.idl, 7) << "a field the editor does not show is kept";
    EXPECT_EQ(rp.Dawakowanie, w.dawkowanie);
    EXPECT_TRUE(rp.calkowitaIloscSubstT.isEmpty()) << "words only on Rpw or psychotropic lines";
    EXPECT_TRUE(rp.DawkaJednorazowa.isEmpty());
    EXPECT_TRUE(rp.trescRecptury.isEmpty());
    EXPECT_TRUE(rp.NieZamieniac);
    // The entry has cito set, but a line that is not compounded does not take it over.
    EXPECT_FALSE(rp.cCito);
    EXPECT_FALSE(rp.psychotrop);

    // Same entry, now for Rpw: the words and the single dose are kept, and the line becomes
    // psychotropic although the entry never set that flag.
    _LekInfo rpw;
    WypelnijLek(rpw, w, true);
    EXPECT_EQ(rpw.calkowitaIloscSubstT, QStringLiteral("dwa gramy"));
    EXPECT_EQ(rpw.DawkaJednorazowa, QStringLiteral("jeden"));
    EXPECT_TRUE(rpw.psychotrop);

    // Compounded wins over Rpw: the formula and cito are stored, while dosage, amount, words and
    // the no-substitution mark are left out.
    w.receptura = true;
    _LekInfo rec;
    WypelnijLek(rec, w, true);
    EXPECT_EQ(rec.trescRecptury, QStringLiteral("Rp. ..."));
    EXPECT_TRUE(rec.Dawakowanie.isEmpty() && rec.Ilosc.isEmpty() && rec.calkowitaIloscSubstT.isEmpty());
    EXPECT_TRUE(rec.cCito);
    EXPECT_FALSE(rec.NieZamieniac);
}

// BladSzablonu judges the template's lines together with those already on the prescription: 3 + 2
// = 5 fits, 4 + 2 = 6 does not, though the first of the two would still fit.
TEST(RegulyLeku, TemplateLinesTogether)
{
    _LekInfo zwyklyLek;
    zwyklyLek.nazwa = QStringLiteral("Apap");
    _LekInfo recepturowy = zwyklyLek;
    recepturowy.receptura = true;
    EXPECT_TRUE(BladSzablonu(recepta("Rp", 3), {zwyklyLek, zwyklyLek}).isEmpty());
    EXPECT_EQ(BladSzablonu(recepta("Rp", 4), {zwyklyLek, zwyklyLek}), QStringLiteral("Na recepcie jest już pięć leków."));
    // The prescription is empty here, so the clash comes from the template's own two lines.
    EXPECT_EQ(BladSzablonu(recepta("Rp", 0), {zwyklyLek, recepturowy}),
              QStringLiteral("Na recepcie może być tylko jeden lek recepturowy lub psychotropowy!"));
    // A template line has no amount in words, so it never fits an Rpw prescription.
    EXPECT_EQ(BladSzablonu(recepta("Rpw", 0), {zwyklyLek}), QStringLiteral("Wypełnij pole [Dawkowanie]"));
    EXPECT_TRUE(BladSzablonu(recepta("Rp", 0), {}).isEmpty());
}
