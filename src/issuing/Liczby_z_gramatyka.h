// Numbers in Polish words, with the grammatical form of each group name (tysiąc, tysiące,
// tysięcy; milion, miliony, milionów; ...), used by the amount-in-words calculator; and a noun
// in its form after a number ("1 linia", "3 linie", "5 linii").
#pragma once

#include <QString>
#include <QtGlobal>

// The value in words. Zero gives "zero"; a negative value "minus " and the words of its
// magnitude; every other result ends with a blank (callers trim it).
QString Slownie(qint64 wartosc);

// The form of a noun after the number: 0 after exactly one ("linia"), 1 after a number ending in
// 2, 3 or 4 but not in 12, 13 or 14 ("linie"), 2 after any other ("linii"). A negative number
// goes by its magnitude.
int FormaPoLiczbie(qint64 liczba);
// The number in digits, a blank and the noun in its form after it.
QString LiczbaZRzeczownikiem(qint64 liczba, const QString& jeden, const QString& kilka, const QString& wiele);
