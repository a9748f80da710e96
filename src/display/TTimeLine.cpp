// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TTimeLine.h"

#include "common/Errors.h"
#include "common/MiscUtils.h"
#include "common/PictureDecode.h"
#include "common/Progress.h"
#include "display/TtlAxis.h"
#include "display/TtlBar.h"
#include "display/TtlBarLabel.h"
#include "display/TtlBayList.h"
#include "display/TtlDecorations.h"
#include "display/TtlEras.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"
#include "storage/EventTimes.h"
#include "storage/TdtmMain.h"
#include "storage/TUndoScope.h"
#include "storage/TableDef.h"
#include "storage/TableFields.h"
#include "time/DateNumbers.h"
#include "time/ReadableText.h"
#include "time/TimeEntry.h"
#include "time/TimeValues.h"
#include "time/UnitTable.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {
QString AxisErrorText() {
    return QCoreApplication::translate(
        "TTimeLine", "Error creating axis.\r\n"
                     "* Check dates – check End value is greater than Start Value.\r\n"
                     "* Don't use numbers larger than 9 digits.\r\n"
                     "* You can have a start date only, but not an end date only.\r\n"
                     "* Don't use commas.");
}
} // namespace

// Builds the context on the built-in fixed host, so the parts always have a host before SetHost is
// called. The listener sends each part's Modified report to MarkModified and each Rebuild request
// to RebuildDisplay. The rest of the body puts the axis, surface, mouse mode, background, display
// mode and caption into a consistent starting state.
TTimeLine::TTimeLine(const TTimelineState& state)
    : m_ctx(state, m_fixedHost), m_graph(std::make_unique<TtlGraph>(m_ctx)), m_axis(std::make_unique<TtlAxis>(m_ctx)),
      m_events(std::make_unique<TtlEventList>(m_ctx)),
      m_decorations(std::make_unique<TtlDecorations>(m_ctx)), m_eras(std::make_unique<TtlEras>(m_ctx)) {
    m_ctx.SetParts({m_graph.get(), m_axis.get(), m_events.get(), m_decorations.get(), m_eras.get()});
    m_ctx.m_listener = [this](TDisplayChange change) {
        switch (change) {
        case TDisplayChange::Modified:
            MarkModified();
            break;
        case TDisplayChange::Rebuild:
            RebuildDisplay();
            break;
        }
    };
    m_axis->SetOrientation(EffectiveHorizontal());
    m_graph->SetSize(m_ctx.m_host->ClientSize());
    SetMouseMode(TMouseMode::Normal);
    ShowBackground(QImage());
    SetDisplayMode(TDisplayMode::Timeline);
    UnitsChanged();
}

TTimeLine::~TTimeLine() = default;

// The bays belong to the event list; the control only passes them on.
TtlBayList& TTimeLine::Bays() const {
    return m_events->Bays();
}

// Switches hosts, then tells the new host the surface's current size and cursor. ControlResized
// then grows the surface to the new host's client area.
void TTimeLine::SetHost(TtlHost* host) {
    m_ctx.m_host = host ? host : &m_fixedHost;
    m_ctx.m_host->SurfaceResized(m_graph->Size());
    m_ctx.m_host->SetSurfaceCursor(m_graph->SurfaceCursor());
    ControlResized();
}

// The fixed host always records the size. The surface follows it only while the fixed host is the
// active one, and then it takes the size exactly, so it can shrink.
void TTimeLine::SetClientSize(const QSize& size) {
    m_fixedHost.SetClientSize(size);
    if (m_ctx.m_host == &m_fixedHost)
        m_graph->SetSize(size);
}

void TTimeLine::ControlResized() {
    const QSize client = m_ctx.m_host->ClientSize();
    // expandedTo keeps the larger value in each dimension. For example, a surface of 800×600 in a
    // client area of 1000×500 becomes 1000×600.
    m_graph->SetSize(m_graph->Size().expandedTo(client));
}

