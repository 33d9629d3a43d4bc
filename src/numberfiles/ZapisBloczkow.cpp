#include "numberfiles/ZapisBloczkow.h"

#include "data/DataModuleFak.h"
#include "data/ZakresyZestawow.h"
#include "data/ZapisBazy.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WaitCursor.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// The numbers of the pad into the set; false for a pad that gives no set, with why in `komunikat`.
bool numeryDoZestawu(_DaneRecepty& z, const _Bloczek& b, int pozycja, int typPliku, QString& komunikat)
{
    QString powod;
    const std::optional<bool> numery = NumeryBloczkaDoZestawu(z, b, typPliku, &powod);
    if (numery && *numery)
        return true;
    const QString pula = QStringLiteral("Pula %1 (%2)").arg(pozycja).arg(z.lek_nazwa);
    if (!numery)
        komunikat = pula + QStringLiteral(" została pominięta: ") + powod + QLatin1Char('.');
    else
        komunikat = pula + QStringLiteral(" nie zawiera numerów recept i została pominięta.");
    return false;
}

QString nazwaPuli(int pozycja, const _Bloczek& b)
{
    return QStringLiteral("pula %1 (%2)").arg(pozycja).arg((b.imiona + QLatin1Char(' ') + b.nazwisko).trimmed());
}

// While the sets of an import are written, SQLite keeps the copies it takes back a set's
// statement with in memory, not in a temporary file: hundreds of thousands of sets would write
// gigabytes to the disk for nothing (a copy lives only while one set is written). What the
// connection had comes back afterwards.
class JournalWPamieci {
public:
    explicit JournalWPamieci(jet::Database& db) : m_db(db)
    {
        try {
            m_db.runDirect(QStringLiteral("pragma temp_store"), {}, [&](const QVariantList& w) {
                m_bylo = w.value(0);
                return false;
            });
            if (m_bylo.isValid())
                m_db.runDirect(QStringLiteral("pragma temp_store=memory"));
        } catch (const std::exception& e) {
            m_bylo.clear();
            qCWarning(lcDane) << "statement copies not kept in memory:" << e.what();
        }
    }
    ~JournalWPamieci()
    {
        if (!m_bylo.isValid())
            return;
        try {
            m_db.runDirect(QStringLiteral("pragma temp_store=%1").arg(m_bylo.toInt()));
        } catch (const std::exception& e) {
            qCWarning(lcDane) << "temporary storage not restored:" << e.what();
        }
    }
    JournalWPamieci(const JournalWPamieci&) = delete;
    JournalWPamieci& operator=(const JournalWPamieci&) = delete;

private:
    jet::Database& m_db;
    QVariant m_bylo;
};

// The sets of one import are entered at one moment, when their store began: the clock is read
// once, not once a set.
class ChwilaWpisu {
public:
    ChwilaWpisu() { DataModuleFak->UstawChwileWpisu(QDateTime::currentDateTime()); }
    ~ChwilaWpisu() { DataModuleFak->UstawChwileWpisu({}); }
    ChwilaWpisu(const ChwilaWpisu&) = delete;
    ChwilaWpisu& operator=(const ChwilaWpisu&) = delete;
};

// The sets of one import are written in one transaction: one write to disk instead of one a set,
// and the import is stored whole or not at all. A store or commit that fails is rolled back and
// the user is told which pads were not stored and why; a stop asked for in the progress is rolled
// back and says only that nothing was stored. No later change of the program runs inside a
// transaction left open. While the transaction holds the data file's write lock nothing waits
// for the user: what the store has to say is gathered and told after its end. Another program
// cannot store inside it: its store waits for the end (at most the busy time, then it is told the
// file is in use); it stores before it, while this import asks its questions, or after it, while
// the messages are read.
class ZapisZestawow {
public:
    ZapisZestawow(ImportNumerow& import, qsizetype wybrane)
        : m_import(import), m_kolejka(DataModuleFak->IndeksujZakresyZestawow()), m_journal(DataModuleFak->ADOBaza),
          m_transakcja(DataModuleFak->ADOBaza)
    {
        if (!m_transakcja.otwarta())
            m_powod = m_transakcja.powod();
        if (import.okna.Postep)
            m_postep = import.okna.Postep(wybrane);
    }
    ZapisZestawow(const ZapisZestawow&) = delete;
    ZapisZestawow& operator=(const ZapisZestawow&) = delete;

