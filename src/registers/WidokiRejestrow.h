// What the provider and prescriber lists share: the filter boxes, the grid's look, and opening
// a register query with a clear message instead of an escaping error.
#pragma once

#include "data/WarunekSQL.h"

#include <QString>

class QComboBox;
class QEvent;
class QObject;
class QTableView;
namespace jet { class Dataset; }

namespace rejestry {

// An editable box without items; `filtr` sees its key presses (Enter runs the list's filter).
QComboBox* PoleFiltru(QObject* filtr);
// Row selection, alternating bands, clickable headers with a sort indicator; no sorting of its own.
void UstawSiatke(QTableView* siatka);
// The Enter key of a key press, or 0.
int KlawiszEnter(QEvent* zdarzenie);
// Closes the query, sets the SQL and opens it. On a refusal the query stays closed (empty list),
// the driver's text is shown, and false comes back.
bool OtworzListe(jet::Dataset& q, const ZapytanieSQL& zapytanie);

} // namespace rejestry
