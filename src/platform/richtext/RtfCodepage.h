// Windows code pages as RTF names them (\ansicpg, \fcharset) and decoding of \'hh bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <map>

namespace richtext::detail {

constexpr int kDefaultCodepage = 1250;

// The code page of a font charset (\fcharsetN), or 0 when the charset does not name one
// (DEFAULT_CHARSET, SYMBOL_CHARSET, unknown values): then the document's code page applies.
int codepageForCharset(int charset);

// The charset RTF writers put next to a code page, for the font table.
int charsetForCodepage(int codepage);

// Decodes bytes of one code page; unknown code pages fall back to windows-1250.
class Decoder {
public:
    QString decode(const QByteArray& bytes, int codepage);

private:
    QStringDecoder* decoderFor(int codepage);
    std::map<int, QStringDecoder> m_decoders;
};

// The windows-1250 byte of a non-ASCII character, or -1 when cp1250 cannot represent it.
int cp1250Byte(char16_t c);

} // namespace richtext::detail
