// Issued documents with long content: a long double surname, long prescription texts, a long
// referral, codes whose source is not digits and a key too long for its sheet. Every document
// keeps its ink inside its own box (rendered), no prescription and no key goes missing, and the
// headings of a divided package count on without overflow.
#include "DokumentyTestSupport.h"
#include "WystawioneTestSupport.h"

#include "data/Ustawienia.h"
#include "issuing/ArkuszeInformacyjne.h"
#include "issuing/FormDrukowanieRecept.h"
#include "issuing/GrupaOpcji.h"
#include "issuing/RysujWystawionaRecepte.h"
#include "issuing/SkladArkusza.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <climits>

namespace {

const QString kImie = QStringLiteral("Maria Magdalena");
const QString kNazwisko = QStringLiteral("Konstantynopolitańczykiewiczówna-Brzęczyszczykiewicz");

// Words of a prescription text, `znakow` characters long.
QString tresc(int znakow, int ziarno)
{
    const QString slowa = QStringLiteral("Żółć przeciwbólowa %1 mg, tabletki powlekane, dawkowanie: jedna tabletka "
                                         "rano i wieczorem po posiłku, popijać wodą; ").arg(ziarno);
    QString t;
    while (t.size() < znakow)
        t += slowa;
    return t.left(znakow).trimmed();
}

// A package of five prescriptions with texts of `znakow` characters.
eReceptaDane pakiet(int ziarno, int znakow)
{
    eReceptaDane e = dokumentytest::recepty(ziarno, 5);
    for (int i = 0; i < 5; ++i)
        e.pozycje[i].dane = tresc(znakow, ziarno + i);
    return e;
}

// A referral whose text runs to `slow` words.
eReceptaDane dlugieSkierowanie(int ziarno, int slow)
{
    eReceptaDane e = dokumentytest::skierowanie(ziarno);
    QString t;
    for (int i = 0; i < slow; ++i)
        t += QStringLiteral("słowo%1 ").arg(i);
    e.pozycje[0].dane += QStringLiteral("Tresc=") + t + QStringLiteral("\r\n");
    e.pozycje[0].dane.replace(QStringLiteral("Tresc=Pacjentka"), QStringLiteral("Nic=Pacjentka"));
    return e;
}

_PacjentInfo dlugiPacjent()
{
    _PacjentInfo p = dokumentytest::pacjent();
    p.imie = kImie;
    p.nazwisko = kNazwisko;
    return p;
}

// Dark pixels of the page outside the given boxes (dots of the rendered page).
int tuszPozaRamkami(const QImage& strona, const QList<QRect>& ramki)
{
    int poza = 0;
    for (int y = 0; y < strona.height(); ++y) {
        const uchar* linia = strona.constScanLine(y);
        for (int x = 0; x < strona.width(); ++x) {
            if (linia[x] >= 128)
                continue;
            bool wewnatrz = false;
            for (const QRect& r : ramki)
                wewnatrz = wewnatrz || r.contains(x, y);
            poza += !wewnatrz;
        }
    }
    return poza;
}

// The box of slot `slot` (from 0) of a sheet of 98 x 200 mm documents at `dpm`, one dot wider
// on each side for the frame's rounding.
QRect ramkaSlotu(int slot, double dpm)
{
    const int lewa = T(slot * 98 * dpm);
    return QRect(QPoint(lewa - 1, -1), QPoint(lewa + T(98 * dpm) + 1, T(200 * dpm) + 1));
}

QImage szaraStrona(const QString& pdf, int dpi, int strona)
{
    return pdftools::pdfPage(pdf, dpi, strona).convertToFormat(QImage::Format_Grayscale8);
}

class DlugieTresci : public wystawione::GlobalneWydruku {
protected:
    void SetUp() override
    {
        gFolderUstawien = testenv::path(QStringLiteral("ustawienia/x")).chopped(1);
        gZestawWymiarow1 = _ReceptyWymiary(1);
        gZestawyParam = {wystawione::zestaw()};
        gERecepty = eReceptyLista();
        okno = std::make_unique<TFormDrukowanieRecept>();
        FormDrukowanieRecept = okno.get();
    }
    void TearDown() override
    {
        FormDrukowanieRecept = nullptr;
        okno.reset();
        printer::discard();
        gERecepty = eReceptyLista();
        gBlokuj100Proc = false;
        wystawione::GlobalneWydruku::TearDown();
        EXPECT_TRUE(testenv::dialogs().unexpected().isEmpty());
    }

