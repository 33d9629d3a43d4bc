/*
 * Builds the query addresses of the update server and decides from a single HTTP reply whether
 * another version is on offer. SprawdzWersjeHTTP sends the request, hands the body to
 * WersjaZOdpowiedzi and compares the result with gWersjaProgramu. Only a differing version moves
 * the stored date of the next check.
 */
#include "app/AktualizacjaWersji.h"

#include "data/DataCzas.h"
#include "data/Ustawienia.h"
#include "platform/http/Http.h"

#include <QDate>

namespace {

QUrl adresPliku(const QUrl& serwer, const QString& plik, const QString& zapytanie)
{
    QUrl url = serwer;
    QString sciezka = url.path();
    // A base path gives the same address with or without its final slash: "/a" and "/a/" both lead
    // to "/a/akt.php".
    if (!sciezka.endsWith(QLatin1Char('/')))
        sciezka += QLatin1Char('/');
    url.setPath(sciezka + plik);
    url.setQuery(zapytanie);
    return url;
}

} // namespace

QUrl AdresSprawdzeniaWersji(const QUrl& serwer, const QString& wersja)
{
    return adresPliku(serwer, QStringLiteral("akt.php"),
                      QStringLiteral("akc=check&id=") + kKodProduktu + QStringLiteral("&ver=") + wersja);
}

QUrl AdresStronyAktualizacji(const QUrl& serwer, const QString& wersja)
{
    return adresPliku(serwer, QStringLiteral("update.php"),
                      QStringLiteral("id=") + kIdentyfikatorProduktu + QStringLiteral("&ver=") + wersja);
}

QString WersjaZOdpowiedzi(const QByteArray& odpowiedz)
{
    const QString tekst = QString::fromUtf8(odpowiedz);
    // A bare "OK:" has three characters and counts as no version, while "OK:1.2" with a line break
    // gives "1.2".
    if (tekst.size() <= 3 || !tekst.startsWith(QLatin1String("OK:")))
        return {};
    // A server's reply usually ends with a line break; it is no part of the version.
    return tekst.mid(3, 100).trimmed();
}

bool SprawdzWersjeHTTP(const QUrl& serwer, int czasOczekiwaniaMs)
{
    try {
        const http::Reply odp = http::get(AdresSprawdzeniaWersji(serwer, gWersjaProgramu), czasOczekiwaniaMs,
                                          {{"Accept", "text/html, */*"},
                                           {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}});
        if (!odp.ok)
            return false;
        const QString wersja = WersjaZOdpowiedzi(odp.body);
        // This is plain text equality with no ordering, so a lower number also counts as another
        // version.
        if (wersja.isEmpty() || wersja == gWersjaProgramu)
            return false;
        // The check is made again in a week; a failed write only means it comes sooner.
        ZapiszTerminAktualizacji(dataczas::dayNumber(QDate::currentDate()) + 7);
        return true;
    } catch (...) {
        return false;
    }
}
