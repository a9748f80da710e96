// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlEvent.h"

#include "common/ColourText.h"
#include "display/NameValueLines.h"
#include "display/TDisplayContext.h"
#include "display/TtlAxis.h"
#include "display/TtlBar.h"
#include "display/TtlBarIcon.h"
#include "display/TtlBarLabel.h"
#include "display/TtlBayList.h"
#include "display/TtlDecorations.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"
#include "display/TtlHost.h"
#include "storage/DataSet.h"
#include "storage/Query.h"
#include "storage/RowReader.h"
#include "storage/TdtmMain.h"
#include "storage/TUndoScope.h"
#include "time/ReadableText.h"

#include <QCoreApplication>

#include <optional>

namespace {
// Controls of a record set kept off while its current row is moved to read another; the row
// is put back and the controls enabled again on the way out.
struct TControlsOff {
    // The data set whose controls the caller has already disabled; the destructor is what enables
    // them again, so the caller must call DisableControls before building this guard.
    TDataSet& Records;
    // The row number to go back to, read before the row is moved; zero or less means there is no
    // row to return to, and the row is left where it is.
    int Position;
    ~TControlsOff() {
        // Moving back to the row may throw. The error is swallowed here because an exception
        // leaving a destructor during unwinding would end the program, and because EnableControls
        // below must still run.
        try {
            if (Position > 0)
                Records.SetRecNo(Position);
        } catch (...) {
        }
        // Runs on every way out, so a failed Locate or SetRecNo never leaves the data set with its
        // controls disabled.
        Records.EnableControls();
    }
};

// Posts made by the display keep the record's own Start and End.
void SkipDateEntry(std::optional<TSkipDateEntryScope>& scope, TDisplayContext& context) {
    // With no data module the optional stays empty and the post goes ahead without the scope. The
    // scope lives in the caller's optional, so it stays active until the caller returns, past its
    // Edit and Post.
    if (TdtmMain* dm = context.DataModule())
        scope.emplace(*dm);
}
} // namespace

// The bar, label and icon are built with a reference to this event before the constructor body
// runs, so the body can only set them up afterwards.
TtlEvent::TtlEvent(TDisplayContext& context, TtlEventList& list)
    : m_ctx(context), m_list(list), m_bar(*this), m_label(*this), m_icon(*this) {
    // Orientation and axis position are kept here as well as pushed to each part, so that
    // SetOrientation and SetAxisPos later change all three together.
    m_horizontal = context.EffectiveHorizontal();
    m_axisPos = context.EffectiveAxisPos();
    m_bar.SetOrientation(m_horizontal);
    m_bar.SetAxisPos(m_axisPos);
    m_bar.SetPenColor(list.BarOutlineColor());
    // Times, thickness, colour and formatting come with the record (LoadFromRecord).
    m_label.SetOrientation(m_horizontal);
    m_label.SetAxisPos(m_axisPos);
    m_label.SetTransparent(context.Graph().TransparentLabels());
    m_label.SetFont(list.DefaultLabelFont());
    m_icon.SetOrientation(m_horizontal);
    m_icon.SetAxisPos(m_axisPos);
}

TtlEvent::~TtlEvent() = default;

// Each field index is looked up once by name; an index that is negative marks a field that is
// absent, which the row readers then treat as null or empty. Generation records the data set's
// field layout, so a kept TFields can be checked against it, as Details does before reusing one.
TtlEvent::TFields::TFields(const TDataSet& record)
    : ID(record.FieldIndex(EventField::ID)), Start(record.FieldIndex(EventField::Start)),
      End(record.FieldIndex(EventField::End)), Date(record.FieldIndex(RowField::Date)),
      Name(record.FieldIndex(EventField::Name)),
      Description(record.FieldIndex(EventField::Description)),
      Links(record.FieldIndex(EventField::Links)), Boo1(record.FieldIndex(EventField::InReport)),
      Boo2(record.FieldIndex(EventField::TestComplete)),
      Dbl1(record.FieldIndex(EventField::Mileage1)), Dbl2(record.FieldIndex(EventField::Mileage2)),
      TextStyle(record.FieldIndex(EventField::TextStyle)),
      Formatting(record.FieldIndex(EventField::Formatting)),
      GroupName(record.FieldIndex(RowField::GroupName)),
      GroupID(record.FieldIndex(RowField::GroupID)), Icon(record.FieldIndex(GroupField::Icon)),
      Colour(record.FieldIndex(GroupField::Colour)), Format(record.FieldIndex(GroupField::Format)),
      ParentID(record.FieldIndex(EventField::ParentID)), X(record.FieldIndex(EventField::X)),
      Generation(record.FieldsGeneration()) {}