    // Prints every document of the mode through the window, `naKartce` a sheet, no frame; issued
    // prescriptions: three of the sample, or `recepty` when given.
    QString drukuj(TrybDokumentow tryb, int naKartce, const QString& nazwa, int typProfilu = 0,
                   const _ReceptyLista& recepty = {})
    {
        const QString pdf = testenv::path(nazwa);
        dokumentytest::drukarkaPdf(pdf, 300, naKartce > 1);
        TFormDrukowanieRecept& f = *okno;
        f.trybERecepty = tryb == TrybDokumentow::ERecepty;
        f.trybESkierowania = tryb == TrybDokumentow::ESkierowania;
        f.pacjent = dlugiPacjent();
        f.wystawca = dokumentytest::wystawca();
        f.listaRecept.clear();
        if (tryb == TrybDokumentow::Wystawione) {
            const _ReceptaInfo wzor = wystawione::recepta();
            f.wystawca = wzor.Wystawca;
            f.wystawca.TYP_PROFILU = typProfilu;
            f.wystawca.receptaDrukWymiary = QStringLiteral("0");
            f.listaRecept = recepty;
            for (int k = 0; k < 3 && recepty.isEmpty(); ++k)
                f.listaRecept << wzor;
        }
        f.pozycja = 0;
        f.bezPytania = true;
        f.FormActivate();
        f.AdvOfficeRadioGroupKartka->setItemIndex(naKartce > 1 ? 1 : 0);
        f.AdvOfficeRadioGroupLiczbaKartek->setItemIndex(naKartce - 1);
        f.AdvOfficeRadioGroupRamka->setItemIndex(0);
        f.AdvOfficeCheckBoxPinWithPESEL->setChecked(true);
        f.AdvOfficeCheckBoxPESEL->setChecked(true);
        f.OdswiezDaneDrukarki();
        f.ButtonDrukujClick();
        testenv::keepToLookAt(pdf);
        return pdf;
    }

    std::unique_ptr<TFormDrukowanieRecept> okno;
};

// Every page: ink only inside the slots' boxes.
void oczekujTuszuWSlotach(const QString& pdf, int naKartce, double dpm, const std::string& opis)
{
    const int stron = pdftools::liczbaStron(pdf);
    ASSERT_GT(stron, 0) << opis;
    QList<QRect> ramki;
    for (int s = 0; s < naKartce; ++s)
        ramki << ramkaSlotu(s, dpm);
    for (int s = 1; s <= stron; ++s)
        EXPECT_EQ(tuszPozaRamkami(szaraStrona(pdf, 300, s), ramki), 0) << opis << ", page " << s;
}

} // namespace

// A long double surname stays on its document in all three modes, one and three a sheet.
TEST_F(DlugieTresci, DlugieNazwiskoWeWszystkichTrybach)
{
    gERecepty.pozycje << dokumentytest::recepty(10, 2);
    struct Przypadek {
        TrybDokumentow tryb;
        int typProfilu;
        const char* nazwa;
    };
    for (const Przypadek& p : {Przypadek{TrybDokumentow::Wystawione, 1, "staly"}, Przypadek{TrybDokumentow::Wystawione, 0, "zestaw"},
                               Przypadek{TrybDokumentow::ERecepty, 0, "erecepty"},
                               Przypadek{TrybDokumentow::ESkierowania, 0, "skierowania"}}) {
        if (p.tryb == TrybDokumentow::ESkierowania) {
            gERecepty = eReceptyLista();
            gERecepty.pozycje << dokumentytest::skierowanie(20) << dokumentytest::skierowanie(21);
        }
        for (int naKartce : {1, 3}) {
            const std::string opis = std::string(p.nazwa) + " " + std::to_string(naKartce);
            const QString pdf = drukuj(p.tryb, naKartce, QStringLiteral("nazwisko-%1-%2.pdf").arg(QString::fromLatin1(p.nazwa)).arg(naKartce),
                                       p.typProfilu);
            oczekujTuszuWSlotach(pdf, naKartce, okno->punktowNaMm, opis);
            // The surname is still printed (set smaller), or at least its beginning.
            EXPECT_TRUE(pdftools::pdfText(pdf).contains(QStringLiteral("Konstantynopolita"))) << opis;
        }
    }
}

