// `TFormBazaSwiadczeniodawcow`: the register of providers (DANE_JEDNOSTKI) — filter, sort, add, edit,
// delete, mark the default provider, and in pick mode ("Wybierz z listy") return the chosen row
// (result 6); the caller then reads DataModuleFak->ADOQueryJednostki's current row.
#pragma once

#include "registers/OknoRejestru.h"

class TFormBazaSwiadczeniodawcow : public OknoRejestru {
    Q_OBJECT
public:
    explicit TFormBazaSwiadczeniodawcow(QWidget* parent = nullptr);

    void DodajTowar() override;                                     // "Dodaj"
    void EdytujTowar() override;                                    // "Edytuj"
    void AdvGlowButton6Click();                                     // "Ustaw jako domyślny"

    QComboBox* AdvOfficeComboBoxKod = nullptr;    // REGON
    QComboBox* AdvOfficeComboBoxSkrot = nullptr;  // short name
    QComboBox* AdvOfficeComboBoxNazwa = nullptr;  // stamp lines
    QPushButton* AdvGlowButton6 = nullptr;        // "Ustaw jako domyślny"

protected:
    ZapytanieSQL sql(const QString& sortowanie) const override;
};

extern TFormBazaSwiadczeniodawcow* FormBazaSwiadczeniodawcow;
