// The eWUŚ service's requests (login, eligibility check of one PESEL, logout) as stored pieces
// with placeholders, the pieces that replace them, and the texts a client looks for in replies
// or shows. The fill routines put every outside value through the XML escapes first.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace ewus {

// Namespaces and addresses the service publishes.
inline constexpr const char* NsSoapEnv = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char* NsXsd = "http://www.w3.org/2001/XMLSchema";
inline constexpr const char* NsXsi = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* NsCommon = "http://xml.kamsoft.pl/ws/common";
inline constexpr const char* NsBroker = "http://xml.kamsoft.pl/ws/broker";
inline constexpr const char* NsLoginTypes = "http://xml.kamsoft.pl/ws/kaas/login_types";
inline constexpr const char* NsCwuV3 = "https://ewus.nfz.gov.pl/ws/broker/ewus/status_cwu/v3";
inline constexpr const char* NsCwuV5 = "https://ewus.nfz.gov.pl/ws/broker/ewus/status_cwu/v5";
inline constexpr const char* UslugaCwu = "nfz.gov.pl/ws/broker/cwu";
inline constexpr const char* AdresAuthTest = "https://ewus.nfz.gov.pl/ws-broker-server-ewus-auth-test/services/Auth";
inline constexpr const char* AdresBrokerTest = "https://ewus.nfz.gov.pl/ws-broker-server-ewus-auth-test/services/ServiceBroker";
inline constexpr const char* AdresAuth = "https://ewus.nfz.gov.pl/ws-broker-server-ewus/services/Auth";
inline constexpr const char* AdresBroker = "https://ewus.nfz.gov.pl/ws-broker-server-ewus/services/ServiceBroker";
inline constexpr const char* ZapytanieWsdl = "?wsdl";

// The three templates, piece by piece; a request is its pieces joined.
const QStringList& SzablonLogowania();
// `wersja` 3 or 5 (anything else: 3).
QStringList SzablonSprawdzeniaCWU(int wersja = 3);
const QStringList& SzablonWylogowania();

// The stored replacement pieces, pairs in their order: the escapes ("&", "<", ">"), the three
// login placeholders, the branches without type and identifier, then the "SWD" and "LEK" items.
const QList<QPair<QString, QString>>& ZamianyEscape();
const QStringList& PlaceholderyLogowania();         // "#USERNAME#", "#PASSWORD#", "#DOMAIN#"
const QStringList& OddzialyBezTypu();               // "02", "03", "07", "10", "13", "14", "15", "16"
struct ElementTypu {
    QString typ;          // "SWD" or "LEK"
    QString elementTypu;  // what replaces "#TYPE#"
    QString otwarcieId;   // what stands before the identifier in place of "#IDSWD#"
    QString zamkniecieId; // and after it
};
const QList<ElementTypu>& ElementyTypu();

// A text put into the XML: "&" first, then "<" and ">"; inside an attribute also both quotes.
QString EscapeXml(const QString& tekst, bool atrybut = false);

// The filled requests.
QString ZapytanieLogowania(const QString& login, const QString& haslo, const QString& oddzial,
                           const QString& typ, const QString& idSwd);
QString ZapytanieSprawdzeniaCWU(const QString& sesja, const QString& token, const QString& pesel, int wersja = 3);
QString ZapytanieWylogowania(const QString& sesja, const QString& token);

// Texts of replies and messages.
inline constexpr const char* OdpowiedzLogowaniaPoczatek = "<ns1:loginReturn";
inline constexpr const char* OdpowiedzLogowaniaKoniec = "</ns1:loginReturn>";
inline constexpr const char* ElementSesji = "session";
inline constexpr const char* ElementTokenu = "authToken";
QString BrakSesji();                 // "Brak informacji o Sesji oraz Tokenie!"
inline constexpr const char* FaultPoczatek = "<faultstring>";
inline constexpr const char* FaultKoniec = "</faultstring>";
QString PrzedrostekBledu();          // "Błąd: "
QString BrakPolaczenia();
inline constexpr const char* OdpowiedzCwuPoczatek = "<ns2:status_cwu_odp";
inline constexpr const char* OdpowiedzCwuKoniec = "</ns2:status_cwu_odp>";
inline constexpr const char* AtrybutIdOperacji = "id_operacji";
QString BrakIdOperacji();            // "Brak pola: [id_operacji]"
inline constexpr const char* StatusCwuZnaleziono = "1</status_cwu>";
inline constexpr const char* StatusUbezpieczony = "1</status_ubezp>";
inline constexpr const char* AtrybutOznRec = "ozn_rec";
inline constexpr const char* WartoscDN = "DN";
inline constexpr const char* ElementImie = "imie";
inline constexpr const char* ElementNazwisko = "nazwisko";
inline constexpr const char* ElementInformacje = "informacje_dodatkowe";
inline constexpr const char* AtrybutKod = "kod";
inline constexpr const char* AtrybutWartosc = "wartosc";
QString Tak();
QString Nie();
// "brak osoby w CWU", "osoba bez uprawnień", "uprawnienie do świadczeń", "uprawnienie do świadczeń DN"
const QStringList& WynikiSprawdzenia();
// Pieces of a stored confirmation's file name and its declaration.
const QStringList& NazwaPotwierdzenia(); // "\\", "_", "yyyy-mm-dd-hh-nn-ss", ".xml"
inline constexpr const char* DeklaracjaXml = "<?xml version=\"1.0\"?>";
QString PlatformaTestowa();
// Fault names with their messages, in their order.
const QList<QPair<QString, QString>>& Bledy();
// The eighteen Polish letters as escaped character references ("&amp;#261;") and the letter.
const QList<QPair<QString, QString>>& OdwolaniaZnakow();

} // namespace ewus
