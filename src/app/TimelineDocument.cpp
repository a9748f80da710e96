#include "app/TimelineDocument.h"

#include "app/TDisplayStatePart.h"
#include "app/TDocumentSettingsPart.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/MiscUtils.h"
#include "storage/IO.h"
#include "display/LabelFormat.h"
#include "display/TtlAxis.h"
#include "display/TtlEventList.h"
#include "storage/TUndoFilePart.h"
#include "storage/TUndoScope.h"
#include "storage/TimelineSettings.h"
#include "time/UnitTable.h"

#include <QDir>
#include <QFile>

#include <optional>

TTimelineDocument::TTimelineDocument()
    : m_file(m_dm, m_timeline, *this), m_search(m_dm, m_timeline), m_personalFolder(::PersonalFolder()) {
    m_dm.SetTimeline(&m_timeline);
    m_timeline.SetDataModule(&m_dm);
    m_timeline.Seams.ReloadCurrentView = [this] { m_search.ReloadCurrentView(); };
    m_timeline.OnGraphClick = [this](TTimeLine&, const QString& valueText) { m_search.AxisPick(valueText); };
    // What a step of the undo history holds besides rows: the settings with the background,
    // the views file and the events blown away. After an undo or redo the current view is applied again.
    TUndoHistory& history = m_dm.History();
    history.AddPart(std::make_unique<TDocumentSettingsPart>(*this));
    history.AddPart(std::make_unique<TUndoFilePart>(
        [this] {
            const QString folder = m_dm.DatabaseFolder();
            return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("Views.ini"));
        },
        [this] { m_search.FillViewsList(); }));
    history.AddPart(std::make_unique<TDisplayStatePart>(m_timeline));
    history.Seams.Applied = [this] {
        // A document opened only to be changed is not displayed (see SetDisplayOnOpen).
        if (!m_displayOnOpen)
            return;
        if (m_search.SelectedView().isEmpty())
            m_timeline.RebuildDisplay();
        else if (m_timeline.Seams.ReloadCurrentView)
            m_timeline.Seams.ReloadCurrentView();
        else
            m_search.ReloadCurrentView();
    };
}

void TTimelineDocument::SettingsRestored() {
    m_timeline.ApplySettings();
    m_dm.ApplyPasswordLock();
    m_dm.UpdateDateBoxes();
    RefreshUnitCaptions();
    if (m_view)
        m_view->SettingsRead(true);
}

void TTimelineDocument::SetView(TDocumentView* view) {
    m_view = view;
    m_search.SetView(view);
}

TTimelineDocument::~TTimelineDocument() = default;

TSettingsParts TTimelineDocument::SettingsParts() {
    TSettingsParts parts = m_timeline.SettingsParts();
    parts.App = &m_app;
    return parts;
}

void TTimelineDocument::ReadSettings(const QString& path, bool timelineMode) {
    TSettingsContext context;
    context.PersonalFolder = m_personalFolder;
    if (m_view)
        context.Legend = m_view->LegendBounds();
    // The lock, the captions and the ticks follow what was read, also when a later key failed.
    struct TAfterRead {
        TTimelineDocument& Doc;
        bool TimelineMode;
        ~TAfterRead() {
            Doc.m_timeline.ApplySettings();
            Doc.m_dm.ApplyPasswordLock();
            Doc.RefreshUnitCaptions();
            if (Doc.m_view)
                Doc.m_view->SettingsRead(TimelineMode);
        }
    } after{*this, timelineMode};
    const auto labelFormatValid = [](const QString& format) {
        try {
            FormatLabel(format, QStringLiteral("Name"), QStringLiteral("Date"));
            return true;
        } catch (const EVzError&) {
            return false;
        }
    };
    const std::vector<TBadSetting> bad =
        ReadTimelineSettings(path, timelineMode, SettingsParts(), context, labelFormatValid);
    // One message per file read, naming every value replaced; the reading went on.
    if (!bad.empty())
        Dialogs().ShowMessage(TMsgKind::Warning, BadSettingsText(path, bad), QStringLiteral("Vezizivu"));
}

void TTimelineDocument::WriteSettings(const QString& path, bool timelineMode) {
    WriteTimelineSettings(path, timelineMode, SettingsParts());
}

QString TTimelineDocument::DefaultSettingsPath() const {
    return ::DefaultSettingsPath();
}

QString TTimelineDocument::EnsureTimelineID() {
    return m_timeline.TimelineID();
}

void TTimelineDocument::SetPassword(const QString& password) {
    if (password == m_timeline.Password())
        return;
    TUndoScope scope(m_dm, QStringLiteral("Password Protection"));
    m_timeline.SetPassword(password);
    m_dm.ApplyPasswordLock();
    // The protection is part of the file: leaving without saving would silently drop it.
    if (!m_timeline.FileName().isEmpty())
        m_timeline.SetModified(true);
}

bool TTimelineDocument::AskNewPassword() {
    const std::optional<QString> answer = Dialogs().InputPassword(PasswordCaption(), NewPasswordPrompt());
    if (!answer || answer->isEmpty())
        return false;
    SetPassword(*answer);
    return true;
}

