// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TLinksList.h"

TLink* TLinksList::Item(int index) {
    return index >= 0 && index < Count() ? &m_links[size_t(index)] : nullptr;
}

const TLink* TLinksList::Item(int index) const {
    return index >= 0 && index < Count() ? &m_links[size_t(index)] : nullptr;
}

TLink& TLinksList::Add() {
    return m_links.emplace_back();
}

void TLinksList::Delete(int index) {
    if (index >= 0 && index < Count())
        m_links.erase(m_links.begin() + index);
}

// Lines end at each CR or LF, so the LF CR that SaveToText writes leaves an empty line between
// them, which the end > start test skips. Because start runs up to n inclusive, a last line
// without a break is still read. For "a::b::c" the first "::" splits it into name "a" and address
// "b::c".
void TLinksList::LoadFromText(const QString& text) {
    m_links.clear();
    static const QString separator = QStringLiteral("::");
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start <= n) {
        qsizetype end = start;
        while (end < n && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        if (end > start) {
            const QStringView line = QStringView(text).mid(start, end - start);
            const qsizetype at = line.indexOf(separator);
            TLink& link = m_links.emplace_back();
            if (at < 0) {
                link.Name = line.toString();
            } else {
                link.Name = line.left(at).toString();
                // Adding 2 skips both characters of the separator.
                link.Address = line.mid(at + 2).toString();
            }
        }
        start = end + 1;
    }
}

QString TLinksList::SaveToText() const {
    QString text;
    for (const TLink& link : m_links)
        text += link.Name + QStringLiteral("::") + link.Address + QStringLiteral("\n\r");
    return text;
}
