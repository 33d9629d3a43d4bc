// `TFormObliczSubChemiczna` ("Dodawanie szablonów"): a dialog without logic — a hidden page of
// amount fields and a page with a memo of template lines; "OK" gives result 1, "Anuluj" 2.
// How it is opened: shown modally through the dialog seam; nothing reads its fields.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TFormObliczSubChemiczna : public QDialog {
    Q_OBJECT
public:
    explicit TFormObliczSubChemiczna(QWidget* parent = nullptr);

    QTabWidget* Strony = nullptr;
    QWidget* StronaOgolne = nullptr;          // hidden
    QLineEdit* AdvEditDawka = nullptr;
    QComboBox* AdvComboBoxDawkaJednostka = nullptr;
    QLineEdit* AdvEditWIluMl = nullptr;
    QLineEdit* AdvEditOpakowanie = nullptr;
    QComboBox* AdvComboBoxOpakowanie = nullptr;
    QLineEdit* AdvEditIloscOpakowan = nullptr;
    QLineEdit* AdvEditIloscSubChem = nullptr;
    QLineEdit* AdvEditSlownie = nullptr;
    QPlainTextEdit* MemoBadani = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAnuluj = nullptr;
};

extern TFormObliczSubChemiczna* FormObliczSubChemiczna;
