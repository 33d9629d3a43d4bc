// What is checked and added when a data file opens: whether it has every table and column a new
// file has, and the indexes, structures and date forms an older file lacks.
#pragma once

#include "platform/jet/JetDatabase.h"

#include <QString>

// False when a table lacks a column a new file has (`brak` then names them), or when the pattern
// of a new file could not be made.
bool SchematPlikuKompletny(jet::Database& baza, QString& brak);

// Adds the missing indexes and structures and writes dates kept without their time of day out in
// full, in one transaction: the driver's text when that failed (the file then stays as it was and
// still reads, only slower), "" otherwise.
QString UzupelnijPlikDanych(jet::Database& baza);
