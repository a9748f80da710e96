// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks run headless in English (United Kingdom), with their own temporary folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    // Set before the QApplication is made, so Qt uses the offscreen platform and needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/vz-bench-XXXXXX"));
    if (!root.isValid())
        return 3;
    // Temporary and settings paths all point into the private folder, which is removed when `root`
    // goes out of scope at the end of main.
    qputenv("TMPDIR", root.path().toLocal8Bit());
    qputenv("TEMP", root.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.path().toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QApplication app(argc, argv);
    // Runs after QApplication has taken its own arguments, so only benchmark flags are left to
    // check.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
