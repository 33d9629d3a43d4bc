/*
 * Backs a modal chooser with a list model of its own, so an item costs a small record and its text
 * is built only when asked for. A caller sets the summary, empties the list, appends the items,
 * runs the dialog and then reads the ticks back. Callers count items from 1 while the model counts
 * rows from 0, and the window's methods make the shift. The dialog ends with 1 for a confirmed
 * choice and 2 when closed; closing leaves the items and ticks in the model until the list is
 * emptied.
 */
#include "numberfiles/FormPodsumowanieW.h"

#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QAbstractListModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Starts null and the constructor does not set it. The import's chooser callback uses it directly,
// so it must point to a window by then.
TFormPodsumowanieW* FormPodsumowanieW = nullptr;

// One item of the pad chooser.
struct PozycjaBloczka {
    QString tekst1, tekst2; // shared with the caller's texts, not copied
    int numer = 0;
    int ilosc = 0;
    bool zaznaczona = false;
};
// Texts and numbers: half a million items grow by moving their memory, not by a second copy.
Q_DECLARE_TYPEINFO(PozycjaBloczka, Q_RELOCATABLE_TYPE);

// The items of the pad chooser: their parts and ticks, the text made only for the rows shown.
class ListaBloczkow : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    using Pozycja = PozycjaBloczka;

    // A valid parent asks for the children of an item; a flat list has to answer 0 there.
    int rowCount(const QModelIndex& rodzic = {}) const override { return rodzic.isValid() ? 0 : int(m_pozycje.size()); }
    // The same for each row; Qt::ItemIsUserCheckable is what lets a click on the box reach
    // setData().
    Qt::ItemFlags flags(const QModelIndex&) const override
    {
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    }
    QVariant data(const QModelIndex& i, int rola) const override
    {
        if (!i.isValid() || i.row() >= m_pozycje.size())
            return {};
        if (rola == Qt::DisplayRole)
            return tekst(i.row());
        if (rola == Qt::CheckStateRole)
            return m_pozycje.at(i.row()).zaznaczona ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    bool setData(const QModelIndex& i, const QVariant& wartosc, int rola) override
    {
        if (!i.isValid() || rola != Qt::CheckStateRole || i.row() >= m_pozycje.size())
            return false;
        // Qt::Checked is 2, so 0 and 1 (partly checked) both clear the tick.
        m_pozycje[i.row()].zaznaczona = wartosc.toInt() == Qt::Checked;
        emit dataChanged(i, i, {Qt::CheckStateRole});
        return true;
    }

    // The row must exist, as it is not tested here. Number 3, count 100 and first text "A B" give
    // "pula 3 [100] A B ", with a blank at the end when the second text is empty.
    QString tekst(int wiersz) const
    {
        const Pozycja& p = m_pozycje.at(wiersz);
        return QStringLiteral("pula ") + QString::number(p.numer) + QStringLiteral(" [") + QString::number(p.ilosc) +
               QStringLiteral("] ") + p.tekst1 + QLatin1Char(' ') + p.tekst2;
    }
    qsizetype liczba() const { return m_pozycje.size(); }
    bool zaznaczona(qsizetype wiersz) const { return m_pozycje.at(wiersz).zaznaczona; }
    void dodaj(Pozycja p)
    {
        const int wiersz = int(m_pozycje.size());
        // Both ends are inclusive, so one new row is named twice. The call must come before the
        // append, while views still see the old count.
        beginInsertRows({}, wiersz, wiersz);
        m_pozycje.append(std::move(p));
        endInsertRows();
    }
    void wyczysc()
    {
        beginResetModel();
        // The swap hands the buffer to a temporary that frees it at once; clear() could keep the
        // capacity allocated.
        QList<Pozycja>().swap(m_pozycje);
        endResetModel();
    }
    void zaznaczWszystkie(bool zaznaczona)
    {
        // An empty list has no first or last row to name in the signal below.
        if (m_pozycje.isEmpty())
            return;
        for (Pozycja& p : m_pozycje)
            p.zaznaczona = zaznaczona;
        // One signal covers the whole range instead of one for each row.
        emit dataChanged(index(0), index(int(m_pozycje.size()) - 1), {Qt::CheckStateRole});
    }

private:
    QList<Pozycja> m_pozycje;
};

