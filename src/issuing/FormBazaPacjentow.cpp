/*
 * Shows the patients query of the data module in a grid and runs the commands around it. The
 * constructor wires each button, filter box and header click to a method; filter and sort changes
 * meet in ZmianaFiltru, which builds the select with ZapytanieFiltru and reopens the shared
 * dataset. Editing, deleting and picking act on that dataset's current record, so they first ask
 * listaPusta whether there is one. In pick mode (trybWyboru) a double click, Enter in the grid or
 * the pick button ends the dialog with WynikWybrano; otherwise the same actions open the editor.
 */
#include "issuing/FormBazaPacjentow.h"

#include "data/DataModuleFak.h"
#include "issuing/FormImportCSV.h"
#include "issuing/FormPacjentDodaj.h"
#include "issuing/PacjenciCSV.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WaitCursor.h"
#include "platform/jet/DatasetModel.h"
#include "platform/shell/SafeFile.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <stdexcept>

TFormBazaPacjentow* FormBazaPacjentow = nullptr;

namespace {

// Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so both have to be
// tested.
bool klawiszEnter(int k) { return k == Qt::Key_Return || k == Qt::Key_Enter; }

// The field behind each grid column; the first, narrow column has none.
const QStringList& polaKolumn()
{
    // The position in this list is the grid's column number, so it must keep the order of the
    // columns set in podlaczModel. These names go straight into the order by clause, which is why
    // they are fixed here and not taken from input.
    static const QStringList p{QString(), QStringLiteral("idp"), QStringLiteral("pesel"), QStringLiteral("nazwisko"),
                               QStringLiteral("imie"), QStringLiteral("data_ur"), QStringLiteral("miejscowosc"),
                               QStringLiteral("telefon"), QStringLiteral("oddzialNFZ")};
    return p;
}

// Suspends the grid's drawing for an export and resumes it whatever happens.
class WstrzymajRysowanie {
public:
    explicit WstrzymajRysowanie(QWidget* w) : m_w(w) { m_w->setUpdatesEnabled(false); }
    ~WstrzymajRysowanie() { m_w->setUpdatesEnabled(true); }
    // Copying is ruled out because the destructor of a copy would switch drawing back on while the
    // first object still needs it off.
    WstrzymajRysowanie(const WstrzymajRysowanie&) = delete;
    WstrzymajRysowanie& operator=(const WstrzymajRysowanie&) = delete;

private:
    // Not owned; the widget has to outlive this object, whose destructor still calls it.
    QWidget* m_w;
};

} // namespace

