// The windows of the number-file import, handed to its rules.
#include "numberfiles/ImportNumerow.h"

#include "numberfiles/FormPodsumowanieW.h"
#include "numberfiles/PomocXMZ.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/ProgressWindow.h"
#include "registers/FormLekarzDodaj.h"
#include "registers/FormSwiadczeniodawcaDodaj.h"

#include <optional>

namespace {

// The progress of the store, with "Przerwij"; it shows after half a second, from the store's
// own steps (the store asks nothing: every question of the import comes before it).
class OknoPostepu : public PostepZapisuBloczkow {
public:
    OknoPostepu(QWidget* rodzic, qsizetype wszystkie)
        : m_okno(QStringLiteral("Import numerów recept"), QStringLiteral("Zapisywanie bloczków recept z pliku…"),
                 wszystkie, rodzic)
    {
    }
    bool krok(qsizetype zrobione) override { return m_okno.step(zrobione); }

private:
    dialogs::ProgressWindow m_okno;
};

} // namespace

OknaImportu OknaImportuProgramu(QWidget* okno)
{
    OknaImportu o;
    o.KonwertujXMZ = [okno](const QString& xmz) { return KonwertujXMZ(okno, xmz); };
    o.DodajSwiadczeniodawce = [](const QString& tekst, const QString& regon, const QString& kodMiejsca) {
        return EdytujSwiadczeniodawce(EdycjaSwiadczeniodawcy::Nowego(tekst, regon, kodMiejsca));
    };
    o.DodajLekarza = [](const NowyLekarz& l) {
        return EdytujLekarza({.nowy = true,
                              .ukryjDomyslny = l.ukryjDomyslny,
                              .nazwisko = l.nazwisko,
                              .imiona = l.imiona,
                              .pesel = l.pesel,
                              .nrPrawa = l.nrPrawa});
    };
    o.WybierzBloczki = [](const WyborBloczkow& w) -> std::optional<QList<bool>> {
        TFormPodsumowanieW* wybor = FormPodsumowanieW;
        wybor->UstawPodsumowanie(w.nazwa, w.regon, w.liczbaBloczkow, w.liczbaRecept);
        wybor->DodajPozycje({}, 0, 0, true);
        for (const WyborBloczkow::Pozycja& p : w.pozycje)
            wybor->DodajPozycje(p.tekst1, p.numer, p.ilosc, false, p.tekst2);
        const bool wybrane = dialogs::execModal(wybor) == 1;
        QList<bool> zaznaczone(wybrane ? w.pozycje.size() : 0);
        for (qsizetype k = 0; k < zaznaczone.size(); ++k)
            zaznaczone[k] = wybor->PozycjaZaznaczona(int(k + 1));
        // The items are not kept through the store: half a million of them take tens of megabytes.
        wybor->DodajPozycje({}, 0, 0, true);
        if (!wybrane)
            return std::nullopt;
        return zaznaczone;
    };
    o.Postep = [okno](qsizetype wszystkie) -> std::unique_ptr<PostepZapisuBloczkow> {
        return std::make_unique<OknoPostepu>(okno, wszystkie);
    };
    return o;
}

void ImportujPlikNumerow(OknoImportu& okno)
{
    ImportNumerow import{okno.Wniosek, okno.pamiec, OknaImportuProgramu(okno.okno), okno.OdswiezListeZestawow};
    ImportujNumery(import);
}
