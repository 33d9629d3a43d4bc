// Veterinary forms (kinds 100 and 101) and pad cover pages drawn into 600-dpi PDFs: labels,
// codes at 600 and 300 dpi, the green band, the issuer lines, the cover's texts and receipt.
#include "FormularzeTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace formularze;

// The text with every run of blanks and line ends as one blank: mini-HTML blocks wrap.
QString tekst(const QString& plik) { return pdftools::pdfText(plik).simplified(); }

void zawiera(const QString& t, const QStringList& sa, const QStringList& nieMa = {})
{
    for (const QString& s : sa)
        EXPECT_TRUE(t.contains(s)) << s.toStdString() << "\n" << t.toStdString();
    for (const QString& s : nieMa)
        EXPECT_FALSE(t.contains(s)) << s.toStdString() << "\n" << t.toStdString();
}

QString kodyNaObu(const QString& plik)
{
    const QString k600 = kodyFormularza(plik, 600);
    const QString k300 = kodyFormularza(plik, 300);
    EXPECT_EQ(k300, k600) << "the same codes at 300 dpi";
    return k600;
}

int ciemneWWierszu(const QImage& img, int y, int x0, int x1)
{
    int n = 0;
    for (int x = x0; x < x1; ++x)
        n += ciemny(img, x, y);
    return n;
}

struct Weterynaryjny {
    const char* nazwa;
    int rodzaj;
    bool kod, bezPaska, linie, sw;
    QString rodzajTekst, bezRodzaju;
};

void PrintTo(const Weterynaryjny& c, std::ostream* os) { *os << c.nazwa; }

QList<Weterynaryjny> weterynaryjne()
{
    return {
        {"Rp z kodem", RodzajZestawu::WetRp, true, false, true, true, QStringLiteral("Rp."), QStringLiteral("Rpw")},
        {"Rpw bez kodu", RodzajZestawu::WetRpw, false, false, true, true, QStringLiteral("Rpw"), QStringLiteral("Rp.")},
        {"Rp bez paska, bez linii", RodzajZestawu::WetRp, false, true, false, true, QStringLiteral("Rp."), QStringLiteral("Rpw")},
        {"Rpw bez świadczeniodawcy", RodzajZestawu::WetRpw, true, true, true, false, QStringLiteral("Rpw"), QStringLiteral("Rp.")},
    };
}

class FormularzWeterynaryjnyRodzaj : public ::testing::TestWithParam<Weterynaryjny> {};

TEST_P(FormularzWeterynaryjnyRodzaj, RodzajeIOpcje)
{
    const QStringList etykiety = {
        QStringLiteral("miejscowość i data"), QStringLiteral("podpis i pieczęć lekarza weterynarii"),
        QStringLiteral("wystawiającego receptę"), QStringLiteral("* Niepotrzebne skreślić"),
        QStringLiteral("Wystawiający receptę"), QStringLiteral("Posiadacz zwierzęcia"), QStringLiteral("Opis zwierzęcia"),
        QStringLiteral("WET"), QStringLiteral("1)*"), QStringLiteral("WET - KARENCJA"), QStringLiteral("2)*"),
        QStringLiteral("lek. Paweł Jaśkiewicz"), QStringLiteral("1234567 426301234"),
        QStringLiteral("NZOZ Przychodnia Łódź"),
    };
    const Weterynaryjny& c = GetParam();
    _Blankiet b = blankiet(wpis(c.rodzaj));
    b.rysujLinie = c.linie;
    b.recepta.sw_drukuj = c.sw;
    UstawieniaFormularza u;
    u.ReceptyWetKodKreskowy = c.kod;
    u.ReceptyWetBezZielonegoPaska = c.bezPaska;
    const QString plik = pdf(QStringLiteral("wet.pdf"), {{b}}, u);
    const QString t = tekst(plik);
    zawiera(t, etykiety.mid(0, c.sw ? etykiety.size() : etykiety.size() - 1) +
                   QStringList{c.rodzajTekst, QStringLiteral("Recepta ") + b.recepta.numerRecepty},
            {c.bezRodzaju, QStringLiteral("Pacjent"), QStringLiteral("Dane podmiotu drukującego"),
             QStringLiteral("123456785")});
    // Only the number, and only when asked: no REGON, PWZ or PESEL codes on these forms.
    EXPECT_EQ(kodyNaObu(plik), c.kod ? b.recepta.numerRecepty : QString());

    const QImage img = pdftools::pdfPage(plik, kDpi, 1, false, QSizeF(105, 212));
    const int X = 70, Y = 71, W = 2197, e = 24;   // one a page: W = d(93)
    // The band runs through the middle of the form from bottom-left to top-right.
    const int srodek = qGray(img.pixel(X + W / 2, Y + units::mmToDots(101, kDpi)));
    EXPECT_EQ(srodek, c.bezPaska ? 255 : 164) << "translucent green on white, in grey levels";
    // Frame lines of the fixed areas, drawn whatever the lines option: top area d(70).
    EXPECT_TRUE(ciemny(img, X + 50, Y + units::mmToDots(70, kDpi)));
    // The drug column line at 0.7 W stops 2 d(6) + e above the field's bottom line when the
    // number is printed as a code there, and runs down to it otherwise.
    EXPECT_EQ(ciemny(img, X + 1537, 3600), !c.kod);
    EXPECT_TRUE(ciemny(img, X + 1537, 3580));
    EXPECT_FALSE(ciemny(img, X + 1538, 3580));
    // Issuer lines: all six without the provider block, only the sixth with it.
    const int xKoniec = X + 3 * e + (W / 2 - 2 * e);
    const int pierwsza = ciemneWWierszu(img, Y + 15 * e, xKoniec - 80, xKoniec);
    const int szosta = ciemneWWierszu(img, Y + 40 * e, xKoniec - 80, xKoniec);
    EXPECT_GT(szosta, 40);
    EXPECT_EQ(pierwsza > 40, !c.sw);
}

