#include "registers/FormBazaLekarzy.h"

#include "data/DataModuleFak.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/jet/DatasetModel.h"
#include "registers/FiltryRejestrow.h"
#include "registers/FormLekarzDodaj.h"
#include "registers/WidokiRejestrow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFormBazaLekarzy* FormBazaLekarzy = nullptr;

TFormBazaLekarzy::TFormBazaLekarzy(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Baza lekarzy, pielęgniarek i położnych"));
    resize(900, 520);

    AdvOfficeComboBoxSw = rejestry::PoleFiltru(this);
    AdvOfficeComboBoxKod = rejestry::PoleFiltru(this);
    AdvOfficeComboBoxNazwa = rejestry::PoleFiltru(this);
    AdvOfficeComboBoxNumer = rejestry::PoleFiltru(this);
    AdvGlowButton5 = new QPushButton(QStringLiteral("Usuń filtr"));
    auto* filtry = new QHBoxLayout;
    filtry->addWidget(new QLabel(QStringLiteral("Domyślny świadcz.")));
    filtry->addWidget(AdvOfficeComboBoxSw);
    filtry->addWidget(new QLabel(QStringLiteral("PESEL")));
    filtry->addWidget(AdvOfficeComboBoxKod);
    filtry->addWidget(new QLabel(QStringLiteral("Nazwisko")));
    filtry->addWidget(AdvOfficeComboBoxNazwa, 1);
    filtry->addWidget(new QLabel(QStringLiteral("Nr prawa wyk. zawodu")));
    filtry->addWidget(AdvOfficeComboBoxNumer);
    filtry->addWidget(AdvGlowButton5);

    DBAdvGridNabywcy = new QTableView;
    rejestry::UstawSiatke(DBAdvGridNabywcy);

    AdvGlowButton1 = new QPushButton(QStringLiteral("Dodaj"));
    AdvGlowButton3 = new QPushButton(QStringLiteral("Edytuj"));
    AdvGlowButton4 = new QPushButton(QStringLiteral("Usuń"));
    AdvGlowButton2 = new QPushButton(QStringLiteral("Wybierz losobę z listy"));
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {AdvGlowButton1, AdvGlowButton3, AdvGlowButton4, AdvGlowButton2})
        przyciski->addWidget(b);
    przyciski->addStretch();

    auto* glowny = new QVBoxLayout(this);
    glowny->addLayout(filtry);
    glowny->addWidget(DBAdvGridNabywcy, 1);
    glowny->addLayout(przyciski);

    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    AdvGlowButton2->setVisible(false);

    connect(AdvGlowButton5, &QPushButton::clicked, this, [this] { AdvGlowButton5Click(); });
    connect(AdvGlowButton1, &QPushButton::clicked, this, [this] { DodajTowar(); });
    connect(AdvGlowButton3, &QPushButton::clicked, this, [this] { EdytujTowar(); });
    connect(AdvGlowButton4, &QPushButton::clicked, this, [this] { UsunTowarZListy(); });
    connect(AdvGlowButton2, &QPushButton::clicked, this, [this] { DBAdvGridNabywcyDblClick(); });
    connect(DBAdvGridNabywcy, &QTableView::doubleClicked, this, [this] { DBAdvGridNabywcyDblClick(); });
    QHeaderView* naglowek = DBAdvGridNabywcy->horizontalHeader();
    connect(naglowek, &QHeaderView::sectionClicked, this, [this, naglowek](int kolumna) {
        DBAdvGridNabywcyClickSort(kolumna, naglowek->sortIndicatorOrder() == Qt::DescendingOrder);
    });

    podlaczModel();
}

void TFormBazaLekarzy::podlaczModel()
{
    if (!DataModuleFak || (Model && Model->dataset() == &DataModuleFak->ADOQueryLekarze))
        return;
    auto* stary = Model;
    Model = new jet::DatasetModel(&DataModuleFak->ADOQueryLekarze, this);
    Model->setColumns({
        {QStringLiteral("idl"), QStringLiteral("ID"), {}},
        {QStringLiteral("domyslnySwiad"), QStringLiteral("Domyślny świadcz."), {}},
        {QStringLiteral("kodLekarza"), QStringLiteral("PESEL"), {}},
        {QStringLiteral("nazwa1"), QStringLiteral("Imię i nazwisko"), {}},
        {QStringLiteral("nazwa2"), QStringLiteral("Specjalizacja"), {}},
        {QStringLiteral("numer_umowy"), QStringLiteral("Nr prawa wyk. zawodu"), {}},
        {QStringLiteral("lek_telefon"), QStringLiteral("Numer telefonu"), {}},
    });
    DBAdvGridNabywcy->setModel(Model);
    Model->bindSelection(DBAdvGridNabywcy->selectionModel());
    connect(Model, &jet::DatasetModel::moveFailed, this, [](const QString& tekst) { dialogs::message(tekst); });
    DBAdvGridNabywcy->setColumnWidth(0, 50);
    DBAdvGridNabywcy->setColumnWidth(3, 220);
    delete stary;
}