// Each part points into a live member of the control, so the pointers stay valid only as long as
// the control does.
TSettingsParts TTimeLine::SettingsParts() {
    TSettingsParts parts;
    parts.Timeline = &m_ctx.m_settings;
    parts.Axis = &m_axis->Settings();
    parts.Events = &m_events->Settings();
    parts.Bays = &Bays().Settings();
    parts.Legend = &m_ctx.m_legend;
    parts.Eras = &m_eras->Items();
    return parts;
}

// Pushes values already written into the settings parts out to the parts that draw them. The
// orientation and axis-position setters write the same values back and carry the effective ones to
// every displayed event.
void TTimeLine::ApplySettings() {
    m_decorations->ApplyLegendSettings();
    m_axis->SetCaptionPos(m_axis->Settings().CaptionPos);
    m_graph->SetTransparentLabels(m_events->Settings().TransparentLabels);
    SetAxisOrientation(m_ctx.m_settings.AxisOrientation);
    SetAxisPos(m_ctx.m_settings.AxisPos);
}

void TTimeLine::SetDataModule(TdtmMain* dm) {
    m_ctx.m_dm = dm;
    SetDataSource(dm ? &dm->qryEvent : nullptr);
    SetEventTableDataSource(dm ? &dm->tblEvent : nullptr);
    SetCatTableDataSource(dm ? &dm->tblCategory : nullptr);
}

// Changes the caption only while it follows the units; a caption the user set stays as it is.
void TTimeLine::UnitsChanged() {
    if (m_ctx.m_settings.CaptionFollowsUnits)
        m_axis->SetCaption(UnitPluralName(m_ctx.m_state.Units));
}

// Does nothing without a data module, because the modified flag lives there.
void TTimeLine::MarkModified() {
    if (m_ctx.m_dm)
        m_ctx.m_dm->SetModified(true);
}

void TTimeLine::ClearTimeline() {
    m_events->Clear();
    // Positions kept for the closed timeline's events are none of the next one's.
    m_events->ForgetKeptPositions();
    m_eras->Items().clear();
    m_decorations->Clear();
    m_graph->Layout();
    SetRangeZoomState(TRangeZoomState::Idle);
    m_rangeZoomContinuous = false;
    // A newly opened timeline starts with its caption following the units again.
    m_ctx.m_settings.CaptionFollowsUnits = true;
}

// Stores the requested orientation, but the events receive the effective one, which the list
// display forces to vertical.
void TTimeLine::SetAxisOrientation(bool horizontal) {
    m_ctx.m_settings.AxisOrientation = horizontal;
    m_axis->SetOrientation(horizontal);
    for (const auto& event : m_events->Items())
        event->SetOrientation(EffectiveHorizontal());
}

void TTimeLine::SetAxisPos(TAxisPosition position) {
    m_ctx.m_settings.AxisPos = position;
    m_axis->SetPosition(position);
    for (const auto& event : m_events->Items())
        event->SetAxisPos(EffectiveAxisPos());
    m_graph->SetSurfaceAxisPos(position);
}

void TTimeLine::SetMouseMode(TMouseMode mode) {
    m_ctx.m_mouseMode = mode;
    m_graph->SetMouseMode(mode);
}

// After the context switches mode, every event takes the effective orientation and axis position
// and is repositioned. The whole surface is then invalidated.
void TTimeLine::SetDisplayMode(TDisplayMode mode) {
    m_ctx.SetDisplayMode(mode);
    for (const auto& event : m_events->Items()) {
        event->SetOrientation(EffectiveHorizontal());
        event->SetAxisPos(EffectiveAxisPos());
        event->Reposition(true);
    }
    m_graph->Invalidate({});
}

int TTimeLine::DefaultBarPixels() const {
    return TtlBar::ThicknessPixels(m_ctx.m_settings.BarWidthOrd);
}

QString TTimeLine::UnitName() const {
    return MajorLongName(Units());
}

QString TTimeLine::MinorUnitCaption() const {
    return ::MinorUnitCaption(Units());
}

