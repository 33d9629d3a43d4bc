// Small widgets the drug windows share: a combo box that fills its list just before it drops
// down, and the grid delegate that draws mini-HTML cells (<b>, <i>, "\r\n" line breaks).
#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>

#include <functional>

class TComboBoxNaZadanie : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    std::function<void()> przedRozwinieciem; // fills the items before the list opens
    void showPopup() override;
};

class TDelegatMiniHtml : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The cell's text as rich text: "\r\n" and "\n" become line breaks.
    static QString DoHtml(const QString& tekst);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
