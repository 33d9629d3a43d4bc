// `TfrmPreview`: the print preview ("Podgląd wydruku"). It shows the pages of a page source one
// at a time, drawing only the page in view when it is shown, zooms, and prints all pages or a
// range chosen in the page-range dialog on the program's current printer.
#pragma once

#include "preview/PokazPodglad.h"

#include <QDialog>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTextDocument;
class ZrodloStron;

// The page control: the current page of a page source at a zoom, drawn on demand.
class TWidokStrony : public QWidget {
    Q_OBJECT
public:
    explicit TWidokStrony(QWidget* parent = nullptr);

    void ustawZrodlo(const ZrodloStron* zrodlo);
    const ZrodloStron* zrodlo() const { return m_zrodlo; }
    int liczbaStron() const;
    int biezacaStrona() const { return m_strona; }   // from 1; 0 without pages
    void idzDoStrony(int strona);
    int zoom() const { return m_zoom; }              // percent; 100 = the paper's real size
    void ustawZoom(int procent);
    // Image pixels per page dot at the present zoom.
    double skala() const;
    // Zoom that fits the page's width (or the whole page) into a viewport of the given size.
    int zoomDlaSzerokosci(const QSize& obszar) const;
    int zoomDlaCalejStrony(const QSize& obszar) const;

    QSize sizeHint() const override;

signals:
    void zoomZmieniony(int procent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize rozmiarNaEkranie(int procent) const;
    const ZrodloStron* m_zrodlo = nullptr;
    int m_strona = 0;
    int m_zoom = 100;
};

class TfrmPreview : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPreview(QWidget* parent = nullptr);

    // The document the preview shows and prints; the preview does not own it.
    void UstawZrodlo(const ZrodloStron* zrodlo);
    // Sets the preview up on an opener's value, shows it modally and lets the value go again.
    WynikPodgladu Pokaz(const Podglad& podglad);

    void UstawWydrukowano(bool wartosc) { wydrukowano = wartosc; }
    bool Wydrukowano() const { return wydrukowano; }
    void UstawSkale();

    void Button1Click();   // "Pierwsza"
    void Button2Click();   // "Poprzednia"
    void Button3Click();   // "Następna"
    void Button4Click();   // "Ostatnia"
    void Button5Click();   // "Drukuj"
    void Button6Click();   // "Drukarka"
    void FormActivate();
    void rvppZoomChanged();

    // Export of the document an opener handed over: PDF, or RTF text in a ".rtf" or ".doc" file.
    void PDFClick();
    // Writes the source document as an A4 PDF, its header on top of every page, a line and
    // "-- Strona %d z %d --" under the text; opens the file when `otworz` is set. False, with
    // the reason shown, when nothing was written.
    bool EksportujPDF(const QString& plik, bool otworz);
    // Hidden test button: as many blank pages as the preview shows, into a file the user names.
    void Button7Click();

    // Page width and whole page, as the zoom box's last two items do.
    void ZoomSzerokoscStrony();
    void ZoomCalaStrona();

    bool zmienDrukarke = false;
    bool wydrukowano = false;
    // Source documents of the export, from the opener's value; not owned. None: nothing to export.
    const QTextDocument* dokumentZrodlowy = nullptr;
    const QTextDocument* naglowekZrodlowy = nullptr;
    // Margins of the export in millimetres (left, top, right, bottom), from the opener's value.
    double marginesLewy = 20, marginesGorny = 20, marginesPrawy = 20, marginesDolny = 20;

    QWidget* Panel1 = nullptr;
    QComboBox* cmb = nullptr;
    QPushButton* Button5 = nullptr;   // "Drukuj"
    QPushButton* Button6 = nullptr;   // "Drukarka"
    QPushButton* PDF = nullptr;       // "PDF"
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button7 = nullptr;   // hidden "PDF"
    QLabel* Label1 = nullptr;         // "%d z %d"
    QScrollArea* obszar = nullptr;
    TWidokStrony* rvpp = nullptr;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void showEvent(QShowEvent* event) override;

private:
    void pokazNumerStrony();
    QList<int> m_strony;   // WynikPodgladu::strony of this showing
};

extern TfrmPreview* frmPreview;
