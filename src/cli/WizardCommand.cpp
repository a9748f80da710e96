// SPDX-License-Identifier: GPL-3.0-or-later
// new FILE.tml --wizard CHOICE [--sub SUBCHOICE] [--example] [--event NAME|START|END]...:
// a new timeline made as the new-timeline wizard's Finish makes it. CHOICE and SUBCHOICE are
// the captions of the wizard's time-range page, --example fills the rows with the example of the
// choice, and each --event types over the next row (up to three), with the dates of Calendar
// Dates as every command reads them (the short date format or yyyy-mm-dd). Every row is checked
// as the wizard's Next checks it before anything is created: a refused row prints the check's
// message and writes no file.
#include "app/DocumentView.h"
#include "app/TNewTimelineSetup.h"
#include "app/TimelineDocument.h"
#include "cli/CliCommand.h"
#include "cli/CliDates.h"
#include "storage/IO.h"
#include "time/DateNumbers.h"

#include <QFileInfo>

namespace {
using TRange = TNewTimelineSetup::TRange;

QString ChoiceList() {
    QStringList captions;
    for (const TNewTimelineSetup::TRangeChoice& choice : TNewTimelineSetup::Choices())
        captions << QLatin1Char('"') + choice.Caption + QLatin1Char('"');
    return captions.join(QStringLiteral(", "));
}

const TNewTimelineSetup::TRangeChoice& ChoiceNamed(const QString& caption) {
    for (const TNewTimelineSetup::TRangeChoice& choice : TNewTimelineSetup::Choices())
        if (choice.Caption.compare(caption.trimmed(), Qt::CaseInsensitive) == 0)
            return choice;
    throw TCliUsageError{QStringLiteral("Unknown time range \"%1\"; choose one of %2.").arg(caption, ChoiceList())};
}

int SubNamed(const TNewTimelineSetup::TRangeChoice& choice, const std::optional<QString>& caption) {
    if (!caption)
        return 0;
    QStringList captions;
    for (size_t i = 0; i < choice.Subs.size(); ++i) {
        if (choice.Subs[i].Caption.compare(caption->trimmed(), Qt::CaseInsensitive) == 0)
            return int(i);
        captions << QLatin1Char('"') + choice.Subs[i].Caption + QLatin1Char('"');
    }
    if (captions.isEmpty())
        throw TCliUsageError{QStringLiteral("\"%1\" has no sub-choices.").arg(choice.Caption)};
    throw TCliUsageError{QStringLiteral("Unknown sub-choice \"%1\" of \"%2\"; choose one of %3.")
                             .arg(*caption, choice.Caption, captions.join(QStringLiteral(", ")))};
}

// "NAME|START|END" (END may be left out) as typed into a row.
TNewTimelineSetup::TRow ParseRow(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('|'));
    if (parts.size() < 2 || parts.size() > 3)
        throw TCliUsageError{QStringLiteral("An event is given as NAME|START|END: \"%1\".").arg(text)};
    return {parts[0], parts[1], parts.size() == 3 ? parts[2] : QString()};
}

// What the window's entry boxes would not let through: a name over the field's length, a date
// that does not read, a number longer than the row's boxes take. A date is put in the short date
// format the row's date boxes give.
void CheckTyped(TNewTimelineSetup::TRow& row, int number, TUnitSystem units) {
    constexpr int kNameLength = 256;
    constexpr int kBoxLength = 9;
    if (row.Name.size() > kNameLength)
        throw TCliRefused{
            QStringLiteral("Event %1: the name holds at most %2 characters.").arg(number).arg(kNameLength)};
    for (QString* time : {&row.Start, &row.End}) {
        if (time->isEmpty())
            continue;
        if (units == usCalendarDates) {
            const QDate date = ReadCliDate(*time);
            if (!date.isValid())
                throw TCliRefused{QStringLiteral("Event %1: \"%2\" is not a date; write dates as %3.")
                                      .arg(number)
                                      .arg(*time, CliDateSpellings())};
            *time = ShortDateText(date);
        } else if (time->size() > kBoxLength) {
            throw TCliRefused{
                QStringLiteral("Event %1: \"%2\" is longer than %3 characters.").arg(number).arg(*time).arg(kBoxLength)};
        }
    }
}