bool TTimeLine::ListNeedsScrollBar() const {
    // Compares the surface with the control height less 4. A control 504 pixels tall needs a
    // scroll bar once the surface is taller than 500.
    return m_ctx.m_host->ControlSize().height() - 4 < m_graph->Height();
}

void TTimeLine::SetRange(const TTimeRange& range) {
    // Labels are locked before the data check, so they are locked even when the call returns
    // early.
    m_events->SetLockLabels(true);
    TDataSet* query = DataSource();
    if (!query || !query->Active())
        return;
    // The range is remembered only when the event query is open.
    m_range = range;
    try {
        // In calendar dates the last day counts whole.
        m_axis->AdjustRange(
            {range.Start, Units() == usCalendarDates ? range.End + 1 : range.End});
    } catch (const std::exception&) {
        // Any std::exception from the axis becomes an EVzError that lists the usual input
        // mistakes; the original message is not kept.
        throw EVzError(AxisErrorText());
    }
    if (BuildUnlessHeld())
        m_graph->Repaint();
}

bool TTimeLine::BuildUnlessHeld() {
    // While a hold is active, the request is only noted, and no build or layout runs.
    if (m_buildHolds > 0) {
        m_buildPending = true;
        return false;
    }
    m_buildPending = false;
    m_events->Build();
    m_graph->Layout();
    return true;
}

void TTimeLine::ReleaseBuilds() {
    // A release without a hold is ignored, so the count never goes below zero. Only the last
    // release flushes.
    if (m_buildHolds > 0 && --m_buildHolds == 0)
        FlushBuild();
}

void TTimeLine::FlushBuild() {
    if (!m_buildPending)
        return;
    // The pending flag is cleared before the data check, so a request made while the query was
    // closed is dropped rather than kept.
    m_buildPending = false;
    TDataSet* query = DataSource();
    if (!query || !query->Active())
        return;
    m_events->Build();
    m_graph->Layout();
    m_graph->Repaint();
}

void TTimeLine::RebuildDisplay() {
    if (TDataSet* query = DataSource()) {
        // Reopening the query makes the build read the current records, and this happens even
        // while builds are held.
        query->Close();
        query->Open();
    }
    if (!BuildUnlessHeld())
        return;
    // Full repositioning and repainting happen only when the build ran now; a held request gets
    // FlushBuild's build, layout and repaint instead.
    m_events->RepositionAll();
    m_graph->Repaint();
}

void TTimeLine::SetStoresPlacement(bool stores) {
    // Positions kept under the old setting would be written, or withheld, under the wrong rule, so
    // they are forgotten.
    m_ctx.m_storesPlacement = stores;
    m_events->ForgetKeptPositions();
}

int TTimeLine::StoreKeptPositions() {
    return m_events->StoreKeptPositions();
}

void TTimeLine::ClearPositions() {
    TDataSet* table = EventTableDataSource();
    if (!table || !table->Active())
        return;
    // Kept positions are dropped first, so a later StoreKeptPositions cannot restore the cleared X
    // values.
    m_events->ForgetKeptPositions();
    TBusyCursor busy;
    // All the edits below fall into one undo step named "Clear Positions".
    TUndoScope scope(m_ctx.m_dm, QCoreApplication::translate("TTimeLine", "Clear Positions"));
    if (auto* stored = dynamic_cast<TTable*>(table); stored && !stored->ReadOnly()) {
        // Every record with an X has it cleared: one statement instead of an edit and a post
        // per record, with the same outcome.
        const int changed =
            stored->Database().Execute(QStringLiteral("UPDATE %1 SET X = NULL WHERE X IS NOT NULL")
                                           .arg(QuoteIdentifier(stored->TableName())));
        // The statement returns the number of rows it changed; when nothing had an X, the timeline
        // is not marked modified.
        if (changed > 0)
            MarkModified();
        return;
    }
    // A read-only table refuses the first edit as any change does.
    for (table->First(); !table->Eof(); table->Next()) {
        if (table->IsNull(EventField::X))
            continue;
        table->Edit();
        table->SetNull(EventField::X);
        table->Post();
    }
}

