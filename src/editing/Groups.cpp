#include "editing/Groups.h"

#include "common/ColourText.h"
#include "common/Errors.h"
#include "common/FontText.h"
#include "editing/GroupFormat.h"
#include "storage/MainDataMod.h"
#include "storage/TUndoScope.h"
#include "storage/TimelineState.h"

#include <QFile>
#include <QImage>

namespace {
const QString kID = QStringLiteral("ID"), kName = QStringLiteral("Name"), kColour = QStringLiteral("Colour"),
              kFormat = QStringLiteral("Format"), kIcon = QStringLiteral("Icon");

TGroupRecord ReadRow(TDataSet& groups, bool withIcon) {
    TGroupRecord r;
    r.ID = groups.AsInteger(kID);
    r.Name = groups.AsString(kName);
    r.Colour = groups.AsString(kColour);
    r.Format = groups.AsString(kFormat);
    if (withIcon)
        r.Icon = groups.AsBytes(kIcon);
    return r;
}

// Puts the group table's current row back (by ID) when a change ends.
class TKeepGroupRow {
public:
    explicit TKeepGroupRow(TTable& groups) : m_groups(groups) {
        if (groups.Active() && !groups.IsEmpty() && !groups.Eof())
            m_id = groups.Value(kID);
    }
    ~TKeepGroupRow() {
        try {
            if (m_id.isValid() && m_groups.Active() && !m_groups.Editing())
                m_groups.Locate(kID, m_id);
        } catch (...) {
            // The row was deleted or the table closed: nothing to go back to.
        }
    }
    TKeepGroupRow(const TKeepGroupRow&) = delete;
    TKeepGroupRow& operator=(const TKeepGroupRow&) = delete;

private:
    TTable& m_groups;
    QVariant m_id;
};

void RequireWritable(const TdtmMain& dm) {
    if (GroupsReadOnly(dm))
        throw EVzError(ProtectedTimelineText());
}

void RequireName(const QString& name) {
    if (name.trimmed().isEmpty())
        throw EVzError(QStringLiteral("A group needs a name."));
}

void LocateGroup(TTable& groups, int id) {
    if (!groups.Active() || !groups.Locate(kID, id))
        throw EVzError(QStringLiteral("There is no group with ID %1.").arg(id));
}

// Writes `change` into the row being edited or inserted.
void ApplyChange(TTable& groups, const TGroupChange& change) {
    if (change.Name)
        groups.SetValue(kName, *change.Name);
    if (change.Colour) {
        if (change.Colour->isEmpty()) {
            groups.SetNull(kColour);
        } else {
            TextToColor(*change.Colour); // refuses a text the display could not read
            groups.SetValue(kColour, *change.Colour);
        }
    }
    if (change.Font || change.BarWidth) {
        TGroupFormat format(groups.AsString(kFormat));
        if (change.Font) {
            if (change.Font->trimmed().isEmpty())
                format.Remove(TGroupFormat::FontName());
            else
                format.SetFont(GroupTextToFont(*change.Font));
        }
        if (change.BarWidth)
            format.SetBarWidth(*change.BarWidth);
        const QString text = format.Text();
        groups.SetValue(kFormat, text.isEmpty() ? QVariant() : QVariant(text));
    }
    if (change.Icon)
        groups.SetValue(kIcon, change.Icon->isEmpty() ? QVariant() : QVariant(*change.Icon));
}

void CheckChange(const TGroupChange& change) {
    if (change.Name)
        RequireName(*change.Name);
    if (change.BarWidth && (*change.BarWidth < 0 || *change.BarWidth > 2))
        throw EVzError(QStringLiteral("The bar width must be 0 (thin), 1 (medium) or 2 (thick)."));
    if (change.Colour && !change.Colour->isEmpty())
        TextToColor(*change.Colour);
    if (change.Font && !change.Font->trimmed().isEmpty())
        GroupTextToFont(*change.Font);
}

// Posts the row being edited or inserted; a failed post leaves nothing behind.
void PostOrCancel(TTable& groups) {
    try {
        groups.Post();
    } catch (...) {
        if (groups.Editing())
            groups.Cancel();
        throw;
    }
}

void MarkModified(TdtmMain& dm) {
    if (dm.Timeline())
        dm.Timeline()->SetModified(true);
}
} // namespace

