#include "issuing/LekiRecepty.h"

#include "data/Ustawienia.h"
#include "issuing/Plotno.h"
#include "issuing/PomocnikiWydruku.h"
#include "issuing/RegulyLeku.h"

#include <QRect>

#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

QList<QList<TekstLeku>> TekstyLekow(const _ReceptaInfo& recepta, bool ukryjOdplatnosc)
{
    const bool rpw = CzyRpw(recepta);
    QList<QList<TekstLeku>> leki;
    for (const _LekInfo& lek : recepta.Leki) {
        QList<TekstLeku> t;
        QString nazwa;
        if (!lek.receptura) {
            nazwa = lek.nazwa;
            if (lek.NieZamieniac)
                nazwa += QStringLiteral(" „nie zamieniać”");
            if (lek.cCito)
                nazwa += QStringLiteral(" „Cito”");
        }
        t.append({LiniaLeku::Nazwa, nazwa});
        if (!ukryjOdplatnosc && (!gBlokuj100Proc || lek.odplatnosc.trimmed() != QLatin1String("100%")))
            t.append({LiniaLeku::Odplatnosc, lek.odplatnosc});
        if (lek.receptura) {
            QString tresc = lek.trescRecptury;
            if (lek.cCito)
                tresc += kCrLf + kCrLf + QString(20, QLatin1Char(' ')) + QStringLiteral("„Cito”");
            t.append({LiniaLeku::Receptura, tresc});
            leki.append(t);
            break; // nothing follows a compounded drug
        }
        t.append({LiniaLeku::PostacDawka, lek.Postac + QLatin1Char(' ') + lek.Dawka});
        QString opakowanie;
        if (!lek.IloscWOpakowaniu.trimmed().isEmpty())
            opakowanie = QStringLiteral("(") + lek.IloscWOpakowaniu + QStringLiteral(" w op)");
        opakowanie = (opakowanie.trimmed() + QStringLiteral(" x ") + lek.Ilosc + QLatin1Char(' ') + lek.JednostkaMiary)
                         .trimmed();
        t.append({LiniaLeku::Opakowanie, opakowanie});
        if (rpw || !lek.calkowitaIloscSubstT.isEmpty())
            t.append({LiniaLeku::Substancja, lek.calkowitaIloscSubstT});
        if (!lek.Dawakowanie.isEmpty())
            t.append({LiniaLeku::Dawkowanie, lek.Dawakowanie});
        if (rpw) {
            if (!lek.DawkaJednorazowa.isEmpty())
                t.append({LiniaLeku::DawkaJednorazowa, lek.DawkaJednorazowa + QStringLiteral(" jednorazowo!")});
            if (!lek.DawkaDobowa.isEmpty())
                t.append({LiniaLeku::DawkaDobowa, lek.DawkaDobowa + QStringLiteral(" na dobę!")});
        }
        leki.append(t);
    }
    return leki;
}

namespace {

int pozycjaStylu(LiniaLeku rodzaj)
{
    switch (rodzaj) {
    case LiniaLeku::Nazwa: return 41;
    case LiniaLeku::PostacDawka: return 42;
    case LiniaLeku::Opakowanie: return 43;
    case LiniaLeku::Dawkowanie: return 44;
    case LiniaLeku::Receptura: return 45;
    case LiniaLeku::Substancja: return 46;
    case LiniaLeku::DawkaJednorazowa: return 47;
    case LiniaLeku::DawkaDobowa: return 48;
    case LiniaLeku::Odplatnosc: return 49;
    }
    return 41;
}

} // namespace

void RysujLekiParam(const _ReceptaInfo& recepta, const _ReceptaParamSet& zestaw, Plotno& plotno, double left,
                    double top, double width, double, double krok, int szerokoscOdplatnosci, bool ukryjOdplatnosc,
                    int, double scale)
{
    const QList<QList<TekstLeku>> leki = TekstyLekow(recepta, ukryjOdplatnosc);
    double y = top;
    for (int i = 0; i < leki.size(); ++i) {
        if (i > 0)
            y = std::max(y, double(T(i * krok + top)));
        double yNazwy = y;
        for (const TekstLeku& t : leki.at(i)) {
            const _ReceptaParamItem& styl = zestaw.Pozycje.at(size_t(pozycjaStylu(t.rodzaj)));
            if (t.rodzaj == LiniaLeku::Odplatnosc) {
                RysujTekstParam(recepta, plotno, left + width, yNazwy, szerokoscOdplatnosci, Umiejscowienie::Ponizej,
                                styl, scale, t.tekst, false);
                continue;
            }
            if (t.rodzaj == LiniaLeku::Nazwa)
                yNazwy = y;
            y = RysujTekstParam(recepta, plotno, left, y, width, Umiejscowienie::Ponizej, styl, scale, t.tekst, true);
        }
    }
}

void RysujLeki(const _ReceptaInfo& recepta, Plotno& plotno, double left, double top, double width, double,
               double krok, int przesuniecieOdplatnosci, bool ukryjOdplatnosc, int milimetr)
{
    const QList<QList<TekstLeku>> leki = TekstyLekow(recepta, ukryjOdplatnosc);
    const bool b = gUzyjBold;
    const int l = T(left);
    int y = T(top);
    auto rysuj = [&](const QString& tekst, double prawa, fonts::Align wyrownanie) {
        const QRect ramka(QPoint(l, y), QPoint(T(prawa) - 1, T(y + width) - 1));
        y += plotno.RysujTekstZawijany(ramka, tekst, wyrownanie);
    };
    for (int i = 0; i < leki.size(); ++i) {
        if (i > 0)
            y = std::max(y, T(i * krok + top));
        int yNazwy = y;
        for (const TekstLeku& t : leki.at(i)) {
            switch (t.rodzaj) {
            case LiniaLeku::Nazwa:
                yNazwy = y;
                plotno.czcionka.pogrubiona = b;
                rysuj(t.tekst, left + width, fonts::Align::Left);
                break;
            case LiniaLeku::Odplatnosc:
                plotno.TextOut(T(left + width + przesuniecieOdplatnosci / 3), T(yNazwy + plotno.WysokoscTekstu()),
                               t.tekst);
                break;
            case LiniaLeku::Opakowanie:
                plotno.czcionka.pogrubiona = b;
                rysuj(t.tekst, left + width, fonts::Align::Right);
                break;
            case LiniaLeku::Substancja:
                plotno.czcionka.pogrubiona = false;
                rysuj(kCrLf + t.tekst + kCrLf, left + width, fonts::Align::Left);
                break;
            case LiniaLeku::DawkaJednorazowa:
            case LiniaLeku::DawkaDobowa:
                plotno.czcionka.pogrubiona = false;
                y += gInterlinia * milimetr;
                rysuj(t.tekst, left + 0.8 * width, fonts::Align::Left);
                break;
            default:
                plotno.czcionka.pogrubiona = false;
                rysuj(t.tekst, left + width, fonts::Align::Left);
                break;
            }
        }
    }
    plotno.czcionka.pogrubiona = false;
}
