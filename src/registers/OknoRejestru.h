// `OknoRejestru`: what the provider and prescriber lists have in common — the grid over one of the
// data module's register queries, the sort by a header click, the refresh from the filter boxes,
// the pick mode and the add / edit / delete buttons. Each list supplies its texts, columns, filter
// boxes, SQL and editor.
#pragma once

#include "data/WarunekSQL.h"
#include "platform/jet/DatasetModel.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QTableView;
class TDataModuleFak;
namespace jet { class Dataset; }

class OknoRejestru : public QDialog {
    Q_OBJECT
public:
    // Result code of a pick; the caller then reads the register query's current row.
    static constexpr int WynikWybrano = 6;

    // Every opener calls this before showing the window; shows the pick button only when on.
    void UstawTrybWyboru(bool wybor);
    bool TrybWyboru() const { return m_trybWyboru; }

    // Rebuilds and reopens the register query from the filter boxes and the sort order. False when
    // the database refused the statement (the user was told).
    bool ZmianaFiltru();
    // The ORDER BY part in force (" order by ..."), empty for the default order.
    QString Sortowanie() const { return m_sortowanie; }

    void FormActivate();
    void AdvOfficeComboBoxNazwaKeyDown(int key);
    void AdvGlowButton5Click();                                     // "Usuń filtr"
    // Header click on the grid's column `kolumna` (0 = the first data column, "Domyślny" / "ID").
    void DBAdvGridNabywcyClickSort(int kolumna, bool malejaco);
    virtual void DodajTowar() = 0;                                  // "Dodaj"
    virtual void EdytujTowar() = 0;                                 // "Edytuj"
    void UsunTowarZListy();                                         // "Usuń"
    void DBAdvGridNabywcyDblClick();                                // double click, the pick button

    QPushButton* AdvGlowButton5 = nullptr;        // "Usuń filtr"
    QTableView* DBAdvGridNabywcy = nullptr;
    jet::DatasetModel* Model = nullptr;
    QPushButton* AdvGlowButton1 = nullptr;        // "Dodaj"
    QPushButton* AdvGlowButton3 = nullptr;        // "Edytuj"
    QPushButton* AdvGlowButton4 = nullptr;        // "Usuń"
    QPushButton* AdvGlowButton2 = nullptr;        // the pick button

protected:
    struct Opis {
        QString tytul;        // window title
        QString tekstWyboru;  // caption of the pick button
        QString pytanieUsun;  // asked before the current row is deleted
        jet::Dataset TDataModuleFak::*zapytanie = nullptr;  // the register query of the data module
        const QStringList& (*polaSortowania)() = nullptr;   // the field behind each grid column
        QVector<jet::DatasetModel::Column> kolumny;
        QList<QPair<int, int>> szerokosci;  // (column, width)
    };
    OknoRejestru(Opis opis, QWidget* parent);

    // The derived window calls this last, once its filter boxes exist: the filter row (with
    // "Usuń filtr" appended), the grid and the buttons (`dodatkowe` after the pick button) go
    // into the window in that order, which is also the tab order; then the model is attached.
    // `pola` are the boxes "Usuń filtr" empties.
    void zbudujUklad(QHBoxLayout* filtry, const QList<QComboBox*>& pola, const QList<QPushButton*>& dodatkowe = {});
    // The select for the current filter boxes and `sortowanie` (empty: the default order).
    virtual ZapytanieSQL sql(const QString& sortowanie) const = 0;
    // The register query, or null without a data module.
    jet::Dataset* zapytanie() const;
    bool listaPusta() const;

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void podlaczModel();

    Opis m_opis;
    QList<QComboBox*> m_polaFiltru;
    bool m_trybWyboru = false;
    QString m_sortowanie;
};
