// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's office programs: whether an application is associated with a document type,
// the private folder exported documents are written to, and handing a document to the desktop.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

enum class TOfficeDocument { Workbook, Document };

// The media type of a document kind (.xlsx, .docx).
QString OfficeMimeType(TOfficeDocument kind);
// True when the desktop has an application for the kind (xdg-mime's default application).
bool OfficeAvailable(TOfficeDocument kind);
// Replaces the availability probe (tests); an empty function restores xdg-mime.
void SetOfficeAvailabilityProbe(std::function<bool(const QString& mimeType)> probe);

// The program's private folder for exported documents (mkdtemp, mode 0700, under the temporary
// path), made on first use; with a trailing "/".
QString ExportFolder();
// Writes `bytes` to `path` readable by the user only. Throws EVzError when it cannot.
void WritePrivateFile(const QString& path, const QByteArray& bytes);
// Asks the desktop to open `path` with its application. Throws EVzError when it cannot.
void OpenWithDesktop(const QString& path);
// Replaces what opening a document does (tests); an empty function restores the desktop.
void SetDesktopOpener(std::function<bool(const QString& path)> opener);
