// The entry date of the sets of an import: every pad takes the moment the store began, read once,
// and a set stored afterwards takes its own time again.
#include "data/DataModuleFak.h"
#include "data/NumeryRecepty.h"
#include "numberfiles/ZapisBloczkow.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlQuery>
#include <QThread>

#include <ostream>

inline void PrintTo(const QDateTime& d, std::ostream* os) { *os << d.toString(Qt::ISODateWithMs).toStdString(); }

namespace {

// A store that takes its time: the first pad done, more than a second passes.
class PostepPowolny : public PostepZapisuBloczkow {
public:
    bool krok(qsizetype zrobione) override
    {
        if (zrobione == 1)
            QThread::msleep(1100);
        return true;
    }
};

QDateTime wpisany(TDataModuleFak& dm, int idz)
{
    QSqlQuery q(dm.ADOBaza.connection());
    if (!q.exec(QStringLiteral("select data_wpr from ZESTAWY_RECEPT where idz = %1").arg(idz)) || !q.next())
        return {};
    return QDateTime::fromString(q.value(0).toString(), Qt::ISODate);
}

TEST(ChwilaWpisu, TheSetsOfAnImportTakeTheMomentItsStoreBegan)
{
    TDataModuleFak dm;
    ASSERT_EQ(dm.PolaczZPlikiem(testenv::copyTemplate()), TDataModuleFak::WynikPolaczenia::Polaczono);
    _Wniosek w;
    w.typ_pliku = TypPlikuNumerow::Wniosek;
    for (int i = 0; i < 3; ++i) {
        _Bloczek b;
        b.lp = i + 1;
        b.nr_od = DopiszCyfreKontrolna(QStringLiteral("03123456") + QString::number(100 + i * 10).rightJustified(12, u'0') + u'0');
        b.liczba_recept = 10;
        w.bloczki.append(b);
    }
    PamiecSwiadczeniodawcyDomyslnego pamiec;
    OknaImportu okna;
    okna.Postep = [](qsizetype) { return std::make_unique<PostepPowolny>(); };
    QList<int> odswiezone;
    ImportNumerow import{w, pamiec, okna, [&](int id) { odswiezone << id; }};

    const QDateTime przed = QDateTime::currentDateTime().addMSecs(-999);
    ZapiszWybraneBloczki(import, {0, 1, 2},
                         [](_DaneRecepty& z, const _Bloczek&, int) {
                             z.lek_nazwa = QStringLiteral("Jan Nowak");
                             return QStringList();
                         });
    ASSERT_EQ(odswiezone.size(), 1);
    const int ostatni = odswiezone.first();
    const QDateTime pierwszy = wpisany(dm, ostatni - 2);
    ASSERT_TRUE(pierwszy.isValid());
    EXPECT_GE(pierwszy, przed);
    EXPECT_LT(pierwszy, QDateTime::currentDateTime().addMSecs(-1000)); // before the wait
    EXPECT_EQ(wpisany(dm, ostatni - 1), pierwszy);
    EXPECT_EQ(wpisany(dm, ostatni), pierwszy);

    // After the import, a set is entered when it is stored.
    _DaneRecepty z;
    z.recepty_puste = RodzajZestawu::PusteRp;
    const QDateTime teraz = QDateTime::currentDateTime().addMSecs(-999);
    ASSERT_TRUE(dm.ZapiszZestawWBazie(-1, z));
    EXPECT_GE(wpisany(dm, z.idz), teraz);
}

} // namespace
