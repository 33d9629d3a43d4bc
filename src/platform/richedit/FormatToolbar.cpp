/*
 * Builds a row or column of tool buttons for one text box and keeps the two in step. Each button
 * carries its action number as a property; a click reads the states of all the buttons, passes
 * them to format and then, for the style and bullet buttons, brings the paragraph's list into
 * line. In the other direction, the box's signals run followSelection, which sets the buttons from
 * the cursor's place. That does not loop, because setChecked emits no clicked signal. The optional
 * buttons stay null when not asked for, and the code tests those pointers rather than the options.
 */
#include "platform/richedit/FormatToolbar.h"

#include "platform/dialogs/Commands.h"
#include "platform/richedit/TextFormat.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>

namespace richedit {

namespace {

// Drawn pictures, so the toolbar reads the same whatever fonts are installed.
QIcon alignmentIcon(Qt::Alignment alignment, const QColor& colour)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    const int lengths[] = {14, 8, 14, 8};
    for (int i = 0; i < 4; ++i) {
        const int d = lengths[i];
        // The 14-wide bars start at 1 in every case; the 8-wide ones start at 1 for left, 7 for
        // right and 4 for centre, and they alone tell the icons apart.
        const int x = (alignment & Qt::AlignLeft) ? 1 : (alignment & Qt::AlignRight) ? 15 - d : (16 - d) / 2;
        p.fillRect(x, 2 + 3 * i, d, 2, colour);
    }
    return QIcon(picture);
}

QIcon indentIcon(bool more, const QColor& colour)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The two middle bars start at 7 instead of 1, which leaves room on their left for the arrow.
    for (int i = 0; i < 4; ++i)
        p.fillRect(i == 0 || i == 3 ? 1 : 7, 2 + 3 * i, i == 0 || i == 3 ? 14 : 8, 2, colour);
    QPolygonF arrow;
    if (more)
        arrow << QPointF(1, 5) << QPointF(5, 8) << QPointF(1, 11);
    else
        arrow << QPointF(5, 5) << QPointF(1, 8) << QPointF(5, 11);
    p.setBrush(QColor(30, 90, 170));
    p.setPen(Qt::NoPen);
    p.drawPolygon(arrow);
    return QIcon(picture);
}

QIcon bulletsIcon(const QColor& colour)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(2.5, 3.5 + 4.5 * i), 1.6, 1.6);
        // The cast drops the half pixel: the bars start at 3, 7 and 12, beside dots centred at
        // 3.5, 8 and 12.5.
        p.fillRect(6, 3 + int(4.5 * i), 9, 2, colour);
    }
    return QIcon(picture);
}

QToolButton* toolButton(const QString& text, const QString& hint, int action, bool toggle, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(hint);
    // buttonClicked reads the action back from this property, so a button needs no handler of its
    // own.
    b->setProperty(TagProperty, action);
    b->setCheckable(toggle);
    b->setAutoRaise(true);
    b->setFixedSize(28, 26);
    return b;
}

// `set` is a QFont setter such as &QFont::setBold. It works on a copy, which must be handed back
// to the button to take effect.
void setFontStyle(QToolButton* b, void (QFont::*set)(bool))
{
    QFont f = b->font();
    (f.*set)(true);
    b->setFont(f);
}

} // namespace

