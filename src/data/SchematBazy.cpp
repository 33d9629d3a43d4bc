/*
 * Supplies the SQL text from which a data file is built and leaves running it to the callers. The
 * base tables come from one long ordered list; the indexes and the two derived structures sit on
 * ZESTAWY_RECEPT or D_PACJENT, so they can be made once those tables exist. The derived structures
 * repeat facts from ZESTAWY_RECEPT in a searchable form and follow its changes through triggers.
 * Each public function builds its list on the first call and then keeps returning a reference to
 * that same constant object.
 */
#include "data/SchematBazy.h"

// The order carries meaning. A table is created before the statements that alter it and before the
// tables whose foreign keys name it, so D_PACJENT (25) precedes D_RECEPTA (26), which precedes
// D_LEKI (28). Statement 50 fills the column that 49 adds. A plain create table fails where the
// table already exists, so a column written into an old create statement would reach new files but
// not existing ones; those get it from an alter statement.
const QStringList& ListaPolecenSchematu()
{
    // The declared cascades form chains: deleting a D_PACJENT row takes its D_RECEPTA rows and
    // through them their D_LEKI rows, besides its D_BADANIA, erecepty3 and eskierowania rows.
    // Deleting a D_SWIAD row takes its D_PULE and D_BADANIA_TYP rows, while the id_profil columns
    // of D_BADANIA, erecepty3 and eskierowania carry no constraint and keep their value.
    static const QStringList lista = {
    QStringLiteral("create table DANE_JEDNOSTKI (idj autoincrement not null primary key ,kod int, nazwa1 varchar(200), nazwa2 varchar(200), nazwa3 varchar(200) ,umowa varchar(200))"), // 1
    QStringLiteral("alter table DANE_JEDNOSTKI add nazwa4 varchar(200), nazwa5 varchar(200)"), // 2
    QStringLiteral("alter table DANE_JEDNOSTKI add nazwa6 varchar(200), nazwa7 varchar(200)"), // 3
    QStringLiteral("alter table DANE_JEDNOSTKI add logo varchar(200)"), // 4
    QStringLiteral("alter table DANE_JEDNOSTKI add logoSW varchar(200)"), // 5
    QStringLiteral("alter table DANE_JEDNOSTKI add nazwa_skrot varchar(200)"), // 6
    QStringLiteral("alter table DANE_JEDNOSTKI add DANE_SW_RTF memo"), // 7
    QStringLiteral("alter table DANE_JEDNOSTKI add kod_miejsca varchar(200)"), // 8
    QStringLiteral("alter table DANE_JEDNOSTKI add sw_drukuj_kodnfz integer"), // 9
    QStringLiteral("alter table DANE_JEDNOSTKI add sw_drukuj_zakres integer"), // 10
    QStringLiteral("create table ZESTAWY_RECEPT (idz autoincrement not null primary key ,sw_p varchar(200), sw_skrot varchar(200), sw_nazwa varchar(200), sw_linia1  varchar(200), sw_linia2  varchar(200), sw_linia3  varchar(200), sw_linia4  varchar(200), sw_linia5  varchar(200), sw_linia6  varchar(200), sw_drukuj integer, sw_regon varchar(20) ,lek_nazwa  varchar(200),lek_pwz  varchar(20), lek_pwzkod  varchar(50),lek_spec  varchar(50), lek_drukuj integer ,recepty_start  varchar(50),recepty_end  varchar(50), recepty_zakres  integer, recepty_puste  integer, recepty_ilosc integer, recepty_lista memo ,druk  integer,data_wpr date, data_druk date, status integer, uwagi varchar(200))"), // 11
    QStringLiteral("alter table ZESTAWY_RECEPT add PacjentDane varchar(100),PacjentUlica varchar(100),PacjentAdres varchar(100),PacjentPESEL varchar(20),PacjentAdnotacja varchar(50)"), // 12
    QStringLiteral("alter table ZESTAWY_RECEPT add sw_logo varchar(200)"), // 13
    QStringLiteral("alter table ZESTAWY_RECEPT add lek_telefon varchar(100)"), // 14
    QStringLiteral("alter table ZESTAWY_RECEPT add lek_spec_long varchar(200)"), // 15
    QStringLiteral("alter table ZESTAWY_RECEPT add DANE_SW_RTF memo"), // 16
    QStringLiteral("alter table ZESTAWY_RECEPT add sw_drukuj_regon integer"), // 17
    QStringLiteral("alter table ZESTAWY_RECEPT add sw_drukuj_kodnfz integer"), // 18
    QStringLiteral("create table LEKARZE (idl autoincrement not null primary key ,kodLekarza varchar(200), nazwa1 varchar(200), nazwa2 varchar(200),nazwa3 varchar(200), numer_umowy varchar(200))"), // 19
    QStringLiteral("alter table LEKARZE add PodpisL1 varchar(200), PodpisL2 varchar(200)"), // 20
    QStringLiteral("alter table LEKARZE add domyslnySwiad varchar(200)"), // 21
    QStringLiteral("alter table LEKARZE add lek_telefon varchar(100)"), // 22
    QStringLiteral("alter table LEKARZE add lek_drukuj_zakres integer"), // 23
    QStringLiteral("create table D_SWIAD (ids autoincrement not null primary key ,Nazwa1 varchar(200), Nazwa2 varchar(200), Nazwa3 varchar(200),Nazwa4 varchar(200)  ,Nazwa5 varchar(200), Nazwa6 varchar(200), Pieczatka varchar(200),LekarzImie varchar(200)  ,LekarzaNaz varchar(200), LekarzPWZ varchar(200), LekarzSpecjalizacja varchar(200))"), // 24
    QStringLiteral("create table D_PACJENT (idp autoincrement not null primary key ,imie varchar(200), nazwisko varchar(200), pesel varchar(200),data_ur varchar(200)  ,kod varchar(200), miejscowosc varchar(200), ulica varchar(200),numerDomu varchar(200)  ,mumerMieszkania varchar(200), telefon varchar(200), uprawnienia varchar(200) ,oddzialNFZ varchar(200), innyDokument varchar(200), proF logical, proA logical, przewlekle varchar(100), opis varchar(200))"), // 25
    QStringLiteral("create table D_RECEPTA (idr autoincrement not null primary key ,id_pacjent integer , numer varchar(200), data date, proF logical, proA logical, przewlekle varchar(100), Realizacja logical ,data_realizacji date, uprawnienia varchar(200), oddzialNFZ varchar(200),druk logical, cykliczna logical , CONSTRAINT D_RECEPTA_PAC FOREIGN KEY (id_pacjent) REFERENCES D_PACJENT(idp) ON DELETE CASCADE)"), // 26
    QStringLiteral("alter table D_RECEPTA add typRecepty varchar(20)"), // 27
    QStringLiteral("create table D_LEKI (idl autoincrement not null primary key ,id_recepta integer , nazwa varchar(200), receptura logical ,Dawakowanie varchar(200), Postac varchar(200)  ,Dawka varchar(200), IloscWOpakowaniu varchar(200)  ,JednostkaMiary varchar(200), Ilosc varchar(200)  ,Tresc varchar(200) ,cCito logical, NieZamieniac logical  , CONSTRAINT D_LEKI_REC FOREIGN KEY (id_recepta) REFERENCES D_RECEPTA(idr) ON DELETE CASCADE)"), // 28
    QStringLiteral("create table D_PULE (idpuli autoincrement not null primary key ,id_profil integer , numerP varchar(200), numerO varchar(200), numerB varchar(200), data date, aktywna logical  , CONSTRAINT D_PULE_PROFIL FOREIGN KEY (id_profil) REFERENCES D_SWIAD(ids) ON DELETE CASCADE)"), // 29
    QStringLiteral("create table D_LEKI_BAZA (idbl autoincrement not null primary key  ,grupa varchar(100),nazwa varchar(200), receptura logical ,Dawakowanie varchar(200), Postac varchar(200)  ,Dawka varchar(200), IloscWOpakowaniu varchar(200)  ,JednostkaMiary varchar(200), Ilosc varchar(200)  ,Tresc memo)"), // 30
    QStringLiteral("alter table D_LEKI_BAZA add odplatnosc varchar(100)"), // 31
    QStringLiteral("alter table D_LEKI_BAZA add ean varchar(100)"), // 32
    QStringLiteral("alter table D_SWIAD add ID_OU_SW varchar(50)"), // 33
    QStringLiteral("alter table D_SWIAD add LekarzPokazDane integer"), // 34
    QStringLiteral("alter table D_PULE add REC_LISTA memo"), // 35
    QStringLiteral("alter table D_SWIAD add PROFIL_NAZWA varchar(50), PROFIL_NR varchar(10)"), // 36
    QStringLiteral("select * from D_SWIAD"), // 37
    QStringLiteral("alter table D_SWIAD add NAGLOWEK memo"), // 38
    QStringLiteral("alter table D_SWIAD add PASS varchar(100)"), // 39
    QStringLiteral("alter table D_SWIAD add logoBadanie varchar(200)"), // 40
    QStringLiteral("alter table D_SWIAD add MSC varchar(200)"), // 41
    QStringLiteral("alter table D_SWIAD add TYP_PROFILU integer"), // 42
    QStringLiteral("alter table D_SWIAD add NIL_POKAZKODY integer"), // 43
    QStringLiteral("alter table D_SWIAD add TYP_PROFILU_BEZNUMEROW integer"), // 44
    QStringLiteral("alter table D_SWIAD add LekarzTelefon varchar(100)"), // 45
    QStringLiteral("alter table D_SWIAD add DANE_SW_RTF memo"), // 46
    QStringLiteral("alter table D_LEKI add odplatnosc varchar(100),psychotrop logical, calkowitaIloscSubstW varchar(50), calkowitaIloscSubstT varchar(200)"), // 47
    QStringLiteral("alter table D_LEKI add DawkaJednorazowa varchar(200),DawkaDobowa  varchar(200)"), // 48
    QStringLiteral("alter table D_LEKI add trescRecptury memo"), // 49
    QStringLiteral(" update D_LEKI set trescRecptury=tresc"), // 50
    QStringLiteral("create table D_BADANIA (idbad autoincrement not null primary key ,id_pacjent integer , typ integer,id_profil integer ,nazwa varchar(200), data date, opis memo, cena double , CONSTRAINT D_BADANIA_PAC FOREIGN KEY (id_pacjent) REFERENCES D_PACJENT(idp) ON DELETE CASCADE)"), // 51
    QStringLiteral("create table D_BADANIA_TYP (idbadtyp autoincrement not null primary key ,id_profil integer , nazwaSkrot varchar(200), nazwa varchar(200), zdjecia logical, pole1 varchar(100), pole2 varchar(100), pole3 varchar(100), aktywne logical  , CONSTRAINT D_BADANIA_TYP_PROFIL FOREIGN KEY (id_profil) REFERENCES D_SWIAD(ids) ON DELETE CASCADE)"), // 52
    QStringLiteral("alter table D_BADANIA_TYP add szablon memo,szablon_wnioski memo, pole4 varchar(100), pole5 varchar(100), pole6 varchar(100)"), // 53
    QStringLiteral("alter table D_BADANIA add NOWY_TYP integer"), // 54
    QStringLiteral("alter table D_BADANIA add NAZWA_WYDRUK varchar(200)"), // 55
    QStringLiteral(" create table sl_opisy_form (id autoincrement not null primary key  , idst integer , pozycja integer, grupa varchar(200), kod varchar(200), nazwa memo, kolor integer,typ varchar(50))"), // 56
    QStringLiteral("alter table D_SWIAD add receptaDrukWymiary varchar(10), receptaDrukZestaw varchar(100)"), // 57
    QStringLiteral("alter table D_SWIAD add ereceptadane memo"), // 58
    QStringLiteral("alter table D_PACJENT add panstwo varchar(200), poczta varchar(200), plec varchar(10)"), // 59
    QStringLiteral("alter table D_PACJENT add inny_dokument_typ integer, inny_dokument_panstwo varchar(100), inny_dokument_numer varchar(100), upr_dokument_numer varchar(100)"), // 60
    QStringLiteral("create table erecepty3 (ider autoincrement not null primary key ,id_pacjent integer, id_profil integer , data date, status varchar(100), idrecepty varchar(50), nrrecepty varchar(10), pin varchar(20), kluczPakiet varchar(100), KluczRecepty varchar(100), Klucz1 varchar(100), typ varchar(10), rodzaj varchar(20) ,data_realizacji date, tresc memo, nazwa varchar(200) , CONSTRAINT E_RECEPTA3_PAC FOREIGN KEY (id_pacjent) REFERENCES D_PACJENT(idp) ON DELETE CASCADE)"), // 61
    QStringLiteral("create table eskierowania (ider autoincrement not null primary key ,id_pacjent integer, id_profil integer , data date, data_anulowania date, status varchar(100), numer varchar(50), pin varchar(20), klucz varchar(100) , tresc memo, nazwa varchar(200), nfz varchar(20), typ integer , CONSTRAINT eskierowania_pac FOREIGN KEY (id_pacjent) REFERENCES D_PACJENT(idp) ON DELETE CASCADE)"), // 62
    };
    return lista;
}

