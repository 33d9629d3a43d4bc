// Polish collation and case-insensitive LIKE for SQLite, on ICU through QCollator.
#include "platform/jet/JetFunctions.h"

#include <QCollator>
#include <QLocale>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace jet::functions {

namespace {

class PolishOrder {
public:
    PolishOrder() : m_collator(QLocale(QLocale::Polish, QLocale::Poland))
    {
        m_collator.setCaseSensitivity(Qt::CaseInsensitive);
        m_collator.setNumericMode(false);
        m_collator.setIgnorePunctuation(false);
    }

    int compare(QStringView a, QStringView b) const
    {
        const int r = m_collator.compare(a, b);
        if (r != 0)
            return r < 0 ? -1 : 1;
        // ICU also calls some different texts equal (ignorable characters, accents beyond
        // Polish letters at this strength): order those by their case-folded text so that only
        // texts equal ignoring case compare equal and the order stays total.
        return tieBreak(a, b);
    }

    // The same order for the UTF-8 texts SQLite hands over. Sorting a list compares the same
    // few texts (names of a practice's doctors) thousands of times: their ICU sort keys are
    // kept, so most comparisons are a byte comparison of two keys.
    int compareUtf8(const char* a, int na, const char* b, int nb) const
    {
        const QCollatorSortKey ka = key(a, na);
        const QCollatorSortKey kb = key(b, nb);
        const int r = ka.compare(kb);
        if (r != 0)
            return r < 0 ? -1 : 1;
        return tieBreak(QString::fromUtf8(a, na), QString::fromUtf8(b, nb));
    }

private:
    static int tieBreak(QStringView a, QStringView b)
    {
        const int f = a.toString().toCaseFolded().compare(b.toString().toCaseFolded());
        return f < 0 ? -1 : (f > 0 ? 1 : 0);
    }

    QCollatorSortKey key(const char* p, int n) const
    {
        const std::string_view text(p, size_t(n));
        const auto it = m_keys.find(text);
        if (it != m_keys.end())
            return it->second;
        if (m_keys.size() >= 4096)
            m_keys.clear(); // a bound on memory; the keys are made again as needed
        QCollatorSortKey k = m_collator.sortKey(QString::fromUtf8(p, n));
        m_keys.emplace(std::string(text), k);
        return k;
    }

    // Looks texts up without copying them first.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    QCollator m_collator;
    // One connection's collation runs on one thread at a time.
    mutable std::unordered_map<std::string, QCollatorSortKey, Hash, std::equal_to<>> m_keys;
};

QString textOf(sqlite3_value* v)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(p, sqlite3_value_bytes(v));
}

int collate(void* ctx, int n1, const void* p1, int n2, const void* p2)
{
    // Equal bytes are equal texts: the common case when a list is sorted by a name it
    // holds many times.
    if (n1 == n2 && std::memcmp(p1, p2, size_t(n1)) == 0)
        return 0;
    // Prescription numbers are digits only, and digits sort as their bytes do: no sort key
    // needed (a data file holds hundreds of thousands of different numbers, too many to keep
    // their keys).
    const auto* a = static_cast<const unsigned char*>(p1);
    const auto* b = static_cast<const unsigned char*>(p2);
    auto digits = [](const unsigned char* p, int n) { return std::all_of(p, p + n, [](unsigned char c) { return c >= '0' && c <= '9'; }); };
    if (digits(a, n1) && digits(b, n2)) {
        const int r = std::memcmp(a, b, size_t(std::min(n1, n2)));
        if (r != 0)
            return r < 0 ? -1 : 1;
        return n1 < n2 ? -1 : (n1 > n2 ? 1 : 0);
    }
    const auto* order = static_cast<const PolishOrder*>(ctx);
    return order->compareUtf8(static_cast<const char*>(p1), n1, static_cast<const char*>(p2), n2);
}

void destroyOrder(void* ctx) { delete static_cast<PolishOrder*>(ctx); }

// A pattern with the bytes it was parsed from, kept with the statement.
struct ParsedLike {
    QByteArray pattern;
    QByteArray escape;
    LikePattern parsed;
};

bool sameBytes(const QByteArray& kept, sqlite3_value* v)
{
    const int n = sqlite3_value_bytes(v);
    return kept.size() == n && std::memcmp(kept.constData(), sqlite3_value_text(v), size_t(n)) == 0;
}

