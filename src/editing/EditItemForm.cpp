// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/EditItemForm.h"

#include "common/Errors.h"
#include "editing/PictureField.h"
#include "storage/Database.h"
#include "storage/EventTimes.h"
#include "storage/IO.h"
#include "storage/Table.h"
#include "storage/TableFields.h"
#include "time/DateNumbers.h"
#include "time/TimeEntry.h"
#include "time/TimeValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMultiHash>
#include <QSet>
#include <QStandardPaths>

#include <cmath>

// Only the calendar-dates unit gets date entry; every other unit is entered as numbers.
TEntryKind EntryKindFor(TUnitSystem unit) {
    return unit == usCalendarDates ? TEntryKind::Date : TEntryKind::Number;
}

// The validator mode follows the entry kind: date entry checks as calendar dates, and number entry
// checks as steps. Both the number parts and the date values with their texts are passed along.
std::optional<QString> ValidateEditorTimes(const TEditorTimes& t, const QString& name) {
    const int mode = t.Kind == TEntryKind::Date ? ValidatorModeFor(usCalendarDates) : ValidatorModeFor(usSteps);
    return ValidateEventTime({t.StartMajor, t.StartMinor, t.EndMajor, t.EndMinor}, {t.StartDate, t.EndDate},
                             t.StartDateText, t.EndDateText, mode, true, name);
}

// Number entry stores the major and minor parts as typed. For date entry, an empty text counts as
// value 0 (no date), the pair goes through StoredDateOrder, and each 0 is written back as empty
// text, with empty minor parts.
void StoreEditorTimes(const TEditorTimes& t, TUnitSystem unit, TDataSet& row) {
    if (t.Kind == TEntryKind::Number) {
        StoreStartEnd(t.StartMajor, t.StartMinor, t.EndMajor, t.EndMinor, unit, row);
        return;
    }
    const TTimeRange dates = StoredDateOrder(
        {t.StartDateText.isEmpty() ? 0 : t.StartDate, t.EndDateText.isEmpty() ? 0 : t.EndDate});
    auto text = [](TTimeValue value) { return value == 0 ? QString() : ShortDateText(value); };
    StoreStartEnd(text(dates.Start), {}, text(dates.End), {}, unit, row);
}

// The text is split at commas, each piece is trimmed and stripped of ', ", @ and %, and empty
// pieces are dropped. Every kept tag is followed by ", ". Example: " a, 'b' ,, @ " gives "a, b, ",
// and empty input gives an empty string.
QString NormaliseSearchTags(const QString& text) {
    QString result;
    const QStringList tags = text.trimmed().split(QLatin1Char(','));
    for (const QString& raw : tags) {
        QString tag = raw.trimmed();
        tag.remove(QLatin1Char('\'')).remove(QLatin1Char('"')).remove(QLatin1Char('@')).remove(QLatin1Char('%'));
        if (!tag.isEmpty())
            result += tag + QStringLiteral(", ");
    }
    return result;
}

QString ParentLoopText() {
    return QCoreApplication::translate(
        "EditItemForm", "An event cannot be its own parent or the parent of an event above it.");
}

