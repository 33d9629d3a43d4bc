// The issued-document print window end to end: e-referral and e-prescription sheets printed
// into PDF at 300 and 600 dpi, one to three a sheet, their texts and every barcode read back,
// the pixel positions of frames, separators and bars, the preview picture, the window's
// options, navigation and printing rules.
#include "DokumentyTestSupport.h"
#include "support/Zrzuty.h"

#include "data/Ustawienia.h"
#include "issuing/ArkuszeInformacyjne.h"
#include "issuing/FormDrukowanieRecept.h"
#include "issuing/GrupaOpcji.h"
#include "issuing/SkladArkusza.h"
#include "issuing/Plotno.h"
#include "issuing/WidzetyLekow.h"
#include "platform/barcode/Code128.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>

using namespace dokumentytest;

namespace {

// Text of a part of a page (millimetres from the page's left edge), whitespace made single blanks.
QString tekstObszaru(const QString& pdf, int strona, double odMm, double szerMm)
{
    // PDF lengths are in points, 72 to the inch, so one millimetre is 72 / 25.4 = 2.835 points. A
    // slot starting at 98 mm is therefore cropped from int(277.8) = 277 points. The crop height of
    // 2000 points exceeds that of an A4 page (842), so only the horizontal range limits the text.
    const double pt = 72 / 25.4;
    const QString t = QString::fromUtf8(pdftools::run(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-f"), QString::number(strona), QStringLiteral("-l"),
                                         QString::number(strona), QStringLiteral("-x"), QString::number(int(odMm * pt)),
                                         QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"),
                                         QString::number(int(szerMm * pt)), QStringLiteral("-H"), QStringLiteral("2000"),
                                         QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}));
    // A phrase that wraps inside the narrow sheet comes back with a line break in it. Joined by
    // single blanks it can be compared with an expected text written on one line.
    return t.simplified();
}

// Layout sets, the document list and the window pointer are globals that the window works on, so
// the fixture rebuilds them for each test. Every test gets a fresh window and prints into PDF
// files of its own.
class DrukDokumentow : public ::testing::Test {
protected:
    // The layout sets and the document list are put in place before the window is constructed, and
    // the global window pointer is set right after, before any test calls a method of the window.
    void SetUp() override
    {
        // Dropping the final "x" leaves a folder path that ends in a slash, the form this variable
        // has wherever the tests set it.
        gFolderUstawien = testenv::path(QStringLiteral("ustawienia/x")).chopped(1);
        // The sets are rebuilt each time because tests write into them: one renames set 2 from
        // inside the settings hook, and that name would otherwise reach the next test.
        gZestawWymiarow1 = _ReceptyWymiary(1);
        gZestawWymiarow2 = _ReceptyWymiary(2);
        gZestawWymiarow3 = _ReceptyWymiary(3);
        gZestawWymiarow2.SzerRec = 90;
        // The list is global and survives a window, so documents added by an earlier test are
        // dropped here.
        gERecepty = eReceptyLista();
        okno = std::make_unique<TFormDrukowanieRecept>();
        FormDrukowanieRecept = okno.get();
        // A PDF output is selected from the start. A test that opens the window replaces it with
        // its own file and resolution through otworz().
        drukarkaPdf(testenv::path(QStringLiteral("nic.pdf")), 300);
    }
    // The settings hook is static and may hold a lambda that refers to a finished test's local
    // variables, so it is cleared first. The global pointer is reset before the window it points
    // to is destroyed.
    void TearDown() override
    {
        TFormDrukowanieRecept::otworzUstawieniaNadruku = nullptr;
        FormDrukowanieRecept = nullptr;
        okno.reset();
        printer::discard();
        gERecepty = eReceptyLista();
        // Both directions are checked: every scripted dialog must have appeared, and no dialog may
        // have appeared without being scripted. Tests rely on this when they expect silence, by
        // simply scripting nothing.
        EXPECT_TRUE(testenv::dialogs().allAnswered());
        EXPECT_TRUE(testenv::dialogs().unexpected().isEmpty()) << testenv::dialogs().unexpected().join(QLatin1Char('|')).toStdString();
    }

    // The reference is valid between SetUp and TearDown only, as the fixture owns the window.
    TFormDrukowanieRecept& f() { return *okno; }

    // Opens the window as an opener would, in a mode, with the printer at `dpi`.
    void otworz(TrybDokumentow tryb, int dpi, const QString& pdf, int naKartce = 1)
    {
        // Two or three documents a sheet go with item 1 of the Kartka group, which is landscape,
        // and one with portrait. The printer gets the same choice here as the group gets below, so
        // the two agree.
        drukarkaPdf(pdf, dpi, naKartce > 1);
        // The mode is carried by two flags. TrybDokumentow::Wystawione leaves both false, and that
        // combination makes the window work from listaRecept instead of gERecepty.
        f().trybERecepty = tryb == TrybDokumentow::ERecepty;
        f().trybESkierowania = tryb == TrybDokumentow::ESkierowania;
        f().pacjent = pacjent();
        f().wystawca = wystawca();
        f().pozycja = 0;
        // Mode, patient and issuer are set before the activation, which reads them; the layout
        // set, for one, is chosen here from the issuer's data. The sheet options follow it, so
        // that each test decides them itself.
        f().FormActivate();
        f().AdvOfficeRadioGroupKartka->setItemIndex(naKartce > 1 ? 1 : 0);
        // The group's index is one less than the number of documents: index 0 is one a sheet,
        // index 2 is three.
        f().AdvOfficeRadioGroupLiczbaKartek->setItemIndex(naKartce - 1);
        f().OdswiezDaneDrukarki();
    }

    std::unique_ptr<TFormDrukowanieRecept> okno;
};

