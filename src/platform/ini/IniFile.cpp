// Settings file with the old private-profile semantics; see IniFile.h.
#include "platform/ini/IniFile.h"

#include "platform/shell/SafeFile.h"

#include <QFile>
#include <QStringDecoder>

#include <cctype>
#include <limits>
#include <optional>

namespace ini {

namespace {

// The old routines returned at most this many characters of a value.
constexpr qsizetype kMaxValueLength = 2047;

struct Line {
    QString text;
    QString eol; // "\r\n", "\n", or "" for a last line without a line end
};

struct Document {
    bool exists = false;
    bool readable = false;
    QList<Line> lines;
    QString eol = QStringLiteral("\n"); // used for lines we add
};

QString decode(QByteArray bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    if (bytes.startsWith(bom))
        bytes.remove(0, bom.size());
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // Settings files written in code page 1250 (by Windows builds) are not valid UTF-8.
    QStringDecoder cp1250("windows-1250");
    if (cp1250.isValid())
        return cp1250.decode(bytes);
    return QString::fromLatin1(bytes);
}

Document load(const QString& path)
{
    Document doc;
    QFile f(path);
    if (!f.exists())
        return doc;
    doc.exists = true;
    if (!f.open(QIODevice::ReadOnly))
        return doc;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return doc;
    doc.readable = true;

    const QString text = decode(bytes);
    qsizetype start = 0;
    bool sawCrLf = false;
    while (start < text.size()) {
        const qsizetype nl = text.indexOf(QLatin1Char('\n'), start);
        Line line;
        if (nl < 0) {
            line.text = text.mid(start);
            start = text.size();
        } else {
            qsizetype end = nl;
            if (end > start && text.at(end - 1) == QLatin1Char('\r')) {
                --end;
                line.eol = QStringLiteral("\r\n");
                sawCrLf = true;
            } else {
                line.eol = QStringLiteral("\n");
            }
            line.text = text.mid(start, end - start);
            start = nl + 1;
        }
        doc.lines.append(line);
    }
    if (sawCrLf)
        doc.eol = QStringLiteral("\r\n");
    return doc;
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The name of a section header line, or nothing when the line is not one.
std::optional<QString> sectionName(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        close = t.size();
    return t.mid(1, close - 1).trimmed();
}

// For a "key=value" line: the position of '='; -1 for comments, blank and other lines.
qsizetype equalsPos(const QString& line)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return -1;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0 || line.left(eq).trimmed().isEmpty())
        return -1;
    return eq;
}

struct Location {
    qsizetype firstSection = -1; // header line of the first matching section
    qsizetype key = -1;          // line of the first matching key
};

Location locate(const Document& doc, const QString& section, const QString& key)
{
    Location loc;
    const QString wantSection = section.trimmed();
    const QString wantKey = key.trimmed();
    bool inSection = false;
    for (qsizetype i = 0; i < doc.lines.size(); ++i) {
        const QString& text = doc.lines.at(i).text;
        if (const auto name = sectionName(text)) {
            inSection = sameName(*name, wantSection);
            if (inSection && loc.firstSection < 0)
                loc.firstSection = i;
            continue;
        }
        if (!inSection || wantKey.isEmpty())
            continue;
        const qsizetype eq = equalsPos(text);
        if (eq >= 0 && sameName(QStringView(text).left(eq).trimmed(), wantKey)) {
            loc.key = i;
            break;
        }
    }
    return loc;
}

std::optional<QString> rawValue(const Document& doc, const QString& section, const QString& key)
{
    const Location loc = locate(doc, section, key);
    if (loc.key < 0)
        return std::nullopt;
    const QString& text = doc.lines.at(loc.key).text;
    return text.mid(text.indexOf(QLatin1Char('=')) + 1);
}

QString cleanValue(const QString& raw)
{
    QString v = raw.trimmed();
    if (v.size() >= 2) {
        const QChar first = v.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && v.back() == first)
            v = v.mid(1, v.size() - 2);
    }
    return v.left(kMaxValueLength);
}

// Decimal with an optional sign, or hexadecimal after "0x"/"0X"/"$". Hexadecimal takes any
// 32-bit pattern ("$FFFFFFFF" is -1): settings files written on Windows hold such values.
std::optional<int> parseInteger(const QString& value)
{
    const QString t = value.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    QStringView digits(t);
    int base = 10;
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        digits = digits.mid(2);
        base = 16;
    } else if (digits.startsWith(QLatin1Char('$'))) {
        digits = digits.mid(1);
        base = 16;
    }
    if (digits.isEmpty())
        return std::nullopt;
    bool ok = false;
    if (base == 16) {
        for (const QChar c : digits) {
            const char16_t u = c.unicode();
            if (u >= 128 || !std::isxdigit(static_cast<unsigned char>(u)))
                return std::nullopt;
        }
        const qulonglong u = digits.toULongLong(&ok, 16);
        if (!ok || u > std::numeric_limits<quint32>::max())
            return std::nullopt;
        return static_cast<int>(static_cast<quint32>(u));
    }
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const QChar c = digits.at(i);
        const bool sign = i == 0 && (c == QLatin1Char('+') || c == QLatin1Char('-'));
        if (!sign && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return std::nullopt;
    }
    const int n = digits.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return n;
}