// The window step of a new timeline that runs the wizard: here its Finish, with no dialog.
class TCliWizardView : public TDocumentView {
public:
    explicit TCliWizardView(const TNewTimelineSetup& setup) : m_setup(setup) {}
    // Made before the document and set once it exists, so the view outlives it.
    TTimelineDocument* Document = nullptr;
    bool RunNewTimelineWizard() override {
        if (!Document)
            return false;
        m_setup.Apply(*Document);
        return true;
    }

private:
    const TNewTimelineSetup& m_setup;
};

int RunNewWithWizard(const TCliArgs& args) {
    args.AllowOnly({QStringLiteral("wizard"), QStringLiteral("sub"), QStringLiteral("example"),
                    QStringLiteral("event")});
    if (args.Positional().size() != 1)
        throw TCliUsageError{QStringLiteral("Give exactly one timeline file.")};
    const QString path = QFileInfo(args.Positional().first()).absoluteFilePath();
    const TNewTimelineSetup::TRangeChoice& choice = ChoiceNamed(*args.Option(QStringLiteral("wizard")));
    const int sub = SubNamed(choice, args.Option(QStringLiteral("sub")));
    const QStringList events = args.Options(QStringLiteral("event"));
    if (events.size() > TNewTimelineSetup::RowCount)
        throw TCliUsageError{QStringLiteral("Give at most %1 events.").arg(TNewTimelineSetup::RowCount)};

    TNewTimelineSetup setup;
    setup.Units = TNewTimelineSetup::UnitsOf(choice.Range, sub);
    if (args.Flag(QStringLiteral("example")))
        setup.Rows = TNewTimelineSetup::WithExample(setup.Rows, choice.Range, setup.Units);
    for (int i = 0; i < events.size(); ++i)
        setup.Rows[size_t(i)] = ParseRow(events[i]);
    for (int i = 0; i < TNewTimelineSetup::RowCount; ++i)
        CheckTyped(setup.Rows[size_t(i)], i + 1, setup.Units);
    // The check prints its own message.
    if (TNewTimelineSetup::FirstInvalidRow(setup.Rows, setup.Units))
        throw TCliRefused{};
    // The standard picture the wizard chooses at first.
    const QString backgrounds = BackgroundsFolder(PersonalFolder());
    const QStringList pictures = TNewTimelineSetup::StandardPictures(backgrounds);
    if (const int picture = TNewTimelineSetup::InitialPicture(pictures); picture >= 0)
        setup.BackgroundFile = backgrounds + pictures[picture];

    if (QFileInfo::exists(path))
        throw TCliRefused{QStringLiteral("The file \"%1\" already exists.").arg(path)};
    TCliWizardView view(setup);
    TTimelineDocument doc;
    view.Document = &doc;
    doc.SetView(&view);
    TCliSession session(doc);
    doc.Timeline().SetClientSize(kCliWindowSize);
    if (!doc.NewTimeline())
        throw TCliRefused{};
    if (!doc.WriteTimelineFile(path))
        throw TCliRefused{};
    return 0;
}
} // namespace

void RegisterWizardCommand(TCliRegistry& registry) {
    for (TCliCommand& command : registry) {
        if (command.Name != QLatin1String("new"))
            continue;
        command.Usage += QStringLiteral(
            "\n  vezizivu-cli new FILE.tml --wizard CHOICE [--sub SUBCHOICE] [--example] [--event NAME|START|END]...");
        command.Flags << QStringLiteral("example");
        command.Run = [plain = command.Run](const TCliArgs& args) {
            return args.Option(QStringLiteral("wizard")) ? RunNewWithWizard(args) : plain(args);
        };
    }
}
