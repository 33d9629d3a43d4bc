/*
 * Turns the driver's text or SQLite code of a failed store into a Polish reason, and wraps writes
 * in transactions that are undone unless committed. Text is first matched to a primary result
 * code, and the code then picks the reason, so both ways in share one wording. TransakcjaBazy and
 * PunktZapisu begin in their constructors and roll back in their destructors; callers check
 * otwarta() or otwarty() before writing and end with zatwierdz() or zwolnij(). The registered data
 * file is shared state, asked only whether it was moved.
 */
#include "data/ZapisBazy.h"

#include "platform/dialogs/Commands.h"
#include "platform/jet/JetDatabase.h"
#include "platform/shell/FailureReason.h"

#include <QSqlError>

#include <cerrno>

Q_LOGGING_CATEGORY(lcDane, "velsano.dane")

namespace {

// SQLite's primary result codes the user can act on.
enum Kod { Busy = 5, Locked = 6, ReadOnly = 8, IoErr = 10, Corrupt = 11, Full = 13, CantOpen = 14, NotADb = 26 };

// The first phrase found wins, in any letter case; 0 means none matched. "attempt to write a
// readonly database" gives ReadOnly (8). "database table is locked" does not contain "database is
// locked", so it needs its own entry.
int kodZTekstu(const QString& t)
{
    const struct {
        const char* tekst;
        Kod kod;
    } teksty[] = {
        {"database or disk is full", Full},
        {"readonly database", ReadOnly},
        {"read-only", ReadOnly},
        {"database is locked", Busy},
        {"table is locked", Locked},
        {"schema is locked", Locked},
        {"disk i/o error", IoErr},
        {"unable to open database file", CantOpen},
        {"malformed", Corrupt},
        {"file is not a database", NotADb},
        {"file is encrypted or is not a database", NotADb},
    };
    for (const auto& p : teksty)
        if (t.contains(QLatin1String(p.tekst), Qt::CaseInsensitive))
            return p.kod;
    return 0;
}

// Not owned: it must outlive its registration or be reset to null, which skips the moved-file
// test.
jet::Database* gPlikDanych = nullptr;

QString powodZKodu(int kod)
{
    // Extended SQLite codes keep the primary code in their low byte: 1032 & 0xff is 8, ReadOnly.
    switch (kod & 0xff) {
    case ReadOnly:
    case IoErr:
    case CantOpen:
        // SQLite refuses to write to a file no longer at its place as if it were read-only.
        if (gPlikDanych && gPlikDanych->fileMoved())
            return QStringLiteral("plik z danymi został usunięty lub zastąpiony innym plikiem w czasie pracy "
                                  "programu; uruchom program ponownie");
        break;
    default:
        break;
    }
    switch (kod & 0xff) {
    case Full:
        return shell::failureReason(ENOSPC);
    case ReadOnly:
        return QStringLiteral("plik z danymi jest tylko do odczytu");
    case Busy:
    case Locked:
        return QStringLiteral("plik z danymi jest używany przez inny program");
    case IoErr:
        return shell::failureReason(EIO);
    case CantOpen:
        return QStringLiteral("nie można otworzyć pliku z danymi");
    case Corrupt:
    case NotADb:
        return QStringLiteral("plik z danymi jest uszkodzony");
    default:
        return QStringLiteral("baza danych zgłosiła błąd (szczegóły w dzienniku programu)");
    }
}

} // namespace

QString PowodBleduBazy(const QString& tekstSterownika) { return powodZKodu(kodZTekstu(tekstSterownika)); }

QString PowodBleduBazy(const QSqlError& blad)
{
    // Qt's transaction errors keep the driver's text but not always its code.
    const int zTekstu = kodZTekstu(blad.databaseText() + QLatin1Char(' ') + blad.driverText());
    if (zTekstu)
        return powodZKodu(zTekstu);
    bool liczba = false;
    // A code that is not a number becomes 0, which ends in the general reason.
    const int kod = blad.nativeErrorCode().toInt(&liczba);
    return powodZKodu(liczba ? kod : 0);
}

QString PowodDoKomunikatu(const QString& tekstSterownika)
{
    qCWarning(lcDane) << "store failed:" << tekstSterownika;
    return QStringLiteral("Powód: ") + PowodBleduBazy(tekstSterownika) + QLatin1Char('.');
}

void UstawPlikDanychPowodow(jet::Database* baza) { gPlikDanych = baza; }

