// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace vztest {

::testing::AssertionResult WaitUntil(const std::function<bool()>& condition,
                                     const std::string& what, std::chrono::milliseconds timeout) {
    // The wake-up timer lets the loop look at conditions that no event announces (a file another
    // process writes) without spinning.
    QTimer wake;
    wake.start(10);
    const QDeadlineTimer deadline(timeout);
    while (!condition()) {
        if (deadline.hasExpired())
            return ::testing::AssertionFailure()
                   << "not so after " << std::chrono::duration<double>(timeout).count()
                   << " s: " << what;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return ::testing::AssertionSuccess();
}

} // namespace vztest
