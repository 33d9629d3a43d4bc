/*
 * Drives a register list window: a grid over one query of the data module, refreshed whenever the
 * filter or the sort order changes. The derived window's constructor calls zbudujUklad last, which
 * lays out the controls and attaches the model. From then on showing, Enter, clearing the filter
 * and header clicks all end in ZmianaFiltru, which asks the derived sql() for a statement and
 * reopens the query. Deleting, editing and picking work on that query's current row, so they first
 * check listaPusta.
 */
#include "registers/OknoRejestru.h"

#include "data/DataModuleFak.h"
#include "data/ZapisBazy.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "registers/FiltryRejestrow.h"
#include "registers/WidokiRejestrow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

OknoRejestru::OknoRejestru(Opis opis, QWidget* parent)
    : QDialog(parent)
    , m_opis(std::move(opis))
{
    setWindowTitle(m_opis.tytul);
    resize(900, 520);

    // Made without a parent: they join the window in zbudujUklad, after the filter boxes.
    AdvGlowButton5 = new QPushButton(QStringLiteral("Usuń filtr"));
    DBAdvGridNabywcy = new QTableView;
    rejestry::UstawSiatke(DBAdvGridNabywcy);
    AdvGlowButton1 = new QPushButton(QStringLiteral("Dodaj"));
    AdvGlowButton3 = new QPushButton(QStringLiteral("Edytuj"));
    AdvGlowButton4 = new QPushButton(QStringLiteral("Usuń"));
    AdvGlowButton2 = new QPushButton(m_opis.tekstWyboru);

    dialogs::connectCommand(AdvGlowButton5, &QPushButton::clicked, this, [this] { AdvGlowButton5Click(); });
    dialogs::connectCommand(AdvGlowButton1, &QPushButton::clicked, this, [this] { DodajTowar(); });
    dialogs::connectCommand(AdvGlowButton3, &QPushButton::clicked, this, [this] { EdytujTowar(); });
    dialogs::connectCommand(AdvGlowButton4, &QPushButton::clicked, this, [this] { UsunTowarZListy(); });
    dialogs::connectCommand(AdvGlowButton2, &QPushButton::clicked, this, [this] { DBAdvGridNabywcyDblClick(); });
    dialogs::connectCommand(DBAdvGridNabywcy, &QTableView::doubleClicked, this, [this] { DBAdvGridNabywcyDblClick(); });
    QHeaderView* naglowek = DBAdvGridNabywcy->horizontalHeader();
    // The direction is taken from the header's own arrow at the moment of the click, so the list
    // order and the arrow agree.
    dialogs::connectCommand(naglowek, &QHeaderView::sectionClicked, this, [this, naglowek](int kolumna) {
        DBAdvGridNabywcyClickSort(kolumna, naglowek->sortIndicatorOrder() == Qt::DescendingOrder);
    });
}

void OknoRejestru::zbudujUklad(QHBoxLayout* filtry, const QList<QComboBox*>& pola, const QList<QPushButton*>& dodatkowe)
{
    m_polaFiltru = pola;
    filtry->addWidget(AdvGlowButton5);

    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {AdvGlowButton1, AdvGlowButton3, AdvGlowButton4, AdvGlowButton2})
        przyciski->addWidget(b);
    for (QPushButton* b : dodatkowe)
        przyciski->addWidget(b);
    przyciski->addStretch();

    // Installing the layouts on the window gives the parentless buttons and the grid their parent.
    // The loop below depends on that, since findChildren would not find them earlier.
    auto* glowny = new QVBoxLayout(this);
    glowny->addLayout(filtry);
    glowny->addWidget(DBAdvGridNabywcy, 1);
    glowny->addLayout(przyciski);

    for (QPushButton* b : findChildren<QPushButton*>()) {
        // Push buttons in a QDialog are auto-default, so Enter in a filter box could press one of
        // them; both flags are cleared to prevent it.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    AdvGlowButton2->setVisible(false);

    podlaczModel();
}

// Looks the query up in the data module on each call instead of keeping a pointer, so the window
// can exist before the module does. The member pointer in m_opis is used without a check and has
// to be set by the derived window.
jet::Dataset* OknoRejestru::zapytanie() const
{
    return DataModuleFak ? &(DataModuleFak->*m_opis.zapytanie) : nullptr;
}

