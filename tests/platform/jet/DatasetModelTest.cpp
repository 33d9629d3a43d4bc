// A grid over a dataset: rows shown, and the grid's current row and the dataset's in step.
#include "platform/jet/DatasetModel.h"

#include "JetTestSupport.h"

#include <QTableView>
#include <QTest>

namespace {

// Decodes the literal as UTF-8, so that names such as Łagodny keep their Polish letters.
QString u(const char* s) { return QString::fromUtf8(s); }

class DatasetModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.open(jettest::newDataFile());
        db.execute(QStringLiteral("create table D_LEKI (id autoincrement not null primary key, nazwa varchar(100), "
                                  "refundowany logical, cena double)"));
        // Sorted by nazwa the rows are Apap 0, Ibuprom 1, Łagodny 2, Polopiryna 3, and the tests
        // use these numbers. A plain byte comparison would put Łagodny last.
        const char* rows[] = {"'Apap', True, 5.5", "'Ibuprom', False, 12", "'Łagodny', True, null", "'Polopiryna', False, 3"};
        for (const char* r : rows)
            db.execute(u("insert into D_LEKI (nazwa, refundowany, cena) values (%1)").arg(u(r)));

        ds.setDatabase(&db);
        ds.setSql(QStringLiteral("select * from D_LEKI order by nazwa"));
        ds.open();
        // A column takes a field, a caption and an optional text function. Without a caption the
        // header falls back to the field name; without a function the value itself is shown.
        model.setColumns({
            {QStringLiteral("nazwa"), QStringLiteral("Nazwa leku"), {}},
            {QStringLiteral("refundowany"), QStringLiteral("Refundacja"),
             [](const jet::Dataset& d, int row) {
                 // Reads the row being drawn through valueAt rather than the current row, so
                 // painting the grid leaves the dataset where it is.
                 return d.valueAt(row, QStringLiteral("refundowany")).toInt() ? QStringLiteral("tak") : QStringLiteral("nie");
             }},
            {QStringLiteral("cena"), QString(), {}},
        });
        view.setModel(&model);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        // setModel gives the view a new selection model, so the binding must come after it; one
        // fetched earlier would no longer be the view's.
        model.bindSelection(view.selectionModel());
        view.resize(600, 400);
        view.show();
        // Clicks need a window that is really on screen. If this assert fails, the test body is
        // skipped.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QString shown(int row, int column) const { return model.index(row, column).data().toString(); }

    // Declaration order matters: members are destroyed in reverse, so the view goes first, then
    // the model that points to ds, then ds, which was given a pointer to db.
    jet::Database db;
    jet::Dataset ds;
    jet::DatasetModel model{&ds};
    QTableView view;
};

TEST_F(DatasetModelTest, ShowsColumnsHeadersAndDisplayTexts)
{
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Nazwa leku"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("cena")); // no caption
    EXPECT_EQ(shown(2, 0), u("Łagodny"));
    EXPECT_EQ(shown(0, 1), QStringLiteral("tak"));
    EXPECT_EQ(shown(1, 1), QStringLiteral("nie"));
    EXPECT_EQ(shown(0, 2), QStringLiteral("5.5"));
    EXPECT_TRUE(model.index(2, 2).data().isNull());
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_EQ(ds.recNo(), 0); // display texts do not move the dataset
}

TEST_F(DatasetModelTest, ClickingARowMovesTheDataset)
{
    EXPECT_EQ(view.currentIndex().row(), 0);
    // visualRect is in viewport coordinates, so the click is sent to the viewport and not to the
    // view.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(2, 1)).center());
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_EQ(ds.asString(QStringLiteral("nazwa")), u("Łagodny"));
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(ds.recNo(), 3);
}

TEST_F(DatasetModelTest, MovingTheDatasetMovesTheGrid)
{
    ds.setRecNo(3);
    EXPECT_EQ(view.currentIndex().row(), 3);
    EXPECT_TRUE(view.selectionModel()->isRowSelected(3, {}));
    ds.prior();
    EXPECT_EQ(view.currentIndex().row(), 2);
    ASSERT_TRUE(ds.locate(QStringLiteral("nazwa"), QStringLiteral("Apap")));
    EXPECT_EQ(view.currentIndex().row(), 0);
    ds.last();
    EXPECT_EQ(view.currentIndex().row(), 3);
}

TEST_F(DatasetModelTest, FollowsReopenInsertEditAndRemove)
{
    ds.setRecNo(2);
    ds.open(); // re-read: back to the first row
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(view.currentIndex().row(), 0);

    // The posted row joins at the end, at index 4, although order by nazwa would put Nowy before
    // Polopiryna.
    ds.insert();
    ds.setValue(QStringLiteral("nazwa"), QStringLiteral("Nowy"));
    ds.setValue(QStringLiteral("refundowany"), true);
    ds.post();
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(shown(4, 0), QStringLiteral("Nowy"));
    EXPECT_EQ(shown(4, 1), QStringLiteral("tak"));
    EXPECT_EQ(view.currentIndex().row(), 4);

    ds.setRecNo(1);
    ds.edit();
    ds.setValue(QStringLiteral("nazwa"), QStringLiteral("Ibuprom Max"));
    ds.post();
    EXPECT_EQ(shown(1, 0), QStringLiteral("Ibuprom Max"));

    // Row 1 goes and Łagodny moves up from 2 to 1. The record number stays 1 but now means another
    // row, and the grid has to agree.
    ds.remove();
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(shown(1, 0), u("Łagodny"));
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(view.currentIndex().row(), 1);

    ds.close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(view.currentIndex().isValid());
}

} // namespace
