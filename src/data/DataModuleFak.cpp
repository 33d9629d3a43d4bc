#include "data/DataModuleFak.h"

#include "data/KolumnyZestawu.h"
#include "data/NumeryRecepty.h"
#include "data/SchematBazy.h"
#include "data/UzupelnienieBazy.h"
#include "data/ZakresyZestawow.h"
#include "data/ZapisBazy.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WaitCursor.h"
#include "platform/jet/JetSql.h"
#include "platform/jet/JetStatements.h"

#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <optional>

TDataModuleFak* DataModuleFak = nullptr;

namespace {
const QString kZestaw = QStringLiteral("select * from ZESTAWY_RECEPT  where idz=");
// The reason a save of a set deleted meanwhile gives.
const QString kZestawuNieMa = QStringLiteral("tego zestawu recept nie ma już w pliku z danymi");

// What the driver says of an older file: a table or a column it lacks.
const QStringList kBrakWSchemacie = {QStringLiteral("no such table"), QStringLiteral("no such column")};
// What it says when the upgrade meets a table or column that is there already.
const QStringList kJestWSchemacie = {QStringLiteral("already exists"), QStringLiteral("duplicate column name")};

bool zawieraKtorys(const QString& tekst, const QStringList& fragmenty)
{
    return std::any_of(fragmenty.begin(), fragmenty.end(), [&](const QString& f) { return tekst.contains(f); });
}

// Sets the failures a step expects for its duration.
struct Oczekiwane {
    QStringList& lista;
    ~Oczekiwane() { lista.clear(); }
};

QDateTime czytajDate(const jet::Dataset& q, const QString& col)
{
    const QDateTime d = q.asDateTime(col);
    return d.isValid() ? d : dataczas::epochStart(); // a null date is day 0 of the scale
}

} // namespace

QString TDataModuleFak::KomunikatNieZaktualizowano()
{
    return QStringLiteral("Nie można zaktualizować pliku z danymi do nowej wersji (na przykład plik jest tylko do "
                          "odczytu albo nie jest plikiem danych tego programu). Plik pozostał bez zmian. "
                          "Wybierz inny plik lub utwórz nowy!");
}

TDataModuleFak::TDataModuleFak(QObject* parent)
    : QObject(parent)
    , ADOQuery(&ADOBaza)
    , ADOQuery2(&ADOBaza)
    , ADOQueryLekarze(&ADOBaza)
    , ADOQueryJednostki(&ADOBaza)
    , ADOQueryPacjenci(&ADOBaza)
    , ADOQueryLekiWlasne(&ADOBaza)
    , ADOQueryRejestrLekow(&ADOLeki)
    , ADOQueryLekiRef(&ADOLekiRefundacja)
{
    ADOQueryLekarze.setSql(QStringLiteral("select * from LEKARZE order by nazwa1"));
    ADOQueryJednostki.setSql(QStringLiteral("select * from DANE_JEDNOSTKI order by nazwa1"));
    ADOQueryPacjenci.setSql(QStringLiteral("select * from D_PACJENT order by nazwisko, imie"));
    ADOQueryLekiWlasne.setSql(QStringLiteral("select * from D_LEKI_BAZA order by NAZWA"));
    ADOQueryRejestrLekow.setSql(QStringLiteral("select * from rejestrlekow"));
    ADOQueryLekiRef.setSql(QStringLiteral("select * from A1 order by nazwa"));
    if (!DataModuleFak) {
        DataModuleFak = this;
        UstawPlikDanychPowodow(&ADOBaza);
    }
    PokazujBledyBazyPoPolsku();
}

TDataModuleFak::~TDataModuleFak()
{
    ZamknijBaze();
    if (DataModuleFak == this) {
        DataModuleFak = nullptr;
        UstawPlikDanychPowodow(nullptr);
    }
}

void TDataModuleFak::ZamknijBaze()
{
    for (jet::Dataset* q : {&ADOQuery, &ADOQuery2, &ADOQueryLekarze, &ADOQueryJednostki, &ADOQueryPacjenci,
                            &ADOQueryLekiWlasne, &ADOQueryRejestrLekow})
        q->close();
    if (ADOBaza.isOpen())
        ADOBaza.close();
    if (ADOLeki.isOpen())
        ADOLeki.close();
}

