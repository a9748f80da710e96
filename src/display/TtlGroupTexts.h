// SPDX-License-Identifier: GPL-3.0-or-later
// The name and formatting lines of an event's group, held once for the events of the group.
#pragma once

#include <QString>
#include <QStringList>

struct TtlGroupTexts {
    QString Name;
    QStringList Format;
};