// A field with a negative index is absent and passes. Any present field that is not a plain data
// field makes this false. Date is left out of the list because a reader row makes its own date
// text when that field is calculated.
bool TtlEvent::TFields::ReadableByRow(const TDataSet& record) const {
    for (const int field : {ID, Start, End, Name, Description, Links, Boo1, Boo2, Dbl1, Dbl2,
                            TextStyle, Formatting, GroupName, GroupID, Icon, Colour, Format,
                            ParentID, X})
        if (field >= 0 && !record.IsDataField(field))
            return false;
    return true;
}

// Builds a fresh TFields on every call. A caller that loads many rows can build one and pass it to
// the overload that takes one.
void TtlEvent::LoadFromRecord(TDataSet& record, TMouseMode mouseMode, TUnitSystem units,
                              TColor defaultBarColour) {
    LoadFromRecord(record, TFields(record), mouseMode, units, defaultBarColour);
}

namespace {
// The current row of a data set, read through its values.
class TRecordRow {
public:
    // Holds only a reference, so the data set must outlive the row, and the values read are those
    // of its current record.
    explicit TRecordRow(TDataSet& record) : m_record(record) {}
    const QVariant& Ref(int field) const {
        // A shared invalid QVariant lets Ref return a reference for an absent field: IsNull is
        // then true, Int and Double give 0, Bool gives false and Text gives an empty string.
        static const QVariant null;
        return field < 0 ? null : m_record.ValueRef(field);
    }
    bool IsNull(int field) const { return !Ref(field).isValid(); }
    int Int(int field) const { return Ref(field).toInt(); }
    double Double(int field) const { return Ref(field).toDouble(); }
    bool Bool(int field) const { return Ref(field).toBool(); }
    QString Text(int field) const { return Ref(field).toString(); }
    QByteArray Picture(int field) const { return m_record.Value(field).toByteArray(); }
    QVariant Key(int field) const { return Ref(field); }
    // Calculated fields are read like the others.
    bool HasText(int field) const { return field >= 0; }

private:
    TDataSet& m_record;
};

// A row of a query's row reader.
class TReaderRow {
public:
    // Holds a reference to the reader, which must stay on the wanted row while Load or the fill in
    // Details reads from it.
    explicit TReaderRow(const TRowReader& reader) : m_reader(reader) {}
    bool IsNull(int field) const { return m_reader.IsNull(field); }
    int Int(int field) const { return m_reader.Int(field); }
    double Double(int field) const { return m_reader.Double(field); }
    bool Bool(int field) const { return m_reader.Bool(field); }
    QString Text(int field) const { return m_reader.Text(field); }
    QByteArray Picture(int field) const { return m_reader.Value(field).toByteArray(); }
    QVariant Key(int field) const { return m_reader.Value(field); }
    // A calculated date text is made from the times.
    bool HasText(int field) const { return m_reader.IsDataField(field); }

private:
    const TRowReader& m_reader;
};
} // namespace

// `f` must have been built from this same data set's current field layout, since its indices are
// used as they stand.
void TtlEvent::LoadFromRecord(TDataSet& record, const TFields& f, TMouseMode mouseMode,
                              TUnitSystem units, TColor defaultBarColour) {
    Load(TRecordRow(record), f, mouseMode, units, defaultBarColour);
}

// The row number is remembered after loading, so Details can later seek the same row in the query
// instead of searching the table.
void TtlEvent::LoadFromRow(const TRowReader& row, const TFields& f, TMouseMode mouseMode,
                           TUnitSystem units, TColor defaultBarColour) {
    Load(TReaderRow(row), f, mouseMode, units, defaultBarColour);
    m_row = row.Row();
}

