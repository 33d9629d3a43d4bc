// The data file's schema: the ordered list of create and alter statements that turns an empty
// file into a complete one and brings an older one up to date (each statement may fail harmlessly).
#pragma once

#include <QList>
#include <QStringList>

// The 62 statements in execution order (index 0 is statement 1).
const QStringList& ListaPolecenSchematu();

// The probe run on every connection; when it fails the list above is run.
inline const char* const ZapytanieSprawdzajaceSchemat = "select * from eskierowania where id_pacjent=-1234";

// Indexes that keep the set and patient tables fast as they grow (the duplicate test looks sets
// up by their first and last numbers; the set list reads the newest first; the patient import
// looks patients up by PESEL or by name). Part of every new file; added to an existing file when missing.
const QStringList& IndeksyBazy();

// A structure the data file keeps for itself (plain SQLite, not Jet): the names its parts have in
// sqlite_master, and the statements that (re)make it whole, existing rows included.
struct ObiektBazy {
    QStringList nazwy;
    QStringList polecenia;
};
// Part of every new file; made again in an existing file when any of its parts is missing.
const QList<ObiektBazy>& ObiektyBazy();

// The fourteen tables of a data file.
const QStringList& TabeleBazy();
