// The print launch of the print window: the settings page read into a snapshot, bounded and
// stored, the print list built from the selected sets, the preview, and the offer to mark the
// printed sets.
#include "sets/FormDrukRecept.h"

#include "data/DataModuleFak.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WaitCursor.h"
#include "printing/DrukujRecepty.h"
#include "printing/FormPrzelew.h"
#include "sets/ListaWydruku.h"
#include "sets/ListaZestawow.h"
#include "sets/OperacjeNaZestawach.h"
#include "sets/StronaUstawienWydruku.h"

#include <QCheckBox>
#include <QTreeWidget>

#include <utility>

void TFormDrukRecept::DrukujZaznaczony()
{
    DrukujZestawy(nullptr);
}

void TFormDrukRecept::DrukujZestawy(QObject* sender)
{
    _PrzelewDane przelew;
    przelew.rodzaj = RodzajWydruku::Recepty;
    FormPrzelew->UstawDanePrzelewu(przelew);
    FormPrzelew->lista = __RecpetyDruk();

    // Every setting of the page goes into its variable; bounded values go back into their boxes.
    UstawieniaWydruku u = AdvOfficePageUstawienia->Odczytaj();
    const bool ograniczone = OgraniczUstawieniaWydruku(u);
    ZapiszUstawieniaPrzyWydruku(u);
    if (ograniczone)
        AdvOfficePageUstawienia->Pokaz(u);
    const ParametryListyWydruku p = ParametryListy(u, sender != nullptr);

    QList<WierszDoWydruku> wiersze;
    for (int i = 0; i < ListViewZestawy->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* w = ListViewZestawy->topLevelItem(i);
        const ZestawZListy z = ZestawWiersza(w);
        wiersze.append({z.idz, w->isSelected(), WierszWydrukowany(w), z.lekarz, z.swiadczeniodawca, z.pierwszy,
                        z.ostatni, z.ilosc});
    }
    WynikListyWydruku wynik;
    {
        TWaitCursor czekaj;
        wynik = ZbudujListeWydruku(p, wiersze, [](int idz) -> WczytanyZestaw {
            _DaneRecepty z;
            if (!DataModuleFak)
                return {};
            if (DataModuleFak->WczytajZestawZBazy(idz, z))
                return WczytanyZestaw(std::move(z));
            // The select ran and found no row: another program deleted the set.
            if (DataModuleFak->OstatniBlad().isEmpty())
                return WczytanyZestaw::Usuniety();
            return WczytanyZestaw::NieWczytany(DataModuleFak->PowodOstatniegoBledu());
        });
    }
    FormPrzelew->lista = wynik.lista;
    // Another program marked a chosen set printed, cleared its mark or deleted it: the list shows
    // the sets as stored while the user reads why a set is not printed.
    if (wynik.listaNieaktualna)
        odswiezZachowujacZaznaczenie();
    for (const QString& komunikat : wynik.komunikaty)
        dialogs::message(komunikat);
    if (!wynik.gotowa)
        return;
    FormPrzelew->naPaczke = wynik.naPaczke;
    QList<int> naPapierze;
    if (DrukujRecepty(*FormPrzelew, p.naStronie, wynik.rpwWeterynaryjne,
                      AdvOfficePageUstawienia->AdvOfficeCheckBoxPokwitowanie->isChecked(), &naPapierze)) {
        // The mark goes by what went to paper: the forms of the pages printed, of the sets as
        // loaded for this list (not the rows selected). A set printed again is among them: another
        // program may have cleared its mark meanwhile.
        m_wydrukowane = ZestawyNaPapierze(wynik.zestawy, FormPrzelew->lista.recepty, naPapierze);
        ZaznaczJakoWydrukowany();
    }
    m_wydrukowane.reset();
}
