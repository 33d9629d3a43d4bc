// Numbers in Polish words, with the grammatical form of each group name (tysiąc, tysiące,
// tysięcy; milion, miliony, milionów; ...). Used by the amount-in-words calculator.
#pragma once

#include <QString>
#include <QtGlobal>

// The value in words. Zero gives "zero"; a negative value "minus " and the words of its
// magnitude; every other result ends with a blank (callers trim it).
QString Slownie(qint64 wartosc);
