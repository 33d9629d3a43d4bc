// `richedit::FormatToolbar`: the formatting toolbar beside a rich-text box: bold, italic,
// underline, text colour, font and the three alignments, optionally bullets and the first-line
// indent. A click formats the box's selection; the buttons follow the selection.
#pragma once

#include <QWidget>

class QTextEdit;
class QToolButton;

namespace richedit {

class FormatToolbar : public QWidget {
    Q_OBJECT
public:
    struct Options {
        Qt::Orientation orientation = Qt::Vertical;
        bool bulletsAndIndent = false; // bullets, indent less / more (and a hidden numbering button)
    };
    FormatToolbar(QTextEdit* edit, Options options, QWidget* parent = nullptr);

    // What a click on the button does (its tag is its action, richedit::Action).
    void buttonClicked(QToolButton* button);
    // The buttons show the style and alignment at the box's cursor.
    void followSelection();

    QToolButton* bold = nullptr;       // "Pogrubienie"
    QToolButton* italic = nullptr;     // "Kursywa"
    QToolButton* underline = nullptr;  // "Podkreślenie"
    QToolButton* bullets = nullptr;    // only with bulletsAndIndent
    QToolButton* colour = nullptr;     // "Kolor tekstu"
    QToolButton* font = nullptr;       // "Czcionka"
    QToolButton* left = nullptr;       // "Wyrównanie do lewej"
    QToolButton* centre = nullptr;     // "Wyrównanie do środka"
    QToolButton* right = nullptr;      // "Wyrównanie do prawej"
    QToolButton* indentLess = nullptr; // "Zmniejsz wcięcie", only with bulletsAndIndent
    QToolButton* indentMore = nullptr; // "Zwiększ wcięcie", only with bulletsAndIndent
    QToolButton* numbering = nullptr;  // hidden, no action, only with bulletsAndIndent

private:
    QTextEdit* m_edit;
};

// A toolbar's buttons under the names the editor windows keep them by (members of the window,
// which inherits this); the ones a toolbar has not stay null.
struct FormatButtons {
    QToolButton* btnBold = nullptr;
    QToolButton* btnItalic = nullptr;
    QToolButton* btnUnderline = nullptr;
    QToolButton* btnBullets = nullptr;
    QToolButton* btnFontColor = nullptr;
    QToolButton* btnFont = nullptr;
    QToolButton* btnLeft = nullptr;
    QToolButton* btnCenter = nullptr;
    QToolButton* btnRight = nullptr;
    QToolButton* btnIdentDec = nullptr;
    QToolButton* btnIdentInc = nullptr;
    QToolButton* btnNumbering = nullptr;

    void takeButtons(const FormatToolbar& toolbar);
};

} // namespace richedit
