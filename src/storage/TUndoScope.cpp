#include "storage/TUndoScope.h"

TUndoScope::TUndoScope(TdtmMain& dm, const QString& caption) : m_dm(dm), m_caption(caption) {}

TUndoScope::~TUndoScope() = default;

void TUndoScope::SetCaption(const QString& caption) {
    m_caption = caption;
}
