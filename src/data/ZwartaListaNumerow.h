// The numbers of a pad as a file lists them, kept compactly: a number list may hold close to a
// million 22-digit numbers, and numbers that follow each other share all but their last digits.
// Every entry keeps its exact text (any text, not only digits); a caller that needs one as text
// gets it made on demand. Copies share the entries until one of them is added to: a pad is handed
// out as a copy many times, and half a million pads each carry a list.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

class ZwartaListaNumerow {
public:
    ZwartaListaNumerow() = default;
    ZwartaListaNumerow(const QStringList& numery); // NOLINT: a list of texts stands in for it anywhere

    qsizetype size() const { return m_d ? m_d->ile : 0; }
    bool isEmpty() const { return size() == 0; }
    // Entry i; an empty text for an index outside the list.
    QString at(qsizetype i) const;
    QString first() const { return at(0); }
    QString last() const { return at(size() - 1); }
    QStringList naListe() const;

    void append(const QString& numer);
    // The entry given as UTF-8, as a parser hands it over (no text made for it).
    void appendUtf8(QByteArrayView numer);
    ZwartaListaNumerow& operator<<(const QString& numer)
    {
        append(numer);
        return *this;
    }
    void clear();
    // Bytes taken by the entries, for measuring.
    qsizetype bajty() const
    {
        return m_d ? qsizetype(m_d->bajty.capacity() + m_d->bloki.capacity() * sizeof(qsizetype)) : 0;
    }

    // Walks the entries in order, each decoded from the one before it.
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = QString;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = QString;

        QString operator*() const;
        const_iterator& operator++();
        bool operator==(const const_iterator& o) const { return m_indeks == o.m_indeks; }

    private:
        friend class ZwartaListaNumerow;
        const_iterator(const ZwartaListaNumerow* lista, qsizetype indeks);
        void czytaj();

        const ZwartaListaNumerow* m_lista = nullptr;
        qsizetype m_indeks = 0;
        qsizetype m_bajt = 0;
        std::string m_tekst;  // the entry's text; for digits the last m_szerokosc are in m_ogon
        quint64 m_ogon = 0;
        int m_szerokosc = 0;  // 0: not digits
    };
    using iterator = const_iterator;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Equal entries give equal bytes: the encoding depends only on the entries.
    bool operator==(const ZwartaListaNumerow& o) const
    {
        return size() == o.size() && (size() == 0 || m_d == o.m_d || m_d->bajty == o.m_d->bajty);
    }
    friend bool operator==(const ZwartaListaNumerow& a, const QStringList& b);

private:
    struct Dane : QSharedData {
        std::vector<char> bajty;       // the entries, each whole or as the step from the entry before
        std::vector<qsizetype> bloki;  // where each block of entries starts in bajty
        qsizetype ile = 0;
        std::vector<char> poprzedni;   // the last entry, which the next one may be a step from
        int ogonPoprzedniego = 0;      // how many of its last digits wartoscPoprzedniego holds; 0: not digits
        quint64 wartoscPoprzedniego = 0;
    };
    QExplicitlySharedDataPointer<Dane> m_d; // none while empty
};
// One shared pointer: a list of pads grows by moving its memory, without a second copy of every pad.
Q_DECLARE_TYPEINFO(ZwartaListaNumerow, Q_RELOCATABLE_TYPE);
