/*
 * Formats a text box's selection through small changes: a character format is filled with just the
 * properties to set and merged, so other properties of the text stay. Colour and font first run a
 * modal dialog seeded from the format at the cursor, and cancelling leaves the text alone. Indents
 * belong to paragraphs, so they are changed block by block. The last function goes the other way
 * and turns the cursor's format into toolbar values. No state is kept between calls.
 */
#include "platform/richedit/EdycjaTekstu.h"

#include "platform/dialogs/Dialogs.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace richedit {

void zmienKolor(QTextEdit* pole, QWidget* rodzic)
{
    const QTextCharFormat obecny = pole->currentCharFormat();
    const QColor kolor =
        obecny.hasProperty(QTextFormat::ForegroundBrush) ? obecny.foreground().color() : QColor(Qt::black);
    QColorDialog okno(kolor, rodzic);
    okno.setWindowTitle(QStringLiteral("Kolor tekstu"));
    if (dialogs::execModal(&okno) != QDialog::Accepted)
        return;
    QTextCharFormat f;
    f.setForeground(okno.currentColor());
    // With a selection the merge recolours it; without one it applies to the text typed next.
    pole->mergeCurrentCharFormat(f);
}

void zmienCzcionke(QTextEdit* pole, QWidget* rodzic)
{
    const QTextCharFormat obecny = pole->currentCharFormat();
    // Properties the text does not set itself come from the document's default font, so the dialog
    // opens on the font actually shown.
    QFont czcionka = obecny.font().resolve(pole->document()->defaultFont());
    // The dialog finds the style to preselect by its name, and names a font without one in the
    // language it speaks ("Pogrubiona"), which the font's own style names ("Bold") never match:
    // give the font the name of its style as the font database knows it, or confirming the dialog
    // would drop bold or italic.
    const QString rodzina = czcionka.family();
    for (const QString& styl : QFontDatabase::styles(rodzina)) {
        const QFont wzor = QFontDatabase::font(rodzina, styl, 10);
        if (wzor.bold() == czcionka.bold() && wzor.italic() == czcionka.italic()) {
            czcionka.setStyleName(styl);
            break;
        }
    }
    QFontDialog okno(czcionka, rodzic);
    okno.setWindowTitle(QStringLiteral("Czcionka"));
    if (dialogs::execModal(&okno) != QDialog::Accepted)
        return;
    const QFont nowa = okno.currentFont();
    QTextCharFormat f;
    f.setFontFamilies(QStringList{nowa.family()});
    double rozmiar = nowa.pointSizeF();
    // pointSizeF is -1 for a font sized in pixels. The size the dialog opened with then stands in,
    // or 8 if that one is in pixels too.
    if (rozmiar <= 0)
        rozmiar = czcionka.pointSizeF() > 0 ? czcionka.pointSizeF() : 8;
    f.setFontPointSize(std::clamp(rozmiar, 1.0, 72.0));
    f.setFontWeight(nowa.bold() ? QFont::Bold : QFont::Normal);
    f.setFontItalic(nowa.italic());
    f.setFontUnderline(nowa.underline());
    f.setFontStrikeOut(nowa.strikeOut());
    pole->mergeCurrentCharFormat(f);
}

void zmienWciecie(QTextEdit* pole, double krok)
{
    QTextCursor c = pole->textCursor();
    const int od = std::min(c.selectionStart(), c.selectionEnd());
    const int do_ = std::max(c.selectionStart(), c.selectionEnd());
    QTextBlock b = pole->document()->findBlock(od);
    const QTextBlock ostatni = pole->document()->findBlock(do_);
    // The edit block makes the change to all the paragraphs a single undo step.
    c.beginEditBlock();
    for (;;) {
        QTextBlockFormat f = b.blockFormat();
        // Clamped per paragraph: with a step of -10, indents of 5 and 30 become 0 and 20.
        f.setTextIndent(std::clamp(f.textIndent() + krok, 0.0, 200.0));
        QTextCursor k(b);
        k.setBlockFormat(f);
        if (b == ostatni || !b.next().isValid())
            break;
        b = b.next();
    }
    c.endEditBlock();
}

void ustawStyl(QTextEdit* pole, bool pogrubienie, bool kursywa, bool podkreslenie)
{
    QTextCharFormat f;
    // Switched-off styles are written too, since a merge leaves alone what the format does not
    // mention.
    f.setFontWeight(pogrubienie ? QFont::Bold : QFont::Normal);
    f.setFontItalic(kursywa);
    f.setFontUnderline(podkreslenie);
    f.setFontStrikeOut(false);
    pole->mergeCurrentCharFormat(f);
}

StanTekstu stanZaznaczenia(const QTextEdit* pole)
{
    StanTekstu s;
    const QTextCharFormat f = pole->currentCharFormat();
    s.pogrubienie = f.fontWeight() >= QFont::DemiBold;
    s.kursywa = f.fontItalic();
    s.podkreslenie = f.fontUnderline();
    const Qt::Alignment a = pole->alignment() & Qt::AlignHorizontal_Mask;
    // Justified text matches neither test and gives 0, as left does.
    s.wyrownanie = (a & Qt::AlignHCenter) ? 1 : (a & (Qt::AlignRight | Qt::AlignTrailing)) ? 2 : 0;
    return s;
}

} // namespace richedit
