// Toolbar actions shared by the program's rich-text editors (the provider's stamp, the set's stamp,
// an examination type's description), so every editor formats text the same way.
#pragma once

class QTextEdit;
class QWidget;

namespace richedit {

// Colour of the selected text, picked in the colour dialog ("Kolor tekstu").
void zmienKolor(QTextEdit* pole, QWidget* rodzic);
// Font of the selected text, picked in the font dialog ("Czcionka"); size kept within 1-72 pt.
void zmienCzcionke(QTextEdit* pole, QWidget* rodzic);
// First-line indent of every paragraph of the selection changed by `krok` points, kept within 0-200.
void zmienWciecie(QTextEdit* pole, double krok);
// Exactly these three styles for the selection; a strike-out (from pasted text) goes as well.
void ustawStyl(QTextEdit* pole, bool pogrubienie, bool kursywa, bool podkreslenie);

// What the toolbar shows for the cursor's place: wyrownanie 0 left, 1 centred, 2 right.
struct StanTekstu {
    bool pogrubienie = false;
    bool kursywa = false;
    bool podkreslenie = false;
    int wyrownanie = 0;
};
StanTekstu stanZaznaczenia(const QTextEdit* pole);

} // namespace richedit