// Each document drawn alone in the middle slot of a three-a-sheet page: nothing of it reaches
// the slots on either side.
TEST_F(DlugieTresci, NicNieSiegaSasiadow)
{
    gERecepty.pozycje << pakiet(30, 250) << dlugieSkierowanie(40, 3000);
    _ReceptaInfo arkusz;
    arkusz.Wymiary = _ReceptyWymiary(1);
    arkusz.Pacjent = dlugiPacjent();
    arkusz.Wystawca = dokumentytest::wystawca();
    arkusz.ShowPacjentaAdres = arkusz.ShowPacjentaTelefon = true;
    arkusz.ShowBadaniaWykonane = arkusz.ShowWynikiBadan = arkusz.ShowZalaczniki = true;
    _ReceptaInfo wystawiona = wystawione::recepta();
    wystawiona.Pacjent.imie = kImie;
    wystawiona.Pacjent.nazwisko = kNazwisko;
    wystawiona.Wystawca.Nazwa1 = QStringLiteral("Niepubliczny Zakład Opieki Zdrowotnej Przychodnia Rodzinna Łódź");
    struct Dokument {
        const char* nazwa;
        std::function<void(Plotno&, double W, double H, double dpm, double offX)> rysuj;
    };
    const QList<Dokument> dokumenty = {
        {"staly", [&](Plotno& p, double W, double H, double dpm, double offX) {
             _ReceptaInfo r = wystawiona;
             r.Wystawca.TYP_PROFILU = 1;
             RysujRecepteWystawiona(r, p, W, H, dpm, 1.0, 0, 0, offX, 0, 2, 3, 0, true);
         }},
        {"zestaw", [&](Plotno& p, double W, double H, double dpm, double offX) {
             RysujRecepteWystawiona(wystawiona, p, W, H, dpm, 1.0, 0, 0, offX, 0, 2, 3, 0, true);
         }},
        {"erecepty", [&](Plotno& p, double W, double H, double dpm, double offX) {
             RysujInformacjeOReceptach(arkusz, p, W, H, dpm, 1.0, 0, 0, offX, 0, 0, 2, 3, 0, true);
         }},
        {"skierowanie", [&](Plotno& p, double W, double H, double dpm, double offX) {
             RysujInformacjeOSkierowaniu(arkusz, p, W, H, dpm, 1.0, 0, 0, offX, 0, 1, 2, 3, 0, true);
         }},
    };
    for (const Dokument& d : dokumenty) {
        const QString plik = testenv::path(QStringLiteral("srodek-%1.pdf").arg(QString::fromLatin1(d.nazwa)));
        {
            QPdfWriter w(plik);
            w.setResolution(300);
            w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
            QPainter painter(&w);
            Plotno plotno(painter, true);
            const double dpm = wystawione::dpmStrony(w);
            d.rysuj(plotno, w.width(), w.height(), dpm, 98 * dpm);
        }
        testenv::keepToLookAt(plik);
        const double dpm = wystawione::dpmA4(300, true);
        EXPECT_EQ(tuszPozaRamkami(szaraStrona(plik, 300, 1), {ramkaSlotu(1, dpm)}), 0) << d.nazwa;
    }
}

