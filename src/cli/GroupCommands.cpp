// SPDX-License-Identifier: GPL-3.0-or-later
// groups and group: the groups of a timeline listed, added, changed and deleted as the groups
// dialog does it.
#include "app/TimelineDocument.h"
#include "cli/CliCommand.h"
#include "common/Errors.h"
#include "common/FontText.h"
#include "editing/GroupFormat.h"
#include "editing/Groups.h"

namespace {
const QString kFile = QStringLiteral("FILE.tml");
const QString kLookOptions = QStringLiteral("[--colour TEXT|#RRGGBB] [--font TEXT] [--bar-width 0|1|2] [--icon FILE]");

// A text on one line of the listing.
QString OneLine(QString text) {
    // Tab, CR and LF each become a space, so a group always stays on one line with its fields in
    // place. A CRLF becomes two spaces.
    for (QChar& c : text)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return text;
}

int RunGroups(TTimelineDocument& doc, const TCliArgs& args) {
    args.AllowOnly({});
    if (!args.Positional().isEmpty())
        throw TCliUsageError{QStringLiteral("Unexpected argument \"%1\".").arg(args.Positional().first())};
    // Columns: ID, name, colour, font and bar width. A missing font or bar width prints an empty
    // field, so the column count never changes.
    for (const TGroupRecord& g : ReadGroups(doc.Data())) {
        const TGroupFormat format(g.Format);
        CliOut(QStringList{QString::number(g.ID), OneLine(g.Name), OneLine(g.Colour),
                           OneLine(format.FontText().value_or(QString())),
                           OneLine(format.BarWidthText().value_or(QString()))}
                   .join(QLatin1Char('\t')));
    }
    return 0;
}

// Any whole number is accepted here, zero and negatives included. Whether the group exists is
// checked only after the timeline is open.
int ReadID(const QString& text) {
    bool ok = false;
    const int id = text.toInt(&ok);
    if (!ok)
        throw TCliUsageError{QStringLiteral("The group ID must be a whole number: %1").arg(text)};
    return id;
}

// The look options of add and edit, checked before the timeline is opened.
TGroupChange ReadChange(const TCliArgs& args) {
    // Fields that are not given stay unset, so edit changes only what was asked. An empty --font
    // clears the font, and an empty --icon clears the icon. A font is passed through
    // GroupTextToFont and back to text, so the stored form is normalised. EVzError from colour,
    // font or icon parsing becomes a refusal.
    TGroupChange change;
    try {
        if (const auto colour = args.Option(QStringLiteral("colour")))
            change.Colour = ColourOptionText(*colour);
        if (const auto font = args.Option(QStringLiteral("font")))
            change.Font = font->trimmed().isEmpty() ? QString() : GroupFontToText(GroupTextToFont(*font));
        if (const auto icon = args.Option(QStringLiteral("icon")))
            change.Icon = icon->isEmpty() ? QByteArray() : ReadIconFile(*icon);
    } catch (const EVzError& e) {
        throw TCliRefused{e.Message()};
    }
    if (const auto width = args.Option(QStringLiteral("bar-width"))) {
        const QString w = width->trimmed();
        // Only the exact texts 0, 1 and 2 are accepted after trimming. A value like "01" is a
        // usage error.
        if (w != QLatin1String("0") && w != QLatin1String("1") && w != QLatin1String("2"))
            throw TCliUsageError{QStringLiteral("The bar width must be 0 (thin), 1 (medium) or 2 (thick).")};
        change.BarWidth = w.toInt();
    }
    // Unlike the era name, the group name is stored untrimmed.
    if (const auto name = args.Option(QStringLiteral("name")))
        change.Name = *name;
    return change;
}

int RunGroup(TTimelineDocument& doc, const TCliArgs& args) {
    const QStringList& p = args.Positional();
    if (p.isEmpty())
        throw TCliUsageError{QStringLiteral("Give add, edit or delete.")};
    const QString& action = p[0];
    // Shared by add and edit. Only edit adds --name, and delete allows nothing.
    QStringList allowed = {QStringLiteral("colour"), QStringLiteral("font"), QStringLiteral("bar-width"),
                           QStringLiteral("icon")};
    if (action == QLatin1String("add")) {
        args.AllowOnly(allowed);
        if (p.size() != 2)
            throw TCliUsageError{QStringLiteral("Give the name of the new group.")};
    } else if (action == QLatin1String("edit")) {
        allowed << QStringLiteral("name");
        args.AllowOnly(allowed);
        if (p.size() != 2)
            throw TCliUsageError{QStringLiteral("Give the ID of the group to change.")};
    } else if (action == QLatin1String("delete")) {
        args.AllowOnly({});
        if (p.size() != 2)
            throw TCliUsageError{QStringLiteral("Give the ID of the group to delete.")};
    } else {
        throw TCliUsageError{QStringLiteral("Unknown group action \"%1\": use add, edit or delete.").arg(action)};
    }
    // add has no ID, and the 0 is never used on that path. Both the ID and the options are read
    // before the data is touched, so bad input fails first.
    const int id = action == QLatin1String("add") ? 0 : ReadID(p[1]);
    const TGroupChange change = ReadChange(args);

    TdtmMain& dm = doc.Data();
    // The read-only check comes before every action, add included.
    if (GroupsReadOnly(dm))
        throw TCliRefused{ProtectedTimelineText()};
    if (action == QLatin1String("add")) {
        // The new group's ID is printed so that scripts can pass it to edit or delete.
        const int newID = AddGroup(dm, p[1], change);
        CliOut(QString::number(newID));
        return 0;
    }
    // edit and delete both need the group to exist. A missing ID is refused without any change.
    if (!ReadGroup(dm, id))
        throw TCliRefused{QStringLiteral("There is no group with ID %1.").arg(id)};
    if (action == QLatin1String("edit"))
        EditGroup(dm, id, change);
    else
        DeleteGroup(dm, id);
    return 0;
}
} // namespace

void RegisterGroupCommands(TCliRegistry& registry) {
    registry.push_back(CliDocumentCommand(QStringLiteral("groups"), {}, {}, TCliAccess::Reads, RunGroups));
    registry.back().TextOnly = CliAlwaysTextOnly;
    // The usage text repeats the command line for each action, joined by newlines.
    registry.push_back(CliDocumentCommand(QStringLiteral("group"),
                                          QStringLiteral("add NAME ") + kLookOptions +
                                              QStringLiteral("\n  vezizivu-cli group ") + kFile +
                                              QStringLiteral(" edit ID ") + kLookOptions +
                                              QStringLiteral(" [--name NAME]") + QStringLiteral("\n  vezizivu-cli group ") +
                                              kFile + QStringLiteral(" delete ID"),
                                          {}, TCliAccess::Changes, RunGroup));
}
