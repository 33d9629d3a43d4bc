// The drug area of issued prescriptions: which texts each drug line gives, in which order, and
// where the canvas-font drawer puts them.
#include "data/Ustawienia.h"
#include "issuing/LekiRecepty.h"
#include "issuing/Plotno.h"
#include "platform/fonts/WinFont.h"
#include "platform/fonts/WrappedText.h"
#include "WystawioneTestSupport.h"

#include <gtest/gtest.h>

#include <QMap>

#include <cmath>
#include <limits>

using namespace wystawione;

namespace {

// Flattens the list of lists into one line per text, prefixed by the drug's index and the kind of
// text, so that one comparison checks content, kind and order together. A text of the second drug
// reads, for example, "1 odpl: R".
QStringList opis(const QList<QList<TekstLeku>>& leki)
{
    // Indexed by the numeric value of t.rodzaj, so the names must stand in the order of that
    // enumeration, and a kind added there needs its name here or the lookup runs past the array.
    static const char* nazwy[] = {"nazwa", "odpl", "postac", "opak", "subst", "dawk", "dj", "dd", "rec"};
    QStringList out;
    for (int i = 0; i < leki.size(); ++i)
        for (const TekstLeku& t : leki.at(i))
            out << QStringLiteral("%1 %2: %3").arg(i).arg(QLatin1String(nazwy[int(t.rodzaj)]), t.tekst);
    return out;
}

// One row of the table test: ustaw changes a prescription fresh from jedenLek(), ukryj goes to
// TekstyLekow as its second argument and blokuj100 into the global gBlokuj100Proc.
struct Przypadek {
    const char* nazwa;
    std::function<void(_ReceptaInfo&)> ustaw;
    bool ukryj;
    bool blokuj100;
    QStringList oczekiwane;
};

// The common starting point: type Rp with one drug built by lek(), whose details the first row of
// the table shows. Rows may write to Leki[0] without checking the size.
_ReceptaInfo jedenLek()
{
    _ReceptaInfo r;
    r.typRecepty = QStringLiteral("Rp");
    r.Leki = {lek(QStringLiteral("Ketonal"))};
    return r;
}

} // namespace

