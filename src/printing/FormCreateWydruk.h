// `TFormCreateWydruk`: the printout of an examination description. An opener fills its inputs;
// "Opis" builds the rich-text document (practice header, patient data, title, description,
// recommendations, pictures, footer lines), which prints directly or through the print preview
// (with export), with an optional footer of text and picture at the bottom of every page.
#pragma once

#include "printing/StronyDokumentu.h"

#include <QDialog>
#include <QList>
#include <QMarginsF>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>

class QPainter;
class QPushButton;
class QTextCursor;
class QTextEdit;

class TFormCreateWydruk : public QDialog {
    Q_OBJECT
public:
    explicit TFormCreateWydruk(QWidget* parent = nullptr);

    // Inputs, filled by the opener.
    QStringList linieNaglowka;   // practice header; the first line bold
    QString daneLewe1, daneLewe2, daneLewe3;
    QString danePrawe;
    QString tytul;
    QStringList linieOpisu;
    QStringList linieZalecen;
    QStringList plikiZdjec;
    QStringList linieStopki;
    bool drukujStopke = false;

    void OpisBadania();          // "Opis": builds the document
    void DrukujOpisBadania();    // "Button2": prints it
    void PodgladWydruku();       // "Podgląd": preview, reopened after a printer choice
    void Button1Click();         // "Button1": appends a sample table
    // Page footer of a printed page: the footer picture and text under the print area.
    void RVPrint1PagePrepaint(int strona, QPainter& canvas, const QRect& obszarDruku, const QRect& kartka) const;

    // Text and paragraph styles of the documents, by number (RVStyle2).
    QTextCharFormat stylTekstu(int numer) const;
    QTextBlockFormat stylAkapitu(int numer) const;

    QTextEdit* RichViewEdit1 = nullptr;        // the document
    QTextEdit* RichViewEditHeader = nullptr;   // page header of the preview
    StronyDokumentu RVPrint1;                  // pages of the document on the current printer
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;            // "Podgląd"
    QPushButton* Button4 = nullptr;            // "Opis"

private:
    void dodajAkapit(QTextCursor& kursor, const QString& tekst, int stylT, int stylA, bool nowy = true);
    bool formatujStrony(bool zNaglowkiem);

    QList<QTextCharFormat> m_styleTekstu;
    QList<QTextBlockFormat> m_styleAkapitu;
};

extern TFormCreateWydruk* FormCreateWydruk;
