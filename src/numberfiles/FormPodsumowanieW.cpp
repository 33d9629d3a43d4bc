#include "numberfiles/FormPodsumowanieW.h"

#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFormPodsumowanieW* FormPodsumowanieW = nullptr;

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
    for (QLabel* l : {LabelBloczkiLiczba, LabelReceptyLiczba})
        l->setMinimumWidth(60);

    siatka->addWidget(new QLabel(QStringLiteral("Zaznacz bloczki do wydruku"), ogolne), 4, 0, 1, 2);
    CheckListBoxBloczki = new QListWidget(ogolne);
    QFont listy(QStringLiteral("Tahoma"));
    listy.setPixelSize(12);
    CheckListBoxBloczki->setFont(listy);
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
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    dialogs::connectCommand(Button1, &QPushButton::clicked, this, &TFormPodsumowanieW::Button1Click);
    dialogs::connectCommand(Button2, &QPushButton::clicked, this, &TFormPodsumowanieW::Button2Click);
    dialogs::connectCommand(Button3, &QPushButton::clicked, this, &TFormPodsumowanieW::Button3Click);
    dialogs::connectCommand(Button4, &QPushButton::clicked, this, [this] { done(2); });
}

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
    if (wyczysc) {
        CheckListBoxBloczki->clear();
        return;
    }
    auto* pozycja = new QListWidgetItem(QStringLiteral("pula ") + QString::number(numer) + QStringLiteral(" [") +
                                        QString::number(ilosc) + QStringLiteral("] ") + tekst1 +
                                        QStringLiteral(" ") + tekst2);
    pozycja->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    pozycja->setCheckState(Qt::Unchecked);
    CheckListBoxBloczki->addItem(pozycja);
}

bool TFormPodsumowanieW::PozycjaZaznaczona(int n) const
{
    if (n < 1 || n > CheckListBoxBloczki->count())
        return false;
    return CheckListBoxBloczki->item(n - 1)->checkState() == Qt::Checked;
}

void TFormPodsumowanieW::Button1Click()
{
    for (int i = 0; i < CheckListBoxBloczki->count(); ++i)
        CheckListBoxBloczki->item(i)->setCheckState(Qt::Checked);
}

void TFormPodsumowanieW::Button2Click()
{
    for (int i = 0; i < CheckListBoxBloczki->count(); ++i)
        CheckListBoxBloczki->item(i)->setCheckState(Qt::Unchecked);
}

void TFormPodsumowanieW::Button3Click()
{
    int zaznaczone = 0;
    for (int i = 0; i < CheckListBoxBloczki->count(); ++i)
        if (CheckListBoxBloczki->item(i)->checkState() == Qt::Checked)
            ++zaznaczone;
    if (zaznaczone == 0) {
        dialogs::message(QStringLiteral("Należy zazanczyć przynajmniej jedną pozycję!"));
        return;
    }
    done(1);
}

void TFormPodsumowanieW::reject()
{
    done(2);
}
