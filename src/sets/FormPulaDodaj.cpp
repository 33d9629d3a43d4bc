// The number-pool editor.
#include "sets/FormPulaDodaj.h"

#include "data/DataModuleFak.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "data/NumeryRecepty.h"
#include "data/ZapisBazy.h"
#include "sets/PulaNumerow.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Edits one number pool held in D_PULE: its first and last number, the number used last and
// whether it is active. NowaPulaProfilu starts an empty pool for a profile and OtworzPule loads a
// stored one; either must run before the save, because they set NowaPula, which picks insert or
// update and the lower limit for stepping back. The edit fields hold the working state: pula()
// builds a pool object from them, PrzeliczPule derives the counts and button states from it, and
// the step buttons write a new last used number back. Nothing reaches the database until
// Button3Click, which checks the numbers and queries the table again first.
TFormPulaDodaj* FormPulaDodaj = nullptr;

namespace {

// The validator also accepts fewer than 22 digits, so that a number can be typed digit by digit. A
// short number can therefore stay in the field, and Button3Click has to check the length itself.
QLineEdit* poleNumeru(QWidget* rodzic)
{
    auto* e = new QLineEdit(rodzic);
    e->setMaxLength(22);
    // Wide enough for 22 digits in the current font, with 16 pixels to spare for the frame and
    // margins.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(22, QLatin1Char('0'))) + 16);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,22}")), e));
    return e;
}

QLineEdit* poleTylkoDoOdczytu(QWidget* rodzic)
{
    auto* e = new QLineEdit(rodzic);
    e->setReadOnly(true);
    return e;
}

} // namespace