TEST(TekstyLekow, Przypadki)
{
    const QList<Przypadek> przypadki{
        {"Rp: name, payment, form, package, dosage; no empty substance",
         [](_ReceptaInfo&) {}, false, false,
         {"0 nazwa: Ketonal", "0 odpl: 30%", "0 postac: tabletki powlekane 20 mg", "0 opak: (28 w op) x 2 op.",
          "0 dawk: 1 x dziennie wieczorem"}},
        {"markers in order, hidden payment",
         [](_ReceptaInfo& r) { r.Leki[0].NieZamieniac = r.Leki[0].cCito = true; }, true, false,
         {"0 nazwa: Ketonal „nie zamieniać” „Cito”", "0 postac: tabletki powlekane 20 mg", "0 opak: (28 w op) x 2 op.",
          "0 dawk: 1 x dziennie wieczorem"}},
        {"empty package count and unit: the letter x and the count",
         [](_ReceptaInfo& r) {
             // Two blanks count as empty: with the unit gone as well, "(28 w op) x 2 op." shrinks
             // to "x 2". The cleared dosage gives no line at all rather than an empty one.
             r.Leki[0].IloscWOpakowaniu = QStringLiteral("  ");
             r.Leki[0].JednostkaMiary.clear();
             r.Leki[0].Dawakowanie.clear();
         },
         true, false, {"0 nazwa: Ketonal", "0 postac: tabletki powlekane 20 mg", "0 opak: x 2"}},
        {"Rpw: an empty substance still a line; single dose note only",
         [](_ReceptaInfo& r) {
             // The substance is left unset here, yet Rpw expects its line with an empty text,
             // whereas the first row, the same drug under Rp, expects none.
             r.typRecepty = QStringLiteral("Rpw");
             r.Leki[0].DawkaJednorazowa = QStringLiteral("dwie tabletki");
         },
         true, false,
         {"0 nazwa: Ketonal", "0 postac: tabletki powlekane 20 mg", "0 opak: (28 w op) x 2 op.", "0 subst: ",
          "0 dawk: 1 x dziennie wieczorem", "0 dj: dwie tabletki jednorazowo!"}},
        {"Rpw with both doses and a substance",
         [](_ReceptaInfo& r) {
             r.typRecepty = QStringLiteral("Rpw");
             r.Leki[0].calkowitaIloscSubstT = QStringLiteral("pięćset sześćdziesiąt miligramów");
             r.Leki[0].DawkaJednorazowa = QStringLiteral("dwie");
             r.Leki[0].DawkaDobowa = QStringLiteral("sześć");
         },
         true, false,
         {"0 nazwa: Ketonal", "0 postac: tabletki powlekane 20 mg", "0 opak: (28 w op) x 2 op.",
          "0 subst: pięćset sześćdziesiąt miligramów", "0 dawk: 1 x dziennie wieczorem", "0 dj: dwie jednorazowo!",
          "0 dd: sześć na dobę!"}},
        {"Rp: exceeded doses give no note, a substance shows",
         [](_ReceptaInfo& r) {
             r.Leki[0].calkowitaIloscSubstT = QStringLiteral("pięć gramów");
             r.Leki[0].DawkaJednorazowa = QStringLiteral("dwie");
             r.Leki[0].DawkaDobowa = QStringLiteral("sześć");
         },
         true, false,
         {"0 nazwa: Ketonal", "0 postac: tabletki powlekane 20 mg", "0 opak: (28 w op) x 2 op.",
          "0 subst: pięć gramów", "0 dawk: 1 x dziennie wieczorem"}},
        {"a compounded drug first: empty name, its payment, its text with Cito; nothing after it",
         [](_ReceptaInfo& r) {
             // The name is set to show that a compounded drug ignores it: its name line stays
             // empty. After prepend() Ketonal is at index 1, and the expected list holds no line
             // starting with "1".
             _LekInfo rec;
             rec.receptura = true;
             rec.nazwa = QStringLiteral("ignored");
             rec.cCito = true;
             rec.odplatnosc = QStringLiteral("R");
             rec.trescRecptury = QStringLiteral("Rp. Hydrocortisoni 1,0\r\nVaselini ad 100,0");
             r.Leki.prepend(rec);
         },
         false, false,
         {"0 nazwa: ", "0 odpl: R",
          "0 rec: Rp. Hydrocortisoni 1,0\r\nVaselini ad 100,0\r\n\r\n                    „Cito”"}},
        {"gBlokuj100Proc: 100% with blanks is not printed, R is",
         [](_ReceptaInfo& r) {
             // The comparison with 100% must ignore surrounding blanks. Ketonal loses its payment
             // line while Euthyrox keeps "R", so the switch looks at the value of each drug and
             // does not hide payments as a whole.
             r.Leki[0].odplatnosc = QStringLiteral(" 100% ");
             r.Leki.append(lek(QStringLiteral("Euthyrox"), QStringLiteral("R")));
             r.Leki[1].Dawakowanie.clear();
         },
         false, true,
         {"0 nazwa: Ketonal", "0 postac: tabletki powlekane 20 mg", "0 opak: (28 w op) x 2 op.",
          "0 dawk: 1 x dziennie wieczorem", "1 nazwa: Euthyrox", "1 odpl: R", "1 postac: tabletki powlekane 20 mg",
          "1 opak: (28 w op) x 2 op."}},
        {"without gBlokuj100Proc 100% is printed as it stands",
         [](_ReceptaInfo& r) { r.Leki[0].odplatnosc = QStringLiteral("100%"); r.Leki[0].Dawakowanie.clear(); },
         false, false,
         {"0 nazwa: Ketonal", "0 odpl: 100%", "0 postac: tabletki powlekane 20 mg", "0 opak: (28 w op) x 2 op."}},
    };
    for (const Przypadek& p : przypadki) {
        // A fresh prescription and an explicit value of the global for each row keep one row's
        // changes from reaching the next.
        _ReceptaInfo r = jedenLek();
        p.ustaw(r);
        gBlokuj100Proc = p.blokuj100;
        EXPECT_EQ(opis(TekstyLekow(r, p.ukryj)), p.oczekiwane) << p.nazwa;
    }
    // The global outlives this test, so it goes back to false for whatever runs later in the same
    // process.
    gBlokuj100Proc = false;
    EXPECT_TRUE(TekstyLekow(_ReceptaInfo(), false).isEmpty()) << "no drugs, nothing drawn";
}

namespace {

// The drugs drawn with the canvas font at 300 dpi, Tahoma with a cell of `komorka` dots, from
// (100, 200) in a column 900 dots wide, drugs `krok` dots apart; the PDF file.
QString rysujLeki(const _ReceptaInfo& r, int komorka, double krok, bool ukryj = false, int milimetr = 12,
                  double dol = std::numeric_limits<double>::infinity())
{
    const QString plik = testenv::path(QStringLiteral("leki.pdf"));
    QPdfWriter w(plik);
    // At 300 dpi with zero margins one painter unit is one dot counted from the corner of the
    // sheet, so the coordinates passed to RysujLeki can be compared directly with the word frames
    // read back at 300.
    w.setResolution(300);
    w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p(&w);
    Plotno plotno(p, true);
    plotno.czcionka.wysokosc = komorka;
    RysujLeki(r, plotno, 100, 200, 900, komorka, krok, 300, ukryj, milimetr, dol);
    p.end();
    return plik;
}

} // namespace

