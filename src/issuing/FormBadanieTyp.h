// `TFormBadanieTyp`: the editor of one examination type of a practice profile (D_BADANIA_TYP):
// its names, extra field names, switches and its default description as rich text with a small
// formatting toolbar. The opener hands over the dataset, the mode and, for a new type, an
// existing profile; result 1 only after the row was posted.
#pragma once

#include "platform/richedit/FormatToolbar.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QWidget;
namespace jet { class Dataset; }

class TFormBadanieTyp : public QDialog, public richedit::FormatButtons {
    Q_OBJECT
public:
    explicit TFormBadanieTyp(QWidget* parent = nullptr);

    bool nowyTyp = false;
    jet::Dataset* zbiorTypow = nullptr;
    int idProfilu = 0;

    // The opener's way in: sets the fields and fills the controls from the dataset's current row
    // (an existing type) or empties them (a new type).
    void PrzygotujEdycjeTypu(jet::Dataset* zbior, bool nowy, int profil);
    // The editor's whole content as RTF.
    static QString TekstRTF(const QTextEdit* edytor);

    void FormActivate();
    void Button1Click();                 // "Edytuj domyślny opis ..."
    // "Zapisz": appends or edits, writes and posts, closes with 1. A new type whose profile is
    // not in the data file is refused with a message; a refused post throws.
    void Button3Click();

    QTabWidget* AdvOfficePager1 = nullptr;
    QWidget* AdvOfficePagerOgolne = nullptr;
    QWidget* AdvOfficePageSzablon = nullptr;
    QWidget* AdvOfficePage2 = nullptr;
    QLineEdit* AdvEditSkrot = nullptr;
    QLineEdit* AdvEditNazwa = nullptr;
    QLineEdit* AdvEditPole1 = nullptr;
    QLineEdit* AdvEditPole2 = nullptr;
    QLineEdit* AdvEditPole3 = nullptr;
    QCheckBox* AdvOfficeCheckBoxAktywna = nullptr;
    QCheckBox* AdvOfficeCheckBoxZdjecia = nullptr;
    QPushButton* Button1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QWidget* Panel1 = nullptr;                  // the toolbar
    richedit::FormatToolbar* Pasek = nullptr;   // the same, as the toolbar it is
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    // Escape and the close box answer as "Zamknij" does.
    void reject() override { done(2); }
};

extern TFormBadanieTyp* FormBadanieTyp;
