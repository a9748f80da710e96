// SPDX-License-Identifier: GPL-3.0-or-later
// A timeline that an export format cannot hold: the message says why and what to use instead.
#pragma once

#include "common/Errors.h"

class EExportRefused : public EVzError {
public:
    using EVzError::EVzError;
};
