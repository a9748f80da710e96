// SPDX-License-Identifier: GPL-3.0-or-later
// vezizivu-cli run as a separate process, with its status and output.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace vztest {
struct TRun {
    int Status = -1;
    QString Out;
    QString Err;
};

inline TRun Cli(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "en_GB.UTF-8");
    env.insert("LANG", "en_GB.UTF-8");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VZ_CLI_PATH), args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}
} // namespace vztest

using vztest::Cli;
using vztest::TRun;
