// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlLabelTextCache.h"

#include <algorithm>

// Looks a label text up by font key and text together: a hit moves to the front of the recency
// list, a miss is measured line by line and stored at the front. The hash maps each key to its
// list node, so both stay in step.
const TtlLabelTextCache::TEntry& TtlLabelTextCache::Get(const QString& fontKey, const QString& text,
                                                        const QStringList& lines,
                                                        const QFontMetrics& metrics) {
    const TKey key{fontKey, text};
    if (const auto found = m_index.constFind(key); found != m_index.cend()) {
        // splice relinks the node without copying it, so the iterator kept in m_index stays valid.
        m_order.splice(m_order.begin(), m_order, *found);
        return m_order.front().Entry;
    }
    TEntry entry;
    entry.Lines.reserve(lines.size());
    for (const QString& line : lines) {
        entry.Width = std::max(entry.Width, metrics.horizontalAdvance(line));
        QStaticText run(line);
        run.setTextFormat(Qt::PlainText);
        entry.Lines.push_back(run);
    }
    m_order.push_front(TNode{key, std::move(entry)});
    m_index.insert(key, m_order.begin());
    // An entry costs the characters of its font key plus its text; eviction takes the same amount
    // off again.
    m_characters += key.Font.size() + key.Text.size();
    // The newest entry always stays, however long its text.
    while (m_characters > m_maxCharacters && m_order.size() > 1) {
        const TNode& oldest = m_order.back();
        m_characters -= oldest.Key.Font.size() + oldest.Key.Text.size();
        m_index.remove(oldest.Key);
        m_order.pop_back();
    }
    return m_order.front().Entry;
}