std::vector<TGroupRecord> ReadGroups(TdtmMain& dm, bool withIcons) {
    std::vector<TGroupRecord> groups;
    if (!dm.IsDatabaseOpen() || !dm.ffDB.HasTable(QStringLiteral("Category")))
        return groups;
    TTable byName(dm.ffDB, QStringLiteral("tblGroupsByName"), QStringLiteral("Category"));
    byName.SetIndexName(QStringLiteral("XName"));
    byName.Open();
    for (byName.First(); !byName.Eof(); byName.Next())
        groups.push_back(ReadRow(byName, withIcons));
    return groups;
}

std::optional<TGroupRecord> ReadGroup(TdtmMain& dm, int id, bool withIcon) {
    if (!dm.IsDatabaseOpen() || !dm.ffDB.HasTable(QStringLiteral("Category")))
        return std::nullopt;
    TTable groups(dm.ffDB, QStringLiteral("tblGroupByID"), QStringLiteral("Category"));
    groups.SetFilter(QStringLiteral("ID = %1").arg(id));
    groups.Open();
    groups.First();
    if (groups.Eof())
        return std::nullopt;
    return ReadRow(groups, withIcon);
}

bool GroupsReadOnly(const TdtmMain& dm) {
    return dm.tblEvent.ReadOnly() || dm.tblCategory.ReadOnly();
}

QString ProtectedTimelineText() {
    return QStringLiteral("This timeline is protected, so changes cannot be made. See File | Properties.");
}

std::optional<int> FindGroupByName(TdtmMain& dm, const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
    for (const TGroupRecord& g : ReadGroups(dm))
        if (g.Name.compare(wanted, Qt::CaseInsensitive) == 0)
            return g.ID;
    return std::nullopt;
}

std::optional<int> FindOrCreateGroup(TdtmMain& dm, const QString& name) {
    if (const std::optional<int> id = FindGroupByName(dm, name))
        return id;
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    RequireWritable(dm);
    TTable& groups = dm.tblCategory;
    groups.CheckBrowseMode();
    TKeepGroupRow keep(groups);
    const int id = dm.NextGroupID();
    groups.Insert();
    try {
        groups.SetValue(kID, id);
        groups.SetValue(kName, trimmed);
    } catch (...) {
        groups.Cancel();
        throw;
    }
    PostOrCancel(groups);
    MarkModified(dm);
    return id;
}

int AddGroup(TdtmMain& dm, const QString& name, const TGroupChange& change) {
    RequireWritable(dm);
    RequireName(name);
    CheckChange(change);
    TTable& groups = dm.tblCategory;
    TUndoScope scope(dm, QStringLiteral("Add Group"));
    groups.CheckBrowseMode();
    const int id = dm.NextGroupID();
    groups.Insert();
    try {
        groups.SetValue(kID, id);
        groups.SetValue(kName, name);
        ApplyChange(groups, change);
    } catch (...) {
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
    TKeepGroupRow keep(groups);
    LocateGroup(groups, id);
    TUndoScope scope(dm, QStringLiteral("Edit Group"));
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
    TUndoScope scope(dm, QStringLiteral("Delete Group"));
    groups.Delete();
    MarkModified(dm);
}

QString ColourOptionText(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    if (t.startsWith(QLatin1Char('#'))) {
        bool ok = t.size() == 7;
        for (qsizetype i = 1; ok && i < t.size(); ++i)
            ok = QStringLiteral("0123456789abcdefABCDEF").contains(t[i]);
        if (!ok)
            throw EVzError(QStringLiteral("'%1' is not a colour: give #RRGGBB with six hexadecimal digits.").arg(text));
        const uint rgb = t.mid(1).toUInt(nullptr, 16);
        return ColorToText(RgbColour(int(rgb >> 16), int(rgb >> 8), int(rgb)));
    }
    return ColorToText(TextToColor(t));
}

QByteArray ReadIconFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EVzError(QStringLiteral("Could not read \"%1\".").arg(path));
    if (file.size() > MaxIconFileBytes)
        throw EVzError(QStringLiteral("The picture \"%1\" is larger than %2 MB.").arg(path).arg(MaxIconFileBytes / (1024 * 1024)));
    const QByteArray bytes = file.read(MaxIconFileBytes + 1);
    if (bytes.size() > MaxIconFileBytes)
        throw EVzError(QStringLiteral("The picture \"%1\" is larger than %2 MB.").arg(path).arg(MaxIconFileBytes / (1024 * 1024)));
    if (bytes.isEmpty() || QImage::fromData(bytes).isNull())
        throw EVzError(QStringLiteral("\"%1\" is not a picture file.").arg(path));
    return bytes;
}