void TDataModuleFak::OtworzBaze(const QString& path)
{
    ADOBaza.open(path);
    try {
        // Another program's SQLite database is not ours to "upgrade": a data file holds either
        // no table at all (a new, empty file) or at least one of ours.
        QSqlQuery q(ADOBaza.connection());
        if (!q.exec(QStringLiteral("select name from sqlite_master where type='table'")))
            throw jet::DatabaseError(QStringLiteral("cannot read the list of tables"));
        bool jakakolwiek = false, nasza = false;
        while (q.next()) {
            const QString name = q.value(0).toString();
            if (name.startsWith(QLatin1String("sqlite_")))
                continue;
            jakakolwiek = true;
            for (const QString& t : TabeleBazy())
                if (t.compare(name, Qt::CaseInsensitive) == 0)
                    nasza = true;
        }
        if (jakakolwiek && !nasza)
            throw jet::DatabaseError(QStringLiteral("the file is not a data file of this program"));
        ADOBazaAfterConnect();
    } catch (...) {
        ZamknijBaze();
        throw;
    }
}

void TDataModuleFak::ADOBazaAfterConnect()
{
    // The probe fails on an older file for want of its table or column, and the upgrade's
    // statements on the tables and columns that are there already: not worth reporting.
    {
        m_oczekiwaneBledy = kBrakWSchemacie;
        Oczekiwane o{m_oczekiwaneBledy};
        if (WykonajSQL(QString::fromLatin1(ZapytanieSprawdzajaceSchemat), true)) {
            UzupelnijBaze();
            IndeksujPoPolaczeniu();
            return;
        }
    }
    // Only a missing table or column makes an older file. Any other failure of the probe (a
    // damaged or busy file) is no reason to rewrite the file: the connection is refused.
    if (!zawieraKtorys(m_ostatniBlad, kBrakWSchemacie))
        throw jet::DatabaseError(m_ostatniBlad);
    dialogs::message(QStringLiteral("Baza danych zostanie zaktualizowana do nowej wersji. Kliknij OK, aby rozpocząć"));
    // All or nothing: a file that cannot be brought up to date (read-only, full disk, another
    // program's file that merely shares a table name) is left exactly as it was.
    QSqlDatabase& db = ADOBaza.connection();
    if (!db.transaction())
        throw BladAktualizacji(db.lastError().text());
    try {
        WykonajAktualizacje();
    } catch (...) {
        db.rollback();
        throw;
    }
    bool aktualna = false;
    {
        m_oczekiwaneBledy = kBrakWSchemacie;
        Oczekiwane o{m_oczekiwaneBledy};
        aktualna = WykonajSQL(QString::fromLatin1(ZapytanieSprawdzajaceSchemat), true) && SchematKompletny();
    }
    ADOQuery.close();
    if (!aktualna || !db.commit()) {
        const QString powod = aktualna ? db.lastError().text() : m_ostatniBlad;
        db.rollback();
        throw BladAktualizacji(powod);
    }
    UzupelnijBaze();
    IndeksujPoPolaczeniu();
}

void TDataModuleFak::IndeksujPoPolaczeniu()
{
    // The first opening of an older file indexes all its sets: seconds at a few hundred thousand.
    std::optional<TWaitCursor> klepsydra;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        klepsydra.emplace();
    IndeksujZakresyZestawow();
}

void TDataModuleFak::WykonajAktualizacje()
{
    const QStringList& lista = ListaPolecenSchematu();
    m_oczekiwaneBledy = kJestWSchemacie;
    Oczekiwane o{m_oczekiwaneBledy};
    bool profile = false, tresc = false;
    for (int i = 0; i < lista.size(); ++i) {
        const int krok = i + 1;
        if (krok == 37) {
            if (!profile || !WykonajSQL(lista[i], true))
                continue;
            // The first profile without a number becomes "profil 1". A failure here must not
            // cost the user the connection: the columns exist, only the fill is missing.
            try {
                while (!ADOQuery.eof()) {
                    if (ADOQuery.asString(QStringLiteral("PROFIL_NR")).isEmpty()) {
                        ADOQuery.edit();
                        ADOQuery.setValue(QStringLiteral("PROFIL_NAZWA"), QStringLiteral("profil 1"));
                        ADOQuery.setValue(QStringLiteral("PROFIL_NR"), QStringLiteral("1"));
                        ADOQuery.post();
                        break;
                    }
                    ADOQuery.next();
                }
            } catch (const jet::DatabaseError& e) {
                qCWarning(lcDane) << "profile fill failed:" << e.what();
                if (ADOQuery.state() == jet::Dataset::State::Edit)
                    ADOQuery.cancel();
            }
            continue;
        }
        if (krok == 50) {
            if (tresc)
                WykonajSQL(lista[i], false);
            continue;
        }
        const bool ok = WykonajSQL(lista[i], false);
        if (krok == 36) profile = ok;
        if (krok == 49) tresc = ok;
    }
}

