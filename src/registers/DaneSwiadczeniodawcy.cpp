// Provider rows read into values and written back, each write all or nothing.
#include "registers/DaneSwiadczeniodawcy.h"

#include "data/DaneRecepty.h"
#include "data/DataModuleFak.h"
#include "data/ZapisBazy.h"
#include "data/Ustawienia.h"
#include "registers/Pieczatka.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTextDocument>

#include <exception>
#include <stdexcept>

namespace {

// Moves provider rows between DANE_JEDNOSTKI and plain values. Lookups go through wybierz, which
// adds a condition to this select and turns each row into a value; the single-row lookups then
// take the first. Writes go through wZapisie, which runs a piece of work inside a Zapis savepoint
// and undoes it when an exception leaves that work. Both use the shared DataModuleFak connection
// and report failure through an optional `blad`. The stamp is held twice, as seven plain lines and
// as RTF, and the member functions convert between the two by way of a text document.
const QString kTabela = QStringLiteral("select * from DANE_JEDNOSTKI");

// Columns nazwa1 to nazwa7 land at indexes 0 to 6, which relies on a fresh value already having
// seven entries. The REGON is read from the column `umowa`.
DaneSwiadczeniodawcy zWiersza(const jet::Dataset& q)
{
    DaneSwiadczeniodawcy d;
    d.idj = q.asInteger(QStringLiteral("idj"));
    d.kod = q.asInteger(QStringLiteral("kod"));
    d.regon = q.asString(QStringLiteral("umowa"));
    d.kodMiejsca = q.asString(QStringLiteral("kod_miejsca"));
    d.zakres = q.asInteger(QStringLiteral("sw_drukuj_zakres"));
    for (int i = 0; i < 7; ++i)
        d.nazwy[i] = q.asString(QStringLiteral("nazwa%1").arg(i + 1));
    d.rtf = q.asString(QStringLiteral("DANE_SW_RTF"));
    d.skrot = q.asString(QStringLiteral("nazwa_skrot"));
    d.logo = q.asString(QStringLiteral("logo"));
    d.logoSW = q.asString(QStringLiteral("logoSW"));
    return d;
}

// Counterpart of zWiersza, except that `idj` is not written: the row keeps its own key. The
// dataset must already be in insert or edit state. A list shorter than seven lines stores empty
// text for the rest.
void doWiersza(jet::Dataset& q, const DaneSwiadczeniodawcy& d)
{
    q.setValue(QStringLiteral("kod"), d.kod);
    q.setValue(QStringLiteral("umowa"), d.regon);
    // No place code is stored in one form, "", never NULL.
    q.setValue(QStringLiteral("kod_miejsca"), d.kodMiejsca.isEmpty() ? QString(QLatin1String("")) : d.kodMiejsca);
    q.setValue(QStringLiteral("sw_drukuj_zakres"), d.zakres);
    for (int i = 0; i < 7; ++i)
        q.setValue(QStringLiteral("nazwa%1").arg(i + 1), d.nazwy.value(i));
    q.setValue(QStringLiteral("DANE_SW_RTF"), d.rtf);
    q.setValue(QStringLiteral("nazwa_skrot"), d.skrot);
    q.setValue(QStringLiteral("logo"), d.logo);
    q.setValue(QStringLiteral("logoSW"), d.logoSW);
}

// Every row the select finds, in key order; empty with `blad` set when it failed.
QList<DaneSwiadczeniodawcy> wybierz(const QString& warunek, const ParametrySQL& parametry, QString* blad)
{
    // Cleared first, so that an empty result with an empty `blad` means that nothing matched.
    if (blad)
        blad->clear();
    QList<DaneSwiadczeniodawcy> wynik;
    if (!DataModuleFak) {
        if (blad)
            *blad = QStringLiteral("brak połączenia z bazą danych");
        return wynik;
    }
    jet::Dataset q(&DataModuleFak->ADOBaza);
    // `warunek` becomes part of the SQL text, so values belong in `parametry`. The order by key
    // also settles which row pierwszy picks.
    q.setSql(kTabela + QStringLiteral(" where ") + warunek + QStringLiteral(" order by idj"));
    for (const auto& [nazwa, wartosc] : parametry)
        q.bindValue(nazwa, wartosc);
    try {
        q.open();
        for (q.first(); !q.eof(); q.next())
            wynik.append(zWiersza(q));
    } catch (const jet::DatabaseError& e) {
        if (blad)
            *blad = e.text();
        // Rows read before the failure are dropped, so a partial list can't pass for a complete
        // one.
        wynik.clear();
    }
    return wynik;
}

// Of several matches the one with the lowest `idj` wins. No value means either no match or a
// failed select; only `blad` tells them apart.
std::optional<DaneSwiadczeniodawcy> pierwszy(const QList<DaneSwiadczeniodawcy>& wiersze)
{
    if (wiersze.isEmpty())
        return std::nullopt;
    return wiersze.first();
}

// A savepoint: a transaction of its own, or a part of the caller's that can be undone alone.
class Zapis {
public:
    explicit Zapis(jet::Database& baza) : m_baza(baza) { m_otwarty = wykonaj(QStringLiteral("savepoint swiadczeniodawca")); }
    ~Zapis()
    {
        // Leaving the scope without zatwierdz, by return or by exception, undoes the work.
        if (m_otwarty)
            wycofaj();
    }
    Zapis(const Zapis&) = delete;
    Zapis& operator=(const Zapis&) = delete;