// Six PDFs are printed, one for each pair of resolution and documents a sheet, and every slot is
// read on its own. A text missing from one slot therefore cannot be covered by the same text in
// its neighbour.
TEST_F(DrukDokumentow, EReferralSheetsTextsAndKeysAtBothResolutions)
{
    // Four documents fill two sheets of two exactly but leave the second sheet of three with a
    // single document, so both full and partly filled sheets occur.
    for (int i = 0; i < 4; ++i)
        gERecepty.pozycje << skierowanie(i + 1);
    for (const int dpi : {300, 600}) {
        for (const int naKartce : {1, 2, 3}) {
            const QString pdf = testenv::path(QStringLiteral("skierowania_%1_%2.pdf").arg(dpi).arg(naKartce));
            otworz(TrybDokumentow::ESkierowania, dpi, pdf, naKartce);
            // The PESEL option is on here, and the check for "8521" below shows that an e-referral
            // still prints no more than the short access code with it.
            f().AdvOfficeCheckBoxPinWithPESEL->setChecked(true);
            // Both frame kinds are covered: item 2 with three a sheet, item 1 otherwise.
            f().AdvOfficeRadioGroupRamka->setItemIndex(naKartce == 3 ? 2 : 1);
            f().ButtonDrukujClick();
            // The flag is false although the file was written: in this mode it does not tell
            // whether anything was printed.
            EXPECT_FALSE(f().wydrukowano) << "the sheets ask nothing and confirm nothing";
            ASSERT_TRUE(QFile::exists(pdf));
            testenv::keepToLookAt(pdf);
            // The division rounds up: for three a sheet (4 + 2) / 3 = 2 pages, for two (4 + 1) / 2
            // = 2, for one 4.
            const int stron = (4 + naKartce - 1) / naKartce;
            ASSERT_EQ(pdftools::liczbaStron(pdf), stron) << dpi << " " << naKartce;
            for (int s = 1; s <= stron; ++s) {
                QStringList oczekiwane;
                for (int r = 0; r < naKartce; ++r) {
                    // The zero-based document index from a one-based page and a slot: on page 2
                    // with three a sheet, slot 0 holds document 3, and slot 1 would hold document
                    // 4, which does not exist, so the loop ends there.
                    const int j = (s - 1) * naKartce + r;
                    if (j >= 4)
                        break;
                    oczekiwane << klucz(j + 1);
                    // Slots are 98 mm wide and stand side by side from the left edge, so slot r
                    // starts at r * 98 mm. Even a single document is read from the first strip.
                    const QString t = tekstObszaru(pdf, s, r * 98, 98);
                    for (const char* w : {"Informacja o skierowaniu elektronicznym", "ID z.w.",
                                          "2.16.840.1.113883.3.4424.7.4.2 432231", "Skierowanie do",
                                          "Poradnia kardiologiczna Źródło (1234567)", "Priorytet", "przypadek pilny",
                                          "Kod dostępowy", "Wystawiono 12-12-2026", "Żaneta Gęślińska-Źdźbło",
                                          "PESEL: 44051401359", "tel. 601 202 303", "Świętokrzyska 12/3", "90-001 Łódź",
                                          "Wystawca:", "Gabinet Lekarski „Zdrowie” Ćma",
                                          "Wpis OIL w Łodzi 000000012345-01", "REGON: 123456785", "tel: 42 123 45 67",
                                          "Piotrkowska 100 5, 90-001 Łódź", "Umowa NFZ: 0512345",
                                          "Pacjentka zgłasza kołatanie serca i duszność", "Rozpoznania",
                                          "I10 Nadciśnienie tętnicze - strona: Lewa i prawa, I49 Zaburzenia rytmu",
                                          "Badania do wykonania:", "EKG, Holter", "Uzasadnienie:",
                                          "Diagnostyka zaburzeń rytmu", "Badania dotychczas wykonane:", "Morfologia",
                                          "Aktualne wyniki badań:", "Bez odchyleń", "Załączniki:",
                                          "Osoba wystawiająca:", "Ścibor Jan Żółkiewski NPWZ 1234567",
                                          "Oświadczam, że nie realizowałem/am wcześniej w/w skierowania.",
                                          "podpis osoby wystawiającej"})
                        EXPECT_TRUE(t.contains(QString::fromUtf8(w))) << w << " | " << dpi << "/" << naKartce << " p" << s << " r" << r << "\n" << t.toStdString();
                    // The test data numbers the access codes by document, so the first has 7001
                    // and the fourth 7004. This also proves that each document landed in its own
                    // slot.
                    EXPECT_TRUE(t.contains(QStringLiteral("700%1").arg(j + 1))) << "access code";
                    EXPECT_FALSE(t.contains(QStringLiteral("8521"))) << "only the access code's first 4 characters";
                    EXPECT_TRUE(t.contains(klucz(j + 1))) << "the key under its bars";
                }
                // The barcodes are compared as a sorted list, so the order in which they are found
                // on the page plays no part.
                oczekiwane.sort();
                // Equality of the whole lists also fails on an extra or doubled barcode, not just
                // on a missing one.
                EXPECT_EQ(kodyStrony(pdf, dpi, s, QStringLiteral("CODE-128")), oczekiwane) << dpi << "/" << naKartce << " p" << s;
            }
        }
    }
}

