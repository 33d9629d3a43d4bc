/*
 * Builds the editor window in two stages, because the subclass adds its fields in between. The
 * constructor makes the page, its empty grid and the two buttons, still outside any layout;
 * zbudujUklad then places them in the window.
 */
#include "registers/EdytorRejestru.h"
#include "platform/dialogs/Commands.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

EdytorRejestru::EdytorRejestru(const QString& tytul, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tytul);

    // Made without a parent: they join the window in zbudujUklad.
    m_strony = new QTabWidget;
    auto* ogolne = new QWidget;
    m_strony->addTab(ogolne, QStringLiteral("Ogólne"));
    siatka = new QGridLayout(ogolne);

    Button3 = new QPushButton(QStringLiteral("Zapisz"));
    Button4 = new QPushButton(QStringLiteral("Zamknij"));
    dialogs::connectCommand(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    dialogs::connectCommand(Button4, &QPushButton::clicked, this, [this] { done(2); });
}

QVBoxLayout* EdytorRejestru::zbudujUklad()
{
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(Button3);
    przyciski->addWidget(Button4);

    auto* glowny = new QVBoxLayout(this);
    glowny->addWidget(m_strony);
    glowny->addLayout(przyciski);

    // Enter in an edit must not press a button by itself.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        // The loop comes after the layouts are set: only then are the buttons children of the
        // window, where findChildren can reach them, including those the subclass put in the grid.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    return glowny;
}
