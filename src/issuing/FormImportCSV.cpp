#include "issuing/FormImportCSV.h"

#include "data/DataModuleFak.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WaitCursor.h"
#include "platform/jet/Dataset.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

TFormImportCSV* FormImportCSV = nullptr;

namespace {
const QString kPomin = QStringLiteral("* pomiń *");
}

TFormImportCSV::TFormImportCSV(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Import z pliku CSV"));

    CSVFileName = new QLineEdit;
    PrzyciskPlik = new QPushButton(QStringLiteral("..."));
    Button2 = new QPushButton(QStringLiteral("Wczytaj dane z pliku"));
    AdvComboBoxSep = new QComboBox;
    AdvComboBoxSep->addItems({QStringLiteral(";"), QStringLiteral(",")});
    AdvComboBoxUnikatowosc = new QComboBox;
    AdvComboBoxUnikatowosc->addItems(
        {QStringLiteral("PESEL"), QStringLiteral("PESEL lub Nazwisko, Imię, Miejscowość, Ulica (gdy brak PESEL)")});
    const auto lista = [] {
        auto* c = new QComboBox;
        c->setMinimumWidth(180);
        return c;
    };
    AdvComboBoxPoleImie = lista();
    AdvComboBoxPoleNazwisko = lista();
    AdvComboBoxPolePESEL = lista();
    AdvComboBoxPoleKod = lista();
    AdvComboBoxPoleMiejscowosc = lista();
    AdvComboBoxPoleUlica = lista();
    AdvComboBoxPoleNumerDomu = lista();
    AdvComboBoxPoleNumerMiesykania = lista();
    AdvComboBoxTelefon = lista();
    AdvComboBoxOdzial = lista();
    const auto czesc = [] {
        auto* c = new QComboBox;
        c->addItems({QStringLiteral("Całe pole"), QStringLiteral("Przed spacją"), QStringLiteral("Po spacji")});
        return c;
    };
    ComboBoxImie = czesc();
    ComboBoxNaz = czesc();
    ComboBoxKod = czesc();
    ComboBoxMiej = czesc();
    ButtonZapisz = new QPushButton(QStringLiteral("Importuj dane"));
    Button1 = new QPushButton(QStringLiteral("Podgląd"));
    Button4 = new QPushButton(QStringLiteral("Zamknij"));

    auto* plik = new QGridLayout;
    plik->addWidget(new QLabel(QStringLiteral("Plik z danym w formacie CSV")), 0, 0, 1, 3);
    plik->addWidget(CSVFileName, 1, 0, 1, 2);
    plik->addWidget(PrzyciskPlik, 1, 2);
    plik->addWidget(Button2, 1, 3);
    plik->addWidget(new QLabel(QStringLiteral("Seperator")), 2, 0);
    plik->addWidget(AdvComboBoxSep, 2, 1);
    plik->addWidget(new QLabel(QStringLiteral("Unikatowość danych")), 3, 0);
    plik->addWidget(AdvComboBoxUnikatowosc, 3, 1, 1, 3);
    plik->setColumnStretch(1, 1);

    auto* ramka = new QGroupBox(QStringLiteral(" Powiazanie pól w pliku oraz w kartotece "));
    auto* siatka = new QGridLayout(ramka);
    const QStringList etykiety{QStringLiteral("Imię"), QStringLiteral("Nazwisko"), QStringLiteral("PESEL"),
                               QStringLiteral("Kod pocztowy"), QStringLiteral("Miejscowość"), QStringLiteral("Ulica"),
                               QStringLiteral("Numer domu"), QStringLiteral("Numer mieszkania"),
                               QStringLiteral("Telefon"), QStringLiteral("Oddział NFZ")};
    const QList<QComboBox*> listy = ListyMapowania();
    for (int i = 0; i < listy.size(); ++i) {
        auto* l = new QLabel(etykiety[i]);
        l->setBuddy(listy[i]);
        siatka->addWidget(l, i, 0);
        siatka->addWidget(listy[i], i, 1);
    }
    siatka->addWidget(ComboBoxImie, PI_Imie, 2);
    siatka->addWidget(ComboBoxNaz, PI_Nazwisko, 2);
    siatka->addWidget(ComboBoxKod, PI_Kod, 2);
    siatka->addWidget(ComboBoxMiej, PI_Miejscowosc, 2);
    siatka->setColumnStretch(1, 1);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(ButtonZapisz);
    przyciski->addWidget(Button1);
    przyciski->addStretch();
    przyciski->addWidget(Button4);

    auto* glowny = new QVBoxLayout(this);
    glowny->addLayout(plik);
    glowny->addWidget(ramka, 1);
    glowny->addLayout(przyciski);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);

    dialogs::connectCommand(PrzyciskPlik, &QPushButton::clicked, this, &TFormImportCSV::CSVFileNameClickBtn);
    dialogs::connectCommand(Button2, &QPushButton::clicked, this, &TFormImportCSV::Button2Click);
    dialogs::connectCommand(ButtonZapisz, &QPushButton::clicked, this, [this] { ImportujDane(false); });
    dialogs::connectCommand(Button1, &QPushButton::clicked, this, [this] { ImportujDane(true); });
    dialogs::connectCommand(Button4, &QPushButton::clicked, this, [this] { done(2); });

    PrzygotujImport(nullptr);
}

