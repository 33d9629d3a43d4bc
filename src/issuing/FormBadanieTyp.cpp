/*
 * Edits one examination type: its names, three extra field names, two switches and a default
 * description in rich text. The caller first passes a dataset, a new-or-existing flag and a
 * profile number to PrzygotujEdycjeTypu, which fills the controls, and then shows the dialog.
 * Saving writes the controls back to the same dataset, as an inserted record or over its current
 * one, so the dataset must stay open and on that record meanwhile. The dialog ends with 1 after a
 * save and 2 when closed with its button.
 */
#include "issuing/FormBadanieTyp.h"

#include "data/DataModuleFak.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/jet/Dataset.h"
#include "platform/richedit/FormatToolbar.h"
#include "platform/richtext/Rtf.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

// Starts as null, and the constructor does not set it, so whoever creates the dialog has to assign
// it.
TFormBadanieTyp* FormBadanieTyp = nullptr;

// The widgets are created without a parent and get one when their layout is installed on a page or
// on the dialog, which then deletes them.
TFormBadanieTyp::TFormBadanieTyp(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Edycja typu badania"));
    resize(671, 531);

    // Page one: the general data.
    AdvOfficePagerOgolne = new QWidget;
    AdvEditSkrot = new QLineEdit;
    AdvEditNazwa = new QLineEdit;
    AdvEditPole1 = new QLineEdit;
    AdvEditPole2 = new QLineEdit;
    AdvEditPole3 = new QLineEdit;
    AdvOfficeCheckBoxAktywna = new QCheckBox(QStringLiteral("Szablon aktywny"));
    AdvOfficeCheckBoxAktywna->setChecked(true);
    AdvOfficeCheckBoxZdjecia = new QCheckBox(QStringLiteral("Dodawanie zdjęć dla szablonu"));
    AdvOfficeCheckBoxZdjecia->setChecked(true);
    Button1 = new QPushButton(QStringLiteral("Edytuj domyślny opis ..."));
    auto* formularz = new QFormLayout;
    formularz->addRow(QStringLiteral("Nazwa szablonu"), AdvEditSkrot);
    formularz->addRow(QStringLiteral("Nazwa szablonu na wydruku"), AdvEditNazwa);
    formularz->addRow(QStringLiteral("Nazwa dodatkowego pola edycyjnego #1"), AdvEditPole1);
    formularz->addRow(QStringLiteral("Nazwa dodatkowego pola edycyjnego #2"), AdvEditPole2);
    formularz->addRow(QStringLiteral("Nazwa dodatkowego pola edycyjnego #3"), AdvEditPole3);
    formularz->addRow(QString(), AdvOfficeCheckBoxAktywna);
    formularz->addRow(QString(), AdvOfficeCheckBoxZdjecia);
    auto* ukladOgolne = new QVBoxLayout(AdvOfficePagerOgolne);
    ukladOgolne->addLayout(formularz);
    auto* wierszOpisu = new QHBoxLayout;
    wierszOpisu->addWidget(Button1);
    wierszOpisu->addStretch();
    ukladOgolne->addLayout(wierszOpisu);
    ukladOgolne->addStretch();

    // Page two: the default description and its toolbar.
    AdvOfficePageSzablon = new QWidget;
    RichEdit1 = new QTextEdit;
    RichEdit1->setAcceptRichText(true);
    // The Tab key types a tab into the description instead of moving to the next control.
    RichEdit1->setTabChangesFocus(false);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The toolbar is bound to the editor on creation, so RichEdit1 must exist first.
    Pasek = new richedit::FormatToolbar(RichEdit1, {Qt::Vertical, true});
    Pasek->setContentsMargins(2, 0, 2, 0);
    // Panel1 and Pasek are the same widget, which is placed in the layout once.
    Panel1 = Pasek;
    takeButtons(*Pasek);
    auto* ukladSzablon = new QHBoxLayout(AdvOfficePageSzablon);
    ukladSzablon->addWidget(RichEdit1, 1);
    ukladSzablon->addWidget(Panel1);

    AdvOfficePage2 = new QWidget;
    AdvOfficePager1 = new QTabWidget;
    AdvOfficePager1->addTab(AdvOfficePagerOgolne, QStringLiteral(" Dane ogólne szablonu  "));
    AdvOfficePager1->addTab(AdvOfficePageSzablon, QStringLiteral("  Domyślny opis     "));
    AdvOfficePager1->addTab(AdvOfficePage2, QStringLiteral("Szablon wniosków"));
    // Index 2 is the empty third page, counted in the order the tabs were added. A tab inserted
    // before it would shift the index and hide the wrong page.
    AdvOfficePager1->setTabVisible(2, false);

    Button3 = new QPushButton(QStringLiteral("Zapisz"));
    Button4 = new QPushButton(QStringLiteral("Zamknij"));
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(Button3);
    przyciski->addWidget(Button4);
    auto* glowny = new QVBoxLayout(this);
    glowny->addWidget(AdvOfficePager1, 1);
    glowny->addLayout(przyciski);
    // Push buttons in a QDialog are auto-default from the start, so Enter in a line edit could
    // otherwise press one of them.
    for (QPushButton* b : {Button1, Button3, Button4})
        b->setAutoDefault(false);

    dialogs::connectCommand(Button1, &QPushButton::clicked, this, &TFormBadanieTyp::Button1Click);
    dialogs::connectCommand(Button3, &QPushButton::clicked, this, &TFormBadanieTyp::Button3Click);
    // The code 2 is neither QDialog::Accepted (1) nor Rejected (0), and it is not zero, so a
    // caller has to compare the result with 1 to know that a save took place.
    dialogs::connectCommand(Button4, &QPushButton::clicked, this, [this] { done(2); });
}

