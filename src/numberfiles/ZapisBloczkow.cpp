#include "numberfiles/ZapisBloczkow.h"

#include "data/DataModuleFak.h"
#include "data/Ustawienia.h"
#include "data/ZakresyZestawow.h"
#include "data/ZapisBazy.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WaitCursor.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <optional>

int gDodaniSwiadczeniodawcy = 0;

namespace {

// The numbers of the pad into the set; false (after telling the user why) for a pad that gives
// no set.
bool numeryDoZestawu(_DaneRecepty& z, const _Bloczek& b, int pozycja, int typPliku)
{
    QString powod;
    const std::optional<bool> numery = NumeryBloczkaDoZestawu(z, b, typPliku, &powod);
    if (numery && *numery)
        return true;
    const QString pula = QStringLiteral("Pula %1 (%2)").arg(pozycja).arg(z.lek_nazwa);
    if (!numery)
        dialogs::message(pula + QStringLiteral(" została pominięta: ") + powod + QLatin1Char('.'));
    else
        dialogs::message(pula + QStringLiteral(" nie zawiera numerów recept i została pominięta."));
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
// and the import is stored whole or not at all. A store or commit that fails, or a stop asked for
// in the progress, is rolled back, the user is told which pads were not stored and why, and no
// later change of the program runs inside a transaction left open. Providers the user added in
// the transaction are committed with it, also when no pad was stored.
class ZapisZestawow {
public:
    ZapisZestawow(ImportNumerow& import, qsizetype wybrane)
        : m_import(import), m_kolejka(DataModuleFak->IndeksujZakresyZestawow()), m_journal(DataModuleFak->ADOBaza),
          m_transakcja(DataModuleFak->ADOBaza),
          m_dodaniSwiadczeniodawcy(gDodaniSwiadczeniodawcy)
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

    // Stores the pad's set as a new row; false when it was refused (already stored, said) or
    // the store failed (the import is then over).
    bool zapisz(_DaneRecepty& z, int pozycja)
    {
        QString blad;
        bool juzWBazie = false;
        try {
            // Read in the transaction, at the first set: the highest stored numbers.
            if (!m_ponad)
                m_ponad.emplace(DataModuleFak->ADOBaza);
            if (DataModuleFak->ZapiszZestawWBazie(-1, z,
                                                  {.juzWBazie = &juzWBazie,
                                                   .wycofanieCalosci = true,
                                                   .zachowajIlosc = true,
                                                   .kolejkaZaindeksowana = true,
                                                   .ponad = &*m_ponad})) {
                m_niezapisane << pozycja; // until the commit
                return true;
            }
            if (juzWBazie) {
                juzZapisany(z, pozycja);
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

    // Commits; false after telling the user what was not stored (the list then refreshed).
    bool zakoncz()
    {
        m_postep.reset();
        const bool dodani = gDodaniSwiadczeniodawcy != m_dodaniSwiadczeniodawcy;
        if (!przerwany() && ((m_niezapisane.isEmpty() && !dodani) || m_transakcja.zatwierdz()))
            return true;
        if (!przerwany())
            m_powod = m_transakcja.powod();
        m_transakcja.wycofaj();
        QString tekst;
        if (m_zatrzymany && m_powod.isEmpty()) {
            tekst = QStringLiteral("Import został przerwany. Nie zapisano żadnego bloczka z pliku.");
            if (dodani)
                tekst += QStringLiteral("\n\nŚwiadczeniodawcy dodani podczas importu również nie zostali zapisani.");
        } else {
            if (m_niezapisane.isEmpty()) {
                tekst = QStringLiteral("Świadczeniodawcy dodani podczas importu nie zostali zapisani w bazie danych, ponieważ ") +
                        m_powod + QLatin1Char('.');
            } else {
                tekst = QStringLiteral("Bloczki recept nie zostały zapisane w bazie danych, ponieważ ") + m_powod +
                        QStringLiteral(".\n\nNie zapisano: ") + ListaNiezapisanych(pierwszeNazwy(m_niezapisane), m_niezapisane.size()) +
                        QLatin1Char('.');
                if (dodani)
                    tekst += QStringLiteral("\n\nŚwiadczeniodawcy dodani podczas importu również nie zostali zapisani.");
            }
            tekst += QStringLiteral("\n\nUsuń przyczynę i zaimportuj plik ponownie.");
        }
        dialogs::message(tekst);
        // What the window and the register show must not be what was rolled back.
        DataModuleFak->ADOQueryJednostki.close();
        try {
            DataModuleFak->ADOQueryJednostki.open();
        } catch (const std::exception& e) {
            qCWarning(lcDane) << "provider register not reread:" << e.what();
        }
        if (m_import.OdswiezListeZestawow)
            m_import.OdswiezListeZestawow(-1);
        return false;
    }

    // The pads after the first one whose sets were stored already, in one message.
    void podsumujJuzZapisane() const
    {
        const qsizetype kolejne = m_juzWBazie - 1;
        if (kolejne < 1)
            return;
        dialogs::message(QStringLiteral("Zestawy z kolejnych wybranych bloczków też są już w bazie danych. Liczba takich "
                                        "bloczków: %1.\n\nNie zapisano ponownie: ")
                             .arg(kolejne) +
                         ListaNiezapisanych(pierwszeNazwy(m_kolejneWBazie), kolejne) + QLatin1Char('.'));
    }

private:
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
    // A pad whose set is stored already: the first one is told with the set's own message, the
    // others are gathered for one message at the end (a file imported again would otherwise give
    // a message a pad, a thousand for a thousand pads).
    void juzZapisany(const _DaneRecepty& z, int pozycja)
    {
        if (m_juzWBazie++ == 0)
            dialogs::message(TDataModuleFak::KomunikatZestawJestWBazie(z));
        else if (m_kolejneWBazie.size() < 6)
            m_kolejneWBazie << pozycja;
    }

    ImportNumerow& m_import;
    // The sets queued by other writers indexed once, before the transaction, not before each pad.
    bool m_kolejka;
    JournalWPamieci m_journal; // before the transaction, which ends first
    TransakcjaBazy m_transakcja;
    std::optional<zakresy_zestawow::PonadZapisanymi> m_ponad; // lives in the transaction
    ChwilaWpisu m_chwila;
    int m_dodaniSwiadczeniodawcy;
    std::unique_ptr<PostepZapisuBloczkow> m_postep;
    qsizetype m_zrobione = 0;
    bool m_zatrzymany = false;
    QList<int> m_niezapisane; // positions (from 1) of the pads of the transaction: stored in it, or never reached
    qsizetype m_juzWBazie = 0;  // pads whose sets were stored already
    QList<int> m_kolejneWBazie; // the first few of them after the first (positions from 1)
    QString m_powod;
};

// The end of an import that reached the sets: the list, the folder of the next open dialog and
// the default-provider cache.
void zakonczImport(ImportNumerow& import, int ostatni, const QString& plik)
{
    if (ostatni != -1 && import.OdswiezListeZestawow)
        import.OdswiezListeZestawow(ostatni);
    ReceptyPath = QFileInfo(plik).absolutePath() + QLatin1Char('/');
    import.pamiec.wczytany = false;
}

} // namespace

void ZapiszWybraneBloczki(ImportNumerow& import, const QList<int>& wybrane, const QString& plik,
                          const std::function<void(_DaneRecepty& zestaw, const _Bloczek& bloczek)>& przygotuj)
{
    const _Wniosek& w = import.Wniosek;
    int ostatni = -1;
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
            przygotuj(z, b);
            if (numeryDoZestawu(z, b, k + 1, w.typ_pliku) && zapis.zapisz(z, k + 1))
                ostatni = z.idz;
            zapis.krok();
        }
        if (!zapis.zakoncz())
            ostatni = -1;
        zapis.podsumujJuzZapisane();
    }
    zakonczImport(import, ostatni, plik);
}

QString ListaNiezapisanych(const QStringList& pierwsze, qsizetype wszystkie)
{
    constexpr qsizetype naj = 5;
    if (wszystkie <= naj + 1 && pierwsze.size() >= wszystkie)
        return pierwsze.mid(0, wszystkie).join(QStringLiteral(", "));
    return pierwsze.mid(0, naj).join(QStringLiteral(", ")) + QStringLiteral(" i %1 innych").arg(wszystkie - std::min(naj, pierwsze.size()));
}