bool TDataModuleFak::SchematKompletny()
{
    return SchematPlikuKompletny(ADOBaza, m_ostatniBlad);
}

void TDataModuleFak::UzupelnijBaze()
{
    m_bladUzupelnienia = UzupelnijPlikDanych(ADOBaza);
}

TDataModuleFak::WynikPolaczenia TDataModuleFak::PolaczZPlikiem(const QString& path)
{
    ZamknijBaze();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        dialogs::message(QStringLiteral("Brak pliku z danymi. Utwórz nowy plik!"));
        return WynikPolaczenia::BrakPliku;
    }
    for (;;) {
        try {
            OtworzBaze(path);
            ADOQueryLekarze.open();
            ADOQueryJednostki.open();
            return WynikPolaczenia::Polaczono;
        } catch (const jet::DatabaseError& e) {
            qCWarning(lcDane) << "cannot connect to" << path << ":" << e.what();
            // A half-open connection would let the print window run on a file without registers.
            ZamknijBaze();
            // A file another program holds is sound: it only has to wait.
            if (PlikWUzyciu(e.text())) {
                const QString pytanie =
                    QStringLiteral("Plik z danymi jest używany przez inny program:\n\n") + QDir::toNativeSeparators(path) +
                    QStringLiteral("\n\nZamknij tamten program lub poczekaj, aż skończy pracę z plikiem, "
                                   "i wybierz „Spróbuj ponownie”.");
                if (dialogs::task(QStringLiteral("Uwaga"), pytanie,
                                  {QStringLiteral("Spróbuj ponownie"), QStringLiteral("Anuluj")}, 0) == 0)
                    continue;
                return WynikPolaczenia::Blad;
            }
            if (dynamic_cast<const BladAktualizacji*>(&e))
                dialogs::message(KomunikatNieZaktualizowano());
            else
                dialogs::message(QStringLiteral("Nie można połączyć się z bazą danych. Wybierz inny plik lub utwórz nowy!"));
            return WynikPolaczenia::Blad;
        }
    }
}

bool TDataModuleFak::wykonaj(jet::Dataset& q, const QString& sql, bool open, const ParametrySQL& params)
{
    try {
        q.close();
        q.setSql(sql);
        q.clearBindings();
        for (const auto& p : params)
            q.bindValue(p.first, p.second);
        if (!ADOBaza.isOpen())
            throw jet::DatabaseError(QStringLiteral("the data file is not connected"));
        if (open)
            q.open();
        else
            q.execSql();
        m_ostatniBlad.clear();
        return true;
    } catch (const std::exception& e) {
        // The schema check expects some failures (see ADOBazaAfterConnect); any other one is
        // worth a line.
        const QString tekst = QString::fromUtf8(e.what());
        m_ostatniBlad = tekst;
        if (!zawieraKtorys(tekst, m_oczekiwaneBledy))
            qCWarning(lcDane).noquote() << "SQL failed:" << tekst << "\n  in:" << sql;
        q.close();
        return false;
    }
}

QString TDataModuleFak::PowodOstatniegoBledu() const
{
    // A reason of the module's own is the user's text already; the driver's is translated.
    if (!m_powodWlasny.isEmpty() && m_ostatniBlad == m_powodWlasny)
        return m_powodWlasny;
    return PowodBleduBazy(m_ostatniBlad);
}

QString TDataModuleFak::DopiszPowod(const QString& komunikat) const
{
    if (m_ostatniBlad.isEmpty())
        return komunikat;
    const QString odstep = komunikat.endsWith(QLatin1Char(' ')) ? QString() : QStringLiteral("\n\n");
    return komunikat + odstep + QStringLiteral("Powód: ") + PowodOstatniegoBledu() + QLatin1Char('.');
}

