// Encoding: entries in blocks of kBlok; a block starts with a whole entry. An entry is a varint
// v: 0 = a whole text (varint length, then its UTF-8 bytes); v >= 1 = a digit string of the
// length and leading digits of the entry before it, whose last (up to 18) digits read as an
// integer are v - 1 more than that entry's. Consecutive numbers of a pad take a byte or two each.
#include "data/ZwartaListaNumerow.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype kBlok = 32;
constexpr int kMaksOgon = 18; // 10^18 fits in 64 bits

void dopiszVarint(std::vector<char>& b, quint64 v)
{
    while (v >= 0x80) {
        b.push_back(char(v | 0x80));
        v >>= 7;
    }
    b.push_back(char(v));
}

quint64 czytajVarint(const std::vector<char>& b, qsizetype& i)
{
    quint64 v = 0;
    for (int przesuniecie = 0; i < qsizetype(b.size()) && przesuniecie < 64; przesuniecie += 7) {
        const auto c = static_cast<unsigned char>(b[size_t(i++)]);
        v |= quint64(c & 0x7f) << przesuniecie;
        if (c < 0x80)
            break;
    }
    return v;
}

bool cyfry(QByteArrayView t)
{
    if (t.isEmpty())
        return false;
    for (const char c : t)
        if (c < '0' || c > '9')
            return false;
    return true;
}

int szerokoscOgona(qsizetype dlugosc) { return int(std::min<qsizetype>(dlugosc, kMaksOgon)); }

quint64 wartosc(QByteArrayView t)
{
    quint64 v = 0;
    for (const char c : t)
        v = v * 10 + quint64(c - '0');
    return v;
}

QString tekst(const std::string& t)
{
    for (const char c : t)
        if (static_cast<unsigned char>(c) >= 0x80)
            return QString::fromStdString(t);
    return QString::fromLatin1(t.data(), qsizetype(t.size()));
}

} // namespace

ZwartaListaNumerow::ZwartaListaNumerow(const QStringList& numery)
{
    for (const QString& n : numery)
        append(n);
}

void ZwartaListaNumerow::append(const QString& numer)
{
    appendUtf8(numer.toUtf8());
}

void ZwartaListaNumerow::appendUtf8(QByteArrayView numer)
{
    if (!m_d)
        m_d = new Dane;
    else
        m_d.detach(); // a copy keeps the entries it was made with
    Dane& d = *m_d;
    const bool poczatekBloku = d.ile % kBlok == 0;
    if (poczatekBloku)
        d.bloki.push_back(qsizetype(d.bajty.size()));
    ++d.ile;
    const int ogon = cyfry(numer) ? szerokoscOgona(numer.size()) : 0;
    const quint64 teraz = ogon ? wartosc(numer.last(ogon)) : 0;
    const qsizetype glowa = numer.size() - ogon;
    const bool krok = !poczatekBloku && ogon && d.ogonPoprzedniego == ogon &&
                      qsizetype(d.poprzedni.size()) == numer.size() && teraz >= d.wartoscPoprzedniego &&
                      std::memcmp(d.poprzedni.data(), numer.data(), size_t(glowa)) == 0;
    if (krok) {
        dopiszVarint(d.bajty, teraz - d.wartoscPoprzedniego + 1);
    } else {
        d.bajty.push_back(0);
        dopiszVarint(d.bajty, quint64(numer.size()));
        d.bajty.insert(d.bajty.end(), numer.begin(), numer.end());
        d.poprzedni.assign(numer.begin(), numer.end()); // keeps its buffer
    }
    // The leading digits are the same after a step; the last ones live in the value.
    d.ogonPoprzedniego = ogon;
    d.wartoscPoprzedniego = teraz;
}

void ZwartaListaNumerow::clear()
{
    m_d.reset();
}

QString ZwartaListaNumerow::at(qsizetype i) const
{
    if (i < 0 || i >= size())
        return QString();
    const_iterator it(this, i - i % kBlok);
    for (qsizetype k = i % kBlok; k > 0; --k)
        ++it;
    return *it;
}

QStringList ZwartaListaNumerow::naListe() const
{
    QStringList l;
    l.reserve(size());
    for (const QString& n : *this)
        l.append(n);
    return l;
}

bool operator==(const ZwartaListaNumerow& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    qsizetype i = 0;
    for (const QString& n : a)
        if (n != b.at(i++))
            return false;
    return true;
}

ZwartaListaNumerow::const_iterator::const_iterator(const ZwartaListaNumerow* lista, qsizetype indeks)
    : m_lista(lista), m_indeks(indeks)
{
    if (m_indeks < m_lista->size()) {
        m_bajt = m_lista->m_d->bloki[size_t(m_indeks / kBlok)];
        czytaj();
    }
}

void ZwartaListaNumerow::const_iterator::czytaj()
{
    const std::vector<char>& b = m_lista->m_d->bajty;
    const quint64 v = czytajVarint(b, m_bajt);
    if (v == 0) {
        const auto dlugosc = qsizetype(czytajVarint(b, m_bajt));
        m_tekst.assign(b.data() + m_bajt, size_t(dlugosc));
        m_bajt += dlugosc;
        const QByteArrayView t(m_tekst.data(), dlugosc);
        m_szerokosc = cyfry(t) ? szerokoscOgona(dlugosc) : 0;
        m_ogon = m_szerokosc ? wartosc(t.last(m_szerokosc)) : 0;
    } else {
        m_ogon += v - 1;
    }
}

QString ZwartaListaNumerow::const_iterator::operator*() const
{
    if (m_szerokosc == 0)
        return tekst(m_tekst);
    QString s = QString::fromLatin1(m_tekst.data(), qsizetype(m_tekst.size()));
    quint64 v = m_ogon;
    for (qsizetype k = s.size() - 1; k >= s.size() - m_szerokosc; --k, v /= 10)
        s[k] = QChar(u'0' + char16_t(v % 10));
    return s;
}

ZwartaListaNumerow::const_iterator& ZwartaListaNumerow::const_iterator::operator++()
{
    if (++m_indeks < m_lista->size()) {
        if (m_indeks % kBlok == 0)
            m_bajt = m_lista->m_d->bloki[size_t(m_indeks / kBlok)];
        czytaj();
    }
    return *this;
}
