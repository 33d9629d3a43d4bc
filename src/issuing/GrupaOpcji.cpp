/*
 * Builds one radio button per text with its list position as the button id, so the button group
 * itself holds the current choice and the methods query or change it there.
 */
#include "issuing/GrupaOpcji.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TGrupaOpcji::TGrupaOpcji(const QString& tytul, const QStringList& pozycje, int wybrana, QWidget* parent)
    : QGroupBox(tytul, parent)
    , m_grupa(new QButtonGroup(this))
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(8, 4, 8, 4);
    l->setSpacing(2);
    for (int i = 0; i < pozycje.size(); ++i) {
        auto* b = new QRadioButton(pozycje.at(i));
        m_grupa->addButton(b, i);
        l->addWidget(b);
    }
    if (QAbstractButton* b = m_grupa->button(wybrana))
        b->setChecked(true);
    // idClicked follows user clicks but not setChecked, so setItemIndex emits clicked() itself and
    // no change is signalled twice.
    connect(m_grupa, &QButtonGroup::idClicked, this, [this] { emit clicked(); });
}

int TGrupaOpcji::itemIndex() const
{
    return m_grupa->checkedId();
}

void TGrupaOpcji::setItemIndex(int indeks)
{
    if (indeks == itemIndex())
        return;
    if (QAbstractButton* b = m_grupa->button(indeks)) {
        b->setChecked(true);
    } else if (QAbstractButton* c = m_grupa->checkedButton()) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for
        // that moment. An index with no button, such as -1, ends up here.
        m_grupa->setExclusive(false);
        c->setChecked(false);
        m_grupa->setExclusive(true);
    }
    emit clicked();
}

int TGrupaOpcji::count() const
{
    return int(m_grupa->buttons().size());
}

QString TGrupaOpcji::itemText(int indeks) const
{
    QAbstractButton* b = m_grupa->button(indeks);
    return b ? b->text() : QString();
}
