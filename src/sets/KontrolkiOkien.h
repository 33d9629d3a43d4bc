// Small control builders the print window, its settings page and the set editor share.
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

namespace kontrolki {

// The dynamic property a handler shared by several buttons reads to tell them apart.
inline constexpr char kTag[] = "Tag";

// Enter in an edit must not press a button as well.
inline QPushButton* przycisk(const QString& napis, QWidget* rodzic)
{
    auto* p = new QPushButton(napis, rodzic);
    p->setAutoDefault(false);
    return p;
}

// Long items show in the open list; the closed box keeps a moderate width.
inline QComboBox* lista(const QStringList& pozycje, QWidget* rodzic)
{
    auto* c = new QComboBox(rodzic);
    c->addItems(pozycje);
    qsizetype najdluzsza = 0;
    for (const QString& p : pozycje)
        najdluzsza = std::max(najdluzsza, p.size());
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(std::min<int>(16, int(najdluzsza)));
    return c;
}

} // namespace kontrolki
