// The import of an NFZ number file into prescription sets: the file picked and read, the
// provider found by REGON (or added, or the default one), every pad's prescriber checked against
// the register, the pads chosen, and each chosen pad stored as a coded set. Number-allocation
// messages of individual practitioners settle the provider pad by pad, by REGON and place code.
#pragma once

#include "data/Bloczki.h"
#include "data/DaneRecepty.h"
#include "data/Slowniki.h"
#include "registers/DaneSwiadczeniodawcy.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// The default provider of a prescriber, kept by the print window between pads of one import.
struct PamiecSwiadczeniodawcyDomyslnego {
    bool wczytany = false;
    QString skrot;                  // the short name it was loaded for
    DaneSwiadczeniodawcy dane;
};

// What the import needs of the print window.
struct OknoImportu {
    _Wniosek& Wniosek;
    PamiecSwiadczeniodawcyDomyslnego& pamiec;
    QWidget* okno = nullptr;                    // parent of the dialogs
    std::function<void(int)> OdswiezListeZestawow; // refresh the list, select the set with this id
};

// The filter of the open dialog: number files, XML only, XMZ only.
QString FiltrPlikowNumerow();

// The whole import, from the open dialog to the refreshed list (the button "Recepty kodowane
// numery z pliku XML lub XMZ").
void ImportujPlikNumerow(OknoImportu& okno);

// --- the steps, for the tests -------------------------------------------------------------------

// The pad at position i (from 0) itself, for changes in place.
_Bloczek& WskazBloczek(_Wniosek& wniosek, int i);
// Every pad's prescriber found in LEKARZE (added through the editor when missing, name and PWZ
// number updated on request), then the pad takes the row's data. False: the import ends.
bool SprawdzLekarza(_Wniosek& wniosek, bool ukryjDomyslnego);

// The numbers of a chosen pad, completed: list kinds (2, 3) take the listed numbers with their
// check digits, range kinds (1, 4) count up from the first number. nullopt with `powod` set when
// the file's numbers or count are not sound; an empty list when the pad has no numbers.
std::optional<QStringList> NumeryBloczka(const _Bloczek& bloczek, int typPliku, QString* powod = nullptr);
// Puts the numbers into the set: a range set when they are a 22-digit range of two or more,
// otherwise the explicit list (a one-number range pad too, so that it prints its form).
void UstawNumeryZestawu(_DaneRecepty& zestaw, const QStringList& numery, int typPliku);

// Fills the default-provider cache by short name (nothing when it holds that name already).
void WczytajSwiadczeniodawcePoSkrocie(PamiecSwiadczeniodawcyDomyslnego& pamiec, const QString& skrot);

// Individual practitioners.
SL_Miejsce ZnajdzMiejsce(const SL_Miejsca& miejsca, const QString& kod);
void UzupelnijSwiadczeniodawceBloczkow(_Wniosek& wniosek, const SL_Miejsca& miejsca);
bool SprawdzSwiadczeniodawceBloczka(const QString& regon, const QString& kodMiejsca, const QString& nazwa,
                                    const QString& tekst);
bool WczytajWniosekProAuctora(OknoImportu& okno, const QString& plik);
