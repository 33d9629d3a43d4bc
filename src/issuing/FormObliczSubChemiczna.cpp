/*
 * Builds a dialog that takes template lines in a memo and reports only how it was closed.
 * Everything happens in the constructor, and the entries are neither checked nor processed here. A
 * second page with dose and package fields is built as well but kept hidden, so the public
 * pointers to its widgets stay valid.
 */
#include "issuing/FormObliczSubChemiczna.h"

#include "platform/dialogs/Commands.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFormObliczSubChemiczna* FormObliczSubChemiczna = nullptr;

TFormObliczSubChemiczna::TFormObliczSubChemiczna(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dodawanie szablonów"));
    resize(520, 380);

    Strony = new QTabWidget(this);
    // Created without a parent and not added to the tabs; it gets its owner at the end of the
    // constructor.
    StronaOgolne = new QWidget;
    AdvEditDawka = new QLineEdit;
    AdvComboBoxDawkaJednostka = new QComboBox;
    AdvComboBoxDawkaJednostka->addItems({QStringLiteral("G"), QStringLiteral("MG")});
    AdvEditWIluMl = new QLineEdit;
    AdvEditOpakowanie = new QLineEdit;
    AdvComboBoxOpakowanie = new QComboBox;
    AdvComboBoxOpakowanie->addItems({QStringLiteral("ml"), QStringLiteral("g"), QStringLiteral("tab.,kaps., itp.")});
    AdvEditIloscOpakowan = new QLineEdit;
    AdvEditIloscSubChem = new QLineEdit;
    AdvEditSlownie = new QLineEdit;
    {
        auto* f = new QFormLayout(StronaOgolne);
        auto* dawka = new QHBoxLayout;
        dawka->addWidget(AdvEditDawka, 1);
        dawka->addWidget(AdvComboBoxDawkaJednostka);
        f->addRow(QStringLiteral("Dawka"), dawka);
        f->addRow(QStringLiteral("w ilu ml"), AdvEditWIluMl);
        auto* opakowanie = new QHBoxLayout;
        opakowanie->addWidget(AdvEditOpakowanie, 1);
        opakowanie->addWidget(AdvComboBoxOpakowanie);
        f->addRow(QStringLiteral("Opakowanie"), opakowanie);
        f->addRow(QStringLiteral("Ilość opakowań"), AdvEditIloscOpakowan);
        f->addRow(QStringLiteral("Ilość sub. chem. [g]"), AdvEditIloscSubChem);
        f->addRow(QStringLiteral("Słownie"), AdvEditSlownie);
    }

    auto* lista = new QWidget;
    MemoBadani = new QPlainTextEdit;
    auto* podpowiedz = new QLabel(QStringLiteral("Usuń zbędne szablony lub wpisz nowe (każdy szablon w nowym wierszu)"));
    podpowiedz->setWordWrap(true);
    {
        auto* v = new QVBoxLayout(lista);
        v->addWidget(podpowiedz);
        v->addWidget(MemoBadani, 1);
    }
    // The page "Ogólne" is kept but never shown.
    Strony->addTab(lista, QStringLiteral("  Lista nowy szablonów  "));

    ButtonOK = new QPushButton(QStringLiteral("OK"));
    ButtonAnuluj = new QPushButton(QStringLiteral("Anuluj"));
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(ButtonOK);
    przyciski->addWidget(ButtonAnuluj);
    auto* glowny = new QVBoxLayout(this);
    glowny->addWidget(Strony, 1);
    glowny->addLayout(przyciski);
    // Makes the dialog the owner, so the page and its fields are destroyed with it. Without a
    // parent the page would be a separate top-level widget that nothing deletes.
    StronaOgolne->setParent(this);
    // A child that is not hidden explicitly would appear together with the dialog, on top of its
    // layout.
    StronaOgolne->setVisible(false);

    // The result code is the whole answer: an empty memo is accepted with 1 like a filled one.
    dialogs::connectCommand(ButtonOK, &QPushButton::clicked, this, [this] { done(1); });
    dialogs::connectCommand(ButtonAnuluj, &QPushButton::clicked, this, [this] { done(2); });
}
