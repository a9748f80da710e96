// SPDX-License-Identifier: GPL-3.0-or-later
// Dates typed on the command line. Every command that takes a Calendar Dates value reads it
// here, so each accepts the same spellings: the short date format of the locale and yyyy-mm-dd.
#pragma once

#include <QDate>
#include <QString>

// The date `text` names (surrounding blanks ignored); an invalid date when it names none.
QDate ReadCliDate(const QString& text);

// The short date format and the other spelling, for messages ("dd/mm/yyyy or yyyy-mm-dd").
QString CliDateSpellings();
