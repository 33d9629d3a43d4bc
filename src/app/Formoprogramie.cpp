/*
 * Builds a small dialog wholly in its constructor: a picture painted at run time, a rich-text
 * label with a web link, and one button. A click on the link passes its address to the shell
 * helper, while the button and the dialog's own reject path both finish through done with the same
 * result. The global pointer is set and cleared by the code that creates the windows, not here.
 */
#include "app/Formoprogramie.h"

#include "app/AktualizacjaWersji.h"
#include "platform/shell/Shell.h"
#include "platform/dialogs/Commands.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

TFormoprogramie* Formoprogramie = nullptr;

QPixmap ObrazekOProgramie()
{
    QPixmap obraz(200, 132);
    QPainter p(&obraz);
    QLinearGradient tlo(0, 0, 0, 132);
    tlo.setColorAt(0, QColor(0xE8, 0xF1, 0xFA));
    tlo.setColorAt(1, QColor(0xB9, 0xD3, 0xEE));
    // A new pixmap has undefined contents, so the gradient must cover the whole rectangle before
    // the text is drawn.
    p.fillRect(obraz.rect(), tlo);
    p.setPen(QColor(0x1F, 0x4E, 0x79));
    QFont f(QStringLiteral("Tahoma"));
    // Pixels, not points, keep the text size fixed against the picture: its boxes span y 22 to 72
    // and 74 to 114 of 132.
    f.setPixelSize(34);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 22, 200, 50), Qt::AlignCenter, QStringLiteral("Velsano"));
    f.setPixelSize(13);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(0, 74, 200, 40), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("druk recept"));
    p.end();
    return obraz;
}

TFormoprogramie::TFormoprogramie(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("O programie"));
    auto* glowny = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    Image1 = new QLabel(this);
    Image1->setPixmap(ObrazekOProgramie());
    Image1->setFixedSize(200, 132);
    Image1->setAlignment(Qt::AlignTop);
    HTMLabel1 = new QLabel(this);
    HTMLabel1->setTextFormat(Qt::RichText);
    HTMLabel1->setWordWrap(true);
    const QString adres = kStronaDomowa.toString();
    // The address is escaped in both places: a quote in it would otherwise end the href attribute.
    HTMLabel1->setText(QStringLiteral("<b>Program drukuje następujące recepty:</b><ul>"
                                      "<li>recepty kodowane z pliku XML lub XMZ;</li>"
                                      "<li>recepty kodowanych z przedziału (wymagany pierwszy i ostatni numer recepty);</li>"
                                      "<li>recepty niekodowane;</li>"
                                      "<li>recepty zgodne z zaleceniem Naczelnej Rady Lekarskiej;</li>"
                                      "<li>recepty dla lekarzy;</li>"
                                      "<li>recepty dla pielęgniarek i położnych.</li></ul>"
                                      "Strona programu: <a href=\"") +
                       adres.toHtmlEscaped() + QStringLiteral("\">") + adres.toHtmlEscaped() +
                       QStringLiteral("</a>"));
    HTMLabel1->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // QLabel emits linkActivated only while its openExternalLinks is off, which is the default.
    dialogs::connectCommand(HTMLabel1, &QLabel::linkActivated, this, [](const QString& link) { shell::openUrl(QUrl(link)); });
    gora->addWidget(Image1, 0, Qt::AlignTop);
    gora->addWidget(HTMLabel1, 1);
    glowny->addLayout(gora, 1);

    auto* dol = new QHBoxLayout;
    Button4 = new QPushButton(QStringLiteral("Zamknij"), this);
    dol->addStretch(1);
    dol->addWidget(Button4);
    glowny->addLayout(dol);
    dialogs::connectCommand(Button4, &QPushButton::clicked, this, &TFormoprogramie::Button4Click);
    setMinimumWidth(560);
}

void TFormoprogramie::Button4Click()
{
    done(2);
}

// The base version would end with Rejected, which is 0. done hides the window without destroying
// it, so the same instance can be shown again.
void TFormoprogramie::reject()
{
    done(2);
}