bool TDataModuleFak::WykonajSQL(const QString& sql, bool open, const ParametrySQL& params)
{
    return wykonaj(ADOQuery, sql, open, params);
}

bool TDataModuleFak::WykonajSQL2(const QString& sql, bool open, const ParametrySQL& params)
{
    return wykonaj(ADOQuery2, sql, open, params);
}

bool TDataModuleFak::PytanieTakNie(const QString& pytanie, int domyslny)
{
    const QStringList przyciski = {QStringLiteral("Tak"), QStringLiteral("Nie"), QStringLiteral("Anuluj")};
    return dialogs::task(QStringLiteral("Uwaga"), pytanie, przyciski, domyslny == 1 ? 1 : 0) == 0;
}

void TDataModuleFak::ListaSkrotowSwiadczeniodawcow(QStringList& lista)
{
    lista.clear();
    WykonajSQL(QStringLiteral("select distinct nazwa_skrot from DANE_JEDNOSTKI order by nazwa_skrot"), true);
    for (; !ADOQuery.eof(); ADOQuery.next()) {
        const QString s = ADOQuery.asString(QStringLiteral("nazwa_skrot"));
        if (!s.isEmpty())
            lista << s;
    }
}

void TDataModuleFak::ListaGrupLekow(QStringList& lista)
{
    lista.clear();
    WykonajSQL2(QStringLiteral("select distinct grupa from D_LEKI_BAZA order by grupa"), true);
    for (; !ADOQuery2.eof(); ADOQuery2.next()) {
        const QString s = ADOQuery2.asString(QStringLiteral("grupa"));
        if (!s.isEmpty())
            lista << s;
    }
}

void TDataModuleFak::PodzielWierszCSV(const QString& wiersz, QChar separator, QStringList& lista)
{
    lista.clear();
    // Trim blanks and control characters, as the old string routines did.
    int a = 0, b = wiersz.size();
    while (a < b && wiersz[a] <= QLatin1Char(' ')) ++a;
    while (b > a && wiersz[b - 1] <= QLatin1Char(' ')) --b;
    const QString s = wiersz.mid(a, b - a);
    const QChar q = QLatin1Char('"');
    QString pole;
    bool wCudzyslowie = false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == separator && !wCudzyslowie) {
            lista << pole;
            pole.clear();
        } else if (pole.isEmpty() && !wCudzyslowie) {
            if (c == q) wCudzyslowie = true;
            else pole += c;
        } else if (c == q) {
            if (i + 1 < s.size() && s[i + 1] == q) {
                pole += q;
                ++i;
            } else {
                wCudzyslowie = false;
            }
        } else {
            pole += c;
        }
    }
    lista << pole;
}

QString PolaczTeksty(const QString& baza, const QString& separator, const QString& prefiks, const QString& czesc)
{
    if (czesc.trimmed().isEmpty())
        return baza;
    if (!baza.isEmpty())
        return baza + separator + prefiks + czesc;
    return prefiks + czesc;
}

QString TDataModuleFak::ADOQueryJednostkikodGetText(const jet::Dataset& ds, int row)
{
    const QVariant v = ds.valueAt(row, QStringLiteral("kod"));
    return (!v.isNull() && v.toInt() == 100) ? QStringLiteral("Tak") : QString();
}

QString TDataModuleFak::ADOQueryJednostkinazwa1GetText(const jet::Dataset& ds, int row)
{
    if (ds.isEmpty() || row < 0 || row >= ds.recordCount())
        return {};
    QString t = ds.valueAt(row, QStringLiteral("nazwa1")).toString();
    for (int i = 2; i <= 7; ++i)
        t = PolaczTeksty(t, QStringLiteral(" | "), QString(),
                         ds.valueAt(row, QStringLiteral("nazwa%1").arg(i)).toString());
    return t;
}

