#include "registers/FormBazaSwiadczeniodawcow.h"

#include "data/DataModuleFak.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/jet/DatasetModel.h"
#include "registers/FiltryRejestrow.h"
#include "registers/FormSwiadczeniodawcaDodaj.h"
#include "registers/WidokiRejestrow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFormBazaSwiadczeniodawcow* FormBazaSwiadczeniodawcow = nullptr;

TFormBazaSwiadczeniodawcow::TFormBazaSwiadczeniodawcow(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Baza świadczeniodawców"));
    resize(900, 520);

    AdvOfficeComboBoxKod = rejestry::PoleFiltru(this);
    AdvOfficeComboBoxSkrot = rejestry::PoleFiltru(this);
    AdvOfficeComboBoxNazwa = rejestry::PoleFiltru(this);
    AdvGlowButton5 = new QPushButton(QStringLiteral("Usuń filtr"));
    auto* filtry = new QHBoxLayout;
    filtry->addWidget(new QLabel(QStringLiteral("REGON")));
    filtry->addWidget(AdvOfficeComboBoxKod);
    filtry->addWidget(new QLabel(QStringLiteral("Nazwa skrócona")));
    filtry->addWidget(AdvOfficeComboBoxSkrot);
    filtry->addWidget(new QLabel(QStringLiteral("Nazwa świadczeniodawcy")));
    filtry->addWidget(AdvOfficeComboBoxNazwa, 1);
    filtry->addWidget(AdvGlowButton5);

    DBAdvGridNabywcy = new QTableView;
    rejestry::UstawSiatke(DBAdvGridNabywcy);

    AdvGlowButton1 = new QPushButton(QStringLiteral("Dodaj"));
    AdvGlowButton3 = new QPushButton(QStringLiteral("Edytuj"));
    AdvGlowButton4 = new QPushButton(QStringLiteral("Usuń"));
    AdvGlowButton2 = new QPushButton(QStringLiteral("Wybierz z listy"));
    AdvGlowButton6 = new QPushButton(QStringLiteral("Ustaw jako domyślny"));
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {AdvGlowButton1, AdvGlowButton3, AdvGlowButton4, AdvGlowButton2, AdvGlowButton6})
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
    connect(AdvGlowButton6, &QPushButton::clicked, this, [this] { AdvGlowButton6Click(); });
    connect(DBAdvGridNabywcy, &QTableView::doubleClicked, this, [this] { DBAdvGridNabywcyDblClick(); });
    QHeaderView* naglowek = DBAdvGridNabywcy->horizontalHeader();
    connect(naglowek, &QHeaderView::sectionClicked, this, [this, naglowek](int kolumna) {
        DBAdvGridNabywcyClickSort(kolumna, naglowek->sortIndicatorOrder() == Qt::DescendingOrder);
    });

    podlaczModel();
}

void TFormBazaSwiadczeniodawcow::podlaczModel()
{
    if (!DataModuleFak || (Model && Model->dataset() == &DataModuleFak->ADOQueryJednostki))
        return;
    auto* stary = Model;
    Model = new jet::DatasetModel(&DataModuleFak->ADOQueryJednostki, this);
    Model->setColumns({
        {QStringLiteral("kod"), QStringLiteral("Domyślny"), &TDataModuleFak::ADOQueryJednostkikodGetText},
        {QStringLiteral("umowa"), QStringLiteral("REGON"), {}},
        {QStringLiteral("kod_miejsca"), QStringLiteral("Kod miejsca"), {}},
        {QStringLiteral("nazwa_skrot"), QStringLiteral("Nazwa skrócona"), {}},
        {QStringLiteral("nazwa1"), QStringLiteral("Nazwa świadczeniodawcy"), &TDataModuleFak::ADOQueryJednostkinazwa1GetText},
        {QStringLiteral("logo"), QStringLiteral("Pieczątka"), {}},
    });
    DBAdvGridNabywcy->setModel(Model);
    Model->bindSelection(DBAdvGridNabywcy->selectionModel());
    connect(Model, &jet::DatasetModel::moveFailed, this, [](const QString& tekst) { dialogs::message(tekst); });
    DBAdvGridNabywcy->setColumnWidth(0, 60);
    DBAdvGridNabywcy->setColumnWidth(1, 90);
    DBAdvGridNabywcy->setColumnWidth(4, 320);
    delete stary;
}

void TFormBazaSwiadczeniodawcow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

bool TFormBazaSwiadczeniodawcow::eventFilter(QObject* watched, QEvent* event)
{
    if (const int k = rejestry::KlawiszEnter(event)) {
        AdvOfficeComboBoxNazwaKeyDown(k);
        return true; // Enter filters; it must not also press a button or close the window
    }
    return QDialog::eventFilter(watched, event);
}

void TFormBazaSwiadczeniodawcow::UstawTrybWyboru(bool wybor)
{
    m_trybWyboru = wybor;
    AdvGlowButton2->setVisible(wybor);
}

bool TFormBazaSwiadczeniodawcow::listaPusta() const
{
    return !DataModuleFak || DataModuleFak->ADOQueryJednostki.isEmpty() || DataModuleFak->ADOQueryJednostki.recNo() < 0;
}

