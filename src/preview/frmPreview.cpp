#include "preview/frmPreview.h"

TfrmPreview* frmPreview = nullptr;

TfrmPreview::TfrmPreview(QWidget* parent)
    : QDialog(parent)
{
}