// The box is not owned and is used without a null check, so it must exist before the toolbar and
// stay alive while the toolbar is in use.
FormatToolbar::FormatToolbar(QTextEdit* edit, Options options, QWidget* parent)
    : QWidget(parent), m_edit(edit)
{
    const QColor iconColour = palette().color(QPalette::ButtonText);
    bold = toolButton(QStringLiteral("B"), QStringLiteral("Pogrubienie"), Bold, true, this);
    setFontStyle(bold, &QFont::setBold);
    italic = toolButton(QStringLiteral("I"), QStringLiteral("Kursywa"), Italic, true, this);
    setFontStyle(italic, &QFont::setItalic);
    underline = toolButton(QStringLiteral("U"), QStringLiteral("Podkreślenie"), Underline, true, this);
    setFontStyle(underline, &QFont::setUnderline);
    colour = toolButton(QStringLiteral("A"), QStringLiteral("Kolor tekstu"), Colour, false, this);
    colour->setStyleSheet(QStringLiteral("QToolButton { color: #c00000; font-weight: bold; }"));
    font = toolButton(QStringLiteral("F"), QStringLiteral("Czcionka"), Font, false, this);
    left = toolButton(QString(), QStringLiteral("Wyrównanie do lewej"), Align, true, this);
    left->setIcon(alignmentIcon(Qt::AlignLeft, iconColour));
    centre = toolButton(QString(), QStringLiteral("Wyrównanie do środka"), Align, true, this);
    centre->setIcon(alignmentIcon(Qt::AlignHCenter, iconColour));
    right = toolButton(QString(), QStringLiteral("Wyrównanie do prawej"), Align, true, this);
    right->setIcon(alignmentIcon(Qt::AlignRight, iconColour));
    auto* alignment = new QButtonGroup(this);
    // Checking one alignment button releases the other two; followSelection relies on this and
    // only ever checks one.
    alignment->setExclusive(true);
    for (QToolButton* b : {left, centre, right})
        alignment->addButton(b);

    QList<QToolButton*> order{bold, italic, underline};
    if (options.bulletsAndIndent) {
        bullets = toolButton(QString(), QString(), Bullets, true, this);
        bullets->setIcon(bulletsIcon(iconColour));
        order << bullets;
    }
    order << colour << font << left << centre << right;
    if (options.bulletsAndIndent) {
        indentLess = toolButton(QString(), QStringLiteral("Zmniejsz wcięcie"), IndentLess, false, this);
        indentLess->setIcon(indentIcon(false, iconColour));
        indentMore = toolButton(QString(), QStringLiteral("Zwiększ wcięcie"), IndentMore, false, this);
        indentMore->setIcon(indentIcon(true, iconColour));
        // It shares the Bullets tag but is left out of `order`, so the loop below gives it no
        // click handler.
        numbering = toolButton(QStringLiteral("1."), QString(), Bullets, true, this);
        numbering->setVisible(false);
        order << indentLess << indentMore;
    }

    auto* layout = new QBoxLayout(options.orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (QToolButton* b : order) {
        layout->addWidget(b);
        dialogs::connectCommand(b, &QToolButton::clicked, this, [this, b] { buttonClicked(b); });
    }
    if (numbering)
        layout->addWidget(numbering);
    layout->addStretch(1);

    // All three signals are needed: the format at the cursor can change without the cursor moving,
    // as when a style is applied.
    connect(m_edit, &QTextEdit::cursorPositionChanged, this, &FormatToolbar::followSelection);
    connect(m_edit, &QTextEdit::selectionChanged, this, &FormatToolbar::followSelection);
    connect(m_edit, &QTextEdit::currentCharFormatChanged, this, &FormatToolbar::followSelection);
    followSelection();
}

void FormatToolbar::buttonClicked(QToolButton* button)
{
    if (!button)
        return;
    // Bold and bullets release each other.
    if (bullets && button == bold && bold->isChecked())
        bullets->setChecked(false);
    if (bullets && button == bullets && bullets->isChecked())
        bold->setChecked(false);

    // The buttons' states are read first: formatting moves the selection's format, and the
    // buttons follow it.
    const int action = button->property(TagProperty).toInt();
    const Style style{bold->isChecked(), italic->isChecked(), underline->isChecked()};
    // Kept before format runs, because the signals it sets off can reset the bullets button to the
    // paragraph's present state, which is still without a list on the first click.
    const bool withBullets = bullets && bullets->isChecked();
    format(m_edit, action, alignmentOf(left->isChecked(), centre->isChecked(), right->isChecked()), style, window());
    // Tags 0 to 3 go on to the list step. The bold button has to as well: pressing it in a
    // bulleted paragraph has just released bullets, so the list must go.
    if (!bullets || action > Underline)
        return;
    QTextCursor cursor = m_edit->textCursor();
    QTextList* list = cursor.currentList();
    if (withBullets) {
        // A paragraph already in a list is left as it is, so pressing italic there does not start
        // a new list.
        if (!list) {
            QTextListFormat discs;
            discs.setStyle(QTextListFormat::ListDisc);
            cursor.createList(discs);
        }
    } else if (list) {
        // Taking a block out of a list moves the list's indent onto the block, so the indent is
        // set to 0 to bring the text back to the margin. The block format is read after the
        // removal because the removal changes it.
        list->remove(cursor.block());
        QTextBlockFormat paragraph = cursor.blockFormat();
        paragraph.setIndent(0);
        cursor.setBlockFormat(paragraph);
    }
    // Called directly, as a change of list alone need not emit any of the connected signals.
    followSelection();
}

void FormatToolbar::followSelection()
{
    const TextState s = selectionState(m_edit);
    bold->setChecked(s.style.bold);
    italic->setChecked(s.style.italic);
    underline->setChecked(s.style.underline);
    (s.alignment == Qt::AlignHCenter ? centre : s.alignment == Qt::AlignRight ? right : left)->setChecked(true);
    if (bullets)
        bullets->setChecked(m_edit->textCursor().currentList() != nullptr);
}

// Copies pointers only: the buttons still belong to the toolbar, and the copies are valid no
// longer than it is.
void FormatButtons::takeButtons(const FormatToolbar& toolbar)
{
    btnBold = toolbar.bold;
    btnItalic = toolbar.italic;
    btnUnderline = toolbar.underline;
    btnBullets = toolbar.bullets;
    btnFontColor = toolbar.colour;
    btnFont = toolbar.font;
    btnLeft = toolbar.left;
    btnCenter = toolbar.centre;
    btnRight = toolbar.right;
    btnIdentDec = toolbar.indentLess;
    btnIdentInc = toolbar.indentMore;
    btnNumbering = toolbar.numbering;
}

} // namespace richedit