TFormPodsumowanieW::TFormPodsumowanieW(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Informacja o wydruku"));
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPixelSize(11);
    setFont(czcionka);
    resize(858, 516);

    PageControl1 = new QTabWidget(this);
    auto* ogolne = new QWidget;
    PageControl1->addTab(ogolne, QStringLiteral("Ogólne"));
    auto* siatka = new QGridLayout(ogolne);

    auto etykieta = [&](const QString& tekst, int wiersz) {
        auto* l = new QLabel(tekst, ogolne);
        siatka->addWidget(l, wiersz, 0, Qt::AlignLeft | Qt::AlignTop);
    };
    etykieta(QStringLiteral("Świadczeniodawca"), 0);
    LabelLNaz = new QLabel(ogolne);
    LabelLNaz->setWordWrap(true);
    LabelLNaz->setFixedWidth(337);
    LabelLNaz->setMinimumHeight(41);
    LabelLNaz->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont gruba = czcionka;
    gruba.setBold(true);
    LabelLNaz->setFont(gruba);
    siatka->addWidget(LabelLNaz, 0, 1, Qt::AlignLeft | Qt::AlignTop);
    etykieta(QStringLiteral("REGON"), 1);
    LabelLRegon = new QLabel(ogolne);
    LabelLRegon->setFont(gruba);
    siatka->addWidget(LabelLRegon, 1, 1, Qt::AlignLeft);
    etykieta(QStringLiteral("Liczba bloczków"), 2);
    LabelBloczkiLiczba = new QLabel(ogolne);
    LabelBloczkiLiczba->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelBloczkiLiczba->setFont(gruba);
    siatka->addWidget(LabelBloczkiLiczba, 2, 1, Qt::AlignLeft);
    etykieta(QStringLiteral("Liczba recept"), 3);
    LabelReceptyLiczba = new QLabel(ogolne);
    LabelReceptyLiczba->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelReceptyLiczba->setFont(gruba);
    siatka->addWidget(LabelReceptyLiczba, 3, 1, Qt::AlignLeft);
    // The numbers are right-aligned inside labels placed at the left, so an equal minimum width
    // lines up their last digits.
    for (QLabel* l : {LabelBloczkiLiczba, LabelReceptyLiczba})
        l->setMinimumWidth(60);

    siatka->addWidget(new QLabel(QStringLiteral("Zaznacz bloczki do wydruku"), ogolne), 4, 0, 1, 2);
    CheckListBoxBloczki = new QListView(ogolne);
    // A view does not take ownership of its model, so the window is made its parent.
    m_lista = new ListaBloczkow(this);
    CheckListBoxBloczki->setModel(m_lista);
    QFont listy(QStringLiteral("Tahoma"));
    listy.setPixelSize(12);
    CheckListBoxBloczki->setFont(listy);
    // Lets the view measure one row and reuse its size; otherwise laying out would ask for the
    // text of every row.
    CheckListBoxBloczki->setUniformItemSizes(true);
    siatka->addWidget(CheckListBoxBloczki, 5, 0, 1, 3);
    Button1 = new QPushButton(QStringLiteral("+"), ogolne);
    Button2 = new QPushButton(QStringLiteral("-"), ogolne);
    for (QPushButton* b : {Button1, Button2})
        b->setFixedWidth(32);
    auto* plusMinus = new QVBoxLayout;
    plusMinus->addWidget(Button1);
    plusMinus->addWidget(Button2);
    plusMinus->addStretch();
    siatka->addLayout(plusMinus, 5, 3);
    // Spare width goes to column 2 and spare height to row 5, both covered by the list, so the
    // buttons in column 3 stay beside it.
    siatka->setColumnStretch(2, 1);
    siatka->setRowStretch(5, 1);

    Button3 = new QPushButton(QStringLiteral("Wybierz"), this);
    Button4 = new QPushButton(QStringLiteral("Zamknij"), this);
    auto* dol = new QHBoxLayout;
    dol->addStretch();
    dol->addWidget(Button3);
    dol->addWidget(Button4);

    auto* glowny = new QVBoxLayout(this);
    glowny->addWidget(PageControl1);
    glowny->addLayout(dol);
    // Push buttons in a QDialog are auto-default, so Enter would press one. The loop has to run
    // after all four have been created.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    dialogs::connectCommand(Button1, &QPushButton::clicked, this, &TFormPodsumowanieW::Button1Click);
    dialogs::connectCommand(Button2, &QPushButton::clicked, this, &TFormPodsumowanieW::Button2Click);
    dialogs::connectCommand(Button3, &QPushButton::clicked, this, &TFormPodsumowanieW::Button3Click);
    dialogs::connectCommand(Button4, &QPushButton::clicked, this, [this] { done(2); });
}