const QStringList& IndeksyBazy()
{
    // These statements have no "if not exists", so one fails when its index is already there. The
    // two-column index serves a search by surname alone or by surname with first name, but not by
    // first name alone.
    static const QStringList indeksy = {
        QStringLiteral("create index ZESTAWY_RECEPT_START on ZESTAWY_RECEPT (recepty_start)"),
        QStringLiteral("create index ZESTAWY_RECEPT_END on ZESTAWY_RECEPT (recepty_end)"),
        // The list shows the newest sets first and stops at its row limit.
        QStringLiteral("create index ZESTAWY_RECEPT_DATA on ZESTAWY_RECEPT (data_wpr)"),
        // The patient import's duplicate tests (by PESEL, or by surname and first name with the
        // address); the columns' Polish collation, so they keep its case rules.
        QStringLiteral("create index D_PACJENT_PESEL on D_PACJENT (pesel)"),
        QStringLiteral("create index D_PACJENT_NAZWISKO on D_PACJENT (nazwisko, imie)"),
    };
    return indeksy;
}

namespace {

// The name columns of the set table the list filters by, with their numbers in ZESTAWY_NAZWY.
struct KolumnaNazwy {
    // Stored in every ZESTAWY_NAZWY row and used in the index name, so 2 stands for sw_skrot in
    // existing files too. An added column with number 4 brings a new part, ZESTAWY_RECEPT_N4,
    // whose absence gets an existing file rebuilt. Swapping two numbers changes no part name, so
    // existing rows would silently keep the old meaning.
    int numer;
    const char* kolumna;
};
constexpr KolumnaNazwy kKolumnyNazw[] = {{1, "lek_nazwa"}, {2, "sw_skrot"}, {3, "sw_nazwa"}};

// The statements of a trigger body that count a row's names in (+1, from `new`) or out (-1,
// from `old`).
QString policzNazwy(int znak)
{
    // The argument is a direction, not an amount: just its sign is looked at, and a row always
    // counts as one.
    QString s;
    const QString wiersz = QLatin1String(znak > 0 ? "new" : "old");
    if (znak > 0) {
        // Each column gets its own upsert. With (1, 'A', 2) stored, a new set whose lek_nazwa is
        // 'A' hits the primary key and makes the count 3; an unknown name starts at 1. The same
        // text in sw_nazwa is counted apart, under number 3. A null name is skipped, because nazwa
        // is declared not null and would make the whole insert into ZESTAWY_RECEPT fail, but an
        // empty string is counted.
        for (const KolumnaNazwy& k : kKolumnyNazw)
            s += QStringLiteral("insert into ZESTAWY_NAZWY (kolumna, nazwa, liczba) select %1, %2.%3, 1 "
                                "where %2.%3 is not null on conflict (kolumna, nazwa) do update set liczba = liczba + 1; ")
                     .arg(k.numer)
                     .arg(wiersz, QLatin1String(k.kolumna));
        return s;
    }
    // One key test per column, joined with "or", lets a single statement reach all the row's
    // names. The column numbers differ, so the tests never meet in one row and no count drops
    // twice. A null old name makes its test null, which matches nothing, just as it was never
    // counted in.
    QStringList klucze;
    for (const KolumnaNazwy& k : kKolumnyNazw)
        klucze << QStringLiteral("(kolumna = %1 and nazwa = old.%2)").arg(k.numer).arg(QLatin1String(k.kolumna));
    const QString ktore = klucze.join(QStringLiteral(" or "));
    // The brackets around the second %1 are needed because "and" binds tighter than "or": without
    // them the count test would guard the first column alone, and names of the other two would be
    // deleted while sets still carry them. Deleting at zero keeps names that no set uses out of
    // the filter's list.
    return QStringLiteral("update ZESTAWY_NAZWY set liczba = liczba - 1 where %1; "
                          "delete from ZESTAWY_NAZWY where liczba <= 0 and (%1); ").arg(ktore);
}

} // namespace

