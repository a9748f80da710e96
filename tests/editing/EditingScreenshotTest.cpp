// Pictures of the editing screens for a person to look at; taken only when VZ_SCREENSHOT_DIR
// names a folder.
#include "EditingFixture.h"

#include "editing/EventDetail.h"
#include "editing/ui/TEventDetailPage.h"
#include "editing/ui/TfrmEditItem.h"
#include "editing/ui/TfrmImageImport.h"
#include "time/TmLnDateUtils.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTabWidget>
#include <QTreeWidget>

namespace {
// Draws a diagonal gradient from `from` to `to` with `text` centred in white, then encodes it as a
// JPEG at quality 85 into memory, so the bytes can go straight into a picture column; the text is
// a sixth of the height, so an 800x600 picture gets 100-pixel letters.
QByteArray Picture(QColor from, QColor to, QSize size, const QString& text) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(image.rect(), g);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(size.height() / 6);
    p.setFont(f);
    p.drawText(image.rect(), Qt::AlignCenter, text);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

QString DozenLinks() {
    QString text;
    const char* names[] = {"NASA history", "Wikipedia", "Mission log", "Photos", "Press kit", "Crew biographies",
                           "Flight plan", "Transcripts", "Video", "Museum", "Lunar samples", "My notes"};
    for (const char* name : names)
        text += QString(name) + "::http://example.org/" + QString(name).toLower().replace(' ', '-') + "\n\r";
    return text;
}
} // namespace

class EditingScreenshotTest : public EditingFixture {
protected:
    // An unset or empty VZ_SCREENSHOT_DIR skips every test of this fixture, so no picture is
    // written unless a folder is named.
    void SetUp() override {
        out = qEnvironmentVariable("VZ_SCREENSHOT_DIR");
        if (out.isEmpty())
            GTEST_SKIP() << "VZ_SCREENSHOT_DIR is not set";
    }
    // Shows the widget and pumps the event loop five times so layout and painting settle before
    // the grab; the file format follows the name's extension, and a failed write is recorded as a
    // failed expectation without stopping the test.
    void Save(QWidget& w, const QString& name) {
        w.show();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(w.grab().save(out + "/" + name));
    }
    // Fills row `id` through one parameterised update with a long two-paragraph description, the
    // twelve links, three generated pictures of different sizes, tags and notes; ?6 binds the
    // row's ID, and the tags use the trailing ", " form that the editor writes.
    void DressEvent(int id) {
        doc.Data().ffDB.Execute(
            "UPDATE Event SET Description = ?1, Links = ?2, Backdrop = ?3, MiniMap = ?4, Map = ?5, str1 = 'apollo, moon, ', "
            "Notes = 'Check the landing time.' WHERE ID = ?6",
            {QString("Apollo 11 was the American spaceflight that first landed humans on the Moon. Commander Neil "
                     "Armstrong and lunar module pilot Buzz Aldrin landed the Apollo Lunar Module Eagle on "
                     "20 July 1969.\r\n\r\nArmstrong became the first person to step onto the Moon's surface six "
                     "hours and 39 minutes later; Aldrin joined him 19 minutes after that."),
             DozenLinks(), Picture(QColor(20, 30, 80), QColor(120, 140, 200), {800, 600}, "Eagle"),
             Picture(QColor(90, 60, 20), QColor(220, 180, 90), {640, 480}, "Crew"),
             Picture(QColor(10, 80, 60), QColor(90, 200, 160), {600, 600}, "Map"), id});
    }
    QString out;
};

// Captures the calendar editor on four tabs, both detail page layouts and the editor on a
// protected timeline, all from one fully dressed event.
TEST_F(EditingScreenshotTest, EditorAndDetailPages) {
    OpenTimeline(usCalendarDates);
    AddEvent(1, "Apollo 11: the first crewed landing on the Moon", DateToValue(QDate(1969, 7, 16)),
             DateToValue(QDate(1969, 7, 24)), 1);
    AddEvent(2, "Sputnik", DateToValue(QDate(1957, 10, 4)), {}, {}, 1);
    DressEvent(1);
    ShowAll();
    {
        // The editor lives in its own block so its CancelEdit and destruction happen before the
        // detail is read and the table is locked.
        TfrmEditItem editor(Shown(1));
        Save(editor, "editor-calendar-title.png");
        // Tab indices 1, 2 and 4 pair with the description, pictures and links file names given to
        // Save.
        editor.pgcEdit->setCurrentIndex(1);
        Save(editor, "editor-calendar-description.png");
        editor.pgcEdit->setCurrentIndex(2);
        Save(editor, "editor-calendar-pictures.png");
        editor.chkFit->setChecked(true);
        Save(editor, "editor-calendar-pictures-fit.png");
        editor.pgcEdit->setCurrentIndex(4);
        Save(editor, "editor-calendar-links.png");
        editor.CancelEdit();
    }
    // The detail is read once; each layout below works on its own copy, so the long title set for
    // one does not leak into the other.
    const std::optional<TEventDetail> detail = ReadEventDetail(doc.Data().tblEvent, 1);
    ASSERT_TRUE(detail);
    for (TDetailLayout layout : {TDetailLayout::Standard, TDetailLayout::Text}) {
        TEventDetailPage page(layout);
        page.resize(1100, 640);
        TEventDetail d = *detail;
        // The title is made longer than the page so its cutting shows; the last argument is true
        // only for the Text layout.
        d.Title = DetailTitle(QString("Apollo 11: the first crewed landing on the Moon, with a name long enough to cut"),
                              "16/07/1969 - 24/07/1969", layout == TDetailLayout::Text);
        page.ShowEvent(d);
        Save(page, layout == TDetailLayout::Standard ? "detail-standard.png" : "detail-text.png");
        if (layout == TDetailLayout::Standard) {
            // The Standard layout is grabbed a second time at 560 pixels wide to show how it
            // behaves when narrow.
            page.resize(560, 640);
            Save(page, "detail-standard-narrow.png");
        }
    }
    // The table is made read-only and the events shown again before the editor opens, so the
    // editor starts out protected.
    doc.Data().SetEventTableReadOnly(true);
    ShowAll();
    TfrmEditItem locked(Shown(1));
    Save(locked, "editor-protected.png");
}

// Captures the editor for a kilometres-and-metres timeline, then the picture reduction dialog
// opened on a 4000x3000 JPEG written into a temporary folder.
TEST_F(EditingScreenshotTest, KilometresEditorAndPictureReduction) {
    OpenTimeline(usKilometresAndMetres);
    AddEvent(1, "Bridge over the river", 12.25, 14.5);
    ShowAll();
    {
        TfrmEditItem editor(Shown(1));
        Save(editor, "editor-kilometres-title.png");
        editor.CancelEdit();
    }
    const QString folder = vztest::NewTempFolder("shots");
    QImage photo(4000, 3000, QImage::Format_RGB32);
    {
        // The painter is ended by leaving this block, before the image is saved.
        QPainter p(&photo);
        QLinearGradient g(0, 0, 4000, 3000);
        g.setColorAt(0, QColor(250, 170, 60));
        g.setColorAt(1, QColor(40, 60, 140));
        p.fillRect(photo.rect(), g);
        p.setBrush(QColor(255, 240, 200));
        p.drawEllipse(QPoint(2600, 900), 400, 400);
    }
    ASSERT_TRUE(photo.save(folder + "/Sunset.jpg", "JPEG", 92));
    TfrmImageImport dialog(folder + "/Sunset.jpg");
    // Recompute runs before the grab so the captured dialog reflects the loaded photo.
    dialog.Recompute();
    Save(dialog, "picture-reduction.png");
}
