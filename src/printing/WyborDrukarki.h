// The printer setup dialog as the program offers it ("Drukarka" in the main window, "Ustawienia
// drukarki" on the print-settings page): one road for both.
#pragma once

class QWidget;

// Shows the printer setup dialog. A printer confirmed there becomes the configured one
// (DrukarkaNazwa); another printer than before takes the paper and orientation of the layout
// `uklad` (the index of "Liczba recept na stronie"), and "Anuluj" on the A3 question puts the
// printer chosen before back, configured and current (UkladPoZmianieDrukarki). Returns the layout in
// force afterwards: `uklad`, or three forms a sheet after "Nie".
int WybierzDrukarke(QWidget* rodzic, int uklad);
