// Formatting actions shared by the program's rich-text editors (a provider's stamp, a set's stamp,
// an examination type's description), so every editor formats text the same way, and the tag
// shortcuts of the one-line edits beside them.
#pragma once

#include <Qt>

class QKeyEvent;
class QString;
class QTextEdit;
class QWidget;

namespace richedit {

// What a toolbar button does: its value is the button's tag.
enum Action : int {
    Bullets = 0,     // bullets on or off, with the style buttons' set
    Bold = 1,        // 1, 2, 3: the style becomes exactly the three style buttons' set
    Italic = 2,
    Underline = 3,
    Align = 5,       // the paragraphs' alignment
    Colour = 10,     // colour dialog
    Font = 20,       // font dialog
    IndentLess = 30, // first-line indent down by 10
    IndentMore = 31, // first-line indent up by 10
};

struct Style {
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The alignment the three alignment buttons stand for: centre when its button is down, else right,
// else left, and centre when none is (the stamp's own alignment).
Qt::Alignment alignmentOf(bool left, bool centre, bool right);

// One toolbar action on the selection of `edit` (bullets are the toolbar's own): `alignment` for
// Align, `style` for Bold/Italic/Underline; the dialogs open over `parent`.
void format(QTextEdit* edit, int action, Qt::Alignment alignment, const Style& style, QWidget* parent);

// Colour of the selected text, picked in the colour dialog ("Kolor tekstu").
void changeColour(QTextEdit* edit, QWidget* parent);
// Font of the selected text, picked in the font dialog ("Czcionka"); size kept within 1-72 pt.
void changeFont(QTextEdit* edit, QWidget* parent);
// First-line indent of every paragraph of the selection changed by `step` points, kept within 0-200.
void changeIndent(QTextEdit* edit, double step);
// Exactly these three styles for the selection; a strike-out (from pasted text) goes as well.
void setStyle(QTextEdit* edit, const Style& style);

// What the toolbar shows for the cursor's place.
struct TextState {
    Style style;
    Qt::Alignment alignment = Qt::AlignLeft; // AlignLeft, AlignHCenter or AlignRight
};
TextState selectionState(const QTextEdit* edit);

// One-line edits whose dynamic property "Tag" is 10 take the "<b>"/"<i>" shortcuts.
inline constexpr char TagProperty[] = "Tag";
inline constexpr int TagMarkup = 10;

// Wraps the selection of `control` in the two tags when it is a focused QLineEdit with the markup
// tag and a selection; the tags never cut off the end of the text.
void wrapSelection(QWidget* control, const QString& opening, const QString& closing);
// Ctrl+B / Ctrl+I: "<b>"/"</b>" or "<i>"/"</i>" around the selection of `focused` (wrapSelection).
// True for those two keys, even when nothing qualified, so they never reach the control.
bool tagShortcut(const QKeyEvent* event, QWidget* focused);

} // namespace richedit
