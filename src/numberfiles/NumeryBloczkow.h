// The numbers of a pad of a number file: completed with their check digits, counted, and put into
// the pad's set.
#pragma once

#include "data/Bloczki.h"
#include "data/DaneRecepty.h"

#include <QString>
#include <QStringList>

#include <optional>

// The largest prescription count of a pad; a pad outside 1 .. this is skipped.
inline constexpr int MaksReceptWBloczku = 100000;

// The prescriptions the chooser counts: pads whose count is outside 1 .. MaksReceptWBloczku
// are skipped on storing, so they add nothing.
qint64 SumaReceptDoWyboru(const _Wniosek& wniosek);

// The numbers of a chosen pad, completed: list kinds (2, 3) take the listed numbers with their
// check digits, range kinds (1, 4) count up from the first number. nullopt with `powod` set when
// the file's numbers or count are not sound; an empty list when the pad has no numbers.
std::optional<QStringList> NumeryBloczka(const _Bloczek& bloczek, int typPliku, QString* powod = nullptr);
// Puts the numbers into the set: a range set when they are a 22-digit range of two or more,
// otherwise the explicit list (a one-number range pad too, so that it prints its form).
void UstawNumeryZestawu(_DaneRecepty& zestaw, const QStringList& numery, int typPliku);
// The numbers of a chosen pad into its set, as UstawNumeryZestawu(NumeryBloczka) puts them, but
// a range the set keeps by its ends (a 22-digit range of two or more) is not counted out number
// by number: the set gets its ends, no list, and the pad's count as its form count (stored as it
// is: ZapisZestawu::zachowajIlosc). nullopt with `powod` set for a pad whose numbers are not sound,
// false for a pad without numbers.
std::optional<bool> NumeryBloczkaDoZestawu(_DaneRecepty& zestaw, const _Bloczek& bloczek, int typPliku,
                                           QString* powod = nullptr);
