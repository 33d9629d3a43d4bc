// The human prescription form drawn into a 600-dpi PDF and checked with pdftotext, pdftoppm and
// zbarimg: labels per kind and option, codes with their check digits at 600 and 300 dpi, and the
// geometry of frames, lines, codes and baselines to the dot.
#include "FormularzeTestSupport.h"
#include "platform/fonts/WinFont.h"

#include <gtest/gtest.h>

namespace {

using namespace formularze;

// Labels looked for in every kind of form, in addition to the case's own list.
const QStringList kEtykietyWspolne = {
    QStringLiteral("Pacjent"), QStringLiteral("Data wystawienia:"), QStringLiteral("Dane podmiotu drukującego"),
};

struct Przypadek {
    const char* nazwa;
    int rodzaj;
    bool rpwNumer;                 // kind 0 with a 9 in place 21
    QStringList sa;                // texts that must appear
    QStringList nieMa;             // texts that must not
    // True for the two cases of kind 0; the other kinds list the number among the texts that must
    // be missing.
    bool numerJakoKod;
};

// Every kind of form: its labels, its data and its codes.
QList<Przypadek> rodzaje()
{
    // The test below builds the Rpw number by the same call, so the text expected here and the
    // number on the form agree.
    const QString nr = numer(), nrRpw = numer(QStringLiteral("08220001000000000001"), true);
    // Rpw comes about in two ways, by the kind PusteRpw or by the number of a coded form. Both
    // replace the label of the entitled person by that of the doctor and drop the realisation
    // date, but only the coded one prints its number. The two NRL kinds lose the provider and
    // entitlement labels.
    return {
        {"kodowana", RodzajZestawu::Kodowane, false,
         {QStringLiteral("Recepta ") + nr, QStringLiteral("Świadczeniodawca"), QStringLiteral("Uprawnienia"),
          QStringLiteral("dodatkowe"), QStringLiteral("Odpłatność"), QStringLiteral("Rp"),
          QStringLiteral("Data realizacji „od dnia”:"), QStringLiteral("Dane i podpis osoby uprawnionej")},
         {QStringLiteral("Rpw"), QStringLiteral("Dane i podpis lekarza")}, true},
        {"niekodowana", RodzajZestawu::PusteRp, false,
         {QStringLiteral("Świadczeniodawca"), QStringLiteral("Odpłatność"),
          QStringLiteral("Data realizacji „od dnia”:"), QStringLiteral("Dane i podpis osoby uprawnionej")},
         {nr}, false},
        {"NRL", RodzajZestawu::RpNRL, false,
         {QStringLiteral("Data realizacji „od dnia”:"), QStringLiteral("Dane i podpis osoby uprawnionej")},
         {QStringLiteral("Świadczeniodawca"), QStringLiteral("Uprawnienia"), QStringLiteral("dodatkowe"),
          QStringLiteral("Odpłatność"), nr}, false},
        {"pielęgniarki", RodzajZestawu::Pielegniarki, false,
         {QStringLiteral("Świadczeniodawca"), QStringLiteral("Uprawnienia"),
          QStringLiteral("Dane i podpis osoby uprawnionej")}, {nr}, false},
        {"pielęgniarki NRL", RodzajZestawu::PielegniarkiNRL, false,
         {QStringLiteral("Dane i podpis osoby uprawnionej")},
         {QStringLiteral("Świadczeniodawca"), QStringLiteral("Uprawnienia"), nr}, false},
        {"Rpw", RodzajZestawu::PusteRpw, false,
         {QStringLiteral("Rpw"), QStringLiteral("Dane i podpis lekarza"), QStringLiteral("Świadczeniodawca")},
         {QStringLiteral("Data realizacji"), QStringLiteral("osoby uprawnionej"), nr}, false},
        {"kodowana Rpw", RodzajZestawu::Kodowane, true,
         {QStringLiteral("Recepta ") + nrRpw, QStringLiteral("Rpw"), QStringLiteral("Dane i podpis lekarza")},
         {QStringLiteral("Data realizacji")}, true},
    };
}

void PrintTo(const Przypadek& c, std::ostream* os) { *os << c.nazwa; }

class FormularzLudzkiRodzaj : public ::testing::TestWithParam<Przypadek> {};

TEST_P(FormularzLudzkiRodzaj, EtykietyDaneIKody)
{
    const Przypadek& c = GetParam();
    const QString nrRpw = numer(QStringLiteral("08220001000000000001"), true);
    _DaneRecepty r = wpis(c.rodzaj);
    // The number has to be replaced before blankiet() makes the form out of the entry.
    if (c.rpwNumer)
        r.numerRecepty = nrRpw;
    _Blankiet b = blankiet(r);
    // One page with one form on it; the texts and both renderings below are taken from this single
    // PDF.
    const QString plik = pdf(QStringLiteral("f.pdf"), {{b}});
    const QString tekst = pdftools::pdfText(plik);
    for (const QString& s : kEtykietyWspolne + c.sa)
        EXPECT_TRUE(tekst.contains(s)) << s.toStdString() << "\n" << tekst.toStdString();
    for (const QString& s : c.nieMa)
        EXPECT_FALSE(tekst.contains(s)) << s.toStdString();
    // The data of every kind.
    for (const QString& s : {r.PacjentDane, r.PacjentUlica, r.PacjentAdres, r.PacjentPESEL, r.PacjentAdnotacja,
                             r.lek_nazwa, r.lek_spec, QStringLiteral("1234567 426301234"), b.stopka1,
                             QStringLiteral("Przychodnia Łódź Zdrój"), QStringLiteral("Świętokrzyska 12")})
        EXPECT_TRUE(tekst.contains(s)) << s.toStdString() << "\n" << tekst.toStdString();
    // Codes at both resolutions: number (kind 0 only), REGON, PWZ, PESEL with check digits.
    QStringList oczekiwane = {QStringLiteral("21234567850005"), QStringLiteral("3012345677"),
                              QStringLiteral("440514013590")};
    // The number goes in as it is, while the other three carry a check digit more than the field
    // they come from: PESEL 44051401359 becomes 440514013590.
    if (c.numerJakoKod)
        oczekiwane << r.numerRecepty;
    // Sorted, so that the comparison does not depend on where on the page a code was found. Since
    // the whole joined text is compared, an extra code fails just as a missing one does.
    oczekiwane.sort();
    // A module of 12 dots at 600 dpi is 6 at 300, so the lower resolution shows whether the bars
    // still read on a coarser printer.
    for (const int dpi : {600, 300})
        EXPECT_EQ(kodyFormularza(plik, dpi), oczekiwane.join(u' ')) << dpi << " dpi";
}

INSTANTIATE_TEST_SUITE_P(FormularzLudzki, FormularzLudzkiRodzaj, ::testing::ValuesIn(rodzaje()));

// What each option of the print-settings page and each field does to texts and codes.
struct Opcja {
    const char* nazwa;
    // Changes the default coded form and its settings before the form is drawn.
    std::function<void(_Blankiet&, UstawieniaFormularza&)> ustaw;
    QStringList sa, nieMa;
    QStringList kody; // expected codes, digits
};

// REGON is 2, the nine digits 123456785, 000 and check digit 5; PWZ is 30, the seven digits
// 1234567 and 7; PESEL is its eleven digits and 0.
const QString kRegon = QStringLiteral("21234567850005"), kPwz = QStringLiteral("3012345677"),
              kPesel = QStringLiteral("440514013590");

QList<Opcja> opcje()
{
    const QString nr = numer();
    // Texts and codes are listed apart because an option may touch just one of them: without lines
    // the labels go and all four codes stay, and a PESEL with a letter or too few digits is still
    // printed but not coded. The PWZ caption is looked for as "\n1234567\n", a line of its own,
    // since the same digits also stand before the telephone in the prescriber's block and would be
    // found there. The empty entry expects no codes, although frame and division marks are on.
    return {
        {"domyślne", [](_Blankiet&, UstawieniaFormularza&) {},
         {QStringLiteral("Recepta ") + nr, QStringLiteral("123456785"), QStringLiteral("PESEL")}, {},
         {nr, kRegon, kPwz, kPesel}},
        {"bez linii i etykiet", [](_Blankiet& b, UstawieniaFormularza&) { b.rysujLinie = false; },
         {nr, QStringLiteral("Żaneta Gęślińska")},
         {QStringLiteral("Recepta"), QStringLiteral("Pacjent"), QStringLiteral("Świadczeniodawca"),
          QStringLiteral("Data wystawienia"), QStringLiteral("Dane podmiotu drukującego"), QStringLiteral("wydruk własny")},
         {nr, kRegon, kPwz, kPesel}},
        {"bez podpisów kodów", [](_Blankiet& b, UstawieniaFormularza&) { b.drukujPWZ = false; }, {},
         {QStringLiteral("123456785"), QStringLiteral("\n1234567\n")}, {nr, kRegon, kPwz, kPesel}},
        {"podpisy zakodowane", [](_Blankiet&, UstawieniaFormularza& u) { u.gKodPWZ_REGON_ZAKOD = true; },
         {kRegon, kPwz}, {}, {nr, kRegon, kPwz, kPesel}},
        {"bez etykiety PESEL", [](_Blankiet&, UstawieniaFormularza& u) { u.gDrukujPESEL = false; },
         {QStringLiteral("44051401359")}, {QStringLiteral("PESEL")}, {nr, kRegon, kPwz, kPesel}},
        {"PWZ ponad 7 cyfr: bez kodu, z podpisem",
         [](_Blankiet& b, UstawieniaFormularza&) { b.recepta.lek_pwz = QStringLiteral("12345678"); },
         {QStringLiteral("12345678")}, {}, {nr, kRegon, kPesel}},
        {"PWZ bez kodu", [](_Blankiet& b, UstawieniaFormularza&) { b.recepta.lek_pwzkod.clear(); }, {}, {},
         {nr, kRegon, kPesel}},
        {"PESEL nie z cyfr", [](_Blankiet& b, UstawieniaFormularza&) { b.recepta.PacjentPESEL = QStringLiteral("4405140135X"); },
         {QStringLiteral("4405140135X")}, {}, {nr, kRegon, kPwz}},
        {"PESEL krótki", [](_Blankiet& b, UstawieniaFormularza&) { b.recepta.PacjentPESEL = QStringLiteral("4405140"); },
         {QStringLiteral("4405140")}, {}, {nr, kRegon, kPwz}},
        {"bez REGON", [](_Blankiet& b, UstawieniaFormularza&) { b.recepta.sw_drukuj_regon = false; }, {},
         {QStringLiteral("123456785")}, {nr, kPwz, kPesel}},
        {"bez świadczeniodawcy", [](_Blankiet& b, UstawieniaFormularza&) { b.recepta.sw_drukuj = false; },
         {QStringLiteral("Świadczeniodawca")}, {QStringLiteral("NZOZ")}, {nr, kRegon, kPwz, kPesel}},
        {"bez przepisującego", [](_Blankiet& b, UstawieniaFormularza&) { b.recepta.lek_drukuj = false; }, {},
         {QStringLiteral("Paweł"), QStringLiteral("specjalista")}, {nr, kRegon, kPwz, kPesel}},
        {"przedrostki PWZ i telefonu",
         [](_Blankiet&, UstawieniaFormularza& u) {
             // The first prefix has blanks at both ends and the second none, yet each must be read
             // back with a single blank before its number.
             u.ReceptyPrefiksPWZ = QStringLiteral(" PWZ: ");
             u.ReceptyPrefiksTELEFON = QStringLiteral("tel.");
         },
         {QStringLiteral("PWZ: 1234567 tel. 426301234")}, {}, {nr, kRegon, kPwz, kPesel}},
        {"dwie stopki", [](_Blankiet& b, UstawieniaFormularza&) { b.stopka2 = QStringLiteral("Zakład Poligraficzny Ósemka"); },
         {QStringLiteral("wydruk własny – Łódź"), QStringLiteral("Zakład Poligraficzny Ósemka")}, {},
         {nr, kRegon, kPwz, kPesel}},
        {"pusty wpis", [](_Blankiet& b, UstawieniaFormularza&) { b.recepta.pusta = true; b.ramka = true; b.liniePodzialu = true; }, {},
         {QStringLiteral("Recepta"), QStringLiteral("Żaneta")}, {}},
    };
}

void PrintTo(const Opcja& o, std::ostream* os) { *os << o.nazwa; }

class FormularzLudzkiOpcja : public ::testing::TestWithParam<Opcja> {};

TEST_P(FormularzLudzkiOpcja, TekstyIKody)
{
    const Opcja& o = GetParam();
    // Kind 0 is the base since it carries all four codes, so the loss of any of them shows.
    _Blankiet b = blankiet(wpis(RodzajZestawu::Kodowane));
    UstawieniaFormularza u;
    o.ustaw(b, u);
    const QString plik = pdf(QStringLiteral("opcje.pdf"), {{b}}, u);
    const QString tekst = pdftools::pdfText(plik);
    for (const QString& t : o.sa)
        EXPECT_TRUE(tekst.contains(t)) << t.toStdString() << "\n" << tekst.toStdString();
    // The message holds the whole text of the page, which shows where an unwanted word came from.
    for (const QString& t : o.nieMa)
        EXPECT_FALSE(tekst.contains(t)) << t.toStdString() << "\n" << tekst.toStdString();
    // The parameter is const and shared, so a copy is sorted.
    QStringList oczekiwane = o.kody;
    oczekiwane.sort();
    for (const int dpi : {600, 300})
        EXPECT_EQ(kodyFormularza(plik, dpi), oczekiwane.join(u' ')) << dpi << " dpi";
}

INSTANTIATE_TEST_SUITE_P(FormularzLudzki, FormularzLudzkiOpcja, ::testing::ValuesIn(opcje()));

// A stamp taller than the provider box's room, of every kind and layout: it is set smaller so that
// all of it prints above the " Świadczeniodawca" label and the REGON code, whichever of them the
// form has, and the code still reads.
struct WysokaPieczatka {
    const char* nazwa;
    int rodzaj;
    // Applied to both forms that the test compares, the one with the stamp and the one without.
    std::function<void(_Blankiet&)> ustaw;
    // They decide the lowest row the stamp may reach, so they must match what the kind and ustaw
    // really draw.
    bool etykieta, regon; // the form has the label, the REGON code
    bool obraz = false;   // a stamp picture in place of the RTF block
};

void PrintTo(const WysokaPieczatka& c, std::ostream* os) { *os << c.nazwa; }

QList<WysokaPieczatka> wysokiePieczatki()
{
    // The lambdas run inside the test; the table itself is built earlier, when the tests are
    // registered, and so before the picture is written.
    const auto nic = [](_Blankiet&) {};
    const auto bezRegon = [](_Blankiet& b) { b.recepta.sw_drukuj_regon = false; };
    // The label is missing from the NRL kinds and from the form without lines, where the stamp may
    // reach lower: down to the REGON code, or to the box's line if there is no code either.
    return {
        {"kodowana", RodzajZestawu::Kodowane, nic, true, true},
        {"niekodowana", RodzajZestawu::PusteRp, nic, true, true},
        {"NRL", RodzajZestawu::RpNRL, nic, false, true},
        {"pielęgniarki", RodzajZestawu::Pielegniarki, nic, true, true},
        {"pielęgniarki NRL", RodzajZestawu::PielegniarkiNRL, nic, false, true},
        {"Rpw", RodzajZestawu::PusteRpw, nic, true, true},
        {"kodowana bez REGON", RodzajZestawu::Kodowane, bezRegon, true, false},
        {"NRL bez REGON", RodzajZestawu::RpNRL, bezRegon, false, false},
        {"bez linii", RodzajZestawu::Kodowane, [](_Blankiet& b) { b.rysujLinie = false; }, false, true},
        {"z logo", RodzajZestawu::Kodowane, [](_Blankiet& b) { b.recepta.sw_logo = testenv::path(QStringLiteral("obraz.png")); },
         true, true},
        {"obraz pieczątki bez REGON", RodzajZestawu::PusteRp, bezRegon, true, false, true},
        {"obraz pieczątki", RodzajZestawu::PusteRp, nic, true, true, true},
    };
}

class FormularzLudzkiPieczatka : public ::testing::TestWithParam<WysokaPieczatka> {};

TEST_P(FormularzLudzkiPieczatka, NadEtykietaIKodemRegon)
{
    const WysokaPieczatka& c = GetParam();
    // Eight centred lines of 11 and 10 points, none wrapping in the full-width box.
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fcharset238 Tahoma;}}\\pard\\qc\\f0\\fs22\\b "
        "NZOZ Przychodnia Rodzinna \\'84Zdrowie\\'94 s.c.\\b0\\fs20\\par "
        "Poradnia Lekarza Rodzinnego i Piel\\'eagniarki\\par "
        "ul. \\'8cwi\\'eatokrzyska 12 lok. 5\\par "
        "90-001 \\'a3\\'f3d\\'9f\\par "
        "NIP 725-000-00-00, REGON 123456785\\par "
        "tel. 42 630 12 34, faks 42 630 12 35\\par "
        "rejestracja@zdrowie.lodz.pl\\par "
        "Kod resortowy 000000012345-001\\par }");
    // A black picture of 400 x 300: a logo, or a stamp picture that fills its box's height.
    QImage czarny(400, 300, QImage::Format_RGB32);
    czarny.fill(Qt::black);
    // Stops the test if the picture cannot be written, as the picture cases would otherwise have
    // no stamp or logo to judge.
    ASSERT_TRUE(czarny.save(testenv::path(QStringLiteral("obraz.png"))));
    // Draws the same form with or without its stamp. Both calls write the same PDF name, so the
    // picture and the text are taken out before the lambda returns and the second call replaces
    // the file.
    const auto rysuj = [&](bool zPieczatka) {
        _Blankiet b = blankiet(wpis(c.rodzaj));
        c.ustaw(b);
        // The RTF is emptied for the form without a stamp and for picture cases, so that no
        // default block remains to be taken for the stamp or to hide its absence. A logo is set by
        // ustaw in both forms and drops out of the comparison.
        b.recepta.DANE_SW_RTF = zPieczatka && !c.obraz ? rtf : QString();
        if (zPieczatka && c.obraz)
            b.recepta.sw_p = testenv::path(QStringLiteral("obraz.png"));
        const QString plik = pdf(QStringLiteral("pieczatka.pdf"), {{b}});
        // The provider box and the patient box's top.
        return std::make_pair(pdftools::pdfPage(plik, kDpi, 1, false, QSizeF(105, 48)),
                              pdftools::pdfText(plik).simplified());
    };
    // The stamped form first, then the bare one against which its pixels are compared.
    const auto [z, tekst] = rysuj(true);
    const auto [bez, tekstBez] = rysuj(false);
    if (!c.obraz) {
        // Pieces from the first, middle and last lines of the block, so a stamp cut at either end
        // is noticed. Line breaks were turned into blanks by simplified().
        for (const QString& s : {QStringLiteral("Przychodnia Rodzinna „Zdrowie”"), QStringLiteral("90-001 Łódź"),
                                 QStringLiteral("rejestracja@zdrowie.lodz.pl"), QStringLiteral("000000012345-001")})
            EXPECT_TRUE(tekst.contains(s)) << s.toStdString() << " printed whole: " << tekst.toStdString();
    }
    // The stamp's ink is what the form with it has and the form without it has not: none of it
    // from the top of the label or the code (whichever stands higher) down to the box's line.
    constexpr int X = 70, Y = 71, W = 2197, T = 898, e = 24;
    const fonts::WinFont c9(QStringLiteral("Tahoma"), 9, kDpi);
    // With neither label nor code the limit is the box's own line, 71 + 898 = 969.
    int dol = Y + T;
    if (c.etykieta)
        dol = std::min(dol, int(Y + T - c9.cellHeight() - 0.2 * e));
    if (c.regon)
        dol = std::min(dol, Y + T - 142 - 3 * e);
    // Differing pixels are counted above the limit and from it down. The rows run from 71 + 96 =
    // 167 to 992, past the box's line, so that ink spilling into the patient box is counted as
    // well.
    int nad = 0, pod = 0;
    for (int y = Y + 4 * e; y < Y + T + e; ++y)
        for (int x = X; x <= X + W; ++x)
            if (z.pixel(x, y) != bez.pixel(x, y))
                ++(y < dol ? nad : pod);
    // Without this a stamp that was not drawn at all would pass the check for no ink below the
    // limit.
    EXPECT_GT(nad, 5000) << "the stamp is printed";
    EXPECT_EQ(pod, 0) << "stamp ink over the label, the REGON code or the box's line (from row " << dol << ")";
    if (c.regon) {
        // Read from the stamped form: ink beside the bars could spoil the code even where no pixel
        // of the bars changed.
        EXPECT_TRUE(kody(z).contains(QStringLiteral("21234567850005"))) << kody(z).join(u' ').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(FormularzLudzki, FormularzLudzkiPieczatka, ::testing::ValuesIn(wysokiePieczatki()));

// What a long job keeps between forms (fixed labels and recurring texts shaped once, the
// prescriber's lines broken once, the stamp's glyphs) prints exactly what drawing every text anew
// prints: the same page streams, for a coloured stamp and a prescriber block that wraps.
TEST(FormularzLudzki, ZachowaneKsztaltyDrukujaToSamo)
{
    _DaneRecepty r = wpis(RodzajZestawu::Kodowane);
    // The blue run starts and ends inside one line, so a line is made of differently coloured
    // pieces, and the second paragraph is justified instead of centred.
    r.DANE_SW_RTF = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fcharset238 Tahoma;}}"
                                   "{\\colortbl;\\red0\\green0\\blue160;}\\pard\\qc\\f0\\fs20\\b NZOZ \\cf1 Przychodnia "
                                   "\\'a3\\'f3d\\'9f Zdr\\'f3j\\cf0\\b0\\par\\pard\\qj ul. \\'8cwi\\'eatokrzyska 12, 90-001 "
                                   "\\'a3\\'f3d\\'9f, tel. 42 630 12 34, REGON 123456785\\par }");
    // Long enough to wrap in the prescriber's box, which brings the kept line breaks into play.
    r.lek_spec = QStringLiteral("specjalista chorób wewnętrznych i medycyny rodzinnej, Poradnia Żółtaczkowa Łódź");
    QList<QList<_Blankiet>> strony;
    for (int s = 0; s < 2; ++s) {
        QList<_Blankiet> sloty;
        for (int k = 0; k < 3; ++k) {
            _Blankiet b = blankiet(r);
            // Numbers end in 10 to 15, which keeps two digits in the place of %1 and so the length
            // of the number. They differ from form to form while the other texts recur, within a
            // page and on the next one.
            b.recepta.numerRecepty = numer(QStringLiteral("082200010000000000%1").arg(s * 3 + k + 10));
            sloty << b;
        }
        strony << sloty;
    }
    const auto strumienie = [&](bool zachowane) {
        // The switch is static and holds for the whole process, so it is set before printing and
        // put back to true right after, before anything can fail.
        fonts::WinFont::setShapesKept(zachowane);
        // The printing happens here, inside pdf(); the QFile merely gets the path of the finished
        // document.
        QFile plik(pdf(QStringLiteral("zachowane.pdf"), strony));
        fonts::WinFont::setShapesKept(true);
        EXPECT_TRUE(plik.open(QIODevice::ReadOnly));
        // Page streams are compared rather than whole files, since a PDF may also hold data that
        // changes from run to run, such as its creation time.
        return pdftools::strumienieStron(plik.readAll());
    };
    // Drawn first with nothing kept, as the reference for both later prints.
    const QList<QByteArray> nowe = strumienie(false);
    // Two empty lists would also be equal, so the number of pages is checked before the
    // comparisons.
    ASSERT_EQ(nowe.size(), 2);
    // The first print with keeping on may still have to shape its texts; the second one finds them
    // there already. Both must give the reference, so neither filling the store nor reading from
    // it may move a glyph.
    EXPECT_EQ(strumienie(true), nowe);
    EXPECT_EQ(strumienie(true), nowe) << "from what the first print kept";
    // Equal streams could be equally wrong, so the text is read back too: a phrase that crosses
    // the blue run of the stamp and a word from the wrapped prescriber line.
    const QString tekst = pdftools::pdfText(pdf(QStringLiteral("zachowane.pdf"), strony));
    for (const QString& t : {QStringLiteral("Przychodnia Łódź Zdrój"), QStringLiteral("Poradnia")})
        EXPECT_TRUE(tekst.contains(t)) << t.toStdString() << "\n" << tekst.toStdString();
}

} // namespace