// Four documents with 3, 4, 3 and 2 prescriptions. The last two are the halves of one split set of
// five. Barcodes are checked for every layout, texts only with one document a page.
TEST_F(DrukDokumentow, EPrescriptionSheetsOfThreeFourAndFiveSplit)
{
    // The first argument numbers the document's own key, and its prescriptions take the numbers
    // after it: 100, then 101 to 103. Steps of 100 keep all the keys of the four documents
    // distinct.
    eReceptaDane trzy = recepty(100, 3);
    trzy.pozycje[1].rodzaj = QStringLiteral("Rpw");
    // The value "2" prints as "pro familiae", and "1", given to the second document below, as "pro
    // auctore".
    trzy.pozycje[1].proAuctoreFamiliae = QStringLiteral("2");
    // With the year flag the end date is counted from the start date, here the fallback to the
    // entry's date. No 29 February lies in between, so 365 days lead to the same day a year later,
    // 12 December 2027.
    trzy.pozycje[2].rokRealizacji = true;
    trzy.pozycje[2].dataOd.clear();   // from the entry's date: 12 Dec 2026 + 365 days
    eReceptaDane cztery = recepty(200, 4);
    cztery.pozycje[0].proAuctoreFamiliae = QStringLiteral("1");
    eReceptaDane piecA = recepty(300, 3);
    // A split set takes two neighbouring entries, both marked podzielona and the first also
    // pierwszaCzesc. The titles then carry 1/2 and 2/2, and the numbering runs through both: 1 to
    // 3 of 5, then 4 and 5 of 5.
    piecA.podzielona = true;
    piecA.pierwszaCzesc = true;
    eReceptaDane piecB = recepty(400, 2);
    piecB.podzielona = true;
    piecB.kodDostepu = QStringLiteral("9876");
    gERecepty.pozycje << trzy << cztery << piecA << piecB;

    for (const int dpi : {300, 600}) {
        for (const int naKartce : {1, 2, 3}) {
            const QString pdf = testenv::path(QStringLiteral("erecepty_%1_%2.pdf").arg(dpi).arg(naKartce));
            otworz(TrybDokumentow::ERecepty, dpi, pdf, naKartce);
            // The option is on at 300 dpi and off at 600, so both forms of the access code are
            // covered without more print runs.
            f().AdvOfficeCheckBoxPinWithPESEL->setChecked(dpi == 300);
            f().ButtonDrukujClick();
            ASSERT_TRUE(QFile::exists(pdf));
            testenv::keepToLookAt(pdf);
            const int stron = (4 + naKartce - 1) / naKartce;
            ASSERT_EQ(pdftools::liczbaStron(pdf), stron);
            // Sixteen barcodes are expected in all: one key for each of the four documents and one
            // for each of the 3 + 4 + 3 + 2 = 12 prescriptions.
            QStringList wszystkie, oczekiwane;
            for (const eReceptaDane& e : gERecepty.pozycje) {
                oczekiwane << e.klucz;
                for (const eReceptaLek& l : e.pozycje)
                    oczekiwane << l.kluczRecepty;
            }
            oczekiwane.sort();
            // The codes are gathered over all pages first, because the page a document falls on
            // changes with the number a sheet.
            for (int s = 1; s <= stron; ++s)
                wszystkie << kodyStrony(pdf, dpi, s, QStringLiteral("CODE-128"));
            wszystkie.sort();
            EXPECT_EQ(wszystkie, oczekiwane) << dpi << "/" << naKartce;
            // Only with one a sheet does page n hold exactly document n, which the text checks
            // below depend on.
            if (naKartce != 1)
                continue;
            const QString t1 = tekstObszaru(pdf, 1, 0, 98), t2 = tekstObszaru(pdf, 2, 0, 98);
            const QString t3 = tekstObszaru(pdf, 3, 0, 98), t4 = tekstObszaru(pdf, 4, 0, 98);
            // Document 1 covers most special cases at once: the Rpw kind, pro familiae, a start
            // date and a one-year end date. The texts include Polish letters and typographic
            // quotes, which must survive the trip through the PDF fonts.
            for (const char* w : {"Informacja o receptach elektronicznych", "Informacja umożliwia realizację recept elektronicznych,",
                                  "nie zastępując jednak ich treści", "Kod dostępowy", "Pacjent", "Wystawiono", "Wystawca",
                                  "Żaneta Gęślińska-Źdźbło", "12-12-2026", "Ścibor Jan Żółkiewski", "NPWZ 1234567",
                                  "Recepta 1 z 3", "Recepta 2 z 3", "Recepta 3 z 3", "pro familiae", "Rpw", "Przepisano",
                                  "Żółć „nie zamieniać” 101 mg, 30 tabl., 1 tabl. dziennie", "Realizacja od",
                                  "15 grudnia 2026 r.", "Realizacja do", "12 grudnia 2027 r.",
                                  "Oświadczam, że nie realizowałem/am wcześniej w/w recept.",
                                  "Jestem świadomy odpowiedzialności karnej za złożenie fałszywego oświadczenia.",
                                  "data i podpis"})
                EXPECT_TRUE(t1.contains(QString::fromUtf8(w))) << w << " @" << dpi << "\n" << t1.toStdString();
            // With the PESEL flag the access code shows the rest of its text; the pro familiae
            // prescription switches the telephone to the home number.
            EXPECT_EQ(t1.contains(QStringLiteral("4321 44051401359")), dpi == 300);
            // This number comes from document 1, which holds the pro familiae prescription.
            // Document 4 has none and keeps the other number, checked below.
            EXPECT_TRUE(t1.contains(QStringLiteral("tel. 500 600 700")));
            EXPECT_TRUE(t2.contains(QStringLiteral("Recepta 4 z 4")));
            EXPECT_TRUE(t2.contains(QStringLiteral("pro auctore")));
            EXPECT_TRUE(t3.contains(QStringLiteral("Informacja o receptach elektronicznych 1/2")));
            // The total on a split part is that of both parts, 3 + 2, not the three prescriptions
            // on this sheet.
            EXPECT_TRUE(t3.contains(QStringLiteral("Recepta 3 z 5")));
            EXPECT_TRUE(t4.contains(QStringLiteral("Informacja o receptach elektronicznych 2/2")));
            EXPECT_TRUE(t4.contains(QStringLiteral("Recepta 4 z 5")));
            EXPECT_TRUE(t4.contains(QStringLiteral("Recepta 5 z 5")));
            EXPECT_TRUE(t4.contains(QStringLiteral("tel. 42 123 45 67")));
            // The second part must go on counting where the first stopped and not start again from
            // 1.
            EXPECT_FALSE(t4.contains(QStringLiteral("Recepta 1 z 5")));
            // The Rpw kind is red.
            const QImage kolor = pdftools::pdfPage(pdf, 100, 1, true);
            // The page is rendered in colour at 100 dpi, and pixels that are clearly red are
            // counted.
            int czerwone = 0;
            for (int y = 0; y < kolor.height(); ++y)
                for (int x = 0; x < kolor.width(); ++x) {
                    const QColor c = kolor.pixelColor(x, y);
                    // The comparison gives 0 or 1 and is added as such. The wide limits accept the
                    // paler reds that smoothing leaves at the edges of small letters.
                    czerwone += c.red() > 180 && c.green() < 90 && c.blue() < 90;
                }
            // A few pixels are enough, because the red text is short and small at this resolution.
            EXPECT_GT(czerwone, 5);
        }
    }
}

// Positions on the page at 300 dpi with the truncation rule: u = dots per mm, every position
// truncated toward zero.
TEST_F(DrukDokumentow, EReferralFrameSeparatorAndBarsLieWhereTheMillimetresSay)
{
    // For a page 2480 dots and 210 mm wide, one millimetre is 11.81 dots. The sheet is then W =
    // int(1157.3) = 1157 dots wide and starts at X = int(661.3) = 661. The probes below are
    // written in these terms, so they hold for the printer's actual numbers too.
    gERecepty.pozycje << skierowanie(1);
    const QString pdf = testenv::path(QStringLiteral("pozycje.pdf"));
    otworz(TrybDokumentow::ESkierowania, 300, pdf);
    // Item 1 centres the sheet in each direction, which is why the expected X and Y are half of
    // the spare space.
    f().AdvOfficeRadioGroupAlignH->setItemIndex(1);
    f().AdvOfficeRadioGroupAlignV->setItemIndex(1);
    f().AdvOfficeRadioGroupRamka->setItemIndex(1);
    f().ButtonDrukujClick();
    const QImage s = pdftools::pdfPage(pdf, 300, 1);
    // The printer is still the one the job used, so its dots describe the page that was just
    // written.
    const QPrinter& dr = printer::current();
    // The picture and the printable area must agree within a dot. Only then can pixel coordinates
    // in the picture be taken as printer coordinates without an offset.
    ASSERT_NEAR(s.width(), dr.width(), 1);
    const double dpm = double(dr.width()) / dr.widthMM();   // printable dots / printable whole millimetres
    EXPECT_DOUBLE_EQ(f().punktowNaMm, dpm);
    // The whole expression is truncated once, from the unrounded sheet size. Truncating 98 * dpm
    // before halving could move the edge by a dot.
    const int X = int((dr.width() - 98 * dpm) * 0.5), Y = int((dr.height() - 200 * dpm) * 0.5);
    const int W = int(98 * dpm), H = int(200 * dpm);
    // Half grey is the limit, so that slight smoothing by the renderer does not decide a probe.
    auto ciemny = [&](int x, int y) { return qGray(s.pixel(x, y)) < 128; };
    // Frame: left column X, right X + W - 2, top row Y, bottom Y + H - 2.
    EXPECT_TRUE(ciemny(X, Y + H / 2));
    // Dark at X and light on both sides proves a line exactly one dot wide. A frame shifted or
    // thickened by a dot fails.
    EXPECT_FALSE(ciemny(X - 1, Y + H / 2));
    EXPECT_FALSE(ciemny(X + 1, Y + H / 2));
    EXPECT_TRUE(ciemny(X + W - 2, Y + H / 2));
    // The right and bottom lines lie one dot further in than the last dot of the sheet, X + W - 1,
    // which must stay light.
    EXPECT_FALSE(ciemny(X + W - 1, Y + H / 2));
    EXPECT_TRUE(ciemny(X + W / 2, Y));
    EXPECT_FALSE(ciemny(X + W / 2, Y - 1));
    EXPECT_TRUE(ciemny(X + 30, Y + H - 2));
    EXPECT_FALSE(ciemny(X + 30, Y + H - 1));
    // First separator at Y + 6u, 0.5 mm = 5 dots wide: rows -2 .. +2, from X + 2u.
    const int ys = int(Y + 6 * dpm);
    // Five dark rows with a light one above and below fix both the thickness and the centre: 0.5
    // mm is 5.9 dots, truncated to 5.
    for (int d = -2; d <= 2; ++d)
        EXPECT_TRUE(ciemny(X + W / 2, ys + d)) << d;
    EXPECT_FALSE(ciemny(X + W / 2, ys - 3));
    EXPECT_FALSE(ciemny(X + W / 2, ys + 3));
    // The left end is probed one dot inside and two dots outside, which leaves a little room for
    // how the line's end is drawn.
    EXPECT_TRUE(ciemny(int(X + 2 * dpm) + 1, ys));
    EXPECT_FALSE(ciemny(int(X + 2 * dpm) - 2, ys));
    // The key's bars: 6 mm from Y + 15 mm, centred in the sheet, module trunc(0.3 dpm) = 3.
    const double baza = Y + 15 * dpm + 6 * dpm;
    // The module is a whole number of dots: 0.3 mm is 3.54 dots, cut to 3. The width of the code
    // is then a whole number of dots as well.
    const int szer = barcode::code128Width(klucz(1), 3);
    const int lewa = int(X + W * 0.5 - szer * 0.5);
    const int gora = int(baza - 6 * dpm), wys = int(6 * dpm);
    // A Code 128 symbol begins and ends with a bar, so its first and last columns are dark and the
    // columns just outside are light. That pins down both the position and the total width.
    EXPECT_TRUE(ciemny(lewa, gora + 5));
    EXPECT_FALSE(ciemny(lewa - 1, gora + 5));
    EXPECT_TRUE(ciemny(lewa + szer - 1, gora + 5));
    EXPECT_FALSE(ciemny(lewa + szer, gora + 5));
    EXPECT_TRUE(ciemny(lewa, gora));
    EXPECT_FALSE(ciemny(lewa, gora - 1));
    // The last row counted from the top must still be dark, so the bars have their full height of
    // int(6 * dpm) dots.
    EXPECT_TRUE(ciemny(lewa, gora + wys - 1));
}

