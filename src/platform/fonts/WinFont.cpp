// Font registration and Windows cell metrics read from the font's OS/2 (or hhea) table.
#include "WinFont.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QRawFont>
#include <QtEndian>
#include <cmath>
#include <map>
#include <tuple>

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

} // namespace

void registerFonts()
{
    QMutexLocker lock(&mutex());
    if (registered() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    registered() = true;
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QDir(kWineFonts).filePath(QLatin1String(file)));
        if (id < 0)
            continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty() && tahomaFamily().isEmpty())
            tahomaFamily() = families.first();
    }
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
    return metrics_.horizontalAdvance(text);
}

void WinFont::drawTop(QPainter& painter, double x, double y, const QString& text) const
{
    if (text.isEmpty())
        return;
    painter.setFont(font_);
    painter.drawText(QPointF(x, y + ascent_), text);
}

} // namespace fonts
