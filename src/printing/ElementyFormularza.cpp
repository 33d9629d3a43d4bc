// Code texts, barcodes, overlays, pictures and the RTF block of the printed forms.
#include "printing/ElementyFormularza.h"

#include "data/DaneRecepty.h"
#include "printing/RekordyWydruku.h"
#include "platform/barcode/Interleaved25.h"
#include "platform/fonts/WinFont.h"
#include "platform/richtext/Rtf.h"
#include "platform/units/InkMeter.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPolygon>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

QString KodZPrefiksem30(const _DaneRecepty& recepta)
{
    if (recepta.lek_pwz.isEmpty())
        return {};
    QString cyfry;
    for (QChar c : recepta.lek_pwz)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            cyfry.append(c);
    while (cyfry.size() < 7)
        cyfry.prepend(QLatin1Char('0'));
    return QStringLiteral("30") + cyfry;
}

QString HtmlKolor(const QString& tekst, int kolor)
{
    const QString bgr = QStringLiteral("%1").arg(uint(kolor) & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
    const QString rgb = bgr.mid(4, 2) + bgr.mid(2, 2) + bgr.mid(0, 2);
    return QStringLiteral("<FONT color=\"#%1\">").arg(rgb) + tekst + QStringLiteral("</FONT>");
}

QColor KolorWindows(int kolor)
{
    return QColor(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF);
}

void WypelnijKreske(QPainter& canvas, const QRect& r, const QColor& kolor)
{
    const QTransform t = canvas.combinedTransform();
    // As QRectF: a paint engine takes its rectangles so, an integer one is converted on the way.
    if (t.type() <= QTransform::TxTranslate || t.type() > QTransform::TxScale || r.isEmpty()) {
        canvas.fillRect(QRectF(r), kolor);
        return;
    }
    QRectF m = t.mapRect(QRectF(r));
    if (m.width() >= 1 && m.height() >= 1) {
        canvas.fillRect(QRectF(r), kolor);
        return;
    }
    // The pixel holding the middle of a thin side: filled, whatever the scale.
    if (m.width() < 1)
        m = QRectF(std::floor(m.center().x()), m.top(), 1, m.height());
    if (m.height() < 1)
        m = QRectF(m.left(), std::floor(m.center().y()), m.width(), 1);
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setViewTransformEnabled(false);
    canvas.resetTransform();
    canvas.fillRect(m, kolor);
    canvas.restore();
}

void WypelnijKreski(QPainter& canvas, const std::vector<QRect>& kreski, const QColor& kolor)
{
    const QTransform t = canvas.combinedTransform();
    // A painter scaled down may widen thin sides: each rectangle on its own there.
    if (kreski.size() < 2 || (t.type() > QTransform::TxTranslate && t.type() <= QTransform::TxScale)) {
        for (const QRect& r : kreski)
            WypelnijKreske(canvas, r, kolor);
        return;
    }
    // What fillRect does for each, with the pen and brush set once.
    const QPen pen = canvas.pen();
    const QBrush brush = canvas.brush();
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(kolor);
    for (const QRect& r : kreski)
        if (!r.isEmpty())
            canvas.drawRect(QRectF(r));
    canvas.setBrush(brush);
    canvas.setPen(pen);
}

namespace {

// One dashed line drawn dash by dash as whole-dot rectangles, so it is crisp on paper and in a
// raster; lines that are neither horizontal nor vertical use a dashed pen.
void linaPrzerywana(QPainter& p, int x1, int y1, int x2, int y2, int w)
{
    w = std::max(1, w);
    const int kreska = 3 * w, przerwa = w;
    if (y1 == y2) {
        const int a = std::min(x1, x2), b = std::max(x1, x2);
        for (int x = a; x < b; x += kreska + przerwa)
            WypelnijKreske(p, QRect(x, y1 - w / 2, std::min(kreska, b - x), w));
    } else if (x1 == x2) {
        const int a = std::min(y1, y2), b = std::max(y1, y2);
        for (int y = a; y < b; y += kreska + przerwa)
            WypelnijKreske(p, QRect(x1 - w / 2, y, w, std::min(kreska, b - y)));
    } else {
        QPen pen(Qt::black, w, Qt::CustomDashLine, Qt::FlatCap);
        pen.setDashPattern({3.0, 1.0});
        p.setPen(pen);
        p.drawLine(x1, y1, x2, y2);
    }
}

} // namespace

void RysujNakladke(QPainter& canvas, int x1, int y1, int x2, int y2, int grubosc)
{
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    if (grubosc >= 0) {
        linaPrzerywana(canvas, x1, y1, x2, y2, grubosc);
    } else {
        const int q = -grubosc / 2;
        if (q == 1000) {
            canvas.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                                  QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)),
                            QColor(255, 236, 255, 220));
        } else {
            const QPolygon pasek({QPoint(x1, y2), QPoint(x1, y2 - q), QPoint(x2 - q, y1), QPoint(x2, y1),
                                  QPoint(x2, y1 + q), QPoint(x1 + q, y2)});
            canvas.setPen(Qt::NoPen);
            canvas.setBrush(QColor(0, 255, 0, 220));
            canvas.drawPolygon(pasek);
        }
    }
    canvas.restore();
}

