// SPDX-License-Identifier: GPL-3.0-or-later
// One displayed event: a row of the event query with its start and end in the unit system's
// holder, its texts and formatting, its bay offset X, and its bar, label and icon. Created and
// owned by the event list (or, for a new event being edited, by the control alone).
#pragma once

#include "common/Colour.h"
#include "display/TSurfaceAction.h"
#include "display/DisplayModes.h"
#include "display/TtlBar.h"
#include "display/TtlBarIcon.h"
#include "display/TtlBarLabel.h"
#include "display/TtlGroupTexts.h"
#include "display/TtlHost.h"
#include "display/TtlMover.h"
#include "storage/TableFields.h"
#include "time/TMultiUnit.h"
#include "time/TimeTypes.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <memory>

class TDataSet;
class TDisplayContext;
class TRowReader;
class TtlEventList;
class TtlItem;

class TtlEvent {
public:
    // X of an event not placed yet.
    static constexpr int NoX = 99999;

    TtlEvent(TDisplayContext& context, TtlEventList& list);
    ~TtlEvent();
    TtlEvent(const TtlEvent&) = delete;
    TtlEvent& operator=(const TtlEvent&) = delete;

    TDisplayContext& Context() const { return m_ctx; }
    TtlEventList& List() const { return m_list; }

    // Reads the current row of `record` in the documented order (ID, times, date text, label,
    // texts, flags, formatting, group, icon, colours, group formatting, parent, mouse mode).
    void LoadFromRecord(TDataSet& record, TMouseMode mouseMode, TUnitSystem units,
                        TColor defaultBarColour);
    // The same with the fields found once for every row of the record set.
    struct TFields {
        int ID, Start, End, Date, Name, Description, Links, Boo1, Boo2, Dbl1, Dbl2, TextStyle,
            Formatting, GroupName, GroupID, Icon, Colour, Format, ParentID, X;
        quint64 Generation; // the record set's FieldsGeneration when found
        explicit TFields(const TDataSet& record);
        // Every field read is one of the record's data fields (or absent), the date text aside:
        // the event can be read with a row reader.
        bool ReadableByRow(const TDataSet& record) const;
    };
    void LoadFromRecord(TDataSet& record, const TFields& fields, TMouseMode mouseMode,
                        TUnitSystem units, TColor defaultBarColour);
    // The same from the current row of a query's row reader; a calculated date text is made
    // from the times.
    void LoadFromRow(const TRowReader& row, const TFields& fields, TMouseMode mouseMode,
                     TUnitSystem units, TColor defaultBarColour);

    // Readers.
    int ID() const { return m_id; }
    QString Name() const { return m_name; }
    TTimeValue Start() const;
    TTimeValue End() const;
    // How Start and End are held: unassigned until the event is loaded from its record, then
    // calendar dates (Calendar Dates) or plain values (every other unit system).
    TMultiUnit::TState TimesKind() const { return m_timesKind; }
    // 1 point, 2 span; computed on first use.
    int EventKind() const;
    // 0 normal, 1 selected, 2 blown away: the bar's state.
    int State() const;
    // The date text of the record's times in the unit system the event was loaded with, made
    // when asked for (or the text the record's row gave, where that differs).
    QString DateText() const;
    // The values of the event's record the display does not use, read when asked for: from
    // the row of the query the event was read from while the query holds it, otherwise from the
    // event's record in the event table (empty when there is none).
    struct TDetails {
        QString Description;
        QString Links;
        bool Boo1 = false;
        bool Boo2 = false;
        double Dbl1 = 0;
        double Dbl2 = 0;
        bool TextStyle = false;
    };
    TDetails Details() const;
    const QString& GroupName() const;
    QStringList& Formatting() { return m_formatting; }
    const QStringList& Formatting() const { return m_formatting; }
    const QStringList& GroupFormat() const;
    int ParentID() const { return m_parentID; }
    int ListIndex() const { return m_listIndex; }
    void SetListIndex(int index) { m_listIndex = index; }
    bool Expanded() const { return m_expanded; }
    bool Collapsed() const { return m_collapsed; }
    void SetCollapsed(bool collapsed) { m_collapsed = collapsed; }
    int X() const { return m_x; }
    // Kept within ±1,000,000 pixels, whatever a table or a view holds.
    void SetX(int x) { m_x = std::clamp(x, -1000000, 1000000); }