// Five prescriptions of 250 characters, and of 700, and one of 4000 characters: the statement at
// the foot stays clear, the prescriptions go on over further sheets, and every key decodes.
TEST_F(DlugieTresci, DlugieReceptyIdaNaKolejneArkusze)
{
    eReceptaDane jedna = dokumentytest::recepty(90, 1);
    jedna.pozycje[0].dane = tresc(4000, 90);
    gERecepty.pozycje << pakiet(50, 250) << pakiet(60, 700) << jedna;
    QStringList oczekiwane;
    for (const eReceptaDane& e : gERecepty.pozycje) {
        oczekiwane << e.klucz;
        for (const eReceptaLek& l : e.pozycje)
            oczekiwane << l.kluczRecepty;
    }
    oczekiwane.sort();
    for (int naKartce : {1, 3}) {
        const QString pdf = drukuj(TrybDokumentow::ERecepty, naKartce, QStringLiteral("dlugie-recepty-%1.pdf").arg(naKartce));
        const double dpm = okno->punktowNaMm;
        oczekujTuszuWSlotach(pdf, naKartce, dpm, "e-prescriptions " + std::to_string(naKartce));
        const int stron = pdftools::liczbaStron(pdf);
        QStringList kody;
        QString tekst;
        for (int s = 1; s <= stron; ++s) {
            kody << dokumentytest::kodyStrony(pdf, 300, s, QStringLiteral("CODE-128"));
            tekst += pdftools::pdfText(pdf, false, s);
        }
        kody.removeDuplicates(); // a package's key stands on each of its sheets
        kody.sort();
        EXPECT_EQ(kody, oczekiwane) << naKartce;
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(tekst.count(QStringLiteral("Recepta %1 z 5").arg(i)), 2) << i << " of 5, " << naKartce;
        EXPECT_TRUE(tekst.contains(QStringLiteral("Recepta 1 z 1")));
        EXPECT_TRUE(tekst.contains(QStringLiteral("…"))) << "the over-long text is cut visibly";
        EXPECT_TRUE(tekst.contains(QStringLiteral("Informacja o receptach elektronicznych 2/2"))) << naKartce;
        // Every sheet has its statement, and no prescription text runs into it: the band from the
        // statement's first line to the sheet's foot holds only the statement.
        const int arkuszy = tekst.count(QStringLiteral("Oświadczam, że nie realizowałem/am wcześniej w/w recept."));
        EXPECT_EQ(arkuszy, tekst.count(QStringLiteral("Informacja umożliwia realizację")));
        for (const wystawione::Slowo& s : wystawione::slowa(pdf, 300)) {
            const double y = s.ramka.top() / dpm;
            if (y > 200 - 4 - 3.1 * 2.5 - 0.5 && y < 200) {
                EXPECT_TRUE(QStringLiteral("Oświadczam, że nie realizowałem/am wcześniej w/w recept. Jestem świadomy "
                                           "odpowiedzialności karnej za złożenie fałszywego oświadczenia. data i podpis")
                                .split(QLatin1Char(' '))
                                .contains(s.tekst))
                    << s.tekst.toStdString() << " at " << y << " mm";
            }
        }
    }
}

// A referral of 3,000 words keeps its diagnoses, its issuing person and its signature box.
TEST_F(DlugieTresci, DlugieSkierowanieMiesciSieNaArkuszu)
{
    gERecepty.pozycje << dlugieSkierowanie(70, 3000) << dokumentytest::skierowanie(71);
    for (int naKartce : {1, 3}) {
        const QString pdf = drukuj(TrybDokumentow::ESkierowania, naKartce, QStringLiteral("dlugie-skierowanie-%1.pdf").arg(naKartce));
        oczekujTuszuWSlotach(pdf, naKartce, okno->punktowNaMm, "e-referral " + std::to_string(naKartce));
        const QString t = pdftools::pdfText(pdf).simplified();
        for (const char* w : {"Rozpoznania", "I10 Nadciśnienie tętnicze", "Osoba wystawiająca:",
                              "Ścibor Jan Żółkiewski NPWZ 1234567", "podpis osoby wystawiającej", "słowo0 słowo1", "…"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(w))) << w << " " << naKartce;
        EXPECT_EQ(t.count(QStringLiteral("podpis osoby wystawiającej")), 2);
        QStringList kody;
        for (int s = 1; s <= pdftools::liczbaStron(pdf); ++s)
            kody << dokumentytest::kodyStrony(pdf, 300, s, QStringLiteral("CODE-128"));
        kody.sort();
        EXPECT_EQ(kody, (QStringList{dokumentytest::klucz(70), dokumentytest::klucz(71)}));
    }
}

