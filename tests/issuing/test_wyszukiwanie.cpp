// The drug search: SQL of the three sources, rows read from real SQLite files through the Jet
// layer, the merged and sorted result, and the grid's cell texts.
#include "LekiTestSupport.h"

#include "issuing/WyszukiwanieLekow.h"

using namespace lekitest;

namespace {

// The names keep the order of w.lista, so a comparison with this list checks the sorting as well
// as which rows were found.
QStringList nazwy(const WynikWyszukiwania& w)
{
    QStringList out;
    for (const wrLekDane& l : w.lista)
        out << l.nazwa;
    return out;
}

// Looks a bound value up by its placeholder, colon included, and takes the first match. An unknown
// name gives an invalid QVariant, so an expectation of a non-empty text fails instead of passing
// by chance.
QVariant parametr(const ZapytanieLekow& z, const QString& nazwa)
{
    for (const auto& p : z.parametry)
        if (p.first == nazwa)
            return p.second;
    return {};
}

TEST(SqlLekow, RegisterOwnAndRefundTexts)
{
    FiltrLekow f;
    // An empty filter still has to give a runnable query: 200 rows, the neutral 1=1 as the whole
    // condition, and nothing to bind.
    ZapytanieLekow r = SqlRejestru(f);
    EXPECT_TRUE(r.czyWykonac);
    EXPECT_EQ(r.sql, QStringLiteral("select TOP  200  * from rejestrlekow where  1=1  order by NAZWA,postac,MOC  asc"));
    EXPECT_TRUE(r.parametry.isEmpty());

    // The two blanks between the words must not produce an empty word. Word 0 becomes "apap%",
    // tied to the start of calosc, and word 1 becomes "%O'Neill%", found anywhere in it. The
    // apostrophe needs no doubling because the words travel as parameters and not inside the SQL
    // text.
    f.nazwa = QStringLiteral("apap  O'Neill");
    f.limit = QStringLiteral("500");
    r = SqlRejestru(f);
    EXPECT_EQ(r.sql, QStringLiteral("select TOP  500  * from rejestrlekow where  1=1  and ( calosc like :r0 and calosc like :r1 )"
                                    " order by NAZWA,postac,MOC  asc"));
    EXPECT_EQ(parametr(r, QStringLiteral(":r0")), QStringLiteral("apap%"));
    EXPECT_EQ(parametr(r, QStringLiteral(":r1")), QStringLiteral("%O'Neill%"));

    // The row limit is one of the offered numbers, never pasted text.
    f.limit = QStringLiteral("1; drop table A1");
    // A limit that is not accepted falls back to the default 200. The number stands in the SQL
    // text itself, not in a parameter, so this check is what keeps other text out of the
    // statement.
    EXPECT_TRUE(SqlRejestru(f).sql.startsWith(QStringLiteral("select TOP  200  * from")));

    // The reset also drops the limit left from the previous step; the name, group and source are
    // then set afresh.
    f = {};
    f.nazwa = QStringLiteral("ab cd");
    f.grupa = QStringLiteral("50%_x");
    f.wlasna = true;
    // With wlasna set, only the own base is asked: the other two builders still return a query
    // object, but with czyWykonac false. The own query carries no TOP, so the row limit does not
    // apply to it.
    const ZapytanieLekow w = SqlWlasnej(f);
    EXPECT_TRUE(w.czyWykonac);
    EXPECT_FALSE(SqlRejestru(f).czyWykonac);
    EXPECT_FALSE(SqlRefundacji(f).czyWykonac);
    EXPECT_EQ(w.sql, QStringLiteral("select * from D_LEKI_BAZA where (1=1)  and ( NAZWA like :w0n or  Dawka like :w0d or  Grupa like :w0g"
                                    " or  Postac like :w0p or  IloscWOpakowaniu like :w0o ) and ( NAZWA like :w1n or  Dawka like :w1d"
                                    " or  Grupa like :w1g or  Postac like :w1p or  IloscWOpakowaniu like :w1o ) and  Grupa like :grupa"
                                    " escape '\\' order by NAZWA asc"));
    // Each word is tried against five columns, with one parameter per column. Only the name column
    // treats later words differently: "cd" is "%cd%" for NAZWA but "cd%" for Dawka, while the
    // first word is a prefix everywhere.
    EXPECT_EQ(parametr(w, QStringLiteral(":w0n")), QStringLiteral("ab%"));
    EXPECT_EQ(parametr(w, QStringLiteral(":w1n")), QStringLiteral("%cd%"));
    EXPECT_EQ(parametr(w, QStringLiteral(":w1d")), QStringLiteral("cd%"));
    // Wildcards typed in the group are escaped before the closing % is added: 50%_x becomes
    // 50\%\_x%. The escape clause in the SQL is needed for the backslashes to work, so the two
    // must change together.
    EXPECT_EQ(parametr(w, QStringLiteral(":grupa")), QStringLiteral("50\\%\\_x%"));

    f = {};
    // Asking for products only rules the register out and narrows the refund table to typ RW.
    f.tylkoWyroby = true;
    f.nazwa = QStringLiteral("x");
    f.odplatnosc = QStringLiteral("50%");
    ZapytanieLekow a = SqlRefundacji(f);
    EXPECT_FALSE(SqlRejestru(f).czyWykonac);
    EXPECT_EQ(a.sql, QStringLiteral("select TOP  200  * from A1 where  1=1  and typ like 'RW' and ( NAZWA like :f0n or  sc like :f0s"
                                    " or  odplatnosc like :f0o ) and odplatnosc like :odpl escape '\\' order by NAZWA asc"));
    // The first percent sign belongs to the payment text and is escaped; the second is the prefix
    // wildcard.
    EXPECT_EQ(parametr(a, QStringLiteral(":odpl")), QStringLiteral("50\\%%"));
    // The same filter field serves two columns. A rate such as "50%" is compared with odplatnosc,
    // a patient group such as "Ciężarna" with zakres, and both are bound under the name :odpl.
    f.odplatnosc = QStringLiteral("Ciężarna");
    a = SqlRefundacji(f);
    EXPECT_TRUE(a.sql.contains(QStringLiteral(" and zakres like :odpl escape")));
    EXPECT_EQ(parametr(a, QStringLiteral(":odpl")), QStringLiteral("Ciężarna%"));
    // Switching refunds off wins over tylkoWyroby, which is still set here.
    f.bezRefundacji = true;
    EXPECT_FALSE(SqlRefundacji(f).czyWykonac);
}

TEST(SqlLekow, WordsOfTheNameBox)
{
    EXPECT_EQ(SlowaFiltru(QStringLiteral("")), QStringList());
    EXPECT_EQ(SlowaFiltru(QStringLiteral("   ")), QStringList());
    // Tabs and runs of blanks separate words just like a single blank, and blanks at the start add
    // no empty word.
    EXPECT_EQ(SlowaFiltru(QStringLiteral(" apap\t500  mg")), (QStringList{"apap", "500", "mg"}));
    // Quotes keep a phrase together as one word, and the quotes themselves are dropped.
    EXPECT_EQ(SlowaFiltru(QStringLiteral("\"kwas acetylo\" 75")), (QStringList{"kwas acetylo", "75"}));
    // Inside a quoted word a doubled quote stands for one quote character, so the result here is a
    // single word of three characters.
    EXPECT_EQ(SlowaFiltru(QStringLiteral("\"a\"\"b\"")), (QStringList{"a\"b"}));
}

TEST(SqlLekow, PackageAndRefundNameSplit)
{
    QString w, j;
    // A number at the start, followed by more text, is the size, and the rest is its unit.
    PodzielOpakowanie(QStringLiteral("30 tabl. powl."), w, j);
    EXPECT_EQ(w, QStringLiteral("30"));
    EXPECT_EQ(j, QStringLiteral("tabl. powl."));
    // A number further inside the text does not count: the size falls back to 1 and the whole text
    // becomes the unit.
    PodzielOpakowanie(QStringLiteral("butelka 100 ml"), w, j);
    EXPECT_EQ(w, QStringLiteral("1"));
    EXPECT_EQ(j, QStringLiteral("butelka 100 ml"));
    // A number with nothing after it is taken as the unit, again with size 1, and the blank before
    // it is trimmed.
    PodzielOpakowanie(QStringLiteral(" 20"), w, j);
    EXPECT_EQ(w, QStringLiteral("1"));
    EXPECT_EQ(j, QStringLiteral("20"));

    wrLekDane l;
    // The first part is the name, the second the form, and all the parts after that are doses,
    // joined by a comma without a blank.
    PodzielNazweRefundacji(QStringLiteral("Polocard, tabl. dojelitowe, 75 mg, 150 mg"), l);
    EXPECT_EQ(l.nazwa, QStringLiteral("Polocard"));
    EXPECT_EQ(l.postac, QStringLiteral("tabl. dojelitowe"));
    EXPECT_EQ(l.dawka, QStringLiteral("75 mg,150 mg"));
    // Two parts are too few to split, so the whole text stays the name. The same record is used
    // again on purpose of the check: the form and dose left by the Polocard call must be emptied,
    // not kept.
    PodzielNazweRefundacji(QStringLiteral("Glukometr, zestaw"), l);
    EXPECT_EQ(l.nazwa, QStringLiteral("Glukometr, zestaw"));
    EXPECT_EQ(l.postac, QString());
    EXPECT_EQ(l.dawka, QString());
}

TEST(SqlLekow, GridCellsEscapeDatabaseTexts)
{
    wrLekDane l;
    l.baza = QStringLiteral("RL");
    l.ean = QStringLiteral("590<1>");
    l.podmiot = QStringLiteral("A&B");
    l.nazwa = QStringLiteral("<b>Zły</b>");
    l.substancja = QStringLiteral("sub");
    l.dawka = QStringLiteral("5 mg");
    l.opakowanie = QStringLiteral("30 tabl.");
    l.postac = QStringLiteral("tabl.");
    l.odplatnosc = QStringLiteral("30%");
    l.doplata = QStringLiteral("3,20");
    // The cells are rich text, so the b and i tags around the values must stay real while
    // characters from the database are escaped: "590<1>" becomes "590&lt;1&gt;" inside a working
    // bold tag. An unset field gives an empty cell, which keeps the count at seven.
    EXPECT_EQ(KomorkiSiatkiLekow(l),
              (QStringList{"Ref.\r\nLEKI", "<b>590&lt;1&gt;</b>\r\n<i>A&amp;B</i>", "<b>&lt;b&gt;Zły&lt;/b&gt;</b>\r\n<i>sub</i>",
                           "<b>5 mg</b>\r\n30 tabl.", "tabl.", "", "30%\r\n<b>3,20</b>"}));
    // For an own recipe the second lines change: the group takes the place of podmiot, and tresc
    // that of substancja. The record still holds a dose, a package and a form, yet the dose cell
    // is empty and the form cell reads "Receptura".
    l.baza = QStringLiteral("Własna");
    l.receptura = true;
    l.grupa = QStringLiteral("Grypa");
    l.tresc = QStringLiteral("Rp. 1");
    const QStringList k = KomorkiSiatkiLekow(l);
    EXPECT_EQ(k[0], QStringLiteral("Własna"));
    EXPECT_EQ(k[1], QStringLiteral("<b>590&lt;1&gt;</b>\r\n<i>Grypa</i>"));
    EXPECT_EQ(k[2], QStringLiteral("<b>&lt;b&gt;Zły&lt;/b&gt;</b>\r\n<i>Rp. 1</i>"));
    EXPECT_EQ(k[3], QString());
    EXPECT_EQ(k[4], QStringLiteral("Receptura"));
    wrLekDane w;
    w.baza = QStringLiteral("RW");
    EXPECT_EQ(NaglowekRefundacji(w), QStringLiteral("Ref.\r\nWyroby med."));
    w.baza = QStringLiteral("RS");
    EXPECT_EQ(NaglowekRefundacji(w), QStringLiteral("Ref.\r\nSSPŻ"));
    EXPECT_TRUE(CzyKodRefundacji(w));
    // A source name that is no refund code passes through as its own heading, without the "Ref."
    // line.
    w.baza = QStringLiteral("Rejestr leków");
    EXPECT_FALSE(CzyKodRefundacji(w));
    EXPECT_EQ(NaglowekRefundacji(w), QStringLiteral("Rejestr leków"));
}

// Gives every search test the same small data: five register rows, four refund rows and four own
// drugs. The expected lists below follow from these rows, so a row added here can change several
// tests.
class Wyszukiwanie : public LekiTest {
protected:
    void SetUp() override
    {
        LekiTest::SetUp();
        // The lower-case "apap junior" and the Polish "Żelazo" are there for the case checks. The
        // closing true gives the table its supplier column; the row limit test passes false.
        utworzRejestr(plik(QStringLiteral("BazaLekow.db")),
                      {{"Apap", "tabl. powl.", "500 mg", "Paracetamolum", "10 tabl.", "5909990001", "USP", "OTC"},
                       {"Apap Extra", "tabl.", "500 mg", "Paracetamolum", "12 tabl.", "5909990002", "USP", "OTC"},
                       {"Żelazo", "kaps.", "80 mg", "Ferrum", "30 kaps.", "5909990003", "Polfa"},
                       {"Immunovit", "syrop", "", "Echinacea", "100 ml", "5909990004", "Herb"},
                       {"apap junior", "czopki", "80 mg", "Paracetamolum", "10 czop.", "5909990005", "USP"}},
                      true);
        // RS and RW have one row each and the payments all differ, so a payment or kind filter can
        // be checked by a single name.
        utworzRefundacje(plik(QStringLiteral("Refundacja.db")),
                         {{"RL", "Polocard, tabl. dojelitowe, 75 mg", "Acidum acetylsalicylicum", "60 tabl.", "5901111", "30%", "2,10",
                           "12.3 Leki przeciwpłytkowe", "we wskazaniach", "Polpharma"},
                          {"RL", "Apap Ref, tabl., 500 mg", "Paracetamolum", "20 tabl.", "5901112", "R", "3,20", "1.1", "Senior 75+", "USP"},
                          {"RS", "Bebilon, proszek, 400 g", "Mleko", "1 puszka", "5901113", "50%", "10,00", "200.1", "alergia", "Nutricia"},
                          {"RW", "Glukometr, zestaw", "", "1 szt.", "5901114", "B", "0,00", "", "Ciężarna", "Roche"}});
        wstawWlasny({.grupa = "Grypa", .nazwa = "Apap własny", .postac = "tabl.", .dawka = "500 mg", .opakowanie = "10 tabl."});
        wstawWlasny({.grupa = "Grypa", .nazwa = "Rutinoscorbin", .postac = "tabl.", .dawka = "25 mg", .opakowanie = "90 tabl."});
        // This group and "50 lat" below form a pair: if "%" and "_" worked as wildcards, a search
        // for "50%_" would find both.
        wstawWlasny({.grupa = "50%_zniżka", .nazwa = "Maść", .receptura = true, .tresc = "Rp. Vaselini 50,0"});
        wstawWlasny({.grupa = "50 lat", .nazwa = "Witamina D", .postac = "kaps.", .opakowanie = "butelka"});
    }
};

TEST_F(Wyszukiwanie, RegisterAndRefundListTogether)
{
    FiltrLekow f;
    f.nazwa = QStringLiteral("apap");
    WynikWyszukiwania w = SzukajLekow(dm, f);
    EXPECT_TRUE(w.bledy.isEmpty());
    // Sorted by name and EAN together, without regard to case (so "Apap" + its EAN comes after
    // "Apap Extra"); the refund row joins the register rows.
    EXPECT_EQ(nazwy(w), (QStringList{"Apap Extra", "apap junior", "Apap Ref", "Apap"}));
    // The indexes rest on the order just checked. Plain "Apap" is last because its EAN follows the
    // name directly, and the digit 5 sorts after the blank that follows "apap" in the other three.
    const wrLekDane& ref = w.lista[2];
    EXPECT_EQ(ref.baza, QStringLiteral("RL"));
    EXPECT_EQ(ref.postac, QStringLiteral("tabl."));
    EXPECT_EQ(ref.dawka, QStringLiteral("500 mg"));
    EXPECT_EQ(ref.wielkosc, QStringLiteral("20"));
    EXPECT_EQ(ref.jednostkawielkosci, QStringLiteral("tabl."));
    EXPECT_EQ(ref.zakres, QStringLiteral("Senior 75+"));
    EXPECT_EQ(ref.podmiot, QStringLiteral("USP"));
    const wrLekDane& reg = w.lista[3];
    EXPECT_EQ(reg.baza, QStringLiteral("Rejestr leków"));
    // Register rows carry no payment, so the search fills in a dash.
    EXPECT_EQ(reg.odplatnosc, QStringLiteral("-"));
    EXPECT_EQ(reg.dawka, QStringLiteral("500 mg"));
    EXPECT_EQ(reg.substancja, QStringLiteral("Paracetamolum"));
    EXPECT_EQ(reg.podmiot, QStringLiteral("USP"));
    EXPECT_EQ(reg.dostepnosc, QStringLiteral("OTC"));
    EXPECT_EQ(reg.wielkosc, QStringLiteral("10"));

    // A second word is sought anywhere; Polish letters compare without case.
    f.nazwa = QStringLiteral("apap 80");
    // "Żelazo" also has 80 mg, but the first word must open the text, so only "apap junior" meets
    // both conditions.
    EXPECT_EQ(nazwy(SzukajLekow(dm, f)), (QStringList{"apap junior"}));
    f.nazwa = QStringLiteral("żel");
    EXPECT_EQ(nazwy(SzukajLekow(dm, f)), (QStringList{"Żelazo"}));
    // A leading % is the documented "anywhere" search; an apostrophe is just a letter.
    f.nazwa = QStringLiteral("%immun");
    EXPECT_EQ(nazwy(SzukajLekow(dm, f)), (QStringList{"Immunovit"}));
    f.nazwa = QStringLiteral("O'Neill");
    w = SzukajLekow(dm, f);
    EXPECT_TRUE(w.bledy.isEmpty());
    EXPECT_TRUE(w.lista.isEmpty());
}

TEST_F(Wyszukiwanie, PaymentFiltersAndRestrictions)
{
    FiltrLekow f;
    f.tylkoRefundacja = true;
    EXPECT_EQ(nazwy(SzukajLekow(dm, f)), (QStringList{"Apap Ref", "Bebilon", "Glukometr, zestaw", "Polocard"}));
    f.odplatnosc = QStringLiteral("30%");
    EXPECT_EQ(nazwy(SzukajLekow(dm, f)), (QStringList{"Polocard"}));
    // A prefix is enough: "Senior" finds the zakres "Senior 75+", although that row's odplatnosc
    // is R.
    f.odplatnosc = QStringLiteral("Senior");
    EXPECT_EQ(nazwy(SzukajLekow(dm, f)), (QStringList{"Apap Ref"}));
    f.odplatnosc = QStringLiteral("Ciężarna");
    EXPECT_EQ(nazwy(SzukajLekow(dm, f)), (QStringList{"Glukometr, zestaw"}));
    // The filters add up, so each one is taken back before the next is tried. With "Ciężarna" left
    // in place the tylkoSrodki step would find nothing, because Bebilon has the zakres "alergia".
    f.odplatnosc.clear();
    f.tylkoRefundacja = false;
    f.tylkoWyroby = true;
    EXPECT_EQ(nazwy(SzukajLekow(dm, f)), (QStringList{"Glukometr, zestaw"}));
    f.tylkoWyroby = false;
    f.tylkoSrodki = true;
    EXPECT_EQ(nazwy(SzukajLekow(dm, f)), (QStringList{"Bebilon"}));

    // Refund list switched off with "tylko refundacja": nothing is asked, nothing is listed.
    f = {};
    f.tylkoRefundacja = true;
    f.bezRefundacji = true;
    const WynikWyszukiwania w = SzukajLekow(dm, f);
    EXPECT_TRUE(w.lista.isEmpty());
    EXPECT_TRUE(w.bledy.isEmpty());
}

TEST_F(Wyszukiwanie, OwnBaseWordsAndGroups)
{
    FiltrLekow f;
    f.wlasna = true;
    WynikWyszukiwania w = SzukajLekow(dm, f);
    EXPECT_EQ(nazwy(w), (QStringList{"Apap własny", "Maść", "Rutinoscorbin", "Witamina D"}));
    EXPECT_EQ(w.lista[0].baza, QStringLiteral("Własna"));
    EXPECT_EQ(w.lista[0].grupa, QStringLiteral("Grypa"));
    EXPECT_GT(w.lista[0].idbl, 0);
    // "butelka" has no leading number, so the own base follows the same package rule as
    // PodzielOpakowanie: size 1 and the whole text as unit.
    EXPECT_EQ(w.lista[3].wielkosc, QStringLiteral("1"));
    EXPECT_EQ(w.lista[3].jednostkawielkosci, QStringLiteral("butelka"));
    EXPECT_TRUE(w.lista[1].receptura);
    EXPECT_EQ(w.lista[1].tresc, QStringLiteral("Rp. Vaselini 50,0"));

    f.nazwa = QStringLiteral("gry");          // a group name's prefix
    EXPECT_EQ(nazwy(SzukajLekow(dm, f)), (QStringList{"Apap własny", "Rutinoscorbin"}));
    // "tabl." matches the form of both tablet rows, and "rutin" then leaves one of them. The words
    // may be met by different columns, but each word has to be met.
    f.nazwa = QStringLiteral("tabl. rutin");  // second word anywhere in the name
    EXPECT_EQ(nazwy(SzukajLekow(dm, f)), (QStringList{"Rutinoscorbin"}));
    f.nazwa.clear();
    // "%" and "_" in a group name are letters, not wildcards.
    f.grupa = QStringLiteral("50%_");
    EXPECT_EQ(nazwy(SzukajLekow(dm, f)), (QStringList{"Maść"}));
    f.grupa = QStringLiteral("50");
    EXPECT_EQ(nazwy(SzukajLekow(dm, f)), (QStringList{"Maść", "Witamina D"}));
}

TEST_F(Wyszukiwanie, MissingDatabasesAreReportedAndTheRestIsShown)
{
    QFile::remove(plik(QStringLiteral("Refundacja.db")));
    FiltrLekow f;
    f.nazwa = QStringLiteral("apap");
    // A missing source costs only its own rows: one message is added and the register rows are
    // still listed.
    WynikWyszukiwania w = SzukajLekow(dm, f);
    EXPECT_EQ(w.bledy, QStringList{QStringLiteral("Brak aktualnej bazy: Leki refundowane.")});
    EXPECT_EQ(nazwy(w), (QStringList{"Apap Extra", "apap junior", "Apap"}));

    QFile::remove(plik(QStringLiteral("BazaLekow.db")));
    // The same dm has just read the register, yet the removed file is noticed. Messages come in
    // the order of the sources, register first.
    w = SzukajLekow(dm, f);
    EXPECT_EQ(w.bledy, (QStringList{"Brak aktualnej bazy: Rejestr leków.", "Brak aktualnej bazy: Leki refundowane."}));
    EXPECT_TRUE(w.lista.isEmpty());

    // A file that comes back is found at the next search.
    utworzRefundacje(plik(QStringLiteral("Refundacja.db")), {{"RL", "Apap Nowy", "P", "1 szt.", "1", "R"}});
    w = SzukajLekow(dm, f);
    EXPECT_EQ(w.bledy, QStringList{QStringLiteral("Brak aktualnej bazy: Rejestr leków.")});
    EXPECT_EQ(nazwy(w), QStringList{QStringLiteral("Apap Nowy")});

    // A file that is no database counts as missing.
    QFile zly(plik(QStringLiteral("BazaLekow.db")));
    ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
    zly.write("not a database");
    // The file has to be closed before the search so that the buffered bytes are really on the
    // disk.
    zly.close();
    w = SzukajLekow(dm, f);
    EXPECT_EQ(w.bledy, QStringList{QStringLiteral("Brak aktualnej bazy: Rejestr leków.")});
}

TEST_F(Wyszukiwanie, RegisterWithoutSupplierColumnAndTheRowLimit)
{
    QList<Rejestr> duzo;
    // The numbers are padded to three digits, "Lek 000" to "Lek 204", so text order equals number
    // order. The 205 rows are five more than the default limit.
    for (int i = 0; i < 205; ++i)
        duzo << Rejestr{QStringLiteral("Lek %1").arg(i, 3, 10, QLatin1Char('0')), "tabl.", "1 mg", "S", "10 tabl.", QString::number(i)};
    QFile::remove(plik(QStringLiteral("BazaLekow.db")));
    utworzRejestr(plik(QStringLiteral("BazaLekow.db")), duzo, false);
    // The register file was replaced, so the connection is closed to keep the search from reading
    // through one opened on the old file.
    dm.ADOLeki.close();
    FiltrLekow f;
    f.nazwa = QStringLiteral("lek");
    WynikWyszukiwania w = SzukajLekow(dm, f);
    EXPECT_TRUE(w.bledy.isEmpty());
    // Of the 205 matching rows 200 remain, and no refund row matches "lek". The size is asserted
    // because the next line reads the first element; without the supplier column podmiot is simply
    // empty, with no error.
    ASSERT_EQ(w.lista.size(), 200);
    EXPECT_EQ(w.lista[0].podmiot, QString());

    // The register fills the limit; exactly one refund row follows.
    f.nazwa.clear();
    w = SzukajLekow(dm, f);
    ASSERT_EQ(w.lista.size(), 201);
    // The total alone could hide an extra register row, so the refund rows are counted by their
    // code.
    int refundowane = 0;
    for (const wrLekDane& l : w.lista)
        refundowane += CzyKodRefundacji(l) ? 1 : 0;
    EXPECT_EQ(refundowane, 1);
    f.limit = QStringLiteral("300");
    // With room for 300 neither source is cut: 205 register rows and the 4 refund rows make 209.
    EXPECT_EQ(SzukajLekow(dm, f).lista.size(), 209);
}

} // namespace
