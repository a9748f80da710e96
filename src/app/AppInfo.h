// SPDX-License-Identifier: GPL-3.0-or-later
// What the programs say about themselves: in the About box, on `vezizivu --version` and `--help`
// and on `vezizivu-cli --version`.
#pragma once

#include <QString>

namespace AppInfo {
QString ProgramName();
QString Version();
QString Licence();
QString Copyright();
// What `PROGRAM --version` prints: its name and version, the copyright and the licence.
QString VersionText(const QString& program);
// The usage text of `vezizivu --help`.
QString UsageText();
// What a command line asks of the program before any window: print a text and end.
enum class TEarlyRequest { None, Version, Help };
TEarlyRequest EarlyRequest(int argc, const char* const* argv);
} // namespace AppInfo
