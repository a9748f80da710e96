// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/Groups.h"

#include "common/ColourText.h"
#include "common/Errors.h"
#include "common/FontText.h"
#include "common/PictureDecode.h"
#include "editing/GroupFormat.h"
#include "storage/TdtmMain.h"
#include "storage/TKeepGroupRow.h"
#include "storage/TUndoScope.h"
#include "storage/TableFields.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

namespace {

void RequireWritable(const TdtmMain& dm) {
    if (GroupsReadOnly(dm))
        throw EVzError(ProtectedTimelineText());
}

void RequireName(const QString& name) {
    if (name.trimmed().isEmpty())
        throw EVzError(QCoreApplication::translate("Groups", "A group needs a name."));
}

// Throws when the table is closed or the ID is missing; on success the table's cursor sits on that
// group.
void LocateGroup(TTable& groups, int id) {
    if (!groups.Active() || !groups.Locate(GroupField::ID, id))
        throw EVzError(
            QCoreApplication::translate("Groups", "There is no group with ID %1.").arg(id));
}

// Writes `change` into the row being edited or inserted.
void ApplyChange(TTable& groups, const TGroupChange& change) {
    // Only the fields present in `change` are written, so a default TGroupChange leaves the row as
    // it was.
    if (change.Name)
        groups.SetValue(GroupField::Name, *change.Name);
    if (change.Colour) {
        if (change.Colour->isEmpty()) {
            groups.SetNull(GroupField::Colour);
        } else {
            TextToColor(*change.Colour); // refuses a text the display could not read
            groups.SetValue(GroupField::Colour, *change.Colour);
        }
    }
    // The Format memo is rewritten only when a font or bar width is given, and its other lines are
    // kept. A memo left with no lines is stored as null: removing the font from a memo holding
    // only a "Font" line empties it.
    if (change.Font || change.BarWidth) {
        TGroupFormat format(groups.AsString(GroupField::Format));
        if (change.Font) {
            if (change.Font->trimmed().isEmpty())
                format.Remove(TGroupFormat::FontName());
            else
                format.SetFont(GroupTextToFont(*change.Font));
        }
        if (change.BarWidth)
            format.SetBarWidth(*change.BarWidth);
        const QString text = format.Text();
        groups.SetValue(GroupField::Format, text.isEmpty() ? QVariant() : QVariant(text));
    }
    if (change.Icon)
        groups.SetValue(GroupField::Icon, change.Icon->isEmpty() ? QVariant() : QVariant(*change.Icon));
}

// Validates every given field before any table or undo step is touched, so bad input (a bar width
// of 3, say) throws with nothing changed.
void CheckChange(const TGroupChange& change) {
    if (change.Name)
        RequireName(*change.Name);
    if (change.BarWidth && (*change.BarWidth < 0 || *change.BarWidth > 2))
        throw EVzError(QCoreApplication::translate(
            "Groups", "The bar width must be 0 (thin), 1 (medium) or 2 (thick)."));
    if (change.Colour && !change.Colour->isEmpty())
        TextToColor(*change.Colour);
    if (change.Font && !change.Font->trimmed().isEmpty())
        GroupTextToFont(*change.Font);
}

// Posts the row being edited or inserted; a failed post leaves nothing behind.
void PostOrCancel(TTable& groups) {
    // Cancelling after a failed post drops the half-written row, so the table is back in browse
    // mode before the exception goes on.
    try {
        groups.Post();
    } catch (...) {
        if (groups.Editing())
            groups.Cancel();
        throw;
    }
}

void MarkModified(TdtmMain& dm) {
    dm.SetModified(true);
}
} // namespace

