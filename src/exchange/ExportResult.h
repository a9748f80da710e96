// SPDX-License-Identifier: GPL-3.0-or-later
// An exported file's bytes and what became of the events.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class TExportResult {
public:
    QByteArray Bytes;
    int Written = 0; // events written

    // Counts an event the format cannot hold, for `reason` ("without a start date").
    void LeaveOut(const QString& reason);
    int LeftOut() const;
    // One sentence per reason: "2 events without a start date were left out."
    QStringList Notes() const;
    // "12 events exported."
    QString WrittenText() const;
    // WrittenText followed by the notes, one a line.
    QString Summary() const;

private:
    std::vector<std::pair<QString, int>> m_leftOut; // reason, count; in the order first met
};
