// The information sheets drawn directly: the issuer text, dates in words, and the cases where a
// sheet draws nothing, draws without its referral data, or stops at a date that does not read.
#include "DokumentyTestSupport.h"
#include "WystawioneTestSupport.h"

#include "issuing/ArkuszeInformacyjne.h"
#include "issuing/ParametryTekstu.h"
#include "issuing/Plotno.h"
#include "platform/fonts/WinFont.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <stdexcept>

using namespace dokumentytest;

namespace {

using Rysownik = void (*)(const _ReceptaInfo&, Plotno&, double, double, double, double, int, int, double, double, int,
                          int, int, int, bool);

class Arkusze : public ::testing::Test {
protected:
    void SetUp() override { gERecepty = eReceptyLista(); }
    void TearDown() override { gERecepty = eReceptyLista(); }

    // Draws one sheet on an A4 picture at 150 dpi; true when anything was drawn.
    static bool rysuje(Rysownik rysuj, int indeks, int ramka = 0)
    {
        QImage img(1240, 1754, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        Plotno plotno(p, true);
        _ReceptaInfo r;
        r.Pacjent = pacjent();
        r.Wystawca = wystawca();
        rysuj(r, plotno, img.width(), img.height(), 150 / 25.4, 1.0, 0, 0, 0, 0, indeks, 1, 1, ramka, true);
        p.end();
        QImage biale(img.size(), img.format());
        biale.fill(Qt::white);
        return img != biale;
    }

    // The text of one sheet printed into a PDF.
    static QString tekst(Rysownik rysuj, int indeks, bool pesel = true)
    {
        const QString pdf = testenv::path(QStringLiteral("arkusz.pdf"));
        QPdfWriter w(pdf);
        w.setResolution(300);
        w.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&w);
        Plotno plotno(p, true);
        _ReceptaInfo r;
        r.Pacjent = pacjent();
        r.Wystawca = wystawca();
        r.ShowPacjentaTelefon = true;
        rysuj(r, plotno, w.width(), w.height(), 300 / 25.4, 1.0, 0, 0, 0, 0, indeks, 1, 1, 1, pesel);
        p.end();
        return pdftools::pdfText(pdf).simplified();
    }
};

constexpr double u300 = 300 / 25.4;

// One sheet of entry 0 printed at 300 dpi at the page's top-left corner, every part shown.
QString arkuszWRogu(Rysownik rysuj, const QString& nazwa)
{
    const QString pdf = testenv::path(nazwa);
    QPdfWriter w(pdf);
    w.setResolution(300);
    w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter p(&w);
    Plotno plotno(p, true);
    _ReceptaInfo r;
    r.Pacjent = pacjent();
    r.Wystawca = wystawca();
    r.ShowBadaniaWykonane = r.ShowWynikiBadan = r.ShowZalaczniki = true;
    rysuj(r, plotno, w.width(), w.height(), u300, 1.0, 0, 0, 0, 0, 0, 1, 1, 0, true);
    return pdf;
}

// A separator 5 dots thick centred on its level `mm` from the sheet's top (a dot either way:
// levels are truncated), read right of the texts' right edge.
void oczekujSeparatora(const QImage& img, double mm, const std::string& co)
{
    const int x = int(95.5 * u300), y = int(mm * u300);
    for (int d = -1; d <= 1; ++d)
        EXPECT_TRUE(wystawione::ciemny(img, x, y + d)) << co << " at " << mm << " mm";
    EXPECT_FALSE(wystawione::ciemny(img, x, y - 4)) << co;
    EXPECT_FALSE(wystawione::ciemny(img, x, y + 4)) << co;
}

TEST_F(Arkusze, NothingForAnIndexOutsideTheList)
{
    for (Rysownik r : {&RysujInformacjeOSkierowaniu, &RysujInformacjeOReceptach}) {
        EXPECT_FALSE(rysuje(r, 0, 1)) << "empty list: not even the frame";
        gERecepty.pozycje << skierowanie(1);
        EXPECT_FALSE(rysuje(r, 1, 1));
        EXPECT_FALSE(rysuje(r, -1, 1));
        EXPECT_TRUE(rysuje(r, 0, 1));
        gERecepty = eReceptyLista();
    }
}

TEST_F(Arkusze, EReferralWithoutItemsDrawsWithEmptyReferralData)
{
    eReceptaDane e = skierowanie(1);
    e.pozycje.clear();
    gERecepty.pozycje << e;
    const QString t = tekst(&RysujInformacjeOSkierowaniu, 0, false);
    EXPECT_TRUE(t.contains(QStringLiteral("Skierowanie do ()"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Rozpoznania")));
    EXPECT_FALSE(t.contains(QStringLiteral("Priorytet")));
    EXPECT_FALSE(t.contains(QStringLiteral("PESEL"))) << "no identity row without the flag";
    EXPECT_TRUE(t.contains(QStringLiteral("tel. 601 202 303")));
    EXPECT_TRUE(t.contains(QStringLiteral("Kod dostępowy 7001 "))) << "the access code's first 4 characters";
    EXPECT_FALSE(t.contains(QStringLiteral("8521")));
}

// A date that is not yyyymmdd (or a year's prescription with no date to count from) stops its
// sheet before anything is drawn, with a line naming the document, the prescription and the date,
// its control and format characters written out so the whole line shows; a valid date, also with
// further characters, draws its row.
TEST_F(Arkusze, DatesThatDoNotReadStopTheSheetAndAreNamed)
{
    const QString od = QStringLiteral("Dokument 2 (informacja o receptach elektronicznych), „Recepta 1 z 3”: data „%1” "
                                      "w wierszu „Realizacja od” nie jest datą w postaci rrrrmmdd.");
    struct Przypadek {
        QString dataOd;
        bool rok;
        QString dataRealizacji;   // the package's
        QString blad;             // empty: drawn
    };
    const QChar nul(0);
    const QList<Przypadek> przypadki = {
        {"2026121", false, "20261212", od.arg(QStringLiteral("2026121"))},                 // short
        {"2026I215", false, "20261212", od.arg(QStringLiteral("2026I215"))},               // a letter
        {"abcdefgh", true, "20261212", od.arg(QStringLiteral("abcdefgh"))},
        {"20261315", false, "20261212", od.arg(QStringLiteral("20261315"))},               // month 13
        {"20261232", false, "20261212", od.arg(QStringLiteral("20261232"))},               // day 32
        {"20250229", false, "20261212", od.arg(QStringLiteral("20250229"))},               // not a leap year
        {"20260000", false, "20261212", od.arg(QStringLiteral("20260000"))},
        {" 20261215", false, "20261212", od.arg(QStringLiteral(" 20261215"))},             // a leading blank
        {"٢٠٢٦١٢١٥", false, "20261212", od.arg(QString::fromUtf8("٢٠٢٦١٢١٥"))},           // Arabic-Indic digits
        {QStringLiteral("202612") + nul + QStringLiteral("15"), false, "20261212",
         od.arg(QStringLiteral("202612\\x0015"))},                                            // a NUL inside
        {QStringLiteral("2026\u202E1215"), false, "20261212", od.arg(QStringLiteral("2026\\u202E1215"))},
        {"", true, QStringLiteral("2026") + nul + QStringLiteral("\r\n12"),
         QStringLiteral("Dokument 2 (informacja o receptach elektronicznych), „Recepta 1 z 3”: data realizacji "
                        "pakietu „2026\\x00\\x0D\\x0A12” w wierszu „Realizacja do” nie jest datą w postaci rrrrmmdd.")},
        {"", true, "2026121",
         QStringLiteral("Dokument 2 (informacja o receptach elektronicznych), „Recepta 1 z 3”: data realizacji "
                        "pakietu „2026121” w wierszu „Realizacja do” nie jest datą w postaci rrrrmmdd.")},
        {"", true, "",
         QStringLiteral("Dokument 2 (informacja o receptach elektronicznych), „Recepta 1 z 3”: brak daty, od której "
                        "liczy się wiersz „Realizacja do”.")},
        {"20240229", true, "", {}},            // a leap day; the year counts from it
        {"20261215T10:00", false, "", {}},     // further characters are not read
        {"", false, "", {}},                   // no date, no row
    };
    for (const Przypadek& c : przypadki) {
        gERecepty = eReceptyLista();
        gERecepty.pozycje << recepty(10, 3);
        eReceptaDane e = recepty(20, 3);
        e.pozycje[0].dataOd = c.dataOd;
        e.pozycje[0].rokRealizacji = c.rok;
        e.dataRealizacji = c.dataRealizacji;
        gERecepty.pozycje << e;
        const std::string opis = "\"" + c.dataOd.toStdString() + "\" / \"" + c.dataRealizacji.toStdString() + "\"";
        EXPECT_EQ(BledneDatyInformacjiOReceptach(1), c.blad.isEmpty() ? QStringList() : QStringList{c.blad}) << opis;
        EXPECT_TRUE(BledneDatyInformacjiOReceptach(0).isEmpty()) << "the other document reads, " << opis;
        if (c.blad.isEmpty()) {
            EXPECT_TRUE(rysuje(&RysujInformacjeOReceptach, 1)) << opis;
            continue;
        }
        try {
            rysuje(&RysujInformacjeOReceptach, 1);
            ADD_FAILURE() << "drawn without a word, " << opis;
        } catch (const std::runtime_error& blad) {
            EXPECT_EQ(QString::fromUtf8(blad.what()), c.blad) << opis;
        }
    }
    // Dates that read: both rows, the end a year on.
    gERecepty = eReceptyLista();
    eReceptaDane e = recepty(10, 1);
    e.pozycje[0].rokRealizacji = true;
    gERecepty.pozycje << e;
    const QString t = tekst(&RysujInformacjeOReceptach, 0);
    EXPECT_TRUE(t.contains(QStringLiteral("Realizacja od"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Realizacja do")));
}

// The worked example of the placement: centred on an area 2000 dots wide at 10 dots a millimetre,
// a sheet 98 mm wide starts at trunc((2000 - 980) x 0.5) = 510.
TEST_F(Arkusze, CentredSheetStartsWhereTheWorkedExampleSays)
{
    gERecepty.pozycje << skierowanie(1);
    QImage img(2000, 2200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    Plotno plotno(p, true);
    _ReceptaInfo r;
    RysujInformacjeOSkierowaniu(r, plotno, 2000, 2200, 10, 1.0, 1, 0, 0, 0, 0, 1, 1, 1, false);
    p.end();
    EXPECT_LT(qGray(img.pixel(510, 1000)), 128);
    EXPECT_GT(qGray(img.pixel(509, 1000)), 128);
    EXPECT_LT(qGray(img.pixel(510 + 980 - 2, 1000)), 128);
    EXPECT_GT(qGray(img.pixel(510 + 980 - 1, 1000)), 128);
}

// Four prescriptions draw compact: the package key's bars 5 mm high instead of 6.
TEST_F(Arkusze, FourPrescriptionsDrawCompact)
{
    for (const int ile : {3, 4, 5}) {
        gERecepty = eReceptyLista();
        gERecepty.pozycje << recepty(10, ile);
        QImage img(1200, 2400, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        Plotno plotno(p, true);
        _ReceptaInfo r;
        RysujInformacjeOReceptach(r, plotno, 1200, 2400, 10, 1.0, 0, 0, 0, 0, 0, 1, 1, 0, false);
        p.end();
        // The first dark column of the package key's bars, 7 mm from the top, and its height.
        int wysokosc = 0;
        for (int x = 0; x < 980 && wysokosc == 0; ++x)
            if (qGray(img.pixel(x, 72)) < 128)
                for (int y = 70; qGray(img.pixel(x, y)) < 128; ++y)
                    ++wysokosc;
        EXPECT_EQ(wysokosc, ile == 4 ? 50 : 60) << ile;
    }
}

// The e-prescription sheet at the corner of a 300-dpi page: rows one step apart (3.5 mm when
// compact), a separator under the key's note, under the rows and under every prescription, and the
// statement at the foot; positions in millimetres from the sheet's top.
TEST_F(Arkusze, EPrescriptionRowsSeparatorsAndFootWhereTheMillimetresSay)
{
    struct Przypadek { int ile; double krok, pierwszyWiersz, poNotce, poWierszach, poDacie; };
    for (const Przypadek& c : {Przypadek{3, 4, 23, 22, 47, 5}, Przypadek{4, 3.5, 21.5, 20.5, 42.5, 3.3}}) {
        gERecepty = eReceptyLista();
        gERecepty.pozycje << recepty(10, c.ile);
        const QString pdf = arkuszWRogu(&RysujInformacjeOReceptach, QStringLiteral("pozycje-%1.pdf").arg(c.ile));
        const QList<wystawione::Slowo> s = wystawione::slowa(pdf, 300);
        const QImage img = pdftools::pdfPage(pdf, 300);
        auto gora = [&](const char* slowo, int ktore = 0) {
            return wystawione::ramkaSlowa(s, QString::fromUtf8(slowo), ktore).top() / u300;
        };
        const std::string opis = ", " + std::to_string(c.ile) + " prescriptions";
        // Labels and values: row k at the first row + k steps.
        const struct { const char* slowo; int wiersz; } wiersze[] = {
            {"Kod", 0}, {"Pacjent", 1}, {"Wystawiono", 2}, {"Wystawca", 3}, {"NPWZ", 4}, {"tel.", 5}};
        for (const auto& w : wiersze)
            EXPECT_NEAR(gora(w.slowo), c.pierwszyWiersz + w.wiersz * c.krok, 0.1) << w.slowo << opis;
        oczekujSeparatora(img, 6, "under the title" + opis);
        oczekujSeparatora(img, c.poNotce, "under the note" + opis);
        oczekujSeparatora(img, c.poWierszach, "under the rows" + opis);
        for (int k = 0; k < c.ile; ++k) // under each prescription: 1 mm above the next heading, or under its last date
            oczekujSeparatora(img, k + 1 < c.ile ? gora("Recepta", k + 1) - 1 : gora("Realizacja", k) + c.poDacie,
                              "under prescription " + std::to_string(k + 1) + opis);
        // The statement: the dashed line 4 mm above the sheet's foot, two lines above it, one under.
        EXPECT_NEAR(gora("Oświadczam,"), 196 - 7.75 + 0.6, 0.1) << opis;
        EXPECT_NEAR(gora("Jestem"), 196 - 5.25 + 0.6, 0.1) << opis;
        EXPECT_NEAR(gora("data"), 196 + 0.5 + 0.6, 0.1) << opis;
        int kreski = 0;
        for (int x = int(2 * u300); x < int(96 * u300); ++x)
            kreski += wystawione::ciemny(img, x, int(196 * u300)) && !wystawione::ciemny(img, x - 1, int(196 * u300));
        EXPECT_GT(kreski, 50) << "dashes of half a millimetre" << opis;
    }
}

// The e-referral sheet's separators after the first: 5 mm under the issue date's row, 1 mm under
// the issuer's text, 2 mm under the referral's last part (lines of a 4 mm cell).
TEST_F(Arkusze, EReferralSeparatorsUnderTheirParts)
{
    gERecepty.pozycje << skierowanie(1);
    const QString pdf = arkuszWRogu(&RysujInformacjeOSkierowaniu, QStringLiteral("skierowanie.pdf"));
    const QList<wystawione::Slowo> s = wystawione::slowa(pdf, 300);
    const QImage img = pdftools::pdfPage(pdf, 300);
    auto gora = [&](const char* slowo) { return wystawione::ramkaSlowa(s, QString::fromUtf8(slowo)).top() / u300; };
    const double wiersz = fonts::WinFont::sharedCell(QStringLiteral("Tahoma"), int(4 * u300)).cellHeight() / u300;
    oczekujSeparatora(img, gora("Wystawiono") + 5, "under the issue date");
    oczekujSeparatora(img, gora("Umowa") + wiersz + 1, "under the issuer");
    oczekujSeparatora(img, gora("Wynik") + wiersz + 2, "under the attachments");
}

TEST_F(Arkusze, DatesInWords)
{
    EXPECT_EQ(DataSlownie(QDate(2026, 3, 5)), QStringLiteral("5 marca 2026 r."));
    EXPECT_EQ(DataSlownie(QDate(2027, 12, 12)), QStringLiteral("12 grudnia 2027 r."));
    EXPECT_EQ(DataSlownie(QDate(2026, 9, 30)), QStringLiteral("30 września 2026 r."));
    EXPECT_EQ(DataSlownie(QDate()), QString());
    EXPECT_EQ(gNazwyMiesiecy.size(), 12);
    EXPECT_EQ(DataZTekstuRRRRMMDD(QStringLiteral("20261215xyz")), QDate(2026, 12, 15));
    for (const char* zla : {"", "2026121", "2026-12-15", "20261315", "２０２６１２１５"})
        EXPECT_FALSE(DataZTekstuRRRRMMDD(QString::fromUtf8(zla)).isValid()) << zla;
}

TEST_F(Arkusze, IssuerTextOfTheEReferral)
{
    auto opis = [](const QString& t) { return OpisWystawcySkierowania(WczytajLinie(t)); };
    EXPECT_EQ(opis(daneWystawcy()),
              QStringLiteral("Gabinet Lekarski „Zdrowie” Ćma\r\nWpis OIL w Łodzi 000000012345-01\r\nREGON: 123456785\r\n"
                             "tel: 42 123 45 67\r\nPiotrkowska 100 5, 90-001 Łódź\r\nUmowa NFZ: 0512345"));
    // A nurses' chamber without " w ", empty register values.
    EXPECT_EQ(opis(QStringLiteral("_TypWystawcyDokumentu=1\nnazwa_praktyki=Gabinet\nizba_praktyki=3.1 OIPIP\n")),
              QStringLiteral("Gabinet\r\nWpis OIPIP 3.1 OIPIP -"));
    // An entity without its unit: an empty line after the name.
    EXPECT_EQ(opis(QStringLiteral("_TypWystawcyDokumentu=2\nnazwa_podmiotu=Szpital\nidPodmiotuExt=000000012345\n"
                                  "nrKsiegiRejestrowejNumer=07\nregon14_podmiotu=12345678512347\nkod_pocztowy_podmiotu=00-950\n"
                                  "miasto_podmiotu=Warszawa\n")),
              QStringLiteral("Szpital\r\n\r\ncz. I-VII sys. kod. res. 000000012345-07\r\nREGON: 12345678512347\r\n"
                             "00-950 Warszawa"));
    EXPECT_EQ(opis(QStringLiteral("_TypWystawcyDokumentu=4\nnazwa_praktyki=X\nrefundacja_umowa_skierowanie=77\n")),
              QStringLiteral("Umowa NFZ: 77"));
    EXPECT_EQ(opis(QString()), QString());
}

} // namespace