// One document list goes through several print runs of the same window: two a sheet answered No,
// three a sheet answered Yes and then unasked, and one a sheet. The recorded calls are cleared
// before each further run.
TEST_F(DrukDokumentow, IssuedPrescriptionsPrintOneToThreeASheetAndAsk)
{
    // The drawer stands in with a record of its slot calls; the window's own rules are tested.
    struct Wywolanie { QString numer; double offX; int alignH, pozycja, ile, ramka; bool pesel, nadruk; };
    std::vector<Wywolanie> wywolania;
    // A replaced drawer receives the values the window has worked out for each slot, so they can
    // be compared as numbers instead of being read off the page.
    f().rysownik = [&](const _ReceptaInfo& r, Plotno& p, double, double, double dpm, double skala, int ah, int, double ox,
                       double, int, int poz, int ile, int ramka, bool pesel) {
        EXPECT_TRUE(p.drukowanie());
        EXPECT_DOUBLE_EQ(skala, 1.0);
        EXPECT_DOUBLE_EQ(dpm, double(printer::current().width()) / printer::current().widthMM());
        wywolania.push_back({r.numer, ox, ah, poz, ile, ramka, pesel, r.Nadruk});
        // A short text is drawn at the slot's offset, so the finished PDF can also show which page
        // a document reached.
        p.czcionka.wysokosc = 40;
        p.TextOut(int(ox) + 50, 100, QStringLiteral("Recepta ") + r.numer);
    };
    for (int i = 0; i < 5; ++i) {
        _ReceptaInfo r;
        r.numer = QStringLiteral("nr%1").arg(i + 1);
        f().listaRecept << r;
    }
    const QString pdf = testenv::path(QStringLiteral("wystawione.pdf"));
    otworz(TrybDokumentow::Wystawione, 300, pdf, 2);
    f().AdvOfficeRadioGroupRamka->setItemIndex(2);
    f().AdvOfficeCheckBoxPESEL->setChecked(true);
    f().AdvOfficeCheckBoxNadruk->setChecked(true);
    // The answer is scripted before the click because the question appears while ButtonDrukujClick
    // is still running.
    testenv::dialogs().expectQuestion(dialogs::No);
    f().ButtonDrukujClick();
    EXPECT_FALSE(f().wydrukowano);
    EXPECT_EQ(testenv::dialogs().shown().back().text,
              QStringLiteral("Poczekaj na zakończenie wydruku i odpowiedź na poniższe pytanie:\n\nCzy wszystkie recepty "
                             "zostały poprawnie wydrukowane?"));
    EXPECT_EQ(testenv::dialogs().shown().back().caption, QStringLiteral("Uwaga"));
    ASSERT_EQ(pdftools::liczbaStron(pdf), 3) << "documents 1-2, 3-4 and 5";
    ASSERT_EQ(wywolania.size(), 5u);
    // The slot width stays unrounded here, and the offsets handed to the drawer are expected to be
    // exact multiples of it.
    const double szer = 98 * f().punktowNaMm;
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(wywolania[j].numer, QStringLiteral("nr%1").arg(j + 1));
        // Slots are numbered from 1 and start again on each page, so five documents give 1, 2, 1,
        // 2, 1.
        EXPECT_EQ(wywolania[j].pozycja, j % 2 + 1);
        EXPECT_DOUBLE_EQ(wywolania[j].offX, (j % 2) * szer);
        EXPECT_EQ(wywolania[j].alignH, 0);
        EXPECT_EQ(wywolania[j].ile, 2);
        EXPECT_EQ(wywolania[j].ramka, 0) << "no frame on an overprinted document";
        EXPECT_TRUE(wywolania[j].pesel);
        EXPECT_TRUE(wywolania[j].nadruk);
        // The window fills patient and layout set into the records of its own list, so they remain
        // there after the job.
        EXPECT_EQ(f().listaRecept[j].Pacjent, pacjent()) << "prepared in place";
        EXPECT_EQ(f().listaRecept[j].Wymiary, gZestawWymiarow1);
    }
    EXPECT_TRUE(pdftools::tekstStrony(pdf, 3).contains(QStringLiteral("Recepta nr5")));
    // The twelve variables took the window's values.
    EXPECT_EQ(gRecDrukUkladKartki, 1);
    EXPECT_EQ(gRecDrukIloscRecept, 1);
    // The variable keeps the chosen frame 2 although the drawer was given 0: overprinting
    // suppresses the frame for the call and leaves the user's choice alone.
    EXPECT_EQ(gRecDrukRamka, 2);
    EXPECT_TRUE(gRecDrukPeselKod);

    // Yes: confirmed, closed with 1; three a sheet, then bezPytania asks nothing.
    for (const bool bezPytania : {false, true}) {
        wywolania.clear();
        f().AdvOfficeRadioGroupLiczbaKartek->setItemIndex(2);
        f().bezPytania = bezPytania;
        if (!bezPytania)
            testenv::dialogs().expectQuestion(dialogs::Yes);
        f().ButtonDrukujClick();
        EXPECT_TRUE(f().wydrukowano);
        EXPECT_EQ(f().result(), 1);
        // Five documents at three a sheet take two pages. The fifth is the second one on page 2,
        // hence slot 4 % 3 + 1 = 2 below.
        EXPECT_EQ(pdftools::liczbaStron(pdf), 2);
        ASSERT_EQ(wywolania.size(), 5u);
        EXPECT_EQ(wywolania[4].pozycja, 2);
        EXPECT_DOUBLE_EQ(wywolania[2].offX, 2 * szer);
    }
    // One a sheet: one document a page at the chosen alignment, and the frame when not overprinting.
    wywolania.clear();
    // One a sheet has to be chosen before the alignment, because several a sheet force it to the
    // left and disable it. The flag bezPytania is still true from the last pass, so this run asks
    // nothing either.
    f().AdvOfficeRadioGroupLiczbaKartek->setItemIndex(0);
    f().AdvOfficeRadioGroupAlignH->setItemIndex(2);
    f().AdvOfficeCheckBoxNadruk->setChecked(false);
    f().ButtonDrukujClick();
    EXPECT_EQ(pdftools::liczbaStron(pdf), 5);
    ASSERT_EQ(wywolania.size(), 5u);
    EXPECT_EQ(wywolania[3].alignH, 2);
    EXPECT_EQ(wywolania[3].pozycja, 1);
    EXPECT_EQ(wywolania[3].ramka, 2);
    // The overprint option is read again for each job. The records marked true by the earlier runs
    // must now arrive as false.
    EXPECT_FALSE(wywolania[3].nadruk);
}

