// The rules of the number-file import, without its windows: the file read, the provider found by
// REGON (or added, or the default one), every pad's prescriber checked against the register, the
// pads offered for choice, and each chosen pad stored as a coded set in one transaction, behind a
// progress that can stop it. Number-allocation messages of individual practitioners settle the
// provider pad by pad, by REGON and place code. Every window it opens (the XMZ help, the provider
// and prescriber editors, the pad chooser, the progress) is reached through `OknaImportu`, every
// message and question through the dialog seam.
#pragma once

#include "data/Bloczki.h"
#include "data/DaneRecepty.h"
#include "data/Slowniki.h"
#include "numberfiles/NumeryBloczkow.h"
#include "registers/DaneSwiadczeniodawcy.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The default provider of a prescriber, kept by the print window between pads of one import.
struct PamiecSwiadczeniodawcyDomyslnego {
    bool wczytany = false;
    QString skrot;                  // the short name it was loaded for
    DaneSwiadczeniodawcy dane;
};

// A prescriber the file names and the register lacks: the pre-fill of the prescriber editor.
struct NowyLekarz {
    bool ukryjDomyslny = true;      // hide the editor's default-provider box
    QString nazwisko, imiona, pesel, nrPrawa;
};

// What the pad chooser shows: the summary of the file and one item per pad, in file order.
struct WyborBloczkow {
    QString nazwa, regon;
    int liczbaBloczkow = 0;
    qint64 liczbaRecept = 0;
    struct Pozycja {
        QString tekst1;             // "pula " + numer + " [" + ilosc + "] " + tekst1 + " " + tekst2
        int numer = 0;
        int ilosc = 0;
        QString tekst2;
    };
    QList<Pozycja> pozycje;
};

// The progress of a long store, shown while the object lives.
class PostepZapisuBloczkow {
public:
    virtual ~PostepZapisuBloczkow() = default;
    // `zrobione` of the pads done; false once the user asked to stop ("Przerwij").
    virtual bool krok(qsizetype zrobione) = 0;
};

// The windows of the import, as the window library (or a test) provides them.
struct OknaImportu {
    // An XMZ archive unpacked to the work file, with its own messages; empty when not unpacked.
    std::function<QString(const QString& xmz)> KonwertujXMZ;
    // The provider editor for a new row pre-filled from the file, shown modally; true when saved.
    std::function<bool(const QString& tekst, const QString& regon, const QString& kodMiejsca)> DodajSwiadczeniodawce;
    // The prescriber editor for a new row, shown modally; true when saved.
    std::function<bool(const NowyLekarz& lekarz)> DodajLekarza;
    // The pad chooser shown modally: which items are ticked (one flag per item), nullopt when it
    // was closed without a choice.
    std::function<std::optional<QList<bool>>(const WyborBloczkow& wybor)> WybierzBloczki;
    // The progress of storing `wszystkie` pads; none (nullptr or no function) shows nothing.
    std::function<std::unique_ptr<PostepZapisuBloczkow>(qsizetype wszystkie)> Postep;
};

// What the import needs of the print window.
struct ImportNumerow {
    _Wniosek& Wniosek;
    PamiecSwiadczeniodawcyDomyslnego& pamiec;
    OknaImportu okna;
    std::function<void(int)> OdswiezListeZestawow; // refresh the list, select the set with this id
};

// The filter of the open dialog: number files, XML only, XMZ only.
QString FiltrPlikowNumerow();

// The whole import, from the open dialog to the refreshed list (the button "Recepty kodowane
// numery z pliku XML lub XMZ").
void ImportujNumery(ImportNumerow& import);

// --- the steps ----------------------------------------------------------------------------------

// Every pad's prescriber found in LEKARZE (added through the editor when missing, name and PWZ
// number updated on request), then the pad takes the row's data as it was read before the
// questions, with the updates the user accepted. False: the import ends.
bool SprawdzLekarza(_Wniosek& wniosek, bool ukryjDomyslnego, const OknaImportu& okna);

// Fills the default-provider cache by short name (nothing when it holds that name already).
void WczytajSwiadczeniodawcePoSkrocie(PamiecSwiadczeniodawcyDomyslnego& pamiec, const QString& skrot);

// Individual practitioners.
SL_Miejsce ZnajdzMiejsce(const SL_Miejsca& miejsca, const QString& kod);
void UzupelnijSwiadczeniodawceBloczkow(_Wniosek& wniosek, const SL_Miejsca& miejsca);
bool SprawdzSwiadczeniodawceBloczka(const QString& regon, const QString& kodMiejsca, const QString& nazwa,
                                    const QString& tekst, const OknaImportu& okna);
bool WczytajWniosekProAuctora(ImportNumerow& import);
