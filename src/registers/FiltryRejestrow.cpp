#include "registers/FiltryRejestrow.h"

#include "data/DataModuleFak.h"

namespace rejestry {

namespace {
const QChar kEscape = QLatin1Char('\\');

QString warunek(const QString& pole, const QString& wzorzec)
{
    return QLatin1Char(' ') + pole + QStringLiteral(" like ") + CytujSQL(wzorzec) + EscapeLike();
}
} // namespace

QString EscapeLike()
{
    return QStringLiteral(" escape '\\'");
}

QString WzorzecLike(const QString& tekst, bool procentPrzed, bool procentPo)
{
    QString w;
    w.reserve(tekst.size() + 4);
    if (procentPrzed)
        w += QLatin1Char('%');
    for (const QChar c : tekst) {
        if (c == kEscape || c == QLatin1Char('%') || c == QLatin1Char('_'))
            w += kEscape;
        w += c;
    }
    if (procentPo)
        w += QLatin1Char('%');
    return w;
}

QString KlauzulaSortowania(const QString& pole, bool malejaco)
{
    if (pole.isEmpty())
        return {};
    return QStringLiteral(" order by ") + pole + (malejaco ? QStringLiteral(" desc") : QStringLiteral(" asc"));
}

QString SqlSwiadczeniodawcow(const FiltrSwiadczeniodawcow& f, const QString& sortowanie)
{
    QString w = QStringLiteral("(1=1) ");
    if (!f.regon.isEmpty())
        w += QStringLiteral(" and") + warunek(QStringLiteral("umowa"), WzorzecLike(f.regon, false, true));
    if (!f.nazwa.isEmpty()) {
        // A provider matches when any of its seven stamp lines holds the text.
        const QString wzorzec = WzorzecLike(f.nazwa, true, true);
        QStringList warunki;
        for (int i = 1; i <= 7; ++i)
            warunki << warunek(QStringLiteral("nazwa%1").arg(i), wzorzec);
        w += QStringLiteral(" and (") + warunki.join(QStringLiteral(" or")) + QLatin1Char(')');
    }
    if (!f.skrot.isEmpty())
        w += QStringLiteral(" and") + warunek(QStringLiteral("nazwa_skrot"), WzorzecLike(f.skrot, true, true));
    return QStringLiteral("select * from DANE_JEDNOSTKI where ") + w
        + (sortowanie.isEmpty() ? QStringLiteral(" order by nazwa1") : sortowanie);
}

QString SqlLekarzy(const FiltrLekarzy& f, const QString& sortowanie)
{
    QString w = QStringLiteral("(1=1) ");
    if (!f.numer.isEmpty())
        w += QStringLiteral(" and") + warunek(QStringLiteral("numer_umowy"), WzorzecLike(f.numer, false, true));
    if (!f.swiad.isEmpty())
        w += QStringLiteral(" and") + warunek(QStringLiteral("domyslnySwiad"), WzorzecLike(f.swiad, false, true));
    if (!f.pesel.isEmpty())
        w += QStringLiteral(" and") + warunek(QStringLiteral("kodLekarza"), WzorzecLike(f.pesel, false, true));
    if (!f.nazwisko.isEmpty())
        w += QStringLiteral(" and") + warunek(QStringLiteral("nazwa1"), WzorzecLike(f.nazwisko, true, true));
    return QStringLiteral("select * from LEKARZE where ") + w
        + (sortowanie.isEmpty() ? QStringLiteral(" order by nazwa1") : sortowanie);
}

const QStringList& KolumnySwiadczeniodawcow()
{
    static const QStringList kolumny = {
        QStringLiteral("kod"), QStringLiteral("umowa"), QStringLiteral("kod_miejsca"),
        QStringLiteral("nazwa_skrot"), QStringLiteral("nazwa1"), QStringLiteral("logo"),
    };
    return kolumny;
}

const QStringList& KolumnyLekarzy()
{
    static const QStringList kolumny = {
        QStringLiteral("idl"), QStringLiteral("domyslnySwiad"), QStringLiteral("kodLekarza"),
        QStringLiteral("nazwa1"), QStringLiteral("nazwa2"), QStringLiteral("numer_umowy"),
        QStringLiteral("lek_telefon"),
    };
    return kolumny;
}

} // namespace rejestry