QByteArray bytesOf(sqlite3_value* v)
{
    return QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    }
    // The pattern is parsed and case-folded once per statement, not once per row: SQLite keeps
    // it with the pattern argument for as long as that argument stays the same. A row then
    // costs a byte comparison of the pattern and the match itself.
    auto* kept = static_cast<ParsedLike*>(sqlite3_get_auxdata(ctx, 0));
    if (!kept || !sameBytes(kept->pattern, argv[0]) ||
        (argc == 3 ? !sameBytes(kept->escape, argv[2]) : !kept->escape.isEmpty())) {
        const QByteArray escape = argc == 3 ? bytesOf(argv[2]) : QByteArray();
        if (argc == 3 && QString::fromUtf8(escape).toUcs4().size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        const QByteArray pattern = bytesOf(argv[0]);
        auto* nowy = new ParsedLike{pattern, escape, LikePattern(QString::fromUtf8(pattern), QString::fromUtf8(escape))};
        sqlite3_set_auxdata(ctx, 0, nowy, [](void* p) { delete static_cast<ParsedLike*>(p); });
        kept = static_cast<ParsedLike*>(sqlite3_get_auxdata(ctx, 0));
        if (!kept) { // SQLite could not keep it (out of memory): it has been freed already
            sqlite3_result_int(ctx, like(QString::fromUtf8(pattern), textOf(argv[1]), QString::fromUtf8(escape)) ? 1 : 0);
            return;
        }
    }
    sqlite3_result_int(ctx, kept->parsed.matches(reinterpret_cast<const char*>(sqlite3_value_text(argv[1])),
                                                 sqlite3_value_bytes(argv[1])) ? 1 : 0);
}

void caseFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const bool upper = sqlite3_user_data(ctx) != nullptr;
    const QString s = textOf(argv[0]);
    const QByteArray out = (upper ? s.toUpper() : s.toLower()).toUtf8();
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

} // namespace

int comparePolish(const QString& a, const QString& b)
{
    static thread_local const PolishOrder order;
    return order.compare(a, b);
}

bool like(const QString& pattern, const QString& text, const QString& escape)
{
    return LikePattern(pattern, escape).matches(text);
}

LikePattern::LikePattern(const QString& pattern, const QString& escape)
{
    const QList<uint> p = pattern.toCaseFolded().toUcs4();
    const QList<uint> e = escape.toCaseFolded().toUcs4();
    const bool hasEscape = e.size() == 1;
    m_parts.reserve(size_t(p.size()));
    for (qsizetype i = 0; i < p.size(); ++i) {
        const char32_t c = p[i];
        if (hasEscape && c == e[0] && i + 1 < p.size())
            m_parts.push_back({Literal, char32_t(p[++i])});
        else if (c == U'%')
            m_parts.push_back({Many, 0});
        else if (c == U'_')
            m_parts.push_back({One, 0});
        else
            m_parts.push_back({Literal, c});
    }
}

bool LikePattern::matches(const QString& text) const
{
    const QByteArray utf8 = text.toUtf8();
    return matches(utf8.constData(), utf8.size());
}

bool LikePattern::matches(const char* utf8, qsizetype size) const
{
    // The text case-folded code point by code point into a buffer kept between calls: the
    // match runs once per row, so it must not allocate.
    static thread_local std::vector<char32_t> s;
    s.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    const auto* end = p + size;
    while (p < end) {
        char32_t c = *p++;
        int more = 0;
        if (c >= 0xF0 && c < 0xF8) {
            c &= 0x07;
            more = 3;
        } else if (c >= 0xE0) {
            c &= 0x0F;
            more = 2;
        } else if (c >= 0xC0) {
            c &= 0x1F;
            more = 1;
        } else if (c >= 0x80) {
            c = 0xFFFD; // a stray continuation byte
        }
        for (; more > 0 && p < end && (*p & 0xC0) == 0x80; --more)
            c = (c << 6) | (*p++ & 0x3F);
        if (more > 0)
            c = 0xFFFD;
        s.push_back(c < 0x80 ? (c >= 'A' && c <= 'Z' ? c + 32 : c) : QChar::toCaseFolded(c));
    }
    const std::vector<Part>& parts = m_parts;
    // Wildcard match that backtracks only to the last '%': linear enough for our texts.
    size_t pi = 0, si = 0, starP = size_t(-1), starS = 0;
    const size_t pn = parts.size(), sn = s.size();
    while (si < sn) {
        if (pi < pn && (parts[pi].kind == One || (parts[pi].kind == Literal && parts[pi].ch == s[si]))) {
            ++pi;
            ++si;
        } else if (pi < pn && parts[pi].kind == Many) {
            starP = pi++;
            starS = si;
        } else if (starP != size_t(-1)) {
            pi = starP + 1;
            si = ++starS;
        } else {
            return false;
        }
    }
    while (pi < pn && parts[pi].kind == Many)
        ++pi;
    return pi == pn;
}

QString install(sqlite3* handle)
{
    auto* order = new PolishOrder;
    int rc = sqlite3_create_collation_v2(handle, "PL", SQLITE_UTF8, order, collate, destroyOrder);
    if (rc != SQLITE_OK) {
        delete order; // not taken over on failure
        return QString::fromUtf8(sqlite3_errmsg(handle));
    }
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    static int upperTag = 1;
    for (int args : {2, 3}) {
        rc = sqlite3_create_function_v2(handle, "like", args, flags, nullptr, likeFunction, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return QString::fromUtf8(sqlite3_errmsg(handle));
    }
    const struct {
        const char* name;
        void* upper;
    } caseFunctions[] = {{"upper", &upperTag}, {"lower", nullptr}, {"ucase", &upperTag}, {"lcase", nullptr}};
    for (const auto& f : caseFunctions) {
        rc = sqlite3_create_function_v2(handle, f.name, 1, flags, f.upper, caseFunction, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return QString::fromUtf8(sqlite3_errmsg(handle));
    }
    return {};
}

} // namespace jet::functions
