// Stamp texts: tagged plain text or RTF into a document, and the document as RTF or plain lines.
#include "registers/Pieczatka.h"

#include "platform/richtext/Rtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>

namespace {

// Trims blanks, line breaks and other control characters from both ends.
QString przytnij(const QString& t)
{
    qsizetype a = 0, b = t.size();
    while (a < b && t[a] <= QLatin1Char(' '))
        ++a;
    while (b > a && t[b - 1] <= QLatin1Char(' '))
        --b;
    return t.mid(a, b - a);
}

struct ZnakStylu {
    QChar znak;
    bool pogrubienie = false;
    bool kursywa = false;
};

// Styles the characters of a tagged text: "<b" / "<i" switch bold / italic on, "</b" / "</i" off;
// the character after the tag letter is taken for the closing ">" and not looked at. The tag
// characters themselves stay in the text (unstyled) until the tags are deleted.
QVector<ZnakStylu> stylujZnaczniki(const QString& t)
{
    QVector<ZnakStylu> wynik;
    wynik.reserve(t.size());
    bool b = false, i = false;
    qsizetype k = 0;
    const qsizetype n = t.size();
    while (k < n) {
        const QChar c = t[k];
        if (c == QLatin1Char('<') && k + 1 < n) {
            const QChar c1 = t[k + 1];
            int dlugosc = 0;
            if (c1 == QLatin1Char('b') || c1 == QLatin1Char('i')) {
                (c1 == QLatin1Char('b') ? b : i) = true;
                dlugosc = 3;
            } else if (c1 == QLatin1Char('/') && k + 2 < n
                       && (t[k + 2] == QLatin1Char('b') || t[k + 2] == QLatin1Char('i'))) {
                (t[k + 2] == QLatin1Char('b') ? b : i) = false;
                dlugosc = 4;
            }
            if (dlugosc > 0) {
                for (int j = 0; j < dlugosc && k < n; ++j, ++k)
                    wynik.append({t[k], false, false});
                continue;
            }
        }
        wynik.append({c, b, i});
        ++k;
    }
    return wynik;
}

// Deletes every occurrence of the tag, also those that a deletion brings together ("<<b>b>"); the
// remaining characters keep their styles. One pass: the tag is dropped as soon as it ends the
// text kept so far.
void usunWszystkie(QVector<ZnakStylu>& znaki, const QString& znacznik)
{
    const qsizetype m = znacznik.size();
    qsizetype n = 0; // characters kept, at the front of the vector
    for (qsizetype k = 0; k < znaki.size(); ++k) {
        znaki[n++] = znaki[k];
        if (n < m)
            continue;
        qsizetype j = 0;
        while (j < m && znaki[n - m + j].znak == znacznik[j])
            ++j;
        if (j == m)
            n -= m;
    }
    znaki.resize(n);
}

} // namespace

void UstawTekstRTF(QTextDocument* dokument, const QString& tekst, bool jestRTF, bool centruj)
{
    const QString t = przytnij(tekst);
    dokument->clear();
    if (jestRTF) {
        richtext::readRtf(t, dokument);
        return;
    }

    QString zwykly = t;
    zwykly.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    zwykly.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QVector<ZnakStylu> znaki = stylujZnaczniki(zwykly);
    for (const char* z : {"<b>", "<i>", "</b>", "</i>"})
        usunWszystkie(znaki, QLatin1String(z));

    QTextBlockFormat akapit;
    akapit.setAlignment(Qt::AlignHCenter);
    QTextCursor c(dokument);
    c.beginEditBlock();
    c.setBlockFormat(akapit);
    QString odcinek;
    bool b = false, i = false;
    const auto format = [](bool pogr, bool kurs) {
        QTextCharFormat f;
        f.setFontWeight(pogr ? QFont::Bold : QFont::Normal);
        f.setFontItalic(kurs);
        return f;
    };
    const auto wypisz = [&] {
        if (!odcinek.isEmpty())
            c.insertText(odcinek, format(b, i));
        odcinek.clear();
    };
    for (const ZnakStylu& z : std::as_const(znaki)) {
        if (z.znak == QLatin1Char('\n')) {
            wypisz();
            c.insertBlock(akapit, format(z.pogrubienie, z.kursywa));
            continue;
        }
        if (z.pogrubienie != b || z.kursywa != i) {
            wypisz();
            b = z.pogrubienie;
            i = z.kursywa;
        }
        odcinek += z.znak;
    }
    wypisz();
    if (centruj) {
        c.select(QTextCursor::Document);
        c.mergeBlockFormat(akapit);
    }
    c.endEditBlock();
}

QString PobierzRTF(const QTextDocument* dokument)
{
    return richtext::toRtf(dokument);
}

QStringList LiniePieczatki(const QTextDocument* dokument)
{
    // The lines a plain-text box shows for the document's text: one per paragraph or line break.
    const QString tekst = dokument->toPlainText();
    QStringList linie;
    if (tekst.isEmpty())
        return linie;
    QTextDocument zwykly;
    zwykly.setPlainText(tekst);
    for (QTextBlock b = zwykly.begin(); b.isValid(); b = b.next())
        linie << b.text();
    return linie;
}

QStringList SiedemLiniiPieczatki(const QTextDocument* dokument)
{
    QStringList linie = LiniePieczatki(dokument).mid(0, 7);
    while (linie.size() < 7)
        linie << QString();
    return linie;
}
