// SPDX-License-Identifier: GPL-3.0-or-later
// Timeline files of realistic events (RealisticEvents.h) for the benchmarks of whole documents.
#pragma once

#include <QString>

// Writes a timeline file of `count` realistic events at `path` (replacing one there).
void WriteRealisticTimeline(const QString& path, int count, quint32 seed);
