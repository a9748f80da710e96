// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlSettingKeys.h"

#include "display/LabelFormat.h"
#include "display/TTimeLine.h"
#include "display/TtlGraph.h"
#include "storage/SettingKeys.h"

QStringList DisplaySettingKeys() {
    return SettableSettingNames();
}

QString ResolveDisplaySettingKey(const QString& key) {
    return ResolveSettableKey(key).Name();
}

void SetDisplaySetting(TTimeLine& timeline, const QString& key, const QString& value) {
    TSettingsParts parts = timeline.SettingsParts();
    // No settable key is held by the state record; a dialog's rule may read it (the unit system).
    TTimelineState state = timeline.State();
    parts.State = &state;
    SetSettingText(ResolveSettableKey(key), parts, value, LabelFormatUsable);
    timeline.ApplySettings();
    timeline.Graph().Invalidate({});
}
