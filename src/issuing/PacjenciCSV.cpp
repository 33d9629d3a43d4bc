#include "issuing/PacjenciCSV.h"

#include "data/Walidatory.h"
#include "platform/jet/Dataset.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const char* const kCp1250 = "windows-1250";

QString wCudzyslowie(QString s)
{
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// The UTF-8 dialects write every line end inside a value as CR LF.
QString liniePoWindowsowemu(const QString& s)
{
    QString w;
    w.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('\r')) {
            w += QStringLiteral("\r\n");
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            w += QStringLiteral("\r\n");
        } else {
            w += c;
        }
    }
    return w;
}

bool miesciSieWCp1250(const QString& s)
{
    QStringEncoder enc(kCp1250);
    const QByteArray b = enc(s);
    QStringDecoder dec(kCp1250);
    return !enc.hasError() && QString(dec(b)) == s;
}

// Trim as the old string routines did: every character up to the blank.
QString przytnij(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] <= QLatin1Char(' ')) ++a;
    while (b > a && s[b - 1] <= QLatin1Char(' ')) --b;
    return s.mid(a, b - a);
}

} // namespace

const QStringList& FiltryEksportuCSV()
{
    static const QStringList filtry{
        QStringLiteral("Plik CSV  (ANSI, średnik) Excel Format (*.csv)"),
        QStringLiteral("Plik CSV  (ANSI, przecinek) (*.csv)"),
        QStringLiteral("Plik CSV  (UTF-8, średnik) (*.csv)"),
        QStringLiteral("Plik CSV  (UTF-8, przecinek) (*.csv)"),
    };
    return filtry;
}

DialektCSV DialektWpisu(int wpis)
{
    if (wpis < 1 || wpis > 4)
        wpis = 1;
    return {wpis % 2 == 1 ? QLatin1Char(';') : QLatin1Char(','), wpis >= 3};
}

EksportCSV ZbudujEksportCSV(const jet::Dataset& ds, DialektCSV dialekt)
{
    const QStringList kolumny = ds.fieldNames();
    const QString sep(dialekt.separator);
    const QString crlf = QStringLiteral("\r\n");
    EksportCSV wynik;
    QString tekst = wCudzyslowie(QStringLiteral("LP"));
    for (const QString& k : kolumny)
        if (k.compare(QLatin1String("idp"), Qt::CaseInsensitive) != 0)
            tekst += sep + wCudzyslowie(k);
    tekst += crlf;
    for (int r = 0; r < ds.recordCount(); ++r) {
        QString linia = wCudzyslowie(QString::number(r + 1));
        for (int c = 0; c < kolumny.size(); ++c) {
            const QString& k = kolumny[c];
            if (k.compare(QLatin1String("idp"), Qt::CaseInsensitive) == 0)
                continue;
            const QVariant v = ds.valueAt(r, c);
            QString w;
            if (k.compare(QLatin1String("proF"), Qt::CaseInsensitive) == 0
                || k.compare(QLatin1String("proA"), Qt::CaseInsensitive) == 0) {
                const bool tak = !v.isNull() && (v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
                                                 || v.toLongLong() != 0);
                w = tak ? QStringLiteral("TAK") : QStringLiteral("NIE");
            } else if (!v.isNull()) {
                w = v.toString();
            }
            linia += sep + wCudzyslowie(w);
        }
        if (!dialekt.utf8 && !miesciSieWCp1250(linia))
            wynik.wierszeZUtrata << r + 1;
        tekst += linia + crlf;
    }
    if (dialekt.utf8) {
        wynik.dane = liniePoWindowsowemu(tekst).toUtf8();
    } else {
        QStringEncoder enc(kCp1250);
        wynik.dane = enc(tekst);
    }
    return wynik;
}

QString DekodujPlikCSV(const QByteArray& bajty)
{
    QByteArrayView v(bajty);
    if (v.startsWith("\xEF\xBB\xBF"))
        v = v.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString tekst = utf8(v);
    if (!utf8.hasError())
        return tekst;
    QStringDecoder cp(kCp1250);
    return cp(bajty);
}

QStringList RekordyCSV(const QString& tekst, QChar separator)
{
    QStringList rekordy;
    const QChar q = QLatin1Char('"');
    const qsizetype n = tekst.size();
    qsizetype i = 0;
    while (i < n) {
        // Leading blanks and line ends: PodzielWierszCSV trims them, and a blank line is no record.
        while (i < n && tekst[i] <= QLatin1Char(' '))
            ++i;
        if (i >= n)
            break;
        const qsizetype poczatek = i;
        bool wCudzyslowie = false;
        bool polepuste = true;
        for (; i < n; ++i) {
            const QChar c = tekst[i];
            if (!wCudzyslowie && (c == QLatin1Char('\r') || c == QLatin1Char('\n')))
                break;
            if (c == separator && !wCudzyslowie) {
                polepuste = true;
            } else if (polepuste && !wCudzyslowie) {
                if (c == q) wCudzyslowie = true;
                else polepuste = false;
            } else if (c == q) {
                if (i + 1 < n && tekst[i + 1] == q) {
                    polepuste = false;
                    ++i;
                } else {
                    wCudzyslowie = false;
                }
            } else {
                polepuste = false;
            }
        }
        rekordy << tekst.mid(poczatek, i - poczatek);
    }
    return rekordy;
}

QString CzescPola(const QString& wartosc, CzescPolaWybor wybor)
{
    const qsizetype spacja = wartosc.indexOf(QLatin1Char(' '));
    if (spacja < 0)
        return wartosc;
    switch (wybor) {
    case CzescPolaWybor::PrzedSpacja: return przytnij(wartosc.left(spacja));
    case CzescPolaWybor::PoSpacji: return przytnij(wartosc.mid(spacja + 1, 1024));
    case CzescPolaWybor::Cale: break;
    }
    return wartosc;
}

WartosciRekordu PobierzPolaRekordu(const QStringList& pola, const std::array<int, PI_Liczba>& mapowanie,
                                   const std::array<CzescPolaWybor, 4>& czesci)
{
    WartosciRekordu w;
    for (int p = 0; p < PI_Liczba; ++p) {
        const int k = mapowanie[p];
        if (k < 1)
            continue;
        const QString pole = pola.value(k - 1); // a field the record lacks reads as empty
        w[p] = p == PI_Pesel ? pole : przytnij(pole);
    }
    w[PI_Imie] = CzescPola(w[PI_Imie], czesci[0]);
    w[PI_Nazwisko] = CzescPola(w[PI_Nazwisko], czesci[1]);
    w[PI_Kod] = CzescPola(w[PI_Kod], czesci[2]);
    w[PI_Miejscowosc] = CzescPola(w[PI_Miejscowosc], czesci[3]);
    return w;
}

QString DataUrodzeniaZPeselu(const QString& pesel)
{
    QDate data;
    int plec = 0;
    if (SprawdzPesel(pesel, data, plec) != 1)
        return {};
    return data.toString(QStringLiteral("dd-MM-yyyy"));
}