    bool otwarty() const { return m_otwarty; }
    QString blad() const { return m_blad; }
    bool zatwierdz()
    {
        // Cleared before the release, so the destructor does not roll back a second time. If the
        // release fails, the changes are undone here and m_blad still holds the reason, because
        // wycofaj does not touch it.
        m_otwarty = false;
        if (wykonaj(QStringLiteral("release swiadczeniodawca")))
            return true;
        wycofaj();
        return false;
    }

private:
    bool wykonaj(const QString& sql)
    {
        QSqlQuery q(m_baza.connection());
        if (q.exec(sql))
            return true;
        m_blad = q.lastError().text();
        return false;
    }
    void wycofaj()
    {
        QSqlQuery q(m_baza.connection());
        // "rollback to" undoes the changes but leaves the savepoint itself standing; the release
        // after it removes it, which also ends a transaction that the savepoint had started.
        q.exec(QStringLiteral("rollback to swiadczeniodawca"));
        q.exec(QStringLiteral("release swiadczeniodawca"));
        m_otwarty = false;
    }

    jet::Database& m_baza;
    // True from a successful "savepoint" until the release or rollback, and so tells whether the
    // destructor has anything to undo.
    bool m_otwarty = false;
    QString m_blad;
};

// Returns false in every case, so a failing function can set the message and return in one
// statement. `blad` may be null.
bool ustawBlad(QString* blad, const QString& tekst)
{
    if (blad)
        *blad = tekst;
    return false;
}

} // namespace

// The RTF wins when there is one; otherwise the plain lines are shown, one per line. The third
// argument tells the two kinds of text apart.
void DaneSwiadczeniodawcy::PokazPieczatke(QTextDocument* dokument) const
{
    if (rtf.isEmpty())
        UstawTekstRTF(dokument, nazwy.join(QStringLiteral("\r\n")), false, CentrujNaglowek);
    else
        UstawTekstRTF(dokument, rtf, true, CentrujNaglowek);
}

// Both forms are taken from the same document, so they stay in step.
void DaneSwiadczeniodawcy::PrzyjmijPieczatke(const QTextDocument* dokument)
{
    nazwy = SiedemLiniiPieczatki(dokument);
    rtf = PobierzRTF(dokument);
}