void TFormBazaLekarzy::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

bool TFormBazaLekarzy::eventFilter(QObject* watched, QEvent* event)
{
    if (const int k = rejestry::KlawiszEnter(event)) {
        AdvOfficeComboBoxNazwaKeyDown(k);
        return true; // Enter filters; it must not also press a button or close the window
    }
    return QDialog::eventFilter(watched, event);
}

void TFormBazaLekarzy::UstawTrybWyboru(bool wybor)
{
    m_trybWyboru = wybor;
    AdvGlowButton2->setVisible(wybor);
}

bool TFormBazaLekarzy::listaPusta() const
{
    return !DataModuleFak || DataModuleFak->ADOQueryLekarze.isEmpty() || DataModuleFak->ADOQueryLekarze.recNo() < 0;
}

bool TFormBazaLekarzy::ZmianaFiltru()
{
    if (!DataModuleFak)
        return false;
    podlaczModel();
    const rejestry::FiltrLekarzy filtr{AdvOfficeComboBoxNumer->currentText(), AdvOfficeComboBoxSw->currentText(),
                                       AdvOfficeComboBoxKod->currentText(), AdvOfficeComboBoxNazwa->currentText()};
    jet::Dataset& q = DataModuleFak->ADOQueryLekarze;
    if (rejestry::OtworzListe(q, rejestry::SqlLekarzy(filtr, m_sortowanie)))
        return true;
    if (!m_sortowanie.isEmpty()) {
        // An order the database refuses would fail every later refresh: drop it and list again.
        m_sortowanie.clear();
        DBAdvGridNabywcy->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        rejestry::OtworzListe(q, rejestry::SqlLekarzy(filtr, m_sortowanie));
    }
    return false;
}

void TFormBazaLekarzy::FormActivate()
{
    ZmianaFiltru();
}

void TFormBazaLekarzy::AdvOfficeComboBoxNazwaKeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        ZmianaFiltru();
}

void TFormBazaLekarzy::AdvGlowButton5Click()
{
    for (QComboBox* p : {AdvOfficeComboBoxSw, AdvOfficeComboBoxKod, AdvOfficeComboBoxNazwa, AdvOfficeComboBoxNumer})
        p->setEditText(QString());
    ZmianaFiltru();
}

void TFormBazaLekarzy::DBAdvGridNabywcyClickSort(int kolumna, bool malejaco)
{
    const QString pole = rejestry::KolumnyLekarzy().value(kolumna);
    if (pole.isEmpty())
        return;
    m_sortowanie = rejestry::KlauzulaSortowania(pole, malejaco);
    ZmianaFiltru();
}

void TFormBazaLekarzy::DodajTowar()
{
    if (!FormLekarzDodaj)
        return;
    FormLekarzDodaj->WyczyscDaneWstepne();
    FormLekarzDodaj->WczytajLekarza(true, true);
    dialogs::execModal(FormLekarzDodaj);
}

void TFormBazaLekarzy::EdytujTowar()
{
    if (listaPusta() || !FormLekarzDodaj)
        return;
    FormLekarzDodaj->WyczyscDaneWstepne();
    FormLekarzDodaj->WczytajLekarza(false, true);
    dialogs::execModal(FormLekarzDodaj);
}

void TFormBazaLekarzy::UsunTowarZListy()
{
    if (listaPusta())
        return;
    if (!DataModuleFak->PytanieTakNie(QStringLiteral("Czy chcesz usunąć wybranego lekarza?"), 1))
        return;
    try {
        DataModuleFak->ADOQueryLekarze.remove();
    } catch (const jet::DatabaseError& e) {
        dialogs::message(e.text());
    }
}

void TFormBazaLekarzy::DBAdvGridNabywcyDblClick()
{
    if (listaPusta())
        return;
    if (m_trybWyboru) {
        done(WynikWybrano);
        return;
    }
    EdytujTowar();
}
