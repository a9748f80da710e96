// SPDX-License-Identifier: GPL-3.0-or-later
// legend: the legend a view shows, one line per group (name, tab, colour text), or the line
// "No groups used". settings: every setting as the program would write "Vezizivu.ini" now, or
// display settings set by their keys with the limits of the program's dialogs.
#include "app/TimelineDocument.h"
#include "app/TSearchFlow.h"
#include "cli/CliCommand.h"
#include "common/ColourText.h"
#include "display/TTimeLine.h"
#include "display/TtlDecorations.h"
#include "display/TtlSettingKeys.h"
#include "common/Errors.h"
#include "storage/TUndoScope.h"
#include "search/TSearchRequest.h"
#include "search/TtlViews.h"

#include <QFile>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {
int RunLegend(const TCliArgs& args) {
    args.AllowOnly({QStringLiteral("view")});
    if (args.Positional().size() != 1)
        throw TCliUsageError{QStringLiteral("Give the timeline file.")};
    TTimelineDocument doc;
    TCliSession session(doc);
    // The view shown builds the display once; opening builds none.
    CliOpen(doc, args.Positional()[0], false, false);
    const auto view = args.Option(QStringLiteral("view"));
    doc.SearchFlow().ShowView(view ? CliViewName(doc, *view) : TtlViews::HomeView());
    const TLegend& legend = doc.Timeline().Decorations().Legend();
    if (legend.Items().empty())
        CliOut(TLegend::NoGroupsText());
    for (const auto& item : legend.Items())
        CliOut(item->Name() + QLatin1Char('\t') + ColorToText(item->Colour()));
    return 0;
}

void PrintSettings(TTimelineDocument& doc) {
    QTemporaryDir folder; // private, mode 0700
    if (!folder.isValid())
        throw TCliRefused{QStringLiteral("Could not make a temporary folder.")};
    const QString path = folder.filePath(QStringLiteral("Vezizivu.ini"));
    doc.WriteSettings(path, true);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TCliRefused{QStringLiteral("Could not read the settings.")};
    QString section;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            section = line.mid(1, line.size() - 2);
        else
            CliOut(section + QLatin1Char('/') + line);
    }
}

// The settings of an open timeline listed, or changed by the KEY=VALUE arguments after the file.
int SettingsOf(TTimelineDocument& doc, const TCliArgs& args) {
    args.AllowOnly({});
    const QStringList p = args.Positional();
    std::vector<std::pair<QString, QString>> changes;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const qsizetype eq = p[i].indexOf(QLatin1Char('='));
        if (eq <= 0)
            throw TCliUsageError{QStringLiteral("\"%1\" is not KEY=VALUE.").arg(p[i])};
        changes.emplace_back(p[i].left(eq), p[i].mid(eq + 1));
    }
    if (changes.empty()) {
        PrintSettings(doc);
        return 0;
    }
    try {
        // Every key is known before anything is set.
        for (auto& change : changes)
            change.first = ResolveDisplaySettingKey(change.first);
        TUndoScope scope(doc.Data(), QStringLiteral("Settings"));
        for (const auto& [key, value] : changes)
            SetDisplaySetting(doc.Timeline(), key, value);
    } catch (const EVzError& e) {
        throw TCliRefused{e.Message()};
    }
    doc.SetModified(true);
    return 0;
}

// Alone, a listing opens a timeline in use as a copy.
int RunSettings(const TCliArgs& args) {
    const QStringList p = args.Positional();
    if (p.isEmpty())
        throw TCliUsageError{QStringLiteral("Give the timeline file.")};
    TTimelineDocument doc;
    TCliSession session(doc);
    CliOpen(doc, p[0], p.size() > 1, false);
    const int status = SettingsOf(doc, args.WithoutFirst());
    if (status == 0 && p.size() > 1 && doc.State().Modified)
        CliSave(doc);
    return status;
}

// "X,Y" or "X,Y,W,H": whole numbers from 0 to 20000.
std::vector<int> Numbers(const TCliArgs& args, const QString& option, int count) {
    std::vector<int> numbers;
    const QStringList parts = args.Option(option)->split(QLatin1Char(','));
    for (const QString& part : parts) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok || n < 0 || n > 20000)
            break;
        numbers.push_back(n);
    }
    if (int(numbers.size()) != count || parts.size() != count)
        throw TCliUsageError{QStringLiteral("--%1 takes %2 whole numbers from 0 to 20000, "
                                            "separated by commas.")
                                 .arg(option)
                                 .arg(count)};
    return numbers;
}