TFormBazaPacjentow::TFormBazaPacjentow(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Baza pacjentów"));
    resize(962, 463);

    AdvOfficeComboBoxKod = new QLineEdit;
    AdvOfficeComboBoxNazwa = new QLineEdit;
    EditDataUr = new QLineEdit;
    AdvGlowButton6 = new QPushButton(QStringLiteral("Zastosuj"));
    AdvGlowButton5 = new QPushButton(QStringLiteral("Usuń filtr"));
    AdvGlowButton5->setToolTip(QStringLiteral("Usuń filtr"));
    AdvGlowButton7 = new QPushButton(QStringLiteral("Importuj CSV"));
    AdvGlowButton8 = new QPushButton(QStringLiteral("Export CSV"));
    DBAdvGridNabywcy = new QTableView;
    DBAdvGridNabywcy->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBAdvGridNabywcy->setSelectionMode(QAbstractItemView::SingleSelection);
    DBAdvGridNabywcy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBAdvGridNabywcy->setAlternatingRowColors(true);
    DBAdvGridNabywcy->verticalHeader()->setVisible(false);
    DBAdvGridNabywcy->verticalHeader()->setDefaultSectionSize(22);
    DBAdvGridNabywcy->horizontalHeader()->setSortIndicatorShown(true);
    // Section -1 shows no sort arrow: until a header is clicked the list is ordered by surname and
    // first name together, which no single column could indicate.
    DBAdvGridNabywcy->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    DBAdvGridNabywcy->horizontalHeader()->setSectionsClickable(true);
    DBAdvGridNabywcy->horizontalHeader()->setStretchLastSection(true);
    AdvGlowButton1 = new QPushButton(QStringLiteral("Nowy"));
    AdvGlowButton3 = new QPushButton(QStringLiteral("Edytuj"));
    AdvGlowButton4 = new QPushButton(QStringLiteral("Usuń"));
    AdvGlowButton2 = new QPushButton(QStringLiteral("Wybierz pacjenta z listy"));

    auto* filtry = new QHBoxLayout;
    const auto pole = [filtry](const QString& etykieta, QLineEdit* e, int szerokosc) {
        auto* kolumna = new QVBoxLayout;
        auto* l = new QLabel(etykieta);
        l->setBuddy(e);
        kolumna->addWidget(l);
        kolumna->addWidget(e);
        e->setFixedWidth(szerokosc);
        filtry->addLayout(kolumna);
    };
    pole(QStringLiteral("PESEL"), AdvOfficeComboBoxKod, 130);
    pole(QStringLiteral("Nazwisko "), AdvOfficeComboBoxNazwa, 200);
    pole(QStringLiteral("Data ur."), EditDataUr, 110);
    for (QPushButton* b : {AdvGlowButton6, AdvGlowButton5})
        filtry->addWidget(b, 0, Qt::AlignBottom);
    filtry->addStretch();
    for (QPushButton* b : {AdvGlowButton7, AdvGlowButton8})
        filtry->addWidget(b, 0, Qt::AlignBottom);

    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {AdvGlowButton1, AdvGlowButton3, AdvGlowButton4})
        przyciski->addWidget(b);
    przyciski->addStretch();
    przyciski->addWidget(AdvGlowButton2);

    auto* glowny = new QVBoxLayout(this);
    glowny->addLayout(filtry);
    glowny->addWidget(DBAdvGridNabywcy, 1);
    glowny->addLayout(przyciski);
    // Push buttons in a QDialog are auto-default, so Enter in a filter box would also click one of
    // them. The loop has to come after the layouts are in place, since only then are the buttons
    // children of the dialog and found by findChildren.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    for (QLineEdit* e : {AdvOfficeComboBoxKod, AdvOfficeComboBoxNazwa, EditDataUr})
        dialogs::connectCommand(e, &QLineEdit::returnPressed, this, [this, e] { AdvOfficeComboBoxNazwaKeyDown(e); });
    dialogs::connectCommand(AdvGlowButton6, &QPushButton::clicked, this, &TFormBazaPacjentow::AdvGlowButton6Click);
    dialogs::connectCommand(AdvGlowButton5, &QPushButton::clicked, this, &TFormBazaPacjentow::AdvGlowButton5Click);
    dialogs::connectCommand(AdvGlowButton7, &QPushButton::clicked, this, &TFormBazaPacjentow::AdvGlowButton7Click);
    dialogs::connectCommand(AdvGlowButton8, &QPushButton::clicked, this, &TFormBazaPacjentow::EksportCSV);
    dialogs::connectCommand(AdvGlowButton1, &QPushButton::clicked, this, &TFormBazaPacjentow::DodajTowar);
    dialogs::connectCommand(AdvGlowButton3, &QPushButton::clicked, this, &TFormBazaPacjentow::EdytujTowar);
    dialogs::connectCommand(AdvGlowButton4, &QPushButton::clicked, this, &TFormBazaPacjentow::UsunTowarZListy);
    dialogs::connectCommand(AdvGlowButton2, &QPushButton::clicked, this, &TFormBazaPacjentow::DBAdvGridNabywcyDblClick);
    dialogs::connectCommand(DBAdvGridNabywcy, &QTableView::doubleClicked, this,
                            &TFormBazaPacjentow::DBAdvGridNabywcyDblClick);
    QHeaderView* naglowek = DBAdvGridNabywcy->horizontalHeader();
    // QHeaderView flips its sort indicator before it emits sectionClicked, so the order read here
    // is already the new one.
    dialogs::connectCommand(naglowek, &QHeaderView::sectionClicked, this, [this, naglowek](int kolumna) {
        DBAdvGridNabywcyClickSort(kolumna, naglowek->sortIndicatorOrder() == Qt::DescendingOrder);
    });
    DBAdvGridNabywcy->installEventFilter(this);

    podlaczModel();
}

