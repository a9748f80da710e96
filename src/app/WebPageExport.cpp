// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WebPageExport.h"

#include "app/TSearchFlow.h"
#include "app/TimelineDocument.h"
#include "common/Errors.h"
#include "common/Progress.h"
#include "display/TTimeLine.h"

#include <QCoreApplication>
#include <QFileInfo>

TWebPageOptions WebPageOptionsFor(TTimelineDocument& doc, const QString& shownView, bool pictures) {
    TSearchFlow& flow = doc.SearchFlow();
    TWebPageOptions options;
    options.Pictures = pictures;
    options.ViewName = shownView;
    // completeBaseName drops only the last extension, so "My.Trip.tml" gives "My.Trip".
    options.DocumentTitle = QFileInfo(doc.State().FileName).completeBaseName();
    const QStringList names = flow.ViewNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The count is one-based: with 3 views the stages read "1 of 3" to "3 of 3".
        SetStage(QCoreApplication::translate("WebPageExport", "Reading the views (%1 of %2)...").arg(i + 1).arg(names.size()));
        std::optional<TSearchFlow::TViewSelection> selection;
        // Only EVzError is caught, and it leaves `selection` empty; any other exception ends the
        // whole export.
        try {
            selection = flow.ViewContents(names[i]);
        } catch (const EVzError&) {
            // A view whose search the engine refuses is not offered; the display keeps its own.
        }
        // Refused views and views without a selection are left off the page, so Views can hold
        // fewer entries than `names`, in the same order.
        if (!selection)
            continue;
        TWebPageView view;
        view.Name = names[i];
        view.Ids = selection->Ids;
        view.Start = selection->Start;
        view.End = selection->End;
        view.Title = selection->Decorations.Title;
        view.TitleVisible = selection->Decorations.TitleVisible;
        options.Views.push_back(std::move(view));
    }
    return options;
}

void ExportWebPage(TTimelineDocument& doc, const QString& path, const QString& shownView,
                   bool pictures) {
    TProgressHider hider;
    // The options are built first, with their own stage messages, while the hider is held.
    const TWebPageOptions options = WebPageOptionsFor(doc, shownView, pictures);
    // Failures while writing are not caught here; they reach the caller.
    WriteWebPage(doc.Timeline(), options, path);
}
