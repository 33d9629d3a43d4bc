// The data module and every window of the program, made once in their fixed order and kept
// until the program ends; each is reached through its global instance.
#pragma once

#include <QList>

class QObject;

// Makes the data module and the 25 windows in their fixed order and sets their globals.
// Only the caller shows the main window; every other window stays hidden until code shows it.
void UtworzOknaProgramu();
// Destroys them in the reverse order and clears their globals.
void UsunOknaProgramu();
// What UtworzOknaProgramu made, in the order of making.
QList<QObject*> ObiektyProgramu();