// Null while the data module does not exist. Callers test the result, or call listaPusta first,
// before they use the dataset.
jet::Dataset* TFormBazaPacjentow::zapytanie() const
{
    return DataModuleFak ? &DataModuleFak->ADOQueryPacjenci : nullptr;
}

// True whenever there is no current record to work on: no data module, a closed query, no rows, or
// a negative record number. A false result therefore also proves that DataModuleFak and
// zapytanie() are not null.
bool TFormBazaPacjentow::listaPusta() const
{
    const jet::Dataset* q = zapytanie();
    return !q || !q->active() || q->isEmpty() || q->recNo() < 0;
}

// Does nothing when the model already wraps the current dataset, so it can be called before each
// query. ZmianaFiltru repeats the call because the constructor may have run before the data module
// existed, which leaves the grid without a model.
void TFormBazaPacjentow::podlaczModel()
{
    jet::Dataset* q = zapytanie();
    if (!q || (Model && Model->dataset() == q))
        return;
    auto* stary = Model;
    Model = new jet::DatasetModel(q, this);
    Model->setColumns({
        {QStringLiteral("idp"), QStringLiteral(" "), [](const jet::Dataset&, int) { return QString(); }},
        {QStringLiteral("idp"), QStringLiteral("ID"), {}},
        {QStringLiteral("pesel"), QStringLiteral("PESEL"), {}},
        {QStringLiteral("nazwisko"), QStringLiteral("Nazwisko"), {}},
        {QStringLiteral("imie"), QStringLiteral("Imię"), {}},
        {QStringLiteral("data_ur"), QStringLiteral("Data ur."), {}},
        {QStringLiteral("miejscowosc"), QStringLiteral("Miejscowość"), {}},
        {QStringLiteral("telefon"), QStringLiteral("Telefon"), {}},
        {QStringLiteral("oddzialNFZ"), QStringLiteral("Oddział NFZ"), {}},
    });
    DBAdvGridNabywcy->setModel(Model);
    Model->bindSelection(DBAdvGridNabywcy->selectionModel());
    connect(Model, &jet::DatasetModel::moveFailed, this, [](const QString& tekst) { dialogs::message(tekst); });
    // The PESEL column holds eleven digits whole; every header shows its whole text.
    const int pesel = DBAdvGridNabywcy->fontMetrics().horizontalAdvance(QStringLiteral("00000000000")) + 12;
    // One width for each of the nine columns, in the order given to setColumns; a new column needs
    // an entry here too, or the loop below reads past the end. Column 0 keeps its exact 20 pixels,
    // the others widen to fit their header, so a width of 70 under a header needing 85 becomes 85.
    const int szerokosci[] = {20, 51, std::max(90, pesel), 150, 120, 90, 148, 110, 70};
    QHeaderView* naglowek = DBAdvGridNabywcy->horizontalHeader();
    for (int k = 0; k < Model->columnCount(); ++k)
        DBAdvGridNabywcy->setColumnWidth(k, k == 0 ? szerokosci[k]
                                                   : std::max(szerokosci[k], naglowek->sectionSizeHint(k)));
    // The old model goes only after the view has been given the new one, so the view is never left
    // pointing at a deleted model.
    delete stary;
}

