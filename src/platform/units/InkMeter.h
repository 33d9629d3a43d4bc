// A paint device that measures where a drawing leaves ink, and prints nothing, can be spoken to
// directly: text calls that know their glyphs hand it the glyphs' ink as a rectangle (drawn, Qt
// would build every glyph's outline for it), and a drawing can ask whether a part of it can
// matter to the measure before it draws that part at all.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>

namespace units {

class InkMeter {
public:
    // The device the painter draws on when it measures ink; null for a printer, a PDF, the screen.
    static InkMeter* of(const QPainter& painter)
    {
        const QPaintEngine* engine = painter.paintEngine();
        if (!engine || engine->type() != QPaintEngine::User)
            return nullptr;
        return dynamic_cast<InkMeter*>(painter.device());
    }

    // Text whose glyphs' outlines cover `ink` (the painter's coordinates), drawn in the painter's
    // pen as the painter draws text: taken as the outlines filled with the pen's brush would be.
    virtual void textInk(const QPainter& painter, const QRectF& ink) = 0;

    // False when nothing drawn inside `r` (the painter's coordinates, under its transform and
    // clip now) can change the measure: a drawing that stays inside `r` may be left out.
    virtual bool matters(const QPainter& painter, const QRectF& r) const = 0;

protected:
    InkMeter() = default;
    ~InkMeter() = default;
};

} // namespace units
