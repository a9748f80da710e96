// SPDX-License-Identifier: GPL-3.0-or-later
// Empty event and group tables in a private folder of their own (mode 0700), removed with it.
#pragma once

#include "storage/PrivateFolders.h"

#include <QString>

class TBenchTables {
public:
    TBenchTables();
    // With a trailing "/".
    const QString& Folder() const { return m_folder.Path(); }

private:
    TScopedPrivateFolder m_folder;
};