// The constant condition (1=1) gives the statement a where clause to extend even when the boxes
// are all empty. Each filled box adds one condition and its parameters; PESEL is matched with
// Poczatek, surname and birth date with Zawiera. With no filter and no sort clause the result is
// the plain select followed by " order by nazwisko, imie".
ZapytanieSQL TFormBazaPacjentow::ZapytanieFiltru(const QString& pesel, const QString& nazwisko, const QString& dataUr,
                                                 const QString& sortowanie)
{
    ZapytanieSQL z{QStringLiteral("select * from D_PACJENT where (1=1) "), {}};
    if (!pesel.isEmpty())
        DodajWarunek(z, WarunekLike(QStringLiteral("pesel"), QStringLiteral("pesel"), pesel, Dopasowanie::Poczatek));
    if (!nazwisko.isEmpty())
        DodajWarunek(z, WarunekLike(QStringLiteral("nazwisko"), QStringLiteral("nazwisko"), nazwisko,
                                    Dopasowanie::Zawiera));
    if (!dataUr.isEmpty())
        DodajWarunek(z, WarunekLike(QStringLiteral("data_ur"), QStringLiteral("data_ur"), dataUr, Dopasowanie::Zawiera));
    z.sql += sortowanie.isEmpty() ? QStringLiteral(" order by nazwisko, imie") : sortowanie;
    return z;
}

// Rereads the list from the current filter texts and the remembered sort clause. Filtering,
// sorting, first opening and the refresh after an import all come through here, so they cannot
// lose each other's settings.
void TFormBazaPacjentow::ZmianaFiltru()
{
    if (blokadaFiltru)
        return;
    jet::Dataset* q = zapytanie();
    if (!q)
        return;
    podlaczModel();
    const ZapytanieSQL z = ZapytanieFiltru(AdvOfficeComboBoxKod->text(), AdvOfficeComboBoxNazwa->text(),
                                           EditDataUr->text(), sortowanie);
    // The query is closed before its text changes, and the old bindings are dropped because the
    // set of parameters depends on which boxes are filled. After a search by surname and then one
    // by PESEL alone, the surname value would otherwise stay bound with no placeholder for it.
    q->close();
    q->setSql(z.sql);
    q->clearBindings();
    for (const auto& [nazwa, wartosc] : z.parametry)
        q->bindValue(nazwa, wartosc);
    q->open();
}

void TFormBazaPacjentow::otworzGdyZamkniete()
{
    jet::Dataset* q = zapytanie();
    if (q && !q->active())
        ZmianaFiltru();
}

void TFormBazaPacjentow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    AdvGlowButton2->setVisible(true);
    // Only a closed query is opened, so showing the window again keeps the rows and filter it had.
    dialogs::runCommand([this] { otworzGdyZamkniete(); });
    FormActivate();
}

// Puts the cursor back in the box group last searched from: PESEL if Enter was last pressed there,
// otherwise surname. ostatniFiltrPesel is set in AdvOfficeComboBoxNazwaKeyDown.
void TFormBazaPacjentow::FormActivate()
{
    if (ostatniFiltrPesel && AdvOfficeComboBoxKod->isEnabled())
        AdvOfficeComboBoxKod->setFocus();
    else if (AdvOfficeComboBoxNazwa->isEnabled())
        AdvOfficeComboBoxNazwa->setFocus();
}

void TFormBazaPacjentow::AdvOfficeComboBoxNazwaKeyDown(QLineEdit* pole)
{
    ostatniFiltrPesel = pole == AdvOfficeComboBoxKod;
    ZmianaFiltru();
}

void TFormBazaPacjentow::AdvGlowButton6Click() { ZmianaFiltru(); }

void TFormBazaPacjentow::AdvGlowButton5Click()
{
    // While the flag is up ZmianaFiltru returns at once, so the boxes can be emptied without a
    // query in between. It has to be lowered before the call below, or that call would do nothing
    // either.
    blokadaFiltru = true;
    AdvOfficeComboBoxKod->clear();
    AdvOfficeComboBoxNazwa->clear();
    blokadaFiltru = false;
    ZmianaFiltru();
}