// The second drug starts at top + step, or right under the first when the first ran longer.
TEST(RysujLeki, KolejnyLekPodPoprzednim)
{
    const int h = fonts::WinFont::sharedCell(QStringLiteral("Tahoma"), 41).cellHeight();
    _ReceptaInfo r;
    r.typRecepty = QStringLiteral("Rp");
    r.Leki = {lek(QStringLiteral("Ketonal")), lek(QStringLiteral("Euthyrox"))};
    // Short drugs: the second at trunc(200 + 1 x 330.7).
    QList<Slowo> s = slowa(rysujLeki(r, 41, 330.7), 300);
    const QRectF pierwszy = ramkaSlowa(s, QStringLiteral("Ketonal"));
    const QRectF drugi = ramkaSlowa(s, QStringLiteral("Euthyrox"));
    ASSERT_FALSE(pierwszy.isEmpty());
    EXPECT_NEAR(drugi.top() - pierwszy.top(), 330, 1.0);

    // A long dosage: the second starts one line below the first's last line.
    r.Leki[0].Dawakowanie = QStringLiteral("jedna tabletka rano i wieczorem po posiłku przez dwa tygodnie, potem "
                                           "jedna tabletka dziennie do kontroli u lekarza prowadzącego");
    // The expected line count comes from the same wrapping function and column width, and must
    // exceed one, or the case would not test a wrapped dosage. With three lines the second drug
    // would start (3 + 3) x h below the first, the first 3 being name, form and package.
    const int linie = int(fonts::wrapLines(fonts::WinFont::sharedCell(QStringLiteral("Tahoma"), 41), 900,
                                           r.Leki[0].Dawakowanie).size());
    ASSERT_GT(linie, 1);
    s = slowa(rysujLeki(r, 41, 100), 300);
    EXPECT_NEAR(ramkaSlowa(s, QStringLiteral("Euthyrox")).top() - ramkaSlowa(s, QStringLiteral("Ketonal")).top(),
                (3 + linie) * h, 1.0);
    // The package line stands against the right edge of the column, the payment right of it.
    EXPECT_NEAR(ramkaSlowa(s, QStringLiteral("op.")).right(), 1000, 3.0);
    const QRectF odpl = ramkaSlowa(s, QStringLiteral("30%"));
    EXPECT_NEAR(odpl.left(), 1100, 3.0) << "left + width + offset / 3";
    EXPECT_NEAR(odpl.top() - ramkaSlowa(s, QStringLiteral("Ketonal")).top(), h, 1.0) << "one line below the name";
}

// The substance between blank lines, the exceeded-dose notes after the extra spacing, nothing after
// a compounded drug, and no payment when it is hidden.
TEST(RysujLeki, OdstepyIReceptura)
{
    const int h = fonts::WinFont::sharedCell(QStringLiteral("Tahoma"), 41).cellHeight();
    _ReceptaInfo r;
    r.typRecepty = QStringLiteral("Rpw");
    r.Leki = {lek(QStringLiteral("Morfina"))};
    r.Leki[0].calkowitaIloscSubstT = QStringLiteral("trzysta");
    r.Leki[0].DawkaJednorazowa = QStringLiteral("dwie");
    r.Leki[0].DawkaDobowa = QStringLiteral("sześć");
    // The extra spacing is gInterlinia times milimetr, 2 x 12 = 24 dots, and it adds up: the first
    // note stands 24 dots lower, the second 48. The global is reset once the PDF has been drawn.
    gInterlinia = 2;
    const QList<Slowo> s = slowa(rysujLeki(r, 41, 100, true, 12), 300);
    gInterlinia = 0;
    const double y0 = ramkaSlowa(s, QStringLiteral("Morfina")).top();
    // Lines counted from the name at 0: form 1, package 2, blank 3, substance 4, blank 5, dosage
    // 6, the two notes 7 and 8. The word "1" opens the dosage "1 x dziennie wieczorem".
    EXPECT_NEAR(ramkaSlowa(s, QStringLiteral("trzysta")).top() - y0, 4 * h, 1.0) << "a blank line before it";
    EXPECT_NEAR(ramkaSlowa(s, QStringLiteral("1")).top() - y0, 6 * h, 1.0) << "and one after it";
    EXPECT_NEAR(ramkaSlowa(s, QStringLiteral("dwie")).top() - y0, 7 * h + 24, 1.0);
    EXPECT_NEAR(ramkaSlowa(s, QStringLiteral("sześć")).top() - y0, 8 * h + 48, 1.0);
    EXPECT_TRUE(ramkaSlowa(s, QStringLiteral("30%")).isEmpty());

    _ReceptaInfo rec;
    _LekInfo l;
    l.receptura = true;
    l.trescRecptury = QStringLiteral("Hydrocortisoni 1,0");
    l.odplatnosc = QStringLiteral("R");
    rec.Leki = {l, lek(QStringLiteral("Euthyrox"))};
    const QString t = pdftools::pdfText(rysujLeki(rec, 41, 100));
    EXPECT_TRUE(t.contains(QStringLiteral("Hydrocortisoni 1,0")));
    // The drug text has no capital R, so this match comes from the payment, which a compounded
    // drug still shows.
    EXPECT_TRUE(t.contains(QStringLiteral("R")));
    EXPECT_FALSE(t.contains(QStringLiteral("Euthyrox")));
}