// The query row comes first: it is used only when its field layout still matches the kept fields
// and the row at m_row still holds this event's ID. Otherwise the event table is searched by ID.
// With neither available, or while the table is being edited, the details come back
// default-filled.
TtlEvent::TDetails TtlEvent::Details() const {
    TDetails details;
    // A generic lambda, so that the same reads serve both a reader row and a record row.
    auto fill = [&details](const auto& row, const TFields& f) {
        details.Description = row.Text(f.Description);
        details.Links = row.Text(f.Links);
        details.Boo1 = row.Bool(f.Boo1);
        details.Boo2 = row.Bool(f.Boo2);
        details.Dbl1 = row.Double(f.Dbl1);
        details.Dbl2 = row.Double(f.Dbl2);
        details.TextStyle = row.Bool(f.TextStyle);
    };
    auto* query = dynamic_cast<TQuery*>(m_ctx.DataSource());
    const TFields* fields = m_list.BuildFields();
    // A changed generation means the kept indices may point at other fields, so the reader is not
    // used.
    if (m_row >= 0 && query && query->Active() && fields &&
        fields->Generation == query->FieldsGeneration()) {
        TRowReader reader(*query);
        // The row may now hold another event after the query was refreshed or re-sorted, so the ID
        // is checked before any value is trusted.
        if (reader.Seek(m_row) && reader.Int(fields->ID) == m_id) {
            fill(TReaderRow(reader), *fields);
            return details;
        }
    }
    TDataSet* table = m_ctx.EventTableDataSource();
    // Locating would move the table off the record being edited.
    if (!table || !table->Active() || table->Editing())
        return details;
    // Controls go off before the guard is built and RecNo is read before Locate moves the row, so
    // the guard puts back the row the user was on.
    table->DisableControls();
    TControlsOff restore{*table, table->RecNo()};
    if (table->Locate(EventField::ID, m_id))
        fill(TRecordRow(*table), TFields(*table));
    return details;
}

template <class TRow>
void TtlEvent::Load(const TRow& row, const TFields& f, TMouseMode mouseMode, TUnitSystem units,
                    TColor defaultBarColour) {
    // The ID comes first. Every later value belongs to the row read here.
    m_id = row.Int(f.ID);

    // The times are held as the unit system's data handler holds them (an absent end is the
    // start), with what the date text is made from.
    m_noStart = row.IsNull(f.Start);
    m_noEnd = row.IsNull(f.End);
    m_units = units;
    m_timesKind = units == usCalendarDates ? TMultiUnit::msDate : TMultiUnit::msValue;
    m_start = row.Double(f.Start);
    // An absent end is taken as the start, so a point event has equal Start and End.
    m_end = m_noEnd ? m_start : row.Double(f.End);
    // Zero makes EventKind work out the kind again from the new times.
    m_kind = 0;

    // The text made at 561 depends on m_noStart, m_noEnd, m_units, m_start and m_end, so those
    // must all be set before it.
    m_storedDateText.reset();
    if (row.HasText(f.Date)) {
        // The read text is kept only when it differs from what MadeDateText would give; otherwise
        // DateText makes it again when asked.
        if (QString stored = row.Text(f.Date); stored != MadeDateText())
            m_storedDateText = std::make_unique<QString>(std::move(stored));
    }

    m_name = row.Text(f.Name);
    // Runs after m_name is set, so the caption is built from the new name.
    m_label.SetCaption();

    // The formatting text is split into lines and held in m_formatting for the formatting steps
    // below.
    m_formatting = m_list.MemoLines(row.Text(f.Formatting));

    // Pictures are read once per group and build.
    if (f.Icon >= 0)
        m_icon.SetPicture(m_list.SharedGroupIcon(row.Key(f.GroupID), [&] { return row.Picture(f.Icon); }));

    // An empty group colour falls back to the colour passed in.
    const QString colour = row.Text(f.Colour);
    m_bar.SetBarColor(colour.isEmpty() ? defaultBarColour : m_list.GroupColour(colour));

    // The event's own formatting is applied before the group is looked up; group formatting
    // follows only once m_group is set at 580.
    m_bar.ApplyEventFormatting();
    m_label.ApplyEventFormatting();

    m_group = m_list.SharedGroup(row.Text(f.GroupName), m_list.MemoLines(row.Text(f.Format)));
    m_bar.ApplyGroupFormatting();
    m_label.ApplyGroupFormatting();
    // Events of a group mostly end with the same formatting lines.
    m_formatting = m_list.SharedLines(m_formatting);

    // A null parent reads as 0, which HiddenByParent treats as having no parent.
    m_parentID = row.Int(f.ParentID);
    // Also sets the cursor for the mode.
    SetMouseMode(mouseMode);
}

TTimeValue TtlEvent::Start() const {
    // While the kind of times is unassigned, both Start and End read as 0.
    return m_timesKind != TMultiUnit::msUnassigned ? m_start : 0;
}

TTimeValue TtlEvent::End() const {
    return m_timesKind != TMultiUnit::msUnassigned ? m_end : 0;
}

