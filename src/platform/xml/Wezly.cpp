// Node-by-node reading over libxml2's SAX2 push parser: each chunk of the stream is parsed into a
// queue of events (start, end, text, CDATA, comment, instruction), which the walk hands out one by
// one. Nothing of a node outlives the next step, so memory stays at one chunk's events.
#include "platform/xml/Wezly.h"

#include <QIODevice>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace xml {

namespace {

enum class Rodzaj : unsigned char { Start, Koniec, Tekst, CData, Komentarz, Instrukcja };

struct Zdarzenie {
    Rodzaj rodzaj;
    int wiersz;
    qsizetype od, dlugosc;        // name or text in the event bytes
    qsizetype atrybutyOd, atrybutyIle; // attribute entries (name, value) in the event's list
    bool ciag = false;            // CDATA that goes on from the event before (given in pieces)
};

struct Fragment {
    qsizetype od, dlugosc;
};

constexpr int kPorcja = 64 * 1024;


QString naTekst(QByteArrayView w)
{
    // Most values (prescription numbers) are plain ASCII, which needs no UTF-8 decoding.
    for (const char c : w)
        if (static_cast<unsigned char>(c) >= 0x80)
            return QString::fromUtf8(w);
    return QString::fromLatin1(w);
}

bool bialy(QByteArrayView t)
{
    for (const char c : t)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    return true;
}

} // namespace

struct Wezly::Stan {
    QIODevice* zrodlo = nullptr;
    xmlParserCtxtPtr p = nullptr;
    xmlSAXHandler sax{};
    bool wejscieSkonczone = false;
    bool doctype = false;
    // Any fault the parser reported, also those it reports without clearing its well-formed flag
    // (an encoder error halts it with the flag still set), and whether it reached the document's end.
    bool blad = false;
    bool koniecDokumentu = false;

    std::vector<Zdarzenie> zdarzenia;
    size_t pozycja = 0;               // the next event to hand out
    std::vector<char> bajty;          // names, texts and attribute values of the queued events
    std::vector<Fragment> atrybuty;   // name, value, name, value...
    Zdarzenie biezacy{};              // the element just handed out
    std::string nazwaBiezacego;       // its name, kept when the queue is refilled
    QByteArray porcja;

    Rodzaj ostatni = Rodzaj::Koniec;  // of the last event queued, also in an earlier chunk

    Wezly::Przekroczenie przekroczenie = Wezly::Przekroczenie::Brak;
    int wierszPrzekroczenia = 0;
    std::vector<int> deklaracje;      // namespace declarations of each open element
    int wZasiegu = 0;                 // their sum
    // The start tag the parser holds back until its end has come, counted as it grows: its
    // place in the stream, how much of it was read, and its "=" outside quoted values.
    struct Znacznik {
        unsigned long od = ULONG_MAX;
        qsizetype przeczytane = 0;
        xmlChar cudzyslow = 0;
        int atrybuty = 0;
    } znacznik;

    Stan() {}
    void dodaj(const Zdarzenie& z)
    {
        zdarzenia.push_back(z);
        ostatni = z.rodzaj;
    }
    qsizetype rozmiar() const { return qsizetype(bajty.size()); }
    void dopiszBajty(const char* t, qsizetype n) { bajty.insert(bajty.end(), t, t + n); }
    void dopiszBajty(const xmlChar* t) { dopiszBajty(reinterpret_cast<const char*>(t), qsizetype(std::strlen(reinterpret_cast<const char*>(t)))); }

    Fragment dopisz(const char* t, qsizetype n)
    {
        const Fragment f{rozmiar(), n};
        dopiszBajty(t, n);
        return f;
    }
    Fragment dopiszNazwe(const xmlChar* prefiks, const xmlChar* nazwa)
    {
        const qsizetype od = rozmiar();
        if (prefiks) {
            dopiszBajty(prefiks);
            bajty.push_back(':');
        }
        dopiszBajty(nazwa);
        return {od, rozmiar() - od};
    }
    QByteArrayView widok(qsizetype od, qsizetype dlugosc) const { return QByteArrayView(bajty.data() + od, dlugosc); }
    int wiersz() const { return p && p->input ? p->input->line : 0; }
    // Whether the stream may still be well-formed.
    bool dobry() const { return p && p->wellFormed && !blad && !doctype && przekroczenie == Wezly::Przekroczenie::Brak; }

