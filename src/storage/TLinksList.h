// SPDX-License-Identifier: GPL-3.0-or-later
// An event's named links and their text form in the event's "Links" memo.
//
// The memo holds one line per link, "name::address", each line (the last one included) followed
// by LF CR. Reading splits at CR, LF and CR LF, ignores empty lines and takes the name from before
// the first "::" (further "::" belong to the address); a line without "::" is a link whose name is
// the whole line and whose address is empty.
#pragma once

#include <QString>

#include <vector>

struct TLink {
    QString Name;
    QString Address;
    bool operator==(const TLink&) const = default;
};

class TLinksList {
public:
    void Clear() { m_links.clear(); }
    int Count() const { return int(m_links.size()); }
    // The link at `index`, or nullptr outside the list.
    TLink* Item(int index);
    const TLink* Item(int index) const;
    // Appends a link with empty name and address and returns it.
    TLink& Add();
    // Removes the link at `index`; an index outside the list does nothing.
    void Delete(int index);

    void LoadFromText(const QString& text);
    QString SaveToText() const;

    const std::vector<TLink>& Links() const { return m_links; }

private:
    std::vector<TLink> m_links;
};