INSTANTIATE_TEST_SUITE_P(FormularzWeterynaryjny, FormularzWeterynaryjnyRodzaj, ::testing::ValuesIn(weterynaryjne()));

TEST(FormularzWeterynaryjny, PieczatkaMiesciSieNadLiniaWystawiajacego)
{
    // Four lines, the name in 12 points, each wrapping in the half-width box: eight lines at full
    // size, taller than the room above the issuer's line.
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fcharset238 Tahoma;}}\\pard\\ql\\f0\\fs24\\b "
        "Gabinet Weterynaryjny \\'84\\'8cwi\\'eaty Franciszek\\'94 s.c.\\b0\\fs20\\par "
        "ul. \\'8cwi\\'eatokrzyska 12 lok. 5, 90-001 \\'a3\\'f3d\\'9f, wej\\'9ccie od podw\\'f3rza\\par "
        "NIP 725-000-00-00, REGON 123456785, PWZ 1234567\\par "
        "tel. 42 630 12 34, gabinet@weterynaria.lodz.pl\\par }");
    const auto obraz = [&](const QString& pieczatka) {
        _Blankiet b = blankiet(wpis(RodzajZestawu::WetRp));
        b.recepta.sw_drukuj = true;
        b.recepta.DANE_SW_RTF = pieczatka;
        const QString plik = pdf(QStringLiteral("wet-pieczatka.pdf"), {{b}});
        return std::make_pair(pdftools::pdfPage(plik, kDpi, 1, false, QSizeF(105, 212)), tekst(plik));
    };
    const auto [z, t] = obraz(rtf);
    const auto [bez, tBez] = obraz(QString());
    zawiera(t, {QStringLiteral("Gabinet Weterynaryjny"), QStringLiteral("90-001 Łódź"), QStringLiteral("REGON 123456785"),
                QStringLiteral("gabinet@weterynaria.lodz.pl"), QStringLiteral("Wystawiający receptę")});
    // The stamp's ink is what the form with it has and the form without it has not; in the left
    // half, none of it from the top of the issuer's line (at 40 mm, 4 dots wide) down.
    const int X = 70, Y = 71, W = 2197, e = 24;
    const int linia = Y + 40 * e - 2;
    int nad = 0, pod = 0;
    for (int y = Y + 10 * e; y < Y + units::mmToDots(70, kDpi); ++y)
        for (int x = X; x < X + W / 2 + e; ++x)
            if (z.pixel(x, y) != bez.pixel(x, y))
                ++(y < linia ? nad : pod);
    EXPECT_GT(nad, 5000) << "the stamp is printed";
    EXPECT_EQ(pod, 0) << "stamp ink on or below the issuer's line";
}

struct Bloczek {
    const char* nazwa;
    int rodzaj;
    bool pokwitowanie;
    int nr, razem;
    QStringList sa, nieMa;
    bool kody;
};

void PrintTo(const Bloczek& c, std::ostream* os) { *os << c.nazwa; }

QList<Bloczek> bloczki()
{
    return {
        {"kodowany z pokwitowaniem", RodzajZestawu::Kodowane, true, 3, 5,
         {QStringLiteral("Bloczek recept kodowanych. Nr bloczka: 3/5"), QStringLiteral("Zakres numerów recept"),
          QStringLiteral("(liczba sztuk: 100)"), QStringLiteral("Początkowy numer recepty"),
          QStringLiteral("Końcowy numer recepty"), QStringLiteral("Pokwitowanie odbioru recept"),
          QStringLiteral("Data odbioru: . . . ."), QStringLiteral(".........................................."),
          QStringLiteral("(imię i nazwisko oraz podpis osoby odbierającej)")},
         {QStringLiteral("niekodowanych")}, true},
        {"kodowany, bloczki nienumerowane", RodzajZestawu::Kodowane, false, -1, -1,
         {QStringLiteral("Bloczek recept kodowanych.")}, {QStringLiteral("Nr bloczka"), QStringLiteral("Pokwitowanie")}, true},
        {"kodowany, suma nieznana", RodzajZestawu::Kodowane, false, 3, -1,
         {QStringLiteral("Nr bloczka: 3")}, {QStringLiteral("3/")}, true},
        {"weterynaryjny jest kodowany", RodzajZestawu::WetRpw, false, 0, 5,
         {QStringLiteral("Bloczek recept kodowanych.")}, {QStringLiteral("Nr bloczka")}, true},
        {"niekodowany", RodzajZestawu::PusteRp, true, 2, 2,
         {QStringLiteral("Bloczek recept niekodowanych. Nr bloczka: 2/2"), QStringLiteral("Liczba recept niekodowanych: 100"),
          QStringLiteral("Pokwitowanie odbioru recept")},
         {QStringLiteral("Zakres"), QStringLiteral("Początkowy")}, false},
        {"niekodowany Rpw", RodzajZestawu::PusteRpw, false, 1, 1,
         {QStringLiteral("Liczba recept niekodowanych: 100")}, {QStringLiteral("Pokwitowanie")}, false},
    };
}