// An empty list in any mode: no job, no question, and the user is told why nothing printed.
TEST_F(DrukDokumentow, EmptyListStartsNoJobAndSaysSo)
{
    // Each mode opens with both lists empty. The three passes can share one file name because none
    // of them may create the file.
    for (TrybDokumentow tryb : {TrybDokumentow::Wystawione, TrybDokumentow::ERecepty, TrybDokumentow::ESkierowania}) {
        const QString pdf = testenv::path(QStringLiteral("pusty.pdf"));
        otworz(tryb, 300, pdf);
        // The flag is set beforehand, since from its usual false a job that wrongly reset it could
        // not be told from one that left it alone.
        f().wydrukowano = true;
        testenv::dialogs().expectMessage();
        f().ButtonDrukujClick();
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_EQ(testenv::dialogs().texts(), QStringList{QStringLiteral("Brak dokumentów do wydrukowania.")});
        EXPECT_TRUE(f().wydrukowano) << "nothing printed, nothing changed";
        // The texts pile up over the passes, and the next one compares the complete list with a
        // single message.
        testenv::dialogs().clear();
    }
}

// An e-prescription sheet with a date that does not read is not printed: the others print, closed
// up, and one message names the document, its prescription and the date (a NUL in it written out,
// not ending the message). The preview says it in the document's place. When no document is left,
// no job starts.
TEST_F(DrukDokumentow, EPrescriptionSheetWithABadDateIsLeftOutAndNamed)
{
    // The middle one of three documents is bad, and only in its second prescription. The test
    // thereby shows that one bad date removes the whole document with its barcodes, and that the
    // documents on both sides are kept.
    eReceptaDane zla = recepty(20, 2);
    // Even without the NUL the digits 20261315 are no date, as there is no month 13. The NUL tests
    // that the message carries on to its end.
    zla.pozycje[1].dataOd = QStringLiteral("202613") + QChar(0) + QStringLiteral("15");
    gERecepty.pozycje << recepty(10, 2) << zla << recepty(30, 2);
    const QString pdf = testenv::path(QStringLiteral("zla-data.pdf"));
    otworz(TrybDokumentow::ERecepty, 300, pdf, 3);
    testenv::dialogs().expectMessage();
    f().ButtonDrukujClick();
    // The number in the message counts places in the full list, starting from 1, and not the slots
    // that were printed.
    const QString blad = QStringLiteral("Dokument 2 (informacja o receptach elektronicznych), „Recepta 2 z 2”: data "
                                        "„202613\\x0015” w wierszu „Realizacja od” nie jest datą w postaci rrrrmmdd.");
    EXPECT_EQ(testenv::dialogs().texts(),
              QStringList{QStringLiteral("Nie wydrukowano dokumentów z błędną datą:\n") + blad});
    ASSERT_TRUE(QFile::exists(pdf));
    testenv::keepToLookAt(pdf);
    ASSERT_EQ(pdftools::liczbaStron(pdf), 1);
    // Two documents with two prescriptions each give six keys. Keys 20 to 22 of the bad document
    // must not appear, not even the one of its readable prescription.
    QStringList oczekiwane{klucz(10), klucz(11), klucz(12), klucz(30), klucz(31), klucz(32)};
    oczekiwane.sort();
    EXPECT_EQ(kodyStrony(pdf, 300, 1, QStringLiteral("CODE-128")), oczekiwane);
    EXPECT_TRUE(tekstObszaru(pdf, 1, 98, 98).contains(QStringLiteral("Informacja o receptach elektronicznych")))
        << "the third document closes up into the second slot";
    // The third slot stays empty because printing closes the gap. The preview below does not:
    // there the bad document keeps its place.
    EXPECT_TRUE(tekstObszaru(pdf, 1, 196, 98).isEmpty());

    // The preview: the bad document's place says why, in red; its neighbours are drawn.
    const QImage obraz = ObrazPodgladu(f().Opcje(), GeometriaStrony{f().szerokoscStrony, f().wysokoscStrony,
                                                                   f().punktowNaMm}, f().listaRecept, 0);
    ASSERT_FALSE(obraz.isNull());
    // With this variable set, the picture is also saved for looking at. The result of the test
    // does not depend on it.
    if (const QString folder = qEnvironmentVariable("VELSANO_PODGLAD"); !folder.isEmpty())
        obraz.save(folder + QStringLiteral("/podglad-zla-data.png"));
    // The preview is drawn at a quarter of the printer's resolution, so slot limits in the picture
    // use the same quarter.
    const double dpm = f().punktowNaMm * 0.25;
    // Counts red or dark pixels within one slot. Two dots are left out on each side, so that a
    // line on the border to a neighbour is not counted for the wrong slot.
    auto licz = [&](int slot, bool czerwone) {
        int n = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = T(slot * 98 * dpm) + 2; x < std::min(obraz.width(), T((slot + 1) * 98 * dpm) - 2); ++x) {
                const QColor c = obraz.pixelColor(x, y);
                n += czerwone ? c.red() > 180 && c.green() < 90 && c.blue() < 90 : qGray(c.rgb()) < 128;
            }
        return n;
    };
    // Slot 1 is the bad document and carries the red message, while the two good ones have plenty
    // of dark text and bars. The last check makes sure the red stays out of the neighbouring slot.
    EXPECT_GT(licz(1, true), 100);
    EXPECT_GT(licz(0, false), 1000);
    EXPECT_GT(licz(2, false), 1000);
    EXPECT_EQ(licz(0, true), 0);

    // Every document with a bad date: nothing to print, no job, the message only.
    testenv::dialogs().clear();
    // The same document now stands first in the list, so the message must call it document 1.
    gERecepty.pozycje = {zla};
    // The file from the first job is removed, otherwise its mere presence would look like a new
    // job.
    QFile::remove(pdf);
    testenv::dialogs().expectMessage();
    f().ButtonDrukujClick();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(testenv::dialogs().texts(), QStringList{QStringLiteral("Nie wydrukowano dokumentów z błędną datą:\n") +
                                                      QString(blad).replace(QStringLiteral("Dokument 2"),
                                                                            QStringLiteral("Dokument 1"))});
}

