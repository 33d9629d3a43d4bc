/*
 * Searches up to three drug sources with one filter and turns the rows found into wrLekDane
 * records, then into grid cells. SzukajLekow builds a query for each source, opens the drug
 * databases those queries need, reads the rows and sorts them together. Every query carries
 * czyWykonac, which says whether its source takes part. A register or reimbursement database that
 * cannot be searched adds a line to bledy, while a failure of the user's own list leaves as an
 * exception. Typed words travel as bound parameters, so a query's SQL and its parameters must stay
 * together.
 */
#include "issuing/WyszukiwanieLekow.h"

#include "data/Ustawienia.h"
#include "data/WarunekSQL.h"
#include "data/ZapisBazy.h"
#include "platform/jet/Dataset.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Stored in baza as the record's source; KomorkiSiatkiLekow compares against this name to choose
// the description shown.
const QString kWlasna = QStringLiteral("Własna");
const QString kRejestr = QStringLiteral("Rejestr leków");

// " <kolumna> like :p escape '\'" finding `tekst` literally at the start of the column.
QString warunekPrefiksu(const QString& kolumna, const QString& nazwa, const QString& tekst, ParametrySQL& p)
{
    const ZapytanieSQL w = WarunekLike(kolumna, nazwa, tekst, Dopasowanie::Poczatek);
    // The returned SQL names these parameters, so both must end up in the same query.
    p += w.parametry;
    return QLatin1Char(' ') + w.sql;
}

// " <kolumna> like :p" with the typed word bound as a pattern: the word's own % is the search's
// documented wildcard ("%immun" finds a text anywhere in the name).
QString warunekSlowa(const QString& kolumna, const QString& nazwa, const QString& wzorzec, ParametrySQL& p)
{
    p.append({QLatin1Char(':') + nazwa, wzorzec});
    return QStringLiteral(" %1 like :%2").arg(kolumna, nazwa);
}

// One " and ( ... )" per typed word: the word starts one of the columns (the name, the first column,
// may hold a later word anywhere). Parameters are named przedrostek + word index + column letter.
QString warunekSlowFiltru(const QStringList& slowa, const QString& przedrostek,
                          const QList<QPair<QString, QChar>>& kolumny, ParametrySQL& p)
{
    // Stays empty when no words were typed, so the caller's where clause must already hold a
    // condition of its own.
    QString w;
    for (int j = 0; j < slowa.size(); ++j) {
        const QString prefiks = slowa[j] + QLatin1Char('%');
        // Word index and column letter keep the names apart: prefix "w", word 1 and column letter
        // d give "w1d".
        const QString nazwa = przedrostek + QString::number(j);
        QStringList lub;
        // For "ibu 200" the first word is sought as "ibu%" in every column; the second as "%200%"
        // in the first column and "200%" in the others.
        for (int k = 0; k < kolumny.size(); ++k)
            lub << warunekSlowa(kolumny[k].first, nazwa + kolumny[k].second,
                                k == 0 && j > 0 ? QLatin1Char('%') + prefiks : prefiks, p);
        w += QStringLiteral(" and (") + lub.join(QStringLiteral(" or ")) + QStringLiteral(" )");
    }
    return w;
}

QString klauzulaTop(const FiltrLekow& filtr)
{
    // The limit is written into the SQL text itself, so it passes through LimitWierszy, which
    // yields one of the listed numbers whatever the filter holds.
    return QLatin1Char(' ') + QString::number(LimitWierszy(filtr.limit)) + QLatin1Char(' ');
}

bool czyRejestr(const FiltrLekow& f)
{
    // The register takes part only when the filter is not narrowed to the own list, medical
    // products, foodstuffs or reimbursed items; bezRefundacji does not affect it.
    return !f.wlasna && !f.tylkoWyroby && !f.tylkoSrodki && !f.tylkoRefundacja;
}

QString tekst(const jet::Dataset& q, const QString& kolumna)
{
    return q.asString(kolumna);
}

QString tekstJesliJest(const jet::Dataset& q, const QString& kolumna)
{
    // For a column that the opened table may lack: the field is then left empty instead of being
    // read.
    return q.hasField(kolumna) ? q.asString(kolumna) : QString();
}

} // namespace

