// SPDX-License-Identifier: GPL-3.0-or-later
// Every test executable runs headless, in English (United Kingdom), with its own HOME, XDG
// folders and temporary folder, so no test touches the user's files or settings.
#include "support/PrivateUserFolders.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/vz-test-XXXXXX"));
    if (!root.isValid())
        return 3;
    const QString base = root.path();
    vztest::UsePrivateUserFolders(base);

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    QApplication::setApplicationName(QStringLiteral("VezizivuTest"));
    return RUN_ALL_TESTS();
}
