// Code page tables for the RTF reader and writer.
#include "RtfCodepage.h"

#include <QHash>

namespace richtext::detail {

// Translates between RTF font charsets, code page numbers and Qt's converter names, and converts
// bytes to text and windows-1250 characters back to bytes. One switch holds the charset table, and
// the reverse lookup searches it, so the two directions share their pairs. Decoding asks for a
// converter by code page number; it is created on first request and kept in the Decoder, with
// windows-1250 and finally Latin-1 as fallbacks.
int codepageForCharset(int charset)
{
    switch (charset) {
    case 0: return 1252;    // ANSI
    case 77: return 10000;  // Mac Roman
    case 128: return 932;   // Shift-JIS
    case 129: return 949;   // Hangul
    case 134: return 936;   // GB2312
    case 136: return 950;   // Big5
    case 161: return 1253;  // Greek
    case 162: return 1254;  // Turkish
    case 163: return 1258;  // Vietnamese
    case 177: return 1255;  // Hebrew
    case 178: return 1256;  // Arabic
    case 186: return 1257;  // Baltic
    case 204: return 1251;  // Cyrillic
    case 222: return 874;   // Thai
    case 238: return 1250;  // Central European
    case 254: return 437;   // PC 437
    default: return 0;
    }
}

int charsetForCodepage(int codepage)
{
    // The list has to repeat the case labels above: a charset missing here is not found in
    // reverse.
    for (int charset : {0, 77, 128, 129, 134, 136, 161, 162, 163, 177, 178, 186, 204, 222, 238, 254})
        if (codepageForCharset(charset) == codepage)
            return charset;
    // Charset 1 maps back to 0, so 65001, which has no charset here, leaves the choice to the
    // document's code page.
    return 1;
}

static QString codepageName(int codepage)
{
    switch (codepage) {
    case 932: return QStringLiteral("Shift_JIS");
    case 936: return QStringLiteral("GBK");
    case 949: return QStringLiteral("windows-949");
    case 950: return QStringLiteral("Big5");
    case 437: case 850: case 852: case 866: return QStringLiteral("IBM%1").arg(codepage);
    case 10000: return QStringLiteral("macintosh");
    case 65001: return QStringLiteral("UTF-8");
    default: return QStringLiteral("windows-%1").arg(codepage);
    }
}

QStringDecoder* Decoder::decoderFor(int codepage)
{
    auto it = m_decoders.find(codepage);
    if (it == m_decoders.end()) {
        // Stateless keeps half a double-byte character at the end of one call from leaking into
        // the next.
        QStringDecoder d(codepageName(codepage).toLatin1().constData(), QStringConverter::Flag::Stateless);
        // Invalid converters are stored too, so an unknown name is looked up once. Map nodes do
        // not move, so returned pointers survive later insertions.
        it = m_decoders.emplace(codepage, std::move(d)).first;
    }
    return it->second.isValid() ? &it->second : nullptr;
}

QString Decoder::decode(const QByteArray& bytes, int codepage)
{
    QStringDecoder* d = decoderFor(codepage);
    if (!d && codepage != kDefaultCodepage)
        d = decoderFor(kDefaultCodepage);
    if (!d)
        return QString::fromLatin1(bytes);
    return d->decode(bytes);
}

int cp1250Byte(char16_t c)
{
    // Built once from the decoder itself, so reading and writing always agree.
    static const QHash<char16_t, int> table = [] {
        QHash<char16_t, int> t;
        QStringDecoder d("windows-1250", QStringConverter::Flag::Stateless);
        if (!d.isValid())
            return t;
        // Byte 0x80 decodes to U+20AC, for example, so that character is stored with 128.
        for (int b = 0x80; b <= 0xff; ++b) {
            const QString s = d.decode(QByteArray(1, char(b)));
            if (s.size() == 1 && s.at(0) != QChar::ReplacementCharacter && s.at(0).unicode() >= 0xa0)
                t.insert(s.at(0).unicode(), b);
        }
        return t;
    }();
    return table.value(c, -1);
}

} // namespace richtext::detail
