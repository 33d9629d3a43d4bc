// A titled group of radio buttons with an item index, as the print windows use them: one item
// chosen at a time, `clicked` when the user (or setItemIndex from code) changes the choice.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

class TGrupaOpcji : public QGroupBox {
    Q_OBJECT
public:
    TGrupaOpcji(const QString& tytul, const QStringList& pozycje, int wybrana, QWidget* parent = nullptr);

    int itemIndex() const;
    // Chooses an item (-1: none); emits clicked() when the choice changes.
    void setItemIndex(int indeks);
    int count() const;
    QString itemText(int indeks) const;

signals:
    void clicked();

private:
    QButtonGroup* m_grupa;
};
