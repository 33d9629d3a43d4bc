// Font registration and Windows cell metrics read from the font's OS/2 (or hhea) table.
#include "WinFont.h"

#include "platform/units/InkMeter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPainterPath>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace fonts {
namespace {

const QString kWineFonts = QStringLiteral("/usr/share/wine/fonts");

QMutex& mutex()
{
    static QMutex m;
    return m;
}

bool& registered()
{
    static bool done = false;
    return done;
}

QString& tahomaFamily()
{
    static QString f;
    return f;
}

struct Metrics {
    int upem = 0;
    int ascent = 0;   // font units
    int descent = 0;
};

quint16 u16(const QByteArray& t, int offset)
{
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(t.constData()) + offset);
}

qint16 s16(const QByteArray& t, int offset)
{
    return qFromBigEndian<qint16>(reinterpret_cast<const uchar*>(t.constData()) + offset);
}

// Windows cell metrics of a font in font units, cached per family and weight.
Metrics windowsMetrics(const QFont& font)
{
    static QHash<QString, Metrics> cache;
    const QString key = font.family() + QLatin1Char('/') + QString::number(font.weight()) +
                        (font.italic() ? QStringLiteral("i") : QString());
    {
        QMutexLocker lock(&mutex());
        auto it = cache.constFind(key);
        if (it != cache.constEnd())
            return *it;
    }
    QFont probe(font);
    probe.setPixelSize(2048);
    const QRawFont raw = QRawFont::fromFont(probe);
    Metrics m;
    if (raw.isValid()) {
        m.upem = int(raw.unitsPerEm());
        const QByteArray os2 = raw.fontTable("OS/2");
        const QByteArray hhea = raw.fontTable("hhea");
        if (os2.size() >= 78) {
            m.ascent = u16(os2, 74);
            m.descent = u16(os2, 76);
        } else if (hhea.size() >= 8) {
            m.ascent = s16(hhea, 4);
            m.descent = -s16(hhea, 6);
        }
    }
    if (m.upem <= 0 || m.ascent + m.descent <= 0) {
        // No tables to read: Qt's own metrics scaled to the em.
        const QFontMetricsF fm(probe);
        m.upem = 2048;
        m.ascent = int(std::lround(fm.ascent()));
        m.descent = int(std::lround(fm.descent()));
    }
    QMutexLocker lock(&mutex());
    cache.insert(key, m);
    return m;
}

// The font files as Qt is given them. Qt measures lines (rich text, labels, list items) with
// the typographic metrics when a font sets USE_TYPO_METRICS, as Wine's Tahoma does, and with the
// bitmap strike's metrics at sizes that have one (Wine's Tahoma has strikes for screen sizes): both
// put the ascent below the marks of Ż Ź Ś Ć Ń Ó, so clipped blocks cut them and tight lines run
// them into the line above. With the flag cleared and the strikes hidden Qt takes the Windows
// ascent and descent at every size, as Windows does, and draws outlines.
constexpr quint16 kUseTypoMetrics = 1u << 7;

struct Tabela {
    int wpis = -1;      // index in the table directory
    quint32 offset = 0;
    quint32 length = 0;
};

Tabela tabela(const QByteArray& font, const char* tag)
{
    if (font.size() < 12)
        return {};
    const int liczba = u16(font, 4);
    for (int i = 0; i < liczba && 12 + 16 * (i + 1) <= font.size(); ++i) {
        const int w = 12 + 16 * i;
        if (font.mid(w, 4) != QByteArray(tag, 4))
            continue;
        const quint32 offset = qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(font.constData()) + w + 8);
        const quint32 length = qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(font.constData()) + w + 12);
        if (qint64(offset) + length > font.size())
            return {};
        return {i, offset, length};
    }
    return {};
}

void put16(QByteArray& t, qsizetype offset, quint16 v)
{
    qToBigEndian<quint16>(v, reinterpret_cast<uchar*>(t.data()) + offset);
}

void put32(QByteArray& t, qsizetype offset, quint32 v)
{
    qToBigEndian<quint32>(v, reinterpret_cast<uchar*>(t.data()) + offset);
}

