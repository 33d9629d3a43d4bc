// The rules a drug line must keep to go on a prescription (one drug on an Rpw prescription, five at
// most otherwise, a compounded or psychotropic drug alone, the amounts in words an Rpw needs), and
// the line stored from the editor's fields. The content editor reads its fields and calls these.
#pragma once

#include "data/RekordyRecept.h"

#include <QList>
#include <QString>

// What the content editor's fields hold for one drug.
struct WpisLeku {
    QString nazwa;
    QString dawkowanie;
    QString postac;
    QString dawka;
    QString iloscWOpakowaniu;
    QString jednostkaMiary;
    QString ilosc;
    QString iloscSlownie;       // total amount of substance in words
    QString trescReceptury;
    QString odplatnosc;
    bool receptura = false;     // compounded drug
    bool psychotrop = false;    // the psychotropic box
    bool cito = false;
    bool nieZamieniac = false;
    bool dj = false;            // maximum single dose exceeded, with its words
    QString dawkaJednorazowa;
    bool dd = false;            // maximum daily dose exceeded, with its words
    QString dawkaDobowa;
};

bool CzyRpw(const _ReceptaInfo& recepta);

// The message of the first rule the drug breaks, empty when it may be added (dodawanie) or may
// replace a line of the prescription.
QString BladLeku(const _ReceptaInfo& recepta, const WpisLeku& wpis, bool dodawanie);

// Fills the drug line from the fields: a compounded drug keeps only its composition, amounts in words
// stay only where the prescription needs them. Fields the editor does not show are kept.
void WypelnijLek(_LekInfo& lek, const WpisLeku& wpis, bool rpw);

// The same rules for the lines a template would add together; empty when they may be added.
QString BladSzablonu(const _ReceptaInfo& recepta, const QList<_LekInfo>& nowe);
