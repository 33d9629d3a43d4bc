// A painter with the text state of a Windows canvas: a current face, character-cell height in
// dots and style that text calls use until changed, text placed by the top of its cell, the text
// height being the cell height, and lines of a solid pen a whole number of dots wide.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

class KanwaTekstu {
public:
    explicit KanwaTekstu(QPainter& painter);

    QPainter& painter() { return m_p; }

    // Font of the canvas: face, cell height in dots (at least 1), bold and italic.
    void ustawCzcionke(const QString& kroj, int wysokosc, bool pogrubiona = false, bool kursywa = false);
    void ustawWysokosc(int wysokosc);
    void ustawPogrubienie(bool pogrubiona);
    int wysokosc() const { return m_wysokosc; }
    bool pogrubiona() const { return m_pogrubiona; }

    // Height of a line of text: the cell height of the current font, whatever the text.
    int wysokoscTekstu(const QString& tekst = QString()) const;
    // Advance width of the text in whole dots.
    int szerokoscTekstu(const QString& tekst) const;
    // One line with the top-left corner of its cell at (x, y).
    void tekst(int x, int y, const QString& tekst);
    // Word-wrapped text in the rectangle (breaks at blanks and line breaks; 0 left, 1 centred,
    // 2 right within it); returns the height drawn.
    int tekstWRamce(const QRect& ramka, const QString& tekst, int wyrownanie);

    // Pen of the lines: solid, `grubosc` dots wide (at least 1).
    void ustawPioro(int grubosc, const QColor& kolor = Qt::black);
    // A horizontal or vertical line from (x1, y1) up to, not including, (x2, y2), centred on its
    // axis: a pen of width w covers w dots from the axis less w / 2.
    void linia(int x1, int y1, int x2, int y2);
    // The closed outline of the rectangle with corners (x1, y1) and (x2, y2), both included.
    void obrys(int x1, int y1, int x2, int y2);

private:
    void fillKreska(int x1, int y1, int x2, int y2);

    QPainter& m_p;
    QString m_kroj = QStringLiteral("Tahoma");
    int m_wysokosc = 1;
    bool m_pogrubiona = false;
    bool m_kursywa = false;
    int m_grubosc = 1;
    QColor m_kolorPiora = Qt::black;
};
