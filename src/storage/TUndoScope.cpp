// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TUndoScope.h"

#include "storage/TdtmMain.h"

TUndoScope::TUndoScope(TdtmMain& dm, const QString& caption) : TUndoScope(&dm, caption) {}

TUndoScope::TUndoScope(TdtmMain* dm, const QString& caption) : m_dm(dm), m_caption(caption) {
    // Only the outermost scope keeps a true result from BeginScope; without a data module no scope
    // opens and the destructor closes none.
    if (m_dm)
        m_outermost = m_dm->History().BeginScope(caption);
}

TUndoScope::~TUndoScope() {
    if (m_dm)
        m_dm->History().EndScope();
}

void TUndoScope::SetCaption(const QString& caption) {
    m_caption = caption;
    // A nested scope keeps the new caption but renames no step, since only the outermost scope
    // owns one.
    if (m_outermost)
        m_dm->History().SetStepCaption(caption);
}