bool PlikWUzyciu(const QString& tekstSterownika)
{
    const int kod = kodZTekstu(tekstSterownika);
    return kod == Busy || kod == Locked;
}

void PokazujBledyBazyPoPolsku()
{
    dialogs::setExceptionTranslator([](std::exception_ptr wyjatek) -> QString {
        try {
            // Rethrowing is how the type is found; a null pointer must not be rethrown. Other
            // exceptions give an empty text.
            if (wyjatek)
                std::rethrow_exception(wyjatek);
        } catch (const jet::DatabaseError& e) {
            return QStringLiteral("Operacja na pliku z danymi nie powiodła się.\n\n") + PowodDoKomunikatu(e.text());
        } catch (...) {
        }
        return {};
    });
}

TransakcjaBazy::TransakcjaBazy(jet::Database& baza) : m_baza(baza)
{
    m_otwarta = m_baza.transaction();
    if (!m_otwarta) {
        m_tekst = m_baza.transactionError();
        qCWarning(lcDane) << "cannot begin a transaction:" << m_tekst;
        m_powod = PowodBleduBazy(m_tekst);
    }
}

TransakcjaBazy::~TransakcjaBazy() { wycofaj(); }

bool TransakcjaBazy::zatwierdz()
{
    if (!m_otwarta)
        return false;
    if (m_baza.commit()) {
        m_otwarta = false;
        return true;
    }
    // Read before the rollback, which may leave an error of its own on the connection.
    const QSqlError e = m_baza.connection().lastError();
    qCWarning(lcDane) << "commit failed:" << e.text();
    m_powod = PowodBleduBazy(e);
    m_tekst = e.text();
    // m_otwarta is still true here, so the rollback really runs.
    wycofaj();
    return false;
}

void TransakcjaBazy::blad(const QString& tekstSterownika)
{
    qCWarning(lcDane) << "store failed:" << tekstSterownika;
    m_powod = PowodBleduBazy(tekstSterownika);
    m_tekst = tekstSterownika;
    wycofaj();
}

void TransakcjaBazy::wycofaj()
{
    if (!m_otwarta)
        return;
    // Cleared first, so the destructor does not roll back again even when this rollback fails.
    m_otwarta = false;
    // SQLite may have ended the transaction itself (a full disk); then there is nothing to undo.
    if (!m_baza.rollback())
        qCWarning(lcDane) << "rollback:" << m_baza.connection().lastError().text();
}

PunktZapisu::PunktZapisu(jet::Database& db, bool potrzebny) : m_db(db)
{
    // Inside a caller's transaction this is false and a savepoint is used, since SQLite does not
    // nest transactions.
    m_wlasny = potrzebny && !db.inTransaction();
    if (!potrzebny) {
        m_otwarty = true;
    } else if (m_wlasny) {
        m_otwarty = db.transaction();
        m_blad = db.transactionError();
    } else {
        m_otwarty = wykonaj(QStringLiteral("savepoint zapis_zestawu"));
    }
    // True only when something was begun here that must still be ended; with `potrzebny` false the
    // object counts as open but has nothing to release.
    m_aktywny = potrzebny && m_otwarty;
}

bool PunktZapisu::zwolnij()
{
    if (!m_aktywny)
        return true;
    // On failure m_aktywny stays true, so the destructor still undoes the writes.
    if (!wykonaj(m_wlasny ? QStringLiteral("commit") : QStringLiteral("release zapis_zestawu")))
        return false;
    m_aktywny = false;
    return true;
}

void PunktZapisu::wycofaj()
{
    if (!m_aktywny)
        return;
    m_aktywny = false;
    if (m_wlasny) {
        wykonaj(QStringLiteral("rollback"));
        return;
    }
    // Rolling back to a savepoint leaves it on SQLite's stack; the release then removes it, and
    // the caller's transaction goes on.
    wykonaj(QStringLiteral("rollback to zapis_zestawu"));
    wykonaj(QStringLiteral("release zapis_zestawu"));
}

// Run often (a set at a time): prepared once.
bool PunktZapisu::wykonaj(const QString& sql)
{
    // Database errors stop here because the destructor also comes this way, and an exception
    // leaving it would end the program.
    try {
        m_db.runDirect(sql);
        return true;
    } catch (const jet::DatabaseError& e) {
        // A later success does not clear this text, so the reason survives the rollback that
        // follows.
        m_blad = QString::fromUtf8(e.what());
    }
    return false;
}
