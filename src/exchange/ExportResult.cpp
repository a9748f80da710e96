// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ExportResult.h"

#include <QCoreApplication>
#include <QLocale>

void TExportResult::LeaveOut(const QString& reason) {
    // Reasons are matched by exact text and kept in the order first met. LeaveOut("a"),
    // LeaveOut("b"), LeaveOut("a") gives [("a", 2), ("b", 1)], and LeftOut then returns 3.
    for (auto& [text, count] : m_leftOut)
        if (text == reason) {
            ++count;
            return;
        }
    m_leftOut.emplace_back(reason, 1);
}

int TExportResult::LeftOut() const {
    int n = 0;
    for (const auto& entry : m_leftOut)
        n += entry.second;
    return n;
}

QStringList TExportResult::Notes() const {
    QStringList notes;
    for (const auto& [reason, count] : m_leftOut)
        notes << (count == 1
                      ? QCoreApplication::translate("ExportResult", "1 event %1 was left out.")
                            .arg(reason)
                      : QCoreApplication::translate("ExportResult", "%1 events %2 were left out.")
                            .arg(QLocale().toString(count), reason));
    return notes;
}

QString TExportResult::WrittenText() const {
    return Written == 1 ? QCoreApplication::translate("ExportResult", "1 event exported.")
                        : QCoreApplication::translate("ExportResult", "%1 events exported.")
                              .arg(QLocale().toString(Written));
}

QString TExportResult::Summary() const {
    // The exported line always comes first, even when Written is 0 and there are no notes.
    QStringList lines{WrittenText()};
    lines << Notes();
    return lines.join(QLatin1Char('\n'));
}
