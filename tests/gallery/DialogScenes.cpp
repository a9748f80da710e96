// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs the window's commands open, each pictured as the command shows it.
#include "Scenes.h"
#include "TGallery.h"
#include "TGalleryWindow.h"

#include "app/TActionRegistry.h"
#include "app/TimelineDocument.h"
#include "common/Colour.h"
#include "common/FontDef.h"
#include "display/TTimeLine.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "display/ui/TdlgFont.h"
#include "display/ui/TfrmBarWidth.h"
#include "display/ui/TfrmEras.h"
#include "display/ui/TfrmLabelFmt.h"
#include "editing/ui/TfrmCategory.h"
#include "common/ui/TModalHookScope.h"
#include "storage/IO.h"
#include "storage/TdtmMain.h"
#include "web/TNetshelfConfig.h"
#include "web/ui/TfrmFeedback.h"
#include "web/ui/TfrmNetshelf.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>

using enum TCommandId;

namespace {
// Pairs a command with the picture file for the first dialog that command opens.
struct TCommandPicture {
    TCommandId Command;
    const char* Name; // of the first dialog's picture; a second one adds "-2"
};

// Runs `command` and pictures each dialog it opens, then cancels it. A print dialog is answered
// with a PDF file so that the command goes on to its next dialog.
void PictureCommand(TGallery& g, TfrmMain& w, const TCommandPicture& shot, const QString& scratch) {
    // Counts the dialogs pictured for this command. The print dialog is not counted, because it
    // returns before the count goes up.
    int pictures = 0;
    // While this scope is alive, the hook is given each modal dialog, and the value it returns
    // becomes that dialog's result.
    TModalHookScope hook([&](QDialog& d) {
        if (auto* print = qobject_cast<QPrintDialog*>(&d)) {
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(scratch + "printed.pdf");
            return int(QDialog::Accepted);
        }
        const QString name = QString::fromLatin1(shot.Name);
        // For "shift-events.png", the first dialog is saved under that name and a second one as
        // "shift-events-2.png".
        g.Save(d, ++pictures == 1
                      ? name
                      : QString(name).replace(".png", QStringLiteral("-%1.png").arg(pictures)));
        // The advanced view is switched on before the Advanced tab is shown. The Advanced and Bays
        // tabs then get their own fixed picture names.
        if (auto* form = qobject_cast<TfrmLabelFmt*>(&d)) {
            form->actViewAdvanced->trigger();
            form->pgcDisplay->setCurrentWidget(form->tshAdvanced);
            g.Save(d, "display-properties-advanced.png");
            form->pgcDisplay->setCurrentWidget(form->tshBays);
            g.Save(d, "display-properties-bays.png");
        }
        return int(QDialog::Rejected);
    });
    // Trigger is false when the window does not offer the command.
    Require(w.Actions().Trigger(shot.Command),
            QStringLiteral("%1: the command is not offered").arg(shot.Name));
    // A command that opened only a print dialog, or nothing at all, stops the scene.
    Require(pictures > 0, QStringLiteral("%1: the command opened no dialog").arg(shot.Name));
}

// The display settings, export, shift and restore dialogs of a timeline of calendar dates, and
// the shift dialog once more for years and months.
void CommandDialogs(TGallery& g) {
    TGalleryWindow gw(g);
    TfrmMain& w = gw.OpenOn("Dialogs.tml", 6);
    const TCommandPicture calendar[] = {
        {actAxisOrientation, "axis-orientation.png"},
        {actAxisStyle, "axis-style.png"},
        {actDefaultBarWidth, "default-bar-width.png"},
        {actMinimumBarHeight, "minimum-bar-height.png"},
        {actMaxEvents, "max-events.png"},
        {actLabelFmt, "display-properties.png"},
        {actLabelStyle, "label-style.png"},
        {actBays, "bays.png"},
        {actCopyTimeline, "copy-to-clipboard.png"},
        {actScale, "scale.png"},
        {actPrintPoster, "poster.png"},
        {actShiftEvents, "shift-events-dates.png"},
    };
    // The commands run one after another on the same window and timeline.
    for (const TCommandPicture& shot : calendar)
        PictureCommand(g, w, shot, gw.Folder());

    // The units change only after the calendar list, so the same shift dialog is pictured a second
    // time, now for years and months.
    Require(w.Actions().Trigger(actUnitsYearsAndMonths), "the units cannot be changed");
    PictureCommand(g, w, {actShiftEvents, "shift-events.png"}, gw.Folder());
    // Events 2 and 4 get state 2 before the restore command opens its dialog. Each one must be
    // found on the shown timeline, or the scene stops.
    for (int id : {2, 4}) {
        TtlEvent* event = w.Document().Timeline().Events().EventByID(id);
        Require(event != nullptr, QStringLiteral("event %1 is not shown").arg(id));
        event->SetState(2);
    }
    PictureCommand(g, w, {actRestoreEvents, "restore-events.png"}, gw.Folder());
    // Checked once, after every command of the scene has run.
    gw.RequireNoErrors();
}

// The groups dialog with a group that has an icon and its own font, a plain group, and the same
// dialog when the events are protected; the bar settings of a group and the font dialog.
void Groups(TGallery& g) {
    TGalleryWindow gw(g);
    TfrmMain& w = gw.OpenOn("Groups.tml", 3);
    TdtmMain& dm = w.Document().Data();
    // Takes the first icon in the program's resources. When it cannot be opened, the Require below
    // stops the scene.
    QFile icon(":/icons/" + QDir(":/icons").entryList().value(0));
    Require(icon.open(QIODevice::ReadOnly), "the program has no group icons");
    // "Wars" has a colour and "Kings" has none; events 1 and 2 are moved into "Wars".
    dm.ffDB.Execute(
        "INSERT INTO Category (ID, Name, Colour) VALUES (1, 'Wars', 'clBlue'), (2, 'Kings', NULL)");
    dm.ffDB.Execute("UPDATE Event SET CategoryID = 1 WHERE ID IN (1, 2)");
    // The Format text gives "Wars" its own font and a bar width of 2, one setting per
    // CRLF-separated line.
    dm.ffDB.Execute(
        "UPDATE Category SET Icon = ?1, Format = ?2 WHERE ID = 1",
        {icon.readAll(), "Font=\"Liberation Serif\",14pt,Bold,Italic,clMaroon\r\nBarWidth=2\r\n"});
    // Each insert takes the next ID above the highest one so far, giving seven more groups to fill
    // the list.
    for (const char* name :
         {"Explorers", "Inventions", "Scientists", "Treaties", "Uprisings", "Voyages", "Artists"})
        dm.ffDB.Execute("INSERT INTO Category (ID, Name, Colour) VALUES ((SELECT MAX(ID) + 1 FROM "
                        "Category), ?1, ?2)",
                        {QString::fromLatin1(name), QStringLiteral("clMoneyGreen")});
    // The rows were written straight into the database, so the table and the view are reloaded to
    // show them.
    dm.tblCategory.Refresh();
    w.ReloadCurrentView();

    // Stops the scene unless exactly one group has this name, then selects it.
    const auto pick = [](TfrmCategory& groups, const QString& name) {
        const auto items = groups.lstGroups->findItems(name, Qt::MatchExactly);
        Require(items.size() == 1, "no group " + name);
        groups.lstGroups->setCurrentItem(items.first());
    };
    bool barWidth = false;
    {
        // Pictures the groups dialog with "Wars", then "Kings", then selects "Wars" again before
        // clicking its bar button. That click opens the bar dialog as a nested modal, and the same
        // hook pictures and cancels it. Any other dialog is rejected.
        TModalHookScope hook([&](QDialog& d) -> int {
            if (auto* bars = qobject_cast<TfrmBarWidth*>(&d)) {
                barWidth = true;
                g.Save(*bars, "group-bar-width.png");
                return QDialog::Rejected;
            }
            auto* groups = qobject_cast<TfrmCategory*>(&d);
            if (!groups)
                return QDialog::Rejected;
            pick(*groups, "Wars");
            g.Save(*groups, "groups.png");
            pick(*groups, "Kings");
            g.Save(*groups, "groups-plain.png");
            pick(*groups, "Wars");
            groups->btnBarWidth->click();
            groups->hide();
            return QDialog::Accepted;
        });
        Require(w.Actions().Trigger(actGroups), "Groups... is not offered");
    }
    Require(barWidth, "the group's bar settings did not open");

    // A bar dialog made on its own, so both of its tabs can be pictured without a group.
    TfrmBarWidth misc;
    misc.Fill({1, 10, false});
    g.Save(misc, "bar-settings-width.png");
    misc.pgcBarWidth->setCurrentWidget(misc.tshOther);
    g.Save(misc, "bar-settings-other.png");
    TdlgFont font;
    font.SetFontDef(TFontDef{"Liberation Serif", 14, true, true, false, false, RgbColour(1, 2, 3)});
    g.Save(font, "font.png");

    // With the event table read-only, the groups dialog is pictured once more. This second hook
    // accepts every dialog it is given.
    dm.SetEventTableReadOnly(true);
    TModalHookScope hook([&](QDialog& d) -> int {
        if (auto* groups = qobject_cast<TfrmCategory*>(&d)) {
            pick(*groups, "Wars");
            g.Save(*groups, "groups-protected.png");
            groups->hide();
        }
        return QDialog::Accepted;
    });
    Require(w.Actions().Trigger(actGroups), "Groups... is not offered on protected events");
}

// "Publish to Web..." up to its sign-in window (nothing is sent), and the feedback window.
void Web(TGallery& g) {
    TGalleryWindow gw(g);
    // The settings folder must exist before the file can be written.
    QDir().mkpath(QFileInfo(DefaultSettingsPath()).path());
    QFile settings(DefaultSettingsPath());
    // The settings are written before the window opens, so they are already on disk when the
    // command runs.
    Require(settings.open(QIODevice::WriteOnly) &&
                settings.write("[Netshelf]\r\nBaseAddress=http://127.0.0.1:9\r\n") > 0,
            "the Netshelf settings are not written");
    settings.close();
    TfrmMain& w = gw.OpenOn("Web.tml", 3);
    // Queues "netshelf" as text input for the gallery's dialogs before the command starts.
    gw.Dialogs().QueueInput("netshelf");
    bool signIn = false;
    {
        // The sign-in fields are filled in only for the picture. Rejecting the form stops the
        // command at that point.
        TModalHookScope hook([&](QDialog& d) {
            if (auto* form = qobject_cast<TfrmNetshelf*>(&d)) {
                signIn = true;
                form->edtUserName->setText("ann");
                form->edtPassword->setText("secret");
                g.Save(*form, "netshelf-signin.png");
            }
            return int(QDialog::Rejected);
        });
        Require(w.Actions().Trigger(actPublishToWeb), "Publish to Web... is not offered");
    }
    Require(signIn, "the sign-in window did not open");

    TNetshelfConfig config;
    // The feedback window is built on its own from a default configuration.
    TfrmFeedback feedback(config);
    feedback.memMessage->setPlainText("The new timeline wizard is lovely.");
    g.Save(feedback, "feedback.png");
    gw.RequireNoErrors();
}
// Three eras, two of them overlapping, on the timeline page in both orientations; the Eras
// dialog and the dialog of one era.
void Eras(TGallery& g) {
    TGalleryWindow gw(g);
    TfrmMain& w = gw.OpenOn("Eras.tml", 8);
    TTimelineDocument& doc = w.Document();
    // The eras are placed as offsets from the start of the range. Planning (s to s+3.5) and
    // Building (s+2.5 to s+6.5) overlap by 1, and Launch (s+6.9 to s+7.1) lies after both.
    const double s = doc.Timeline().Range().Start;
    const std::optional<QString> refused =
        doc.ChangeEras({{"Planning", {s, s + 3.5}, 0x0000A0FF, true},
                        {"Building", {s + 2.5, s + 6.5}, 0x00FF8000, true},
                        {"Launch", {s + 6.9, s + 7.1}, 0x0000B000, true}},
                       "Eras");
    // ChangeEras returns a message when it refuses the eras, and that message becomes the failure
    // text.
    Require(!refused, refused.value_or(QString()));
    doc.ReloadCurrentView();
    g.Save(w, "eras-vertical.png");
    // After each axis change, the view is reloaded so that the picture shows the change.
    doc.Timeline().SetAxisOrientation(true);
    doc.Timeline().SetAxisPos(TAxisPosition::Top);
    doc.ReloadCurrentView();
    g.Save(w, "eras-horizontal.png");
    doc.Timeline().SetAxisPos(TAxisPosition::Bottom);
    doc.ReloadCurrentView();
    g.Save(w, "eras-horizontal-bottom.png");

    int pictures = 0;
    // Counts every dialog. In the Eras list, the hook selects row 1 and clicks Edit, which opens
    // one era's dialog as a nested modal. That is why exactly two dialogs are expected.
    TModalHookScope hook([&](QDialog& d) {
        ++pictures;
        if (auto* era = qobject_cast<TdlgEra*>(&d)) {
            g.Save(*era, "era.png");
            return int(QDialog::Rejected);
        }
        if (auto* list = qobject_cast<TfrmEras*>(&d)) {
            g.Save(*list, "eras.png");
            list->lstEras->setCurrentRow(1);
            list->btnEdit->click();
        }
        return int(QDialog::Rejected);
    });
    Require(w.Actions().Trigger(actEras), "Eras... is not offered");
    Require(pictures == 2, "the Eras dialogs did not open");
    gw.RequireNoErrors();
}
} // namespace

// Each scene pairs a name and a description with the function that pictures it.
TScenes DialogScenes() {
    return {
        {"dialogs", "the display, export, shift and restore dialogs of the window's commands",
         CommandDialogs},
        {"groups", "the groups dialog, a group's bar settings and the font dialog", Groups},
        {"web", "the Netshelf sign-in window and the feedback window", Web},
        {"eras", "eras on the timeline page in both orientations, the Eras dialog and one era's", Eras},
    };
}
