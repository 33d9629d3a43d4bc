// Automatic form geometry and the millimetre texts of the print-settings page.
#include "sets/GeometriaWydruku.h"

#include "data/Ustawienia.h"
#include "platform/printer/Printer.h"
#include "platform/shell/Screen.h"
#include "platform/units/Units.h"
#include "printing/ElementyFormularza.h"

#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kMinSzerokoscA3 = 70.0; // narrower forms mean six were laid out on A4

QString jednoMiejsce(double v)
{
    QString t = QString::number(v, 'f', 1);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

QString zWielkiejLitery(QString t)
{
    if (!t.isEmpty())
        t[0] = t[0].toUpper();
    return t;
}

QString liczbaOgolna(double v)
{
    QString t = QString::number(v, 'g', 15);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

} // namespace

double ZaokraglijDo2(double v)
{
    return std::trunc(v / 0.01 + 0.5) * 0.01;
}

GeometriaWydruku WyznaczGeometrie(int liczbaRecept, int wysokosc, int margines, const MetrykiDrukarki& m,
                                  int przesuniecieRzedu)
{
    GeometriaWydruku g;
    if (liczbaRecept != 3 && liczbaRecept != 6) {
        g.komunikaty << QStringLiteral("Parametry wyznaczane są tylko gdy na jednej kartce mają być 3 lub 6 recept!");
        return g;
    }
    if (m.dpiX <= 0 || m.dpiY <= 0 || m.szerokoscDruku <= 0 || m.wysokoscDruku <= 0) {
        g.komunikaty << QStringLiteral("Nie można odczytać parametrów drukarki. Sprawdź ustawienia drukarki!");
        return g;
    }
    const bool szesc = liczbaRecept == 6;
    // Dots per millimetre; a printer may resolve differently across and down the page.
    const double dx = units::dotsPerMm(m.dpiX);
    const double dy = units::dotsPerMm(m.dpiY);
    const double wysokoscDots = wysokosc * dy;

    if (szesc && wysokoscDots > m.wysokoscDruku * 0.5) {
        g.komunikaty << QStringLiteral("Wybrano opcję drukowania 6 recept na kartce. Zmień ustawienia drukarki i wybierz "
                                       "papier formatu A3 lub ustawiona wartość w polu wysokość recepty jest zbyt duża!");
        return g;
    }
    g.wyznaczona = true;

    // Top: the forms centred down the sheet (six: down each half), less the unprintable top.
    const double wolne = szesc ? (m.wysokoscKartki / 2 - wysokoscDots) * 0.5 : (m.wysokoscKartki - wysokoscDots) * 0.5;
    double gora = 0;
    if (wolne <= 0) {
        g.komunikaty << (szesc ? QStringLiteral("Wysokość recepty jest zbyt duża. Nie zmieści się 6 recept na stronie.")
                               : QStringLiteral("Ustawiona wysokość recepty jest zbyt duża. Nie zmieści się na stronie."));
    } else if (m.marginesGorny <= 0) {
        gora = wolne / dy;
    } else if (wolne - m.marginesGorny > 0) {
        gora = (wolne - m.marginesGorny) / dy;
    }
    // The room down the page from where the printer starts: the lower row of six starts half the
    // printable height and the top strip lower, and its shift moves it further. Where the forms fit
    // in it, centring must not push their foot out of it (a wider strip at the bottom).
    const double miejsce = szesc ? m.wysokoscDruku / 2 - m.marginesGorny : m.wysokoscDruku;
    const QList<Najwyzej> wPionie =
        DopasujDoMiejsca(wysokosc, szesc ? przesuniecieRzedu : 0, miejsce / dy, QStringLiteral("Wysokość"),
                         QStringLiteral("Przesuń dolne recepty (gdy A3) o"));
    if (wPionie.isEmpty())
        gora = std::min(gora, (miejsce - (szesc ? przesuniecieRzedu * dy : 0) - wysokoscDots) / dy);
    g.odstepGora = int(gora);

    // Left and gap: the chosen margin, unless the printer's own margin is wider; a wider
    // unprintable strip at the right moves the forms right by the difference.
    const TrzyRecepty t = TrzyReceptyWPoprzek(margines, dx, m.marginesLewy, m.szerokoscKartki, m.szerokoscDruku);

    g.odstepLewy = ZaokraglijDo2(t.odstepLewy);
    g.odstep = ZaokraglijDo2(t.odstep);
    g.szerokosc = ZaokraglijDo2(t.szerokosc);

    if (szesc && t.szerokosc < kMinSzerokoscA3)
        g.komunikaty << QStringLiteral("Szerokość recepty jest mniejsza niż 70mm. Sprawdź czy w ustawieniach drukarki "
                                       "wybrano papier A3!");

    QString podsumowanie = QStringLiteral("Wyznaczone parametry to:\r\n\r\n- szerokość recepty\r\n- odstęp pierwszej "
                                          "recepty z lewej\r\n- odstępy pomiędzy receptami\r\n- odstęp pierwszej "
                                          "recepty od góry.");
    if (m.marginesLewy > 0)
        podsumowanie += QStringLiteral("\r\n\r\n(funkcja uwzględnia także margines drukarki: ") +
                        liczbaOgolna(ZaokraglijDo2(t.marginesDrukarki)) + QStringLiteral(").");
    const bool mozeMiescicKod = !m.uklady || UkladMiesciKod(*m.uklady, liczbaRecept);
    if (!wPionie.isEmpty() && mozeMiescicKod)
        podsumowanie += QStringLiteral("\r\n\r\nUwaga: recepty o wysokości %1 mm wyjdą poza obszar, który drukarka "
                                       "może zadrukować. ").arg(wysokosc) +
                        zWielkiejLitery(WpiszWartosci(wPionie)) + QStringLiteral(" i wyznacz parametry ponownie.");
    if (m.szerokoscKoduNumeru > 0 && g.szerokosc < m.szerokoscKoduNumeru) {
        podsumowanie += QStringLiteral("\r\n\r\nUwaga: wyznaczona szerokość recepty (") + TekstMilimetrow(g.szerokosc) +
                        QStringLiteral(" mm) jest o ") + jednoMiejsce(m.szerokoscKoduNumeru - g.szerokosc) +
                        QStringLiteral(" mm mniejsza niż szerokość kodu kreskowego numeru recepty (") +
                        jednoMiejsce(m.szerokoscKoduNumeru) + QStringLiteral(" mm): kod wyjdzie poza ramkę recepty.");
        // No margin of the menu gives forms that wide in this layout: only another layout helps, with
        // the forms as laid out now.
        if (!mozeMiescicKod) {
            const WymiaryRecepty w{wysokosc, g.szerokosc, g.odstepLewy, g.odstepGora, przesuniecieRzedu};
            podsumowanie += QStringLiteral("\r\n\r\n") + PrzyUkladzie(liczbaRecept) +
                            QStringLiteral(" żaden margines nie da na tej drukarce recept tak szerokich jak kod. ") +
                            zWielkiejLitery(WybierzUklad(*m.uklady, w)) + QLatin1Char('.');
        }
    }
    g.komunikaty << podsumowanie;
    return g;
}

QString TekstMilimetrow(double mm)
{
    QString t = QString::number(mm, 'f', 2);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

double MilimetryZTekstu(const QString& tekst)
{
    QString t = tekst.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

int LiczbaZTekstu(const QString& tekst)
{
    bool ok = false;
    const int v = tekst.trimmed().toInt(&ok);
    return ok ? v : 0;
}

MetrykiDrukarki MetrykiBiezacejDrukarki()
{
    QPrinter& p = printer::current();
    MetrykiDrukarki m;
    m.dpiX = p.logicalDpiX();
    m.dpiY = p.logicalDpiY();
    const QPageLayout uklad = p.pageLayout();
    const QRect kartka = uklad.fullRectPixels(p.resolution());
    const QRect druk = printer::printableRect(uklad, p.resolution());
    m.marginesLewy = druk.x() - kartka.x();
    m.marginesGorny = druk.y() - kartka.y();
    m.szerokoscKartki = kartka.width();
    m.wysokoscKartki = kartka.height();
    m.szerokoscDruku = druk.width();
    m.wysokoscDruku = druk.height();
    // The code as the forms draw it: its narrow bar from the barcode scale, the printer's and the
    // screen's resolution; every prescription number has 22 digits.
    const int modul = ModulKodu(Skala, double(p.resolution()) / shell::screenDpi());
    m.szerokoscKoduNumeru = SzerokoscKodu(QString(22, QLatin1Char('0')), modul) * 25.4 / p.resolution();
    // One form a sheet keeps the paper and orientation the printer has.
    m.uklady = UkladyDrukarkiZainstalowanej(printer::currentName(), Skala, shell::screenDpi(), uklad.pageSize(),
                                            uklad.orientation());
    return m;
}