// Makes the RTF from the plain lines by a round trip through a temporary document, which rewrites
// `nazwy` as well. A value that already has RTF is left alone.
void DaneSwiadczeniodawcy::UzupelnijRtf()
{
    if (!rtf.isEmpty())
        return;
    QTextDocument dokument;
    PokazPieczatke(&dokument);
    PrzyjmijPieczatke(&dokument);
}

// The first stamp line becomes the name and the other six the numbered lines. Mind the pictures:
// `logo` goes to `sw_p`, and `logoSW` to `sw_logo`.
void UstawSwiadczeniodawce(_DaneRecepty& z, const DaneSwiadczeniodawcy& sw)
{
    z.sw_regon = sw.regon;
    z.sw_nazwa = sw.nazwy.value(0);
    z.sw_linia1 = sw.nazwy.value(1);
    z.sw_linia2 = sw.nazwy.value(2);
    z.sw_linia3 = sw.nazwy.value(3);
    z.sw_linia4 = sw.nazwy.value(4);
    z.sw_linia5 = sw.nazwy.value(5);
    z.sw_linia6 = sw.nazwy.value(6);
    z.DANE_SW_RTF = sw.rtf;
    z.sw_skrot = sw.skrot;
    z.sw_p = sw.logo;
    z.sw_logo = sw.logoSW;
    z.sw_drukuj = sw.drukujDane();
    z.sw_drukuj_regon = sw.drukujRegon();
}

std::optional<DaneSwiadczeniodawcy> SwiadczeniodawcaPoId(int idj, QString* blad)
{
    return pierwszy(wybierz(QStringLiteral("idj = :idj"), {{QStringLiteral(":idj"), idj}}, blad));
}

std::optional<DaneSwiadczeniodawcy> SwiadczeniodawcaDomyslny(QString* blad)
{
    return pierwszy(wybierz(QStringLiteral("kod = :kod"), {{QStringLiteral(":kod"), KodDomyslnegoSwiadczeniodawcy}}, blad));
}

std::optional<DaneSwiadczeniodawcy> SwiadczeniodawcaPoSkrocie(const QString& skrot, QString* blad)
{
    return pierwszy(wybierz(QStringLiteral("nazwa_skrot = :skrot"), {{QStringLiteral(":skrot"), skrot}}, blad));
}

QList<DaneSwiadczeniodawcy> SwiadczeniodawcyPoRegonie(const QString& regon, QString* blad)
{
    return wybierz(QStringLiteral("umowa = :regon"), {{QStringLiteral(":regon"), regon}}, blad);
}

std::optional<DaneSwiadczeniodawcy> SwiadczeniodawcaPoRegonieIMiejscu(const QString& regon, const QString& kodMiejsca,
                                                                       QString* blad)
{
    // No place code is one form, whether a row holds NULL (older versions) or "": an empty code
    // is bound as "", never as NULL, which equals nothing.
    return pierwszy(wybierz(QStringLiteral("umowa = :regon and coalesce(kod_miejsca, '') = :kod"),
                            {{QStringLiteral(":regon"), regon},
                             {QStringLiteral(":kod"), kodMiejsca.isEmpty() ? QString(QLatin1String("")) : kodMiejsca}},
                            blad));
}