int TTimeLine::InsertEventRecord(const QString& name, const QString& startMajor,
                                 const QString& endMajor, const QString& startMinor,
                                 const QString& endMinor, const QString& description,
                                 bool textStyle, const QString& backdropFile,
                                 const QString& miniMapFile, const QString& mapFile) {
    TTable* table = dynamic_cast<TTable*>(EventTableDataSource());
    // Returns −1 without touching the table when there is no open table, no name, or neither start
    // text.
    if (!table || !table->Active() || name.isEmpty() ||
        (startMajor.isEmpty() && startMinor.isEmpty()))
        return -1;
    table->Insert();
    try {
        table->SetValue(EventField::Name, name);
        table->SetValue(EventField::Description, description);
        table->SetValue(EventField::TextStyle, textStyle);
        const std::pair<const QString*, const QString*> pictures[] = {
            {&EventField::Backdrop, &backdropFile},
            {&EventField::MiniMap, &miniMapFile},
            {&EventField::Map, &mapFile}};
        // Only the picture fields given a file name are loaded; the others stay as the insert left
        // them.
        for (const auto& [field, file] : pictures)
            if (!file->isEmpty())
                table->LoadFieldFromFile(*field, *file);
        // The start and end texts are turned into stored times according to the current units.
        StoreStartEnd(startMajor, startMinor, endMajor, endMinor, Units(), *table);
        table->SetValue(EventField::Formatting, QString());
        table->Post();
    } catch (...) {
        // Nothing half-inserted stays pending on the table.
        if (table->Editing())
            table->Cancel();
        throw;
    }
    // The posted record is still current, so its ID is read there; the Edit/Cancel pair around the
    // read leaves the record unchanged.
    table->Edit();
    const int id = table->AsInteger(EventField::ID);
    table->Cancel();
    return id;
}

std::unique_ptr<TtlEvent> TTimeLine::InsertNewEvent(const TTimeRange& axisRange) {
    TDataSet* table = EventTableDataSource();
    if (!table || !table->Active())
        return {};
    TUndoScope scope(m_ctx.m_dm, QCoreApplication::translate("TTimeLine", "New Event"));
    // Starts at the middle of the axis range; for example, 10 to 30 gives 20.
    double value = (axisRange.Start + axisRange.End) / 2;
    std::optional<TSkipDateEntryScope> skip;
    // While the scope lives, the data module treats the date entry as programmatic; without a data
    // module there is nothing to skip.
    if (m_ctx.m_dm)
        skip.emplace(*m_ctx.m_dm);
    QString startText;
    if (Units() == usCalendarDates) {
        if (std::fabs(axisRange.Start) <= 1e-12 && std::fabs(axisRange.End) <= 1e-12)
            value = DateTimeToValue(QDateTime::currentDateTime());
        startText = ShortDateText(value);
    } else {
        startText = GeneralFloatText(value);
    }
    const int newID = InsertEventRecord(QCoreApplication::translate("TTimeLine", "New Event"), startText, {}, {}, {}, {},
                                        false, {}, {}, {});
    if (m_ctx.m_dm)
        m_ctx.m_dm->UpdateDateBoxes();
    // Posts any edit the date boxes update may have left open before the record is read back.
    if (table->Editing())
        table->Post();
    if (newID < 0)
        return {};
    // Reads the new record together with its group, the same way the display does.
    TQuery query(table->Database(), QStringLiteral("qryNewEvent"),
                 QStringLiteral("select * from Event A left join Category B on A.CategoryID = "
                                "B.ID where A.ID = %1")
                     .arg(newID));
    query.Open();
    // A record the query cannot find is deleted again, so no unseen "New Event" row is left
    // behind.
    if (query.IsEmpty()) {
        if (table->Locate(QStringLiteral("ID"), newID))
            table->Delete();
        return {};
    }
    // The event is made with the list but is not added to it; the caller owns it until
    // FinishNewEvent.
    auto event = std::make_unique<TtlEvent>(m_ctx, *m_events);
    event->LoadFromRecord(query, m_ctx.m_mouseMode, Units(), m_events->DefaultBarColor());
    return event;
}