// These three codes are compared with the typ column in SqlRefundacji and, once WierszRefundacji
// has copied typ into baza, with the record's source. They must match the values stored in the
// database.
QString KodRefundacjiWyroby() { return QStringLiteral("RW"); }
QString KodRefundacjiSrodki() { return QStringLiteral("RS"); }
QString KodRefundacjiLeki() { return QStringLiteral("RL"); }

bool CzyKodRefundacji(const wrLekDane& lek)
{
    return lek.baza == KodRefundacjiWyroby() || lek.baza == KodRefundacjiSrodki() || lek.baza == KodRefundacjiLeki();
}

QString NaglowekRefundacji(const wrLekDane& lek)
{
    if (lek.baza == KodRefundacjiLeki())
        return QStringLiteral("Ref.\r\nLEKI");
    if (lek.baza == KodRefundacjiSrodki())
        return QStringLiteral("Ref.\r\nSSPŻ");
    if (lek.baza == KodRefundacjiWyroby())
        return QStringLiteral("Ref.\r\nWyroby med.");
    // Other sources, such as the own list and the register, are shown under the name kept in baza.
    return lek.baza;
}

const QStringList& LimityWierszy()
{
    // Kept as texts because LimitWierszy looks for an exact match with the filter's text.
    static const QStringList l = {QStringLiteral("200"), QStringLiteral("300"), QStringLiteral("400"),
                                  QStringLiteral("500"), QStringLiteral("1000")};
    return l;
}

int LimitWierszy(const QString& tekst)
{
    // Empty or unlisted text, even " 300" with a leading space, falls back to 200, so toInt runs
    // only on texts known to be numbers.
    return LimityWierszy().contains(tekst) ? tekst.toInt() : 200;
}

