// Pictures of the three drug windows with real content. Each window must paint; with
// VELSANO_ZRZUTY set to a folder the pictures are also kept there to be looked at.
#include "LekiTestSupport.h"

#include "issuing/FormBazaLekow.h"
#include "issuing/FormDaneRecepty.h"
#include "issuing/FormLekDodaj.h"
#include "issuing/WidzetyLekow.h"

#include "support/Zrzuty.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTreeWidget>

using namespace lekitest;

namespace {

using zrzuty::zachowaj;

class Zrzuty : public LekiTest {};

TEST_F(Zrzuty, DrugWindows)
{
    typoweBazyLekow(folder);
    // The angle brackets and the line break let the picture show how the list draws such texts:
    // the name must appear as typed and not vanish as a tag.
    wstawWlasny({.grupa = "Maści", .nazwa = "Cerat <złożony>", .receptura = true, .tresc = "Rp. Cerati 30,0\nM.f. ung."});
    TFormLekDodaj edytor;
    TFormBazaLekow baza;
    TFormDaneRecepty dane;
    // The windows reach each other through global pointers, which are set here to the local
    // objects. Declared after the windows, these holders are destroyed before them.
    Globalny<TFormLekDodaj> g1(FormLekDodaj, &edytor);
    Globalny<TFormBazaLekow> g2(FormBazaLekow, &baza);

    baza.UstawTrybBazyLekow(true, 0);
    baza.FormActivate();
    baza.UstawBiezacyWiersz(3);
    zachowaj(baza, QStringLiteral("baza_lekow.png"));

    _ReceptaInfo r;
    r.typRecepty = QStringLiteral("Rpw");
    _LekInfo l;
    l.nazwa = QStringLiteral("Morphini sulfas");
    l.Ilosc = QStringLiteral("2");
    DodajLek(r, l);
    dane.PrzygotujRecepte(r, false);
    dane.AdvEditNazwa->setText(QStringLiteral("Morphini sulfas"));
    dane.AdvOfficeComboBoxDawkowanie->setEditText(QStringLiteral("1 tabl. co 12 godz."));
    dane.AdvEditPostac->setText(QStringLiteral("tabl. o przedł. uwalnianiu"));
    dane.AdvEditDawka->setText(QStringLiteral("30 mg"));
    dane.AdvEditIloscOpak->setText(QStringLiteral("60 tabl."));
    dane.AdvOfficeComboBoxJednostka->setCurrentText(QStringLiteral("grama"));
    dane.AdvEditIloscSubChem->setText(QStringLiteral("1,8"));
    zachowaj(dane, QStringLiteral("dane_recepty.png"));
    // The handler must be registered before the click below, because the dialog opens and is
    // answered inside that call. It takes the picture and returns 1 as the dialog's result.
    testenv::dialogs().expectModal([](QDialog* d) {
        zachowaj(*d, QStringLiteral("jak_utworzyc_szablon.png"));
        return 1;
    });
    dane.JakUtworzycSzablonClick();

    EXPECT_TRUE(dm.WykonajSQL(QStringLiteral("select * from D_LEKI_BAZA"), true));
    // The editor works on this query's current row, so the query is opened and handed over before
    // the editor is prepared.
    edytor.zbiorLekow = &dm.ADOQuery;
    edytor.PrzygotujEdycjeLeku(false);
    zachowaj(edytor, QStringLiteral("lek_dodaj.png"));
    edytor.PrzygotujEdycjeLeku(true);
    zachowaj(edytor, QStringLiteral("lek_dodaj_nowy.png"));

    // click() acts as a user would and emits clicked, which setChecked() does not.
    baza.AdvOfficeCheckBoxWlasna->click();
    zachowaj(baza, QStringLiteral("baza_lekow_wlasna.png"));
}

} // namespace
