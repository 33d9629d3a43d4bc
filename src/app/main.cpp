// Program entry: the application, the data module and every window in their fixed order,
// then the main window and its message loop.
#include "app/AplikacjaVelsano.h"
#include "app/FormLogin.h"
#include "app/FormPanelGlowny.h"
#include "app/FormUstawieniaProgramu.h"
#include "app/Formoprogramie.h"
#include "app/StartProgramu.h"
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
#include "platform/dialogs/Dialogs.h"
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

#include <QScreen>

#include <memory>
#include <vector>

namespace {

// Every window lives for the whole run; they go in the reverse order of their making.
std::vector<std::unique_ptr<QObject>> gObiekty;

template <class T>
void utworz(T*& globalny)
{
    auto okno = std::make_unique<T>();
    globalny = okno.get();
    gObiekty.push_back(std::move(okno));
}

void usunWszystko()
{
    while (!gObiekty.empty())
        gObiekty.pop_back();
}

} // namespace

int main(int argc, char** argv)
{
    TAplikacja app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velsano"));
    dialogs::setApplicationTitle(kNazwaProduktu);
    ZarejestrujCzcionki();

    try {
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

        if (const QScreen* ekran = QGuiApplication::primaryScreen())
            FormPanelGlowny->move(ekran->availableGeometry().center() - FormPanelGlowny->rect().center());
        FormPanelGlowny->show();
        app.exec();
    } catch (...) {
        PokazWyjatek(std::current_exception());
    }
    usunWszystko();
    return 0;
}
