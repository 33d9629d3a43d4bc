/*
 * Refills a combo box at the moment it opens and paints grid cells from mini-HTML. The delegate's
 * painting and its size hint both pass the cell text through DoHtml, so line breaks count the same
 * in each.
 */
#include "issuing/WidzetyLekow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>

void TComboBoxNaZadanie::showPopup()
{
    if (przedRozwinieciem) {
        // Refilling the items can change the edit text, so what the user typed is put back
        // afterwards.
        const QString tekst = currentText();
        przedRozwinieciem();
        if (isEditable())
            setEditText(tekst);
    }
    QComboBox::showPopup();
}

QString TDelegatMiniHtml::DoHtml(const QString& tekst)
{
    QString t = tekst;
    // The pair goes first; otherwise its "\r" would be left behind in the text.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    t.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return t;
}

void TDelegatMiniHtml::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The model's own text: the style option's copy has its line breaks turned into separators.
    const QString html = DoHtml(index.data(Qt::DisplayRole).toString());
    // With the text emptied, the style paints the cell's background and selection but not the raw
    // tags.
    opt.text.clear();
    QStyle* styl = opt.widget ? opt.widget->style() : QApplication::style();
    styl->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    QTextDocument doc;
    doc.setDefaultFont(opt.font);
    doc.setDocumentMargin(2);
    doc.setHtml(html);
    doc.setTextWidth(opt.rect.width());
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette = opt.palette;
    if (opt.state & QStyle::State_Selected)
        ctx.palette.setColor(QPalette::Text, opt.palette.color(QPalette::HighlightedText));
    painter->save();
    painter->translate(opt.rect.topLeft());
    // The painter's origin is now the cell's corner, so the clip is moved to the same origin.
    painter->setClipRect(opt.rect.translated(-opt.rect.topLeft()));
    doc.documentLayout()->draw(painter, ctx);
    painter->restore();
}

QSize TDelegatMiniHtml::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QTextDocument doc;
    doc.setDefaultFont(opt.font);
    doc.setHtml(DoHtml(index.data(Qt::DisplayRole).toString()));
    return doc.size().toSize();
}