// Splits the typed text into search words, where quotes hold a phrase together. For example "a b"c
// d gives two words, a bc and d. A quote that is never closed runs to the end of the text.
QStringList SlowaFiltru(const QString& tekst)
{
    QStringList slowa;
    const qsizetype n = tekst.size();
    qsizetype i = 0;
    // Tabs, line ends and other control characters separate words just as a space does.
    const auto odstep = [](QChar c) { return c.unicode() <= 0x20; };
    while (i < n) {
        while (i < n && odstep(tekst[i]))
            ++i;
        if (i >= n)
            break;
        QString slowo;
        if (tekst[i] == QLatin1Char('"')) {
            // A quoted word: up to the closing quote; two quotes stand for one.
            ++i;
            while (i < n) {
                if (tekst[i] == QLatin1Char('"')) {
                    if (i + 1 < n && tekst[i + 1] == QLatin1Char('"')) {
                        slowo += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                slowo += tekst[i++];
            }
            // Text glued to the closing quote belongs to the same word.
            while (i < n && !odstep(tekst[i]))
                slowo += tekst[i++];
        } else {
            while (i < n && !odstep(tekst[i]))
                slowo += tekst[i++];
        }
        // An empty word, as from a bare pair of quotes, is dropped, since it would turn into the
        // pattern "%" and restrict nothing.
        if (!slowo.isEmpty())
            slowa << slowo;
    }
    return slowa;
}

// Builds the register query, in which all the words must be found in calosc. For "apap 500" the
// parameters are r0 = "apap%", which has to start the text, and r1 = "%500%", which may stand
// anywhere in it. The SQL is built even when czyWykonac is false.
ZapytanieLekow SqlRejestru(const FiltrLekow& filtr)
{
    ZapytanieLekow z;
    z.czyWykonac = czyRejestr(filtr);
    // A condition that is always true lets the rest be appended with "and" whether or not any
    // words were typed.
    QString w = QStringLiteral(" 1=1 ");
    const QStringList slowa = SlowaFiltru(filtr.nazwa);
    if (!slowa.isEmpty()) {
        w += QStringLiteral(" and (");
        for (int i = 0; i < slowa.size(); ++i) {
            const QString p = QStringLiteral("r%1").arg(i);
            if (i == 0)
                w += warunekSlowa(QStringLiteral("calosc"), p, slowa[i] + QLatin1Char('%'), z.parametry);
            else
                w += QStringLiteral(" and") + warunekSlowa(QStringLiteral("calosc"), p,
                                                           QLatin1Char('%') + slowa[i] + QLatin1Char('%'), z.parametry);
        }
        w += QStringLiteral(" )");
    }
    z.sql = QStringLiteral("select TOP ") + klauzulaTop(filtr) + QStringLiteral(" * from rejestrlekow where ") + w
        + QStringLiteral(" order by NAZWA,postac,MOC  asc");
    return z;
}

// Builds the query of the user's own list. It has no TOP, so SzukajLekow enforces the row limit
// while reading.
ZapytanieLekow SqlWlasnej(const FiltrLekow& filtr)
{
    ZapytanieLekow z;
    z.czyWykonac = filtr.wlasna;
    QString w = QStringLiteral("(1=1) ");
    w += warunekSlowFiltru(SlowaFiltru(filtr.nazwa), QStringLiteral("w"),
                           {{QStringLiteral("NAZWA"), u'n'}, {QStringLiteral("Dawka"), u'd'}, {QStringLiteral("Grupa"), u'g'},
                            {QStringLiteral("Postac"), u'p'}, {QStringLiteral("IloscWOpakowaniu"), u'o'}},
                           z.parametry);
    if (!filtr.grupa.isEmpty())
        w += QStringLiteral(" and ") + warunekPrefiksu(QStringLiteral("Grupa"), QStringLiteral("grupa"), filtr.grupa, z.parametry);
    z.sql = QStringLiteral("select * from D_LEKI_BAZA where ") + w + QStringLiteral(" order by NAZWA asc");
    return z;
}

// Builds the reimbursement query, which runs unless the filter excludes reimbursement or asks for
// the own list. Product type, typed words and payment level each narrow the result further.
ZapytanieLekow SqlRefundacji(const FiltrLekow& filtr)
{
    ZapytanieLekow z;
    z.czyWykonac = !filtr.bezRefundacji && !filtr.wlasna;
    QString w = QStringLiteral(" 1=1 ");
    if (filtr.tylkoWyroby)
        w += QStringLiteral(" and typ like '") + KodRefundacjiWyroby() + QLatin1Char('\'');
    if (filtr.tylkoSrodki)
        w += QStringLiteral(" and typ like '") + KodRefundacjiSrodki() + QLatin1Char('\'');
    w += warunekSlowFiltru(SlowaFiltru(filtr.nazwa), QStringLiteral("f"),
                           {{QStringLiteral("NAZWA"), u'n'}, {QStringLiteral("sc"), u's'}, {QStringLiteral("odplatnosc"), u'o'}},
                           z.parametry);
    const QString P = filtr.odplatnosc;
    // These two values are looked up in zakres, other payment levels in odplatnosc. One branch
    // runs at most, so both can use the parameter name odpl.
    if (P == QLatin1String("Senior") || P == QStringLiteral("Ciężarna"))
        w += QStringLiteral(" and") + warunekPrefiksu(QStringLiteral("zakres"), QStringLiteral("odpl"), P, z.parametry);
    else if (!P.isEmpty())
        w += QStringLiteral(" and") + warunekPrefiksu(QStringLiteral("odplatnosc"), QStringLiteral("odpl"), P, z.parametry);
    z.sql = QStringLiteral("select TOP ") + klauzulaTop(filtr) + QStringLiteral(" * from A1 where ") + w
        + QStringLiteral(" order by NAZWA asc");
    return z;
}

// Splits a package text at its first space when a whole number stands before it: "30 tabl." gives
// size "30" and unit "tabl.". Otherwise the size is "1" and the whole text becomes the unit, so
// "2,5 ml" gives "1" and "2,5 ml".
void PodzielOpakowanie(const QString& opakowanie, QString& wielkosc, QString& jednostka)
{
    const qsizetype p = opakowanie.indexOf(QLatin1Char(' '));
    if (p >= 0) {
        const QString przed = opakowanie.left(p + 1).trimmed();
        bool ok = false;
        przed.toInt(&ok);
        if (ok) {
            wielkosc = przed;
            jednostka = opakowanie.mid(p + 1).trimmed();
            return;
        }
    }
    wielkosc = QStringLiteral("1");
    jednostka = opakowanie.trimmed();
}

void PodzielNazweRefundacji(const QString& tekst, wrLekDane& lek)
{
    QString t = tekst;
    // A comma followed by a space separates the parts, so the decimal comma in "0,5 mg" stays
    // within its dose.
    t.replace(QStringLiteral(", "), QStringLiteral("#"));
    const QStringList czesci = t.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    if (czesci.size() > 2) {
        lek.nazwa = czesci[0].trimmed();
        lek.postac = czesci[1].trimmed();
        lek.dawka = czesci[2].trimmed();
        // Further parts belong to the dose: "A, tabl., 5 mg, 10 ml" gives the dose "5 mg, 10 ml"
        // with its separator put back as a bare comma.
        for (int i = 3; i < czesci.size(); ++i)
            lek.dawka += QLatin1Char(',') + czesci[i];
    } else {
        // With fewer than three parts, name, form and dose cannot be told apart, so the whole text
        // becomes the name and old values are cleared.
        lek.nazwa = tekst;
        lek.postac.clear();
        lek.dawka.clear();
    }
}

wrLekDane WierszWlasny(const jet::Dataset& q)
{
    wrLekDane l;
    l.baza = kWlasna;
    l.idbl = q.asInteger(QStringLiteral("idbl"));
    l.ean = tekst(q, QStringLiteral("ean"));
    l.nazwa = tekst(q, QStringLiteral("nazwa"));
    l.postac = tekst(q, QStringLiteral("Postac"));
    l.dawka = tekst(q, QStringLiteral("Dawka"));
    l.opakowanie = tekst(q, QStringLiteral("IloscWOpakowaniu"));
    l.odplatnosc = tekst(q, QStringLiteral("odplatnosc"));
    l.receptura = q.asBoolean(QStringLiteral("receptura"));
    l.grupa = tekst(q, QStringLiteral("grupa"));
    l.dawakowanie = tekst(q, QStringLiteral("Dawakowanie"));
    l.ilosc = tekst(q, QStringLiteral("Ilosc"));
    l.tresc = tekst(q, QStringLiteral("Tresc"));
    // The own list keeps the package as one text, so size and unit are worked out from it.
    PodzielOpakowanie(l.opakowanie, l.wielkosc, l.jednostkawielkosci);
    return l;
}

wrLekDane WierszRejestru(const jet::Dataset& q)
{
    wrLekDane l;
    l.baza = kRejestr;
    l.ean = tekst(q, QStringLiteral("ean"));
    l.nazwa = tekst(q, QStringLiteral("nazwa"));
    l.postac = tekst(q, QStringLiteral("postac"));
    l.dawka = tekst(q, QStringLiteral("moc"));
    l.substancja = tekst(q, QStringLiteral("substancja"));
    // The register has separate columns for size and unit, so PodzielOpakowanie is not needed
    // here.
    l.wielkosc = tekst(q, QStringLiteral("wielkosc"));
    l.jednostkawielkosci = tekst(q, QStringLiteral("jednostkawielkosci"));
    l.opakowanie = tekst(q, QStringLiteral("opakowanie"));
    l.dostepnosc = tekst(q, QStringLiteral("dostepnosc"));
    l.podmiot = tekstJesliJest(q, QStringLiteral("podmiot"));
    l.odplatnosc = QStringLiteral("-");
    return l;
}

wrLekDane WierszRefundacji(const jet::Dataset& q)
{
    wrLekDane l;
    // The source is the row's own type code, on which NaglowekRefundacji and CzyKodRefundacji
    // rely.
    l.baza = tekst(q, QStringLiteral("typ"));
    l.ean = tekst(q, QStringLiteral("ean"));
    l.podmiot = tekstJesliJest(q, QStringLiteral("podmiot"));
    // One column holds name, form and dose together; this call fills all three fields.
    PodzielNazweRefundacji(tekst(q, QStringLiteral("nazwa")), l);
    l.substancja = tekst(q, QStringLiteral("sc"));
    l.opakowanie = tekst(q, QStringLiteral("opakowanie"));
    PodzielOpakowanie(l.opakowanie, l.wielkosc, l.jednostkawielkosci);
    l.odplatnosc = tekst(q, QStringLiteral("odplatnosc"));
    l.doplata = tekst(q, QStringLiteral("doplata"));
    l.grupaRefundacji = tekst(q, QStringLiteral("grupa"));
    l.zakres = tekst(q, QStringLiteral("zakres"));
    return l;
}

QString FolderBazLekow()
{
    // cleanPath removes a trailing slash, so one is added for the callers, which append a file
    // name directly. gFolderProgramu gets no separator here and must bring its own.
    if (!gFolderLekow.trimmed().isEmpty())
        return QDir::cleanPath(QDir::fromNativeSeparators(gFolderLekow.trimmed())) + QLatin1Char('/');
    return gFolderProgramu + QStringLiteral("bazalekow/");
}

namespace {

void polacz(jet::Database& baza, jet::Dataset& q, const QString& plik)
{
    const QString sciezka = QFileInfo(plik).absoluteFilePath();
    // A database already open on the same existing file is kept, so repeated searches do not
    // reopen it. A changed folder or a vanished file goes on to the closing below.
    if (baza.isOpen() && baza.path() == sciezka && QFileInfo::exists(sciezka))
        return;
    // The query is closed before the database it reads from.
    q.close();
    if (baza.isOpen())
        baza.close();
    if (!QFileInfo::exists(sciezka))
        return; // reported by the search as a missing source; tried again at the next search
    try {
        baza.open(sciezka);
    } catch (const jet::DatabaseError&) {
        // A damaged or foreign file: the search reports the source as missing.
    }
}

// Closes, sets and opens one drug-database query; false on any failure.
bool otworz(jet::Database& baza, jet::Dataset& q, const ZapytanieLekow& z)
{
    try {
        q.close();
        q.setSql(z.sql);
        // Parameter names depend on the number of words typed, so bindings of the previous search
        // must not remain.
        q.clearBindings();
        for (const auto& p : z.parametry)
            q.bindValue(p.first, p.second);
        if (!baza.isOpen())
            return false;
        q.open();
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcDane) << "drug search failed:" << e.what();
        // Leaves the query closed after a failure, so that no half-opened result is read.
        q.close();
        return false;
    }
}

} // namespace

// Connects just the databases asked for, so a source outside the search is neither opened nor
// reported as missing.
void PolaczBazyLekow(TDataModuleFak& dm, bool rejestr, bool refundacja)
{
    const QString folder = FolderBazLekow();
    if (rejestr)
        polacz(dm.ADOLeki, dm.ADOQueryRejestrLekow, folder + QStringLiteral("BazaLekow.db"));
    if (refundacja)
        polacz(dm.ADOLekiRefundacja, dm.ADOQueryLekiRef, folder + QStringLiteral("Refundacja.db"));
}

// Runs the search and returns the sorted rows with messages about sources that could not be
// opened. Throws when the own list is searched without an open data file.
WynikWyszukiwania SzukajLekow(TDataModuleFak& dm, const FiltrLekow& filtr)
{
    WynikWyszukiwania wynik;
    const int n = LimitWierszy(filtr.limit);
    const ZapytanieLekow rejestr = SqlRejestru(filtr);
    const ZapytanieLekow wlasna = SqlWlasnej(filtr);
    const ZapytanieLekow refundacja = SqlRefundacji(filtr);
    PolaczBazyLekow(dm, rejestr.czyWykonac, refundacja.czyWykonac);

    bool rejestrOtwarty = false;
    if (rejestr.czyWykonac) {
        rejestrOtwarty = otworz(dm.ADOLeki, dm.ADOQueryRejestrLekow, rejestr);
        if (!rejestrOtwarty)
            wynik.bledy << QStringLiteral("Brak aktualnej bazy: Rejestr leków.");
    } else {
        // Rows of an earlier search do not stay open when the register takes no part.
        dm.ADOQueryRejestrLekow.close();
    }

    jet::Dataset& qw = dm.ADOQueryLekiWlasne;
    if (wlasna.czyWykonac) {
        qw.close();
        qw.setSql(wlasna.sql);
        qw.clearBindings();
        for (const auto& p : wlasna.parametry)
            qw.bindValue(p.first, p.second);
        if (!dm.ADOBaza.isOpen())
            throw jet::DatabaseError(QStringLiteral("Brak połączenia z plikiem danych."));
        qw.open();
    }

    bool refundacjaOtwarta = false;
    if (refundacja.czyWykonac) {
        refundacjaOtwarta = otworz(dm.ADOLekiRefundacja, dm.ADOQueryLekiRef, refundacja);
        if (!refundacjaOtwarta)
            wynik.bledy << QStringLiteral("Brak aktualnej bazy: Leki refundowane.");
    }

    QList<wrLekDane>& lista = wynik.lista;
    if (filtr.wlasna) {
        for (qw.first(); !qw.eof(); qw.next()) {
            lista << WierszWlasny(qw);
            // Reading stops one row past the limit: with 200, a longer own list ends at 201 rows.
            if (lista.size() > n)
                break;
        }
    } else {
        jet::Dataset& qr = dm.ADOQueryRejestrLekow;
        if (rejestrOtwarty) {
            // Register rows come first and use up the shared limit. After 150 of them at a limit
            // of 200, the loop below adds at most 51 reimbursement rows.
            for (qr.first(); !qr.eof() && lista.size() <= n; qr.next())
                lista << WierszRejestru(qr);
        }
        if (!filtr.bezRefundacji && refundacjaOtwarta) {
            jet::Dataset& qf = dm.ADOQueryLekiRef;
            for (qf.first(); !qf.eof(); qf.next()) {
                lista << WierszRefundacji(qf);
                if (lista.size() > n)
                    break;
            }
        }
    }

    // The order of the names (then EANs) as the user reads them, not the order of the SQL.
    QCollator c(QLocale(QLocale::Polish, QLocale::Poland));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    // Sorting comes after the cut, so the SQL order decides which rows are kept and this one only
    // arranges them. Being stable, it leaves a register row ahead of a reimbursement row with an
    // equal name and EAN.
    std::stable_sort(lista.begin(), lista.end(), [&c](const wrLekDane& a, const wrLekDane& b) {
        return c.compare(a.nazwa + a.ean, b.nazwa + b.ean) < 0;
    });
    return wynik;
}

const QStringList& NaglowkiSiatkiLekow()
{
    // The order must match the cells KomorkiSiatkiLekow returns, seven in both.
    static const QStringList n = {QStringLiteral("Baza danych"), QStringLiteral("EAN"), QStringLiteral("Nazwa | Substancja"),
                                  QStringLiteral("Dawka | Opakowanie"), QStringLiteral("Postać"), QStringLiteral("Dostępność"),
                                  QStringLiteral("Odpłatność\nDopłata")};
    return n;
}

QStringList KomorkiSiatkiLekow(const wrLekDane& l)
{
    // Database text is escaped before the tags are added, so a "<" in a drug's name is shown as a
    // character and not read as markup.
    const auto e = [](const QString& s) { return s.toHtmlEscaped(); };
    const QString nl = QStringLiteral("\r\n");
    QStringList k;
    k << e(NaglowekRefundacji(l));
    // The second line shows the group, or the responsible entity when the group is empty.
    k << QStringLiteral("<b>") + e(l.ean) + QStringLiteral("</b>") + nl + QStringLiteral("<i>")
            + e(l.grupa.isEmpty() ? l.podmiot : l.grupa) + QStringLiteral("</i>");
    // Compounded drugs and entries of the own list are described by their content, others by their
    // active substance.
    const QString opis = (l.receptura || l.baza == kWlasna) ? l.tresc : l.substancja;
    k << QStringLiteral("<b>") + e(l.nazwa) + QStringLiteral("</b>") + nl + QStringLiteral("<i>") + e(opis) + QStringLiteral("</i>");
    // The condition covers the whole cell, so a compounded drug shows neither dose nor package.
    k << (l.receptura ? QString() : QStringLiteral("<b>") + e(l.dawka) + QStringLiteral("</b>") + nl + e(l.opakowanie));
    k << (l.receptura ? QStringLiteral("Receptura") : e(l.postac));
    k << e(l.dostepnosc);
    k << e(l.odplatnosc) + nl + QStringLiteral("<b>") + e(l.doplata) + QStringLiteral("</b>");
    return k;
}

QString OdplatnoscWedlugPierwszegoZnaku(const QString& odplatnosc)
{
    if (odplatnosc.isEmpty())
        return {};
    // Only the first character counts, in lower case where it is a letter: "ryczałt" gives "R" and
    // "50%" gives "50%", while "R" gives an empty string.
    switch (odplatnosc.front().unicode()) {
    case 'b': return QStringLiteral("B");
    case 'r': return QStringLiteral("R");
    case '3': return QStringLiteral("30%");
    case '5': return QStringLiteral("50%");
    default: return {};
    }
}