QString TtlEvent::MadeDateText() const {
    // An absent end is given as read (zero), as the query's calculated date text has it.
    return RangeText(m_noStart, m_noEnd, m_units, m_start, m_noEnd ? 0.0 : m_end);
}

// A kept stored text wins. Otherwise the text is empty while times are unassigned, and made from
// the times in every other case.
QString TtlEvent::DateText() const {
    if (m_storedDateText)
        return *m_storedDateText;
    if (m_timesKind == TMultiUnit::msUnassigned)
        return {};
    return MadeDateText();
}

const QString& TtlEvent::GroupName() const {
    // A static empty value lets the method return a reference even when the event has no group.
    static const QString none;
    return m_group ? m_group->Name : none;
}

const QStringList& TtlEvent::GroupFormat() const {
    static const QStringList none;
    return m_group ? m_group->Format : none;
}

const TtlMover& TtlEvent::Mover() const {
    // With no drag begun, a default mover is returned, so callers can check Moving without testing
    // for null.
    static const TtlMover idle;
    return m_mover ? *m_mover : idle;
}

TtlMover& TtlEvent::StartMover() {
    // Replaces any earlier mover, so each press starts from fresh state.
    m_mover = std::make_unique<TtlMover>();
    return *m_mover;
}

int TtlEvent::EventKind() const {
    // Worked out on first use and then kept: 2 when the end differs from the start (a span), 1
    // when they are equal, e.g. start 5 and end 5 give 1.
    if (m_kind == 0)
        m_kind = End() != Start() ? 2 : 1;
    return m_kind;
}

int TtlEvent::State() const {
    return m_bar.State();
}

void TtlEvent::SetOrientation(bool horizontal) {
    m_horizontal = horizontal;
    m_bar.SetOrientation(horizontal);
    m_label.SetOrientation(horizontal);
    m_icon.SetOrientation(horizontal);
}

void TtlEvent::SetAxisPos(TAxisPosition position) {
    m_axisPos = position;
    m_bar.SetAxisPos(position);
    m_label.SetAxisPos(position);
    m_icon.SetAxisPos(position);
}

void TtlEvent::SetMouseMode(TMouseMode mode) {
    m_mouseMode = mode;
    // Any other mode leaves the cursor as it was.
    if (mode == TMouseMode::Normal)
        m_cursor = TtlCursorKind::HandPoint;
    else if (mode == TMouseMode::BlowAway)
        m_cursor = TtlCursorKind::BlowAwayEvent;
}

void TtlEvent::Reposition(bool recomputeExtent) {
    m_bar.Position(recomputeExtent);
    m_label.Position(recomputeExtent);
    m_icon.Position(recomputeExtent);
}

void TtlEvent::UpdateVisibility() {
    m_bar.UpdateVisibility();
    m_icon.UpdateVisibility();
    m_label.UpdateVisibility();
}

void TtlEvent::UpdateFill() {
    m_bar.UpdateFill();
}

void TtlEvent::Refresh() {
    // Positions go first, because visibility and fill depend on where the parts are placed.
    Reposition(true);
    UpdateVisibility();
    UpdateFill();
}

void TtlEvent::SetState(int state) {
    // State 2 is written into the formatting lines as BlownAway 1, and any other state as 0.
    // Nothing is saved here; SaveFormatting does that.
    SetLineValue(m_formatting, QStringLiteral("BlownAway"),
                 state == 2 ? QStringLiteral("1") : QStringLiteral("0"));
    m_bar.SetState(state);
    m_label.SetState(state);
    m_icon.SetState(state);
    // Selecting the event moves the current row of both the query and the event table onto its
    // record.
    if (state == 1) {
        if (TDataSet* query = m_ctx.DataSource(); query && query->Active())
            query->Locate(EventField::ID, m_id);
        if (TDataSet* table = m_ctx.EventTableDataSource(); table && table->Active())
            table->Locate(EventField::ID, m_id);
    }
}

void TtlEvent::SaveField(const QString& name, const QVariant& value) {
    TDataSet* table = m_ctx.EventTableDataSource();
    if (!table || !table->Active())
        return;
    // The optional is declared here so that the scope SkipDateEntry may fill it stays active
    // through Edit and Post.
    std::optional<TSkipDateEntryScope> skip;
    SkipDateEntry(skip, m_ctx);
    // When the ID is not found, nothing is written and no error is raised.
    if (!table->Locate(EventField::ID, m_id))
        return;
    table->Edit();
    table->SetValue(name, value);
    table->Post();
}

void TtlEvent::SaveFormatting() {
    SaveField(EventField::Formatting, JoinMemoLines(m_formatting));
}

