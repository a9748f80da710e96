// What the program says about itself: in the About box and on `vezizivu --version` and `--help`.
#pragma once

#include <QString>

namespace AppInfo {
QString ProgramName();
QString Version();
QString Licence();
QString Copyright();
// One line: name and version.
QString VersionLine();
// The usage text of `vezizivu --help`.
QString UsageText();
// What a command line asks of the program before any window: print a text and end.
enum class TEarlyRequest { None, Version, Help };
TEarlyRequest EarlyRequest(int argc, const char* const* argv);
} // namespace AppInfo
