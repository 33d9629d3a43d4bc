/*
 * Carries out the toolbar's actions on a text box and the bold and italic tag shortcuts of
 * one-line edits. format picks the function for an action number; character changes are merged
 * into the selection, so properties they do not name survive, while indents are set paragraph by
 * paragraph. selectionState reads the result back for the buttons. The shortcuts are separate:
 * tagShortcut recognises the keys and wrapSelection edits the plain text of a QLineEdit.
 * Everything works on the widget passed in, with no state between calls.
 */
#include "platform/richedit/TextFormat.h"

#include "platform/dialogs/Dialogs.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace richedit {

void changeColour(QTextEdit* pole, QWidget* rodzic)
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
    pole->mergeCurrentCharFormat(f);
}

void changeFont(QTextEdit* pole, QWidget* rodzic)
{
    const QTextCharFormat obecny = pole->currentCharFormat();
    QFont czcionka = obecny.font().resolve(pole->document()->defaultFont());
    // The dialog finds the style to preselect by its name, and names a font without one in the
    // language it speaks ("Pogrubiona"), which the font's own style names ("Bold") never match:
    // give the font the name of its style as the font database knows it, or confirming the dialog
    // would drop bold or italic.
    const QString rodzina = czcionka.family();
    for (const QString& styl : QFontDatabase::styles(rodzina)) {
        const QFont wzor = QFontDatabase::font(rodzina, styl, 10);
        // The first style with the same weight class and slant wins: for a bold upright font,
        // "Regular" and "Italic" are passed over and "Bold" is taken. The size 10 plays no part in
        // the comparison.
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
    if (rozmiar <= 0)
        rozmiar = czcionka.pointSizeF() > 0 ? czcionka.pointSizeF() : 8;
    f.setFontPointSize(std::clamp(rozmiar, 1.0, 72.0));
    // Weights are reduced to two, so a demi-bold choice is stored as bold.
    f.setFontWeight(nowa.bold() ? QFont::Bold : QFont::Normal);
    f.setFontItalic(nowa.italic());
    f.setFontUnderline(nowa.underline());
    f.setFontStrikeOut(nowa.strikeOut());
    pole->mergeCurrentCharFormat(f);
}

void changeIndent(QTextEdit* pole, double krok)
{
    QTextCursor c = pole->textCursor();
    const int od = std::min(c.selectionStart(), c.selectionEnd());
    const int do_ = std::max(c.selectionStart(), c.selectionEnd());
    QTextBlock b = pole->document()->findBlock(od);
    const QTextBlock ostatni = pole->document()->findBlock(do_);
    c.beginEditBlock();
    for (;;) {
        // Starting from the block's own format keeps its alignment and margins, since
        // setBlockFormat replaces the whole format.
        QTextBlockFormat f = b.blockFormat();
        f.setTextIndent(std::clamp(f.textIndent() + krok, 0.0, 200.0));
        QTextCursor k(b);
        k.setBlockFormat(f);
        // Without a selection both ends lie in the same block, so just the cursor's paragraph
        // changes.
        if (b == ostatni || !b.next().isValid())
            break;
        b = b.next();
    }
    c.endEditBlock();
}

void setStyle(QTextEdit* pole, const Style& styl)
{
    QTextCharFormat f;
    f.setFontWeight(styl.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(styl.italic);
    f.setFontUnderline(styl.underline);
    f.setFontStrikeOut(false);
    pole->mergeCurrentCharFormat(f);
}

TextState selectionState(const QTextEdit* pole)
{
    TextState s;
    const QTextCharFormat f = pole->currentCharFormat();
    // Text of weight 600 from elsewhere also shows as bold; the next style click then writes it as
    // 700.
    s.style.bold = f.fontWeight() >= QFont::DemiBold;
    s.style.italic = f.fontItalic();
    s.style.underline = f.fontUnderline();
    // The mask drops vertical flags, and what is neither centred nor right, such as justified, is
    // reported as left.
    const Qt::Alignment a = pole->alignment() & Qt::AlignHorizontal_Mask;
    s.alignment = (a & Qt::AlignHCenter)                        ? Qt::AlignHCenter
                : (a & (Qt::AlignRight | Qt::AlignTrailing)) ? Qt::AlignRight
                                                               : Qt::AlignLeft;
    return s;
}

Qt::Alignment alignmentOf(bool left, bool centre, bool right)
{
    if (centre)
        return Qt::AlignHCenter;
    if (right)
        return Qt::AlignRight;
    if (left)
        return Qt::AlignLeft;
    return Qt::AlignHCenter;
}

void format(QTextEdit* edit, int action, Qt::Alignment alignment, const Style& style, QWidget* parent)
{
    switch (action) {
    case Align:
        edit->setAlignment(alignment);
        return;
    case Colour:
        changeColour(edit, parent);
        return;
    case Font:
        changeFont(edit, parent);
        return;
    case IndentLess:
    case IndentMore:
        changeIndent(edit, action == IndentLess ? -10 : 10);
        return;
    // Bullets lands here with the three style actions: the style is applied first and the toolbar
    // then handles the list itself.
    default:
        setStyle(edit, style);
        return;
    }
}

void wrapSelection(QWidget* control, const QString& opening, const QString& closing)
{
    auto* edit = qobject_cast<QLineEdit*>(control);
    // An edit without the property reads as 0 and is refused. Toolbar buttons use the same
    // property, where 10 means Colour, but the cast has already ruled them out.
    if (!edit || edit->property(TagProperty).toInt() != TagMarkup)
        return;
    // The window remembers its focus widget while it is inactive, so the edit still counts when
    // hasFocus is false for that reason.
    const bool focused = edit->hasFocus() || (edit->window() && edit->window()->focusWidget() == edit);
    if (!focused || !edit->hasSelectedText())
        return;
    const QString t = edit->text();
    // Position and length are taken before setText, which clears the selection.
    const int start = edit->selectionStart();
    const int length = int(edit->selectedText().size());
    // For "abcd" with "bc" selected and bold tags, this gives "a<b>bc</b>d".
    const QString wrapped = t.left(start) + opening + t.mid(start, length) + closing + t.mid(start + length);
    // Must come before setText, which cuts the text at maxLength.
    if (edit->maxLength() < wrapped.size())
        edit->setMaxLength(int(wrapped.size())); // tags must not cut off the end of the text
    edit->setText(wrapped);
    // Puts the cursor just behind the closing tag: 1 + 3 + 2 + 4 = 10 in that example, before the
    // "d".
    edit->setCursorPosition(int(start + opening.size() + length + closing.size()));
}

bool tagShortcut(const QKeyEvent* event, QWidget* focused)
{
    // The keypad flag is ignored, but any further modifier, as in Ctrl+Shift+B, makes it a
    // different shortcut.
    if (!event || (event->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return false;
    if (event->key() == Qt::Key_B)
        wrapSelection(focused, QStringLiteral("<b>"), QStringLiteral("</b>"));
    else if (event->key() == Qt::Key_I)
        wrapSelection(focused, QStringLiteral("<i>"), QStringLiteral("</i>"));
    else
        return false;
    return true;
}

} // namespace richedit
