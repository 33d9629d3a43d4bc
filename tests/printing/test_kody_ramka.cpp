// Every printed code reads with the frame on: ten modules either side of a code stay white, on
// forms, veterinary forms and covers with their receipt.
#include "data/NumeryRecepty.h"
#include "FormularzeTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace formularze;

// The entry of one slot with its expected codes; slots differ in every code (zbar reports codes
// of the same digits once).
struct Wpis {
    _DaneRecepty recepta;
    QStringList kody;
};

struct Rodzaj {
    const char* nazwa;
    std::function<Wpis(int slot)> wpis;
    bool kodWet = false;
};

QString numerSlotu(int slot, int koniec = 1, bool rpw = false)
{
    return numer(QStringLiteral("082200010000000%1%2").arg(slot).arg(koniec, 4, 10, QLatin1Char('0')), rpw);
}

Wpis ludzka(int slot)
{
    _DaneRecepty r = wpis(RodzajZestawu::Kodowane);
    r.numerRecepty = numerSlotu(slot, 1, slot == 1);
    r.sw_regon = QStringLiteral("12345678") + QString::number(slot);
    r.lek_pwz = QStringLiteral("123456") + QString::number(slot);
    r.PacjentPESEL = QStringLiteral("4405140135") + QString::number(slot);
    return {r,
            {r.numerRecepty, DopiszCyfreKontrolna(QStringLiteral("2") + r.sw_regon + QStringLiteral("000")),
             DopiszCyfreKontrolna(KodZPrefiksem30(r)), DopiszCyfreKontrolna(r.PacjentPESEL)}};
}

Wpis okl(int slot, int rodzaj, bool pokwitowanie)
{
    _DaneRecepty r = okladka(rodzaj, pokwitowanie);
    r.numerRecepty = numerSlotu(slot, 1);
    r.numerOstatni = numerSlotu(slot, 100);
    return {r, {r.numerRecepty, r.numerOstatni}};
}

const QList<Rodzaj> kRodzaje = {
    {"ludzka", ludzka},
    {"weterynaryjna",
     [](int k) {
         _DaneRecepty r = wpis(RodzajZestawu::WetRp);
         r.numerRecepty = numerSlotu(k);
         return Wpis{r, {r.numerRecepty}};
     },
     true},
    {"okładka z pokwitowaniem", [](int k) { return okl(k, RodzajZestawu::Kodowane, true); }},
    {"okładka weterynaryjna", [](int k) { return okl(k, RodzajZestawu::WetRpw, false); }},
};

// Three forms a page, with the frame, thick lines and division marks: every line that could
// come near a code, the neighbours' frames included. (One form a page without the frame: the
// tests of each kind.)
TEST(KodyZRamka, KazdyKodCzytelnyZRamka)
{
    for (const Rodzaj& rodzaj : kRodzaje) {
        SCOPED_TRACE(rodzaj.nazwa);
        QList<_Blankiet> sloty;
        QStringList oczekiwane;
        for (int k = 0; k < 3; ++k) {
            const Wpis w = rodzaj.wpis(k);
            _Blankiet b = blankiet(w.recepta);
            b.ramka = true;
            b.pogrubioneLinie = true;
            b.liniePodzialu = true;
            sloty << b;
            oczekiwane += w.kody;
        }
        oczekiwane.sort();
        UstawieniaFormularza u;
        u.ReceptyWetKodKreskowy = rodzaj.kodWet;
        const QString plik = pdf(QStringLiteral("kody.pdf"), {sloty}, u);
        for (const int dpi : {300, 600})
            EXPECT_EQ(kody(pdftools::pdfPage(plik, dpi)).join(u' '), oczekiwane.join(u' ')) << dpi << " dpi";
    }
}

} // namespace
