// The page-range dialog.
#include "preview/FormPostepWydruku.h"

#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

// Asks which pages to print and leaves the answer in the public fields of the dialog. The caller
// fills liczbaStronWydruku before showing it; showEvent then calls FormActivate, which sets the
// range to the whole printout. Button3Click turns the selected radio button into a number from 1
// to 4 and closes with the result 1. A dialog shown again keeps its radio choice, while the range
// starts afresh. The pointer below is null until it is set, and the preview's print command relies
// on it.
TFormPostepWydruku* FormPostepWydruku = nullptr;

TFormPostepWydruku::TFormPostepWydruku(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Wydruk"));
    setFont(QFont(QStringLiteral("Tahoma"), 9));
    resize(322, 235);

    AdvOfficePager1 = new QTabWidget(this);
    auto* strona = new QWidget;
    AdvOfficePager1->addTab(strona, QStringLiteral("  Zakres wydruku  "));
    auto* uklad = new QVBoxLayout(strona);
    AdvOfficeRadioButton2 = new QRadioButton(QStringLiteral("Wszystkie strony"), strona);
    AdvOfficeRadioButton1 = new QRadioButton(QStringLiteral("Bieżąca strona"), strona);
    AdvOfficeRadioButton3 = new QRadioButton(QStringLiteral("Od bieżącej strony"), strona);
    AdvOfficeRadioButtonWybranyZakres = new QRadioButton(QStringLiteral("Wybrany zakres stron"), strona);
    AdvOfficeRadioButton2->setChecked(true);
    // All the buttons share one handler, because leaving the range choice must disable the page
    // fields just as choosing it enables them.
    for (QRadioButton* r : {AdvOfficeRadioButton2, AdvOfficeRadioButton1, AdvOfficeRadioButton3,
                            AdvOfficeRadioButtonWybranyZakres}) {
        uklad->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this] { AdvOfficeRadioButton2Click(); });
    }
    auto* zakres = new QHBoxLayout;
    zakres->addSpacing(20);
    AdvSpinEditOd = new QSpinBox(strona);
    AdvSpinEditDo = new QSpinBox(strona);
    for (QSpinBox* s : {AdvSpinEditOd, AdvSpinEditDo}) {
        s->setMinimum(1);
        s->setValue(1);
    }
    auto* od = new QLabel(QStringLiteral("Od"), strona);
    od->setBuddy(AdvSpinEditOd);
    auto* do_ = new QLabel(QStringLiteral("Do"), strona);
    do_->setBuddy(AdvSpinEditDo);
    zakres->addWidget(od);
    zakres->addWidget(AdvSpinEditOd, 1);
    zakres->addSpacing(12);
    zakres->addWidget(do_);
    zakres->addWidget(AdvSpinEditDo, 1);
    uklad->addLayout(zakres);
    uklad->addStretch();

    auto* AdvPanel1 = new QHBoxLayout;
    AdvPanel1->addStretch();
    Button3 = new QPushButton(QStringLiteral("Drukuj"), this);
    Button4 = new QPushButton(QStringLiteral("Anuluj"), this);
    Button3->setDefault(true);
    AdvPanel1->addWidget(Button3);
    AdvPanel1->addWidget(Button4);
    dialogs::connectCommand(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // The result 2 differs from the 1 of a confirmed choice; closing the dialog by Escape gives 0.
    // A caller should therefore test for 1.
    dialogs::connectCommand(Button4, &QPushButton::clicked, this, [this] { done(2); });

    auto* glowny = new QVBoxLayout(this);
    glowny->addWidget(AdvOfficePager1, 1);
    glowny->addLayout(AdvPanel1);
    // setChecked above does not emit clicked, so the handler is called once by hand to disable the
    // page fields at the start.
    AdvOfficeRadioButton2Click();
}

// The fields are prepared on showing, not in the constructor, because the page count is set by the
// caller in between.
void TFormPostepWydruku::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TFormPostepWydruku::FormActivate()
{
    AdvSpinEditOd->setValue(1);
    AdvSpinEditDo->setValue(1);
    // With no pages the range is 1 to 1. A maximum of 0 would make the spin box lower its minimum
    // of 1 as well.
    const int maks = std::max(1, liczbaStronWydruku);
    AdvSpinEditOd->setMaximum(maks);
    AdvSpinEditDo->setMaximum(maks);
    // Must follow setMaximum, since a spin box cuts a value to its current bounds: after a
    // printout of 3 pages, setting 12 first would stop at 3.
    AdvSpinEditDo->setValue(maks);
    AdvOfficeRadioButton2Click();
}

void TFormPostepWydruku::AdvOfficeRadioButton2Click()
{
    const bool zakres = AdvOfficeRadioButtonWybranyZakres->isChecked();
    AdvSpinEditOd->setEnabled(zakres);
    AdvSpinEditDo->setEnabled(zakres);
}

void TFormPostepWydruku::Button3Click()
{
    if (AdvOfficeRadioButton1->isChecked())
        wyborZakresu = 2;
    else if (AdvOfficeRadioButton3->isChecked())
        wyborZakresu = 3;
    else if (AdvOfficeRadioButtonWybranyZakres->isChecked())
        wyborZakresu = 4;
    else
        wyborZakresu = 1;
    // Only the range choice writes odStrony and doStrony; for the others they keep their old
    // values, so wyborZakresu has to be read first.
    if (wyborZakresu == 4) {
        odStrony = AdvSpinEditOd->value();
        doStrony = AdvSpinEditDo->value();
        // A range from 5 to 3 is refused and the dialog stays open for a correction; equal values
        // mean one page.
        if (doStrony < odStrony) {
            dialogs::message(QStringLiteral(
                "Błędny zakres stron. Wartość w polu [Od] jest większa niż wartość w polu [Do]!"));
            return;
        }
    }
    done(1);
}
