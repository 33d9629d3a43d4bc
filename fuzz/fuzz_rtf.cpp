// The RTF reader: any text is read without harm, and read -> write -> read settles: the document
// read from the first writing and the one read from the second have the same text and runs.
#include "FuzzSupport.h"
#include "platform/richtext/Rtf.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>
#include <cstdlib>

namespace {

// The document as plain values: per paragraph its alignment and indents (in twips, as stored)
// and its runs of equal formatting with their text.
QString summary(const QTextDocument& doc)
{
    auto twips = [](double v) { return QString::number(std::lround(v * 20)); };
    QString out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        Qt::Alignment align = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (align == Qt::AlignLeading)
            align = Qt::AlignLeft;
        out += QStringLiteral("\n[para align=%1 left=%2 right=%3 first=%4 before=%5 after=%6]")
                   .arg(int(align))
                   .arg(twips(bf.leftMargin() + bf.indent() * doc.indentWidth()), twips(bf.rightMargin()),
                        twips(bf.textIndent()), twips(bf.topMargin()), twips(bf.bottomMargin()));
        QString last;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid() || f.text().isEmpty())
                continue;
            const QTextCharFormat cf = f.charFormat();
            QString color = QStringLiteral("auto");
            if (cf.hasProperty(QTextFormat::ForegroundBrush) && cf.foreground().style() != Qt::NoBrush)
                color = cf.foreground().color().name();
            double points = cf.hasProperty(QTextFormat::FontPointSize) ? cf.fontPointSize() : 0;
            const QString run = QStringLiteral("{%1 b=%2 i=%3 u=%4 s=%5 v=%6 c=%7 pt=%8} ")
                                    .arg(cf.fontFamilies().toStringList().value(0))
                                    .arg(cf.fontWeight() >= QFont::DemiBold)
                                    .arg(cf.fontItalic())
                                    .arg(cf.fontUnderline())
                                    .arg(cf.fontStrikeOut())
                                    .arg(int(cf.verticalAlignment()))
                                    .arg(color)
                                    .arg(std::lround(points * 2));
            if (run != last)
                out += QLatin1Char('\n') + run;
            last = run;
            out += f.text();
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Stamps are stored as text; bytes beyond ASCII come in as Latin-1, as from an old file.
    const QString rtf = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)richtext::isRtf(rtf);
    (void)richtext::toPlainText(rtf);

    QTextDocument first;
    richtext::readRtf(rtf, &first);
    const QString written1 = richtext::toRtf(&first);
    fuzz::check(richtext::isRtf(written1), "written text is not RTF", written1);

    QTextDocument second;
    richtext::readRtf(written1, &second);
    const QString written2 = richtext::toRtf(&second);
    QTextDocument third;
    richtext::readRtf(written2, &third);

    const QString a = summary(second), b = summary(third);
    if (a != b)
        fuzz::fail("second and third reading differ",
                   QStringLiteral("first writing:\n") + written1 + QStringLiteral("\nsecond writing:\n") + written2
                       + QStringLiteral("\nsecond reading:") + a + QStringLiteral("\nthird reading:") + b);
    fuzz::check(written2 == richtext::toRtf(&third), "writing is not stable", written2);
    return 0;
}