QList<QComboBox*> TFormImportCSV::ListyMapowania() const
{
    return {AdvComboBoxPoleImie, AdvComboBoxPoleNazwisko, AdvComboBoxPolePESEL, AdvComboBoxPoleKod,
            AdvComboBoxPoleMiejscowosc, AdvComboBoxPoleUlica, AdvComboBoxPoleNumerDomu,
            AdvComboBoxPoleNumerMiesykania, AdvComboBoxTelefon, AdvComboBoxOdzial};
}

void TFormImportCSV::PrzygotujImport(jet::Dataset* zbior)
{
    CSVFileName->clear();
    zbiorPacjentow = zbior;
    for (QComboBox* c : ListyMapowania()) {
        c->clear();
        c->addItem(kPomin);
        c->setCurrentIndex(-1);
    }
}

void TFormImportCSV::CSVFileNameClickBtn()
{
    const QString nazwa = dialogs::openFile(QStringLiteral("Plik z danym w formacie CSV"),
                                            QStringLiteral("Plik CSV (*.csv)"),
                                            QFileInfo(CSVFileName->text()).absolutePath(), QStringLiteral("csv"));
    if (!nazwa.isEmpty())
        CSVFileName->setText(nazwa);
}

QChar TFormImportCSV::separator() const
{
    const QString t = AdvComboBoxSep->currentText();
    return t.isEmpty() ? QLatin1Char(';') : t[0];
}

bool TFormImportCSV::wczytajRekordy(QStringList& rekordy, bool zKomunikatami)
{
    const QString nazwa = CSVFileName->text();
    QFile plik(nazwa);
    if (!plik.open(QIODevice::ReadOnly)) {
        if (zKomunikatami)
            dialogs::message(QStringLiteral("Nie można otworzyć pliku: ") + nazwa);
        return false;
    }
    rekordy = RekordyCSV(DekodujPlikCSV(plik.readAll()), separator());
    if (rekordy.isEmpty()) {
        dialogs::message(QStringLiteral("Plik jest pusty!"));
        return false;
    }
    return true;
}

void TFormImportCSV::Button2Click()
{
    if (CSVFileName->text().isEmpty() || !QFileInfo(CSVFileName->text()).isFile())
        return;
    QStringList rekordy;
    if (!wczytajRekordy(rekordy, false))
        return;
    QStringList naglowek;
    DataModuleFak->PodzielWierszCSV(rekordy.first(), separator(), naglowek);
    for (QComboBox* c : ListyMapowania()) {
        c->clear();
        c->addItem(kPomin);
        c->addItems(naglowek);
        c->setCurrentIndex(-1);
    }
}

void TFormImportCSV::PobierzPolaRekordu(const QStringList& pola)
{
    std::array<int, PI_Liczba> mapowanie{};
    const QList<QComboBox*> listy = ListyMapowania();
    for (int i = 0; i < PI_Liczba; ++i)
        mapowanie[i] = listy[i]->currentIndex();
    const auto wybor = [](QComboBox* c) { return CzescPolaWybor(std::max(0, c->currentIndex())); };
    wartosci = ::PobierzPolaRekordu(pola, mapowanie, {wybor(ComboBoxImie), wybor(ComboBoxNaz), wybor(ComboBoxKod),
                                                       wybor(ComboBoxMiej)});
}

