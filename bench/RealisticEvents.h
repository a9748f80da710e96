// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded generator of realistic timelines for benchmarks: whole-day calendar dates between
// 1900 and 2050, seven in ten events spans of a day to thirty years, ten groups, names of about
// twenty characters and descriptions of about two hundred.
#pragma once

#include <QtGlobal>

class TdtmMain;

// Fills the open event and group tables of `dm` with `count` events made from `seed`.
void FillRealisticEvents(TdtmMain& dm, int count, quint32 seed);