    void przekrocz(Wezly::Przekroczenie co, int w)
    {
        if (przekroczenie == Wezly::Przekroczenie::Brak) {
            przekroczenie = co;
            wierszPrzekroczenia = w;
        }
        xmlStopParser(p);
    }
    // A start tag of many attributes is parsed only when its end has come, and then costs the
    // square of their number: one still waiting is refused once it holds too many.
    void sprawdzOczekujacyZnacznik()
    {
        const xmlParserInputPtr we = p->input;
        if (p->instate != XML_PARSER_START_TAG || !we || !we->base || !we->cur || !we->end) {
            znacznik.od = ULONG_MAX;
            return;
        }
        const unsigned long od = we->consumed + static_cast<unsigned long>(we->cur - we->base);
        if (od != znacznik.od)
            znacznik = Znacznik{od};
        // The parser's buffer holds UTF-8 whatever the file's encoding.
        for (const xmlChar* c = we->cur + znacznik.przeczytane; c < we->end; ++c) {
            if (znacznik.cudzyslow) {
                if (*c == znacznik.cudzyslow)
                    znacznik.cudzyslow = 0;
            } else if (*c == '"' || *c == '\'') {
                znacznik.cudzyslow = *c;
            } else if (*c == '=') {
                ++znacznik.atrybuty;
            }
        }
        znacznik.przeczytane = we->end - we->cur;
        if (znacznik.atrybuty > Wezly::MaksAtrybutow)
            przekrocz(Wezly::Przekroczenie::Atrybuty, we->line);
    }

    // The parser's messages outside a context (the encoder's, the input buffer's) are faults of
    // this parse: they come while it runs, in this thread.
    static void bladOgolny(void* stan, const char*, ...) { static_cast<Stan*>(stan)->blad = true; }
    static void bladOgolnyStrukturalny(void* stan, xmlErrorPtr e)
    {
        if (e && e->level >= XML_ERR_ERROR)
            static_cast<Stan*>(stan)->blad = true;
    }
    // While the parser works for this state, its context-free messages come here.
    class Przechwyt {
    public:
        explicit Przechwyt(Stan* s)
            : m_kontekst(xmlGenericErrorContext), m_funkcja(xmlGenericError),
              m_kontekstS(xmlStructuredErrorContext), m_funkcjaS(xmlStructuredError)
        {
            xmlSetGenericErrorFunc(s, bladOgolny);
            xmlSetStructuredErrorFunc(s, bladOgolnyStrukturalny);
        }
        ~Przechwyt()
        {
            xmlSetStructuredErrorFunc(m_kontekstS, m_funkcjaS);
            xmlSetGenericErrorFunc(m_kontekst, m_funkcja);
        }
        Przechwyt(const Przechwyt&) = delete;
        Przechwyt& operator=(const Przechwyt&) = delete;

    private:
        void* m_kontekst;
        xmlGenericErrorFunc m_funkcja;
        void* m_kontekstS;
        xmlStructuredErrorFunc m_funkcjaS;
    };
    void parsuj(const char* dane, int n, bool ostatnia)
    {
        const Przechwyt przechwyt(this);
        if (xmlParseChunk(p, dane, n, ostatnia ? 1 : 0) != 0)
            blad = true;
        // Read to the end, the document must have ended there too.
        if (ostatnia && !koniecDokumentu)
            blad = true;
    }

    // Feeds the parser until it queued an event or the stream ended; false when nothing is left.
    bool dokarm()
    {
        while (pozycja == zdarzenia.size()) {
            zdarzenia.clear();
            atrybuty.clear();
            bajty.clear();
            pozycja = 0;
            biezacy.atrybutyIle = 0; // its attributes are gone with the queue
            if (wejscieSkonczone || !p)
                return false;
            // No larger than what is left: a short stream takes a short buffer.
            const qint64 zostalo = zrodlo->isSequential() ? kPorcja : zrodlo->size() - zrodlo->pos();
            const int rozmiar = int(qBound(qint64(1), zostalo, qint64(kPorcja)));
            porcja.resize(rozmiar);
            const qint64 n = zrodlo->read(porcja.data(), rozmiar);
            if (n < 0) {
                wejscieSkonczone = true;
                blad = true;
                return false;
            }
            if (n == 0)
                wejscieSkonczone = true;
            parsuj(porcja.constData(), int(n), n == 0);
            if (dobry() && n > 0)
                sprawdzOczekujacyZnacznik();
            if (!dobry())
                wejscieSkonczone = true; // the events before the fault are still handed out
        }
        return true;
    }