void TFormImportCSV::ImportujDane(bool podglad)
{
    const QString nazwa = CSVFileName->text();
    if (nazwa.isEmpty()) {
        dialogs::message(QStringLiteral("Wskaż plik z danymi!"));
        return;
    }
    if (!QFileInfo(nazwa).isFile()) {
        dialogs::message(QStringLiteral("Nie można otworzyć pliku: ") + nazwa);
        return;
    }
    QStringList rekordy;
    if (!wczytajRekordy(rekordy, true))
        return;
    if (!podglad && !zbiorPacjentow)
        throw jet::DatabaseError(QStringLiteral("Brak zbioru pacjentów."));
    if (!podglad && !zbiorPacjentow->active())
        zbiorPacjentow->open(); // rows are appended to an open dataset only

    const bool tylkoPesel = AdvComboBoxUnikatowosc->currentIndex() != 1;
    int liczba = 0, wstawiono = 0, odrzucono = 0, pominieto = 0, niezapisano = 0;
    std::optional<TWaitCursor> klepsydra;
    if (!podglad)
        klepsydra.emplace();
    QStringList pola;
    for (int r = 1; r < rekordy.size(); ++r) {
        DataModuleFak->PodzielWierszCSV(rekordy[r], separator(), pola);
        PobierzPolaRekordu(pola);
        const QString& pesel = wartosci[PI_Pesel];
        if (pesel.size() != 11 && tylkoPesel) {
            ++pominieto;
            continue;
        }
        ++liczba;
        const QString dataUr = DataUrodzeniaZPeselu(pesel);
        if (podglad) {
            QString tekst = QStringLiteral("Imię: ") + wartosci[PI_Imie] + QStringLiteral("\nNazwisko: ")
                + wartosci[PI_Nazwisko] + QStringLiteral("\nPESEL: ") + pesel;
            if (!dataUr.isEmpty())
                tekst += QStringLiteral("\nData urodzenia: ") + dataUr;
            tekst += QStringLiteral("\nKod: ") + wartosci[PI_Kod] + QStringLiteral("\nMiejscowość: ")
                + wartosci[PI_Miejscowosc] + QStringLiteral("\nUlica: ") + wartosci[PI_Ulica]
                + QStringLiteral("\nNumer domu: ") + wartosci[PI_NumerDomu] + QStringLiteral("\nNumer mieszkania: ")
                + wartosci[PI_NumerMieszkania] + QStringLiteral("\nTelefon: ") + wartosci[PI_Telefon]
                + QStringLiteral("\n\nKliknij OK aby zobaczyć nastęny rekord.");
            if (dialogs::okCancel(tekst, QStringLiteral("Podgląd danych")) != dialogs::Ok)
                break;
            continue;
        }

        ParametrySQL p{{QStringLiteral(":pesel"), TekstDoBazy(pesel)}};
        QString sql = QStringLiteral("select * from D_PACJENT where pesel=:pesel");
        if (!tylkoPesel && pesel.size() != 11) {
            sql = QStringLiteral("select * from D_PACJENT where 1=1 and nazwisko=:nazwisko and imie=:imie "
                                 "and ulica=:ulica and miejscowosc=:miejscowosc");
            p = {{QStringLiteral(":nazwisko"), TekstDoBazy(wartosci[PI_Nazwisko])},
                 {QStringLiteral(":imie"), TekstDoBazy(wartosci[PI_Imie])},
                 {QStringLiteral(":ulica"), TekstDoBazy(wartosci[PI_Ulica])},
                 {QStringLiteral(":miejscowosc"), TekstDoBazy(wartosci[PI_Miejscowosc])}};
        }
        if (DataModuleFak->WykonajSQL(sql, true, p) && !DataModuleFak->ADOQuery.isEmpty()) {
            ++odrzucono;
            continue;
        }
        try {
            jet::Dataset& q = *zbiorPacjentow;
            jet::EditGuard straz(q);
            q.insert();
            q.setValue(QStringLiteral("pesel"), TekstDoBazy(pesel));
            q.setValue(QStringLiteral("imie"), TekstDoBazy(wartosci[PI_Imie]));
            q.setValue(QStringLiteral("nazwisko"), TekstDoBazy(wartosci[PI_Nazwisko]));
            q.setValue(QStringLiteral("data_ur"), TekstDoBazy(dataUr));
            q.setValue(QStringLiteral("miejscowosc"), TekstDoBazy(wartosci[PI_Miejscowosc]));
            q.setValue(QStringLiteral("kod"), TekstDoBazy(wartosci[PI_Kod]));
            q.setValue(QStringLiteral("ulica"), TekstDoBazy(wartosci[PI_Ulica]));
            q.setValue(QStringLiteral("numerDomu"), TekstDoBazy(wartosci[PI_NumerDomu]));
            q.setValue(QStringLiteral("mumerMieszkania"), TekstDoBazy(wartosci[PI_NumerMieszkania]));
            q.setValue(QStringLiteral("uprawnienia"), TekstDoBazy(QString()));
            q.setValue(QStringLiteral("oddzialNFZ"), TekstDoBazy(wartosci[PI_Oddzial]));
            q.setValue(QStringLiteral("telefon"), TekstDoBazy(wartosci[PI_Telefon]));
            q.post();
            ++wstawiono;
        } catch (const std::exception&) {
            ++niezapisano; // counted and reported below; the next record goes on
        }
    }
    if (podglad)
        return;
    klepsydra.reset();
    QString podsumowanie = QStringLiteral("Dane zostały wczytane:\n\nLiczba rekordów: %1\n\nWstawiono: %2\n\n"
                                          "Odrzucono [PESEL już jest w bazie]: %3")
                               .arg(liczba).arg(wstawiono).arg(odrzucono);
    // A partial import must not read as a complete one.
    if (pominieto > 0)
        podsumowanie += QStringLiteral("\n\nPominięto [PESEL nie ma 11 znaków]: %1").arg(pominieto);
    if (niezapisano > 0)
        podsumowanie += QStringLiteral("\n\nNie zapisano [błąd zapisu do bazy]: %1").arg(niezapisano);
    if (pominieto + niezapisano > 0)
        podsumowanie += QStringLiteral("\n\nUWAGA! Nie wszystkie rekordy z pliku zostały zaimportowane.");
    dialogs::message(podsumowanie);
}