bool RysujObraz(QPainter& canvas, const QString& plik, int x, int y, double szerokosc, double wysokosc,
                bool zachowajProporcje)
{
    if (plik.isEmpty())
        return false;
    QImageReader czytnik(plik);
    czytnik.setAutoTransform(false);
    const QImage obraz = czytnik.read();
    if (obraz.isNull())
        return false;
    const int iw = obraz.width(), ih = obraz.height();
    if (iw <= 1 || ih <= 1)
        return false;
    const int w = int(szerokosc), h = int(wysokosc);
    QRect cel(x, y, w, h);
    if (zachowajProporcje) {
        const double sx = double(w) / iw, sy = double(h) / ih;
        double skala = sx;
        int przesuniecie = 0;
        if (sy < sx) {
            skala = sy;
            przesuniecie = int((w - iw * sy) / 2);
        }
        cel = QRect(x + przesuniecie, y, int(iw * skala), int(ih * skala));
    }
    if (cel.width() <= 0 || cel.height() <= 0)
        return false;
    canvas.save();
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, true);
    canvas.drawImage(cel, obraz, QRect(0, 0, iw, ih));
    canvas.restore();
    return true;
}

namespace {

// The provider's block of one slot read and laid out, kept for the next slots: a print run puts
// the same stamp on thousands of forms. A few blocks are kept; they go with the application.
struct PieczatkaWCache {
    QString rtf;
    int dpi = 0;
    int szerokosc = 0;
    int wysokosc = 0;   // the height the block was fitted to; 0: not fitted
    std::unique_ptr<QTextDocument> dokument;
    std::shared_ptr<const richtext::KeptGlyphs> glify; // null: drawn through the layout
    // The ink of the kept glyphs for a device that measures ink, each run with its colour; made
    // when first asked for.
    mutable std::optional<std::vector<std::pair<QRectF, QBrush>>> tusz;
};

std::vector<PieczatkaWCache>& pieczatki()
{
    static std::vector<PieczatkaWCache> cache;
    return cache;
}

// The document with every size of its type (the default one included) times `skala`.
void zmniejszCzcionki(QTextDocument& dokument, double skala)
{
    QFont domyslna = dokument.defaultFont();
    domyslna.setPointSizeF(domyslna.pointSizeF() * skala);
    dokument.setDefaultFont(domyslna);
    QTextCursor kursor(&dokument);
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
        kursor.setPosition(b.position());
        if (b.charFormat().hasProperty(QTextFormat::FontPointSize)) {
            QTextCharFormat f;
            f.setFontPointSize(b.charFormat().fontPointSize() * skala);
            kursor.mergeBlockCharFormat(f);
        }
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().hasProperty(QTextFormat::FontPointSize))
                continue;
            QTextCharFormat f;
            f.setFontPointSize(fragment.charFormat().fontPointSize() * skala);
            kursor.setPosition(fragment.position());
            kursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            kursor.mergeCharFormat(f);
        }
    }
}

// The type of a stamp's text where its RTF sets none.
QFont domyslnaCzcionkaPieczatki()
{
    QFont domyslna(fonts::family(QStringLiteral("Tahoma")));
    domyslna.setPointSizeF(10);
    domyslna.setStyleStrategy(QFont::PreferNoShaping); // no ligatures, as the Windows renderers
    return domyslna;
}

const PieczatkaWCache& ulozonaPieczatka(const QString& rtf, int dpi, int szerokosc, int wysokosc)
{
    std::vector<PieczatkaWCache>& cache = pieczatki();
    for (PieczatkaWCache& p : cache)
        if (p.dpi == dpi && p.szerokosc == szerokosc && p.wysokosc == wysokosc && p.rtf == rtf)
            return p;
    QTextDocument dokument;
    dokument.setDefaultFont(domyslnaCzcionkaPieczatki());
    richtext::readRtf(rtf, &dokument);
    if (cache.empty()) // laid-out text holds fonts of this application: cleared when it ends
        qAddPostRoutine([] { pieczatki().clear(); });
    constexpr std::size_t kNajwyzej = 8;
    if (cache.size() >= kNajwyzej)
        cache.erase(cache.begin());
    std::unique_ptr<QTextDocument> ulozony = richtext::layOutDocument(&dokument, szerokosc, dpi);
    // A block taller than its room is set in smaller type, a twentieth at a time, down to half its
    // size; what still does not fit is cut at the room's edge.
    constexpr double kKrok = 0.05, kNajmniejsza = 0.5;
    for (double skala = 1 - kKrok; wysokosc > 0 && skala >= kNajmniejsza - 1e-9 &&
                                   ulozony->size().height() * dpi / 96.0 > wysokosc;
         skala -= kKrok) {
        std::unique_ptr<QTextDocument> mniejszy(dokument.clone());
        zmniejszCzcionki(*mniejszy, skala);
        ulozony = richtext::layOutDocument(mniejszy.get(), szerokosc, dpi);
    }
    std::shared_ptr<const richtext::KeptGlyphs> glify = richtext::keepGlyphs(ulozony.get());
    cache.push_back({rtf, dpi, szerokosc, wysokosc, std::move(ulozony), std::move(glify), {}});
    return cache.back();
}