// The counts are shown as given and are not compared with the items in the list.
void TFormPodsumowanieW::UstawPodsumowanie(const QString& nazwa, const QString& regon, int liczbaBloczkow,
                                           qint64 liczbaRecept)
{
    LabelLNaz->setText(nazwa);
    LabelLRegon->setText(regon);
    LabelBloczkiLiczba->setText(QString::number(liczbaBloczkow));
    LabelReceptyLiczba->setText(QString::number(liczbaRecept));
}

void TFormPodsumowanieW::DodajPozycje(const QString& tekst1, int numer, int ilosc, bool wyczysc, const QString& tekst2)
{
    // Emptying adds nothing, so a refill takes one such call and then one per item; without it the
    // new items would follow the old ones.
    if (wyczysc) {
        m_lista->wyczysc();
        return;
    }
    m_lista->dodaj({tekst1, tekst2, numer, ilosc, false});
}

bool TFormPodsumowanieW::PozycjaZaznaczona(int n) const
{
    // With three items, n from 1 to 3 reads rows 0 to 2, while 0 and 4 give false.
    if (n < 1 || n > m_lista->liczba())
        return false;
    return m_lista->zaznaczona(n - 1);
}

int TFormPodsumowanieW::LiczbaPozycji() const
{
    return int(m_lista->liczba());
}

QString TFormPodsumowanieW::TekstPozycji(int n) const
{
    return n < 1 || n > m_lista->liczba() ? QString() : m_lista->tekst(n - 1);
}

void TFormPodsumowanieW::ZaznaczPozycje(int n, bool zaznaczona)
{
    // An n outside the list gives an invalid index, which setData() refuses, so nothing changes.
    m_lista->setData(m_lista->index(n - 1), zaznaczona ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void TFormPodsumowanieW::Button1Click()
{
    m_lista->zaznaczWszystkie(true);
}

void TFormPodsumowanieW::Button2Click()
{
    m_lista->zaznaczWszystkie(false);
}

// The search stops at the first tick. With none, the message is shown and the window stays open,
// so a result of 1 means at least one item was ticked.
void TFormPodsumowanieW::Button3Click()
{
    bool zaznaczone = false;
    for (qsizetype i = 0; i < m_lista->liczba() && !zaznaczone; ++i)
        zaznaczone = m_lista->zaznaczona(i);
    if (!zaznaczone) {
        dialogs::message(QStringLiteral("Należy zazanczyć przynajmniej jedną pozycję!"));
        return;
    }
    done(1);
}

// Escape and the window's close button arrive here; the base class would end with 0, and this
// gives them the same result as "Zamknij".
void TFormPodsumowanieW::reject()
{
    done(2);
}