// A drawer that throws must not let the exception out of the click. The job ends, the user gets
// one message, and the failed job does not count as printed.
TEST_F(DrukDokumentow, DrawerFailingMidJobEndsItWithOneMessage)
{
    int wywolan = 0;
    f().rysownik = [&](const _ReceptaInfo&, Plotno&, double, double, double, double, int, int, double, double, int, int,
                       int, int, bool) {
        // The failure comes on the second page, after one has been drawn. Two further documents
        // are waiting, and they would raise the count if the loop went on.
        if (++wywolan == 2)
            throw std::runtime_error("brak danych recepty");
    };
    f().listaRecept.resize(4);
    const QString pdf = testenv::path(QStringLiteral("blad.pdf"));
    otworz(TrybDokumentow::Wystawione, 300, pdf);
    // A tray name the PDF output cannot select. This alone must not stop the job, which the two
    // drawer calls then prove.
    f().AdvComboBoxPodajniki->setEditText(QStringLiteral("Podajnik 9"));
    testenv::dialogs().expectMessage();   // the tray cannot be chosen: printing goes on
    testenv::dialogs().expectMessage();   // the drawer's failure, once
    f().ButtonDrukujClick();
    EXPECT_EQ(wywolan, 2) << "no page drawn after the failure";
    EXPECT_FALSE(f().wydrukowano);
    const QStringList t = testenv::dialogs().texts();
    // The order matters as well: the tray is dealt with before the first page is drawn, so its
    // message comes first.
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0], QStringLiteral("Nie można zmienić drukarki lub podajnika!"));
    EXPECT_TRUE(t[1].contains(QStringLiteral("brak danych recepty"))) << t[1].toStdString();
}

TEST_F(DrukDokumentow, PrinterWithoutPageSizeShowsAndPrintsNothing)
{
    f().listaRecept.resize(2);
    otworz(TrybDokumentow::Wystawione, 300, testenv::path(QStringLiteral("bez.pdf")));
    // The zeros are written after otworz(), which takes these three values from the printer and
    // would overwrite them. They stand for a printer that reports no page.
    f().szerokoscStrony = f().wysokoscStrony = f().punktowNaMm = 0;
    QImage obraz(400, 500, QImage::Format_RGB32);
    // The red background makes the white found afterwards a proof of painting.
    obraz.fill(Qt::red);
    QPainter p(&obraz);
    f().RysujPodglad(p, obraz.size());
    p.end();
    EXPECT_EQ(obraz.pixelColor(200, 250), QColor(Qt::white)) << "a white box, no picture";
    // Printing refuses with one message instead of dividing or scaling by a page of zero size.
    testenv::dialogs().expectMessage();
    f().ButtonDrukujClick();
    EXPECT_FALSE(QFile::exists(testenv::path(QStringLiteral("bez.pdf"))));
    EXPECT_FALSE(f().wydrukowano);
}

TEST_F(DrukDokumentow, PreviewPictureSizeFitAndFile)
{
    gERecepty.pozycje << skierowanie(1) << skierowanie(2);
    otworz(TrybDokumentow::ESkierowania, 300, testenv::path(QStringLiteral("p.pdf")));
    // A quarter of the printer's resolution.
    OpcjeArkusza o = f().Opcje();
    // The picture is built from these three numbers and the options alone, so it can be tested
    // without painting the window.
    const GeometriaStrony g{f().szerokoscStrony, f().wysokoscStrony, f().punktowNaMm};
    const QImage obraz = ObrazPodgladu(o, g, f().listaRecept, 0);
    // Both sides are truncated after the division by four. An A4 page at 300 dpi, about 2480 dots
    // wide, gives 620.
    const int pw = int(f().szerokoscStrony * 0.25), ph = int(f().wysokoscStrony * 0.25);
    EXPECT_EQ(obraz.size(), QSize(pw, ph));
    EXPECT_NEAR(pw, 620, 1);
    // Fit: the box less 15 dots a side; the spare direction centred.
    struct Przypadek { QSize pole; double ox, oy; int dw, dh; };
    // The first box is limited by its width, 600 - 30 = 570, and the second by its height, 800 -
    // 30 = 770. In the other direction 1000 - 30 = 970 dots are available, and half of what the
    // picture leaves free is added to the margin.
    const double s1 = 570.0 / pw, s2 = 770.0 / ph;
    const Przypadek przypadki[] = {
        {QSize(600, 1000), 15, 15 + (970 - ph * s1) * 0.5, int(pw * s1), int(ph * s1)},
        {QSize(1000, 800), 15 + (970 - pw * s2) * 0.5, 15, int(pw * s2), int(ph * s2)},
    };
    for (const Przypadek& c : przypadki) {
        const DopasowaniePodgladu d = DopasujPodglad(obraz.size(), c.pole);
        EXPECT_TRUE(d.rysuj);
        EXPECT_DOUBLE_EQ(d.ox, c.ox);
        EXPECT_DOUBLE_EQ(d.oy, c.oy);
        EXPECT_EQ(d.dw, c.dw);
        EXPECT_EQ(d.dh, c.dh);
    }
    // A box of 30 dots is used up by the two margins of 15, so nothing is left to draw in. An
    // empty picture is refused too, as its size would be the divisor.
    EXPECT_FALSE(DopasujPodglad(obraz.size(), QSize(30, 500)).rysuj);
    EXPECT_FALSE(DopasujPodglad(obraz.size(), QSize(500, 30)).rysuj);
    EXPECT_FALSE(DopasujPodglad(QSize(0, 0), QSize(500, 500)).rysuj);

    // Painting draws the picture inside a black outline and keeps the file in step, owner-only.
    const QString plik = TFormDrukowanieRecept::PlikPodgladu();
    QImage pole(600, 1000, QImage::Format_RGB32);
    QPainter p(&pole);
    f().RysujPodglad(p, pole.size());
    ASSERT_TRUE(QFile::exists(plik));
    // The mask covers the read, write and execute bits of the group and of others, which must all
    // be off. The preview shows patient data.
    EXPECT_EQ(QFile::permissions(plik) & 0x0077, QFileDevice::Permissions());
    EXPECT_EQ(QImage(plik).size(), QSize(pw, ph));
    // The first row of the picture in a box of 600 by 1000. The probes go 100 rows further down,
    // where x = 15 is the outline and x = 10 is still margin.
    const int oy = int(15 + (970 - ph * s1) * 0.5);
    EXPECT_EQ(pole.pixelColor(15, oy + 100), QColor(Qt::black));
    EXPECT_EQ(pole.pixelColor(10, oy + 100), QColor(Qt::white));
    // The same picture again: the file is not written again.
    QFile::remove(plik);
    f().RysujPodglad(p, pole.size());
    EXPECT_FALSE(QFile::exists(plik));
    // Another picture: written; into a folder that is gone: nothing raised, the box still drawn.
    f().ButtonNextClick(f().ButtonNext);
    // The next document gives a different picture, so the file is written again.
    f().RysujPodglad(p, pole.size());
    EXPECT_TRUE(QFile::exists(plik));
    const QString folder = gFolderUstawien;
    gFolderUstawien = testenv::path(QStringLiteral("brak")) + QStringLiteral("/nie/ma/");
    // Going back changes the picture once more, which makes the window try to write into the
    // missing folder. Without a change the write would be skipped and nothing would be tested.
    f().ButtonNextClick(f().ButtonPrev);
    pole.fill(Qt::red);
    f().RysujPodglad(p, pole.size());
    EXPECT_EQ(pole.pixelColor(15, oy + 100), QColor(Qt::black));
    gFolderUstawien = folder;
    p.end();
}