namespace {

// Runs `cialo` inside a savepoint: all of it is kept, or nothing when it throws or the end fails.
template <typename Cialo>
bool wZapisie(Cialo&& cialo, QString* blad)
{
    if (blad)
        blad->clear();
    if (!DataModuleFak)
        return ustawBlad(blad, QStringLiteral("brak połączenia z bazą danych"));
    // Declared outside the try block, so it is still open when a catch returns, and its destructor
    // then rolls back.
    Zapis zapis(DataModuleFak->ADOBaza);
    if (!zapis.otwarty())
        return ustawBlad(blad, PowodBleduBazy(zapis.blad()));
    try {
        cialo(DataModuleFak->ADOBaza);
    } catch (const jet::DatabaseError& e) {
        qCWarning(lcDane) << "provider not stored:" << e.text();
        return ustawBlad(blad, PowodBleduBazy(e.text()));
    } catch (const std::exception& e) {
        // Covers errors thrown by the work itself, such as the missing row in
        // ZapiszSwiadczeniodawce; the text is read as UTF-8.
        return ustawBlad(blad, QString::fromUtf8(e.what()));
    }
    if (!zapis.zatwierdz())
    {
        qCWarning(lcDane) << "provider not committed:" << zapis.blad();
        return ustawBlad(blad, PowodBleduBazy(zapis.blad()));
    }
    return true;
}

// Returns nothing, so a failure can reach wZapisie only as an exception.
void wykonaj(jet::Database& baza, const QString& sql, const ParametrySQL& parametry)
{
    jet::Dataset q(&baza);
    q.setSql(sql);
    for (const auto& [nazwa, wartosc] : parametry)
        q.bindValue(nazwa, wartosc);
    q.execSql();
}

// Every other row loses the default mark.
void jedynyDomyslny(jet::Database& baza, int idj)
{
    wykonaj(baza, QStringLiteral("update DANE_JEDNOSTKI set kod=0 where kod=:kod and idj<>:idj"),
            {{QStringLiteral(":kod"), KodDomyslnegoSwiadczeniodawcy}, {QStringLiteral(":idj"), idj}});
}

} // namespace

bool ZapiszSwiadczeniodawce(DaneSwiadczeniodawcy& sw, ZapisSwiadczeniodawcy rodzaj, QString* blad)
{
    // All changes go into a copy, so after a failure the caller's value, its key included, is as
    // it was.
    DaneSwiadczeniodawcy d = sw;
    if (rodzaj == ZapisSwiadczeniodawcy::JedynyDomyslny)
        d.kod = KodDomyslnegoSwiadczeniodawcy;
    // Saving as the only default also inserts when the value has no key yet (`idj` 0).
    const bool nowy = rodzaj == ZapisSwiadczeniodawcy::Nowy || (rodzaj == ZapisSwiadczeniodawcy::JedynyDomyslny && d.idj == 0);
    const bool zapisano = wZapisie(
        [&](jet::Database& baza) {
            jet::Dataset q(&baza);
            q.setSql(kTabela + QStringLiteral(" where idj = :idj"));
            // For a new row the select is not meant to find anything; it only opens the table for
            // insert().
            q.bindValue(QStringLiteral(":idj"), nowy ? -1 : d.idj);
            q.open();
            if (nowy)
                q.insert();
            else if (q.isEmpty())
                throw std::runtime_error("świadczeniodawcy nie ma już w bazie danych");
            else
                q.edit();
            doWiersza(q, d);
            q.post();
            // A new row gets its key on saving, and it must be read back before the other rows are
            // unmarked: with `idj` still 0, jedynyDomyslny would clear the mark of the row just
            // stored.
            d.idj = q.asInteger(QStringLiteral("idj"));
            if (rodzaj == ZapisSwiadczeniodawcy::JedynyDomyslny)
                jedynyDomyslny(baza, d.idj);
        },
        blad);
    if (zapisano)
        sw = d;
    return zapisano;
}

bool UstawDomyslnegoSwiadczeniodawce(int idj, QString* blad)
{
    return wZapisie(
        [&](jet::Database& baza) {
            // Both updates share one savepoint, so if the second fails, the rows unmarked by the
            // first get their mark back.
            jedynyDomyslny(baza, idj);
            wykonaj(baza, QStringLiteral("update DANE_JEDNOSTKI set kod=:kod where idj=:idj"),
                    {{QStringLiteral(":kod"), KodDomyslnegoSwiadczeniodawcy}, {QStringLiteral(":idj"), idj}});
        },
        blad);
}
