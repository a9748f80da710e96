// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TGroupCommands.h"

#include "app/CommandIds.h"
#include "app/TActionRegistry.h"
#include "app/TimelineDocument.h"
#include "editing/ui/TfrmCategory.h"
#include "storage/TdtmMain.h"

TGroupCommands::TGroupCommands(TCommandContext context)
    : QObject(context.Window), m_c(std::move(context)) {}

void TGroupCommands::Wire() {
    m_c.Actions.SetHandler(TCommandId::actGroups, [this] { EditGroups(); });
}

void TGroupCommands::EditGroups() {
    TTimelineDocument& doc = m_c.Doc;
    if (!m_groups) {
        m_groups = new TfrmCategory(doc.Data(), doc.Timeline(), IconsFolder ? IconsFolder() : QString(), m_c.Window);
        m_groups->OnError = m_c.OnError;
        connect(m_groups, &TfrmCategory::HelpRequested, this, [this](const QString& topic) { m_c.Help(topic); });
    }
    if (!m_groups->Execute())
        return;
    // The event table's lookups show changed names; the bars, the legend and the group lists of
    // the search dialogs follow the groups as they are now.
    TTable& events = doc.Data().tblEvent;
    if (events.Active())
        events.Refresh();
    m_c.ReloadView();
}

void TGroupCommands::GroupInserted() {
    if (m_groups && m_groups->GroupInserted())
        m_c.Doc.SetModified(true);
}

void TGroupCommands::GroupRowChanged() {
    if (m_groups)
        m_groups->GroupRowChanged();
}