    // The parser hands its user data, this state, to every callback, also while it is made.
    static Stan* ze(void* ctx) { return static_cast<Stan*>(ctx); }

    static void start(void* ctx, const xmlChar* nazwa, const xmlChar* prefiks, const xmlChar*, int ileNs,
                      const xmlChar** ns, int ileAtr, int, const xmlChar** atr)
    {
        Stan* s = ze(ctx);
        if (ileAtr + ileNs > MaksAtrybutow) {
            s->przekrocz(Przekroczenie::Atrybuty, s->wiersz());
            return;
        }
        s->deklaracje.push_back(ileNs);
        s->wZasiegu += ileNs;
        if (s->wZasiegu > MaksDeklaracji) {
            s->przekrocz(Przekroczenie::Deklaracje, s->wiersz());
            return;
        }
        const Fragment n = s->dopiszNazwe(prefiks, nazwa);
        const auto atrOd = qsizetype(s->atrybuty.size());
        // Namespace declarations first, then the attributes, as a document tree lists them.
        for (int i = 0; i < ileNs; ++i) {
            s->atrybuty.push_back(ns[2 * i] ? s->dopiszNazwe(reinterpret_cast<const xmlChar*>("xmlns"), ns[2 * i])
                                            : s->dopiszNazwe(nullptr, reinterpret_cast<const xmlChar*>("xmlns")));
            const char* uri = reinterpret_cast<const char*>(ns[2 * i + 1] ? ns[2 * i + 1] : BAD_CAST "");
            s->atrybuty.push_back(s->dopisz(uri, qsizetype(std::strlen(uri))));
        }
        for (int i = 0; i < ileAtr; ++i) {
            const xmlChar* const* a = atr + 5 * i;
            s->atrybuty.push_back(s->dopiszNazwe(a[1], a[0]));
            const QByteArrayView w(reinterpret_cast<const char*>(a[3]), a[4] - a[3]);
            // Without entity substitution the parser writes every "&" of a value as "&#38;".
            if (!w.contains('&')) {
                s->atrybuty.push_back(s->dopisz(w.data(), w.size()));
                continue;
            }
            const qsizetype od = s->rozmiar();
            for (qsizetype k = 0; k < w.size(); ++k) {
                s->bajty.push_back(w[k]);
                if (w[k] == '&' && w.sliced(k).startsWith("&#38;"))
                    k += 4;
            }
            s->atrybuty.push_back({od, s->rozmiar() - od});
        }
        s->dodaj({Rodzaj::Start, s->wiersz(), n.od, n.dlugosc, atrOd,
                                qsizetype(s->atrybuty.size()) - atrOd});
    }
    static void koniec(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        Stan* s = ze(ctx);
        if (!s->deklaracje.empty()) {
            s->wZasiegu -= s->deklaracje.back();
            s->deklaracje.pop_back();
        }
        s->dodaj({Rodzaj::Koniec, 0, 0, 0, 0, 0});
    }
    static void tekst(void* ctx, const xmlChar* t, int n)
    {
        Stan* s = ze(ctx);
        // The parser may hand one text over in pieces: they stay one event.
        if (!s->zdarzenia.empty() && s->pozycja < s->zdarzenia.size() && s->zdarzenia.back().rodzaj == Rodzaj::Tekst &&
            s->zdarzenia.back().od + s->zdarzenia.back().dlugosc == s->rozmiar()) {
            s->dopiszBajty(reinterpret_cast<const char*>(t), n);
            s->zdarzenia.back().dlugosc += n;
            return;
        }
        const Fragment f = s->dopisz(reinterpret_cast<const char*>(t), n);
        s->dodaj({Rodzaj::Tekst, 0, f.od, f.dlugosc, 0, 0});
    }
    // Whether a piece of CDATA opens its section: the parser hands a long section over in pieces
    // straight from its input, where a new one has its "<![CDATA[" just before it.
    static bool nowaSekcja(xmlParserCtxtPtr p, const xmlChar* t, int n)
    {
        if (n == 0 || !p->input || t < p->input->base || t > p->input->end)
            return true;
        return t - p->input->base >= 9 && std::memcmp(t - 9, "<![CDATA[", 9) == 0;
    }
    static void cdata(void* ctx, const xmlChar* t, int n)
    {
        Stan* s = ze(ctx);
        // A long section comes in pieces, also across chunks: it stays one node.
        const bool ciag = s->ostatni == Rodzaj::CData && !nowaSekcja(s->p, t, n);
        if (ciag && s->pozycja < s->zdarzenia.size() && s->zdarzenia.back().od + s->zdarzenia.back().dlugosc == s->rozmiar()) {
            s->dopiszBajty(reinterpret_cast<const char*>(t), n);
            s->zdarzenia.back().dlugosc += n;
            return;
        }
        const Fragment f = s->dopisz(reinterpret_cast<const char*>(t), n);
        s->dodaj({Rodzaj::CData, 0, f.od, f.dlugosc, 0, 0, ciag});
    }
    static void komentarz(void* ctx, const xmlChar*)
    {
        ze(ctx)->dodaj({Rodzaj::Komentarz, 0, 0, 0, 0, 0});
    }
    static void instrukcja(void* ctx, const xmlChar*, const xmlChar*)
    {
        ze(ctx)->dodaj({Rodzaj::Instrukcja, 0, 0, 0, 0, 0});
    }
    // The parser's messages are not ours to print; a fault shows as a failed read. A fatal one
    // makes the stream not well-formed (namespace faults are errors short of that and pass).
    static void bladStrukturalny(void* ctx, xmlErrorPtr e)
    {
        if (e && e->level == XML_ERR_FATAL)
            ze(ctx)->blad = true;
    }
    static void koniecDokumentuSax(void* ctx) { ze(ctx)->koniecDokumentu = true; }
    static void typDokumentu(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        ze(ctx)->doctype = true;
        xmlStopParser(ze(ctx)->p);
    }
};