class OkladkaBloczka : public ::testing::TestWithParam<Bloczek> {};

TEST_P(OkladkaBloczka, KodowaneINiekodowane)
{
    const QStringList wspolne = {
        QStringLiteral("Świadczeniodawca"), QStringLiteral("NZOZ Przychodnia Łódź Zdrój"), QStringLiteral("ul. Świętokrzyska 12"),
        QStringLiteral("90-001 Łódź"), QStringLiteral("Recepty przeznaczone dla:"), QStringLiteral("lek. Paweł Jaśkiewicz"),
        QStringLiteral("specjalista chorób wewnętrznych"), QStringLiteral("Numer PWZ: 1234567"), QStringLiteral("Numer telefonu:"),
        QStringLiteral("426301234"),
    };
    const Bloczek& c = GetParam();
    _DaneRecepty r = okladka(c.rodzaj, c.pokwitowanie);
    r.nrBloczka = c.nr;
    r.liczbaBloczkow = c.razem;
    // No frame: the codes start 2 mm from the form's edge, inside zbar's quiet zone.
    const QString plik = pdf(QStringLiteral("okladka.pdf"), {{blankiet(r)}});
    zawiera(tekst(plik), wspolne + c.sa, c.nieMa + QStringList{QStringLiteral("Pacjent"), QStringLiteral("Rp")});
    // The first and last numbers of the pad, check digits included.
    EXPECT_EQ(kodyNaObu(plik), c.kody ? r.numerRecepty + u' ' + r.numerOstatni : QString());
}

INSTANTIATE_TEST_SUITE_P(Okladka, OkladkaBloczka, ::testing::ValuesIn(bloczki()));

TEST(Okladka, NazwySaTekstemCentrowanieIPokwitowanieBezOstatniegoNumeru)
{
    _DaneRecepty r = okladka(RodzajZestawu::Kodowane, true);
    r.sw_nazwa = QStringLiteral("Apteka <b>Zdrowie</b> & Syn");
    r.lek_nazwa = QStringLiteral("dr <Nowak> & Kowalska");
    const QString plik = pdf(QStringLiteral("znaki.pdf"), {{blankiet(r)}});
    zawiera(tekst(plik), {QStringLiteral("Apteka <b>Zdrowie</b> & Syn"), QStringLiteral("dr <Nowak> & Kowalska")});

    // The provider lines start at X + 2 mm, or are centred in nine tenths of the form.
    const int X = 70, Y = 71, TH = 81;
    const QRect blokSw(X, Y + 5 * TH, 2197, 7 * TH);
    const auto lewaKrawedz = [&](bool centruj) {
        _Blankiet b = blankiet(okladka(RodzajZestawu::Kodowane, false));
        b.centrujSwiadczeniodawce = centruj;
        const QImage img = pdftools::pdfPage(pdf(QStringLiteral("centr.pdf"), {{b}}), kDpi, 1, false, QSizeF(105, 212));
        for (int x = blokSw.left(); x <= blokSw.right(); ++x)
            for (int y = blokSw.top(); y <= blokSw.bottom(); ++y)
                if (ciemny(img, x, y))
                    return x;
        return -1;
    };
    EXPECT_NEAR(lewaKrawedz(false), X + 48, 12);
    EXPECT_GT(lewaKrawedz(true), X + 300);

    // Without a last number the receipt moves up by 4 TH.
    const auto dolTekstu = [&](const QString& ostatni) {
        _DaneRecepty o = okladka(RodzajZestawu::Kodowane, true);
        o.numerOstatni = ostatni;
        const QImage img = pdftools::pdfPage(pdf(QStringLiteral("pokw.pdf"), {{blankiet(o)}}), kDpi, 1, false, QSizeF(105, 212));
        return najnizszyCiemny(img, QRect(0, 0, img.width(), img.height()));
    };
    EXPECT_NEAR(dolTekstu(r.numerOstatni) - dolTekstu(QString()), 4 * TH, 2);
}

} // namespace
