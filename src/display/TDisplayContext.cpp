// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TDisplayContext.h"

#include "display/TtlEventList.h"

// Reached through the event list part; SetParts must have run first.
TtlBayList& TDisplayContext::Bays() const {
    return m_parts.Events->Bays();
}
