/*
 * Creates the program's long-lived objects, owns them in one list and destroys them from its back.
 * Each entry pairs an object with the action that nulls its global pointer, so teardown needs no
 * second list of names. Creation must come before any use of the globals, and the raw pointers
 * handed out are valid only until teardown.
 */
#include "app/OknaProgramu.h"

#include "app/FormLogin.h"
#include "app/FormPanelGlowny.h"
#include "app/FormUstawieniaProgramu.h"
#include "app/Formoprogramie.h"
#include "data/DataModuleFak.h"
#include "issuing/FormBadanieTyp.h"
#include "issuing/FormBazaLekow.h"
#include "issuing/FormBazaPacjentow.h"
#include "issuing/FormDaneRecepty.h"
#include "issuing/FormDrukowanieRecept.h"
#include "issuing/FormImportCSV.h"
#include "issuing/FormLekDodaj.h"
#include "issuing/FormObliczSubChemiczna.h"
#include "issuing/FormPacjentDodaj.h"
#include "numberfiles/FormPodsumowanieW.h"
#include "preview/FormPostepWydruku.h"
#include "preview/frmPreview.h"
#include "printing/FormCreateWydruk.h"
#include "printing/FormPrzelew.h"
#include "registers/FormBazaLekarzy.h"
#include "registers/FormBazaSwiadczeniodawcow.h"
#include "registers/FormLekarzDodaj.h"
#include "registers/FormSwiadczeniodawcaDodaj.h"
#include "sets/FormDrukRecept.h"
#include "sets/FormPulaDodaj.h"
#include "sets/FormReceptyZakres.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

struct Obiekt {
    std::unique_ptr<QObject> obiekt;
    std::function<void()> wyczyscGlobalny;
};

std::vector<Obiekt> gObiekty;

// T is deduced from the global's type. If a constructor throws, nothing is appended, and the
// objects made before it stay in the list for UsunOknaProgramu.
template <class T>
void utworz(T*& globalny)
{
    auto okno = std::make_unique<T>();
    globalny = okno.get();
    gObiekty.push_back({std::move(okno), [&globalny] { globalny = nullptr; }});
}

} // namespace

void UtworzOknaProgramu()
{
    // Made first, so it exists while the windows are constructed and is destroyed after them.
    utworz(DataModuleFak);
    utworz(FormPanelGlowny);
    utworz(FormCreateWydruk);
    utworz(frmPreview);
    utworz(FormPulaDodaj);
    utworz(FormLogin);
    utworz(FormUstawieniaProgramu);
    utworz(FormBazaSwiadczeniodawcow);
    utworz(Formoprogramie);
    utworz(FormDrukRecept);
    utworz(FormPodsumowanieW);
    utworz(FormPostepWydruku);
    utworz(FormPrzelew);
    utworz(FormReceptyZakres);
    utworz(FormBazaLekow);
    utworz(FormDaneRecepty);
    utworz(FormDrukowanieRecept);
    utworz(FormSwiadczeniodawcaDodaj);
    utworz(FormBazaLekarzy);
    utworz(FormLekarzDodaj);
    utworz(FormLekDodaj);
    utworz(FormBazaPacjentow);
    utworz(FormPacjentDodaj);
    utworz(FormBadanieTyp);
    utworz(FormImportCSV);
    utworz(FormObliczSubChemiczna);
    // The issuing print window reaches the settings window through this hook only.
    TFormDrukowanieRecept::otworzUstawieniaNadruku = PokazUstawieniaNadruku;
}

void UsunOknaProgramu()
{
    while (!gObiekty.empty()) {
        // The entry leaves the list before its object dies, so a destructor that asks for the list
        // does not find itself there.
        Obiekt o = std::move(gObiekty.back());
        gObiekty.pop_back();
        // The object goes before its global is cleared: the destructor of TDataModuleFak compares
        // the global with itself and would skip part of its cleanup if it were already null.
        o.obiekt.reset();
        o.wyczyscGlobalny();
    }
}

QList<QObject*> ObiektyProgramu()
{
    QList<QObject*> lista;
    for (const Obiekt& o : gObiekty)
        lista << o.obiekt.get();
    return lista;
}