QByteArray windowsLineMetrics(QByteArray font)
{
    const Tabela os2 = tabela(font, "OS/2");
    if (os2.wpis >= 0 && os2.length >= 78)
        put16(font, os2.offset + 62, u16(font, os2.offset + 62) & ~kUseTypoMetrics);
    for (const char* tag : {"EBDT", "EBLC", "EBSC", "BDF "}) {
        const Tabela t = tabela(font, tag);
        if (t.wpis >= 0)
            font[12 + 16 * t.wpis] = 'x'; // an unknown tag: the table is skipped
    }
    return font;
}

// Wine's Tahoma Bold has regular-weight strokes on bold advances, so bold text prints thin and
// spaced out ("Pokw itowanie"). DejaVu Sans Condensed Bold is a clean bold of the same design
// family whose advances are within 1 % of it; it stands in as Tahoma's bold face, with Tahoma
// Bold's vertical metrics so lines and cells keep their heights.
const char* const kPogrubionaZastepcza = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";

QByteArray utf16be(const QString& s)
{
    QByteArray out;
    for (QChar c : s) {
        out.append(char(c.unicode() >> 8));
        out.append(char(c.unicode() & 0xFF));
    }
    return out;
}

// The font with a new name table naming it `rodzina` Bold (the PostScript name and notices kept).
QByteArray przemianowana(const QByteArray& font, const QString& rodzina)
{
    const Tabela name = tabela(font, "name");
    if (name.wpis < 0 || name.length < 6)
        return {};
    const int liczba = u16(font, name.offset + 2);
    const int napisy = name.offset + u16(font, name.offset + 4);
    struct Rekord {
        quint16 platforma, kodowanie, jezyk, id;
        QByteArray tekst;
    };
    std::vector<Rekord> rekordy;
    for (int i = 0; i < liczba; ++i) {
        const int r = name.offset + 6 + 12 * i;
        if (r + 12 > int(name.offset + name.length))
            return {};
        const quint16 id = u16(font, r + 6);
        if (id == 1 || id == 2 || id == 4 || id == 16 || id == 17 || id == 18 || id == 21 || id == 22)
            continue;
        const int start = napisy + u16(font, r + 10), dlugosc = u16(font, r + 8);
        if (start + dlugosc > font.size())
            return {};
        rekordy.push_back({u16(font, r), u16(font, r + 2), u16(font, r + 4), id, font.mid(start, dlugosc)});
    }
    for (const auto& [id, tekst] : {std::pair<quint16, QString>{1, rodzina}, {2, QStringLiteral("Bold")},
                                    {4, rodzina + QStringLiteral(" Bold")}})
        rekordy.push_back({3, 1, 0x409, id, utf16be(tekst)});
    std::sort(rekordy.begin(), rekordy.end(), [](const Rekord& a, const Rekord& b) {
        return std::tie(a.platforma, a.kodowanie, a.jezyk, a.id) < std::tie(b.platforma, b.kodowanie, b.jezyk, b.id);
    });
    QByteArray tabelaNazw(6 + 12 * int(rekordy.size()), '\0');
    put16(tabelaNazw, 2, quint16(rekordy.size()));
    put16(tabelaNazw, 4, quint16(tabelaNazw.size()));
    QByteArray teksty;
    for (std::size_t i = 0; i < rekordy.size(); ++i) {
        const int r = 6 + 12 * int(i);
        put16(tabelaNazw, r, rekordy[i].platforma);
        put16(tabelaNazw, r + 2, rekordy[i].kodowanie);
        put16(tabelaNazw, r + 4, rekordy[i].jezyk);
        put16(tabelaNazw, r + 6, rekordy[i].id);
        put16(tabelaNazw, r + 8, quint16(rekordy[i].tekst.size()));
        put16(tabelaNazw, r + 10, quint16(teksty.size()));
        teksty += rekordy[i].tekst;
    }
    tabelaNazw += teksty;
    // The new table goes at the end, four-byte aligned; the directory entry points at it.
    QByteArray out = font;
    while (out.size() % 4)
        out.append('\0');
    const int wpis = 12 + 16 * name.wpis;
    put32(out, wpis + 8, quint32(out.size()));
    put32(out, wpis + 12, quint32(tabelaNazw.size()));
    out += tabelaNazw;
    return out;
}

