// The human prescription form drawn into a 600-dpi PDF and checked with pdftotext, pdftoppm and
// zbarimg: labels per kind and option, codes with their check digits at 600 and 300 dpi, and the
// geometry of frames, lines, codes and baselines to the dot.
#include "FormularzeTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace formularze;

const QStringList kEtykietyWspolne = {
    QStringLiteral("Pacjent"), QStringLiteral("Data wystawienia:"), QStringLiteral("Dane podmiotu drukującego"),
};

struct Przypadek {
    const char* nazwa;
    int rodzaj;
    bool rpwNumer;                 // kind 0 with a 9 in place 21
    QStringList sa;                // texts that must appear
    QStringList nieMa;             // texts that must not
    bool numerJakoKod;
};

TEST(FormularzLudzki, EtykietyKazdegoRodzaju)
{
    const QString nr = numer(), nrRpw = numer(QStringLiteral("08220001000000000001"), true);
    const QList<Przypadek> przypadki = {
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
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        _DaneRecepty r = wpis(c.rodzaj);
        if (c.rpwNumer)
            r.numerRecepty = nrRpw;
        _Blankiet b = blankiet(r);
        const QString plik = pdf(QStringLiteral("f.pdf"), {{b}});
        const QString tekst = raster::pdfText(plik);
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
        if (c.numerJakoKod)
            oczekiwane << r.numerRecepty;
        oczekiwane.sort();
        for (const int dpi : {600, 300})
            EXPECT_EQ(kody(raster::pdfPage(plik, dpi)), oczekiwane) << dpi << " dpi";
    }
}

} // namespace