QString CytujSQL(const QString& tekst)
{
    QString t = tekst;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// --- number list storage ---------------------------------------------------------------

QString ListaNaTekstPrzecinkowy(const QStringList& lista)
{
    if (lista.size() == 1 && lista.first().isEmpty())
        return QStringLiteral("\"\"");
    QStringList out;
    for (const QString& s : lista) {
        bool cytuj = false;
        for (QChar c : s)
            if (c <= QLatin1Char(' ') || c == QLatin1Char('"') || c == QLatin1Char(','))
                cytuj = true;
        if (cytuj) {
            QString t = s;
            t.replace(QLatin1String("\""), QLatin1String("\"\""));
            out << QLatin1Char('"') + t + QLatin1Char('"');
        } else {
            out << s;
        }
    }
    return out.join(QLatin1Char(','));
}

QStringList TekstPrzecinkowyNaListe(const QString& tekst)
{
    QStringList lista;
    const int n = tekst.size();
    int p = 0;
    // A NUL (only in a damaged or hand-edited file) counts as a blank: it ends an unquoted item
    // and is skipped like one, so the reader always moves on and keeps the numbers after it.
    auto blank = [&](int i) { return i < n && tekst[i] <= QLatin1Char(' '); };
    while (blank(p)) ++p;
    while (p < n) {
        QString s;
        if (tekst[p] == QLatin1Char('"')) {
            ++p;
            while (p < n) {
                if (tekst[p] == QLatin1Char('"')) {
                    if (p + 1 < n && tekst[p + 1] == QLatin1Char('"')) {
                        s += QLatin1Char('"');
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                s += tekst[p++];
            }
        } else {
            const int p1 = p;
            while (p < n && tekst[p] > QLatin1Char(' ') && tekst[p] != QLatin1Char(','))
                ++p;
            s = tekst.mid(p1, p - p1);
        }
        lista << s;
        while (blank(p)) ++p;
        if (p < n && tekst[p] == QLatin1Char(',')) {
            if (p + 1 >= n)
                lista << QString();
            do { ++p; } while (blank(p));
        }
    }
    return lista;
}

// --- prescription sets ------------------------------------------------------------------

bool TDataModuleFak::ZestawIstnieje(const QString& pierwszy, const QString& ostatni)
{
    try {
        return zakresy_zestawow::PierwszyLubOstatniZapisany(ADOBaza, pierwszy, ostatni);
    } catch (const jet::DatabaseError& e) {
        m_ostatniBlad = QString::fromUtf8(e.what());
        return false;
    }
}

bool TDataModuleFak::IndeksujZakresyZestawow()
{
    const zakresy_zestawow::Indeksowanie w = zakresy_zestawow::IndeksujKolejke(ADOBaza);
    if (w.udane)
        return true;
    // Told once, at the opening (or the save) that met it; the overlap test stays exact without
    // the index. A file whose index was never tried (no reason known) is not a failure to tell.
    const QString blad = w.blad.isEmpty() ? m_bladUzupelnienia : w.blad;
    if (w.nowe && !blad.isEmpty())
        dialogs::message(zakresy_zestawow::KomunikatNieZaindeksowanych(w.pozostale, PowodBleduBazy(blad)));
    return false;
}

bool TDataModuleFak::IndeksujZakresZestawu(int idz)
{
    QString blad;
    if (zakresy_zestawow::IndeksujZestaw(ADOBaza, idz, blad))
        return true;
    m_ostatniBlad = blad;
    return false;
}

bool TDataModuleFak::ZestawNachodzacy(const _DaneRecepty& z, _DaneRecepty* zapisany, int pominiety)
{
    IndeksujZakresyZestawow();
    const zakresy_zestawow::Nachodzenie n = zakresy_zestawow::SzukajNachodzacego(ADOBaza, z, zapisany, pominiety);
    if (n.wynik == zakresy_zestawow::Nachodzenie::Blad)
        m_ostatniBlad = n.blad;
    return n.wynik == zakresy_zestawow::Nachodzenie::Jest;
}

void TDataModuleFak::wypelnijZestaw(_DaneRecepty& z)
{
    const jet::Dataset& q = ADOQuery;
    auto s = [&](const char* c) { return q.asString(QString::fromLatin1(c)); };
    auto i = [&](const char* c) { return q.asInteger(QString::fromLatin1(c)); };
    z.data_wpr = czytajDate(q, QStringLiteral("data_wpr"));
    z.sw_p = s("sw_p");
    z.sw_logo = s("sw_logo");
    z.sw_skrot = s("sw_skrot");
    z.sw_nazwa = s("sw_nazwa");
    z.sw_linia1 = s("sw_linia1");
    z.sw_linia2 = s("sw_linia2");
    z.sw_linia3 = s("sw_linia3");
    z.sw_linia4 = s("sw_linia4");
    z.sw_linia5 = s("sw_linia5");
    z.sw_linia6 = s("sw_linia6");
    z.sw_regon = s("sw_regon");
    z.DANE_SW_RTF = s("DANE_SW_RTF");
    z.PacjentDane = s("PacjentDane");
    z.PacjentUlica = s("PacjentUlica");
    z.PacjentAdres = s("PacjentAdres");
    z.PacjentPESEL = s("PacjentPESEL");
    z.PacjentAdnotacja = s("PacjentAdnotacja");
    z.sw_drukuj = i("sw_drukuj") == 1;
    // Rows stored before the REGON flag existed follow the provider flag.
    z.sw_drukuj_regon = z.sw_drukuj;
    if (!q.isNull(QStringLiteral("sw_drukuj_regon"))) {
        const int r = i("sw_drukuj_regon");
        if (r == 1) z.sw_drukuj_regon = true;
        else if (r == 2) z.sw_drukuj_regon = false;
    }
    z.lek_nazwa = s("lek_nazwa");
    z.lek_spec = s("lek_spec").trimmed();
    if (z.lek_spec.isEmpty())
        z.lek_spec = s("lek_spec_long").trimmed();
    z.lek_pwz = s("lek_pwz");
    z.lek_telefon = s("lek_telefon");
    z.lek_pwzkod = s("lek_pwzkod");
    z.lek_drukuj = i("lek_drukuj") == 1;
    z.recepty_start = s("recepty_start");
    z.recepty_end = s("recepty_end");
    z.recepty_puste = i("recepty_puste");
    z.recepty_zakres = i("recepty_zakres") == 1;
    z.recepty_ilosc = i("recepty_ilosc");
    z.recepty_lista = TekstPrzecinkowyNaListe(s("recepty_lista"));
    z.druk = i("druk") == 1;
    // A set never printed has no printing date; it stays NULL through load and save.
    z.data_druk = q.asDateTime(QStringLiteral("data_druk"));
    z.idz = i("idz");
}

bool TDataModuleFak::WczytajZestawZBazy(int idz, _DaneRecepty& zestaw)
{
    if (!WykonajSQL(kZestaw + QString::number(idz), true) || ADOQuery.isEmpty())
        return false;
    wypelnijZestaw(zestaw);
    return true;
}

bool TDataModuleFak::UstawWydrukowany(int idz, bool wydrukowany, const QDateTime& data)
{
    if (!WykonajSQL(kZestaw + QString::number(idz), true) || ADOQuery.isEmpty())
        return false;
    ADOQuery.edit();
    if (wydrukowany) {
        // A set already marked keeps its first printing date.
        if (ADOQuery.asInteger(QStringLiteral("druk")) != 1) {
            ADOQuery.setValue(QStringLiteral("druk"), 1);
            ADOQuery.setValue(QStringLiteral("data_druk"), data);
        }
    } else {
        ADOQuery.setValue(QStringLiteral("druk"), 0);
        ADOQuery.setNull(QStringLiteral("data_druk"));
    }
    ADOQuery.post();
    return true;
}

QString TDataModuleFak::KomunikatZestawJestWBazie(const _DaneRecepty& z)
{
    return QStringLiteral("Zestaw o numerach:\n\n") + z.recepty_start + QStringLiteral("\n") + z.recepty_end +
           QStringLiteral("\n\njest już w bazie danych!");
}

void TDataModuleFak::UstawChwileWpisu(const QDateTime& chwila)
{
    m_chwilaWpisu = jet::storageValue(chwila); // the text stored, made once
}

bool TDataModuleFak::takiJakWczytany(int idz, const _DaneRecepty& jakWczytany, const ZapisZestawu& zapis)
{
    if (!WykonajSQL(kZestaw + QString::number(idz), true))
        return false;
    const bool usuniety = ADOQuery.isEmpty();
    _DaneRecepty teraz;
    if (!usuniety)
        wypelnijZestaw(teraz);
    const QString zmiana =
        ZmianaOdWczytania(jakWczytany, usuniety ? nullptr : &teraz, {zapis.swiadczeniodawca, zapis.lekarz, zapis.numery});
    if (zmiana.isEmpty())
        return true;
    qCWarning(lcDane) << "set" << idz << "not stored: changed by another program since it was read:" << zmiana;
    m_zmianaWInnym = zmiana;
    m_ostatniBlad = m_powodWlasny =
        usuniety ? kZestawuNieMa
                 : QStringLiteral("zestaw recept został w międzyczasie zmieniony w innym programie (") + zmiana +
                       QStringLiteral("), a zapis cofnąłby tamtą zmianę");
    return false;
}

bool TDataModuleFak::ZapiszZestawWBazie(int idz, _DaneRecepty& z, const ZapisZestawu& zapis)
{
    const bool zachowaj = zapis.zachowaj, numery = zapis.numery, swiadczeniodawca = zapis.swiadczeniodawca,
               lekarz = zapis.lekarz, wycofanieCalosci = zapis.wycofanieCalosci, zachowajIlosc = zapis.zachowajIlosc,
               kolejkaZaindeksowana = zapis.kolejkaZaindeksowana;
    bool* const juzWBazie = zapis.juzWBazie;
    zakresy_zestawow::PonadZapisanymi* const ponadZapisanymi = zapis.ponad;
    const _DaneRecepty* const jakWczytany = idz != -1 ? zapis.jakWczytany : nullptr;
    m_zmianaWInnym.clear();
    // Sets queued by other writers are indexed first, in transactions of their own: the test
    // then seeks them instead of reading each one. A failure only leaves them to memory.
    if (numery && !kolejkaZaindeksowana)
        IndeksujZakresyZestawow();
    // The tests and the row, and where its numbers lie, in one write transaction: stored together
    // or not at all, and on what the tests saw.
    PunktZapisu punkt(ADOBaza, (numery || jakWczytany) && !(wycofanieCalosci && ADOBaza.inTransaction()));
    if (!punkt.otwarty()) {
        m_ostatniBlad = punkt.blad();
        return false;
    }
    // The set as stored now, under the write lock, against the set as read: what another program
    // changed since (marked it printed, moved its numbers, pasted data into it) is not written over.
    if (jakWczytany && !takiJakWczytany(idz, *jakWczytany, zapis)) {
        punkt.wycofaj();
        return false;
    }
    // A new set above every stored one needs neither test (an import's usual pad); any other store
    // in its transaction leaves every later set to the tests.
    zakresy_zestawow::PonadZapisanymi* const ponad = idz == -1 && numery ? ponadZapisanymi : nullptr;
    if (ponadZapisanymi && !ponad)
        ponadZapisanymi->wylacz();
    const _DaneRecepty zapisywany = numery ? NumeryJakZapisane(z, zachowaj || zachowajIlosc) : _DaneRecepty{};
    const bool bezTestow =
        ponad && ponad->ponad(z.recepty_start, z.recepty_end, ZakresyRodzin(NumeryFormularzy(zapisywany)));
    if (!bezTestow && idz == -1 && z.recepty_puste == RodzajZestawu::Kodowane &&
        ZestawIstnieje(z.recepty_start, z.recepty_end)) {
        punkt.wycofaj();
        m_ostatniBlad.clear();
        if (juzWBazie)
            *juzWBazie = true;
        else
            dialogs::message(KomunikatZestawJestWBazie(z));
        return false;
    }
    // A number shared with another stored set would print twice: a new or edited set of any kind
    // with numbers, compared as it will be stored (its form count too).
    _DaneRecepty inny;
    const zakresy_zestawow::Nachodzenie nachodzenie = numery && !bezTestow
                                                          ? zakresy_zestawow::SzukajNachodzacego(ADOBaza, zapisywany, &inny, idz)
                                                          : zakresy_zestawow::Nachodzenie{};
    if (nachodzenie.wynik != zakresy_zestawow::Nachodzenie::Brak)
        punkt.wycofaj();
    if (nachodzenie.wynik == zakresy_zestawow::Nachodzenie::Blad) {
        m_ostatniBlad = nachodzenie.blad; // not known to be free of shared numbers: not stored
        return false;
    }
    if (nachodzenie.wynik == zakresy_zestawow::Nachodzenie::Jest) {
        const QString tekst = zakresy_zestawow::KomunikatNakladania(z, inny, nachodzenie);
        if (zapis.komunikatNakladania)
            *zapis.komunikatNakladania = tekst;
        else
            dialogs::message(tekst);
        m_ostatniBlad.clear();
        return false;
    }
    // The columns written, in the order set.
    KolumnyZestawu k = KolumnyZapisuZestawu(
        z,
        idz != -1                ? QVariant()
        : zachowaj               ? QVariant(z.data_wpr)
        : m_chwilaWpisu.isNull() ? QVariant(QDateTime::currentDateTime())
                                 : m_chwilaWpisu,
        {swiadczeniodawca, lekarz, numery}, zapisywany.recepty_ilosc);
    auto& kolumny = k.kolumny;
    const qsizetype odNumerow = k.odNumerow;

    if (idz != -1 && !WykonajSQL(kZestaw + QString::number(idz), true))
        return false;
    int nowyIdz = idz;
    QVariantList wierszNumerow; // a new set's number columns as bound: its spans are made from them
    if (idz == -1) {
        // A new row: one insert prepared once for every set of the same columns, nothing read back.
        // The columns follow from what is written: the statement's text is made once for each.
        static QHash<int, QString> teksty;
        const int klucz = (swiadczeniodawca ? 1 : 0) | (lekarz ? 2 : 0) | (numery ? 4 : 0);
        QString& sql = teksty[klucz];
        if (sql.isEmpty()) {
            QStringList nazwy;
            for (const auto& [c, v] : std::as_const(kolumny))
                nazwy << QLatin1Char('"') + QLatin1String(c) + QLatin1Char('"');
            sql = QStringLiteral("insert into ZESTAWY_RECEPT (%1) values (%2)")
                      .arg(nazwy.join(QStringLiteral(", ")),
                           QStringList(nazwy.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        }
        QVarLengthArray<QVariant, 48> wartosci;
        for (auto& [c, v] : kolumny)
            wartosci.append(jet::storageValue(std::move(v)));
        if (numery) {
            // In the order of kKolumnyNumerow.
            const auto w = [&](qsizetype k) { return wartosci.at(odNumerow + k); };
            wierszNumerow = {w(2), w(3), w(0), w(1), w(4), w(5)};
            // A text SQLite would not store as it is (UTF-8 of broken UTF-16): its spans are read
            // back from the row.
            if (!std::all_of(wierszNumerow.begin() + 2, wierszNumerow.end(), [](const QVariant& v) {
                    return v.typeId() != QMetaType::QString || QStringView(v.toString()).isValidUtf16();
                }))
                wierszNumerow.clear();
        }
        try {
            nowyIdz = int(ADOBaza.runDirectValues(sql, std::span<const QVariant>(wartosci.constData(), size_t(wartosci.size()))));
        } catch (const std::exception& e) {
            m_ostatniBlad = QString::fromUtf8(e.what());
            throw;
        }
    } else {
        jet::Dataset& q = ADOQuery;
        if (q.isEmpty()) {
            // Deleted meanwhile (another window or program): said as the reason of the message.
            qCWarning(lcDane) << "set not stored: no set" << idz << "in the data file";
            m_ostatniBlad = m_powodWlasny = kZestawuNieMa;
            return false;
        }
        q.edit();
        try {
            for (const auto& [c, v] : std::as_const(kolumny))
                q.setValue(QString::fromLatin1(c), v);
            q.post();
        } catch (const std::exception& e) {
            m_ostatniBlad = QString::fromUtf8(e.what());
            q.cancel();
            throw;
        } catch (...) {
            q.cancel();
            throw;
        }
    }
    // Where the set's numbers lie, for the overlap test of the next set.
    if (numery && !wierszNumerow.isEmpty()) {
        QString blad;
        QList<ZakresRodziny> zapisane;
        if (!zakresy_zestawow::IndeksujNowyZestaw(ADOBaza, nowyIdz, wierszNumerow, blad, ponad ? &zapisane : nullptr)) {
            m_ostatniBlad = blad;
            return false; // the row is taken back with them
        }
        if (ponad)
            ponad->zapisany(z.recepty_start, z.recepty_end, zapisane);
    } else if (numery) {
        if (ponad)
            ponad->wylacz();
        if (!IndeksujZakresZestawu(nowyIdz))
            return false; // the row is taken back with them
    }
    if (!punkt.zwolnij()) {
        m_ostatniBlad = punkt.blad();
        return false;
    }
    z.idz = nowyIdz;
    return true;
}