Wezly::Wezly(QIODevice& zrodlo) : s(std::make_unique<Stan>())
{
    s->zrodlo = &zrodlo;
    xmlSAXHandler& h = s->sax;
    h.initialized = XML_SAX2_MAGIC;
    h.startElementNs = Stan::start;
    h.endElementNs = Stan::koniec;
    h.characters = Stan::tekst;
    h.ignorableWhitespace = Stan::tekst;
    h.cdataBlock = Stan::cdata;
    h.comment = Stan::komentarz;
    h.processingInstruction = Stan::instrukcja;
    h.internalSubset = Stan::typDokumentu;
    h.endDocument = Stan::koniecDokumentuSax;
    h.serror = Stan::bladStrukturalny;
    // The first bytes tell the encoding; the XML declaration then decides it.
    char poczatek[4];
    const qint64 n = zrodlo.read(poczatek, sizeof poczatek);
    const Stan::Przechwyt przechwyt(s.get());
    s->p = xmlCreatePushParserCtxt(&h, s.get(), poczatek, n > 0 ? int(n) : 0, nullptr);
    if (!s->p || n < 0) {
        m_blad = m_koniec = true;
        return;
    }
    // No network, no DTD loading, no entity substitution beyond the five built-in ones.
    xmlCtxtUseOptions(s->p, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
}

Wezly::~Wezly()
{
    if (s->p) {
        if (s->p->myDoc)
            xmlFreeDoc(s->p->myDoc);
        xmlFreeParserCtxt(s->p);
    }
}

Wezly::Typ Wezly::nastepny()
{
    for (;;) {
        if (m_koniec || !s->dokarm()) {
            m_koniec = true;
            m_blad = m_blad || !s->dobry();
            return Koniec;
        }
        const Zdarzenie& z = s->zdarzenia[s->pozycja++];
        switch (z.rodzaj) {
        case Rodzaj::Start:
            s->biezacy = z;
            s->nazwaBiezacego.assign(s->bajty.data() + z.od, size_t(z.dlugosc));
            return Element;
        case Rodzaj::Koniec:
            return Koniec;
        case Rodzaj::Komentarz:
            return Komentarz;
        case Rodzaj::Instrukcja:
            return Instrukcja;
        case Rodzaj::CData:
            m_tekst.assign(s->bajty.data() + z.od, size_t(z.dlugosc));
            while (s->dokarm() && s->zdarzenia[s->pozycja].ciag) {
                const Zdarzenie& d = s->zdarzenia[s->pozycja++];
                m_tekst.append(s->bajty.data() + d.od, size_t(d.dlugosc));
            }
            return Tekst;
        case Rodzaj::Tekst:
            m_tekst.assign(s->bajty.data() + z.od, size_t(z.dlugosc));
            // Text split by the end of a chunk is still one node.
            while (s->dokarm() && s->zdarzenia[s->pozycja].rodzaj == Rodzaj::Tekst) {
                const Zdarzenie& d = s->zdarzenia[s->pozycja++];
                m_tekst.append(s->bajty.data() + d.od, size_t(d.dlugosc));
            }
            if (!bialy(QByteArrayView(m_tekst.data(), qsizetype(m_tekst.size()))))
                return Tekst;
            continue;
        }
    }
}

void Wezly::pomin()
{
    for (int glebokosc = 1; glebokosc > 0;) {
        if (m_koniec || !s->dokarm()) {
            nastepny(); // settles the end and the error
            return;
        }
        const Rodzaj r = s->zdarzenia[s->pozycja++].rodzaj;
        if (r == Rodzaj::Start)
            ++glebokosc;
        else if (r == Rodzaj::Koniec)
            --glebokosc;
    }
}

std::optional<QByteArrayView> Wezly::tekstElementuUtf8(QString* nazwa, int* wiersz)
{
    const int wierszElementu = s->biezacy.wiersz;
    const std::string nazwaElementu = s->nazwaBiezacego; // short names stay inside the object
    int liczba = 0;
    bool inny = false;
    for (Typ t = nastepny(); t != Koniec; t = nastepny()) {
        ++liczba;
        if (t == Tekst)
            m_tekstElementu = m_tekst;
        else
            inny = true;
        if (t == Element)
            pomin();
    }
    if (liczba > 1 || inny) {
        if (nazwa)
            *nazwa = QString::fromStdString(nazwaElementu);
        if (wiersz)
            *wiersz = wierszElementu;
        return std::nullopt;
    }
    if (liczba == 0)
        return QByteArrayView();
    return QByteArrayView(m_tekstElementu.data(), qsizetype(m_tekstElementu.size()));
}

std::optional<QString> Wezly::tekstElementu(QString* nazwa, int* wiersz)
{
    const std::optional<QByteArrayView> t = tekstElementuUtf8(nazwa, wiersz);
    if (!t)
        return std::nullopt;
    return naTekst(*t);
}

QString Wezly::tekst() const
{
    return naTekst(m_tekst);
}

QString Wezly::nazwa() const
{
    return QString::fromStdString(s->nazwaBiezacego);
}

bool Wezly::nazwaTo(const char* nazwaLatin1) const
{
    return s->nazwaBiezacego == nazwaLatin1;
}

Atrybuty Wezly::atrybuty()
{
    Atrybuty a;
    const Zdarzenie& z = s->biezacy;
    a.reserve(z.atrybutyIle / 2);
    // The element's attributes are still queued: nothing was fed since it was handed out.
    for (qsizetype i = z.atrybutyOd; i + 1 < z.atrybutyOd + z.atrybutyIle; i += 2) {
        const Fragment n = s->atrybuty[size_t(i)], w = s->atrybuty[size_t(i + 1)];
        a.append({QString::fromUtf8(s->widok(n.od, n.dlugosc)), naTekst(s->widok(w.od, w.dlugosc))});
    }
    return a;
}

Wezly::Przekroczenie Wezly::przekroczenie() const
{
    return s->przekroczenie;
}

int Wezly::wierszPrzekroczenia() const
{
    return s->wierszPrzekroczenia;
}

int Wezly::wiersz() const
{
    return s->biezacy.wiersz;
}

bool Wezly::doKonca()
{
    while (!m_koniec) {
        s->pozycja = s->zdarzenia.size();
        if (!s->dokarm())
            nastepny();
    }
    return !m_blad;
}

} // namespace xml