// The stand-in with the vertical metrics and vendor of `wzor` (Tahoma Bold), scaled to its own em.
QByteArray zastepczaPogrubiona(const QByteArray& wzor)
{
    QFile plik(QString::fromLatin1(kPogrubionaZastepcza));
    if (!plik.open(QIODevice::ReadOnly))
        return {};
    QByteArray font = przemianowana(plik.readAll(), QStringLiteral("Tahoma"));
    const Tabela os2 = tabela(font, "OS/2"), hhea = tabela(font, "hhea"), head = tabela(font, "head");
    const Tabela os2W = tabela(wzor, "OS/2"), headW = tabela(wzor, "head");
    if (font.isEmpty() || os2.length < 78 || hhea.length < 10 || head.length < 20 || os2W.length < 78 || headW.length < 20)
        return {};
    const double skala = double(u16(font, head.offset + 18)) / std::max(1, int(u16(wzor, headW.offset + 18)));
    const auto q = [&](int v) { return quint16(std::lround(v * skala)); };
    const quint16 wysokosc = q(u16(wzor, os2W.offset + 74)), glebokosc = q(u16(wzor, os2W.offset + 76));
    put16(font, os2.offset + 62, u16(font, os2.offset + 62) & ~kUseTypoMetrics);
    // The same vendor as the regular face, so the two are one family and not two foundries.
    font.replace(os2.offset + 58, 4, wzor.mid(os2W.offset + 58, 4));
    put16(font, os2.offset + 74, wysokosc);
    put16(font, os2.offset + 76, glebokosc);
    put16(font, hhea.offset + 4, wysokosc);
    put16(font, hhea.offset + 6, quint16(-qint16(glebokosc)));
    put16(font, hhea.offset + 8, 0);
    return font;
}

// Registers one file (its data as Qt should measure it); the face's id, or -1. Each file once.
int registerFontFile(const QString& sciezka)
{
    static QHash<QString, int> zarejestrowane;
    const QString klucz = QFileInfo(sciezka).canonicalFilePath();
    if (klucz.isEmpty())
        return -1;
    if (auto it = zarejestrowane.constFind(klucz); it != zarejestrowane.constEnd())
        return *it;
    QFile plik(klucz);
    if (!plik.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray dane = plik.readAll();
    const Tabela head = tabela(dane, "head");
    const bool pogrubiona = head.length >= 46 && (u16(dane, head.offset + 44) & 1);
    QByteArray font = pogrubiona ? zastepczaPogrubiona(dane) : QByteArray();
    if (font.isEmpty())
        font = windowsLineMetrics(dane);
    const int id = QFontDatabase::addApplicationFontFromData(font);
    zarejestrowane.insert(klucz, id);
    return id;
}

} // namespace

int registerFontFolder(const QString& folder)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    QMutexLocker lock(&mutex());
    int ile = 0;
    const QDir dir(folder);
    for (const QString& plik : dir.entryList({QStringLiteral("tahoma*.ttf")}, QDir::Files, QDir::Name)) {
        const int id = registerFontFile(dir.filePath(plik));
        if (id < 0)
            continue;
        ++ile;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty() && tahomaFamily().isEmpty())
            tahomaFamily() = families.first();
    }
    return ile;
}