    // The import cannot store anything more: the pads left are only counted as not stored.
    bool przerwany() const { return !m_powod.isEmpty() || m_zatrzymany; }
    void pominiety(int pozycja) { m_niezapisane << pozycja; }
    // One chosen pad dealt with; false when the user asked to stop.
    bool krok()
    {
        ++m_zrobione;
        if (m_postep && !m_zatrzymany && !m_postep->krok(m_zrobione))
            m_zatrzymany = true;
        return !m_zatrzymany;
    }
    // Messages told when the store is over.
    void powiedzPotem(const QStringList& teksty) { m_komunikaty << teksty; }
    // A pad that gives no set, with why: told like the refused ones, the first in full.
    void bezNumerow(const QString& tekst, int pozycja) { odmowa(m_bezNumerow, tekst, pozycja); }

    // Stores the pad's set as a new row; false when it was refused (stored already, or sharing
    // numbers with a stored set: told later) or the store failed (the import is then over).
    bool zapisz(_DaneRecepty& z, int pozycja)
    {
        QString blad;
        bool juzWBazie = false;
        QString nakladanie;
        try {
            // Read in the transaction, at the first set: the highest stored numbers.
            if (!m_ponad)
                m_ponad.emplace(DataModuleFak->ADOBaza);
            const ZapisZestawu zapis{.juzWBazie = &juzWBazie,
                                     .wycofanieCalosci = true,
                                     .zachowajIlosc = true,
                                     .kolejkaZaindeksowana = true,
                                     .ponad = &*m_ponad,
                                     .komunikatNakladania = &nakladanie};
            if (DataModuleFak->ZapiszZestawWBazie(-1, z, zapis)) {
                m_niezapisane << pozycja; // until the commit
                return true;
            }
            if (juzWBazie) {
                odmowa(m_juzWBazie, TDataModuleFak::KomunikatZestawJestWBazie(z), pozycja);
                return false;
            }
            if (!nakladanie.isEmpty()) {
                odmowa(m_nakladajace, nakladanie, pozycja);
                return false;
            }
            blad = DataModuleFak->OstatniBlad();
        } catch (const std::exception& e) {
            blad = QString::fromUtf8(e.what());
        }
        if (blad.isEmpty())
            return false;
        m_niezapisane << pozycja;
        m_transakcja.blad(blad);
        m_powod = m_transakcja.powod();
        return false;
    }

    // Commits; false when everything was rolled back (what was not stored and why is told with
    // the rest, the list then refreshed).
    bool zakoncz()
    {
        m_postep.reset();
        if (!przerwany() && (m_niezapisane.isEmpty() || m_transakcja.zatwierdz()))
            return true;
        if (!przerwany())
            m_powod = m_transakcja.powod();
        m_transakcja.wycofaj();
        if (m_zatrzymany && m_powod.isEmpty()) {
            m_wycofanie = QStringLiteral("Import został przerwany. Nie zapisano żadnego bloczka z pliku.");
        } else {
            m_wycofanie = QStringLiteral("Bloczki recept nie zostały zapisane w bazie danych, ponieważ ") + m_powod + QLatin1Char('.');
            if (!m_niezapisane.isEmpty())
                m_wycofanie += QStringLiteral("\n\nNie zapisano: ") +
                               ListaNiezapisanych(pierwszeNazwy(m_niezapisane), m_niezapisane.size()) + QLatin1Char('.');
            m_wycofanie += QStringLiteral("\n\nUsuń przyczynę i zaimportuj plik ponownie.");
        }
        // What the window shows must not be what was rolled back.
        if (m_import.OdswiezListeZestawow)
            m_import.OdswiezListeZestawow(-1);
        return false;
    }

