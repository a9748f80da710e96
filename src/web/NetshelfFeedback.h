// SPDX-License-Identifier: GPL-3.0-or-later
// Feedback sent to Netshelf: the text the feedback window composes, its file named after the
// local time, and its upload.
#pragma once

#include "web/TNetshelfConfig.h"

#include <QDateTime>
#include <QString>

// The message, CR LF CR LF, "Email: " + e-mail, CR LF, "Name: " + name.
QString FeedbackText(const QString& message, const QString& email, const QString& name);
// "yyyy-mm-dd_hh-nn_ss-zzz.txt" of the local time `when`.
QString FeedbackFileName(const QDateTime& when);
// "Failed to send message, ... Please send to <address>. Thank you."
QString FeedbackFailedText(const QString& supportEmail);
// "Please enter some feedback. ..."
QString FeedbackEmptyText();

// Writes `text` (UTF-8) as FeedbackFileName(when) into a private temporary folder, uploads it
// under that name to the feedback folder and removes the folder again. Throws EWebError when
// no FTP host is configured or the upload fails, EVzError when the file cannot be written.
void SendFeedback(const TNetshelfConfig& config, const QString& text, const QDateTime& when);

inline QString FeedbackFolder() { return QStringLiteral("/var/www/html/main/fbk/uploaded/"); }