TEST_F(DrukDokumentow, PreviewSlotsAndDisplayFlags)
{
    struct Slot { int indeks, pozycja; double offX; bool adres; };
    std::vector<Slot> sloty;
    f().rysownik = [&](const _ReceptaInfo& r, Plotno& p, double w, double, double dpm, double, int, int, double ox,
                       double, int indeks, int poz, int, int, bool) {
        // The same drawer serves printing and preview. In the preview the canvas reports that it
        // is not printing, and both page width and dots per millimetre are a quarter of the
        // printer's.
        EXPECT_FALSE(p.drukowanie());
        EXPECT_DOUBLE_EQ(dpm, f().punktowNaMm * 0.25);
        EXPECT_DOUBLE_EQ(w, int(f().szerokoscStrony * 0.25));
        sloty.push_back({indeks, poz, ox, r.ShowPacjentaAdres});
    };
    for (int i = 0; i < 5; ++i)
        gERecepty.pozycje << skierowanie(i);
    otworz(TrybDokumentow::ESkierowania, 300, testenv::path(QStringLiteral("p.pdf")), 3);
    QImage pole(800, 800, QImage::Format_RGB32);
    QPainter p(&pole);
    // The preview starts at pozycja itself and not at the start of a group of three. From 4 only
    // the last document is left, and from 1 below it shows documents 1, 2 and 3.
    f().pozycja = 4;   // the last document: alone in slot 1
    f().RysujPodglad(p, pole.size());
    ASSERT_EQ(sloty.size(), 1u);
    EXPECT_EQ(sloty[0].indeks, 4);
    EXPECT_EQ(sloty[0].pozycja, 1);
    EXPECT_TRUE(sloty[0].adres) << "the e-referral preview takes the display flags";
    sloty.clear();
    f().pozycja = 1;
    f().ShowPacjentaAdres->setChecked(false);
    f().RysujPodglad(p, pole.size());
    ASSERT_EQ(sloty.size(), 3u);
    EXPECT_EQ(sloty[2].indeks, 3);
    EXPECT_DOUBLE_EQ(sloty[2].offX, 2 * 98 * f().punktowNaMm * 0.25);
    EXPECT_FALSE(sloty[2].adres);
    // The e-prescription preview leaves the flags of its fresh record as they are.
    sloty.clear();
    // The mode is switched on the open window without activating it again. Painting reads the
    // flags anew each time.
    f().trybESkierowania = false;
    f().trybERecepty = true;
    f().ShowPacjentaAdres->setChecked(true);
    f().RysujPodglad(p, pole.size());
    ASSERT_FALSE(sloty.empty());
    EXPECT_FALSE(sloty[0].adres);
    // A second opening with a shorter list: pozycja is brought back into it.
    sloty.clear();
    f().pozycja = 7;
    // The list shrinks to two behind the window's back, so the position 7 becomes 1, the last
    // valid index. It is corrected while painting, before any document is read.
    gERecepty.pozycje.resize(2);
    f().RysujPodglad(p, pole.size());
    EXPECT_EQ(f().pozycja, 1);
    p.end();
}

// The steps build on each other within one window, so a step moved elsewhere may start from other
// options than it expects.
TEST_F(DrukDokumentow, OptionsNavigationAndLayoutSets)
{
    f().listaRecept.resize(1);
    otworz(TrybDokumentow::Wystawione, 300, testenv::path(QStringLiteral("p.pdf")));
    // One document: both buttons end disabled, the label shows 1.
    f().ButtonNextClick(f().ButtonNext);
    EXPECT_EQ(f().pozycja, 0);
    EXPECT_FALSE(f().ButtonNext->isEnabled());
    EXPECT_FALSE(f().ButtonPrev->isEnabled());
    EXPECT_EQ(f().LabelStronaPodglad->text(), QStringLiteral("1"));
    // The list grows while the window is open. From position 0 three presses reach only 2, because
    // the last one has nowhere to go.
    f().listaRecept.resize(3);
    f().ButtonNextClick(f().ButtonNext);
    f().ButtonNextClick(f().ButtonNext);
    f().ButtonNextClick(f().ButtonNext);
    EXPECT_EQ(f().pozycja, 2);
    EXPECT_EQ(f().LabelStronaPodglad->text(), QStringLiteral("3"));
    EXPECT_TRUE(f().ButtonPrev->isEnabled());
    // Two a sheet: horizontal alignment "lewo" and disabled, back to the first document.
    f().AdvOfficeRadioGroupAlignH->setItemIndex(1);
    f().AdvOfficeRadioGroupLiczbaKartek->setItemIndex(1);
    EXPECT_EQ(f().AdvOfficeRadioGroupAlignH->itemIndex(), 0);
    EXPECT_FALSE(f().AdvOfficeRadioGroupAlignH->isEnabled());
    EXPECT_EQ(f().pozycja, 0);
    f().AdvOfficeRadioGroupLiczbaKartek->setItemIndex(0);
    EXPECT_TRUE(f().AdvOfficeRadioGroupAlignH->isEnabled());
    // Going back to one a sheet enables the alignment again but does not bring back the middle
    // chosen earlier.
    EXPECT_EQ(f().AdvOfficeRadioGroupAlignH->itemIndex(), 0);
    // Overprint details enabled only with overprint; unticking keeps their states and variables.
    EXPECT_FALSE(f().AdvOfficeCheckBoxSwKod->isEnabled());
    // click() acts like the user's press and has no effect on a disabled box, so the overprint box
    // must be ticked before its details can be.
    f().AdvOfficeCheckBoxNadruk->click();
    EXPECT_TRUE(f().AdvOfficeCheckBoxSwKod->isEnabled());
    f().AdvOfficeCheckBoxSwKod->click();
    f().AdvOfficeCheckBoxLekarzDane->click();
    EXPECT_TRUE(gNadrukSwKod);
    EXPECT_TRUE(gNadrukLekarzDane);
    // A detail that was not clicked stays off: each box writes its own variable only.
    EXPECT_FALSE(gNadrukSwDane);
    f().AdvOfficeCheckBoxNadruk->click();
    EXPECT_FALSE(f().AdvOfficeCheckBoxSwKod->isEnabled());
    EXPECT_TRUE(f().AdvOfficeCheckBoxSwKod->isChecked());
    EXPECT_TRUE(gNadrukSwKod);
    // Layout sets: the issuer's index; a text that is no whole number selects nothing (first set).
    struct Przypadek { const char* tekst; int indeks; };
    // Blanks around the number are accepted, but "3" is out of range because the indices end at 2.
    // With nothing selected the first set is still used for drawing.
    for (const Przypadek& c : {Przypadek{"1", 1}, Przypadek{" 2", 2}, Przypadek{"x", -1}, Przypadek{"1.5", -1},
                               Przypadek{"3", -1}, Przypadek{"", -1}}) {
        f().wystawca.receptaDrukWymiary = QString::fromLatin1(c.tekst);
        // The activation reads the issuer's choice again and refills the box. The count of 3 shows
        // that repeated openings do not add the entries twice.
        f().FormActivate();
        EXPECT_EQ(f().AdvOfficeComboBoxZestaw->currentIndex(), c.indeks) << c.tekst;
        EXPECT_EQ(f().AdvOfficeComboBoxZestaw->count(), 3);
        EXPECT_EQ(f().Opcje().zestaw, c.indeks == -1 ? gZestawWymiarow1 : WybranyZestawWymiarow(c.indeks));
    }
    EXPECT_EQ(f().AdvOfficeComboBoxZestaw->itemText(2), QStringLiteral("zestaw 3"));
    // "..." opens the settings through the start-up's hook with the chosen set, then refills.
    int podany = -2;
    // The start value -2 is neither an index nor the "nothing selected" -1, so it reveals a hook
    // that was never called. The rename shows that the box is filled again after the hook returns.
    TFormDrukowanieRecept::otworzUstawieniaNadruku = [&](int i) {
        podany = i;
        gZestawWymiarow2.Nazwa = QStringLiteral("węższy");
    };
    f().wystawca.receptaDrukWymiary = QStringLiteral("1");
    f().FormActivate();
    f().Button2Click();
    EXPECT_EQ(podany, 1);
    EXPECT_EQ(f().AdvOfficeComboBoxZestaw->itemText(1), QStringLiteral("węższy"));
    // Closing stores the options.
    gRecDrukAlignV = -5;
    // The variable was just set to -5, which is no item of the group, so the 2 found after closing
    // must have been stored since.
    f().AdvOfficeRadioGroupAlignV->setItemIndex(2);
    f().reject();
    EXPECT_EQ(gRecDrukAlignV, 2);
}