    // The items are parts of the event, changed as before through a const event.
    TtlBar& Bar() const { return const_cast<TtlBar&>(m_bar); }
    TtlBarLabel& Label() const { return const_cast<TtlBarLabel&>(m_label); }
    TtlBarIcon& Icon() const { return const_cast<TtlBarIcon&>(m_icon); }
    // The drag state; kept only from a mouse press to its release.
    const TtlMover& Mover() const;

    // Copies of the effective orientation and axis position, pushed to bar, label and icon.
    bool Horizontal() const { return m_horizontal; }
    void SetOrientation(bool horizontal);
    TAxisPosition AxisPos() const { return m_axisPos; }
    void SetAxisPos(TAxisPosition position);
    TMouseMode MouseMode() const { return m_mouseMode; }
    // Stores the mode and sets the cursor of bar, label and icon (hand-point in the normal mode,
    // the program's cursor 3 in blow-away mode; zoom-in keeps the cursor).
    void SetMouseMode(TMouseMode mode);
    TtlCursorKind Cursor() const { return m_cursor; }

    // Bar, label, icon positions (Part of every layout); false keeps the extent along the axis.
    void Reposition(bool recomputeExtent);
    void UpdateVisibility();
    void UpdateFill();
    void Refresh();

    // "BlownAway" in the formatting, the state of bar, label and icon; state 1 also moves the
    // current rows of the event query and the event table to the event.
    void SetState(int state);
    // Writes one field of the event's record in the event table (nothing when its ID is gone).
    void SaveField(const QString& name, const QVariant& value);
    void SaveX() { SaveField(EventField::X, m_x); }
    // Writes the formatting lines into the record's "Formatting" memo.
    void SaveFormatting();
    void ExpandChildren();

    // Predicates.
    bool HasChildren() const;
    bool ParentShown() const;
    bool HiddenByParent() const;
    bool IsShown() const;
    bool HasIcon() const;
    bool AllChildrenVisible() const;

    // The click of bar, label and icon, by mouse mode; `where` is the mouse in surface pixels.
    // Normal mode expands hidden children or asks to open the event, blow-away mode hides it,
    // zoom-in mode is a surface click (TtlGraph::Click). Nothing of the event is used after it.
    TSurfaceAction Click(QPoint where);
    // Drag handling of bar, label and icon; points are surface pixels.
    void MouseDown(TtlItem& item, QPoint where, int button);
    void MouseMove(TtlItem& item, QPoint where);
    void MouseUp(TtlItem& item, QPoint where);

    // The name of the record with `id` in `records`, whose current row is kept; empty when none.
    static QString EventNameByID(int id, TDataSet& records);

    // Called by the items when their rectangle or visibility changes.
    void ItemChanged();
    // The rectangle covering the visible items (surface pixels).
    QRect VisibleRect() const;

private:
    template <class TRow>
    void Load(const TRow& row, const TFields& fields, TMouseMode mouseMode, TUnitSystem units,
              TColor defaultBarColour);
    // During a drag the event is drawn where the mouse has taken it (unsnapped); only its old
    // and its new rectangles are repainted.
    void Follow(TtlItem& item, QPoint where);
    QString MadeDateText() const;

    TtlMover& StartMover();

    // Ordered to pack: a timeline may hold a million events.
    TDisplayContext& m_ctx;
    TtlEventList& m_list;
    TtlBar m_bar;
    TtlBarLabel m_label;
    TtlBarIcon m_icon;
    QString m_name;
    QStringList m_formatting;
    std::shared_ptr<const TtlGroupTexts> m_group; // null without group name and formatting
    std::unique_ptr<TtlMover> m_mover;
    // A date text read from the record that is not the one made from the times.
    std::unique_ptr<QString> m_storedDateText;
    TTimeValue m_start = 0;
    TTimeValue m_end = 0;
    int m_id = 0;
    int m_x = NoX;
    int m_row = -1; // the row of the query the event was read from; -1 when not read by row
    int m_listIndex = 0;
    int m_parentID = 0;
    TMouseMode m_mouseMode = TMouseMode::Normal;
    TtlCursorKind m_cursor = TtlCursorKind::HandPoint;
    TMultiUnit::TState m_timesKind = TMultiUnit::msUnassigned;
    TUnitSystem m_units = usYearsAndMonths; // the unit system the event was loaded with
    TAxisPosition m_axisPos = TAxisPosition::Middle;
    mutable quint8 m_kind = 0;
    bool m_noStart = false;
    bool m_noEnd = false;
    bool m_horizontal = false;
    bool m_expanded = false;
    bool m_collapsed = true;
};
