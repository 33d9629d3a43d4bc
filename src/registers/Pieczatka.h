// Stamp texts of providers as free functions over a QTextDocument, for every window that holds
// a stamp: the provider editor, the set editor (its provider box) and the number-file import
// (a provider found in a file). A provider keeps its stamp twice: as RTF in DANE_SW_RTF and as
// its first seven plain lines in nazwa1 ... nazwa7.
//
//     QTextDocument d;
//     UstawTekstRTF(&d, linie.join("\r\n"), false, CentrujNaglowek); // tagged lines from a file
//     q.setValue("DANE_SW_RTF", PobierzRTF(&d));
//     const QStringList siedem = SiedemLiniiPieczatki(&d);          // nazwa1 ... nazwa7
//
// Given a QTextEdit, pass edit->document(); the functions touch nothing but the document.
#pragma once

#include <QString>
#include <QStringList>

class QTextDocument;

// Puts a stamp text into the document in place of what it held. Blanks, line breaks and other
// control characters are trimmed from both ends first.
// - `jestRTF`: the text is RTF and is read as rich text.
// - otherwise plain text, one paragraph per line break ("\r\n", "\r" or "\n"), every paragraph
//   centred, with the lower-case tags "<b>", "</b>", "<i>", "</i>" switching bold and italic on
//   and off (the tags themselves are removed; "<B>" or a lone "<" stay as text).
// `centruj` is the print setting "Centruj dane świadczeniodawcy" (CentrujNaglowek): when on, the
// whole plain text is centred once more; it does not touch RTF.
void UstawTekstRTF(QTextDocument* dokument, const QString& tekst, bool jestRTF, bool centruj);

// The whole document as RTF: what DANE_SW_RTF stores and UstawTekstRTF(..., true, ...) reads back.
QString PobierzRTF(const QTextDocument* dokument);

// The document's plain text split into lines, one per paragraph or line break, without tags or
// formatting; none for an empty document.
QStringList LiniePieczatki(const QTextDocument* dokument);
// Exactly seven lines for nazwa1 ... nazwa7: the first seven lines of LiniePieczatki, the
// missing ones empty; lines after the seventh are dropped.
QStringList SiedemLiniiPieczatki(const QTextDocument* dokument);
