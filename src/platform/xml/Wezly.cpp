// Node-by-node reading over libxml2's xmlTextReader.
#include "platform/xml/Wezly.h"

#include <QIODevice>

#include <libxml/xmlreader.h>

#include <cstring>

namespace xml {

struct Wezly::Stan {
    xmlTextReaderPtr r = nullptr;
    QIODevice* zrodlo = nullptr;
    int typ = 0;
};

namespace {

int czytajZUrzadzenia(void* kontekst, char* bufor, int dlugosc)
{
    const qint64 n = static_cast<QIODevice*>(kontekst)->read(bufor, dlugosc);
    return n < 0 ? -1 : int(n);
}

int zamknijUrzadzenie(void*) { return 0; }

// The parser's messages are not ours to print; a fault shows as a failed read.
void bezKomunikatow(void*, xmlErrorPtr) {}

bool tekstowy(int typ)
{
    return typ == XML_READER_TYPE_TEXT || typ == XML_READER_TYPE_WHITESPACE ||
           typ == XML_READER_TYPE_SIGNIFICANT_WHITESPACE;
}

QString wartosc(xmlTextReaderPtr r)
{
    const auto* w = reinterpret_cast<const char*>(xmlTextReaderConstValue(r));
    if (!w)
        return {};
    // Most values (prescription numbers) are plain ASCII, which needs no UTF-8 decoding.
    qsizetype n = 0;
    bool ascii = true;
    for (; w[n]; ++n)
        ascii = ascii && static_cast<unsigned char>(w[n]) < 0x80;
    return ascii ? QString::fromLatin1(w, n) : QString::fromUtf8(w, n);
}

} // namespace

Wezly::Wezly(QIODevice& zrodlo) : s(std::make_unique<Stan>())
{
    s->zrodlo = &zrodlo;
    // No network, no DTD loading, no entity substitution beyond the five built-in ones.
    s->r = xmlReaderForIO(czytajZUrzadzenia, zamknijUrzadzenie, &zrodlo, nullptr, nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT);
    if (!s->r) {
        m_blad = m_koniec = true;
        return;
    }
    xmlTextReaderSetStructuredErrorHandler(s->r, bezKomunikatow, nullptr);
}

Wezly::~Wezly()
{
    if (s->r)
        xmlFreeTextReader(s->r);
}

bool Wezly::czytaj()
{
    if (m_koniec)
        return false;
    const int w = xmlTextReaderRead(s->r);
    if (w == 1) {
        s->typ = xmlTextReaderNodeType(s->r);
        if (s->typ != XML_READER_TYPE_DOCUMENT_TYPE)
            return true;
    }
    m_koniec = true;
    m_blad = w != 0;
    return false;
}

bool Wezly::czytajTekst()
{
    m_tekst = wartosc(s->r);
    while (czytaj()) {
        if (!tekstowy(s->typ)) {
            m_podglad = true; // the node after the text is read already
            break;
        }
        m_tekst += wartosc(s->r);
    }
    for (const QChar c : m_tekst)
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            return true;
    return false;
}

Wezly::Typ Wezly::nastepny()
{
    for (;;) {
        if (m_pusty) {
            m_pusty = false;
            return Koniec;
        }
        if (!m_podglad && !czytaj())
            return Koniec;
        m_podglad = false;
        switch (s->typ) {
        case XML_READER_TYPE_ELEMENT:
            m_pusty = xmlTextReaderIsEmptyElement(s->r) == 1;
            return Element;
        case XML_READER_TYPE_END_ELEMENT:
            return Koniec;
        case XML_READER_TYPE_COMMENT:
            return Komentarz;
        case XML_READER_TYPE_PROCESSING_INSTRUCTION:
            return Instrukcja;
        case XML_READER_TYPE_CDATA:
            m_tekst = wartosc(s->r);
            return Tekst;
        case XML_READER_TYPE_TEXT:
        case XML_READER_TYPE_WHITESPACE:
        case XML_READER_TYPE_SIGNIFICANT_WHITESPACE:
            if (czytajTekst())
                return Tekst;
            continue;
        default:
            continue;
        }
    }
}

void Wezly::pomin()
{
    if (m_pusty) {
        m_pusty = false;
        return;
    }
    if (m_koniec)
        return;
    const int w = xmlTextReaderNext(s->r);
    if (w == 1) {
        s->typ = xmlTextReaderNodeType(s->r);
        if (s->typ != XML_READER_TYPE_DOCUMENT_TYPE) {
            m_podglad = true;
            return;
        }
    }
    m_koniec = true;
    m_blad = w != 0;
}

std::optional<QString> Wezly::tekstElementu(QString* nazwa, int* wiersz)
{
    // Names live in the parser's dictionary as long as the reader does: no copy unless needed.
    const auto* nazwaElementu = reinterpret_cast<const char*>(xmlTextReaderConstName(s->r));
    const int wierszElementu = xmlTextReaderGetParserLineNumber(s->r);
    QString wynik;
    int liczba = 0;
    bool inny = false;
    for (Typ t = nastepny(); t != Koniec; t = nastepny()) {
        ++liczba;
        if (t == Tekst)
            wynik = m_tekst;
        else
            inny = true;
        if (t == Element)
            pomin();
    }
    if (liczba > 1 || inny) {
        if (nazwa)
            *nazwa = QString::fromUtf8(nazwaElementu);
        if (wiersz)
            *wiersz = wierszElementu;
        return std::nullopt;
    }
    return wynik;
}

QString Wezly::nazwa() const
{
    return QString::fromUtf8(reinterpret_cast<const char*>(xmlTextReaderConstName(s->r)));
}

bool Wezly::nazwaTo(const char* nazwaLatin1) const
{
    const auto* n = reinterpret_cast<const char*>(xmlTextReaderConstName(s->r));
    return n && std::strcmp(n, nazwaLatin1) == 0;
}

Atrybuty Wezly::atrybuty()
{
    Atrybuty a;
    if (xmlTextReaderHasAttributes(s->r) != 1)
        return a;
    while (xmlTextReaderMoveToNextAttribute(s->r) == 1)
        a.append({QString::fromUtf8(reinterpret_cast<const char*>(xmlTextReaderConstName(s->r))), wartosc(s->r)});
    xmlTextReaderMoveToElement(s->r);
    return a;
}

int Wezly::wiersz() const
{
    return xmlTextReaderGetParserLineNumber(s->r);
}

bool Wezly::doKonca()
{
    m_pusty = false;
    while (czytaj()) {
    }
    return !m_blad;
}

} // namespace xml
