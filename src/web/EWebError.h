// SPDX-License-Identifier: GPL-3.0-or-later
// A failed transfer to or from the Netshelf service: the connection, the time-out, an HTTP error
// status or a refused FTP command. The message never carries an address's query or a password.
#pragma once

#include "common/Errors.h"

class EWebError : public EVzError {
public:
    using EVzError::EVzError;
};
