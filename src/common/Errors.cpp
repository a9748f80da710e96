// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Errors.h"

// Keeps a UTF-8 copy so what() returns a pointer that lives as long as the exception.
EVzError::EVzError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
