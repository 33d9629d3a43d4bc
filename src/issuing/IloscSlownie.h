// The amount of substance in words, as the prescription content editor's calculator writes it:
// "1,5" and "grama" give "jeden i pięć dziesiętnych grama".
#pragma once

#include <QString>

// The words for the calculator's box text (decimal separator ",", up to 5 decimals) and unit.
// An empty box gives an empty text. A box whose integer or fraction part is no number also gives
// an empty text: a prescription must never read "zero" for an amount nobody wrote.
QString IloscSubstancjiSlownie(const QString& tekst, const QString& jednostka);
