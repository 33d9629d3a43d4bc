// Writing to the data file safely: the Polish reason of a failed store (disk full, read-only,
// in use by another program) for the user, the driver's own text for the log, and a
// transaction that is committed or rolled back, never left open.
#pragma once

#include <QLoggingCategory>
#include <QString>

class QSqlError;
namespace jet {
class Database;
}

// The log of the data file: the driver's texts of failed statements and commits.
Q_DECLARE_LOGGING_CATEGORY(lcDane)

// The reason of a failure as the user reads it, from the driver's text (or its SQLite code):
// "na dysku zabrakło miejsca", "plik z danymi jest tylko do odczytu", "plik z danymi jest
// używany przez inny program", ...
QString PowodBleduBazy(const QString& tekstSterownika);
QString PowodBleduBazy(const QSqlError& blad);
// "Powód: <reason>." to end a message with; the driver's text goes to the log.
QString PowodDoKomunikatu(const QString& tekstSterownika);
// The data file the reasons speak of (the data module's, registered by it; null: none). When it
// was deleted or replaced while open, a failure that looks like a read-only file says so.
void UstawPlikDanychPowodow(jet::Database* baza);
// The data file is held by another program (its lock could not be taken).
bool PlikWUzyciu(const QString& tekstSterownika);

// Errors of the data file that no handler caught are shown with their reason in Polish, the
// driver's text logged (installed by the data module).
void PokazujBledyBazyPoPolsku();

// One write transaction of the data file: the write lock is taken when it begins, so what it
// reads stays true for what it writes ("plik z danymi jest używany przez inny program" when
// another program held the lock too long). `zatwierdz` commits; a failed commit is rolled back at
// once. Whatever is not committed when the object ends is rolled back.
class TransakcjaBazy {
public:
    explicit TransakcjaBazy(jet::Database& baza);
    ~TransakcjaBazy();
    TransakcjaBazy(const TransakcjaBazy&) = delete;
    TransakcjaBazy& operator=(const TransakcjaBazy&) = delete;

    // The transaction began (false: the reason is in `powod`).
    bool otwarta() const { return m_otwarta; }
    // True when everything was stored.
    bool zatwierdz();
    // A statement inside failed with this driver's text: logged, rolled back, reason kept.
    void blad(const QString& tekstSterownika);
    void wycofaj();
    // The Polish reason of the last failure ("" when none), and the driver's text of it.
    QString powod() const { return m_powod; }
    QString tekst() const { return m_tekst; }

private:
    jet::Database& m_baza;
    bool m_otwarta = false;
    QString m_powod;
    QString m_tekst;
};

// The store of a set with its tests: one write transaction of its own, taking the write lock
// before the tests read (so no set another program commits can come between the test and the
// write), or a savepoint inside the caller's transaction, which holds that lock (TransakcjaBazy).
// Committed or released when everything was written, otherwise rolled back when the object ends
// (also when a write throws). `potrzebny` false: nothing is begun.
class PunktZapisu {
public:
    PunktZapisu(jet::Database& db, bool potrzebny);
    ~PunktZapisu() { wycofaj(); }
    PunktZapisu(const PunktZapisu&) = delete;
    PunktZapisu& operator=(const PunktZapisu&) = delete;
    bool otwarty() const { return m_otwarty; }
    // Commits or releases; false with the driver's text in blad().
    bool zwolnij();
    // Nothing is stored: undone now, so the lock is not held while the user reads why.
    void wycofaj();
    QString blad() const { return m_blad; }

private:
    bool wykonaj(const QString& sql);

    jet::Database& m_db;
    bool m_wlasny = false, m_otwarty = false, m_aktywny = false;
    QString m_blad;
};