TEST_F(DrukDokumentow, PrinterOrientationSetupTraysAndSuspension)
{
    f().listaRecept.resize(2);
    otworz(TrybDokumentow::Wystawione, 300, testenv::path(QStringLiteral("p.pdf")));
    // The portrait width is kept, as it must come back as the height in landscape and as the width
    // again after the return to portrait.
    const double waski = f().szerokoscStrony;
    // Orientation goes to the printer and the page in dots follows.
    f().AdvOfficeRadioGroupKartka->setItemIndex(1);
    EXPECT_EQ(printer::orientation(), QPageLayout::Landscape);
    EXPECT_EQ(gRecDrukUkladKartki, 1);
    EXPECT_GT(f().szerokoscStrony, f().wysokoscStrony);
    EXPECT_NEAR(f().wysokoscStrony, waski, 1);
    // Printer setup confirmed: the orientation box follows the printer, the tray is emptied.
    printer::setOrientation(QPageLayout::Portrait);
    // Both the box and its variable hold a tray, so emptying just one of them would be noticed.
    // After the setup another printer may be selected, for which the old tray means nothing.
    f().AdvComboBoxPodajniki->setEditText(QStringLiteral("Taca 2"));
    gDrukarkaPodajnik = QStringLiteral("Taca 2");
    // The printer was turned to portrait beforehand, in place of a user doing so in the dialog.
    // The scripted dialog merely reports acceptance.
    testenv::dialogs().expectModal([](QDialog*) { return int(QDialog::Accepted); });
    f().Button1Click();
    EXPECT_EQ(f().AdvOfficeRadioGroupKartka->itemIndex(), 0);
    EXPECT_EQ(gRecDrukUkladKartki, 0);
    EXPECT_TRUE(f().AdvComboBoxPodajniki->currentText().isEmpty());
    EXPECT_TRUE(gDrukarkaPodajnik.isEmpty());
    EXPECT_NEAR(f().szerokoscStrony, waski, 1);
    // Cancelled: nothing changes.
    printer::setOrientation(QPageLayout::Landscape);
    // The printer now stands at landscape while the window still says portrait. After a cancelled
    // dialog the window must not take over the printer's state.
    testenv::dialogs().expectModal([](QDialog*) { return int(QDialog::Rejected); });
    f().Button1Click();
    EXPECT_EQ(f().AdvOfficeRadioGroupKartka->itemIndex(), 0);
    // A printer without trays to list (the PDF output has no name).
    testenv::dialogs().expectMessage();
    // Opening the list must end in one message and no exception.
    f().AdvComboBoxPodajnikiDropDown();
    EXPECT_EQ(testenv::dialogs().texts().back(), QStringLiteral("Nie można pobrać listy podajników z drukarki!"));
    // Suspended: the header keeps its text, the preview is not painted.
    f().wstrzymaj = true;
    // A text the window would never write itself, so it shows whether the refresh touched the
    // label.
    f().HTMLabelProfil->setText(QStringLiteral("poprzedni"));
    f().OdswiezDaneDrukarki();
    EXPECT_EQ(f().HTMLabelProfil->text(), QStringLiteral("poprzedni"));
    QImage pole(300, 300, QImage::Format_RGB32);
    pole.fill(Qt::red);
    QPainter p(&pole);
    // The paint handler is called here instead of RysujPodglad. The red background must remain
    // entirely untouched while the window is suspended.
    f().PaintBoxSzerPaint(p);
    p.end();
    EXPECT_EQ(pole.pixelColor(150, 150), QColor(Qt::red));
    f().wstrzymaj = false;
    f().OdswiezDaneDrukarki();
    // The label shows rich text, so the printer's name is escaped. A name containing "<" or "&"
    // would otherwise be read as markup.
    EXPECT_EQ(f().HTMLabelProfil->text(), QStringLiteral("Drukarka: <B>") + printer::currentName().toHtmlEscaped());
}

TEST_F(DrukDokumentow, WindowScreenshot)
{
    for (int i = 0; i < 3; ++i)
        gERecepty.pozycje << skierowanie(i + 1);
    otworz(TrybDokumentow::ESkierowania, 300, testenv::path(QStringLiteral("p.pdf")), 2);
    f().AdvOfficeCheckBoxPinWithPESEL->setChecked(true);
    // The window state is reset first, because a maximised window would not keep the size set in
    // the next line.
    f().setWindowState(Qt::WindowNoState);
    f().resize(1280, 900);
    f().show();
    // Showing a window only queues its layout and painting. The pending events are processed so
    // that the picture is taken from a finished window.
    QApplication::processEvents();
    const QImage obraz = f().grab().toImage();
    zrzuty::sprawdzOkno(f());
    f().hide();
    ASSERT_FALSE(obraz.isNull());
    // The preview shows the sheet: dark marks inside the preview area.
    const QRect podglad(f().PaintBoxSzer->mapTo(okno.get(), QPoint(0, 0)), f().PaintBoxSzer->size());
    // Every second pixel in each direction is enough to tell a drawn sheet from an empty box.
    int ciemne = 0;
    for (int y = podglad.top(); y < podglad.bottom(); y += 2)
        for (int x = podglad.left(); x < podglad.right(); x += 2)
            ciemne += qGray(obraz.pixel(x, y)) < 100;
    EXPECT_GT(ciemne, 200);
    EXPECT_TRUE(f().HTMLabelProfil->text().startsWith(QStringLiteral("Drukarka: <B>")));
    // The picture goes to the folder named by the variable, or to the test's own folder when that
    // is not set. A failed save fails the test.
    const QString folder = qEnvironmentVariable("VELSANO_ZRZUTY");
    EXPECT_TRUE(obraz.save(folder.isEmpty() ? testenv::path(QStringLiteral("drukowanie_recept.png"))
                                            : QDir(folder).filePath(QStringLiteral("drukowanie_recept.png"))));
}

} // namespace
