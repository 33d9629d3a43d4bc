// Real-tool checks of printed output, the one wrapper of the outside tools: page count and size
// (pdfinfo), text (pdftotext), a page rasterised (pdftoppm) and barcodes decoded from a picture
// or a page (zbarimg).
#pragma once

#include "support/WypisQString.h"

#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <ostream>

// Readable QStringList values in test failure messages.
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']'; }

namespace pdftools {

// Runs a program and returns its standard output; empty when it failed to start.
inline QByteArray run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return {};
    p.waitForFinished(120000);
    if (exitCode)
        *exitCode = p.exitCode();
    return p.readAllStandardOutput();
}

// The content streams of a PDF's pages holding text, inflated (a page's drawing, without dates
// and fonts): two drawings that print the same give the same streams.
inline QList<QByteArray> strumienieStron(const QByteArray& pdf)
{
    QList<QByteArray> out;
    for (qsizetype od = pdf.indexOf(">>\nstream\n"); od >= 0; od = pdf.indexOf(">>\nstream\n", od + 1)) {
        const qsizetype poczatek = od + 10, koniec = pdf.indexOf("\nendstream", poczatek);
        if (koniec < 0)
            break;
        if (pdf.at(poczatek) != 'x') // not a zlib stream
            continue;
        // qUncompress wants the inflated size (an upper bound will do) before the zlib stream.
        const QByteArray tresc = qUncompress(QByteArray::fromHex("01000000") + pdf.mid(poczatek, koniec - poczatek));
        if (tresc.contains(" Tj"))
            out << tresc;
    }
    return out;
}

inline int liczbaStron(const QString& pdf)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf})));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Size of a page in millimetres, rounded to whole millimetres.
inline QSize rozmiarStronyMm(const QString& pdf, int strona = 1)
{
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"),
                                               {QStringLiteral("-f"), QString::number(strona), QStringLiteral("-l"),
                                                QString::number(strona), pdf}));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    if (!m.hasMatch())
        return {};
    const double mm = 25.4 / 72.0;
    return {int(std::lround(m.captured(1).toDouble() * mm)), int(std::lround(m.captured(2).toDouble() * mm))};
}

// The text of the PDF (page `strona` only when one is given), laid out as on the page
// (pdftotext -layout) or in reading order.
inline QString pdfText(const QString& pdf, bool layout = false, int strona = 0)
{
    QStringList args;
    if (layout)
        args << QStringLiteral("-layout");
    if (strona > 0)
        args << QStringLiteral("-f") << QString::number(strona) << QStringLiteral("-l") << QString::number(strona);
    args << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pdf << QStringLiteral("-");
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), args));
}

// The text of one page (from 1), laid out as on the page.
inline QString tekstStrony(const QString& pdf, int strona) { return pdfText(pdf, true, strona); }

// One page (from 1) of the PDF at `dpi`, in grey levels or in colour; only the area in
// millimetres from the page's top-left corner when one is given.
inline QImage pdfPage(const QString& pdf, int dpi, int page = 1, bool colour = false, QSizeF areaMm = {})
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    QStringList args{QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
                     QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile")};
    if (!colour)
        args << QStringLiteral("-gray");
    if (!areaMm.isEmpty())
        args << QStringLiteral("-x") << QStringLiteral("0") << QStringLiteral("-y") << QStringLiteral("0")
             << QStringLiteral("-W") << QString::number(qRound(areaMm.width() * dpi / 25.4))
             << QStringLiteral("-H") << QString::number(qRound(areaMm.height() * dpi / 25.4));
    args << pdf << base;
    run(QStringLiteral("pdftoppm"), args);
    QImageReader::setAllocationLimit(0); // a 600-dpi page is larger than Qt's default limit
    return QImageReader(base + (colour ? QStringLiteral(".ppm") : QStringLiteral(".pgm"))).read();
}

// Every barcode zbarimg finds in the picture, as "TYPE:digits", in zbar's order; `options` go to
// zbarimg before the picture (e.g. "-Si25.min-length=4" for codes shorter than zbar's default).
inline QStringList zbar(const QImage& image, const QStringList& options = {})
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("codes.png"));
    image.save(file);
    const QString out = QString::fromUtf8(run(QStringLiteral("zbarimg"), QStringList{QStringLiteral("-q")} + options + QStringList{file}));
    QStringList codes = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& c : codes)
        c = c.trimmed();
    return codes;
}

// The data of every barcode zbarimg finds on page `strona` rendered at `dpi`, without the type.
inline QStringList kodyStrony(const QString& pdf, int strona, int dpi = 300)
{
    QStringList kody = zbar(pdfPage(pdf, dpi, strona));
    for (QString& k : kody)
        k = k.mid(k.indexOf(QLatin1Char(':')) + 1);
    return kody;
}

// How far (in pixels) the ink of a text line reaches above its capitals, for a line of `em`
// pixels that starts with accented capitals ("ŻŹŚĆŃ") and ends in "HH", the longest line in
// `box`: the flat top of the last "H" is the capitals' top; the highest ink left of the two "H" is
// measured against it. -1 when the box holds no ink.
inline int inkAboveCapitals(const QImage& image, const QRect& box, double em)
{
    const QRect b = box.intersected(image.rect());
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    const auto firstDarkRow = [&](int x0, int x1) {
        for (int y = b.top(); y <= b.bottom(); ++y)
            for (int x = std::max(x0, b.left()); x <= std::min(x1, b.right()); ++x)
                if (dark(x, y))
                    return y;
        return -1;
    };
    int right = -1;
    for (int x = b.right(); x >= b.left() && right < 0; --x)
        for (int y = b.top(); y <= b.bottom() && right < 0; ++y)
            if (dark(x, y))
                right = x;
    if (right < 0)
        return -1;
    const int capTop = firstDarkRow(right - int(0.5 * em), right);
    const int highest = firstDarkRow(b.left(), right - int(1.5 * em));
    return highest < 0 ? -1 : capTop - highest;
}


} // namespace pdftools
