// SPDX-License-Identifier: GPL-3.0-or-later
// Saved timelines for the tests and the gallery, made through the document as "Save As" makes them.
#pragma once

#include "storage/DisplaySettings.h"

#include <QString>

#include <functional>

// Makes a saved timeline at `path` with `events` events ("Event 1", "Event 2", ... one day apart);
// `adjust` may change its settings first. Throws std::runtime_error when it cannot be made.
void MakeTimelineFile(const QString& path, int events,
                      const std::function<void(const TSettingsParts&)>& adjust = {});
