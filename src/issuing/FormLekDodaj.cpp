/*
 * Runs the modal editor for one drug row and reports the key of the row it stored. `EdytujLek`
 * prepares the shared dialog, shows it and turns the outcome into an optional key.
 * `PrzygotujEdycjeLeku` has to run before a showing, because it chooses between insert and change,
 * takes over the dataset and resets the widgets and the saved flag. `Button3Click` then writes the
 * widgets into that dataset and closes the dialog only after a successful post. The
 * compounded-drug check box decides both which fields are visible and which columns receive typed
 * values.
 */
#include "issuing/FormLekDodaj.h"

#include "data/DataModuleFak.h"
#include "data/Ustawienia.h"
#include "data/ZapisBazy.h"
#include "platform/dialogs/Commands.h"
#include "issuing/WidzetyLekow.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/jet/Dataset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFormLekDodaj* FormLekDodaj = nullptr;

// An empty, blank or unknown text falls back to the "100%" item, so "30%" gives index 2 in this
// dialog's box while "" and "45%" give 4. The result is -1 only for a box that has no "100%" item.
int IndeksOdplatnosci(const QComboBox* box, const QString& odplatnosc)
{
    const int i = odplatnosc.trimmed().isEmpty() ? -1 : box->findText(odplatnosc, Qt::MatchExactly);
    return i >= 0 ? i : box->findText(QStringLiteral("100%"), Qt::MatchExactly);
}

