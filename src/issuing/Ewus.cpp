/*
 * Builds the XML text of the login, eligibility and logout requests and keeps the fixed texts that
 * go with them. A template is a list of pieces joined without a separator. Filling takes two
 * passes: placeholders first become short markers starting with the control character 1, then the
 * markers become escaped values, so a value that looks like a placeholder is left alone. The
 * constant tables are function statics, built on first use and handed out by reference, while the
 * eligibility template is built anew on each call because it depends on the version. The routines
 * only produce text and keep no session between calls.
 */
#include "issuing/Ewus.h"

namespace ewus {

namespace {
QString L(const char* s) { return QString::fromUtf8(s); }

// Gives only the opening tag. The last piece of each template that uses it must close
// SOAP-ENV:Envelope.
QString kopertaSoapEnv()
{
    return QStringLiteral("<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"%1\" xmlns:xsd=\"%2\" xmlns:xsi=\"%3\">")
        .arg(L(NsSoapEnv), L(NsXsd), L(NsXsi));
}

// Works on its own copy and replaces every occurrence, so a placeholder used twice in a template
// would be filled twice.
QString zastap(QString tekst, const QString& co, const QString& czym)
{
    return tekst.replace(co, czym);
}
} // namespace

const QStringList& SzablonLogowania()
{
    // #TYPE# and #IDSWD# stand as bare pieces between the credential items because whole item
    // elements replace them, or nothing at all. The other placeholders sit inside an element and
    // receive only its text.
    static const QStringList s{
        L(DeklaracjaXml),
        kopertaSoapEnv(),
        QStringLiteral("<SOAP-ENV:Body>"),
        QStringLiteral("<login xmlns=\"%1\">").arg(L(NsLoginTypes)),
        QStringLiteral("<credentials>"),
        QStringLiteral("<item><name>login</name><value><stringValue>#USERNAME#</stringValue></value></item>"),
        QStringLiteral("<item><name>domain</name><value><stringValue>#DOMAIN#</stringValue></value></item>"),
        QStringLiteral("#TYPE#"),
        QStringLiteral("#IDSWD#"),
        QStringLiteral("</credentials>"),
        QStringLiteral("<password>#PASSWORD#</password></login>"),
        QStringLiteral("</SOAP-ENV:Body></SOAP-ENV:Envelope>"),
    };
    return s;
}

QStringList SzablonSprawdzeniaCWU(int wersja)
{
    // One flag drives both the version element and the namespace of the query, so the two cannot
    // disagree. Version 4, for example, gives 3.0 together with the v3 namespace.
    const bool v5 = wersja == 5;
    // The fill routine looks for session_id and token_id with their double quotes and for PESEL_ID
    // between > and <. Writing them with single quotes or with spaces around them would leave them
    // unfilled.
    return {
        L(DeklaracjaXml),
        QStringLiteral("<soapenv:Envelope xmlns:soapenv=\"%1\" xmlns:com=\"%2\" xmlns:brok=\"%3\">")
            .arg(L(NsSoapEnv), L(NsCommon), L(NsBroker)),
        QStringLiteral("<soapenv:Header>"),
        QStringLiteral("<com:session id=\"session_id\" xmlns:ns1=\"%1\"/>").arg(L(NsCommon)),
        QStringLiteral("<com:authToken id=\"token_id\" xmlns:ns1=\"%1\"/>").arg(L(NsCommon)),
        QStringLiteral("</soapenv:Header>"),
        QStringLiteral("<soapenv:Body>"),
        QStringLiteral("<brok:executeService>"),
        QStringLiteral("<com:location>"),
        QStringLiteral("<com:namespace>%1</com:namespace>").arg(L(UslugaCwu)),
        QStringLiteral("<com:localname>checkCWU</com:localname>"),
        v5 ? QStringLiteral("<com:version>5.0</com:version>") : QStringLiteral("<com:version>3.0</com:version>"),
        QStringLiteral("</com:location>"),
        QStringLiteral("<brok:date>2008-09-12T09:37:36.406+01:00</brok:date>"),
        QStringLiteral("<brok:payload>"),
        QStringLiteral("<brok:textload>"),
        QStringLiteral("<ewus:status_cwu_pyt xmlns:ewus=\"%1\">").arg(L(v5 ? NsCwuV5 : NsCwuV3)),
        QStringLiteral("<ewus:numer_pesel>PESEL_ID</ewus:numer_pesel>"),
        QStringLiteral("<ewus:system_swiad nazwa=\"eWUS\" wersja=\"2012.07.1.0\"/>"),
        QStringLiteral("</ewus:status_cwu_pyt>"),
        QStringLiteral("</brok:textload>"),
        QStringLiteral("</brok:payload>"),
        QStringLiteral("</brok:executeService>"),
        QStringLiteral("</soapenv:Body>"),
        QStringLiteral("</soapenv:Envelope>"),
    };
}

const QStringList& SzablonWylogowania()
{
    // The header piece uses %1 twice, and a single arg call fills both places. Its id attributes
    // must keep the same quoted form as in the eligibility template, since one routine fills both.
    static const QStringList s{
        L(DeklaracjaXml),
        QStringLiteral(" ") + kopertaSoapEnv(),
        QStringLiteral(" <SOAP-ENV:Header><session xmlns=\"%1\" id=\"session_id\"/> <authToken xmlns=\"%1\" "
                       "id=\"token_id\"/> </SOAP-ENV:Header>")
            .arg(L(NsCommon)),
        QStringLiteral(" <SOAP-ENV:Body> <logout xmlns=\"%1\"/></SOAP-ENV:Body></SOAP-ENV:Envelope>").arg(L(NsLoginTypes)),
    };
    return s;
}

const QList<QPair<QString, QString>>& ZamianyEscape()
{
    // The order is part of the data. If "<" came first, "a<b" would become "a&lt;b" and the
    // ampersand step would turn that into "a&amp;lt;b". Quotes are absent because only attribute
    // values need them replaced.
    static const QList<QPair<QString, QString>> z{
        {QStringLiteral("&"), QStringLiteral("&amp;")},
        {QStringLiteral("<"), QStringLiteral("&lt;")},
        {QStringLiteral(">"), QStringLiteral("&gt;")},
    };
    return z;
}

const QStringList& PlaceholderyLogowania()
{
    // The login fill routine spells these names out itself, so a renamed placeholder has to be
    // changed here, in the template and in that routine.
    static const QStringList p{QStringLiteral("#USERNAME#"), QStringLiteral("#PASSWORD#"), QStringLiteral("#DOMAIN#")};
    return p;
}

const QStringList& OddzialyBezTypu()
{
    // The codes are compared as text, so the leading zero counts: "7" does not match "07".
    static const QStringList o{QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("07"), QStringLiteral("10"),
                               QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("15"), QStringLiteral("16")};
    return o;
}

const QList<ElementTypu>& ElementyTypu()
{
    const QString zamkniecie = QStringLiteral("</stringValue></value></item>");
    // The two halves enclose the identifier: for SWD and 123 they give an idntSwd item whose
    // stringValue is 123. The closing half is the same for both types.
    static const QList<ElementTypu> e{
        {QStringLiteral("SWD"),
         QStringLiteral("<item><name>type</name><value><stringValue>SWD</stringValue></value></item>"),
         QStringLiteral("<item><name>idntSwd</name><value><stringValue>"), zamkniecie},
        {QStringLiteral("LEK"),
         QStringLiteral("<item><name>type</name><value><stringValue>LEK</stringValue></value></item>"),
         QStringLiteral("<item><name>idntLek</name><value><stringValue>"), zamkniecie},
    };
    return e;
}

QString EscapeXml(const QString& tekst, bool atrybut)
{
    QString w = tekst;
    for (const auto& [znak, zamiana] : ZamianyEscape()) // "&" first, so no escape is escaped twice
        w.replace(znak, zamiana);
    if (atrybut) {
        // The quotes come after the ampersand step, so the "&" of "&quot;" and "&apos;" is not
        // escaped again.
        w.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
        w.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
    }
    return w;
}

QString ZapytanieLogowania(const QString& login, const QString& haslo, const QString& oddzial,
                           const QString& typ, const QString& idSwd)
{
    // Both stay empty for a branch on the list and for an unknown type, and then the two pieces
    // vanish from the request. Branch "07" sends neither item, while "06" with type " lek " sends
    // the LEK type and idntLek.
    QString typItem, idItem;
    if (!OddzialyBezTypu().contains(oddzial.trimmed())) {
        for (const ElementTypu& e : ElementyTypu()) {
            // Spaces and letter case in the given type do not matter, because the stored types are
            // in capitals.
            if (e.typ == typ.trimmed().toUpper()) {
                typItem = e.elementTypu;
                idItem = e.otwarcieId + EscapeXml(idSwd) + e.zamkniecieId;
            }
        }
    }
    QString s = SzablonLogowania().join(QString());
    // The type and identifier pieces first: what a user typed must never be read as a placeholder.
    s = zastap(s, QStringLiteral("#TYPE#"), QStringLiteral("\x01T"));
    // From here on each placeholder is only renamed. No outside value enters the text until all
    // five have become markers.
    s = zastap(s, QStringLiteral("#IDSWD#"), QStringLiteral("\x01I"));
    s = zastap(s, QStringLiteral("#USERNAME#"), QStringLiteral("\x01U"));
    s = zastap(s, QStringLiteral("#PASSWORD#"), QStringLiteral("\x01P"));
    // The literal is split because D is a hexadecimal digit: written in one piece, \x01D would be
    // the single character 1D instead of the marker character followed by D.
    s = zastap(s, QStringLiteral("#DOMAIN#"), QStringLiteral("\x01" "D"));
    s = zastap(s, QStringLiteral("\x01T"), typItem);
    s = zastap(s, QStringLiteral("\x01I"), idItem);
    // A login of "#PASSWORD#" is sent just as typed, because the search for that placeholder is
    // already over. Filling in a single pass would have put the password into the login element.
    s = zastap(s, QStringLiteral("\x01U"), EscapeXml(login));
    s = zastap(s, QStringLiteral("\x01P"), EscapeXml(haslo));
    s = zastap(s, QStringLiteral("\x01" "D"), EscapeXml(oddzial));
    return s;
}

namespace {
// Session and token go into attributes, the PESEL into an element; each placeholder is filled once.
QString wypelnijSesje(QString s, const QString& sesja, const QString& token, const QString& pesel)
{
    // The quotes are matched and written back, so only a complete attribute value is replaced and
    // the attribute stays well formed.
    s.replace(QStringLiteral("\"session_id\""), QStringLiteral("\"\x01S\""));
    s.replace(QStringLiteral("\"token_id\""), QStringLiteral("\"\x01T\""));
    // The logout template has no such element, so there this step and the later PESEL step change
    // nothing.
    s.replace(QStringLiteral(">PESEL_ID<"), QStringLiteral(">\x01P<"));
    // Attribute mode is needed here: a token such as a"b would otherwise end the attribute early,
    // while now it becomes a&quot;b.
    s.replace(QStringLiteral("\x01S"), EscapeXml(sesja, true));
    s.replace(QStringLiteral("\x01T"), EscapeXml(token, true));
    s.replace(QStringLiteral("\x01P"), EscapeXml(pesel));
    return s;
}
} // namespace

QString ZapytanieSprawdzeniaCWU(const QString& sesja, const QString& token, const QString& pesel, int wersja)
{
    return wypelnijSesje(SzablonSprawdzeniaCWU(wersja).join(QString()), sesja, token, pesel);
}

QString ZapytanieWylogowania(const QString& sesja, const QString& token)
{
    // The empty PESEL is only there to satisfy the shared routine.
    return wypelnijSesje(SzablonWylogowania().join(QString()), sesja, token, QString());
}

QString BrakSesji() { return QStringLiteral("Brak informacji o Sesji oraz Tokenie!"); }
QString PrzedrostekBledu() { return QStringLiteral("Błąd: "); }
QString BrakPolaczenia()
{
    return QStringLiteral("Błąd komunikacja z serwerem eWUŚ. Sprawdź działanie sieci Internet!");
}
QString BrakIdOperacji() { return QStringLiteral("Brak pola: [id_operacji]"); }
QString Tak() { return QStringLiteral("Tak"); }
QString Nie() { return QStringLiteral("Nie"); }

const QStringList& WynikiSprawdzenia()
{
    // A result is known by its position alone: 0 not found, 1 found without entitlement, 2
    // entitled, 3 entitled with the DN mark. Reordering the list changes the meaning of an index.
    static const QStringList w{QStringLiteral("brak osoby w CWU"), QStringLiteral("osoba bez uprawnień"),
                               QStringLiteral("uprawnienie do świadczeń"), QStringLiteral("uprawnienie do świadczeń DN")};
    return w;
}

const QStringList& NazwaPotwierdzenia()
{
    // In this pattern mm is the month and nn the minutes. Qt's date formats write MM and mm for
    // these, so the pattern cannot go to QDateTime::toString unchanged.
    static const QStringList n{QStringLiteral("\\"), QStringLiteral("_"), QStringLiteral("yyyy-mm-dd-hh-nn-ss"),
                               QStringLiteral(".xml")};
    return n;
}

QString PlatformaTestowa()
{
    return QStringLiteral("System Ewuś łączy się z platformą testową przeznaczaną dla integratorów i producentów "
                          "oprogramowania.\r\n\r\nWyłącz opcję Platforma testowa na karcię E-wuś w ustawieniach "
                          "programu!!!");
}

const QList<QPair<QString, QString>>& Bledy()
{
    // None of the names is contained in another, so searching a fault text for one of them cannot
    // hit a different entry by accident. Each message begins with its own name.
    static const QList<QPair<QString, QString>> b{
        {QStringLiteral("AuthenticationException"),
         QStringLiteral("AuthenticationException – brak uwierzytelnienia – wymagane jest ponowne logowanie do "
                        "systemu. Sprawdź dane do logowania.")},
        {QStringLiteral("AuthorizationException"),
         QStringLiteral("AuthorizationException – brak autoryzacji - wymagane jest nadanie odpowiedniego uprawnienia "
                        "w systemie autoryzacyjnym i ponowne logowanie do systemu")},
        {QStringLiteral("ServiceException"), QStringLiteral("ServiceException – błąd generowany przez serwis")},
        {QStringLiteral("AuthTokenException"),
         QStringLiteral("AuthTokenException – brak lub niepoprawny token autoryzacyjny – wymagane ponowne logowanie "
                        "do systemu. Kliknij ponownie przycisk Sprawdź.")},
        {QStringLiteral("ServerException"), QStringLiteral("ServerException – nieznany błąd serwera")},
        {QStringLiteral("InputException"),
         QStringLiteral("InputException – błąd w parametrach wejściowych dla komunikatu (brak lub błędny numer "
                        "PESEL)")},
        {QStringLiteral("SessionException"),
         QStringLiteral("SessionException – błąd sesji - wymagane ponowne logowanie do systemu. Kliknij ponownie "
                        "przycisk Sprawdź.")},
    };
    return b;
}

const QList<QPair<QString, QString>>& OdwolaniaZnakow()
{
    // A reference such as "&#281;" for ę appears as "&amp;#281;" once its ampersand has been
    // escaped. These replacements must therefore run before "&amp;" is decoded, or the patterns no
    // longer match. The number is the letter's decimal UTF-16 code.
    static const QList<QPair<QString, QString>> o = [] {
        QList<QPair<QString, QString>> l;
        for (const QChar c : QStringLiteral("ąĄęĘóÓśŚłŁżŻźŹćĆńŃ"))
            l.append({QStringLiteral("&amp;#%1;").arg(c.unicode()), QString(c)});
        return l;
    }();
    return o;
}

} // namespace ewus
