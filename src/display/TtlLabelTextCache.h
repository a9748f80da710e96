// SPDX-License-Identifier: GPL-3.0-or-later
// Label texts measured once per text and font, with their glyph runs for painting, kept between
// builds. The least recently used entries go first once the cache holds more than its bound of
// text characters.
#pragma once

#include <QFontMetrics>
#include <QHash>
#include <QList>
#include <QStaticText>
#include <QString>
#include <QStringList>

#include <list>

class TtlLabelTextCache {
public:
    struct TEntry {
        int Width = 0;                   // the widest line in pixels
        QList<QStaticText> Lines;        // one glyph run per line, shared with the labels
    };

    explicit TtlLabelTextCache(qsizetype maxCharacters = 2 * 1024 * 1024)
        : m_maxCharacters(maxCharacters) {}

    // The entry of `lines` (the text split into its lines) in the font named by `fontKey`,
    // measured with `metrics` when it is not cached.
    const TEntry& Get(const QString& fontKey, const QString& text, const QStringList& lines,
                      const QFontMetrics& metrics);
    qsizetype Characters() const { return m_characters; }
    qsizetype Count() const { return m_order.size(); }

private:
    struct TKey {
        QString Font, Text;
        bool operator==(const TKey&) const = default;
        friend size_t qHash(const TKey& key, size_t seed = 0) noexcept {
            return qHashMulti(seed, key.Font, key.Text);
        }
    };
    struct TNode {
        TKey Key;
        TEntry Entry;
    };
    qsizetype m_maxCharacters;
    qsizetype m_characters = 0;
    std::list<TNode> m_order; // most recently used first
    QHash<TKey, std::list<TNode>::iterator> m_index;
};
