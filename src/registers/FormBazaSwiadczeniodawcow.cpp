/*
 * Sets up the provider register on top of OknoRejestru and adds a button that marks the default
 * provider. The constructor hands the base its texts, query and columns, and sql() turns the
 * filter boxes into the list's select. Editing passes on the key of the current row, and marking
 * the default writes through UstawDomyslnegoSwiadczeniodawce instead of the list's query. The list
 * is therefore refreshed after that write and the row found again by its key.
 */
#include "registers/FormBazaSwiadczeniodawcow.h"

#include "data/DataModuleFak.h"
#include "data/ZapisBazy.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "registers/DaneSwiadczeniodawcy.h"
#include "registers/FiltryRejestrow.h"
#include "registers/FormSwiadczeniodawcaDodaj.h"
#include "registers/WidokiRejestrow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TFormBazaSwiadczeniodawcow* FormBazaSwiadczeniodawcow = nullptr;

// The column entries keep the order of rejestry::KolumnySwiadczeniodawcow. Two of them, `kod` and
// `nazwa1`, also name a function that supplies their text, so what the grid shows there can differ
// from the stored value.
TFormBazaSwiadczeniodawcow::TFormBazaSwiadczeniodawcow(QWidget* parent)
    : OknoRejestru(
        {
            QStringLiteral("Baza świadczeniodawców"),
            QStringLiteral("Wybierz z listy"),
            QStringLiteral("Czy chcesz usunąć wybranego świadczeniodawce?"),
            &TDataModuleFak::ADOQueryJednostki,
            &rejestry::KolumnySwiadczeniodawcow,
            {
                {QStringLiteral("kod"), QStringLiteral("Domyślny"), &TDataModuleFak::ADOQueryJednostkikodGetText},
                {QStringLiteral("umowa"), QStringLiteral("REGON"), {}},
                {QStringLiteral("kod_miejsca"), QStringLiteral("Kod miejsca"), {}},
                {QStringLiteral("nazwa_skrot"), QStringLiteral("Nazwa skrócona"), {}},
                {QStringLiteral("nazwa1"), QStringLiteral("Nazwa świadczeniodawcy"),
                 &TDataModuleFak::ADOQueryJednostkinazwa1GetText},
                {QStringLiteral("logo"), QStringLiteral("Pieczątka"), {}},
            },
            {{0, 60}, {1, 90}, {4, 320}},
        },
        parent)
{
    AdvOfficeComboBoxKod = rejestry::PoleFiltru(this);
    AdvOfficeComboBoxSkrot = rejestry::PoleFiltru(this);
    AdvOfficeComboBoxNazwa = rejestry::PoleFiltru(this);
    auto* filtry = new QHBoxLayout;
    filtry->addWidget(new QLabel(QStringLiteral("REGON")));
    filtry->addWidget(AdvOfficeComboBoxKod);
    filtry->addWidget(new QLabel(QStringLiteral("Nazwa skrócona")));
    filtry->addWidget(AdvOfficeComboBoxSkrot);
    filtry->addWidget(new QLabel(QStringLiteral("Nazwa świadczeniodawcy")));
    filtry->addWidget(AdvOfficeComboBoxNazwa, 1);

    AdvGlowButton6 = new QPushButton(QStringLiteral("Ustaw jako domyślny"));
    dialogs::connectCommand(AdvGlowButton6, &QPushButton::clicked, this, [this] { AdvGlowButton6Click(); });

    zbudujUklad(filtry, {AdvOfficeComboBoxKod, AdvOfficeComboBoxNazwa, AdvOfficeComboBoxSkrot}, {AdvGlowButton6});
}

ZapytanieSQL TFormBazaSwiadczeniodawcow::sql(const QString& sortowanie) const
{
    // Filled by position as regon, nazwa, skrot, which is not the order of the boxes on screen;
    // all three are strings, so a swap would compile.
    return rejestry::SqlSwiadczeniodawcow(
        {AdvOfficeComboBoxKod->currentText(), AdvOfficeComboBoxNazwa->currentText(), AdvOfficeComboBoxSkrot->currentText()},
        sortowanie);
}

void TFormBazaSwiadczeniodawcow::DodajTowar()
{
    EdytujSwiadczeniodawce(EdycjaSwiadczeniodawcy::Nowego());
}

void TFormBazaSwiadczeniodawcow::EdytujTowar()
{
    if (listaPusta())
        return;
    // The row is handed over by its key, so the editor does not have to rely on the list's current
    // row.
    EdytujSwiadczeniodawce(EdycjaSwiadczeniodawcy::Zmiany(zapytanie()->asInteger(QStringLiteral("idj"))));
}

void TFormBazaSwiadczeniodawcow::AdvGlowButton6Click()
{
    const QString wskaz = QStringLiteral("Wskaż świadczeniodawcę, który ma być domyślnym.");
    if (listaPusta()) {
        dialogs::message(wskaz);
        return;
    }
    jet::Dataset& q = DataModuleFak->ADOQueryJednostki;
    // 100 is KodDomyslnegoSwiadczeniodawcy: the row is already the default, so the user is asked
    // to point at another one, just as with an empty list.
    if (q.asString(QStringLiteral("kod")) == QLatin1String("100")) {
        dialogs::message(wskaz);
        return;
    }
    if (!DataModuleFak->PytanieTakNie(QStringLiteral("Czy chcesz zmienić domyślnego świadczeniodawce na [")
                                          + q.asString(QStringLiteral("nazwa_skrot")) + QStringLiteral("]?"),
                                      1))
        return;
    // The key is taken before the write and the refresh, because afterwards the query may stand on
    // a different row.
    const int idj = q.asInteger(QStringLiteral("idj"));
    // Both marks change or neither: a failure must not leave the register without its default.
    QString powod;
    if (!UstawDomyslnegoSwiadczeniodawce(idj, &powod)) {
        dialogs::message(QStringLiteral("Nie udało się zmienić domyślnego świadczeniodawcy. Dane nie zostały zmienione.\n\nPowód: ") +
                         powod + QLatin1Char('.'));
        return;
    }
    // Brings the new marks into the list, as the write went past this query.
    ZmianaFiltru();
    if (!q.isEmpty())
        q.locate(QStringLiteral("idj"), idj); // the user's row stays selected
    dialogs::message(QStringLiteral("Zmieniono domyślnego świadczeniodawcę."));
}
