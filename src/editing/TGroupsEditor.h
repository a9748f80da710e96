// SPDX-License-Identifier: GPL-3.0-or-later
// The work of the groups dialog on the group table, without its widgets: the current group, its
// preview and the commands. Changes follow the data-aware rules: typing a name or choosing a
// colour, font, picture or bar width puts the current group into edit state; moving to another
// group or closing the dialog posts it, as one "Edit Group" step. "New" and "Delete" are steps of
// their own. While the timeline is protected by a password nothing changes a row.
#pragma once

#include "common/Colour.h"
#include "common/FontDef.h"
#include "editing/Groups.h"

#include <QImage>

#include <optional>
#include <vector>

class TdtmMain;
class TTable;
class TTimeLine;

// What the preview shows of a group: its icon, its bar in its colour (else the timeline's
// default bar colour) with the timeline's outline colour and its thickness, and the word "Name"
// in its label font (else the timeline's default label font).
struct TGroupPreview {
    QImage Icon;
    TColor BarColour = clAqua;
    TColor OutlineColour = clBlack;
    TFontDef Font;
    int BarWidth = 1;  // thickness ordinal
    int BarPixels = 10;
};

class TGroupsEditor {
public:
    TGroupsEditor(TdtmMain& dm, TTimeLine& timeline);

    TdtmMain& Data() const { return m_dm; }
    bool ReadOnly() const;
    // Whether there is a current group (the timeline has groups).
    bool HasCurrent() const;
    std::optional<int> CurrentID() const;
    // The current group as edited so far, with its icon.
    TGroupRecord Current() const;
    TGroupPreview Preview() const;
    // Whether a change of the current group waits to be posted.
    bool Editing() const;
    // How many changes were posted or made since the editor was created.
    int ChangeCount() const { return m_changes; }

    // Posts a pending change, then makes `id` the current group.
    void Select(int id);
    // Posts a pending change ("Edit Group"); a change that altered nothing is dropped. A post
    // error propagates and the change stays pending.
    void PostPending();
    // Drops a pending change.
    void CancelPending();

    // "New": a group with ID the largest ID plus 1 and nothing else; it becomes current.
    int New();
    // "Delete": deletes the current group; an error is ignored and the group stays. True when
    // it was deleted.
    bool Delete();
    void SetName(const QString& name);
    void SetColour(TColor colour);
    void SetFont(const TFontDef& font);
    void SetBarWidth(int ordinal);
    void SetIcon(const QByteArray& bytes);
    void ClearIcon();

    // The timeline's defaults the preview falls back on.
    TColor DefaultBarColour() const;
    TColor OutlineColour() const;
    TFontDef DefaultFont() const;
    int DefaultBarWidth() const;

private:
    TTable& Groups() const;
    // Puts the current group into edit state; throws for a protected timeline or no group.
    void BeginEdit();
    void MarkModified();

    TdtmMain& m_dm;
    TTimeLine& m_timeline;
    int m_changes = 0;
};
