// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TVezizivuApplication.h"

#include "common/Errors.h"

TVezizivuApplication::TVezizivuApplication(int& argc, char** argv) : QApplication(argc, argv) {}

// Every event delivery passes through here, so an exception thrown by any handler stops at this
// point instead of unwinding out of the event loop.
bool TVezizivuApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const EAbort&) {
        // The event counts as handled; nothing is reported.
        return true;
    } catch (const std::exception& e) {
        if (m_errorHandler)
            m_errorHandler(e);
        // The event is marked handled even after an error. With no handler set, the exception is
        // dropped silently.
        return true;
    }
}
