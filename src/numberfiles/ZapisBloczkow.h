// Storing the chosen pads of a number file: each as a new set, all in one transaction behind a
// progress that can stop it; what was not stored is named.
#pragma once

#include "data/Bloczki.h"
#include "data/DaneRecepty.h"
#include "numberfiles/ImportPlikuNumerow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// How many providers number imports have added through the editor since the program started.
// The store compares it with the count at its start: providers added during the import are
// committed with the pads even when no pad is stored, and a rolled-back store says that they
// were not stored either (it does not name them).
extern int gDodaniSwiadczeniodawcy;

// Stores the chosen pads (positions from 0, in `import.Wniosek.bloczki`) as new sets, under the
// hourglass and the progress: `przygotuj` fills a pad's set (provider and prescriber, with the
// road's questions), then the pad's numbers complete it. A pad without usable numbers is skipped
// with a message; a failed store or commit, or a stop, rolls everything back and says what was not
// stored. Then the list shows the last set stored, and the next open dialog starts in the folder
// of `plik`.
void ZapiszWybraneBloczki(ImportNumerow& import, const QList<int>& wybrane, const QString& plik,
                          const std::function<void(_DaneRecepty& zestaw, const _Bloczek& bloczek)>& przygotuj);

// The pads a failed store names, from the names of the first few of them and how many there are
// in all: at most five names, then how many more.
QString ListaNiezapisanych(const QStringList& pierwsze, qsizetype wszystkie);