bool TTimelineDocument::AskRemovePassword() {
    const std::optional<QString> answer = Dialogs().InputPassword(PasswordCaption(), PasswordPrompt());
    if (answer && *answer == m_timeline.Password()) {
        Dialogs().Information(PasswordRemovedText());
        SetPassword(QString());
        return true;
    }
    Dialogs().Information(PasswordIncorrectText());
    return false;
}

bool TTimelineDocument::PasswordProtectionClicked(bool ticked) {
    if (ticked && !HasPassword())
        AskNewPassword();
    else if (!ticked && HasPassword())
        AskRemovePassword();
    return HasPassword();
}

void TTimelineDocument::ApplyProperties(bool protect, TUnitSystem units) {
    // The protection and the unit system the dialog changed are one step.
    TUndoScope scope(m_dm, QStringLiteral("Properties"));
    if (!HasPassword() && protect)
        AskNewPassword();
    else if (HasPassword() && !protect)
        AskRemovePassword();
    if (units != m_timeline.Units())
        ChangeUnitSystem(units);
}

void TTimelineDocument::ChangeUnitSystem(TUnitSystem units) {
    const TUnitSystem old = m_timeline.Units();
    if (units == old)
        return;
    TUndoScope scope(m_dm, QStringLiteral("Change Unit System"));
    m_timeline.SetUnits(units); // the axis caption follows unless one was read from the file
    m_timeline.Axis().SwitchStyleForUnits(old);
    // The unit system is saved with the timeline: closing must offer to save it.
    if (!m_timeline.FileName().isEmpty())
        m_timeline.SetModified(true);
    m_dm.UpdateDateBoxes();
    RefreshUnitCaptions();
    m_search.Search();
}

void TTimelineDocument::SetCurrentSettingsAsDefault() {
    WriteSettings(::DefaultSettingsPath(), false);
}

void TTimelineDocument::LoadBackground(const QString& path) {
    m_timeline.LoadBackground(path);
}

void TTimelineDocument::WriteBackground(const QString& path) {
    m_timeline.WriteBackground(path);
}

// The views and the search of the file sequences.
void TTimelineDocument::FillViewsList() {
    m_search.FillViewsList();
}
void TTimelineDocument::SaveHomeView() {
    m_search.SaveHomeView();
}
namespace {
// The positions the display places while a timeline opens are no change of the user's: they
// stay in its working table and go with the next save, without making closing ask to save.
class TPlacementOnOpen {
public:
    explicit TPlacementOnOpen(TTimeLine& timeline) : m_timeline(timeline), m_was(timeline.Modified()) {}
    ~TPlacementOnOpen() {
        if (!m_was)
            m_timeline.SetModified(false);
    }
    TPlacementOnOpen(const TPlacementOnOpen&) = delete;
    TPlacementOnOpen& operator=(const TPlacementOnOpen&) = delete;

private:
    TTimeLine& m_timeline;
    bool m_was;
};
} // namespace

void TTimelineDocument::ShowHomeView() {
    TPlacementOnOpen placement(m_timeline);
    if (m_displayOnOpen)
        m_search.ShowHomeView();
}
void TTimelineDocument::ShowAllAfterWizard() {
    m_search.ShowAll();
}
void TTimelineDocument::ResetAdvancedSearch() {
    m_search.ResetAdvancedSearch();
}
void TTimelineDocument::RunSearchAfterLoad() {
    TPlacementOnOpen placement(m_timeline);
    if (m_displayOnOpen)
        m_search.SearchAfterLoad();
}

void TTimelineDocument::HoldDisplay(bool hold) {
    TPlacementOnOpen placement(m_timeline);
    if (hold)
        m_timeline.HoldBuilds();
    else
        m_timeline.ReleaseBuilds();
}

// The window steps of the file sequences go to the view.
void TTimelineDocument::UpdateCaption() {
    if (m_view)
        m_view->UpdateCaption();
}
void TTimelineDocument::ShowTimelinePage() {
    if (m_view)
        m_view->ShowTimelinePage();
}
void TTimelineDocument::SetRedraw(bool on) {
    if (m_view)
        m_view->SetRedraw(on);
}
void TTimelineDocument::Repaint() {
    if (m_view)
        m_view->Repaint();
}
void TTimelineDocument::ShowNewTimelinePanel(bool show) {
    if (m_view)
        m_view->ShowNewTimelinePanel(show);
}
void TTimelineDocument::ClearSearchAndEntry() {
    m_search.TimelineClosed();
    if (m_view)
        m_view->ClearSearchAndEntry();
}
void TTimelineDocument::RefreshUnitCaptions() {
    if (m_view)
        m_view->RefreshUnitCaptions();
}
void TTimelineDocument::SetReadOnlyCopy(bool readOnlyCopy) {
    if (m_view)
        m_view->SetReadOnlyCopy(readOnlyCopy);
}
QString TTimelineDocument::DialogFolder() const {
    return m_view ? m_view->DialogFolder() : QString();
}
bool TTimelineDocument::RunNewTimelineWizard() {
    return m_view && m_view->RunNewTimelineWizard();
}
void TTimelineDocument::SetLastUsedFolder(const QString& folder) {
    if (m_view)
        m_view->SetLastUsedFolder(folder);
}