bool TFormBazaSwiadczeniodawcow::ZmianaFiltru()
{
    if (!DataModuleFak)
        return false;
    podlaczModel();
    const rejestry::FiltrSwiadczeniodawcow filtr{AdvOfficeComboBoxKod->currentText(),
                                                 AdvOfficeComboBoxNazwa->currentText(),
                                                 AdvOfficeComboBoxSkrot->currentText()};
    jet::Dataset& q = DataModuleFak->ADOQueryJednostki;
    if (rejestry::OtworzListe(q, rejestry::SqlSwiadczeniodawcow(filtr, m_sortowanie)))
        return true;
    if (!m_sortowanie.isEmpty()) {
        // An order the database refuses would fail every later refresh: drop it and list again.
        m_sortowanie.clear();
        DBAdvGridNabywcy->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        rejestry::OtworzListe(q, rejestry::SqlSwiadczeniodawcow(filtr, m_sortowanie));
    }
    return false;
}

void TFormBazaSwiadczeniodawcow::FormActivate()
{
    ZmianaFiltru();
}

void TFormBazaSwiadczeniodawcow::AdvOfficeComboBoxNazwaKeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        ZmianaFiltru();
}

void TFormBazaSwiadczeniodawcow::AdvGlowButton5Click()
{
    AdvOfficeComboBoxKod->setEditText(QString());
    AdvOfficeComboBoxNazwa->setEditText(QString());
    AdvOfficeComboBoxSkrot->setEditText(QString());
    ZmianaFiltru();
}

void TFormBazaSwiadczeniodawcow::DBAdvGridNabywcyClickSort(int kolumna, bool malejaco)
{
    const QString pole = rejestry::KolumnySwiadczeniodawcow().value(kolumna);
    if (pole.isEmpty())
        return;
    m_sortowanie = rejestry::KlauzulaSortowania(pole, malejaco);
    ZmianaFiltru();
}

void TFormBazaSwiadczeniodawcow::DodajTowar()
{
    if (!FormSwiadczeniodawcaDodaj)
        return;
    FormSwiadczeniodawcaDodaj->WypelnijFormularzSwiadczeniodawcy(true, false);
    dialogs::execModal(FormSwiadczeniodawcaDodaj);
}

void TFormBazaSwiadczeniodawcow::EdytujTowar()
{
    if (listaPusta() || !FormSwiadczeniodawcaDodaj)
        return;
    FormSwiadczeniodawcaDodaj->WypelnijFormularzSwiadczeniodawcy(false, false);
    dialogs::execModal(FormSwiadczeniodawcaDodaj);
}

void TFormBazaSwiadczeniodawcow::UsunTowarZListy()
{
    if (listaPusta())
        return;
    if (!DataModuleFak->PytanieTakNie(QStringLiteral("Czy chcesz usunąć wybranego świadczeniodawce?"), 1))
        return;
    try {
        DataModuleFak->ADOQueryJednostki.remove();
    } catch (const jet::DatabaseError& e) {
        dialogs::message(e.text());
    }
}

void TFormBazaSwiadczeniodawcow::DBAdvGridNabywcyDblClick()
{
    if (listaPusta())
        return;
    if (m_trybWyboru) {
        done(WynikWybrano);
        return;
    }
    EdytujTowar();
}

void TFormBazaSwiadczeniodawcow::AdvGlowButton6Click()
{
    const QString wskaz = QStringLiteral("Wskaż świadczeniodawcę, który ma być domyślnym.");
    if (listaPusta()) {
        dialogs::message(wskaz);
        return;
    }
    jet::Dataset& q = DataModuleFak->ADOQueryJednostki;
    if (q.asString(QStringLiteral("kod")) == QLatin1String("100")) {
        dialogs::message(wskaz);
        return;
    }
    if (!DataModuleFak->PytanieTakNie(QStringLiteral("Czy chcesz zmienić domyślnego świadczeniodawce na [")
                                          + q.asString(QStringLiteral("nazwa_skrot")) + QStringLiteral("]?"),
                                      1))
        return;
    const QVariant idj = q.value(QStringLiteral("idj"));

    // Both updates or neither: a failure must not leave the register without its default.
    jet::Database& baza = DataModuleFak->ADOBaza;
    bool zapisano = baza.transaction();
    if (zapisano) {
        zapisano = DataModuleFak->WykonajSQL(QStringLiteral("update DANE_JEDNOSTKI set kod=0"), false)
            && DataModuleFak->WykonajSQL(QStringLiteral("update DANE_JEDNOSTKI set kod=100 where idj=:idj"), false,
                                         {{QStringLiteral(":idj"), idj}});
        if (!zapisano || !baza.commit()) {
            baza.rollback();
            zapisano = false;
        }
    }
    if (!zapisano) {
        dialogs::message(QStringLiteral("Nie udało się zmienić domyślnego świadczeniodawcy. Dane nie zostały zmienione."));
        return;
    }
    ZmianaFiltru();
    if (!q.isEmpty())
        q.locate(QStringLiteral("idj"), idj); // the user's row stays selected
    dialogs::message(QStringLiteral("Zmieniono domyślnego świadczeniodawcę."));
}