// The order is checks first, then the undo scope, then the insert, so a refused name or change
// opens no "Add Group" step. The new ID is taken before Insert.
int AddGroup(TdtmMain& dm, const QString& name, const TGroupChange& change) {
    RequireWritable(dm);
    RequireName(name);
    CheckChange(change);
    TTable& groups = dm.tblCategory;
    TUndoScope scope(dm, QCoreApplication::translate("Groups", "Add Group"));
    groups.CheckBrowseMode();
    const int id = dm.NextGroupID();
    groups.Insert();
    try {
        groups.SetValue(GroupField::ID, id);
        groups.SetValue(GroupField::Name, name);
        ApplyChange(groups, change);
    } catch (...) {
        // Any throw while filling the new row cancels the insert so no partly set row is posted.
        groups.Cancel();
        throw;
    }
    PostOrCancel(groups);
    MarkModified(dm);
    return id;
}

void EditGroup(TdtmMain& dm, int id, const TGroupChange& change) {
    RequireWritable(dm);
    CheckChange(change);
    TTable& groups = dm.tblCategory;
    groups.CheckBrowseMode();
    // Created while the table still sits on the caller's row, before LocateGroup moves the cursor.
    TKeepGroupRow keep(groups);
    LocateGroup(groups, id);
    // The undo scope opens only after the group is found, so an unknown ID throws before an "Edit
    // Group" step begins.
    TUndoScope scope(dm, QCoreApplication::translate("Groups", "Edit Group"));
    groups.Edit();
    try {
        ApplyChange(groups, change);
    } catch (...) {
        groups.Cancel();
        throw;
    }
    PostOrCancel(groups);
    MarkModified(dm);
}

void DeleteGroup(TdtmMain& dm, int id) {
    RequireWritable(dm);
    TTable& groups = dm.tblCategory;
    groups.CheckBrowseMode();
    TKeepGroupRow keep(groups);
    LocateGroup(groups, id);
    TUndoScope scope(dm, QCoreApplication::translate("Groups", "Delete Group"));
    groups.Delete();
    MarkModified(dm);
}

QString ColourOptionText(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    if (t.startsWith(QLatin1Char('#'))) {
        // "#RRGGBB" must be exactly seven characters with six hexadecimal digits; "#FFF" or
        // "#GG0000" throw.
        bool ok = t.size() == 7;
        for (qsizetype i = 1; ok && i < t.size(); ++i)
            ok = QStringLiteral("0123456789abcdefABCDEF").contains(t[i]);
        if (!ok)
            throw EVzError(
                QCoreApplication::translate(
                    "Groups", "'%1' is not a colour: give #RRGGBB with six hexadecimal digits.")
                    .arg(text));
        // The six digits are read as one number ("#102030" gives 0x102030), then shifted right by
        // 16, 8 and 0 bits for the three RgbColour arguments.
        const uint rgb = t.mid(1).toUInt(nullptr, 16);
        return ColorToText(RgbColour(int(rgb >> 16), int(rgb >> 8), int(rgb)));
    }
    // Names and integer texts go through TextToColor and back through ColorToText, so the returned
    // text is the form ColorToText writes for that colour.
    return ColorToText(TextToColor(t));
}

QByteArray ReadIconFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EVzError(QCoreApplication::translate("Groups", "Could not read \"%1\".").arg(path));
    // The reported size is checked before reading, and the bytes read are checked again. Reading
    // one byte past the limit catches a file that is larger than it reported.
    if (file.size() > MaxIconFileBytes)
        throw EVzError(
            QCoreApplication::translate("Groups", "The picture \"%1\" is larger than %2 MB.")
                .arg(path, QString::number(MaxIconFileBytes / (1024 * 1024))));
    const QByteArray bytes = file.read(MaxIconFileBytes + 1);
    if (bytes.size() > MaxIconFileBytes)
        throw EVzError(
            QCoreApplication::translate("Groups", "The picture \"%1\" is larger than %2 MB.")
                .arg(path, QString::number(MaxIconFileBytes / (1024 * 1024))));
    // An empty file or one DecodePicture cannot read is refused, so only decodable bytes are
    // returned.
    if (bytes.isEmpty() || DecodePicture(bytes).isNull())
        throw EVzError(
            QCoreApplication::translate("Groups", "\"%1\" is not a picture file.").arg(path));
    return bytes;
}
