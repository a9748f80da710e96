// SPDX-License-Identifier: GPL-3.0-or-later
// A views file ("Views.ini"): every view listed, loaded into a search request, its positions
// applied to a few events and its criteria built into SQL, as showing a view does.
#include "FuzzSupport.h"

#include "common/ScriptedDialogs.h"
#include "search/TSearchRequest.h"
#include "search/TtlViews.h"

#include <exception>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TFuzzFolder folder;
    const QString path = folder.Write(QStringLiteral("Views.ini"), FuzzBytes(data, size));
    try {
        TtlViews views(path);
        const QStringList names = views.ListViews();
        for (const QString& name : names) {
            TSearchRequest request;
            views.LoadView(name, request, [](int id) { return QStringLiteral("Event %1").arg(id); });
            std::vector<TViewEventPosition> events = {{1, 99999, 0}, {2, 10, 2}, {-1, 0, 0}};
            views.ApplyViewPositions(name, events);
            (void)TtlViews::DecodeGroups(TtlViews::EncodeGroups(request.Groups));
            TdtmSQL builder;
            request.BuildSQL(builder);
        }
        if (!names.isEmpty())
            views.RenameView(names.first(), QStringLiteral("Renamed"));
    } catch (const std::exception&) {
        // Reported to the user by the caller.
    }
    FuzzDialogs().ClearShown();
    return 0;
}