// view: writes a view with the title and introduction box it shows and, for a new view or with
// --groups / --keywords, the events it selects; the events it shows are placed and stored.
int RunView(const TCliArgs& args) {
    args.AllowOnly({QStringLiteral("title"), QStringLiteral("title-at"), QStringLiteral("intro"),
                    QStringLiteral("intro-at"), QStringLiteral("groups"),
                    QStringLiteral("keywords")});
    const QStringList p = args.Positional();
    if (p.size() != 2)
        throw TCliUsageError{QStringLiteral("Give the timeline file and the name of the view.")};
    const auto opt = [&](const char* name) { return args.Option(QString::fromLatin1(name)); };
    TTimelineDocument doc;
    TCliSession session(doc);
    CliOpen(doc, p[0], true);
    TSearchFlow& flow = doc.SearchFlow();
    TtlViews views(flow.ViewsPath());
    QString name = p[1];
    bool exists = false;
    for (const QString& existing : views.ListViews())
        if (existing.compare(name, Qt::CaseInsensitive) == 0) {
            name = existing;
            exists = true;
        }
    if (!TtlViews::IsValidViewName(name))
        throw TCliRefused{QStringLiteral("\"%1\" cannot name a view.").arg(name)};
    TSearchRequest r;
    r.Clear();
    views.LoadView(name, r, [](int) { return QString(); });
    // A view that stores no title or box has the default places (LoadView).
    TViewDecorations& d = r.Decorations;
    if (!exists) {
        // As "New" in the views window: the title and the introduction box start where the
        // timeline shows them on opening, its Home view's places.
        TSearchRequest home;
        home.Clear();
        views.LoadView(TtlViews::HomeView(), home, [](int) { return QString(); });
        const TViewDecorations& h = home.Decorations;
        d.TitleLeft = h.TitleLeft;
        d.TitleTop = h.TitleTop;
        d.TextBoxLeft = h.TextBoxLeft;
        d.TextBoxTop = h.TextBoxTop;
        d.TextBoxWidth = h.TextBoxWidth;
        d.TextBoxHeight = h.TextBoxHeight;
    }
    if (const auto title = opt("title")) {
        d.Title = *title;
        d.TitleVisible = !title->isEmpty();
    }
    if (opt("title-at")) {
        const auto at = Numbers(args, QStringLiteral("title-at"), 2);
        d.TitleLeft = at[0];
        d.TitleTop = at[1];
    }
    if (const auto intro = opt("intro")) {
        d.TextBox = *intro;
        d.TextBoxVisible = !intro->isEmpty();
    }
    if (opt("intro-at")) {
        const auto at = Numbers(args, QStringLiteral("intro-at"), 4);
        d.TextBoxLeft = at[0];
        d.TextBoxTop = at[1];
        d.TextBoxWidth = std::max(at[2], 20);
        d.TextBoxHeight = std::max(at[3], 20);
    }
    if (const auto groups = opt("groups")) {
        QStringList names;
        for (const QString& g : groups->split(QLatin1Char(';'), Qt::SkipEmptyParts))
            names << g.trimmed();
        r.Groups = names;
    }
    if (const auto keywords = opt("keywords"))
        r.Keywords = *keywords;
    r.ViewName = name;
    r.BuildSQL(flow.SqlBuilder());
    {
        TUndoScope scope(doc.Data(), QStringLiteral("View"));
        try {
            views.SaveView(name, false, r, {});
        } catch (const EVzError& e) {
            throw TCliRefused{e.Message()};
        }
        doc.SetModified(true);
        // Shown once, so the events it shows keep the places the display gives them and
        // opening the timeline changes nothing. The places are found at the smallest size the
        // timeline is meant to be seen at: a label's row is kept free for as much time as the
        // label needs there, so labels do not run into each other at that size or larger.
        doc.Timeline().SetClientSize(kCliWindowSize);
        flow.ShowView(name);
    }
    CliSave(doc);
    return 0;
}
} // namespace

void RegisterDecorationCommands(TCliRegistry& registry) {
    registry.push_back(
        {QStringLiteral("legend"), QStringLiteral("legend FILE.tml [--view NAME]"), {}, RunLegend});
    TCliCommand settings =
        CliDocumentCommand(QStringLiteral("settings"), QStringLiteral("[KEY=VALUE ...]"), {}, TCliAccess::Changes, SettingsOf);
    settings.Run = RunSettings;
    registry.push_back(settings);
    registry.push_back({QStringLiteral("view"),
                        QStringLiteral("view FILE.tml NAME [--title TEXT] [--title-at X,Y] "
                                       "[--intro TEXT] [--intro-at X,Y,W,H] [--groups A;B] "
                                       "[--keywords TEXT]"),
                        {},
                        RunView});
}
