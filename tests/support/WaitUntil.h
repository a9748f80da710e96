// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting in tests: the events of the test's own loop run until a condition holds, or a generous
// deadline passes and the wait fails with a message that names what did not happen.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

namespace vztest {

// Long enough for a slow sanitizer build on a busy machine; a wait that holds returns at once.
inline constexpr std::chrono::milliseconds kWaitTimeout = std::chrono::seconds(60);

// Runs the event loop until `condition` is true. Use as
//   ASSERT_TRUE(vztest::WaitUntil([&] { return done; }, "the copy is written"));
// On failure the message says "not so after 60 s: the copy is written".
::testing::AssertionResult WaitUntil(const std::function<bool()>& condition,
                                     const std::string& what,
                                     std::chrono::milliseconds timeout = kWaitTimeout);

} // namespace vztest