    // What the store has to say, read once the transaction is over. A stop says only that
    // nothing was stored: the user imports the file again anyway. A rollback says so first, then
    // what the pads will meet again when the file is imported again. The messages come in the
    // order they arose, then the pads skipped or refused after the first of each kind, one
    // message a kind (a file imported again would otherwise give a message a pad, a thousand for
    // a thousand pads).
    QStringList komunikaty() const
    {
        if (m_zatrzymany && m_powod.isEmpty())
            return {m_wycofanie};
        QStringList wszystkie;
        if (!m_wycofanie.isEmpty())
            wszystkie << m_wycofanie;
        wszystkie << m_komunikaty;
        if (const qsizetype kolejne = m_bezNumerow.liczba - 1; kolejne > 0)
            wszystkie << QStringLiteral("Kolejne wybrane bloczki też zostały pominięte. Liczba takich bloczków: %1.\n\n"
                                        "Pominięto: ")
                                 .arg(kolejne) +
                             ListaNiezapisanych(pierwszeNazwy(m_bezNumerow.kolejne), kolejne) + QLatin1Char('.');
        if (const qsizetype kolejne = m_juzWBazie.liczba - 1; kolejne > 0)
            wszystkie << QStringLiteral("Zestawy z kolejnych wybranych bloczków też są już w bazie danych. Liczba takich "
                                        "bloczków: %1.\n\nNie zapisano ponownie: ")
                                 .arg(kolejne) +
                             ListaNiezapisanych(pierwszeNazwy(m_juzWBazie.kolejne), kolejne) + QLatin1Char('.');
        if (const qsizetype kolejne = m_nakladajace.liczba - 1; kolejne > 0)
            wszystkie << QStringLiteral("Zestawy z kolejnych wybranych bloczków też mają wspólne numery recept z zestawami "
                                        "zapisanymi w bazie danych. Liczba takich bloczków: %1.\n\nNie zapisano: ")
                                 .arg(kolejne) +
                             ListaNiezapisanych(pierwszeNazwy(m_nakladajace.kolejne), kolejne) + QLatin1Char('.');
        return wszystkie;
    }

private:
    // Pads of one kind not stored (refused for one reason, or skipped): the first told in full,
    // the others counted and the first few of them named.
    struct Odmowy {
        qsizetype liczba = 0;
        QList<int> kolejne; // positions (from 1) of the first few after the first
    };
    void odmowa(Odmowy& o, const QString& tekst, int pozycja)
    {
        if (o.liczba++ == 0)
            m_komunikaty << tekst;
        else if (o.kolejne.size() < 6)
            o.kolejne << pozycja;
    }
    // The names of the first pads of a list of positions (from 1), enough for ListaNiezapisanych.
    QStringList pierwszeNazwy(const QList<int>& pozycje) const
    {
        QStringList nazwy;
        for (qsizetype i = 0; i < pozycje.size() && i < 6; ++i) {
            const int k = pozycje.at(i);
            nazwy << nazwaPuli(k, m_import.Wniosek.bloczki.at(k - 1));
        }
        return nazwy;
    }

    ImportNumerow& m_import;
    // The sets queued by other writers indexed once, before the transaction, not before each pad.
    bool m_kolejka;
    JournalWPamieci m_journal; // before the transaction, which ends first
    TransakcjaBazy m_transakcja;
    std::optional<zakresy_zestawow::PonadZapisanymi> m_ponad; // lives in the transaction
    ChwilaWpisu m_chwila;
    std::unique_ptr<PostepZapisuBloczkow> m_postep;
    qsizetype m_zrobione = 0;
    bool m_zatrzymany = false;
    QList<int> m_niezapisane; // positions (from 1) of the pads of the transaction: stored in it, or never reached
    Odmowy m_bezNumerow;      // pads that give no set
    Odmowy m_juzWBazie;       // pads whose sets were stored already
    Odmowy m_nakladajace;     // pads sharing numbers with a stored set
    QStringList m_komunikaty; // told when the transaction is over
    QString m_wycofanie;      // why the transaction was rolled back
    QString m_powod;
};

// The end of an import that reached the sets: the list and the default-provider cache.
void zakonczImport(ImportNumerow& import, int ostatni)
{
    if (ostatni != -1 && import.OdswiezListeZestawow)
        import.OdswiezListeZestawow(ostatni);
    import.pamiec.wczytany = false;
}

} // namespace

void ZapiszWybraneBloczki(ImportNumerow& import, const QList<int>& wybrane,
                          const std::function<QStringList(_DaneRecepty& zestaw, const _Bloczek& bloczek, int pozycja)>& przygotuj)
{
    const _Wniosek& w = import.Wniosek;
    int ostatni = -1;
    QStringList komunikaty;
    {
        TWaitCursor klepsydra;
        ZapisZestawow zapis(import, wybrane.size());
        for (const int k : wybrane) {
            if (zapis.przerwany()) {
                zapis.pominiety(k + 1);
                continue;
            }
            const _Bloczek b = w.bloczki.at(k);
            _DaneRecepty z;
            zapis.powiedzPotem(przygotuj(z, b, k));
            QString pominiety;
            if (numeryDoZestawu(z, b, k + 1, w.typ_pliku, pominiety)) {
                if (zapis.zapisz(z, k + 1))
                    ostatni = z.idz;
            } else {
                zapis.bezNumerow(pominiety, k + 1);
            }
            zapis.krok();
        }
        if (!zapis.zakoncz())
            ostatni = -1;
        komunikaty = zapis.komunikaty();
    }
    for (const QString& tekst : std::as_const(komunikaty))
        dialogs::message(tekst);
    zakonczImport(import, ostatni);
}

QString ListaNiezapisanych(const QStringList& pierwsze, qsizetype wszystkie)
{
    constexpr qsizetype naj = 5;
    if (wszystkie <= naj + 1 && pierwsze.size() >= wszystkie)
        return pierwsze.mid(0, wszystkie).join(QStringLiteral(", "));
    return pierwsze.mid(0, naj).join(QStringLiteral(", ")) + QStringLiteral(" i %1 innych").arg(wszystkie - std::min(naj, pierwsze.size()));
}