void registerFonts()
{
    {
        QMutexLocker lock(&mutex());
        if (registered() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return;
        registered() = true;
    }
    registerFontFolder(kWineFonts);
}

QString family(const QString& face)
{
    registerFonts();
    const QString f = face.trimmed();
    if (f.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0) {
        QMutexLocker lock(&mutex());
        return tahomaFamily().isEmpty() ? QStringLiteral("DejaVu Sans") : tahomaFamily();
    }
    if (f.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (f.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (f.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    if (!f.isEmpty() && QFontDatabase::hasFamily(f))
        return f;
    return QStringLiteral("DejaVu Sans");
}

// A text shaped as drawText shapes it: its glyph runs with the baseline at 0, and its width.
struct WinFont::Label {
    QList<QGlyphRun> runs;
    double width = 0;
    bool shaped = false; // false: only seen once, nothing kept yet
    // The glyphs' ink around the baseline's start, once a paint device measured it.
    mutable QRectF ink;
    mutable bool inkKnown = false;
};

// The characters U+0020 to U+017F (Latin with the Polish letters) as drawText sets each alone:
// its glyph's ink around the pen on the baseline and its advance. `simple`: one glyph of the
// font's own, which a text of such characters places at the sum of the advances before it.
struct WinFont::Glyph {
    QRectF ink;
    double advance = 0;
    bool known = false;
    bool simple = false;
};

struct WinFont::Glyphs {
    std::array<Glyph, 0x180> chars;
    QHash<QString, QRectF> shaped; // the ink around the baseline's start of texts of other characters
};

namespace {

// Where the painter puts a glyph: a coordinate in 1/64 dot, toward zero (QFixed).
double doPozycji(double v)
{
    return std::trunc(v * 64) / 64;
}

} // namespace

QRectF glyphInk(const QRawFont& font, quint32 glyph)
{
    static QHash<QRawFont, QHash<quint32, QRectF>> cache;
    if (cache.isEmpty()) // fonts belong to this application: dropped when it ends
        qAddPostRoutine([] { cache.clear(); });
    QHash<quint32, QRectF>& glyphs = cache[font];
    auto it = glyphs.constFind(glyph);
    if (it == glyphs.constEnd())
        it = glyphs.insert(glyph, font.pathForGlyph(glyph).boundingRect());
    return *it;
}

QRectF glyphRunInk(const QList<QGlyphRun>& runs, QPointF origin)
{
    QRectF ink;
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < std::min(glyphs.size(), positions.size()); ++i) {
            const QRectF g = glyphInk(font, glyphs.at(i));
            if (!g.isNull())
                ink |= g.translated(doPozycji(origin.x() + positions.at(i).x()),
                                    doPozycji(origin.y() + positions.at(i).y()));
        }
    }
    return ink;
}

struct WinFont::Recent {
    QHash<QString, Label> current;
    QHash<QString, Label> previous;
};

template <typename EmOf>
void WinFont::make(const QString& face, bool bold, bool italic, bool underline, EmOf emOf)
{
    font_.setFamilies({family(face)});
    font_.setBold(bold);
    font_.setItalic(italic);
    font_.setUnderline(underline);
    font_.setKerning(false);
    font_.setHintingPreference(QFont::PreferNoHinting);
    // Windows text calls form no ligatures ("fi" stays two letters, also for text extraction).
    font_.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
    const Metrics m = windowsMetrics(font_);
    pixelSize_ = std::max(1, emOf(m));
    font_.setPixelSize(pixelSize_);
    ascent_ = int(std::lround(double(m.ascent) * pixelSize_ / m.upem));
    descent_ = int(std::lround(double(m.descent) * pixelSize_ / m.upem));
    metrics_ = QFontMetricsF(font_);
    labels_ = std::make_shared<QHash<QString, Label>>();
    recent_ = std::make_shared<Recent>();
    glyphs_ = std::make_shared<Glyphs>();
}

WinFont::WinFont(const QString& face, double points, int dpi, bool bold, bool italic, bool underline)
{
    // As Windows: the em height in pixels is the point size at the page's resolution, rounded.
    make(face, bold, italic, underline, [&](const Metrics&) { return int(std::lround(points * dpi / 72.0)); });
}

WinFont WinFont::fromCellHeight(const QString& face, int cellDots, bool bold, bool italic, bool underline)
{
    WinFont f;
    f.make(face, bold, italic, underline, [&](const Metrics& m) {
        return int(std::lround(double(cellDots) * m.upem / (m.ascent + m.descent)));
    });
    return f;
}

const WinFont& WinFont::sharedCell(const QString& face, int cellDots, bool bold, bool italic)
{
    static std::map<std::tuple<QString, int, bool, bool>, WinFont> cache;
    const auto key = std::make_tuple(face, cellDots, bold, italic);
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.empty())
            qAddPostRoutine([] { cache.clear(); });
        it = cache.emplace(key, fromCellHeight(face, cellDots, bold, italic)).first;
    }
    return it->second;
}