void TtlEvent::ExpandChildren() {
    // Each child is uncollapsed and refreshed in turn before the surface is invalidated.
    m_expanded = true;
    for (TtlEvent* child : m_list.ChildrenOf(m_id)) {
        child->SetCollapsed(false);
        child->Refresh();
    }
    m_ctx.Graph().Invalidate({});
}

bool TtlEvent::HasChildren() const {
    return m_list.HasChildren(m_id);
}

bool TtlEvent::ParentShown() const {
    return m_list.HasID(m_parentID);
}

bool TtlEvent::HiddenByParent() const {
    // Hidden only when the event has a parent ID above zero, that parent is in the list, and the
    // event is collapsed.
    return m_parentID > 0 && ParentShown() && m_collapsed;
}

bool TtlEvent::IsShown() const {
    // The list display shows children whether or not they are collapsed; only blown-away events
    // are left out.
    if (m_ctx.DisplayMode() == TDisplayMode::List)
        return State() != 2;
    return State() != 2 && !HiddenByParent();
}

bool TtlEvent::HasIcon() const {
    return m_icon.HasPicture();
}

bool TtlEvent::AllChildrenVisible() const {
    // A child counts as showing when any one of its bar, label or icon is visible. With no
    // children the result is true.
    for (const TtlEvent* child : m_list.ChildrenOf(m_id))
        if (!child->Bar().Visible() && !child->Label().Visible() && !child->Icon().Visible())
            return false;
    return true;
}

TSurfaceAction TtlEvent::Click(QPoint where) {
    // A click that ends a drag is not handled as a click.
    if (Mover().Moving)
        return {};
    switch (m_ctx.MouseMode()) {
    case TMouseMode::Normal: {
        // In the parent-child display, the first click on a parent with hidden children shows them
        // instead of opening the event.
        if (m_ctx.ParentChildDisplay() && HasChildren() && !AllChildrenVisible()) {
            ExpandChildren();
            return {};
        }
        if (TDataSet* query = m_ctx.DataSource(); query && query->Active())
            query->Locate(EventField::ID, m_id);
        m_ctx.Decorations().HideLegend();
        TSurfaceAction open;
        open.Kind = TSurfaceAction::TKind::OpenEvent;
        open.EventID = m_id;
        return open;
    }
    case TMouseMode::BlowAway: {
        // Taken before the event is hidden, because afterwards the hidden parts no longer add to
        // VisibleRect.
        const QRect before = VisibleRect();
        // The selection is cleared so it never points at a blown-away event.
        if (m_list.Selected() == this)
            m_list.Select(nullptr);
        TUndoScope scope(m_ctx.DataModule(), QCoreApplication::translate("TtlEvent", "Blow Away Event"));
        SetState(2);
        UpdateVisibility();
        m_ctx.Graph().Invalidate(before);
        return {};
    }
    case TMouseMode::ZoomIn:
        return m_ctx.Graph().Click(where);
    default:
        return {};
    }
}

void TtlEvent::MouseDown(TtlItem&, QPoint where, int button) {
    if (m_ctx.DisplayMode() == TDisplayMode::List)
        return;
    TtlMover& mover = StartMover();
    m_ctx.Host().SetScreenCursor(TtlCursorKind::Arrow);
    mover.DownX = where.x();
    mover.DownY = where.y();
    // Only buttons 1 and 2 are kept. Any other button is stored as 0, and MouseMove never starts a
    // drag for it.
    mover.Button = button == 1 || button == 2 ? button : 0;
}

void TtlEvent::MouseMove(TtlItem& item, QPoint where) {
    if (!m_mover)
        return;
    TtlMover& mover = *m_mover;
    if (mover.Moving) {
        Follow(item, where);
        return;
    }
    if (mover.Button == 0)
        return;
    // Only movement across the axis counts toward a drag. For example, a press at y 100 on a
    // horizontal axis with the pointer moved to y 106 gives 6, above the threshold of 5, and the
    // drag begins.
    const int moved =
        m_horizontal ? std::abs(where.y() - mover.DownY) : std::abs(where.x() - mover.DownX);
    if (moved > 5) {
        mover.Moving = true;
        // Clearing the button means the threshold test is not made again; from here Moving sends
        // each move to Follow.
        mover.Button = 0;
        mover.StartX = m_x;
        mover.LabelAlong = m_horizontal ? m_label.Left() : m_label.Top();
        m_ctx.Host().SetScreenCursor(TtlCursorKind::Drag);
        Follow(item, where);
    }
}

