// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/TGroupsEditor.h"

#include "common/ColourText.h"
#include "common/Errors.h"
#include "display/TTimeLine.h"
#include "display/TtlBar.h"
#include "display/TtlEventList.h"
#include "editing/GroupFormat.h"
#include "storage/TdtmMain.h"
#include "storage/TUndoScope.h"
#include "storage/TableFields.h"

#include <QCoreApplication>

// Both references are kept, so the data module and the timeline must outlive the editor.
TGroupsEditor::TGroupsEditor(TdtmMain& dm, TTimeLine& timeline) : m_dm(dm), m_timeline(timeline) {}

TTable& TGroupsEditor::Groups() const {
    return m_dm.tblCategory;
}

bool TGroupsEditor::ReadOnly() const {
    return GroupsReadOnly(m_dm);
}

bool TGroupsEditor::HasCurrent() const {
    TTable& groups = Groups();
    // A row being edited counts as current; otherwise the table must hold a row and must not stand
    // past its end.
    return groups.Active() && (groups.Editing() || (!groups.IsEmpty() && !groups.Eof()));
}

std::optional<int> TGroupsEditor::CurrentID() const {
    if (!HasCurrent())
        return std::nullopt;
    const QVariant id = Groups().Value(GroupField::ID);
    // A value with no type gives no ID.
    return id.isValid() ? std::optional<int>(id.toInt()) : std::nullopt;
}

TGroupRecord TGroupsEditor::Current() const {
    TGroupRecord r;
    // With no current group the result is an empty record.
    if (!HasCurrent())
        return r;
    TTable& groups = Groups();
    r.ID = groups.AsInteger(GroupField::ID);
    r.Name = groups.AsString(GroupField::Name);
    r.Colour = groups.AsString(GroupField::Colour);
    r.Format = groups.AsString(GroupField::Format);
    r.Icon = groups.AsBytes(GroupField::Icon);
    return r;
}

bool TGroupsEditor::Editing() const {
    return Groups().Editing();
}

// The defaults are read from the timeline's event settings on each call, not stored.
TColor TGroupsEditor::DefaultBarColour() const {
    return m_timeline.SettingsParts().Events->BarColor;
}

TColor TGroupsEditor::OutlineColour() const {
    return m_timeline.SettingsParts().Events->BarOutlineColor;
}

TFontDef TGroupsEditor::DefaultFont() const {
    return m_timeline.SettingsParts().Events->LabelFont;
}

int TGroupsEditor::DefaultBarWidth() const {
    return m_timeline.BarWidthOrd();
}

TGroupPreview TGroupsEditor::Preview() const {
    // The preview starts from the timeline's defaults and replaces each one with the group's own
    // value where the group has one.
    TGroupPreview p;
    p.OutlineColour = OutlineColour();
    p.BarColour = DefaultBarColour();
    p.Font = DefaultFont();
    p.BarWidth = DefaultBarWidth();
    if (HasCurrent()) {
        const TGroupRecord g = Current();
        p.Icon = DecodeIconPicture(g.Icon);
        // A text the display cannot read shows the default; choosing a colour or font mends it.
        if (!g.Colour.isEmpty()) {
            try {
                // A colour text that cannot be read throws, and the catch keeps the default bar
                // colour.
                p.BarColour = TextToColor(g.Colour);
            } catch (const EVzError&) {
            }
        }
        const TGroupFormat format(g.Format);
        try {
            if (const std::optional<TFontDef> font = format.Font())
                p.Font = *font;
        } catch (const EVzError&) {
        }
        if (const std::optional<int> width = format.BarWidth())
            p.BarWidth = *width;
    }
    // The pixel count follows the final ordinal, whether that is the group's or the default.
    p.BarPixels = TtlBar::ThicknessPixels(p.BarWidth);
    return p;
}

void TGroupsEditor::MarkModified() {
    // Each change is counted for ChangeCount and marks the whole timeline modified.
    ++m_changes;
    m_dm.SetModified(true);
}