// Codes whose source is not digits: no bars, the caption where the code would stand, inside the
// form. A key of 400 digits draws nothing past its sheet.
TEST_F(DlugieTresci, PodpisyKodowBezKresekZostajaNaFormularzu)
{
    _ReceptaInfo r = wystawione::recepta();
    r.numer = QStringLiteral("08220001000000000001AB");
    r.Pacjent.pesel = QStringLiteral("4405140135X");
    r.Wystawca.REGON = QStringLiteral("12345678A");
    _ReceptaParamSet z = wystawione::zestaw();
    z.Pozycje[15].Wyrownanie = 0;   // number bars from the left edge
    z.Pozycje[23].Wyrownanie = 2;   // REGON bars against the right edge
    gZestawyParam = {z};
    for (int typ : {0, 1}) {
        r.Wystawca.TYP_PROFILU = typ;
        const QString plik = wystawione::pdf(QStringLiteral("bez-kresek-%1.pdf").arg(typ), {{r, 0}},
                                             RysujRecepteWystawiona, {300});
        const double dpm = wystawione::dpmA4(300);
        EXPECT_EQ(wystawione::kody(plik, 300).size(), 1) << "the PWZ code only, profile " << typ;
        const QList<wystawione::Slowo> slowa = wystawione::slowa(plik, 300);
        for (const QString& podpis : {r.numer, r.Pacjent.pesel + QStringLiteral("9"), QStringLiteral("212345678A0009"),
                                      QStringLiteral("212345678A000")}) {
            for (const wystawione::Slowo& s : slowa)
                if (s.tekst.startsWith(podpis.left(10)) && s.tekst.size() >= 11) {
                    EXPECT_GE(s.ramka.left(), 1 * dpm) << s.tekst.toStdString() << " profile " << typ;
                    EXPECT_LE(s.ramka.right(), 97 * dpm) << s.tekst.toStdString() << " profile " << typ;
                }
        }
        EXPECT_EQ(tuszPozaRamkami(szaraStrona(plik, 300, 1), {ramkaSlotu(0, dpm)}), 0) << typ;
    }
    // The fixed layout's PESEL caption starts where its bars would.
    {
        r.Wystawca.TYP_PROFILU = 1;
        const QString plik = wystawione::pdf(QStringLiteral("bez-kresek-pesel.pdf"), {{r, 0}}, RysujRecepteWystawiona, {300});
        QRectF pesel;
        for (const wystawione::Slowo& s : wystawione::slowa(plik, 300))
            if (s.tekst.startsWith(QStringLiteral("4405140135X")) && s.tekst.size() == 12)
                pesel = s.ramka;
        const double dpm = wystawione::dpmA4(300);
        EXPECT_NEAR(pesel.left(), 4 * dpm, 0.5 * dpm);
    }
    // A key of 400 digits.
    eReceptaDane e = dokumentytest::recepty(80, 1);
    e.klucz = QString(400, QLatin1Char('7'));
    gERecepty.pozycje << e;
    const QString pdf = drukuj(TrybDokumentow::ERecepty, 1, QStringLiteral("klucz-400.pdf"));
    oczekujTuszuWSlotach(pdf, 1, okno->punktowNaMm, "400-digit key");
    EXPECT_EQ(dokumentytest::kodyStrony(pdf, 300, 1, QStringLiteral("CODE-128")), QStringList{dokumentytest::klucz(81)});
}

