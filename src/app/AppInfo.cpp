// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppInfo.h"

#include <QCoreApplication>
#include <cstring>

namespace AppInfo {
QString ProgramName() {
    return QStringLiteral("Vezizivu");
}

QString Version() {
    // VZ_VERSION must be defined by the build as a string literal, since QStringLiteral accepts
    // only a literal.
    return QStringLiteral(VZ_VERSION);
}

QString Licence() {
    // Translated under the "AppInfo" context, so it shows in whatever catalogue
    // InstallTranslations put in place.
    return QCoreApplication::translate("AppInfo", "Vezizivu is free software under the GNU General Public License, version 3 or later "
                          "(GPL-3.0-or-later). It comes with no warranty.");
}

QString Copyright() {
    return QCoreApplication::translate("AppInfo", "Copyright \u00A9 2026 Corvane");
}

QString VersionText(const QString& program) {
    return program + QLatin1Char(' ') + Version() + QLatin1Char('\n') + Copyright() + QLatin1Char('\n') +
           QStringLiteral("License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n");
}

QString UsageText() {
    return QStringLiteral(
        "Usage: vezizivu [FILE.tml]\n"
        "\n"
        "Builds and shows timelines. Opens FILE.tml when one is given; while Vezizivu runs, the\n"
        "running window opens it.\n"
        "\n"
        "Options:\n"
        "  --help       show this text and end\n"
        "  --version    show the version and end\n"
        "\n"
        "Environment:\n"
        "  VZ_SCRIPTED_DIALOGS=1  answer every question with its default and print the messages\n"
        "\n"
        "Settings live in ~/.config/Corvane/, timelines in the \"My Timelines\" folder of the\n"
        "documents folder. vezizivu-cli works on timelines without a window.\n");
}

// Scanning starts at argv[1] and the first matching switch wins: "--version --help" gives Version.
// Null entries and unknown arguments are skipped. A "--" ends the scan, so "-- --help" opens a
// file of that name rather than printing help.
TEarlyRequest EarlyRequest(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == nullptr)
            continue;
        if (std::strcmp(argv[i], "--") == 0)
            break; // what follows are file names
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return TEarlyRequest::Help;
        if (std::strcmp(argv[i], "--version") == 0)
            return TEarlyRequest::Version;
    }
    return TEarlyRequest::None;
}
} // namespace AppInfo
