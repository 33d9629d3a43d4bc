// The XMZ help dialog and the extraction that shows it when an archive holds no entry.
#include "numberfiles/PomocXMZ.h"

#include "numberfiles/PlikXMZ.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"

#include <QDialog>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

// Builds the dialog without showing it. The label and button are children of the dialog and go
// with it; the caller runs it and may delete it before its parent.
QDialog* UtworzHTMLDialog1(QWidget* rodzic)
{
    auto* d = new QDialog(rodzic);
    d->setObjectName(QStringLiteral("HTMLDialog1"));
    d->setWindowTitle(QStringLiteral("Format XMZ"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    d->setFont(f);
    d->resize(400, 200);
    auto* tekst = new QLabel(d);
    tekst->setTextFormat(Qt::RichText);
    tekst->setWordWrap(true);
    // Without this, a click on the link would only emit a signal and no browser would open.
    tekst->setOpenExternalLinks(true);
    tekst->setText(QStringLiteral(
        "<B>Obsługa  plików z rozszerzeniem XMZ</B><BR><BR>Pliki XMZ są to skompresowane pliki XML. Należy więc "
        "zmienić  rozszerzenie na ZIP i rozpakować do dowolnego folderu i dopiero rozpakowany plik użyć w programie. "
        "Program velsano automatycznie konwertuje pliki XMZ na XML pod warunkiem, że użytkownik zainstalował "
        "bezpłatny program 7-Zip.<BR><BR> Strona programu "
        "<A href=\"https://www.7-zip.org/\">https://www.7-zip.org/</A>"));
    auto* zamknij = new QPushButton(QStringLiteral("Zamknij"), d);
    // Ends the modal loop with 2, which is neither Accepted (1) nor Rejected (0); KonwertujXMZ
    // ignores the result.
    dialogs::connectCommand(zamknij, &QPushButton::clicked, d, [d] { d->done(2); });
    auto* dol = new QHBoxLayout;
    dol->addStretch();
    dol->addWidget(zamknij);
    dol->addStretch();
    auto* uklad = new QVBoxLayout(d);
    uklad->addWidget(tekst, 1);
    uklad->addLayout(dol);
    return d;
}

// A ZipError from the extraction is not caught here and reaches the caller; the help covers only
// the archive without entries.
QString KonwertujXMZ(QWidget* okno, const QString& sciezka)
{
    const QString r = WypakujPlikXML(sciezka);
    if (r.isEmpty()) {
        // Deleted on leaving the block; otherwise each showing would leave a dialog attached to
        // `okno` until that window closes.
        std::unique_ptr<QDialog> pomoc(UtworzHTMLDialog1(okno));
        dialogs::execModal(pomoc.get());
        return {};
    }
    if (!QFileInfo::exists(r))
        return {};
    return r;
}