// Each optional member of `c` is applied only when set; nullopt leaves the field as it is.
void ApplyEventChanges(TDataSet& row, const TEventChanges& c) {
    namespace F = EventField;
    auto set = [&row](const QString& field, const std::optional<QString>& value) {
        // An empty text where none was stored is no change of the row.
        if (value && !(value->isEmpty() && row.IsNull(field)))
            row.SetValue(field, *value);
    };
    set(F::Name, c.Name);
    set(F::Description, c.Description);
    set(F::Notes, c.Notes);
    set(F::ImportedID, c.ImportedID);
    set(F::Links, c.Links);
    if (c.Tags)
        row.SetValue(F::Tags, *c.Tags);
    // Unticked where nothing was stored is no change either.
    if (c.TextStyle && (*c.TextStyle || !row.IsNull(F::TextStyle)))
        row.SetValue(F::TextStyle, *c.TextStyle);
    // A positive group ID is stored, while zero or less clears the field.
    if (c.GroupID)
        row.SetValue(F::GroupID, *c.GroupID > 0 ? QVariant(*c.GroupID) : QVariant());
    // A positive parent is refused with EVzError when it is this event or one of its descendants.
    // A row without a valid ID skips the check. Zero or less clears the parent.
    if (c.ParentID) {
        if (*c.ParentID > 0) {
            const QVariant id = row.Value(F::ID);
            if (id.isValid() && IsSelfOrDescendant(row.Database(), id.toInt(), *c.ParentID))
                throw EVzError(ParentLoopText());
            row.SetValue(F::ParentID, *c.ParentID);
        } else {
            row.SetNull(F::ParentID);
        }
    }
    // Pages 0 to 2 map to picture fields 1 to 3. An empty path clears the field; any other path is
    // read from disk and may throw.
    for (int page = 0; page < 3; ++page) {
        if (!c.Pictures[page])
            continue;
        const QString field = PictureFieldName(page + 1);
        if (c.Pictures[page]->isEmpty()) {
            row.SetNull(field);
        } else {
            LoadPictureField(row, field, *c.Pictures[page]);
        }
    }
    if (c.IncludeInReport)
        row.SetValue(F::InReport, *c.IncludeInReport);
    if (c.TestComplete)
        row.SetValue(F::TestComplete, *c.TestComplete);
    // Index 0 writes Mileage1 and index 1 writes Mileage2.
    for (int i = 0; i < 2; ++i)
        if (c.Mileage[i])
            row.SetValue(i == 0 ? F::Mileage1 : F::Mileage2, *c.Mileage[i]);
    // The save's fixed steps.
    if (const QVariant done = row.Value(F::TestComplete); done.isValid() && done.toBool())
        row.SetValue(F::InReport, true);
    // Tags stored on the row are normalised on every save, including tags this change did not
    // touch.
    if (const QVariant tags = row.Value(F::Tags); tags.isValid())
        row.SetValue(F::Tags, NormaliseSearchTags(tags.toString()));
}

// A null or invalid value gives empty text. Otherwise the shortest digits that round-trip are
// written in the user's locale.
QString MileageText(const QVariant& stored) {
    if (!stored.isValid() || stored.isNull())
        return {};
    return QLocale().toString(stored.toDouble(), 'g', QLocale::FloatingPointShortest);
}

// Empty text means no mileage (an invalid QVariant). Text the user's locale rejects is tried again
// with the C locale. Infinity and NaN are refused like unparsable text.
QVariant MileageValue(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    bool ok = false;
    double value = QLocale().toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        throw EVzError(
            QCoreApplication::translate("EditItemForm", "'%1' is not a valid floating point value")
                .arg(trimmed));
    return value;
}

void LoadPictureField(TDataSet& row, const QString& field, const QString& path) {
    row.SetValue(field, ReadPictureFile(path));
}