TFormPulaDodaj::TFormPulaDodaj(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dane puli numerów"));
    auto* zakladki = new QTabWidget(this);
    auto* strona = new QWidget(zakladki);
    zakladki->addTab(strona, QStringLiteral("Ogólne"));

    AdvEditNazwaNumer1 = poleNumeru(strona);
    AdvEditNazwaNumerO = poleNumeru(strona);
    AdvEditLiczbaRecept = poleTylkoDoOdczytu(strona);
    AdvEditLiczbaDoWydruku = poleTylkoDoOdczytu(strona);
    AdvEditNumerB = poleTylkoDoOdczytu(strona);
    AdvEditNumerB->setMinimumWidth(AdvEditNumerB->fontMetrics().horizontalAdvance(QString(22, QLatin1Char('0'))) + 16);
    AdvEditDataWpr = poleTylkoDoOdczytu(strona);
    AdvOfficeCheckBoxAktywna = new QCheckBox(QStringLiteral("Pula aktywna"), strona);
    AdvOfficeCheckBoxAktywna->setChecked(true);
    SpeedButtonPrev = new QToolButton(strona);
    SpeedButtonPrev->setText(QStringLiteral("<"));
    SpeedButtonNext = new QToolButton(strona);
    SpeedButtonNext->setText(QStringLiteral(">"));
    SpeedButton1 = new QToolButton(strona);
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    SpeedButton1->setVisible(false);

    auto* numerB = new QHBoxLayout;
    numerB->addWidget(AdvEditNumerB, 1);
    numerB->addWidget(SpeedButtonPrev);
    numerB->addWidget(SpeedButtonNext);
    auto* pierwszy = new QHBoxLayout;
    pierwszy->addWidget(AdvEditNazwaNumer1, 1);
    pierwszy->addWidget(SpeedButton1);

    auto* formularz = new QFormLayout(strona);
    formularz->addRow(QStringLiteral("Numer pierwszej recepty"), pierwszy);
    formularz->addRow(QStringLiteral("Numer ostatniej recepty"), AdvEditNazwaNumerO);
    formularz->addRow(QStringLiteral("Liczba recept"), AdvEditLiczbaRecept);
    formularz->addRow(QStringLiteral("Liczba do wydruku"), AdvEditLiczbaDoWydruku);
    formularz->addRow(QStringLiteral("Ostatnio użyty numer"), numerB);
    formularz->addRow(QStringLiteral("Data wstawienia"), AdvEditDataWpr);
    formularz->addRow(QString(), AdvOfficeCheckBoxAktywna);

    Button3 = new QPushButton(QStringLiteral("Zapisz"), this);
    Button4 = new QPushButton(QStringLiteral("Zamknij"), this);
    // Push buttons in a QDialog are auto-default, so Enter in a number field could otherwise press
    // one of these two.
    Button3->setAutoDefault(false);
    Button4->setAutoDefault(false);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(Button3);
    przyciski->addWidget(Button4);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(zakladki);
    uklad->addLayout(przyciski);

    // Both ends of the pool share one handler, since either changes the counts. AdvEditNumerB has
    // no such connection: code that sets it must call PrzeliczPule itself.
    connect(AdvEditNazwaNumer1, &QLineEdit::textChanged, this, [this] { AdvEditNazwaNumer1Change(); });
    connect(AdvEditNazwaNumerO, &QLineEdit::textChanged, this, [this] { AdvEditNazwaNumer1Change(); });
    dialogs::connectCommand(SpeedButtonNext, &QToolButton::clicked, this, [this] { SpeedButtonNextClick(); });
    dialogs::connectCommand(SpeedButtonPrev, &QToolButton::clicked, this, [this] { SpeedButtonPrevClick(); });
    dialogs::connectCommand(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    dialogs::connectCommand(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // Closes with result 2, which differs from both QDialog::Accepted (1) and QDialog::Rejected
    // (0).
    dialogs::connectCommand(Button4, &QPushButton::clicked, this, [this] { done(2); });
    // Sets the counts and buttons for the still empty fields, as no textChanged signal has come
    // yet.
    PrzeliczPule();
}

// Resets everything an earlier OtworzPule may have left, so one window can serve several pools.
// The id -1 stands for a pool without a row yet.
void TFormPulaDodaj::NowaPulaProfilu(int idProfilu)
{
    NowaPula = true;
    IdProfilu = idProfilu;
    NumerBZapisany.clear();
    ListaNumerow.clear();
    m_idPuli = -1;
    AdvEditNumerB->clear();
    AdvEditDataWpr->clear();
    AdvOfficeCheckBoxAktywna->setChecked(true);
    AdvEditNazwaNumer1->clear();
    AdvEditNazwaNumerO->clear();
    PrzeliczPule();
}

// Returns false without touching the form when the data module is absent, the query fails or no
// row has this id; all of these are tested before the first assignment.
bool TFormPulaDodaj::OtworzPule(int idpuli)
{
    if (!DataModuleFak || !DataModuleFak->WykonajSQL(QStringLiteral("select * from D_PULE where idpuli=:id"), true,
                                                     {{QStringLiteral(":id"), idpuli}}) ||
        DataModuleFak->ADOQuery.isEmpty())
        return false;
    const jet::Dataset& q = DataModuleFak->ADOQuery;
    NowaPula = false;
    m_idPuli = idpuli;
    IdProfilu = q.asInteger(QStringLiteral("id_profil"));
    // Kept apart from the field, which the step buttons change: this is the lower limit for
    // SpeedButtonPrev.
    NumerBZapisany = q.asString(QStringLiteral("numerB"));
    ListaNumerow = TekstPrzecinkowyNaListe(q.asString(QStringLiteral("REC_LISTA")));
    const QDateTime data = q.asDateTime(QStringLiteral("data"));
    AdvEditDataWpr->setText(data.isValid() ? data.toString(QStringLiteral("dd-MM-yyyy")) : QString());
    AdvOfficeCheckBoxAktywna->setChecked(q.asBoolean(QStringLiteral("aktywna")));
    AdvEditNumerB->setText(NumerBZapisany);
    const QString pierwszy = q.asString(QStringLiteral("numerP"));
    const QString ostatni = q.asString(QStringLiteral("numerO"));
    AdvEditNazwaNumer1->setText(pierwszy);
    AdvEditNazwaNumerO->setText(ostatni);
    // Setting the two ends above recalculates only if their text changes, and the first of them
    // does so while the other end is still the previous pool's. This call leaves the counts right
    // in either case.
    PrzeliczPule();
    return true;
}

// Returns a separate object, so stepping it changes nothing on screen until the caller copies
// numerB back. The list is added afterwards because the constructor takes just the three numbers.
_PulaNumerow TFormPulaDodaj::pula() const
{
    _PulaNumerow p(AdvEditNazwaNumer1->text(), AdvEditNazwaNumerO->text(), AdvEditNumerB->text());
    p.ListaNumerow = ListaNumerow;
    return p;
}

void TFormPulaDodaj::AdvEditNazwaNumer1Change()
{
    PrzeliczPule();
}

// Works from the current texts, so it can be called at any time, even with half-typed numbers.
void TFormPulaDodaj::PrzeliczPule()
{
    const _PulaNumerow p = pula();
    AdvEditLiczbaRecept->setText(p.IloscNumerow());
    AdvEditLiczbaDoWydruku->setText(p.PozostaloNumerow());
    const QString uzyty = AdvEditNumerB->text();
    SpeedButtonNext->setEnabled(uzyty != AdvEditNazwaNumerO->text());
    // A new pool can step back as far as its first number, a stored one as far as the number it
    // was loaded with. For example, a stored pool opened at number A has this button disabled;
    // after one step forward it is enabled, and back at A it is disabled again.
    SpeedButtonPrev->setEnabled(NowaPula ? uzyty != AdvEditNazwaNumer1->text() : uzyty != NumerBZapisany);
}

// The field changes only if Nastepny succeeds; otherwise the number shown stays.
void TFormPulaDodaj::SpeedButtonNextClick()
{
    _PulaNumerow p = pula();
    if (p.Nastepny())
        AdvEditNumerB->setText(p.numerB);
    PrzeliczPule();
}

void TFormPulaDodaj::SpeedButtonPrevClick()
{
    // A stored pool does not go back past the number it had used already.
    if (!NowaPula && AdvEditNumerB->text() == NumerBZapisany)
        return;
    _PulaNumerow p = pula();
    if (p.Poprzedni())
        AdvEditNumerB->setText(p.numerB);
    PrzeliczPule();
}

// Completes a number typed without its check digit: 21 digits become 22. Any other length is left
// alone, so a second click does not add another digit. setText then triggers the recalculation.
void TFormPulaDodaj::SpeedButton1Click()
{
    for (QLineEdit* e : {AdvEditNazwaNumer1, AdvEditNazwaNumerO}) {
        const QString t = e->text();
        if (t.size() == 21)
            e->setText(t + CyfraKontrolnaRecepty(t));
    }
}

// Checks run from the cheapest to the database query, and each failed one returns before anything
// is written.
void TFormPulaDodaj::Button3Click()
{
    const QString pierwszy = AdvEditNazwaNumer1->text();
    const QString ostatni = AdvEditNazwaNumerO->text();
    if (pierwszy.size() != 22) {
        dialogs::message(QStringLiteral("Numer pierwszej recepty musi zawierać 22 cyfry!"));
        return;
    }
    if (ostatni.size() != 22) {
        dialogs::message(QStringLiteral("Numer ostatniej recepty musi zawierać 22 cyfry!"));
        return;
    }
    // Two 22-digit numbers may still not form a pool; IloscNumerow reports that as "?", the same
    // text the count field shows.
    if (pula().IloscNumerow() == QLatin1String("?")) {
        dialogs::message(QStringLiteral("Błędne numery recept!"));
        return;
    }
    if (!DataModuleFak)
        return;
    TDataModuleFak& dm = *DataModuleFak;
    jet::Dataset& q = dm.ADOQuery;
    bool wczytano = false;
    // A new pool looks for a row that already has either end, so sharing just the first or just
    // the last number is enough to refuse it. A stored pool must find its own row again, because
    // q.edit() below works on the current row of the data module's query, which may have run
    // something else since OtworzPule.
    if (NowaPula)
        wczytano = dm.WykonajSQL(QStringLiteral("select * from D_PULE where numerP = :p or numerO = :o"), true,
                                 {{QStringLiteral(":p"), pierwszy}, {QStringLiteral(":o"), ostatni}});
    else
        wczytano = dm.WykonajSQL(QStringLiteral("select * from D_PULE where idpuli=:id"), true,
                                 {{QStringLiteral(":id"), m_idPuli}}) &&
                   !q.isEmpty();
    if (!wczytano) {
        dialogs::message(QStringLiteral("Nie można zapisać puli numerów w bazie danych!"));
        return;
    }
    if (NowaPula && !q.isEmpty()) {
        dialogs::message(QStringLiteral("Pula o numerze: ") + pierwszy + QStringLiteral(" - ") + ostatni +
                         QStringLiteral(" jest już w bazie danych!"));
        return;
    }
    try {
        // The profile, both ends and the insertion date are written only with a new row. For a
        // stored pool the save changes just numerB and aktywna.
        if (NowaPula) {
            q.insert();
            q.setValue(QStringLiteral("id_profil"), IdProfilu);
            q.setValue(QStringLiteral("numerP"), pierwszy);
            q.setValue(QStringLiteral("numerO"), ostatni);
            q.setValue(QStringLiteral("data"), QDateTime::currentDateTime());
        } else {
            q.edit();
        }
        q.setValue(QStringLiteral("numerB"), AdvEditNumerB->text());
        q.setValue(QStringLiteral("aktywna"), AdvOfficeCheckBoxAktywna->isChecked());
        q.post();
    } catch (const jet::DatabaseError& e) {
        // Drops the pending insert or edit, so the shared dataset is not left in the middle of a
        // change for its next user.
        q.cancel();
        dialogs::message(QStringLiteral("Nie można zapisać puli numerów w bazie danych!\n\n") + PowodDoKomunikatu(e.text()));
    }
}