void TtlEvent::Follow(TtlItem& item, QPoint where) {
    const TtlMover& mover = *m_mover;
    // Offsets are always measured from the press point and applied to the start values, so each
    // move places the event afresh and no error builds up.
    const int dx = where.x() - mover.DownX;
    const int dy = where.y() - mover.DownY;
    const int across = m_horizontal ? dy : dx;
    const QRect before = VisibleRect();
    // A bottom axis counts offsets upwards.
    SetX(m_horizontal && m_axisPos == TAxisPosition::Bottom ? mover.StartX - across
                                                             : mover.StartX + across);
    Reposition(false);
    // The label also slides along the axis, but only when the label itself is dragged and labels
    // are not locked.
    const int labelShift =
        &item == &m_label && !m_list.LockLabels() ? (m_horizontal ? dx : dy) : 0;
    if (m_horizontal)
        m_label.SetLeft(mover.LabelAlong + labelShift);
    else
        m_label.SetTop(mover.LabelAlong + labelShift);
    const QRect after = VisibleRect();
    if (after != before) {
        m_ctx.Graph().Invalidate(before);
        m_ctx.Graph().Invalidate(after);
    }
}

void TtlEvent::MouseUp(TtlItem& item, QPoint where) {
    if (!Mover().Moving) {
        m_mover.reset();
        m_ctx.Host().SetScreenCursor(TtlCursorKind::Arrow);
        return;
    }
    const QRect shown = VisibleRect();
    // A copy, because m_mover is reset below while these values are still needed.
    const TtlMover mover = *m_mover;
    const int startX = mover.StartX;
    const int labelAlong = mover.LabelAlong;
    // Back where the drag began, from where the drop is measured.
    auto putBack = [&] {
        SetX(startX);
        Reposition(false);
        if (m_horizontal)
            m_label.SetLeft(labelAlong);
        else
            m_label.SetTop(labelAlong);
    };
    // The bar is first put back where the drag began, so its top or left plus the drag offset
    // gives the drop position relative to the axis line.
    putBack();
    const int dx = where.x() - mover.DownX;
    const int dy = where.y() - mover.DownY;
    const int axisLine = m_ctx.Axis().AxisLine();
    // For example, a bar top of 120 with the axis line at 100 and dy 15 gives 35, which is then
    // snapped to a bay.
    const int raw = m_horizontal ? m_bar.Top() - axisLine + dy : m_bar.Left() - axisLine + dx;
    m_x = m_ctx.Bays().SnapToBay(raw);
    m_mover.reset();
    m_ctx.Host().SetScreenCursor(TtlCursorKind::Arrow);
    Reposition(false);
    if (&item == &m_label && !m_list.LockLabels()) {
        if (m_horizontal)
            m_label.SetLeft(m_label.Left() + dx);
        else
            m_label.SetTop(m_label.Top() + dy);
    }
    m_ctx.Graph().Invalidate(shown);
    m_ctx.Graph().Invalidate(VisibleRect());
    const int layout = m_ctx.Bays().Layout();
    // Only layouts 2 and 3 store the new position, inside an undo scope.
    if (layout == 2 || layout == 3) {
        try {
            TUndoScope scope(m_ctx.DataModule(), QCoreApplication::translate("TtlEvent", "Move Event"));
            SaveX();
        } catch (...) {
            // The record keeps its position (a protected timeline): so does the drawing.
            putBack();
            m_ctx.Graph().Invalidate(VisibleRect());
            throw;
        }
    }
}

// Returns an empty string when the data set is inactive or the ID is not found. The guard puts
// back the current row and enables the controls again on either path.
QString TtlEvent::EventNameByID(int id, TDataSet& records) {
    if (!records.Active())
        return {};
    records.DisableControls();
    TControlsOff restore{records, records.RecNo()};
    if (records.Locate(EventField::ID, id))
        return records.AsString(EventField::Name);
    return {};
}

void TtlEvent::ItemChanged() {
    m_list.LayoutChanged();
}

QRect TtlEvent::VisibleRect() const {
    // Starts empty, so an event with no visible part gives an empty rectangle, and uniting with it
    // just yields the other rectangle.
    QRect r;
    for (const TtlItem* item :
         {static_cast<const TtlItem*>(&m_bar), static_cast<const TtlItem*>(&m_label),
          static_cast<const TtlItem*>(&m_icon)})
        if (item->Visible())
            r = r.united(item->Rect());
    return r;
}