// Remembers the clause in sortowanie, so that later filter changes keep the order. Column 3 with
// malejaco set gives " order by nazwisko desc"; column 0 has an empty field name, as does a number
// outside the list, and leaves the order alone.
void TFormBazaPacjentow::DBAdvGridNabywcyClickSort(int kolumna, bool malejaco)
{
    const QString pole = polaKolumn().value(kolumna);
    if (pole.isEmpty())
        return;
    sortowanie = QStringLiteral(" order by ") + pole + (malejaco ? QStringLiteral(" desc") : QStringLiteral(" asc"));
    ZmianaFiltru();
}

// An arrow key that reaches the dialog while the grid lacks focus only moves the focus there; the
// row itself changes from the next press on.
void TFormBazaPacjentow::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && !DBAdvGridNabywcy->hasFocus()) {
        DBAdvGridNabywcy->setFocus();
        event->accept();
        return;
    }
    if (klawiszEnter(event->key()))
        return; // Enter belongs to the boxes and the grid; it must not close the window
    QDialog::keyPressEvent(event);
}

// Takes Enter from the grid before the table view handles it. Returning true ends the processing,
// so the key reaches neither the view nor the dialog.
bool TFormBazaPacjentow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBAdvGridNabywcy && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (klawiszEnter(k)) {
            dialogs::runCommand([this, k] { DBAdvGridNabywcyKeyDown(k); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormBazaPacjentow::DBAdvGridNabywcyKeyDown(int klawisz)
{
    if (!klawiszEnter(klawisz) || listaPusta())
        return;
    if (trybWyboru)
        DBAdvGridNabywcyDblClick();
    else
        EdytujTowar();
}

void TFormBazaPacjentow::DBAdvGridNabywcyDblClick()
{
    if (listaPusta())
        return;
    if (trybWyboru) {
        // The id is stored before done(), which ends the modal loop and lets the caller go on. The
        // caller should read wybranyPacjent only when the result is WynikWybrano, because closing
        // the window another way does not reset it.
        wybranyPacjent = zapytanie()->asInteger(QStringLiteral("idp"));
        done(WynikWybrano);
        return;
    }
    EdytujTowar();
}

void TFormBazaPacjentow::EdytujTowar()
{
    if (listaPusta() || !FormPacjentDodaj)
        return;
    // The editor is given the same dataset as the grid and works on its current record. It must be
    // set before PrzygotujEdycjePacjenta; the argument false stands for an existing patient, and
    // DodajTowar passes true.
    FormPacjentDodaj->zbiorPacjentow = zapytanie();
    FormPacjentDodaj->PrzygotujEdycjePacjenta(false);
    dialogs::execModal(FormPacjentDodaj);
}

void TFormBazaPacjentow::DodajTowar()
{
    if (!FormPacjentDodaj || !zapytanie())
        return;
    otworzGdyZamkniete();
    FormPacjentDodaj->zbiorPacjentow = zapytanie();
    FormPacjentDodaj->PrzygotujEdycjePacjenta(true);
    dialogs::execModal(FormPacjentDodaj);
}

void TFormBazaPacjentow::UsunTowarZListy()
{
    if (listaPusta())
        return;
    // DataModuleFak needs no test of its own here: listaPusta has already returned true if it is
    // null.
    if (!DataModuleFak->PytanieTakNie(QStringLiteral("Czy chcesz usunąć wybranego pacjenta?"), 1))
        return;
    zapytanie()->remove();
}

void TFormBazaPacjentow::AdvGlowButton7Click()
{
    if (!FormImportCSV || !zapytanie())
        return;
    otworzGdyZamkniete();
    FormImportCSV->PrzygotujImport(zapytanie());
    dialogs::execModal(FormImportCSV);
    // The list is read again after the import window closes, whatever its result, with the filter
    // and order still in force.
    ZmianaFiltru();
}

// Exports the rows of the grid's own dataset, so the query's current filter and order apply to the
// file as well. An empty path from the save dialog ends the command before anything is opened or
// changed.
void TFormBazaPacjentow::EksportCSV()
{
    jet::Dataset* q = zapytanie();
    if (!q)
        return;
    const dialogs::SaveChoice wybor = dialogs::saveFileWithFilter(
        QStringLiteral("Eksport danych do pliku CSV"), FiltryEksportuCSV().join(QStringLiteral(";;")), {},
        QStringLiteral("csv"));
    if (wybor.path.isEmpty())
        return;
    otworzGdyZamkniete();
    // The file type chosen in the save dialog decides the dialect; DialektWpisu gets the index
    // raised by one, so filterIndex 0 is passed as 1.
    DialektCSV dialekt = DialektWpisu(wybor.filterIndex + 1);

    // Moves the dataset back to its first record on every way out, including Cancel and the
    // exception below. It is declared before the drawing lock and so destroyed after it, when the
    // grid may draw again.
    struct NaPoczatek {
        jet::Dataset* q;
        ~NaPoczatek() { if (q->active()) q->first(); }
    } naPoczatek{q};
    WstrzymajRysowanie wstrzymaj(DBAdvGridNabywcy);
    ::EksportCSV plik;
    {
        TWaitCursor klepsydra;
        plik = ZbudujEksportCSV(*q, dialekt);
    }
    if (!dialekt.utf8 && !plik.wierszeZUtrata.isEmpty()) {
        // Windows-1250 cannot hold every letter: never drop them without the user knowing.
        QStringList wiersze;
        // Names at most the first five affected patients, with "…" after them if there are more.
        // The numbers count from 1 while valueAt counts from 0, so row 3 is read at index 2. The
        // two names go in through one arg call, so a "%" in a surname is not taken for a
        // placeholder.
        for (int nr : std::as_const(plik.wierszeZUtrata).mid(0, 5))
            wiersze << QStringLiteral("%1 (%2 %3)").arg(nr).arg(q->valueAt(nr - 1, QStringLiteral("nazwisko")).toString(),
                                                           q->valueAt(nr - 1, QStringLiteral("imie")).toString());
        if (plik.wierszeZUtrata.size() > 5)
            wiersze << QStringLiteral("…");
        const int odpowiedz = dialogs::question(
            QStringLiteral("Wiersze: %1 zawierają znaki, których nie można zapisać w kodowaniu ANSI (Windows-1250); "
                           "w pliku zostałyby zastąpione znakiem zapytania.\n\nCzy zapisać plik w kodowaniu UTF-8?")
                .arg(wiersze.join(QStringLiteral(", "))),
            QStringLiteral("Uwaga"), dialogs::Yes);
        // Cancel leaves without writing a file. Yes rebuilds the data as UTF-8; the remaining
        // answer keeps the ANSI data already built, with question marks for the letters it cannot
        // hold.
        if (odpowiedz == dialogs::Cancel)
            return;
        if (odpowiedz == dialogs::Yes) {
            dialekt.utf8 = true;
            plik = ZbudujEksportCSV(*q, dialekt);
        }
    }
    // The export holds patients' personal data: for its owner only.
    const shell::WriteResult zapis = shell::writeFile(wybor.path, plik.dane, shell::FileAccess::OwnerOnly);
    // A failed write leaves by exception, so the success message below is reached only when the
    // file was written.
    if (!zapis)
        throw std::runtime_error(
            (QStringLiteral("Nie można zapisać pliku: ") + wybor.path + QStringLiteral("\n\n") + zapis.error).toStdString());
    dialogs::message(QStringLiteral("Operacja została zakończona. Plik został utworzony."));
}
