// SPDX-License-Identifier: GPL-3.0-or-later
// An input the import cannot read or write: the message says what is wrong with the file.
#pragma once

#include "common/Errors.h"

class EImportError : public EVzError {
public:
    using EVzError::EVzError;
};