bool save(const QString& path, const Document& doc)
{
    QString text;
    for (const Line& line : doc.lines)
        text += line.text + line.eol;
    // A settings file may hold passwords: a new one is for its owner only. An existing file keeps
    // the permissions its owner gave it.
    return shell::writeFile(path, text.toUtf8(), doc.exists ? shell::FileAccess::Default : shell::FileAccess::OwnerOnly)
        .ok();
}

bool setValue(Document& doc, const QString& section, const QString& key, const QString& value)
{
    const QString name = key.trimmed();
    const QString sectionTitle = section.trimmed();
    if (name.isEmpty() || sectionTitle.isEmpty())
        return false;
    // A line break would split the value into lines of their own.
    QString v = value;
    v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));

    if (doc.exists && !doc.readable)
        return false; // never replace a file we could not read with a near-empty one

    const Location loc = locate(doc, sectionTitle, name);
    if (loc.key >= 0) {
        // Keep the line up to where the old value starts (indentation, key spelling, blanks).
        QString& text = doc.lines[loc.key].text;
        qsizetype start = text.indexOf(QLatin1Char('=')) + 1;
        while (start < text.size() && (text.at(start) == QLatin1Char(' ') || text.at(start) == QLatin1Char('\t')))
            ++start;
        text = text.left(start) + v;
        return true;
    }

    auto insertAt = [&doc](qsizetype at, const QString& text) {
        // The line before the new one needs a line end if it was the last one without one.
        if (at > 0 && doc.lines[at - 1].eol.isEmpty())
            doc.lines[at - 1].eol = doc.eol;
        doc.lines.insert(at, Line{text, doc.eol});
    };
    const QString keyLine = name + QLatin1Char('=') + v;

    if (loc.firstSection >= 0) {
        qsizetype end = loc.firstSection + 1;
        while (end < doc.lines.size() && !sectionName(doc.lines.at(end).text))
            ++end;
        qsizetype at = end;
        while (at > loc.firstSection + 1 && doc.lines.at(at - 1).text.trimmed().isEmpty())
            --at;
        insertAt(at, keyLine);
        return true;
    }

    // A new section goes at the end of the file, apart from what comes before it.
    if (!doc.lines.isEmpty() && !doc.lines.back().text.trimmed().isEmpty())
        insertAt(doc.lines.size(), QString());
    insertAt(doc.lines.size(), QLatin1Char('[') + sectionTitle + QLatin1Char(']'));
    insertAt(doc.lines.size(), keyLine);
    return true;
}

} // namespace

IniFile::IniFile(const QString& path) : m_path(path) {}

QString IniFile::path() const { return m_path; }

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    return IniDocument(m_path).readString(section, key, def);
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const
{
    return IniDocument(m_path).readInteger(section, key, def);
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const
{
    return IniDocument(m_path).readBool(section, key, def);
}

bool IniFile::valueExists(const QString& section, const QString& key) const
{
    return IniDocument(m_path).valueExists(section, key);
}

bool IniFile::sectionExists(const QString& section) const
{
    return IniDocument(m_path).sectionExists(section);
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    IniDocument doc(m_path);
    return doc.writeString(section, key, value) && doc.save();
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

struct IniDocument::Text {
    Document doc;
};

IniDocument::IniDocument(const QString& path) : m_path(path), m_text(std::make_unique<Text>(Text{load(path)})) {}
IniDocument::~IniDocument() = default;
IniDocument::IniDocument(IniDocument&&) noexcept = default;
IniDocument& IniDocument::operator=(IniDocument&&) noexcept = default;

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const
{
    const auto raw = rawValue(m_text->doc, section, key);
    if (!raw)
        return std::nullopt;
    return cleanValue(*raw);
}

QString IniDocument::readString(const QString& section, const QString& key, const QString& def) const
{
    return value(section, key).value_or(def);
}

int IniDocument::readInteger(const QString& section, const QString& key, int def) const
{
    const auto v = value(section, key);
    return v ? parseInteger(*v).value_or(def) : def;
}

bool IniDocument::readBool(const QString& section, const QString& key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

bool IniDocument::valueExists(const QString& section, const QString& key) const
{
    return rawValue(m_text->doc, section, key).has_value();
}

bool IniDocument::sectionExists(const QString& section) const
{
    return locate(m_text->doc, section, QString()).firstSection >= 0;
}

bool IniDocument::writeString(const QString& section, const QString& key, const QString& value)
{
    return setValue(m_text->doc, section, key, value);
}

bool IniDocument::save() const
{
    const Document& doc = m_text->doc;
    return !(doc.exists && !doc.readable) && ini::save(m_path, doc);
}

} // namespace ini
