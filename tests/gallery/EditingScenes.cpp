// SPDX-License-Identifier: GPL-3.0-or-later
// The event editor's pages, the event detail pages and the picture reduction dialog.
#include "Scenes.h"
#include "TGallery.h"
#include "TGalleryWindow.h"

#include "app/TimelineDocument.h"
#include "common/ScriptedDialogs.h"
#include "display/TTimeLine.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "editing/EventDetail.h"
#include "editing/ui/TEventDetailPage.h"
#include "editing/ui/TfrmEditItem.h"
#include "app/ui/TfrmMain.h"
#include "app/ui/TfrmProgress.h"
#include "display/TSurfaceAction.h"
#include "common/ui/TModalHookScope.h"
#include "editing/ui/TfrmDuplicateEvent.h"
#include "editing/ui/TfrmImageImport.h"
#include "editing/ui/TfrmImportPictures.h"
#include "support/TimelineFiles.h"
#include "storage/TdtmMain.h"
#include "time/TmLnDateUtils.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QImageWriter>
#include <QLineEdit>
#include <QSpinBox>
#include <QComboBox>
#include <QTabWidget>
#include <QTimer>

namespace {
// A new timeline of `units` with the groups Wars and Kings, questions answered No.
class TEditingDocument {
public:
    // The constructor sets the default answer to No before NewTimeline runs, so every question
    // raised while the timeline is made gets No. Require throws when NewTimeline fails, and the
    // scene stops there. The two groups get the IDs 1 and 2, and AddEvent's `group` argument
    // refers to those IDs.
    explicit TEditingDocument(TUnitSystem units) {
        m_dialogs.SetDefaultAnswer(TMsgButton::No);
        Require(Doc.NewTimeline(), "no new timeline");
        Doc.SetUnits(units);
        Doc.Data().ffDB.Execute("INSERT INTO Category (ID, Name) VALUES (1, 'Wars'), (2, 'Kings')");
        // The groups were written to the database directly, so the table is refreshed to read them
        // back.
        Doc.Data().tblCategory.Refresh();
    }
    // The destructor body runs before any member is destroyed, so questions asked while the
    // timeline closes still reach the scripted dialogs.
    ~TEditingDocument() { Doc.CloseTimeline(); }
    TEditingDocument(const TEditingDocument&) = delete;
    TEditingDocument& operator=(const TEditingDocument&) = delete;