const WinFont& WinFont::shared(const QString& face, double points, int dpi, bool bold)
{
    static std::map<std::tuple<QString, double, int, bool>, WinFont> cache;
    const auto key = std::make_tuple(face, points, dpi, bold);
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.empty()) // fonts belong to this application: dropped when it ends
            qAddPostRoutine([] { cache.clear(); });
        it = cache.emplace(key, WinFont(face, points, dpi, bold)).first;
    }
    return it->second;
}

double WinFont::width(const QString& text) const
{
    // Measuring alone keeps nothing: a wrapped line measures many pieces that are never drawn.
    const Recent& r = *recent_;
    if (auto it = r.current.constFind(text); it != r.current.constEnd() && it->shaped)
        return it->width;
    if (auto it = r.previous.constFind(text); it != r.previous.constEnd() && it->shaped)
        return it->width;
    // Characters that are glyphs of their own add up their advances, as the text's layout does.
    double w = 0;
    for (const QChar c : text) {
        const Glyph* g = alone(c);
        if (!g)
            return metrics_.horizontalAdvance(text);
        w += g->advance;
    }
    return w;
}

void WinFont::drawTop(QPainter& painter, double x, double y, const QString& text) const
{
    if (text.isEmpty())
        return;
    if (units::InkMeter::of(painter)) {
        measureTop(painter, x, y, text);
        return;
    }
    if (painter.font() != font_) // setting it anew costs a font look-up on every text
        painter.setFont(font_);
    if (const Label* l = recent(text)) {
        for (const QGlyphRun& run : l->runs)
            painter.drawGlyphRun(QPointF(x, y + ascent_), run);
        return;
    }
    painter.drawText(QPointF(x, y + ascent_), text);
}


namespace {
bool keepShapes = true;
}

void WinFont::setShapesKept(bool on)
{
    keepShapes = on;
}

bool WinFont::shapesKept()
{
    return keepShapes;
}

WinFont::Label WinFont::shape(const QString& text) const
{
    QTextLayout layout(text, font_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(std::numeric_limits<float>::max());
    layout.endLayout();
    Label l;
    l.shaped = true;
    l.width = metrics_.horizontalAdvance(text);
    for (QGlyphRun run : layout.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions)
            p.setY(p.y() - line.ascent());
        run.setPositions(positions);
        l.runs.append(run);
    }
    return l;
}

const WinFont::Label* WinFont::label(const QString& text) const
{
    if (!keepShapes)
        return nullptr;
    if (auto it = labels_->constFind(text); it != labels_->constEnd())
        return &*it;
    if (labels_->size() >= kLabels)
        return nullptr;
    return &*labels_->insert(text, shape(text));
}

const WinFont::Label* WinFont::recent(const QString& text) const
{
    // Control characters are left to drawText, which lays them out its own way.
    if (!keepShapes || std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20; }))
        return nullptr;
    Recent& r = *recent_;
    auto it = r.current.find(text);
    if (it == r.current.end()) {
        const auto old = r.previous.constFind(text);
        const bool seen = old != r.previous.constEnd();
        const Label l = seen ? *old : Label{};
        // Two generations: a text used again within the last kRecent texts stays, the rest ages out.
        if (r.current.size() >= kRecent)
            r.previous = std::exchange(r.current, {});
        it = r.current.insert(text, l);
        if (!seen) // a text met once (a form's number) is not worth shaping twice
            return nullptr;
    }
    if (!it->shaped)
        *it = shape(text);
    return &*it;
}

void WinFont::drawLabel(QPainter& painter, double x, double y, const QString& text) const
{
    if (text.isEmpty())
        return;
    const Label* l = label(text);
    if (!l) {
        drawTop(painter, x, y, text);
        return;
    }
    if (painter.font() != font_)
        painter.setFont(font_);
    if (units::InkMeter* meter = units::InkMeter::of(painter); meter && !decorated()) {
        meter->textInk(painter, labelInk(*l, QPointF(x, y + ascent_)));
        return;
    }
    for (const QGlyphRun& run : l->runs)
        painter.drawGlyphRun(QPointF(x, y + ascent_), run);
}