// The size limit is checked before reading. Asking for one byte more than the size makes a file
// that grew or shrank since the check fail the length comparison. The MB figure in the message is
// integer division by 1048576.
QByteArray ReadPictureFile(const QString& path) {
    // A device or a pipe would never end, or never begin.
    if (!QFileInfo(path).isFile())
        throw EVzError(QCoreApplication::translate(
                           "EditItemForm", "Could not read the picture \"%1\": it is not a file.")
                           .arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EVzError(
            QCoreApplication::translate("EditItemForm", "Could not read the picture \"%1\".")
                .arg(path));
    if (file.size() > PictureFileLimit)
        throw EVzError(QCoreApplication::translate(
                           "EditItemForm",
                           "The picture \"%1\" is too large: pictures of up to %2 MB are taken.")
                           .arg(path, QString::number(PictureFileLimit / (1024 * 1024))));
    const QByteArray bytes = file.read(file.size() + 1);
    if (bytes.size() != file.size())
        throw EVzError(
            QCoreApplication::translate("EditItemForm", "Could not read the picture \"%1\".")
                .arg(path));
    return bytes;
}

namespace {
QString EventPictureFolderKey() {
    return QStringLiteral("EventPictureFolder");
}
} // namespace

// The fallbacks, in order: the remembered folder if it still exists, the system pictures folder,
// PersonalFolder if it is a directory, and finally the home directory.
QString EventPictureFolder() {
    const QString remembered = ReadUserValue(EventPictureFolderKey());
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    const QString documents = PersonalFolder();
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The folder stored is the one containing the chosen file, not the file itself.
void RememberEventPictureFolder(const QString& path) {
    try {
        WriteUserValue(EventPictureFolderKey(), QFileInfo(path).absolutePath());
    } catch (const EVzError&) {
        // Only a convenience: the next choice starts in the pictures folder.
    }
}

// The walk goes up the parent chain from `parentID`; meeting `eventID` means the new parent is
// that event or lies below it. Example: with 5's parent 3 and 3's parent 1, eventID 1 and parentID
// 5 visit 5, 3, 1 and return true. `seen` ends loops already stored, and a missing row or a null
// parent ends the walk with false.
bool IsSelfOrDescendant(TDatabase& db, int eventID, int parentID) {
    if (eventID <= 0 || parentID <= 0)
        return false;
    TSqlStatement up = db.Prepare(QStringLiteral("SELECT ParentID FROM Event WHERE ID = ?1"));
    QSet<int> seen;
    int id = parentID;
    while (id > 0 && !seen.contains(id)) {
        if (id == eventID)
            return true;
        seen.insert(id);
        // The prepared statement is reset before each bind so that one statement serves every step
        // up.
        up.Reset();
        up.Bind(1, id);
        if (!up.Step() || up.ColumnIsNull(0))
            return false;
        id = up.ColumnValue(0).toInt();
    }
    return false;
}

// All parent links are read once into a parent-to-children table, then walked depth-first with an
// explicit stack. The result includes `eventID` itself, `below` stops revisits in cyclic data, and
// an ID of zero or less gives an empty set.
QSet<int> SelfAndDescendants(TDatabase& db, int eventID) {
    QSet<int> below;
    if (eventID <= 0)
        return below;
    QMultiHash<int, int> children;
    TSqlStatement links = db.Prepare(QStringLiteral("SELECT ID, ParentID FROM Event WHERE ParentID > 0"));
    while (links.Step())
        children.insert(links.ColumnValue(1).toInt(), links.ColumnValue(0).toInt());
    std::vector<int> pending{eventID};
    below.insert(eventID);
    while (!pending.empty()) {
        const int id = pending.back();
        pending.pop_back();
        // constFind yields the values of one key one after another, so the loop stops at the first
        // different key.
        for (auto it = children.constFind(id); it != children.constEnd() && it.key() == id; ++it)
            if (!below.contains(it.value())) {
                below.insert(it.value());
                pending.push_back(it.value());
            }
    }
    return below;
}

// One page is read with LIMIT and OFFSET, and excluded IDs are left out of Choices. RowsRead
// counts the excluded rows too, so it, not the number of choices, tells how far the page went, and
// a count below `count` means the table ended.
TEventPage ParentChoices(TDatabase& db, const QSet<int>& excluded, int offset, int count) {
    // The order of the index XNameStartEnd, so a page is read straight from it.
    TSqlStatement page = db.Prepare(QStringLiteral(
        "SELECT ID, Name FROM Event ORDER BY Name COLLATE NOCASE, Start, \"End\" LIMIT ?1 OFFSET ?2"));
    page.Bind(1, count);
    page.Bind(2, offset);
    TEventPage result;
    while (page.Step()) {
        ++result.RowsRead;
        const int id = page.ColumnValue(0).toInt();
        if (!excluded.contains(id))
            result.Choices.push_back({id, page.ColumnValue(1).toString()});
    }
    return result;
}
