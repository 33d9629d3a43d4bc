// Storing the chosen pads of a number file: each as a new set, all in one transaction behind a
// progress that can stop it; a store that fails names what was not stored.
#pragma once

#include "data/Bloczki.h"
#include "data/DaneRecepty.h"
#include "numberfiles/ImportPlikuNumerow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Stores the chosen pads (positions from 0, in `import.Wniosek.bloczki`) as new sets, under the
// hourglass and the progress, in one write transaction: `przygotuj` fills a pad's set (provider
// and prescriber) from what the road asked before the store, and returns the messages to tell
// when the store is over (none for most pads); then the pad's numbers complete it. Nothing is
// asked and no message shown while the transaction holds the data file: the messages of the
// store (the first pad skipped, the first pad stored already, the first pad sharing numbers with
// a stored set, in the order they arose, then a summary of each of the three) come after its
// commit. A failed store or commit rolls everything back and says so first, then the rest; a stop
// rolls it back and says only that nothing was stored. Then the list shows the last set stored.
void ZapiszWybraneBloczki(ImportNumerow& import, const QList<int>& wybrane,
                          const std::function<QStringList(_DaneRecepty& zestaw, const _Bloczek& bloczek, int pozycja)>& przygotuj);

// The pads a failed store names, from the names of the first few of them and how many there are
// in all: at most five names, then how many more.
QString ListaNiezapisanych(const QStringList& pierwsze, qsizetype wszystkie);