void OknoRejestru::podlaczModel()
{
    jet::Dataset* q = zapytanie();
    // Makes repeated calls cheap: ZmianaFiltru calls this on each refresh, and a new model is
    // built only when there is none yet or the query object has changed.
    if (!q || (Model && Model->dataset() == q))
        return;
    auto* stary = Model;
    Model = new jet::DatasetModel(q, this);
    Model->setColumns(m_opis.kolumny);
    DBAdvGridNabywcy->setModel(Model);
    // Has to follow setModel, because the view creates a new selection model each time it is given
    // a model.
    Model->bindSelection(DBAdvGridNabywcy->selectionModel());
    connect(Model, &jet::DatasetModel::moveFailed, this, [](const QString& tekst) { dialogs::message(tekst); });
    for (const auto& [kolumna, szerokosc] : std::as_const(m_opis.szerokosci))
        DBAdvGridNabywcy->setColumnWidth(kolumna, szerokosc);
    // Every header shows its whole text, with room for the sort arrow.
    QHeaderView* naglowek = DBAdvGridNabywcy->horizontalHeader();
    // The configured width acts as a minimum: 60 with a header hint of 85 becomes 85, while 120
    // stays 120.
    for (int k = 0; k < Model->columnCount(); ++k)
        DBAdvGridNabywcy->setColumnWidth(k, std::max(naglowek->sectionSize(k), naglowek->sectionSizeHint(k)));
    // The old model goes last, when the grid already shows the new one.
    delete stary;
}

void OknoRejestru::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

bool OknoRejestru::eventFilter(QObject* watched, QEvent* event)
{
    if (const int k = rejestry::KlawiszEnter(event)) {
        dialogs::runCommand([this, k] { AdvOfficeComboBoxNazwaKeyDown(k); });
        return true; // Enter filters; it must not also press a button or close the window
    }
    return QDialog::eventFilter(watched, event);
}

void OknoRejestru::UstawTrybWyboru(bool wybor)
{
    // The mode stays in force until the next call and also decides what a double click does.
    m_trybWyboru = wybor;
    AdvGlowButton2->setVisible(wybor);
}

bool OknoRejestru::listaPusta() const
{
    const jet::Dataset* q = zapytanie();
    // No data module and no current row count as empty too, so callers may use the query and its
    // row once this returns false.
    return !q || q->isEmpty() || q->recNo() < 0;
}

bool OknoRejestru::ZmianaFiltru()
{
    jet::Dataset* q = zapytanie();
    if (!q)
        return false;
    podlaczModel();
    // The sort order outlives a refresh, so changing the filter keeps the column chosen earlier.
    if (rejestry::OtworzListe(*q, sql(m_sortowanie)))
        return true;
    if (!m_sortowanie.isEmpty()) {
        // An order the database refuses would fail every later refresh: drop it and list again.
        m_sortowanie.clear();
        // Section -1 removes the arrow, as the list is back in its default order. The result stays
        // false even if the second attempt succeeds, because the requested statement was refused.
        DBAdvGridNabywcy->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        rejestry::OtworzListe(*q, sql(m_sortowanie));
    }
    return false;
}

void OknoRejestru::FormActivate()
{
    ZmianaFiltru();
}

void OknoRejestru::AdvOfficeComboBoxNazwaKeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        ZmianaFiltru();
}

void OknoRejestru::AdvGlowButton5Click()
{
    // The boxes are all emptied first and the query is reopened once afterwards.
    for (QComboBox* p : std::as_const(m_polaFiltru))
        p->setEditText(QString());
    ZmianaFiltru();
}

void OknoRejestru::DBAdvGridNabywcyClickSort(int kolumna, bool malejaco)
{
    // value() gives an empty string for an index outside the list, so a column with no field
    // behind it leaves the order alone.
    const QString pole = m_opis.polaSortowania().value(kolumna);
    if (pole.isEmpty())
        return;
    m_sortowanie = rejestry::KlauzulaSortowania(pole, malejaco);
    ZmianaFiltru();
}

void OknoRejestru::UsunTowarZListy()
{
    if (listaPusta())
        return;
    // DataModuleFak needs no check of its own here, since listaPusta is true without a data
    // module.
    if (!DataModuleFak->PytanieTakNie(m_opis.pytanieUsun, 1))
        return;
    try {
        zapytanie()->remove();
    } catch (const jet::DatabaseError& e) {
        dialogs::message(QStringLiteral("Nie można usunąć pozycji z bazy danych.\n\n") + PowodDoKomunikatu(e.text()));
    }
}

void OknoRejestru::DBAdvGridNabywcyDblClick()
{
    if (listaPusta())
        return;
    if (m_trybWyboru) {
        // Closing does not move the query, so the caller finds the picked row as its current one.
        // The check above keeps this code from being returned when there is no row.
        done(WynikWybrano);
        return;
    }
    EdytujTowar();
}