// The second sheet of a package divided by its opener counts on from the first sheet's count,
// whatever that count is.
TEST_F(DlugieTresci, NumeracjaPodzielonegoArkuszaBezPrzepelnienia)
{
    eReceptaDane druga = dokumentytest::recepty(100, 2);
    druga.podzielona = true;
    gERecepty.pozycje << druga;
    gERecepty.liczbaWPierwszejCzesci = INT_MAX;
    const QString pdf = drukuj(TrybDokumentow::ERecepty, 1, QStringLiteral("numeracja.pdf"));
    const QString t = pdftools::pdfText(pdf);
    EXPECT_TRUE(t.contains(QStringLiteral("Recepta 2147483648 z 5"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Recepta 2147483649 z 5")));
    EXPECT_FALSE(t.contains(QStringLiteral("-2147483")));
}

// A part of a divided package that takes more sheets says on each which sheet it is: no two
// sheets of the package carry one title.
TEST_F(DlugieTresci, CzescPodzielonegoPakietuNumerujeSwojeArkusze)
{
    eReceptaDane pierwsza = dokumentytest::recepty(110, 3);
    for (int i = 0; i < 3; ++i)
        pierwsza.pozycje[i].dane = tresc(700, 110 + i);
    pierwsza.podzielona = pierwsza.pierwszaCzesc = true;
    gERecepty.pozycje << pierwsza;
    const QString pdf = drukuj(TrybDokumentow::ERecepty, 1, QStringLiteral("czesc-na-arkuszach.pdf"));
    QStringList tytuly;
    for (int s = 1; s <= pdftools::liczbaStron(pdf); ++s)
        for (const QString& linia : pdftools::pdfText(pdf, false, s).split(QLatin1Char('\n')))
            if (linia.startsWith(QStringLiteral("Informacja o receptach elektronicznych")))
                tytuly << linia.trimmed();
    EXPECT_EQ(tytuly, QStringList({QStringLiteral("Informacja o receptach elektronicznych 1/2, arkusz 1/3"),
                                   QStringLiteral("Informacja o receptach elektronicznych 1/2, arkusz 2/3"),
                                   QStringLiteral("Informacja o receptach elektronicznych 1/2, arkusz 3/3")}));
}

// The preview shows a divided package as the printout does: its second sheet in the next slot.
TEST_F(DlugieTresci, PodgladPokazujeDalszyArkusz)
{
    gERecepty.pozycje << pakiet(50, 250);
    drukuj(TrybDokumentow::ERecepty, 3, QStringLiteral("podglad-dalszy.pdf"));
    const GeometriaStrony strona{okno->szerokoscStrony, okno->wysokoscStrony, okno->punktowNaMm};
    const QImage obraz = ObrazPodgladu(okno->Opcje(), strona, okno->listaRecept, 0);
    ASSERT_FALSE(obraz.isNull());
    const double dpm = okno->punktowNaMm * 0.25;
    auto ciemnychWSlocie = [&](int slot) {
        int n = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = T(slot * 98 * dpm) + 2; x < std::min(obraz.width(), T((slot + 1) * 98 * dpm) - 2); ++x)
                n += qGray(obraz.pixel(x, y)) < 128;
        return n;
    };
    EXPECT_GT(ciemnychWSlocie(0), 1000);
    EXPECT_GT(ciemnychWSlocie(1), 1000) << "the package's second sheet";
    EXPECT_EQ(ciemnychWSlocie(2), 0);
}

// A prescription of 100 drug lines, in both layouts: nothing outside its box, no drug text over
// the date frames (nor over the number's bars of a layout set); the drugs that do not fit are left
// out and the last line drawn ends in "…".
TEST_F(DlugieTresci, StoLekowKonczySieNadDatami)
{
    _ReceptaInfo r = wystawione::recepta();
    r.Leki.clear();
    for (int i = 1; i <= 100; ++i)
        r.Leki << wystawione::lek(QStringLiteral("Lek%1").arg(i));
    const QStringList slowaLekow{QStringLiteral("tabletki"), QStringLiteral("powlekane"), QStringLiteral("(28"),
                                 QStringLiteral("dziennie"), QStringLiteral("wieczorem")};
    const double dpm = wystawione::dpmA4(100);
    const wystawione::Miary m = wystawione::miaryWysrodkowane(r.Wymiary, dpm);
    for (int typ : {0, 1}) {
        r.Wystawca.TYP_PROFILU = typ;
        const QString plik = wystawione::pdf(QStringLiteral("sto-lekow-%1.pdf").arg(typ), {{r, 0}},
                                             RysujRecepteWystawiona, {100});
        testenv::keepToLookAt(plik);
        EXPECT_EQ(tuszPozaRamkami(szaraStrona(plik, 100, 1), {ramkaSlotu(0, dpm)}), 0) << "profile " << typ;
        // The drugs end above the date frames; a layout set's number has its bars above them too.
        const double dol = typ == 1 ? m.yDat - m.Y : m.yDat - m.Y - (3 + 6) * dpm;
        QList<wystawione::Slowo> wielokropki;
        double najnizszy = 0;
        for (const wystawione::Slowo& s : wystawione::slowa(plik, 100)) {
            const bool lek = s.tekst.startsWith(QStringLiteral("Lek")) || slowaLekow.contains(QString(s.tekst).remove(QStringLiteral("…")));
            if (lek) {
                EXPECT_LE(s.ramka.bottom(), dol) << s.tekst.toStdString() << " profile " << typ;
                najnizszy = std::max(najnizszy, s.ramka.top());
            }
            if (s.tekst.endsWith(QStringLiteral("…")))
                wielokropki << s;
        }
        ASSERT_EQ(wielokropki.size(), 1) << "profile " << typ;
        EXPECT_NEAR(wielokropki.first().ramka.top(), najnizszy, 1.0) << "the last line drawn, profile " << typ;
        EXPECT_FALSE(pdftools::pdfText(plik).contains(QStringLiteral("Lek100"))) << typ;
    }
}

namespace {

// A drug whose four lines each carry a word of their own: N<i> its name, P<i> its form, O<i> its
// package, D<i> its dosage. Its payment level is not printed (gBlokuj100Proc).
_LekInfo lekZSlowami(int i)
{
    _LekInfo l;
    l.nazwa = QStringLiteral("N%1").arg(i);
    l.Postac = QStringLiteral("P%1").arg(i);
    l.Ilosc = QStringLiteral("2");
    l.JednostkaMiary = QStringLiteral("O%1").arg(i);
    l.Dawakowanie = QStringLiteral("D%1").arg(i);
    l.odplatnosc = QStringLiteral("100%");
    return l;
}

// How the drugs of lekZSlowami came out on a printed page: for each drug that shows any of its
// words, how many of them stand whole (a "…" after a whole word cuts nothing of it).
QMap<int, int> lekiNaStronie(const QString& pdf, int strona)
{
    static const QRegularExpression slowo(QStringLiteral("^([NPOD])(\\d+)(…?)$"));
    QMap<int, QSet<QChar>> slowa;
    for (const QString& s : pdftools::pdfText(pdf, false, strona).split(QRegularExpression(QStringLiteral("\\s+"))))
        if (const auto m = slowo.match(s); m.hasMatch())
            slowa[m.captured(2).toInt()].insert(m.captured(1).at(0));
    QMap<int, int> leki;
    for (auto it = slowa.begin(); it != slowa.end(); ++it)
        leki[it.key()] = int(it.value().size());
    return leki;
}

// Drugs printed whole on a page (all four words), and drugs printed in part.
struct Wydrukowane {
    int cale = 0;
    int wCzesci = 0;
};
Wydrukowane wydrukowane(const QString& pdf, int strona)
{
    Wydrukowane w;
    for (const int slow : lekiNaStronie(pdf, strona))
        (slow == 4 ? w.cale : w.wCzesci) += 1;
    return w;
}

_ReceptaInfo receptaZLekami(int lekow)
{
    _ReceptaInfo r = wystawione::recepta();
    r.Leki.clear();
    for (int i = 1; i <= lekow; ++i)
        r.Leki << lekZSlowami(i);
    return r;
}

} // namespace

// Drugs left out of issued prescriptions are told once, after the print and before its question:
// how many drugs of which prescription, a drug cut short counted with them and said to be so; a
// print where all fit says nothing more. The counts are those the pages lack, in both layouts.
TEST_F(DlugieTresci, PominieteLekiSaZgloszonePoWydruku)
{
    gBlokuj100Proc = true;
    const struct {
        int pominietych;
        QString tekst;
    } przypadki[] = {
        {1, QStringLiteral("nie zmieścił się 1 lek")},
        {2, QStringLiteral("nie zmieściły się 2 leki")},
        {5, QStringLiteral("nie zmieściło się 5 leków")},
        {12, QStringLiteral("nie zmieściło się 12 leków")},
        {22, QStringLiteral("nie zmieściły się 22 leki")},
        {102, QStringLiteral("nie zmieściły się 102 leki")},
    };
    const QString koniec =
        QStringLiteral("\n\nWydrukowano tylko linie, które się zmieściły. Brakujące leki wypisz na kolejnej recepcie.");
    _ReceptyLista recepty;
    for (const int typ : {0, 1}) {
        SCOPED_TRACE(typ == 1 ? "fixed layout" : "layout set");
        // How many drugs fit whole: those a long prescription prints whole.
        testenv::dialogs().clear();
        testenv::dialogs().expectMessage();
        const QString proba = drukuj(TrybDokumentow::Wystawione, 1, QStringLiteral("leki-proba-%1.pdf").arg(typ), typ,
                                     {receptaZLekami(300)});
        const int miesci = wydrukowane(proba, 1).cale;
        ASSERT_GE(miesci, 2);
        ASSERT_EQ(lekiNaStronie(proba, 1).firstKey(), 1);
        ASSERT_EQ(lekiNaStronie(proba, 1).lastKey(), miesci + wydrukowane(proba, 1).wCzesci);

        recepty.clear();
        for (const auto& p : przypadki)
            recepty << receptaZLekami(miesci + p.pominietych);
        // The last drug that fitted made longer than the room: cut short, and told so.
        recepty << receptaZLekami(miesci + 4);
        recepty.last().Leki[miesci - 1].Dawakowanie += QStringLiteral("\r\nX").repeated(200);
        testenv::dialogs().clear();
        testenv::dialogs().expectMessage();
        const QString pdf = drukuj(TrybDokumentow::Wystawione, 1, QStringLiteral("pominiete-leki-%1.pdf").arg(typ), typ,
                                   recepty);
        ASSERT_EQ(pdftools::liczbaStron(pdf), recepty.size());
        const QString naglowek = QStringLiteral("Na recepcie %1 z 7 (nr 0822000100000000000106) ");
        QStringList oczekiwane;
        for (int k = 0; k < int(std::size(przypadki)); ++k) {
            const Wydrukowane w = wydrukowane(pdf, k + 1);
            EXPECT_EQ(w.cale, miesci) << "page " << k + 1;
            EXPECT_LE(w.wCzesci, 1) << "page " << k + 1;
            QString t = naglowek.arg(k + 1) + przypadki[k].tekst;
            if (w.wCzesci > 0)
                t += przypadki[k].pominietych == 1 ? QStringLiteral(" (wydrukowano go tylko w części)")
                                                   : QStringLiteral(" (pierwszy z nich wydrukowano tylko w części)");
            oczekiwane << t + QLatin1Char('.');
        }
        // The drug made longer shows its four words, but not all of its lines.
        const QMap<int, int> ostatnia = lekiNaStronie(pdf, 7);
        EXPECT_EQ(ostatnia.lastKey(), miesci);
        EXPECT_EQ(ostatnia.value(miesci), 4);
        oczekiwane << naglowek.arg(7) + QStringLiteral("nie zmieściło się 5 leków (pierwszy z nich wydrukowano tylko w części).");
        EXPECT_EQ(testenv::dialogs().texts(), QStringList{oczekiwane.join(QLatin1Char('\n')) + koniec});
    }
    // Asked whether everything printed: the notice comes first.
    testenv::dialogs().clear();
    testenv::dialogs().expectMessage();
    testenv::dialogs().expectQuestion(dialogs::No);
    okno->bezPytania = false;
    okno->ButtonDrukujClick();
    const QStringList teksty = testenv::dialogs().texts();
    ASSERT_EQ(teksty.size(), 2);
    EXPECT_TRUE(teksty[0].startsWith(QStringLiteral("Na recepcie 1 z 7"))) << teksty[0].toStdString();
    EXPECT_TRUE(teksty[1].endsWith(QStringLiteral("Czy wszystkie recepty zostały poprawnie wydrukowane?")));
    // Everything fits: no word.
    testenv::dialogs().clear();
    drukuj(TrybDokumentow::Wystawione, 1, QStringLiteral("wszystkie-leki.pdf"));
    EXPECT_TRUE(testenv::dialogs().texts().isEmpty());
}

// The notice's wording: the prescription named by its place when several print and by its number
// when it has one, the count of drugs in the form its number takes, a drug printed in part told.
TEST(UwagaOPominietychLekach, LiczbaIOdmiana)
{
    _ReceptaInfo z;
    z.numer = QStringLiteral("0822000100000000000106");
    const _ReceptaInfo bez;
    const QString koniec =
        QStringLiteral("\n\nWydrukowano tylko linie, które się zmieściły. Brakujące leki wypisz na kolejnej recepcie.");
    const struct {
        QList<PominieteLeki> pominiete;
        _ReceptyLista lista;
        QString tekst;   // without the closing sentence; empty: nothing to say
    } przypadki[] = {
        {{{1, 0}}, {z}, QStringLiteral("Na recepcie (nr 0822000100000000000106) nie zmieścił się 1 lek.")},
        {{{1, 1}}, {z}, QStringLiteral("Na recepcie (nr 0822000100000000000106) nie zmieścił się 1 lek (wydrukowano go tylko w części).")},
        {{{3, 0}}, {bez}, QStringLiteral("Na recepcie nie zmieściły się 3 leki.")},
        {{{3, 1}}, {bez}, QStringLiteral("Na recepcie nie zmieściły się 3 leki (pierwszy z nich wydrukowano tylko w części).")},
        {{{5, 2}}, {bez}, QStringLiteral("Na recepcie nie zmieściło się 5 leków (2 z nich wydrukowano tylko w części).")},
        {{{12, 0}}, {bez}, QStringLiteral("Na recepcie nie zmieściło się 12 leków.")},
        {{{22, 0}}, {bez}, QStringLiteral("Na recepcie nie zmieściły się 22 leki.")},
        {{{21, 0}}, {bez}, QStringLiteral("Na recepcie nie zmieściło się 21 leków.")},
        {{{114, 0}}, {bez}, QStringLiteral("Na recepcie nie zmieściło się 114 leków.")},
        {{{0, 0}, {2, 0}}, {z, bez}, QStringLiteral("Na recepcie 2 z 2 nie zmieściły się 2 leki.")},
        {{{4, 1}, {0, 0}, {1, 0}}, {bez, z, z},
         QStringLiteral("Na recepcie 1 z 3 nie zmieściły się 4 leki (pierwszy z nich wydrukowano tylko w części).\n"
                        "Na recepcie 3 z 3 (nr 0822000100000000000106) nie zmieścił się 1 lek.")},
        {{{0, 0}, {0, 0}}, {z, bez}, {}},
        {{}, {}, {}},
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(UwagaOPominietychLekach(c.pominiete, c.lista), c.tekst.isEmpty() ? QString() : c.tekst + koniec)
            << c.tekst.toStdString();
}