// The undo scope has the same name as InsertNewEvent's, and date entry is again treated as
// programmatic.
TTimeLine::TNewEvent TTimeLine::FinishNewEvent(TtlEvent& event, bool accepted) {
    TDataSet* table = EventTableDataSource();
    TUndoScope scope(m_ctx.m_dm, QCoreApplication::translate("TTimeLine", "New Event"));
    std::optional<TSkipDateEntryScope> skip;
    if (m_ctx.m_dm)
        skip.emplace(*m_ctx.m_dm);
    const int id = event.ID();
    if (!accepted) {
        // Cancel deletes the record found by ID, when the table is open and the record is still
        // there.
        if (table && table->Active() && table->Locate(QStringLiteral("ID"), id))
            table->Delete();
        return TNewEvent::Cancelled;
    }
    TProgressHider hide;
    SetStage(QCoreApplication::translate("TTimeLine", "Adding event..."));
    // The new event takes its place from the layout, which keeps it off the events already
    // there; a fixed offset would draw two events of one date over each other.
    SetStage(QCoreApplication::translate("TTimeLine", "Saving..."));
    // Clearing X leaves the position to the next build.
    if (table && table->Active() && table->Locate(EventField::ID, id)) {
        table->Edit();
        table->SetNull(EventField::X);
        table->Post();
    }
    SetStage(QCoreApplication::translate("TTimeLine", "Refreshing display..."));
    RebuildDisplay();
    SetStage(QCoreApplication::translate("TTimeLine", "Final checks..."));
    // Shown only when the rebuilt list, filtered by the current view or search, contains the new
    // ID.
    return m_events->HasID(id) ? TNewEvent::Shown : TNewEvent::NotShown;
}

QString TTimeLine::NotShownText() {
    return QCoreApplication::translate(
        "TTimeLine",
        "The event will not be shown in the current View / search results.\r\n\r\n"
        "Check your search / View criteria (maybe you are only showing certain groups or "
        "keyword-containing events). Try the Home View or Show All for quick way to see "
        "event.");
}

