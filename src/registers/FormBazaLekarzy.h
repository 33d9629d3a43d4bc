// `TFormBazaLekarzy`: the register of prescribers (LEKARZE) — filter, sort, add, edit, delete,
// and in pick mode ("Wybierz losobę z listy") return the chosen row (result 6); the caller then
// reads DataModuleFak->ADOQueryLekarze's current row.
#pragma once

#include "registers/OknoRejestru.h"

class TFormBazaLekarzy : public OknoRejestru {
    Q_OBJECT
public:
    explicit TFormBazaLekarzy(QWidget* parent = nullptr);

    void DodajTowar() override;                                     // "Dodaj"
    void EdytujTowar() override;                                    // "Edytuj"

    QComboBox* AdvOfficeComboBoxSw = nullptr;     // default provider
    QComboBox* AdvOfficeComboBoxKod = nullptr;    // PESEL
    QComboBox* AdvOfficeComboBoxNazwa = nullptr;  // name
    QComboBox* AdvOfficeComboBoxNumer = nullptr;  // PWZ number

protected:
    ZapytanieSQL sql(const QString& sortowanie) const override;
};

extern TFormBazaLekarzy* FormBazaLekarzy;
