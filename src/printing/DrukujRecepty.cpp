#include "printing/DrukujRecepty.h"

#include "platform/dialogs/Dialogs.h"
#include "preview/frmPreview.h"
#include "printing/FormPrzelew.h"

#include <QPushButton>

bool DrukujRecepty(TFormPrzelew& host, int naStronie, bool rpwWeterynaryjne, bool pokwitowanieOdbioru)
{
    host.UlozStrony(naStronie, rpwWeterynaryjne, pokwitowanieOdbioru);
    frmPreview->UstawWydrukowano(false);
    frmPreview->PDF->setVisible(false);
    frmPreview->Button6->setVisible(false);
    if (host.iloscStron() == 0)
        return false;
    frmPreview->UstawZrodlo(&host);
    frmPreview->rvpp->ustawZoom(100);
    frmPreview->Button1Click();
    dialogs::execModal(frmPreview);
    return frmPreview->Wydrukowano();
}