const QList<ObiektBazy>& ObiektyBazy()
{
    static const QList<ObiektBazy> obiekty = [] {
        // The distinct names of the set list's name columns, each with how many sets carry it. A
        // name filter matches its text against these few names and fetches the sets that carry
        // them by index, so it takes no longer as the table grows. Names are kept byte for byte
        // (binary keys): the filter's own case rules decide which of them match.
        ObiektBazy nazwy;
        // The table stands first and its three triggers follow; the loop below relies on that. The
        // index names are appended later, after the triggers have been picked out with mid(1).
        nazwy.nazwy = QStringList{QStringLiteral("ZESTAWY_NAZWY"), QStringLiteral("ZESTAWY_NAZWY_WSTAW"),
                                  QStringLiteral("ZESTAWY_NAZWY_USUN"), QStringLiteral("ZESTAWY_NAZWY_ZMIEN")};
        // The triggers belong to ZESTAWY_RECEPT, so dropping ZESTAWY_NAZWY would leave them
        // behind, and the plain create trigger statements further down would then fail.
        for (const QString& n : nazwy.nazwy.mid(1))
            nazwy.polecenia << QStringLiteral("drop trigger if exists ") + n;
        // Starting from an empty table keeps a rebuild from adding to old counts. The primary key
        // is also what the triggers' "on conflict" refers to, so the two must name the same
        // columns.
        nazwy.polecenia << QStringLiteral("drop table if exists ZESTAWY_NAZWY")
                        << QStringLiteral("create table ZESTAWY_NAZWY (kolumna integer not null, nazwa text not null, "
                                          "liczba integer not null, primary key (kolumna, nazwa)) without rowid");
        QStringList kolumny;
        for (const KolumnaNazwy& k : kKolumnyNazw) {
            // Counts the sets already in the file. The explicit binary collation makes the groups
            // match the table's keys whatever collation the column has: 'Anna', 'Anna' and 'ANNA'
            // give two rows, with counts 2 and 1, where a collation that ignores case would merge
            // them and the triggers would later miss one spelling.
            nazwy.polecenia << QStringLiteral("insert into ZESTAWY_NAZWY (kolumna, nazwa, liczba) select %1, %2, count(*) "
                                              "from ZESTAWY_RECEPT where %2 is not null group by %2 collate binary")
                                   .arg(k.numer)
                                   .arg(QLatin1String(k.kolumna));
            kolumny << QLatin1String(k.kolumna);
            // The sets of the matching names are fetched by these, byte for byte as the names are
            // kept (which also spares every insert the Polish collation).
            const QString indeks = QStringLiteral("ZESTAWY_RECEPT_N%1").arg(k.numer);
            // Listed as a part, so a file that lacks just this index is also recognised as
            // incomplete.
            nazwy.nazwy << indeks;
            // The index lies on ZESTAWY_RECEPT and survives the drops above, hence "if not
            // exists". SQLite uses it for a comparison only when that comparison is binary too.
            nazwy.polecenia << QStringLiteral("create index if not exists %1 on ZESTAWY_RECEPT (%2 collate binary)")
                                   .arg(indeks, QLatin1String(k.kolumna));
        }
        // The update trigger counts the old names out before the new ones in. When lek_nazwa goes
        // from 'A' to 'B', 'A' loses one and 'B' gains one; an unchanged sw_nazwa held by this set
        // alone drops to 0, is deleted and comes back with 1.
        nazwy.polecenia
            << QStringLiteral("create trigger ZESTAWY_NAZWY_WSTAW after insert on ZESTAWY_RECEPT begin ") + policzNazwy(1) +
                   QStringLiteral("end")
            << QStringLiteral("create trigger ZESTAWY_NAZWY_USUN after delete on ZESTAWY_RECEPT begin ") + policzNazwy(-1) +
                   QStringLiteral("end")
            << QStringLiteral("create trigger ZESTAWY_NAZWY_ZMIEN after update of %1 on ZESTAWY_RECEPT begin ")
                       .arg(kolumny.join(QStringLiteral(", "))) +
                   policzNazwy(-1) + policzNazwy(1) + QStringLiteral("end");
        // Where the numbers of each set lie: one span (lowest and highest running part) per family
        // of its numbers, with its size class, so that the overlap test finds every stored set a
        // new one can meet with a few index seeks, however the spans interleave. The spans are
        // worked out by the program (a set's number list is comma text); these triggers only
        // drop a changed set's spans and queue it in ZESTAWY_ZAKRESY_NOWE, so whatever writes the
        // table, no set is ever left out: a queued set is a candidate until it is indexed again.
        ObiektBazy zakresy;
        // Two tables, two indexes, then the three triggers from position 4 on, which is where
        // mid(4) below starts; a name inserted earlier would shift it.
        zakresy.nazwy = QStringList{QStringLiteral("ZESTAWY_ZAKRESY"), QStringLiteral("ZESTAWY_ZAKRESY_NOWE"),
                                    QStringLiteral("ZESTAWY_ZAKRESY_K"), QStringLiteral("ZESTAWY_ZAKRESY_IDZ"),
                                    QStringLiteral("ZESTAWY_ZAKRESY_WSTAW"), QStringLiteral("ZESTAWY_ZAKRESY_USUN"),
                                    QStringLiteral("ZESTAWY_ZAKRESY_ZMIEN")};
        for (const QString& n : zakresy.nazwy.mid(4))
            zakresy.polecenia << QStringLiteral("drop trigger if exists ") + n;
        const QString kolumnyNumerow = QStringLiteral("recepty_start, recepty_end, recepty_zakres, recepty_puste, "
                                                      "recepty_ilosc, recepty_lista");
        // "is not" compares nulls as values: null against '10' counts as a change and null against
        // null does not, whereas "<>" would give null and the trigger would stay silent. "update
        // of" fires even when a column is written with its old value, so this condition spares
        // such a set from losing its spans and being queued again.
        QStringList zmiana{QStringLiteral("old.idz is not new.idz")};
        for (const QString& k : kolumnyNumerow.split(QStringLiteral(", ")))
            zmiana << QStringLiteral("old.%1 is not new.%1").arg(k);
        // Dropping the tables removes their indexes as well, so these are created plainly. A
        // rebuild leaves the spans empty and queues every existing set. The first index holds all
        // five columns, so a search can be answered from it without reading the table; the second
        // lets the triggers find a set's spans without a full scan. When idz changes from 7 to 9,
        // the update trigger clears everything under 7 and queues 9.
        zakresy.polecenia
            << QStringLiteral("drop table if exists ZESTAWY_ZAKRESY")
            << QStringLiteral("drop table if exists ZESTAWY_ZAKRESY_NOWE")
            << QStringLiteral("create table ZESTAWY_ZAKRESY (rodzina text not null, klasa integer not null, "
                              "od integer not null, ostatni integer not null, idz integer not null)")
            << QStringLiteral("create index ZESTAWY_ZAKRESY_K on ZESTAWY_ZAKRESY (rodzina, klasa, od, ostatni, idz)")
            << QStringLiteral("create index ZESTAWY_ZAKRESY_IDZ on ZESTAWY_ZAKRESY (idz)")
            << QStringLiteral("create table ZESTAWY_ZAKRESY_NOWE (idz integer primary key)")
            << QStringLiteral("insert into ZESTAWY_ZAKRESY_NOWE (idz) select idz from ZESTAWY_RECEPT")
            << QStringLiteral("create trigger ZESTAWY_ZAKRESY_WSTAW after insert on ZESTAWY_RECEPT begin "
                              "insert or ignore into ZESTAWY_ZAKRESY_NOWE (idz) values (new.idz); end")
            << QStringLiteral("create trigger ZESTAWY_ZAKRESY_USUN after delete on ZESTAWY_RECEPT begin "
                              "delete from ZESTAWY_ZAKRESY where idz = old.idz; "
                              "delete from ZESTAWY_ZAKRESY_NOWE where idz = old.idz; end")
            << QStringLiteral("create trigger ZESTAWY_ZAKRESY_ZMIEN after update of idz, %1 on ZESTAWY_RECEPT when %2 begin "
                              "delete from ZESTAWY_ZAKRESY where idz = old.idz; "
                              "delete from ZESTAWY_ZAKRESY_NOWE where idz = old.idz; "
                              "insert or ignore into ZESTAWY_ZAKRESY_NOWE (idz) values (new.idz); end")
                   .arg(kolumnyNumerow, zmiana.join(QStringLiteral(" or ")));
        // Neither structure's statements touch the other's parts, so one can be rebuilt alone.
        return QList<ObiektBazy>{nazwy, zakresy};
    }();
    return obiekty;
}

// Kept by hand in step with the create table statements above and in the same order, so a table
// comes after those its foreign keys refer to. The tables of ObiektyBazy are left out: their
// content is derived from ZESTAWY_RECEPT.
const QStringList& TabeleBazy()
{
    static const QStringList tabele = {
        QStringLiteral("DANE_JEDNOSTKI"), QStringLiteral("ZESTAWY_RECEPT"), QStringLiteral("LEKARZE"),
        QStringLiteral("D_SWIAD"), QStringLiteral("D_PACJENT"), QStringLiteral("D_RECEPTA"),
        QStringLiteral("D_LEKI"), QStringLiteral("D_PULE"), QStringLiteral("D_LEKI_BAZA"),
        QStringLiteral("D_BADANIA"), QStringLiteral("D_BADANIA_TYP"), QStringLiteral("sl_opisy_form"),
        QStringLiteral("erecepty3"), QStringLiteral("eskierowania"),
    };
    return tabele;
}
