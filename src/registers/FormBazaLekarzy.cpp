/*
 * Sets up the prescriber register on top of OknoRejestru: the constructor hands the base its
 * texts, query and columns, then builds the filter row. The base gets its select through sql(),
 * which reads the filter boxes at the moment of the call. Adding and editing both go through
 * EdytujLekarza, which works on the same shared query as the list.
 */
#include "registers/FormBazaLekarzy.h"

#include "data/DataModuleFak.h"
#include "platform/dialogs/Dialogs.h"
#include "registers/FiltryRejestrow.h"
#include "registers/FormLekarzDodaj.h"
#include "registers/WidokiRejestrow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

TFormBazaLekarzy* FormBazaLekarzy = nullptr;

// The column entries stand in the same order as rejestry::KolumnyLekarzy; a column added, removed
// or moved here needs the same change there.
TFormBazaLekarzy::TFormBazaLekarzy(QWidget* parent)
    : OknoRejestru(
        {
            QStringLiteral("Baza lekarzy, pielęgniarek i położnych"),
            QStringLiteral("Wybierz losobę z listy"),
            QStringLiteral("Czy chcesz usunąć wybranego lekarza?"),
            &TDataModuleFak::ADOQueryLekarze,
            &rejestry::KolumnyLekarzy,
            {
                {QStringLiteral("idl"), QStringLiteral("ID"), {}},
                {QStringLiteral("domyslnySwiad"), QStringLiteral("Domyślny świadcz."), {}},
                {QStringLiteral("kodLekarza"), QStringLiteral("PESEL"), {}},
                {QStringLiteral("nazwa1"), QStringLiteral("Imię i nazwisko"), {}},
                {QStringLiteral("nazwa2"), QStringLiteral("Specjalizacja"), {}},
                {QStringLiteral("numer_umowy"), QStringLiteral("Nr prawa wyk. zawodu"), {}},
                {QStringLiteral("lek_telefon"), QStringLiteral("Numer telefonu"), {}},
            },
            {{0, 50}, {3, 220}},
        },
        parent)
{
    AdvOfficeComboBoxSw = rejestry::PoleFiltru(this);
    AdvOfficeComboBoxKod = rejestry::PoleFiltru(this);
    AdvOfficeComboBoxNazwa = rejestry::PoleFiltru(this);
    AdvOfficeComboBoxNumer = rejestry::PoleFiltru(this);
    auto* filtry = new QHBoxLayout;
    filtry->addWidget(new QLabel(QStringLiteral("Domyślny świadcz.")));
    filtry->addWidget(AdvOfficeComboBoxSw);
    filtry->addWidget(new QLabel(QStringLiteral("PESEL")));
    filtry->addWidget(AdvOfficeComboBoxKod);
    filtry->addWidget(new QLabel(QStringLiteral("Nazwisko")));
    filtry->addWidget(AdvOfficeComboBoxNazwa, 1);
    filtry->addWidget(new QLabel(QStringLiteral("Nr prawa wyk. zawodu")));
    filtry->addWidget(AdvOfficeComboBoxNumer);

    zbudujUklad(filtry, {AdvOfficeComboBoxSw, AdvOfficeComboBoxKod, AdvOfficeComboBoxNazwa, AdvOfficeComboBoxNumer});
}

ZapytanieSQL TFormBazaLekarzy::sql(const QString& sortowanie) const
{
    // FiltrLekarzy is filled by position: numer, swiad, pesel, nazwisko. The boxes stand in
    // another order on screen, and since all four are strings the compiler would not notice a
    // swap.
    return rejestry::SqlLekarzy({AdvOfficeComboBoxNumer->currentText(), AdvOfficeComboBoxSw->currentText(),
                                 AdvOfficeComboBoxKod->currentText(), AdvOfficeComboBoxNazwa->currentText()},
                                sortowanie);
}

void TFormBazaLekarzy::DodajTowar()
{
    EdytujLekarza({.nowy = true, .ukryjDomyslny = true});
}

void TFormBazaLekarzy::EdytujTowar()
{
    // The editor loads the current row of the query, so there must be one.
    if (listaPusta())
        return;
    // Hiding the default provider only removes it from view: its stored value is still loaded and
    // written back on saving.
    EdytujLekarza({.nowy = false, .ukryjDomyslny = true});
}