TFormLekDodaj::TFormLekDodaj(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dane leku"));
    resize(560, 470);

    auto* strony = new QTabWidget(this);
    auto* ogolne = new QWidget;
    strony->addTab(ogolne, QStringLiteral("Ogólne"));
    auto* grupa = new QGroupBox(QStringLiteral("  Dane wybranego/nowego leku   "), ogolne);
    (new QVBoxLayout(ogolne))->addWidget(grupa);

    AdvEditNazwa = new QLineEdit;
    AdvEditSzablon = new TComboBoxNaZadanie;
    AdvEditSzablon->setEditable(true);
    // The group names are fetched by this callback and not here, so the dialog can be built before
    // the data module exists.
    AdvEditSzablon->przedRozwinieciem = [this] { AdvEditSzablonDropDown(); };
    AdvOfficeCheckBoxReceptura = new QCheckBox(QStringLiteral("Lek recepturowy"));
    AdvComboBoxOdplatnosc = new QComboBox;
    AdvComboBoxOdplatnosc->addItems({QStringLiteral("B"), QStringLiteral("R"), QStringLiteral("30%"), QStringLiteral("50%"),
                                     QStringLiteral("100%")});
    // Index 4 is "100%" in the list above; a change to the order of the items must change this
    // number too.
    AdvComboBoxOdplatnosc->setCurrentIndex(4);
    AdvEditPostac = new QLineEdit;
    AdvEditDawka = new QLineEdit;
    AdvEditIloscOpak = new QLineEdit;
    AdvEditIlosc = new QLineEdit;
    AdvEditDawk = new QLineEdit;
    AdvEditEAN = new QLineEdit;
    AdvEditJM = new QLineEdit;
    // Hidden, yet still part of the data: preparation fills it and saving an ordinary drug writes
    // it back.
    AdvEditJM->setVisible(false);
    MemoUwagi = new QPlainTextEdit;
    MemoReceptura = new QPlainTextEdit;
    MemoReceptura->setPlaceholderText(QStringLiteral("Skład leku recepturowego"));
    LabelUwagi = new QLabel(QStringLiteral("Uwagi"));

    auto* f = new QFormLayout(grupa);
    f->addRow(QStringLiteral("Nazwa"), AdvEditNazwa);
    f->addRow(QStringLiteral("Nazwa szablonu / grupy leków"), AdvEditSzablon);
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(AdvOfficeCheckBoxReceptura);
    wiersz->addStretch();
    wiersz->addWidget(new QLabel(QStringLiteral("Odpłatność")));
    wiersz->addWidget(AdvComboBoxOdplatnosc);
    f->addRow(wiersz);
    // The composition memo takes the place of the ordinary fields, at the check box's left edge.
    f->addRow(MemoReceptura);
    // Adds a labelled row and records both label and field in `m_zwykle`, so that the
    // compounded-drug switch hides them together. A row added without this helper has to be
    // recorded by hand, as the notes are below.
    const auto pole = [&](const QString& etykieta, QWidget* w) {
        auto* l = new QLabel(etykieta);
        f->addRow(l, w);
        m_zwykle << l << w;
    };
    pole(QStringLiteral("Postać"), AdvEditPostac);
    pole(QStringLiteral("Dawka"), AdvEditDawka);
    pole(QStringLiteral("Opakowanie"), AdvEditIloscOpak);
    pole(QStringLiteral("Domyślna ilość"), AdvEditIlosc);
    pole(QStringLiteral("Dawkowanie"), AdvEditDawk);
    pole(QStringLiteral("EAN"), AdvEditEAN);
    f->addRow(LabelUwagi, MemoUwagi);
    m_zwykle << LabelUwagi << MemoUwagi;
    // Kept out of `m_zwykle` on purpose: the switch would otherwise make this hidden field visible
    // for every ordinary drug.
    f->addRow(QStringLiteral("Jednostka miary"), AdvEditJM);
    // The form layout creates this label in `addRow`, so it can be hidden only afterwards.
    f->labelForField(AdvEditJM)->setVisible(false);

    Button3 = new QPushButton(QStringLiteral("Zapisz"));
    Button4 = new QPushButton(QStringLiteral("Zamknij"));
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(Button3);
    przyciski->addWidget(Button4);
    auto* glowny = new QVBoxLayout(this);
    glowny->addWidget(strony, 1);
    glowny->addLayout(przyciski);
    // Push buttons in a QDialog are auto-default, so Enter in a text field would press one of
    // them.
    for (QPushButton* b : {Button3, Button4})
        b->setAutoDefault(false);

    // `clicked` reports the user's click but not `setChecked`, which is why code that sets the box
    // calls the handler itself.
    dialogs::connectCommand(AdvOfficeCheckBoxReceptura, &QCheckBox::clicked, this, [this] { AdvOfficeCheckBoxRecepturaClick(); });
    dialogs::connectCommand(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    dialogs::connectCommand(Button4, &QPushButton::clicked, this, [this] { done(2); });
    // Applies the visibility rule once, so that the composition memo starts hidden.
    AdvOfficeCheckBoxRecepturaClick();
}

void TFormLekDodaj::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TFormLekDodaj::FormActivate()
{
    // A hidden or disabled field cannot take the focus.
    if (AdvEditNazwa->isVisible() && AdvEditNazwa->isEnabled())
        AdvEditNazwa->setFocus();
}

void TFormLekDodaj::AdvOfficeCheckBoxRecepturaClick()
{
    const bool receptura = AdvOfficeCheckBoxReceptura->isChecked();
    MemoReceptura->setVisible(receptura);
    // The const view keeps the loop from detaching the shared list.
    for (QWidget* w : std::as_const(m_zwykle))
        w->setVisible(!receptura);
}

void TFormLekDodaj::AdvEditSzablonDropDown()
{
    // Without the data module this list stays empty, and the box then offers no groups instead of
    // old ones.
    QStringList grupy;
    if (DataModuleFak)
        DataModuleFak->ListaGrupLekow(grupy);
    AdvEditSzablon->clear();
    AdvEditSzablon->addItems(grupy);
}

// Success is judged by `zapisano`, not by the dialog's result code. `idZapisanego` outlives a
// showing that was closed without saving, so it means something only together with that flag. A
// missing dialog and a cancelled one both give an empty result.
std::optional<int> EdytujLek(const EdycjaLeku& edycja)
{
    TFormLekDodaj* edytor = FormLekDodaj;
    if (!edytor)
        return std::nullopt;
    edytor->PrzygotujEdycjeLeku(edycja);
    dialogs::execModal(edytor);
    if (!edytor->zapisano)
        return std::nullopt;
    return edytor->idZapisanego;
}

// Works in two passes: defaults go into every field first, then the current row (change) or the
// given values (new drug) are laid over them. The dialog object is reused, so a field left out of
// the first pass would still show the previous drug.
void TFormLekDodaj::PrzygotujEdycjeLeku(const EdycjaLeku& edycja)
{
    const bool nowy = edycja.nowy;
    nowyLek = nowy;
    zbiorLekow = edycja.zbior;
    setWindowTitle(!edycja.tytul.isEmpty() ? edycja.tytul
                   : nowy                  ? QStringLiteral("Nowy lek")
                                           : QStringLiteral("Edycja leku"));

    AdvComboBoxOdplatnosc->setCurrentIndex(IndeksOdplatnosci(AdvComboBoxOdplatnosc, QStringLiteral("100%")));
    AdvEditSzablon->setEditText(QString());
    for (QLineEdit* e : {AdvEditNazwa, AdvEditDawk, AdvEditPostac, AdvEditDawka, AdvEditIloscOpak, AdvEditEAN})
        e->clear();
    AdvEditJM->setText(gDomyslnaJM);
    AdvEditIlosc->setText(QStringLiteral("1"));
    MemoReceptura->clear();
    MemoUwagi->clear();
    AdvOfficeCheckBoxReceptura->setChecked(false);
    // Needed after `setChecked`, which does not emit `clicked`.
    AdvOfficeCheckBoxRecepturaClick();

    // With the dataset missing, closed or empty there is no row to read, and the defaults remain.
    if (!nowy && zbiorLekow && zbiorLekow->active() && !zbiorLekow->isEmpty()) {
        const jet::Dataset& q = *zbiorLekow;
        AdvEditNazwa->setText(q.asString(QStringLiteral("nazwa")));
        AdvEditDawk->setText(q.asString(QStringLiteral("Dawakowanie")));
        AdvEditPostac->setText(q.asString(QStringLiteral("Postac")));
        AdvEditDawka->setText(q.asString(QStringLiteral("Dawka")));
        AdvEditIloscOpak->setText(q.asString(QStringLiteral("IloscWOpakowaniu")));
        AdvEditJM->setText(q.asString(QStringLiteral("JednostkaMiary")));
        AdvEditIlosc->setText(q.asString(QStringLiteral("Ilosc")));
        // The column `Tresc` holds the composition of a compounded drug or the notes of an
        // ordinary one. This flag picks the memo that gets it; the other stays empty from the
        // reset.
        const bool receptura = q.asBoolean(QStringLiteral("receptura"));
        AdvOfficeCheckBoxReceptura->setChecked(receptura);
        AdvEditEAN->setText(q.asString(QStringLiteral("ean")));
        (receptura ? MemoReceptura : MemoUwagi)->setPlainText(q.asString(QStringLiteral("Tresc")));
        AdvComboBoxOdplatnosc->setCurrentIndex(IndeksOdplatnosci(AdvComboBoxOdplatnosc, q.asString(QStringLiteral("odplatnosc"))));
        AdvEditSzablon->setEditText(q.asString(QStringLiteral("grupa")));
        AdvOfficeCheckBoxRecepturaClick();
    }
    if (nowy) {
        AdvEditNazwa->setText(edycja.nazwa);
        AdvEditPostac->setText(edycja.postac);
        AdvEditDawka->setText(edycja.dawka);
        AdvEditIloscOpak->setText(edycja.opakowanie);
        AdvEditEAN->setText(edycja.ean);
        // An empty payment keeps the "100%" set with the defaults.
        if (!edycja.odplatnosc.isEmpty())
            AdvComboBoxOdplatnosc->setCurrentIndex(IndeksOdplatnosci(AdvComboBoxOdplatnosc, edycja.odplatnosc));
    }
    // Cleared for each showing, otherwise an earlier save would make a cancelled showing look
    // successful.
    zapisano = false;
}

void TFormLekDodaj::Button3Click()
{
    if (AdvEditNazwa->text().isEmpty()) {
        // The typing stays: the dialog remains open for the name.
        dialogs::message(QStringLiteral("Wypełnij pole [Nazwa leku]"));
        return;
    }
    if (!zbiorLekow)
        return;
    jet::Dataset& q = *zbiorLekow;
    try {
        jet::EditGuard straz(q); // a refused post leaves no half row behind
        if (nowyLek)
            q.insert();
        else
            q.edit();
        // Decides the column set: a compounded drug gets quantity "1", its composition and five
        // blanked columns, so a drug switched to compounded does not keep its old form, dose or
        // dosage.
        const bool receptura = AdvOfficeCheckBoxReceptura->isChecked();
        q.setValue(QStringLiteral("receptura"), receptura);
        q.setValue(QStringLiteral("nazwa"), AdvEditNazwa->text());
        q.setValue(QStringLiteral("grupa"), AdvEditSzablon->currentText());
        if (receptura) {
            q.setValue(QStringLiteral("Ilosc"), QStringLiteral("1"));
            q.setValue(QStringLiteral("Tresc"), MemoReceptura->toPlainText());
            for (const char* c : {"Dawakowanie", "Postac", "Dawka", "IloscWOpakowaniu", "JednostkaMiary"})
                q.setValue(QString::fromLatin1(c), QString());
        } else {
            q.setValue(QStringLiteral("Dawakowanie"), AdvEditDawk->text());
            q.setValue(QStringLiteral("Postac"), AdvEditPostac->text());
            q.setValue(QStringLiteral("Dawka"), AdvEditDawka->text());
            q.setValue(QStringLiteral("IloscWOpakowaniu"), AdvEditIloscOpak->text());
            q.setValue(QStringLiteral("JednostkaMiary"), AdvEditJM->text());
            q.setValue(QStringLiteral("Ilosc"), AdvEditIlosc->text());
            q.setValue(QStringLiteral("Tresc"), MemoUwagi->toPlainText());
            q.setValue(QStringLiteral("ean"), AdvEditEAN->text());
        }
        q.setValue(QStringLiteral("odplatnosc"), AdvComboBoxOdplatnosc->currentText());
        q.post();
    } catch (const jet::DatabaseError& e) {
        // The dialog stays open with what was typed.
        dialogs::message(QStringLiteral("Nie można zapisać leku.\n\n") + PowodDoKomunikatu(e.text()));
        return;
    }
    // Reached only after the post went through; a refused one has already returned, leaving the
    // key and the flag untouched.
    idZapisanego = q.asInteger(QStringLiteral("idbl"));
    zapisano = true;
    done(1);
}
