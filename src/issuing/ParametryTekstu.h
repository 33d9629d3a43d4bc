// The name=value texts the information sheets read their data from (the issuer's and the
// referral's data): lines, and the value of a key.
#pragma once

#include <QString>
#include <QStringList>

// The lines of a text, split at CR LF, LF or CR; a line break at the very end adds no line.
QStringList WczytajLinie(const QString& tekst);

// The text after the first "=" of the first line whose name (the text before that "=") equals
// the key, letter case ignored; a line without "=" has no name. Empty when no line has the key.
QString WartoscParametru(const QStringList& linie, const QString& klucz);
