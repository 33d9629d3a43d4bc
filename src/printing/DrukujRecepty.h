// Printing a print job through the preview: the print host lays the pages out, the preview
// shows them and prints on the user's word.
#pragma once

#include <QList>

class TFormPrzelew;

// Lays the host's print list out and, when its forms fit the printable area or the user prints
// them anyway, shows it in the preview. True only when the user printed
// from the preview and the printer took every chosen page. `formularze`, when given, gets the print
// entries whose forms went to paper (on the pages of every print the printer took), ascending.
bool DrukujRecepty(TFormPrzelew& host, int naStronie, bool rpwWeterynaryjne, bool pokwitowanieOdbioru,
                   QList<int>* formularze = nullptr);
// The host's test layout (no command of the program reaches it; the tests do): lays it out and shows its pages
// in the preview from the first, keeping the zoom and the buttons the preview last had.
void PokazPrzelew(TFormPrzelew& host);