double WinFont::labelWidth(const QString& text) const
{
    const Label* l = label(text);
    return l ? l->width : width(text);
}

QRectF WinFont::labelInk(const Label& label, QPointF origin) const
{
    if (!label.inkKnown) {
        label.ink = glyphRunInk(label.runs, QPointF());
        label.inkKnown = true;
    }
    // The glyphs lie at whole 1/64 dots from the baseline's start: from a start at or after the
    // page's origin the painter moves them all alike.
    if (origin.x() >= 0 && origin.y() >= 0)
        return label.ink.translated(doPozycji(origin.x()), doPozycji(origin.y()));
    return glyphRunInk(label.runs, origin);
}

const WinFont::Glyph* WinFont::alone(QChar c) const
{
    const char16_t u = c.unicode();
    if (u < 0x20 || u >= glyphs_->chars.size() || (u >= 0x7F && u < 0xA0) || u == 0xAD)
        return nullptr;
    Glyph& g = glyphs_->chars[u];
    if (!g.known) {
        const Label l = shape(QString(c));
        g.known = true;
        g.simple = l.runs.size() == 1 && l.runs.front().glyphIndexes().size() == 1 &&
                   l.runs.front().positions().front() == QPointF();
        if (g.simple) {
            g.ink = glyphInk(l.runs.front().rawFont(), l.runs.front().glyphIndexes().front());
            g.advance = l.width;
        }
    }
    return g.simple ? &g : nullptr;
}

QRectF WinFont::baselineInk(const QString& text) const
{
    double x = 0;
    double left = std::numeric_limits<double>::max(), top = left, right = -left, bottom = -left;
    for (const QChar c : text) {
        const Glyph* g = alone(c);
        if (!g) {
            // Other texts are shaped, a few of them kept.
            QHash<QString, QRectF>& shaped = glyphs_->shaped;
            if (auto it = shaped.constFind(text); it != shaped.constEnd())
                return *it;
            if (shaped.size() >= kRecent)
                shaped.clear();
            return *shaped.insert(text, glyphRunInk(shape(text).runs, QPointF()));
        }
        if (!g->ink.isNull()) {
            left = std::min(left, x + g->ink.left());
            right = std::max(right, x + g->ink.right());
            top = std::min(top, g->ink.top());
            bottom = std::max(bottom, g->ink.bottom());
        }
        x += g->advance;
    }
    return left <= right ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
}

QRectF WinFont::textInk(const QString& text) const
{
    const QRectF ink = baselineInk(text);
    return ink.isNull() ? ink : ink.translated(0, ascent_);
}

bool WinFont::decorated() const
{
    return font_.underline() || font_.strikeOut() || font_.overline();
}

void WinFont::measureTop(QPainter& painter, double x, double y, const QString& text) const
{
    if (painter.font() != font_)
        painter.setFont(font_);
    // Lines under or through the text, and control characters, are drawn as the painter draws them.
    if (decorated() || std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20; })) {
        painter.drawText(QPointF(x, y + ascent_), text);
        return;
    }
    // A text drawTop has seen goes to the painter as kept glyphs, each at whole 1/64 dots (from a
    // start at or after the page's origin they all move alike); one it has not, as text, which the
    // painter starts at whole 1/64 dots across. What it has seen stays as it is: measuring is not
    // drawing.
    const QPointF o(x, y + ascent_);
    const Recent& r = *recent_;
    const bool kept = keepShapes && (r.current.contains(text) || r.previous.contains(text));
    QRectF ink;
    if (!kept)
        ink = baselineInk(text).translated(doPozycji(o.x()), o.y());
    else if (o.x() >= 0 && o.y() >= 0)
        ink = baselineInk(text).translated(doPozycji(o.x()), doPozycji(o.y()));
    else
        ink = glyphRunInk(shape(text).runs, o);
    units::InkMeter::of(painter)->textInk(painter, ink);
}

} // namespace fonts
