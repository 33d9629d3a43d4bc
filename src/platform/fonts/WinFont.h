// Fonts placed and measured the way Windows text calls place them: the point size becomes pixels
// by the page's resolution, text is positioned by the top of its character cell, and the text
// height is the cell height (Windows ascent + descent from the font's own OS/2 table).
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>
#include <memory>

class QPainter;
class QGlyphRun;
class QRawFont;

namespace fonts {

// Where a glyph leaves ink: the bounding rect of its outline, as Qt builds the outline to fill it,
// with its origin at (0, 0). Built once per font and glyph and kept until the application ends.
QRectF glyphInk(const QRawFont& font, quint32 glyph);
// The ink of glyph runs drawn by QPainter::drawGlyphRun at `origin`: every glyph where the painter
// puts it (origin plus its position, in 1/64 dot toward zero), the union of their glyphs' ink.
QRectF glyphRunInk(const QList<QGlyphRun>& runs, QPointF origin);

// Registers the shipped faces that fontconfig does not see (Tahoma from fonts-wine) with the
// application's font database. Safe to call many times; needs a QGuiApplication.
void registerFonts();
// Registers the Tahoma files ("tahoma*.ttf") of a folder, measured as Windows measures them (lines
// by the Windows ascent and descent) and with a clean bold face; the number of faces registered.
// A file already registered counts again and is not added twice.
int registerFontFolder(const QString& folder);

// The installed family that stands for a Windows face: "Tahoma" itself when registered, else
// "DejaVu Sans"; "Arial" -> "Liberation Sans", "Times New Roman" -> "Liberation Serif",
// "Courier New" -> "Liberation Mono"; a face not installed -> "DejaVu Sans".
QString family(const QString& face);

// A face at a size on a page of `dpi` dots per inch, with its Windows cell metrics in dots.
class WinFont {
public:
    WinFont(const QString& face, double points, int dpi, bool bold = false, bool italic = false,
            bool underline = false);

    // A face made from a character-cell height in dots, as Windows makes a font from a positive
    // height: em = cell x unitsPerEm / (winAscent + winDescent), rounded to whole dots (at least 1).
    static WinFont fromCellHeight(const QString& face, int cellDots, bool bold = false, bool italic = false,
                                  bool underline = false);
    // The same kept for the run (see shared()).
    static const WinFont& sharedCell(const QString& face, int cellDots, bool bold = false, bool italic = false);

    // The same font made once and kept until the application ends: a page of forms asks for the
    // same few faces and sizes again and again. Not for use from more than one thread.
    static const WinFont& shared(const QString& face, double points, int dpi, bool bold = false);

    // Pixel size from the page's resolution; hinting, kerning and ligatures off.
    const QFont& font() const { return font_; }
    int pixelSize() const { return pixelSize_; }
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    // The height a Windows text extent reports: ascent + descent.
    int cellHeight() const { return ascent_ + descent_; }
    // Advance width of the text in dots.
    double width(const QString& text) const;

    // Draws the text with the top of its cell at y (baseline at y + ascent), in the painter's pen
    // colour; sets the painter's font to this one.
    void drawTop(QPainter& painter, double x, double y, const QString& text) const;

    // On a paint device that measures ink (units::InkMeter) drawTop and drawLabel give it the
    // ink of their glyphs (glyphInk, kept with the shaped texts) and draw nothing.
    // The ink of the text drawn by QPainter::drawText with its cell's top left at (0, 0), each glyph
    // at the advances before it: the union of their glyphs' ink. Empty for blank text.
    QRectF textInk(const QString& text) const;

    // The same for the fixed labels of a form, which print on every form of a job: each text is
    // shaped once and its glyphs and width kept (shared by the copies of this font, up to
    // kLabels texts; beyond that they are shaped anew). Not for names and numbers.
    void drawLabel(QPainter& painter, double x, double y, const QString& text) const;
    double labelWidth(const QString& text) const;
    static constexpr int kLabels = 64;
    // Other texts drawn again (names, addresses: the same on every form of a set) are shaped on
    // their second drawing and kept while they recur, among the last kRecent to kRecent * 2
    // distinct texts a font drew; a text drawn once (a form's number) is never kept shaped.
    static constexpr int kRecent = 64;
    // Off: every text is drawn and measured shaped anew, so a paint device that records the
    // drawing sees each text as text. On by default.
    static void setShapesKept(bool on);
    static bool shapesKept();

private:
    struct Label;
    struct Recent;
    struct Glyph;
    struct Glyphs;
    Label shape(const QString& text) const;
    QRectF labelInk(const Label& label, QPointF origin) const;
    void measureTop(QPainter& painter, double x, double y, const QString& text) const;
    bool decorated() const;
    QRectF baselineInk(const QString& text) const;
    const Glyph* alone(QChar c) const;
    const Label* label(const QString& text) const;
    const Label* recent(const QString& text) const;
    WinFont() = default;
    // Sets family and style, then the em from `emOf` given the face's cell metrics.
    template <typename EmOf>
    void make(const QString& face, bool bold, bool italic, bool underline, EmOf emOf);

    QFont font_;
    QFontMetricsF metrics_{QFont()};
    int pixelSize_ = 0;
    int ascent_ = 0;
    int descent_ = 0;
    std::shared_ptr<QHash<QString, Label>> labels_;
    std::shared_ptr<Recent> recent_;
    std::shared_ptr<Glyphs> glyphs_;
};

} // namespace fonts
