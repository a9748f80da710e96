#include "storage/TUndoScope.h"

#include "storage/MainDataMod.h"

TUndoScope::TUndoScope(TdtmMain& dm, const QString& caption) : m_dm(dm), m_caption(caption) {
    m_outermost = dm.History().BeginScope(caption);
}

TUndoScope::~TUndoScope() {
    m_dm.History().EndScope();
}

void TUndoScope::SetCaption(const QString& caption) {
    m_caption = caption;
    if (m_outermost)
        m_dm.History().SetStepCaption(caption);
}