    // Writes one row straight into the Event table through positional parameters ?1 to ?6. End is
    // quoted because END is an SQL keyword. The end, group and parent default to empty QVariants.
    // Nothing appears on the timeline until ShowAll runs.
    void AddEvent(int id, const QString& name, double start, const QVariant& end = {},
                  const QVariant& group = {}, const QVariant& parent = {}) {
        Doc.Data().ffDB.Execute(
            "INSERT INTO Event (ID, Name, Start, \"End\", CategoryID, ParentID) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
            {id, name, start, end, group, parent});
    }
    // Refreshes the event table before showing everything, so rows added by AddEvent or by a
    // direct UPDATE are read before the display is rebuilt.
    void ShowAll() {
        Doc.Data().tblEvent.Refresh();
        Doc.SearchFlow().ShowAll();
    }
    // Finds an event among those the timeline displays, not in the database. It throws when the ID
    // is not displayed, so it belongs after ShowAll.
    TtlEvent& Shown(int id) {
        TtlEvent* event = Doc.Timeline().Events().EventByID(id);
        Require(event != nullptr, QStringLiteral("event %1 is not shown").arg(id));
        return *event;
    }

private:
    // Members are built in the order they are declared. The dialogs and their scope therefore
    // exist before Doc is constructed, and they are destroyed after Doc.
    TScriptedDialogs m_dialogs;
    TDialogsScope m_scope{m_dialogs};

public:
    TTimelineDocument Doc;
};

// A JPEG of a gradient with a word on it.
QByteArray Picture(QColor from, QColor to, QSize size, const QString& text) {
    // The painter fills the whole image with a diagonal gradient from `from` to `to`. The font's
    // pixel height is a sixth of the image height: a 600-pixel-high picture gets 100-pixel text.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    p.fillRect(image.rect(), gradient);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(size.height() / 6);
    p.setFont(f);
    p.drawText(image.rect(), Qt::AlignCenter, text);
    // Painting ends here so the image is complete before it is encoded.
    p.end();
    // The JPEG is encoded at quality 85 into memory, and the bytes are bound as a picture column
    // in an UPDATE.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

// Builds twelve lines of the form Name::URL, each ending in "\n\r". The URL path is the
// lower-cased name with spaces turned into hyphens, so "Press kit" gives "press-kit".
QString DozenLinks() {
    QString text;
    const char* names[] = {"NASA history", "Wikipedia",        "Mission log",   "Photos",
                           "Press kit",    "Crew biographies", "Flight plan",   "Transcripts",
                           "Video",        "Museum",           "Lunar samples", "My notes"};
    for (const char* name : names)
        text += QString(name) + "::http://example.org/" +
                QString(name).toLower().replace(' ', '-') + "\n\r";
    return text;
}

// Every page of the editor for an event with a long description, pictures, tags and a dozen
// links; the detail page in both layouts and narrow; the editor of a protected event.
void EditorAndDetailPages(TGallery& g) {
    // Event 1 has a start, an end and group 1. The update below gives it a description with a
    // blank-line paragraph break, twelve links, three pictures (800x600, 640x480 and 600x600), the
    // str1 value and notes.
    TEditingDocument t(usCalendarDates);
    t.AddEvent(1, "Apollo 11: the first crewed landing on the Moon",
               DateToValue(QDate(1969, 7, 16)), DateToValue(QDate(1969, 7, 24)), 1);
    // Event 2 has no end and no group, and its parent is event 1.
    t.AddEvent(2, "Sputnik", DateToValue(QDate(1957, 10, 4)), {}, {}, 1);
    t.Doc.Data().ffDB.Execute(
        "UPDATE Event SET Description = ?1, Links = ?2, Backdrop = ?3, MiniMap = ?4, Map = ?5, "
        "str1 = 'apollo, moon, ', "
        "Notes = 'Check the landing time.' WHERE ID = 1",
        {QString(
             "Apollo 11 was the American spaceflight that first landed humans on the Moon. "
             "Commander Neil "
             "Armstrong and lunar module pilot Buzz Aldrin landed the Apollo Lunar Module Eagle on "
             "20 July 1969.\r\n\r\nArmstrong became the first person to step onto the Moon's "
             "surface six "
             "hours and 39 minutes later; Aldrin joined him 19 minutes after that."),
         DozenLinks(), Picture(QColor(20, 30, 80), QColor(120, 140, 200), {800, 600}, "Eagle"),
         Picture(QColor(90, 60, 20), QColor(220, 180, 90), {640, 480}, "Crew"),
         Picture(QColor(10, 80, 60), QColor(90, 200, 160), {600, 600}, "Map")});
    // ShowAll runs after the UPDATE so that the shown event, which the editor is built from,
    // carries the description, links and pictures.
    t.ShowAll();
    {
        // The editor lives in its own block and is cancelled at the end, so the document is
        // unchanged when the detail is read from the table. Index 3 is skipped; the file names say
        // what each pictured index holds.
        TfrmEditItem editor(t.Shown(1));
        g.Save(editor, "editor-calendar-title.png");
        editor.pgcEdit->setCurrentIndex(1);
        g.Save(editor, "editor-calendar-description.png");
        editor.pgcEdit->setCurrentIndex(2);
        g.Save(editor, "editor-calendar-pictures.png");
        // The pictures page is pictured a second time with chkFit checked.
        editor.chkFit->setChecked(true);
        g.Save(editor, "editor-calendar-pictures-fit.png");
        editor.pgcEdit->setCurrentIndex(4);
        g.Save(editor, "editor-calendar-links.png");
        editor.CancelEdit();
    }
    // The detail is read once. Each layout works on a copy, so the title set for one layout does
    // not carry into the other.
    const std::optional<TEventDetail> detail = ReadEventDetail(t.Doc.Data().tblEvent, 1);
    Require(detail.has_value(), "event 1 has no detail");
    for (TDetailLayout layout : {TDetailLayout::Standard, TDetailLayout::Text}) {
        TEventDetailPage page(layout);
        page.resize(1100, 640);
        TEventDetail d = *detail;
        // The name is long enough to be cut at this width. The last argument is true only for the
        // Text layout.
        d.Title = DetailTitle(
            QString(
                "Apollo 11: the first crewed landing on the Moon, with a name long enough to cut"),
            "16/07/1969 - 24/07/1969", layout == TDetailLayout::Text);
        page.ShowEvent(d);
        g.Save(page, layout == TDetailLayout::Standard ? "detail-standard.png" : "detail-text.png");
        if (layout == TDetailLayout::Standard) {
            // Only the Standard layout is pictured again, narrowed from 1100 to 560 pixels.
            page.resize(560, 640);
            g.Save(page, "detail-standard-narrow.png");
        }
    }
    // The table is made read-only, then ShowAll rebuilds the display, so this editor is built from
    // an event of a protected table. It is never cancelled and lives until the scene ends.
    t.Doc.Data().SetEventTableReadOnly(true);
    t.ShowAll();
    TfrmEditItem locked(t.Shown(1));
    g.Save(locked, "editor-protected.png");
}

// The editor's times in kilometres and metres, and a large photograph reduced for a picture field.
void KilometresAndPictureReduction(TGallery& g) {
    // The start 12.25 and end 14.5 are plain numbers, shown in the kilometre-and-metre units the
    // document was made with.
    TEditingDocument t(usKilometresAndMetres);
    t.AddEvent(1, "Bridge over the river", 12.25, 14.5);
    t.ShowAll();
    {
        TfrmEditItem editor(t.Shown(1));
        g.Save(editor, "editor-kilometres-title.png");
        editor.CancelEdit();
    }
    // NewFolder returns a path ending in '/', so a file name is appended to it directly.
    const QString folder = g.NewFolder("photo");
    QImage photo(4000, 3000, QImage::Format_RGB32);
    {
        QPainter p(&photo);
        QLinearGradient gradient(0, 0, 4000, 3000);
        gradient.setColorAt(0, QColor(250, 170, 60));
        gradient.setColorAt(1, QColor(40, 60, 140));
        p.fillRect(photo.rect(), gradient);
        p.setBrush(QColor(255, 240, 200));
        p.drawEllipse(QPoint(2600, 900), 400, 400);
    }
    Require(photo.save(folder + "Sunset.jpg", "JPEG", 92), "the photograph is not written");
    TfrmImageImport dialog(folder + "Sunset.jpg");
    // The dialog is recomputed before it is pictured.
    dialog.Recompute();
    g.Save(dialog, "picture-reduction.png");
}

// The Duplicate dialog on an event of the window with the series it will make, the timeline with
// the copies, and the progress window of a folder of photos imported as events.
void RepeatedEventsAndPictures(TGallery& g) {
    // OpenOn already opens a made timeline of six events, past the first run, with no error shown.
    TGalleryWindow gw(g);
    TfrmMain& w = gw.OpenOn("Repeat.tml", 6);
    w.resize(1180, 720);
    w.show();
    // Takes the ID of the third event in the shown list.
    const int id = w.Document().Timeline().Events().At(2).ID();
    {
        // The hook receives the modal dialog instead of it waiting for a user. The dynamic_cast to
        // a reference throws std::bad_cast on any other dialog, and main reports that as a failed
        // scene. The dialog is pictured after it is set to 12 copies, one unit apart, and Accepted
        // is returned as its result.
        TModalHookScope hook([&](QDialog& d) {
            auto& dialog = dynamic_cast<TfrmDuplicateEvent&>(d);
            dialog.edtCopies->setValue(12);
            dialog.edtEvery->setValue(1);
            dialog.cmbUnit->setCurrentIndex(2); // months
            g.Save(dialog, "duplicate-dialog.png");
            return int(QDialog::Accepted);
        });
        // The hook is in a block that ends after this call, so it cannot catch the Import Pictures
        // dialog further down.
        w.SurfaceAction({TSurfaceAction::TKind::DuplicateEvent, id, {}});
    }
    g.Save(w, "duplicate-result.png");

    // Sixty 1600x1200 photos. The hue steps by 37 degrees modulo 360, so i = 10 gives 370 % 360 =
    // 10. The names are zero-padded to two digits, from "Photo 01.jpg" to "Photo 60.jpg".
    const QString folder = g.NewFolder("photos");
    for (int i = 0; i < 60; ++i) {
        QImage photo(1600, 1200, QImage::Format_RGB32);
        QPainter p(&photo);
        QLinearGradient gradient(0, 0, 1600, 1200);
        gradient.setColorAt(0, QColor::fromHsv((i * 37) % 360, 120, 240));
        gradient.setColorAt(1, QColor(40, 60, 140));
        p.fillRect(photo.rect(), gradient);
        // Painting ends before each photo is encoded.
        p.end();
        Require(photo.save(folder + QStringLiteral("Photo %1.jpg").arg(i + 1, 2, 10, QLatin1Char('0')), "JPEG", 85),
                "the photo is not written");
    }
    TfrmProgress& progress = w.ProgressWindow();
    QPixmap shot;
    // A zero-interval timer fires whenever the event loop is free. Between start and stop it can
    // only fire while the import itself lets events run.
    QTimer watcher;
    watcher.setInterval(0);
    // The stage of the 20th picture, in the language pictured.
    const QString twentieth =
        QCoreApplication::translate("PictureFolderImport", "Importing pictures: %1 of %2").arg(20).arg(60);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        // Only one shot is taken: the first time the progress window is visible showing the 20th
        // picture's stage.
        if (!shot.isNull() || !progress.isVisible() || progress.StageText() != twentieth)
            return;
        // The window is grabbed, and a bar is painted over it where the progress window's frame
        // would be. It spans 1 pixel beyond each side, starts 25 pixels above and ends 1 pixel
        // below. With the progress window at (300, 200) and 400x120 in size, the bar is the
        // rectangle from (299, 175) of 402x146. The title is drawn 8 pixels in from the left, then
        // the progress window's own picture is drawn on top.
        shot = w.grab();
        QPainter p(&shot);
        const QPoint at = w.mapFromGlobal(progress.pos());
        p.fillRect(QRect(at - QPoint(1, 25), QSize(progress.width() + 2, progress.height() + 26)), QColor(60, 66, 76));
        p.setPen(Qt::white);
        p.drawText(QRect(at - QPoint(-8, 25), QSize(progress.width(), 25)), Qt::AlignVCenter, progress.windowTitle());
        p.drawPixmap(at, progress.grab());
    });
    {
        // The second hook fills in the folder of photos and the group name, then accepts the
        // Import Pictures dialog.
        TModalHookScope hook([&](QDialog& d) {
            auto& dialog = dynamic_cast<TfrmImportPictures&>(d);
            dialog.edtFolder->setText(folder);
            dialog.cmbGroup->setEditText(QStringLiteral("Photos"));
            g.Save(dialog, "import-pictures-dialog.png");
            return int(QDialog::Accepted);
        });
        // The watcher runs only while the command runs.
        watcher.start();
        Require(w.Actions().Trigger(TCommandId::actImportPictures), "Import Pictures is not offered");
        watcher.stop();
    }
    // Fails the scene when the 20th stage was never seen while visible.
    Require(!shot.isNull(), "the progress of the import was not seen");
    g.Save(shot, "import-pictures-progress.png");
    g.Save(w, "import-pictures-result.png");
    gw.RequireNoErrors();
}
} // namespace

// The names here are the ones chosen on the command line, and the second strings are what --list
// prints.
TScenes EditingScenes() {
    return {
        {"editor", "the event editor's pages, the detail pages, a protected event",
         EditorAndDetailPages},
        {"editor-km", "the editor in kilometres and the picture reduction dialog",
         KilometresAndPictureReduction},
        {"repeat", "the Duplicate dialog and its copies, Import Pictures and its progress",
         RepeatedEventsAndPictures},
    };
}
