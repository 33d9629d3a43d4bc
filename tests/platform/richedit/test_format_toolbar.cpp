// The formatting toolbar shared by the stamp and description editors: the alignment its three
// buttons stand for, and what its buttons do to the box's selection.
#include "platform/richedit/FormatToolbar.h"
#include "platform/richedit/TextFormat.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Tests how the toolbar turns button states into paragraph and character formats and how the
// buttons follow the cursor. A toolbar is bound to a QTextEdit, so clicks go to the edit's
// selection and are read back from its document, while cursor moves go the other way and are read
// from the checked state. The options passed at construction decide which buttons exist. The tag
// shortcuts are a separate path that works on the text of line edits.
TEST(FormatToolbar, AlignmentOfTheThreeButtons)
{
    // Centre wins, then right, then left; none down means centre, the stamp's own alignment.
    struct {
        // States of the three buttons. The table lists all eight combinations, so a change of
        // priority shows up: left and right together give right, and centre added gives centre.
        bool left, centre, right;
        Qt::Alignment alignment;
    } cases[] = {
        {true, false, false, Qt::AlignLeft},
        {false, true, false, Qt::AlignHCenter},
        {false, false, true, Qt::AlignRight},
        {false, false, false, Qt::AlignHCenter},
        {true, true, false, Qt::AlignHCenter},
        {true, false, true, Qt::AlignRight},
        {false, true, true, Qt::AlignHCenter},
        {true, true, true, Qt::AlignHCenter},
    };
    for (const auto& c : cases)
        EXPECT_EQ(richedit::alignmentOf(c.left, c.centre, c.right), c.alignment) << c.left << c.centre << c.right;
}

TEST(FormatToolbar, ButtonsFormatTheSelectionAndFollowIt)
{
    // The layout direction must not affect what the buttons do, so the same steps run for both.
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("jeden\ndwa"));
        // The false switches off the list and indent buttons; their pointers are then null and
        // have to be tested before use.
        richedit::FormatToolbar toolbar(&edit, {orientation, false});
        EXPECT_EQ(toolbar.bullets, nullptr);
        EXPECT_EQ(toolbar.indentMore, nullptr);
        QTextCursor c = edit.textCursor();
        c.setPosition(0);
        // Positions 0 to 5 cover "jeden" and stop before the paragraph break, so "dwa" lies
        // outside the selection.
        c.setPosition(5, QTextCursor::KeepAnchor);
        edit.setTextCursor(c);
        struct {
            // Left comes last on purpose: the paragraph starts out left-aligned, so clicking it
            // first would change nothing.
            QToolButton* button;
            Qt::Alignment alignment;
        } steps[] = {{toolbar.right, Qt::AlignRight}, {toolbar.centre, Qt::AlignHCenter}, {toolbar.left, Qt::AlignLeft}};
        for (const auto& s : steps) {
            s.button->click();
            // The mask drops any vertical flags, leaving the horizontal part to compare.
            EXPECT_EQ(edit.document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, s.alignment);
            EXPECT_EQ(edit.document()->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft)
                << "only the selection's paragraph";
            EXPECT_TRUE(s.button->isChecked());
        }
        toolbar.bold->click();
        toolbar.underline->click();
        // A lower bound, so any weight from DemiBold upwards counts as bold.
        EXPECT_GE(edit.currentCharFormat().fontWeight(), int(QFont::DemiBold));
        EXPECT_TRUE(edit.currentCharFormat().fontUnderline());
        // The second line is plain and left-aligned: the buttons say so when the cursor goes there.
        edit.moveCursor(QTextCursor::End);
        EXPECT_FALSE(toolbar.bold->isChecked());
        EXPECT_FALSE(toolbar.underline->isChecked());
        EXPECT_TRUE(toolbar.left->isChecked());
        edit.moveCursor(QTextCursor::Start);
        // One step in, the cursor stands after a bold letter and takes its format.
        edit.moveCursor(QTextCursor::Right);
        EXPECT_TRUE(toolbar.bold->isChecked());
    }
}

TEST(FormatToolbar, BulletsAndIndentOnlyWhenAsked)
{
    QTextEdit edit;
    edit.setPlainText(QStringLiteral("a"));
    edit.selectAll();
    richedit::FormatToolbar toolbar(&edit, {Qt::Vertical, true});
    ASSERT_NE(toolbar.bullets, nullptr);
    // The numbering button exists but is hidden. isHidden() is used because the toolbar is not on
    // screen, where isVisible() would be false for any button.
    EXPECT_TRUE(toolbar.numbering->isHidden());
    toolbar.bullets->click();
    // currentList() is null outside a list, so this shows that the paragraph really joined one.
    EXPECT_NE(edit.textCursor().currentList(), nullptr);
    EXPECT_TRUE(toolbar.bullets->isChecked());
    toolbar.bold->click(); // bold releases the bullets
    EXPECT_EQ(edit.textCursor().currentList(), nullptr);
    EXPECT_FALSE(toolbar.bullets->isChecked());
    // Two steps in and one out leave a single step: 10, 20, then 10.
    toolbar.indentMore->click();
    toolbar.indentMore->click();
    toolbar.indentLess->click();
    EXPECT_DOUBLE_EQ(edit.textCursor().blockFormat().textIndent(), 10);
}

TEST(FormatToolbar, TagShortcutsWrapOnlyAMarkedFocusedEdit)
{
    QWidget window;
    auto* marked = new QLineEdit(QStringLiteral("NZOZ Zdrowie"), &window);
    // The property is what allows tags in this edit; the second edit goes without it.
    marked->setProperty(richedit::TagProperty, richedit::TagMarkup);
    auto* plain = new QLineEdit(QStringLiteral("abc"), &window);
    window.show();
    const QKeyEvent ctrlB(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier);
    const QKeyEvent ctrlI(QEvent::KeyPress, Qt::Key_I, Qt::ControlModifier);
    const QKeyEvent ctrlC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    const QKeyEvent b(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier);
    // The edit needs the focus as well as the mark.
    marked->setFocus();
    // Seven characters from position 5 select "Zdrowie", so the tags must land around that word
    // alone.
    marked->setSelection(5, 7);
    EXPECT_TRUE(richedit::tagShortcut(&ctrlI, marked));
    EXPECT_EQ(marked->text(), QStringLiteral("NZOZ <i>Zdrowie</i>"));
    // Copying and plain typing are not claimed, so the edit can still handle them.
    EXPECT_FALSE(richedit::tagShortcut(&ctrlC, marked));
    EXPECT_FALSE(richedit::tagShortcut(&b, marked));
    plain->setFocus();
    plain->selectAll();
    // True although nothing is wrapped: the result says that the key was recognised, not that the
    // text changed.
    EXPECT_TRUE(richedit::tagShortcut(&ctrlB, plain));
    EXPECT_EQ(plain->text(), QStringLiteral("abc"));
}

} // namespace
