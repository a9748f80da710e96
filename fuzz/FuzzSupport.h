// SPDX-License-Identifier: GPL-3.0-or-later
// Shared ground of the fuzz targets. Each target is one file that defines the libFuzzer entry
//   extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
// and is built twice from the same source: with clang's libFuzzer (VZ_FUZZ=ON, scripts/fuzz.sh)
// and, in every build, with ReplayMain.cpp, which runs saved inputs through the same function
// (the replay tests run every file under tests/data/fuzz/<target>/).
//
// LLVMFuzzerInitialize (FuzzSupport.cpp) prepares the process once: headless Qt, English
// (United Kingdom), private HOME, XDG and temporary folders, and dialogs that answer every
// question with its default and print nothing.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// The input as bytes (no copy is kept by the caller).
QByteArray FuzzBytes(const uint8_t* data, size_t size);
// The input as text: UTF-8, invalid sequences replaced.
QString FuzzText(const uint8_t* data, size_t size);

// A private folder for one input, removed with everything in it afterwards.
class TFuzzFolder {
public:
    TFuzzFolder();
    QString Path() const { return m_dir.path() + QLatin1Char('/'); }
    // Writes `bytes` into the folder as `name`; returns the full path.
    QString Write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
};

class TScriptedDialogs;
// The dialogs every target runs under; a target that shows messages clears them per input.
TScriptedDialogs& FuzzDialogs();

// Stops the run with a report when a property the target checks does not hold, so libFuzzer
// (and the replay) treat it like a crash and keep the input.
[[noreturn]] void FuzzFailure(const char* what);
#define VZ_FUZZ_CHECK(condition)                                                                  \
    do {                                                                                           \
        if (!(condition))                                                                          \
            FuzzFailure(#condition);                                                               \
    } while (false)

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
