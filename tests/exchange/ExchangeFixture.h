// SPDX-License-Identifier: GPL-3.0-or-later
// The display fixture with what the export tests add: event fields set by SQL, a Python reader
// for the documents, and the picture of a page turned into pixels.
#pragma once

#include "display/DisplayFixture.h"

#include <QJsonDocument>
#include <QProcess>
#include <QVariantMap>

class ExchangeFixture : public DisplayFixture {
protected:
    // Sets fields of an event record (names as in the table).
    void SetFields(int id, const QVariantMap& fields) {
        for (auto it = fields.begin(); it != fields.end(); ++it)
            dm.ffDB.Execute(QStringLiteral("UPDATE Event SET \"%1\" = ?1 WHERE ID = ?2").arg(it.key()),
                            {it.value(), id});
    }

    // Runs `script` with the Debian Python (which has openpyxl and python-docx) on `path`; the
    // script prints JSON, which is returned.
    static QJsonDocument PythonReads(const QString& script, const QString& path) {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            ADD_FAILURE() << "python: " << p.readAllStandardError().toStdString();
            return {};
        }
        return QJsonDocument::fromJson(p.readAllStandardOutput());
    }
};