void TGroupsEditor::PostPending() {
    TTable& groups = Groups();
    if (!groups.Editing())
        return;
    // An edit that changed nothing is cancelled, so it leaves no undo step.
    if (!groups.RowModified()) {
        groups.Cancel();
        return;
    }
    TUndoScope scope(m_dm, QCoreApplication::translate("TGroupsEditor", "Edit Group"));
    // If Post throws, MarkModified is skipped and the row stays in edit state.
    groups.Post();
    MarkModified();
}

void TGroupsEditor::CancelPending() {
    if (Groups().Editing())
        Groups().Cancel();
}

void TGroupsEditor::Select(int id) {
    // Posting first means that a post error throws before the current group moves.
    PostPending();
    Groups().Locate(GroupField::ID, id);
}

int TGroupsEditor::New() {
    if (ReadOnly())
        throw EVzError(ProtectedTimelineText());
    // A pending change is posted first so that the insert does not drop it.
    PostPending();
    TTable& groups = Groups();
    TUndoScope scope(m_dm, QCoreApplication::translate("TGroupsEditor", "Add Group"));
    const int id = m_dm.NextGroupID();
    groups.Insert();
    try {
        groups.SetValue(GroupField::ID, id);
        groups.Post();
    } catch (...) {
        // On failure the unposted insert is cancelled and the error is passed on, so no empty row
        // stays pending.
        if (groups.Editing())
            groups.Cancel();
        throw;
    }
    MarkModified();
    return id;
}

bool TGroupsEditor::Delete() {
    if (ReadOnly() || !HasCurrent())
        return false;
    TTable& groups = Groups();
    try {
        TUndoScope scope(m_dm, QCoreApplication::translate("TGroupsEditor", "Delete Group"));
        groups.Delete();
    } catch (const std::exception&) {
        // Any standard exception leaves the group in place and gives false; the change count does
        // not move.
        return false;
    }
    MarkModified();
    return true;
}

void TGroupsEditor::BeginEdit() {
    if (ReadOnly())
        throw EVzError(ProtectedTimelineText());
    if (!HasCurrent())
        throw EVzError(
            QCoreApplication::translate("TGroupsEditor", "There is no group to change."));
    // Edit is called only once, so several setters add up to one pending change, which is later
    // posted as one step.
    if (!Groups().Editing())
        Groups().Edit();
}

void TGroupsEditor::SetName(const QString& name) {
    BeginEdit();
    // An empty name is stored as null.
    Groups().SetValue(GroupField::Name, name.isEmpty() ? QVariant() : QVariant(name));
}

void TGroupsEditor::SetColour(TColor colour) {
    BeginEdit();
    Groups().SetValue(GroupField::Colour, ColorToText(colour));
}

void TGroupsEditor::SetFont(const TFontDef& font) {
    BeginEdit();
    // The format text is parsed, only its font is replaced, and the whole text is written back.
    TGroupFormat format(Groups().AsString(GroupField::Format));
    format.SetFont(font);
    Groups().SetValue(GroupField::Format, format.Text());
}

void TGroupsEditor::SetBarWidth(int ordinal) {
    // The ordinal is checked before BeginEdit, so a bad value starts no edit.
    if (ordinal < 0 || ordinal > 2)
        throw EVzError(QCoreApplication::translate(
            "TGroupsEditor", "The bar width must be 0 (thin), 1 (medium) or 2 (thick)."));
    BeginEdit();
    TGroupFormat format(Groups().AsString(GroupField::Format));
    format.SetBarWidth(ordinal);
    Groups().SetValue(GroupField::Format, format.Text());
}

void TGroupsEditor::SetIcon(const QByteArray& bytes) {
    BeginEdit();
    // Empty bytes store null, the same as ClearIcon does.
    Groups().SetValue(GroupField::Icon, bytes.isEmpty() ? QVariant() : QVariant(bytes));
}

void TGroupsEditor::ClearIcon() {
    BeginEdit();
    Groups().SetNull(GroupField::Icon);
}
