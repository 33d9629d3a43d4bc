// Issued prescriptions printed through the issued-document print window with the real drawings:
// the fixed layout and a layout set, one to three a sheet, into PDF at 300 and 600 dpi; every
// slot's barcodes decoded on their own with exact digits, the texts with their Polish letters,
// and the preview picture with the fixed layout's placeholder bars.
#include "DokumentyTestSupport.h"
#include "WystawioneTestSupport.h"

#include "issuing/FormDrukowanieRecept.h"
#include "issuing/GrupaOpcji.h"
#include "issuing/SkladArkusza.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>

using namespace wystawione;

namespace {

// Three prescription numbers, each with its own check digit.
const QStringList kNumery{QStringLiteral("0822000100000000000106"), QStringLiteral("0822000100000000000175"),
                          QStringLiteral("0822000100000000000247")};

class DrukWystawionych : public GlobalneWydruku {
protected:
    void SetUp() override
    {
        gFolderUstawien = testenv::path(QStringLiteral("ustawienia/x")).chopped(1);
        gZestawWymiarow1 = _ReceptyWymiary(1);
        gZestawyParam = {zestaw()};
        okno = std::make_unique<TFormDrukowanieRecept>();
        FormDrukowanieRecept = okno.get();
    }
    void TearDown() override
    {
        FormDrukowanieRecept = nullptr;
        okno.reset();
        printer::discard();
        GlobalneWydruku::TearDown();
        EXPECT_TRUE(testenv::dialogs().unexpected().isEmpty())
            << testenv::dialogs().unexpected().join(QLatin1Char('|')).toStdString();
    }

    // Three prescriptions of the sample, each with its own number, in the window's list; the
    // window copies the patient and issuer into each.
    void otworz(int typProfilu, int naKartce, int dpi, const QString& pdf)
    {
        dokumentytest::drukarkaPdf(pdf, dpi, naKartce > 1);
        TFormDrukowanieRecept& f = *okno;
        const _ReceptaInfo wzor = recepta();
        f.listaRecept.clear();
        for (const QString& numer : kNumery) {
            _ReceptaInfo r = wzor;
            r.numer = numer;
            f.listaRecept << r;
        }
        f.pacjent = wzor.Pacjent;
        f.wystawca = wzor.Wystawca;
        f.wystawca.TYP_PROFILU = typProfilu;
        f.wystawca.receptaDrukWymiary = QStringLiteral("0");
        f.pozycja = 0;
        f.FormActivate();
        f.AdvOfficeRadioGroupKartka->setItemIndex(naKartce > 1 ? 1 : 0);
        f.AdvOfficeRadioGroupLiczbaKartek->setItemIndex(naKartce - 1);
        f.AdvOfficeRadioGroupRamka->setItemIndex(1);
        f.AdvOfficeCheckBoxPESEL->setChecked(true);
        f.OdswiezDaneDrukarki();
    }

    std::unique_ptr<TFormDrukowanieRecept> okno;
};

// The codes of one slot: its strip of the page decoded on its own.
QStringList kodySlotu(const QImage& strona, double dpm, int slot)
{
    const int lewa = T(slot * 98 * dpm);
    QStringList out;
    for (const QString& k : pdftools::zbar(strona.copy(lewa, 0, T(98 * dpm), strona.height())))
        out << k.section(QLatin1Char(':'), 1);
    out.sort();
    return out;
}

} // namespace

