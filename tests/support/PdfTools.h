// Reading printed PDF files in tests with the poppler and zbar tools: page count and size,
// the text of a page and the barcodes on a page.
#pragma once

#include <cmath>

#include <QProcess>
#include <QSize>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace pdftools {

inline QString uruchom(const QString& program, const QStringList& argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(120000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int liczbaStron(const QString& pdf)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(uruchom(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Size of a page in millimetres, rounded to whole millimetres.
inline QSize rozmiarStronyMm(const QString& pdf, int strona = 1)
{
    const QString info = uruchom(QStringLiteral("pdfinfo"),
                                 {QStringLiteral("-f"), QString::number(strona), QStringLiteral("-l"),
                                  QString::number(strona), pdf});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    if (!m.hasMatch())
        return {};
    const double mm = 25.4 / 72.0;
    return {int(std::lround(m.captured(1).toDouble() * mm)), int(std::lround(m.captured(2).toDouble() * mm))};
}

inline QString tekstStrony(const QString& pdf, int strona)
{
    return uruchom(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(strona),
                                                 QStringLiteral("-l"), QString::number(strona), pdf,
                                                 QStringLiteral("-")});
}

// The data of every barcode zbarimg finds on the page, rendered at `dpi`.
inline QStringList kodyStrony(const QString& pdf, int strona, const QString& folder, int dpi = 300)
{
    const QString baza = folder + QStringLiteral("/strona");
    uruchom(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QString::number(strona), QStringLiteral("-l"),
                                         QString::number(strona), QStringLiteral("-singlefile"), pdf, baza});
    const QString wyjscie =
        uruchom(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), baza + QStringLiteral(".png")});
    QStringList kody = wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& k : kody)
        k = k.trimmed();
    return kody;
}

} // namespace pdftools
