/*
 * Supplies what several register lists need alike: filter boxes, a grid set-up, a test for Enter
 * and the opening of a query. The filter object handed to PoleFiltru receives the box's events and
 * can ask KlawiszEnter whether to search; OtworzListe then loads the result. Nothing is kept
 * between calls, so the dataset, grid and filter object stay with the caller.
 */
#include "registers/WidokiRejestrow.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/jet/Dataset.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

namespace rejestry {

QComboBox* PoleFiltru(QObject* filtr)
{
    auto* p = new QComboBox;
    p->setEditable(true);
    // Under Qt's default policy Enter would add the typed text to the items.
    p->setInsertPolicy(QComboBox::NoInsert);
    p->setMinimumWidth(140);
    p->installEventFilter(filtr);
    if (p->lineEdit())
        p->lineEdit()->installEventFilter(filtr);
    return p;
}

void UstawSiatke(QTableView* siatka)
{
    siatka->setSelectionBehavior(QAbstractItemView::SelectRows);
    siatka->setSelectionMode(QAbstractItemView::SingleSelection);
    siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    siatka->setAlternatingRowColors(true);
    siatka->setSortingEnabled(false); // the list sorts through its SQL
    siatka->horizontalHeader()->setSectionsClickable(true);
    // Switching sorting off hides the indicator too, so this must follow that call.
    siatka->horizontalHeader()->setSortIndicatorShown(true);
    siatka->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    siatka->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    siatka->horizontalHeader()->setStretchLastSection(true);
    siatka->verticalHeader()->setDefaultSectionSize(22);
}

int KlawiszEnter(QEvent* zdarzenie)
{
    if (zdarzenie->type() != QEvent::KeyPress)
        return 0;
    const int k = static_cast<QKeyEvent*>(zdarzenie)->key();
    // Key_Enter is the one on the number pad.
    return k == Qt::Key_Return || k == Qt::Key_Enter ? k : 0;
}

bool OtworzListe(jet::Dataset& q, const ZapytanieSQL& zapytanie)
{
    try {
        q.close();
        // The new SQL may have other parameters than the last.
        q.clearBindings();
        q.setSql(zapytanie.sql);
        for (const auto& [nazwa, wartosc] : zapytanie.parametry)
            q.bindValue(nazwa, wartosc);
        q.open();
        return true;
    } catch (const jet::DatabaseError& e) {
        q.close();
        dialogs::message(e.text());
        return false;
    }
}

} // namespace rejestry