// The drug area ends at a given level: what fits above it is drawn as it stands, down to the dot;
// the first line that does not fit is left out with everything after it, and the last line drawn
// ends in "…" (also when the cut falls between two texts).
TEST(RysujLeki, ObszarKonczySieNadPoziomem)
{
    const int h = fonts::WinFont::sharedCell(QStringLiteral("Tahoma"), 41).cellHeight();
    _ReceptaInfo r;
    r.typRecepty = QStringLiteral("Rp");
    r.Leki = {lek(QStringLiteral("Ketonal")), lek(QStringLiteral("Euthyrox"))};
    // Ketonal: four lines from 200 (name, form, package, dosage); Euthyrox from 200 + 10 lines.
    struct Przypadek {
        int dol;
        const char* ostatni;   // the text that ends the drawing
        bool wielokropek;
        bool drugi;            // the second drug drawn
    };
    // The levels are absolute positions on the page. Fourteen line heights below 200 is the lower
    // edge of Euthyrox's dosage, so that level still fits everything; one dot less drops the
    // dosage and marks the package line. At 200 + 4 * h Ketonal is complete, yet its dosage gets
    // the mark because Euthyrox is missing.
    const int pelny = 200 + 10 * h + 4 * h;
    for (const Przypadek& c : {Przypadek{pelny, "1 x dziennie wieczorem", false, true},
                               Przypadek{pelny - 1, "(28 w op) x 2 op.…", true, true},
                               Przypadek{200 + 4 * h, "1 x dziennie wieczorem…", true, false},
                               Przypadek{200 + 2 * h, "tabletki powlekane 20 mg…", true, false},
                               Przypadek{200 + h - 1, "", false, false}}) {
        // The drug column's lines (the payment stands right of it, from 1100), top to bottom.
        const QList<Slowo> s = slowa(rysujLeki(r, 41, 10 * h, false, 12, c.dol), 300);
        // Words sharing a rounded top edge form one line, and the map sorts the lines from top to
        // bottom.
        QMap<int, QStringList> wiersze;
        bool odplatnosc = false;
        for (const Slowo& w : s) {
            // 1050 lies between the column's right edge at 1000 and the payment at 1100.
            if (w.ramka.left() < 1050)
                wiersze[int(std::lround(w.ramka.top()))] << w.tekst;
            odplatnosc = odplatnosc || w.tekst == QStringLiteral("30%");
        }
        QStringList linie;
        for (const QStringList& w : std::as_const(wiersze))
            linie << w.join(QLatin1Char(' '));
        const std::string opis = "bottom at " + std::to_string(c.dol - 200) + " dots for lines of " + std::to_string(h);
        EXPECT_EQ(linie.join(QLatin1Char('|')).count(QStringLiteral("…")), c.wielokropek ? 1 : 0) << opis;
        // With no room for even the name nothing is drawn and no mark appears; the row ends here
        // because linie.last() needs a non-empty list.
        if (*c.ostatni == 0) {
            EXPECT_TRUE(linie.isEmpty()) << opis << ": " << linie.join(QLatin1Char('|')).toStdString();
            continue;
        }
        ASSERT_FALSE(linie.isEmpty()) << opis;
        EXPECT_EQ(linie.last().trimmed(), QString::fromUtf8(c.ostatni)) << opis;
        EXPECT_EQ(linie.join(QLatin1Char('|')).contains(QStringLiteral("Euthyrox")), c.drugi) << opis;
        EXPECT_TRUE(odplatnosc) << "the payment stays with its name, " << opis;
    }
}