std::optional<TTimeLine::TBackgroundFile> TTimeLine::ReadBackground(const QString& path) {
    if (!QFileInfo(path).isFile())
        throw EUserMessage(TMsgKind::Error,
                           QCoreApplication::translate("TTimeLine", "File not found: %1").arg(path),
                           QStringLiteral("Vezizivu"));
    // The kind is the first letter of the suffix in upper case, so .bmp and .BMP both give B, and
    // .jpg and .jpeg both give J. PNG is recognised by its picture format instead.
    const QString ext = QFileInfo(path).suffix();
    const QChar kind = ext.isEmpty() ? QChar() : ext[0].toUpper();
    const char* format = PictureFormatOfSuffix(ext);
    const bool png = format && qstrcmp(format, "PNG") == 0;
    // Any other suffix gives no result rather than an error.
    if (kind != QLatin1Char('B') && kind != QLatin1Char('J') && !png)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EVzError(QCoreApplication::translate("TTimeLine", "Cannot open file \"%1\". %2")
                           .arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    TBackgroundFile read;
    // The result then has a null picture and empty bitmap bytes.
    if (bytes.isEmpty())
        return read; // the program writes an empty file for "no picture"
    const bool bitmap = kind == QLatin1Char('B');
    read.Picture = DecodePicture(bytes, bitmap ? "BMP" : png ? "PNG" : "JPEG");
    if (read.Picture.isNull())
        throw EVzError(bitmap
                           ? QCoreApplication::translate("TTimeLine", "Bitmap image is not valid")
                       : png ? QCoreApplication::translate("TTimeLine", "PNG image is not valid")
                             : QCoreApplication::translate("TTimeLine", "JPEG image is not valid"));
    if (png)
        read.Picture = OnWhite(read.Picture);
    // A bitmap is kept as it was read, so a save never encodes it again.
    read.Bitmap = bitmap ? bytes : BitmapFile(read.Picture);
    return read;
}

QByteArray TTimeLine::BitmapFile(const QImage& picture) {
    QByteArray bytes;
    if (picture.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is converted to 24-bit RGB before being saved as BMP; a failed save throws
    // rather than returning partial bytes.
    if (!picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
        throw EVzError(
            QCoreApplication::translate("TTimeLine", "Could not write the background picture."));
    return bytes;
}

// The control keeps its own copy of the picture, so Background() returns what was last shown,
// while the surface draws from its copy.
void TTimeLine::ShowBackground(const QImage& picture) {
    m_background = picture;
    m_graph->SetSurfaceBitmap(picture);
    m_graph->Invalidate({});
    m_ctx.m_host->Repaint();
}

void TTimeLine::FitBackgroundOnce() {
    m_graph->FitBackgroundOnce();
    m_graph->Invalidate({});
}

void TTimeLine::ApplyZoom(int position) {
    const QSize client = m_ctx.m_host->ClientSize();
    QSize size = client;
    // At position 10 or below, the surface goes back to the client size. Above it, the factor is
    // relative to the previous position and the current surface size, so steps compound: width
    // 1000 at 10, then 20, gives 2000, and 40 then gives 4000.
    if (position > 10) {
        const double factor = double(position) / m_previousZoom;
        if (EffectiveHorizontal())
            size = QSize(int(RoundHalfEven(factor * m_graph->Width())), client.height());
        else
            size = QSize(client.width(), int(RoundHalfEven(factor * m_graph->Height())));
    }
    // Every position is recorded, including those at 10 or below, so the next factor starts from
    // it.
    m_previousZoom = position;
    m_graph->SetSize(size);
}

// Each state shows its own axis markers: none when idle, the first marker while waiting, and both
// markers once the first pick is made.
void TTimeLine::SetRangeZoomState(TRangeZoomState state) {
    m_rangeZoomState = state;
    switch (state) {
    case TRangeZoomState::Idle: m_axis->SetMarkerState(TMarkerState::Hidden); break;
    case TRangeZoomState::FirstPick: m_axis->SetMarkerState(TMarkerState::First); break;
    case TRangeZoomState::SecondPick: m_axis->SetMarkerState(TMarkerState::Both); break;
    }
    m_graph->ShowMarkers();
}

void TTimeLine::StartRangeZoomOnce() {
    m_rangeZoomContinuous = false;
    SetRangeZoomState(TRangeZoomState::FirstPick);
}

// Turns continuous mode on and toggles between idle and waiting; from SecondPick this also goes
// idle and discards the first pick.
void TTimeLine::ToggleRangeZoomContinuous() {
    m_rangeZoomContinuous = true;
    SetRangeZoomState(m_rangeZoomState == TRangeZoomState::Idle ? TRangeZoomState::FirstPick
                                                                : TRangeZoomState::Idle);
}

std::optional<std::pair<QString, QString>> TTimeLine::RangeZoomPick(const QString& valueText) {
    switch (m_rangeZoomState) {
    // A click while idle is not a pick.
    case TRangeZoomState::Idle:
        break;
    case TRangeZoomState::FirstPick:
        m_rangePickStart = valueText;
        SetRangeZoomState(TRangeZoomState::SecondPick);
        break;
    case TRangeZoomState::SecondPick:
        // The state changes before the pair is returned, so a continuous zoom is ready for its
        // next first pick at once.
        SetRangeZoomState(m_rangeZoomContinuous ? TRangeZoomState::FirstPick
                                                : TRangeZoomState::Idle);
        return std::make_pair(m_rangePickStart, valueText);
    }
    return std::nullopt;
}

// Painting is the surface's own; the control adds nothing to it.
void TTimeLine::Paint(QPainter& painter, const QRect& clip) {
    m_graph->Paint(painter, clip);
}
