// The update check: one GET that asks the maker's server for the latest version, and the
// addresses of the update, home and shop pages opened in the browser.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The maker's servers. ".invalid" is a reserved name, so nothing is ever sent anywhere until
// real hosts are put here.
inline const QUrl kAdresSerweraAktualizacji{QStringLiteral("http://aktualizacje.velsano.invalid/")};
inline const QString kKodProduktu = QStringLiteral("VELSANO");       // "id" of the version query
inline const QString kIdentyfikatorProduktu = QStringLiteral("velsano"); // "id" of the update page
inline const QUrl kStronaDomowa{QStringLiteral("https://www.velsano.invalid/")};
inline const QUrl kStronaSklepu{QStringLiteral("https://sklep.velsano.invalid/")};

// The check blocks the window, so it may not take long.
inline constexpr int kCzasOczekiwaniaAktualizacjiMs = 5000;

// base + "akt.php?akc=check&id=<product code>&ver=<version>"; the version goes unencoded.
QUrl AdresSprawdzeniaWersji(const QUrl& serwer, const QString& wersja);
// The update page: base + "update.php?id=<identifier>&ver=<version>".
QUrl AdresStronyAktualizacji(const QUrl& serwer, const QString& wersja);

// The version a reply announces: characters 4..103 of a reply that starts with "OK:", without
// surrounding blanks and line breaks. Empty when the reply announces nothing.
QString WersjaZOdpowiedzi(const QByteArray& odpowiedz);

// Asks the server; true when it announces a version other than `gWersjaProgramu`, and then the
// next check is stored as today + 7. Every failure (no answer, error status, time-out, a reply
// without a version) gives false and writes nothing.
bool SprawdzWersjeHTTP(const QUrl& serwer = kAdresSerweraAktualizacji,
                       int czasOczekiwaniaMs = kCzasOczekiwaniaAktualizacjiMs);