// The kept glyphs' ink as drawKept draws them, run by run with the run's colour, in the layout's
// pixels (every glyph where the painter puts a glyph run's glyph).
const std::vector<std::pair<QRectF, QBrush>>& tuszPieczatki(const PieczatkaWCache& p)
{
    if (p.tusz)
        return *p.tusz;
    std::vector<std::pair<QRectF, QBrush>> tusz;
    richtext::forEachKeptRun(*p.glify, [&tusz](const QGlyphRun& run, const QBrush& kolor) {
        tusz.emplace_back(fonts::glyphRunInk({run}, QPointF()), kolor);
    });
    p.tusz = std::move(tusz);
    return *p.tusz;
}

} // namespace

void RysujRtf(const _Blankiet& blankiet, QPainter& canvas, const QRect& prostokat, int dpi, bool dopasujDoWysokosci)
{
    fonts::registerFonts();
    if (!(prostokat.width() > 0) || !(prostokat.height() > 0))
        return;
    // Clipped to the rectangle: a device that measures ink may not need the block at all.
    units::InkMeter* miernik = units::InkMeter::of(canvas);
    if (miernik && !miernik->matters(canvas, prostokat))
        return;
    const PieczatkaWCache& p = ulozonaPieczatka(blankiet.recepta.DANE_SW_RTF, dpi, prostokat.width(),
                                                dopasujDoWysokosci ? prostokat.height() : 0);
    // Such a device is given the kept glyphs' ink where drawKept would draw them.
    const double skala = dpi / 96.0;
    if (miernik && p.glify && fonts::WinFont::shapesKept() && p.dokument->size().height() <= prostokat.height() / skala) {
        canvas.save();
        canvas.setClipRect(QRectF(prostokat), Qt::IntersectClip);
        canvas.translate(QRectF(prostokat).topLeft());
        canvas.scale(skala, skala);
        for (const auto& [tusz, kolor] : tuszPieczatki(p)) {
            canvas.setPen(kolor.style() == Qt::NoBrush ? QPen(Qt::black) : QPen(kolor, 0));
            miernik->textInk(canvas, tusz);
        }
        canvas.restore();
        return;
    }
    // The same glyphs on every form; a recording of the page (shapes not kept) sees the texts.
    if (p.glify && fonts::WinFont::shapesKept() && richtext::drawKept(&canvas, QRectF(prostokat), *p.glify, dpi))
        return;
    richtext::drawLaidOut(&canvas, QRectF(prostokat), p.dokument.get(), dpi);
}

double WysokoscRtf(const _Blankiet& blankiet, int szerokosc, int dpi)
{
    fonts::registerFonts();
    if (szerokosc <= 0)
        return 0;
    const PieczatkaWCache& p = ulozonaPieczatka(blankiet.recepta.DANE_SW_RTF, dpi, szerokosc, 0);
    return p.dokument->size().height() * dpi / 96.0;
}

std::optional<QRect> ZasiegPieczatki(const _Blankiet& blankiet, const QRect& pole, int miejsce, int dpi,
                                     ZasiegiPieczatek* pamiec)
{
    if (!(pole.width() > 0) || !(pole.height() > 0))
        return QRect();
    const QString& rtf = blankiet.recepta.DANE_SW_RTF;
    const auto znajdz = [&]() -> std::optional<std::pair<int, int>> {
        fonts::registerFonts();
        // A block that fits its room is drawn into `pole` at its full size and clipped to it.
        const std::optional<richtext::InkSpan> tusz =
            richtext::inkSpan(rtf, domyslnaCzcionkaPieczatki(), pole.width(), dpi, miejsce);
        if (!tusz)
            return std::nullopt;
        return std::pair(int(std::floor(tusz->left)), int(std::ceil(tusz->right)));
    };
    std::optional<std::pair<int, int>> zasieg;
    if (!pamiec) {
        zasieg = znajdz();
    } else {
        const ZasiegiPieczatek::Klucz klucz{rtf, pole.width(), miejsce, dpi};
        auto it = pamiec->znane.constFind(klucz);
        if (it == pamiec->znane.constEnd())
            it = pamiec->znane.insert(klucz, znajdz());
        zasieg = *it;
    }
    if (!zasieg)
        return std::nullopt;
    return QRect(QPoint(pole.left() + zasieg->first, pole.top()), QPoint(pole.left() + zasieg->second, pole.bottom()))
        .intersected(pole);
}

int ModulKodu(int skala, double skalaKodu)
{
    return std::max(1, int(skala * 2 * 0.01 * skalaKodu));
}

int SzerokoscKodu(const QString& kod, int modul)
{
    return barcode::itfWidth(kod, modul);
}

int RysujKod(QPainter& canvas, const QString& kod, int modul, int lewa, int gora, int wysokosc)
{
    return barcode::drawItf(canvas, kod, modul, lewa, gora, wysokosc);
}
