// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the application-wide error handler, and what the user is told before it.
#pragma once

#include <QString>

#include <exception>

// What the user is told of `error` in the program's own words: an EUserMessage is shown as it
// is (true: nothing more to report); a refused post shows its notice ("That record already
// exists.") before its report (false).
bool ShowUserMessage(const std::exception& error);

// The text shown for a failure no other code handled: the password text for a write refused by
// a locked (password-protected) table, otherwise "There has been a problem." with the message.
QString ErrorReportText(const std::exception& error);

QString PasswordProtectedText();
QString ProblemText(const QString& message);
