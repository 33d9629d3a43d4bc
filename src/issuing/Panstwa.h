// The countries of the patient editor's foreign identifier and their ISO 3166-1 numeric codes.
#pragma once

#include <QString>
#include <QStringList>

// The 249 lines "T;40#Austria " in the list's order (every line but the last ends in a blank).
const QStringList& ListaPanstw();
// Country names in the list's order, trimmed: all of them, or only those marked "T".
QStringList NazwyPanstw(bool tylkoOznaczone);
// The numeric code of the line whose name, trimmed and upper-cased, equals `nazwa` trimmed and
// upper-cased; empty when no line matches.
QString KodPanstwa(const QString& nazwa);
