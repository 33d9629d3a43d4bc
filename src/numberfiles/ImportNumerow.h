// The number-file import as the print window starts it: the rules of ImportPlikuNumerow.h with
// the program's windows for it (the XMZ help, the provider and prescriber editors, the pad chooser
// FormPodsumowanieW and a progress window whose "Przerwij" stops the store).
#pragma once

#include "numberfiles/ImportPlikuNumerow.h"

#include <functional>

class QWidget;

// What the import needs of the print window.
struct OknoImportu {
    _Wniosek& Wniosek;
    PamiecSwiadczeniodawcyDomyslnego& pamiec;
    QWidget* okno = nullptr;                    // parent of the dialogs
    std::function<void(int)> OdswiezListeZestawow; // refresh the list, select the set with this id
};

// The program's windows of the import, parented to `okno`.
OknaImportu OknaImportuProgramu(QWidget* okno = nullptr);

// The whole import, from the open dialog to the refreshed list (the button "Recepty kodowane
// numery z pliku XML lub XMZ").
void ImportujPlikNumerow(OknoImportu& okno);