// Must run before each showing. It resets every control first, so nothing typed for an earlier
// record carries over when the same dialog is used again.
void TFormBadanieTyp::PrzygotujEdycjeTypu(jet::Dataset* zbior, bool nowy, int profil)
{
    zbiorTypow = zbior;
    nowyTyp = nowy;
    idProfilu = profil;
    for (QLineEdit* e : {AdvEditSkrot, AdvEditNazwa, AdvEditPole1, AdvEditPole2, AdvEditPole3})
        e->clear();
    AdvOfficeCheckBoxAktywna->setChecked(true);
    AdvOfficeCheckBoxZdjecia->setChecked(true);
    RichEdit1->clear();
    // A new type, or a dataset that is missing, closed or empty, keeps the blank fields and both
    // switches on.
    if (nowy || !zbior || !zbior->active() || zbior->isEmpty())
        return;
    AdvEditSkrot->setText(zbior->asString(QStringLiteral("nazwaSkrot")));
    AdvEditNazwa->setText(zbior->asString(QStringLiteral("nazwa")));
    AdvEditPole1->setText(zbior->asString(QStringLiteral("pole1")));
    AdvEditPole2->setText(zbior->asString(QStringLiteral("pole2")));
    AdvEditPole3->setText(zbior->asString(QStringLiteral("pole3")));
    AdvOfficeCheckBoxAktywna->setChecked(zbior->asBoolean(QStringLiteral("aktywne")));
    AdvOfficeCheckBoxZdjecia->setChecked(zbior->asBoolean(QStringLiteral("zdjecia")));
    // The description is stored as RTF text. Reading it into the editor's document mirrors
    // TekstRTF, which produces the text on saving.
    richtext::readRtf(zbior->asString(QStringLiteral("szablon")), RichEdit1->document());
}

QString TFormBadanieTyp::TekstRTF(const QTextEdit* edytor) { return richtext::toRtf(edytor->document()); }

void TFormBadanieTyp::showEvent(QShowEvent* event)
{
    // The dialog returns to its first page whenever it is shown. Qt also sends this event when a
    // minimised window is restored.
    QDialog::showEvent(event);
    FormActivate();
}

void TFormBadanieTyp::FormActivate() { AdvOfficePager1->setCurrentWidget(AdvOfficePagerOgolne); }

void TFormBadanieTyp::Button1Click() { AdvOfficePager1->setCurrentWidget(AdvOfficePageSzablon); }

void TFormBadanieTyp::Button3Click()
{
    if (!zbiorTypow)
        throw jet::DatabaseError(QStringLiteral("Brak zbioru typów badań."));
    if (nowyTyp) {
        // A new type belongs to a profile through a foreign key: say so in words when it is missing.
        const bool jest = DataModuleFak
            && DataModuleFak->WykonajSQL(QStringLiteral("select ids from D_SWIAD where ids=:ids"), true,
                                         {{QStringLiteral(":ids"), idProfilu}})
            && !DataModuleFak->ADOQuery.isEmpty();
        if (!jest) {
            dialogs::message(QStringLiteral("Nie można zapisać typu badania: nie znaleziono profilu, do którego ma "
                                            "należeć. Wybierz istniejący profil i spróbuj ponownie."));
            // Returning without done keeps the dialog open with everything typed, so the user can
            // still act on the message.
            return;
        }
    }
    jet::Dataset& q = *zbiorTypow;
    // The guard is set up before insert or edit begins and lives until the method ends, so it
    // spans every assignment and the post.
    jet::EditGuard straz(q);
    if (nowyTyp) {
        q.insert();
        // Only a new record gets its profile here. Editing does not write id_profil, even if the
        // number passed in differs.
        q.setValue(QStringLiteral("id_profil"), idProfilu);
    } else {
        q.edit();
    }
    q.setValue(QStringLiteral("nazwaSkrot"), AdvEditSkrot->text());
    q.setValue(QStringLiteral("nazwa"), AdvEditNazwa->text());
    q.setValue(QStringLiteral("pole1"), AdvEditPole1->text());
    q.setValue(QStringLiteral("pole2"), AdvEditPole2->text());
    q.setValue(QStringLiteral("pole3"), AdvEditPole3->text());
    q.setValue(QStringLiteral("zdjecia"), AdvOfficeCheckBoxZdjecia->isChecked());
    q.setValue(QStringLiteral("aktywne"), AdvOfficeCheckBoxAktywna->isChecked());
    q.setValue(QStringLiteral("szablon"), TekstRTF(RichEdit1));
    q.post();
    // Reached only after post has returned. If post throws, the dialog does not report a save.
    done(1);
}
