// Node-by-node reading of an XML stream by the rules of a document tree: white-space-only text
// is no node, adjacent text is one node, a CDATA section, a comment and a processing instruction
// are nodes of their own. Under it libxml2's SAX parser is fed in chunks and builds no tree, so a
// file of a million elements reads fast and in little memory. Names are read whole, prefix included.
// External entities are never fetched, and a document type declaration makes the file count as
// not well-formed (it is the way to entity tricks; plain data files carry none).
// Shapes no data file has and whose cost grows with the square inside libxml2 are refused before
// that cost is paid (see Przekroczenie).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <string>
#include <optional>

class QIODevice;

namespace xml {

using Atrybuty = QList<QPair<QString, QString>>;

class Wezly {
public:
    enum Typ { Element, Tekst, Komentarz, Instrukcja, Koniec };
    // A limit that ended the read. libxml2 compares each attribute of an element with every
    // other one before anything is handed out (400,000 attributes on one element took minutes),
    // and looks every name up among the namespace declarations in scope one by one.
    enum class Przekroczenie {
        Brak,
        Atrybuty,   // more than MaksAtrybutow attributes (namespace declarations included) on one element
        Deklaracje  // more than MaksDeklaracji namespace declarations in scope
    };
    static constexpr int MaksAtrybutow = 256;
    static constexpr int MaksDeklaracji = 100;

    // Reads from the device (open for reading); the encoding comes from the XML declaration,
    // UTF-8 without one.
    explicit Wezly(QIODevice& zrodlo);
    ~Wezly();
    Wezly(const Wezly&) = delete;
    Wezly& operator=(const Wezly&) = delete;

    // The next child node of the current element (or of the document). Koniec at the end of
    // the element, of the document, and after an error. After Element the reader stands on the
    // element: the caller walks its children with nastepny() or skips them with pomin().
    Typ nastepny();
    // Skips the children of the element just returned.
    void pomin();
    // The text of the element just returned, which is consumed: empty without child nodes, the
    // value of its only node when that is text (or CDATA); nullopt when it holds anything else,
    // and then `nazwa` and `wiersz` (when given) tell the element's name and line.
    std::optional<QString> tekstElementu(QString* nazwa = nullptr, int* wiersz = nullptr);
    // The same as UTF-8, valid until the next step of the reader: no text is made for it.
    std::optional<QByteArrayView> tekstElementuUtf8(QString* nazwa = nullptr, int* wiersz = nullptr);

    // Of the element just returned: its full name, whether it is named so, its attributes.
    QString nazwa() const;
    bool nazwaTo(const char* nazwaLatin1) const;
    Atrybuty atrybuty();
    // Of the text node just returned; as UTF-8, valid until the next step of the reader.
    QString tekst() const;
    QByteArrayView tekstUtf8() const { return QByteArrayView(m_tekst.data(), qsizetype(m_tekst.size())); }
    // The line the reader stands on.
    int wiersz() const;

    // Reads what is left; true when the whole stream was well-formed XML: read to its end, with
    // no fault reported (a byte its encoding cannot decode is one, wherever it stands).
    bool doKonca();
    bool blad() const { return m_blad; }
    // Which limit ended the read (the read then failed) and on which line.
    Przekroczenie przekroczenie() const;
    int wierszPrzekroczenia() const;

private:
    struct Stan;
    std::unique_ptr<Stan> s;
    std::string m_tekst;     // UTF-8; its buffer is kept from node to node
    std::string m_tekstElementu;
    bool m_koniec = false;
    bool m_blad = false;
};

} // namespace xml
