// SPDX-License-Identifier: GPL-3.0-or-later
// A reader of one stream of a compound file (the container of ".xls" workbooks, [MS-CFB]):
// version 3 and 4 headers, the sector allocation table with its DIFAT chain, the directory and
// the mini stream. Everything comes from an untrusted file: every sector number, chain and size
// is checked against the file, and a chain that loops or leaves the file is a damaged file.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The stream of the root storage named `name` (letter case ignored); nothing when the file has
// no such stream. Throws EImportError when the file is not a compound file or is damaged.
std::optional<QByteArray> ReadCompoundStream(const QByteArray& file, const QString& name);