TEST_F(DrukWystawionych, OdJednejDoTrzechNaKartce)
{
    // The REGON, PWZ and PESEL codes with their check digits.
    const QStringList kodyWystawcy{QStringLiteral("21234567850005"), QStringLiteral("3012345677"),
                                   QStringLiteral("440514014586")};
    struct Druk {
        int naKartce, dpi;
    };
    for (int typ : {1, 0}) {
        for (const Druk& d : {Druk{1, 300}, Druk{2, 600}, Druk{3, 300}, Druk{3, 600}}) {
            const QString opis = QStringLiteral("profile %1, %2 a sheet, %3 dpi").arg(typ).arg(d.naKartce).arg(d.dpi);
            const QString pdf = testenv::path(QStringLiteral("wystawione-%1-%2-%3.pdf").arg(typ).arg(d.naKartce).arg(d.dpi));
            otworz(typ, d.naKartce, d.dpi, pdf);
            okno->bezPytania = true;
            okno->ButtonDrukujClick();
            EXPECT_TRUE(okno->wydrukowano) << opis.toStdString();
            testenv::keepToLookAt(pdf);
            const int strony = (3 + d.naKartce - 1) / d.naKartce;
            ASSERT_EQ(pdftools::liczbaStron(pdf), strony) << opis.toStdString();
            const double dpm = okno->punktowNaMm;
            int j = 0;
            for (int s = 1; s <= strony; ++s) {
                const QImage strona = pdftools::pdfPage(pdf, d.dpi, s);
                const QString tekst = pdftools::tekstStrony(pdf, s).simplified();
                for (int slot = 0; slot < d.naKartce && j < 3; ++slot, ++j) {
                    QStringList oczekiwane = kodyWystawcy;
                    if (typ != 1)
                        oczekiwane << kNumery.at(j); // the fixed layout prints no number
                    oczekiwane.sort();
                    EXPECT_EQ(kodySlotu(strona, dpm, slot), oczekiwane) << opis.toStdString() << ", slot " << slot;
                    EXPECT_TRUE(ciemny(strona, T(T(slot * 98 * dpm)), T(100 * dpm))) << "frame, " << opis.toStdString();
                }
                for (const char* t : {"Żaneta Gęślińska (72 lata)", "Źródlana 7/3", "93-120 Łódź", "pro familia",
                                      "NZOZ Przychodnia Łódź Zdrój", "Ćwiczeń Śląskich", "Atorwastatyna Żółć",
                                      "Paweł Jaśkiewicz", "Dane i podpis osoby uprawnionej", "wydruk własny"})
                    EXPECT_TRUE(tekst.contains(QString::fromUtf8(t))) << t << ", " << opis.toStdString();
                EXPECT_EQ(tekst.contains(QStringLiteral("11.XII.2026")), typ != 1) << opis.toStdString();
                EXPECT_EQ(tekst.contains(QStringLiteral("11-12-2026")), typ == 1) << opis.toStdString();
            }
        }
    }
}

// The preview picture: a quarter of the printer's resolution, the fixed layout with its three
// placeholder bars (never the real codes), the layout set with its real bars.
TEST_F(DrukWystawionych, ObrazPodgladu)
{
    for (int typ : {1, 0}) {
        otworz(typ, 1, 600, testenv::path(QStringLiteral("podglad.pdf")));
        GeometriaStrony strona{okno->szerokoscStrony, okno->wysokoscStrony, okno->punktowNaMm};
        const QImage obraz = ObrazPodgladu(okno->Opcje(), strona, okno->listaRecept, 0);
        ASSERT_FALSE(obraz.isNull());
        EXPECT_EQ(obraz.width(), T(okno->szerokoscStrony * 0.25));
        const QString podglad = qEnvironmentVariable("VELSANO_PODGLAD");
        if (!podglad.isEmpty())
            obraz.save(QStringLiteral("%1/podglad-wystawionej-%2.png").arg(podglad).arg(typ));
        const QStringList oczekiwane =
            typ == 1 ? QStringList{QStringLiteral("1234"), QStringLiteral("123456"), QStringLiteral("12345678")}
                     : QStringList{QStringLiteral("0822000100000000000106"), QStringLiteral("21234567850005"),
                                   QStringLiteral("3012345677"), QStringLiteral("440514014586")};
        EXPECT_EQ(kody(obraz.scaled(obraz.size() * 4)), oczekiwane) << "profile " << typ;
        int ciemne = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                ciemne += ciemny(obraz, x, y);
        EXPECT_GT(ciemne, 1000) << "a drawn form, profile " << typ;
    }
}
