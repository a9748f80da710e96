// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TfrmNewTmlnWizV1.h"

#include "app/TimelineDocument.h"
#include "common/Dialogs.h"
#include "common/PictureDecode.h"
#include "common/Errors.h"
#include "common/ui/TModalRunner.h"
#include "time/TimeEntry.h"
#include "time/ui/TDateEntry.h"
#include "time/ui/TTimeNumberBox.h"
#include "time/ui/TimeEntryPanels.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
using TRange = TNewTimelineSetup::TRange;
using TPage = TfrmNewTmlnWizV1::TPage;

// Title and Subtitle are only marked for translation here and passed through tr() when shown.
// Topic is never translated, so each help topic name stays the same whatever the language shown.
struct TPageText {
    const char* Title;
    const char* Subtitle;
    const char* Topic;
};
// Indexed by the stacked widget's page index, so the order here must match both the TPage values
// and the order the constructor adds the pages: time range, events, display options, done.
constexpr TPageText kPages[] = {
    {QT_TRANSLATE_NOOP("TfrmNewTmlnWizV1", "Set Time Range"), QT_TRANSLATE_NOOP("TfrmNewTmlnWizV1", "Select the Time Range for your timeline."), "Set Time Range"},
    {QT_TRANSLATE_NOOP("TfrmNewTmlnWizV1", "Add Events"), QT_TRANSLATE_NOOP("TfrmNewTmlnWizV1", "Add up to 3 events to get you started. More detail can be added later."), "Add Events"},
    {QT_TRANSLATE_NOOP("TfrmNewTmlnWizV1", "Display Options"), QT_TRANSLATE_NOOP("TfrmNewTmlnWizV1", "Customise your timeline display. Click \"Edit\" to change the font of each event. Add a background image, use "
     "one of ours or select your own."),
     "Display Options"},
    {QT_TRANSLATE_NOOP("TfrmNewTmlnWizV1", "All Done!"), QT_TRANSLATE_NOOP("TfrmNewTmlnWizV1", "Press \"Finish\" to complete the wizard."), "All Done"},
};

// A picture larger than this is not decoded for the preview.
constexpr qint64 kMaxPreviewPixels = qint64(64) << 20;
// Also the fixed size of the preview label. ShowPreview scales into it with the aspect kept, so a
// 1920 by 1080 picture decodes at 240 by 135.
const QSize kPreviewSize(240, 150);

// The href is only a placeholder: open-external-links stays off, so a click emits linkActivated
// and the caller's connection decides what happens. The text is HTML-escaped so a translated
// caption with & or < shows literally.
QLabel* Link(const QString& text, QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()), parent);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// A text of the time range choices, in the language shown.
QString SetupText(const QString& english) {
    // Looks the English text up in the TNewTimelineSetup context, where the range captions come
    // from. When no translation exists, Qt returns the English text unchanged.
    return QCoreApplication::translate("TNewTimelineSetup", english.toUtf8().constData());
}

QLabel* Muted(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #555;"));
    return label;
}
} // namespace

TfrmNewTmlnWizV1::TfrmNewTmlnWizV1(TTimelineDocument& doc, const QString& backgroundsFolder, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_backgroundsFolder(backgroundsFolder) {
    setObjectName(QStringLiteral("frmNewTmlnWizV1"));
    setWindowTitle(tr("New Vezizivu Wizard"));
    // The default error sink. Report() calls whatever OnError holds and does nothing when it is
    // empty.
    OnError = [](const std::exception& e) { Dialogs().Error(QString::fromUtf8(e.what())); };

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The route map sits at the left; the header, pages and buttons column at stretch 1 takes the
    // remaining width.
    outer->addWidget(BuildRouteMap());

    auto* main = new QVBoxLayout;
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    outer->addLayout(main, 1);

    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("pnlHeader"));
    header->setStyleSheet(QStringLiteral("#pnlHeader { background: white; border-bottom: 1px solid #c8c8c8; }"));
    auto* h = new QVBoxLayout(header);
    h->setContentsMargins(16, 10, 16, 10);
    lblTitle = new QLabel(header);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    lblTitle->setFont(titleFont);
    lblSubtitle = new QLabel(header);
    lblSubtitle->setWordWrap(true);
    h->addWidget(lblTitle);
    h->addWidget(lblSubtitle);
    main->addWidget(header);

    pgcPages = new QStackedWidget(this);
    pgcPages->addWidget(BuildTimeRangePage());
    pgcPages->addWidget(BuildEventsPage());
    pgcPages->addWidget(BuildDisplayPage());
    pgcPages->addWidget(BuildDonePage());
    // The display page is not offered: its controls keep their first choices.
    pgcPages->widget(int(TPage::DisplayOptions))->setEnabled(false);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 12, 16, 8);
    body->addWidget(pgcPages, 1);
    main->addLayout(body, 1);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    main->addWidget(line);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 8, 12, 10);
    btnHelp = new QPushButton(tr("&Help"), this);
    btnBack = new QPushButton(tr("< &Back"), this);
    btnNext = new QPushButton(tr("&Next >"), this);
    btnFinish = new QPushButton(tr("&Finish"), this);
    btnCancel = new QPushButton(tr("Cancel"), this);
    buttons->addWidget(btnHelp);
    buttons->addStretch(1);
    buttons->addWidget(btnBack);
    buttons->addWidget(btnNext);
    buttons->addWidget(btnFinish);
    buttons->addSpacing(8);
    buttons->addWidget(btnCancel);
    main->addLayout(buttons);
    // With auto-default off, Enter does not press whichever button has focus. Only the button
    // ShowPage marks as default answers Enter.
    for (QPushButton* b : {btnHelp, btnBack, btnNext, btnFinish, btnCancel})
        b->setAutoDefault(false);

    // The help topic follows the page on show, taken from kPages.
    connect(btnHelp, &QPushButton::clicked, this, [this] { Q_EMIT HelpRequested(PageTopic()); });
    connect(btnBack, &QPushButton::clicked, this, &TfrmNewTmlnWizV1::Back);
    connect(btnNext, &QPushButton::clicked, this, &TfrmNewTmlnWizV1::Next);
    connect(btnFinish, &QPushButton::clicked, this, &TfrmNewTmlnWizV1::Finish);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Opening: the events posted by the wizard take their times from its rows, not from the
    // main window's entry boxes.
    m_doc.Data().SetSkipDateEntry(true);
    // The six date pickers hold today and read as empty.
    for (int i = 0; i < TNewTimelineSetup::RowCount; ++i)
        for (TDateEntry* picker : {dtpStart[size_t(i)], dtpEnd[size_t(i)]}) {
            // Relies on BuildEventsPage having already filled dtpStart and dtpEnd during the
            // pgcPages setup above.
            picker->SetDate(QDate::currentDate());
            picker->Clear();
        }
    // Calendar-date entry is shown until a range is confirmed. Next on the first page calls
    // ShowEntryFor again with the chosen units, replacing this.
    ShowEntryFor(usCalendarDates);
    ShowPage(TPage::TimeRange);
    // The dialog is at least 760 by 470, or larger when its contents ask for more.
    resize(sizeHint().expandedTo(QSize(760, 470)));
}

TfrmNewTmlnWizV1::~TfrmNewTmlnWizV1() {
    // Clears the flag also when the dialog is destroyed without being closed through done().
    // Clearing it twice is harmless.
    m_doc.Data().SetSkipDateEntry(false);
}

bool TfrmNewTmlnWizV1::Execute() {
    // The picture list's first selection is made before its currentIndexChanged connection exists,
    // so that selection never drew a preview; it is drawn here, just before the dialog runs.
    ShowPreview();
    return TModalRunner::Run(*this) == QDialog::Accepted;
}

// accept(), reject(), Cancel and Esc all end in done(), so the main window's entry boxes are used
// again as soon as the dialog closes, not only when it is destroyed.
void TfrmNewTmlnWizV1::done(int result) {
    m_doc.Data().SetSkipDateEntry(false);
    QDialog::done(result);
}

QWidget* TfrmNewTmlnWizV1::BuildRouteMap() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnlRouteMap"));
    panel->setStyleSheet(QStringLiteral("#pnlRouteMap { background: #2b579a; }"));
    panel->setMinimumWidth(170);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(14, 16, 14, 16);
    v->setSpacing(10);
    auto* caption = new QLabel(tr("New timeline"), panel);
    QFont f = caption->font();
    f.setBold(true);
    caption->setFont(f);
    caption->setStyleSheet(QStringLiteral("color: white;"));
    v->addWidget(caption);
    v->addSpacing(6);
    // One label per route entry, titled from kPages by index, so m_route must not be longer than
    // kPages.
    for (size_t i = 0; i < m_route.size(); ++i) {
        m_route[i] = new QLabel(tr(kPages[i].Title), panel);
        m_route[i]->setWordWrap(true);
        v->addWidget(m_route[i]);
    }
    v->addStretch(1);
    return panel;
}

QWidget* TfrmNewTmlnWizV1::BuildTimeRangePage() {
    auto* page = new QWidget(this);
    auto* g = new QGridLayout(page);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(24);
    g->setVerticalSpacing(6);
    auto* hRange = new QLabel(tr("<b>Time range</b>"), page);
    auto* hIncrement = new QLabel(tr("<b>Minimum time increment</b>"), page);
    g->addWidget(hRange, 0, 1);
    g->addWidget(hIncrement, 0, 2);

    // grpRange uses the TRange value as each button's ID; ChosenRange turns checkedId() straight
    // back into a TRange.
    grpRange = new QButtonGroup(this);
    auto* grpDayHour = new QButtonGroup(this);
    auto* grpStepDistance = new QButtonGroup(this);
    int row = 1;
    for (const TNewTimelineSetup::TRangeChoice& choice : TNewTimelineSetup::Choices()) {
        auto* rb = new QRadioButton(SetupText(choice.Caption), page);
        grpRange->addButton(rb, int(choice.Range));
        g->addWidget(rb, row, 0);
        g->addWidget(Muted(SetupText(choice.RangeText), page), row, 1);
        g->addWidget(Muted(SetupText(choice.IncrementText), page), row, 2);
        ++row;
        // Each sub-choice goes into its own exclusive group, so checking one does not uncheck a
        // main choice or a sub-choice of another range. Sub IDs are the position within the
        // choice, read back as 0, 1, 2 below.
        QButtonGroup* subGroup = choice.Range == TRange::DayHourMinute ? grpDayHour : grpStepDistance;
        for (size_t i = 0; i < choice.Subs.size(); ++i) {
            auto* sub = new QRadioButton(SetupText(choice.Subs[i].Caption), page);
            subGroup->addButton(sub, int(i));
            auto* indent = new QHBoxLayout;
            indent->setContentsMargins(26, 0, 0, 0);
            indent->addWidget(sub);
            g->addLayout(indent, row++, 0);
        }
    }
    // The empty row after the last choice and column 3 absorb spare space, keeping the choices
    // packed top-left.
    g->setRowStretch(row, 1);
    g->setColumnStretch(3, 1);

    // The named members are found by ID, so each one needs Choices() to contain that range or that
    // sub position.
    const auto button = [](QButtonGroup* group, int id) { return static_cast<QRadioButton*>(group->button(id)); };
    rbCentury = button(grpRange, int(TRange::Century));
    rbHistorical = button(grpRange, int(TRange::Historical));
    rbAncientHistory = button(grpRange, int(TRange::AncientHistory));
    rbDayHourMinute = button(grpRange, int(TRange::DayHourMinute));
    rbStepDistance = button(grpRange, int(TRange::StepDistance));
    rbDaysAndHours = button(grpDayHour, 0);
    rbHoursAndMinutes = button(grpDayHour, 1);
    rbSteps = button(grpStepDistance, 0);
    rbKilometresAndMetres = button(grpStepDistance, 1);
    rbMetresAndCentimetres = button(grpStepDistance, 2);

    // These checks happen before the toggle connection below exists, which is why RangeChosen is
    // called by hand at the end to grey the sub-choices.
    rbCentury->setChecked(true);
    rbDaysAndHours->setChecked(true);
    rbSteps->setChecked(true);
    // idToggled fires for the button switched off as well as the one switched on; acting only on
    // "on" runs RangeChosen once per change.
    connect(grpRange, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            RangeChosen();
    });
    RangeChosen();
    return page;
}

QWidget* TfrmNewTmlnWizV1::BuildEventsPage() {
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(8);
    g->addWidget(new QLabel(tr("Name (e.g. \"Battle of Trafalgar\")"), page), 0, 1);
    lblStart = new QLabel(page);
    lblEnd = new QLabel(page);
    g->addWidget(lblStart, 0, 2);
    g->addWidget(lblEnd, 0, 3);
    for (int i = 0; i < TNewTimelineSetup::RowCount; ++i) {
        const size_t r = size_t(i);
        // Rows are labelled from 1, while the arrays and grid rows below use i, offset by the
        // header row.
        g->addWidget(new QLabel(tr("Event %1").arg(i + 1), page), i + 1, 0);
        edtName[r] = new QLineEdit(page);
        edtName[r]->setMaxLength(256);
        edtName[r]->setMinimumWidth(230);
        g->addWidget(edtName[r], i + 1, 1);
        edtStart[r] = new TTimeNumberBox(9, page);
        edtEnd[r] = new TTimeNumberBox(9, page);
        dtpStart[r] = new TDateEntry(page);
        dtpEnd[r] = new TDateEntry(page);
        int column = 2;
        // Each start or end cell holds both a number box and a date picker. Rows() reads the
        // picker's text for calendar dates and the box's text for any other unit system.
        for (auto [box, picker] : {std::pair{edtStart[r], dtpStart[r]}, std::pair{edtEnd[r], dtpEnd[r]}}) {
            // Typing is turned off, so a picker's date comes only from the calendar or is cleared
            // with Delete.
            picker->SetTypingAllowed(false);
            picker->setToolTip(tr("Pick a date from the calendar (F4). Delete clears it."));
            box->setMinimumWidth(110);
            picker->setMinimumWidth(130);
            auto* cell = new QHBoxLayout;
            cell->setContentsMargins(0, 0, 0, 0);
            cell->addWidget(box);
            cell->addWidget(picker);
            g->addLayout(cell, i + 1, column++);
        }
    }
    g->setColumnStretch(1, 1);
    v->addLayout(g);
    v->addSpacing(14);
    lnkExample = Link(tr("Fill in with example info"), page);
    lnkDateTips = Link(tr("Important Date Tips: Fast Years scrolling, BC dates etc"), page);
    v->addWidget(lnkExample);
    v->addWidget(lnkDateTips);
    v->addStretch(1);
    connect(lnkExample, &QLabel::linkActivated, this, &TfrmNewTmlnWizV1::FillExample);
    connect(lnkDateTips, &QLabel::linkActivated, this,
            [this] { Q_EMIT HelpRequested(windowTitle() + QStringLiteral("_dates")); });
    return page;
}

QWidget* TfrmNewTmlnWizV1::BuildDisplayPage() {
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    auto* pictureGroup = new QGroupBox(tr("Background picture"), page);
    auto* pg = new QVBoxLayout(pictureGroup);
    pgcImage = new QTabWidget(pictureGroup);

    auto* standard = new QWidget(pgcImage);
    auto* s = new QHBoxLayout(standard);
    cmbStandardImage = new QComboBox(standard);
    cmbStandardImage->setObjectName(QStringLiteral("cmbStandardImage"));
    cmbStandardImage->setMinimumWidth(200);
    imgPreview = new QLabel(standard);
    // The label is fixed at the preview size so a scaled picture or a message never resizes the
    // page.
    imgPreview->setFixedSize(kPreviewSize);
    imgPreview->setAlignment(Qt::AlignCenter);
    imgPreview->setFrameShape(QFrame::StyledPanel);
    s->addWidget(cmbStandardImage, 0, Qt::AlignTop);
    s->addWidget(imgPreview);
    s->addStretch(1);
    pgcImage->addTab(standard, tr("Use standard image"));

    auto* own = new QWidget(pgcImage);
    auto* o = new QGridLayout(own);
    edtOwnImage = new QLineEdit(own);
    btnBrowse = new QPushButton(tr("Browse..."), own);
    auto* note = new QLabel(tr("Can be a JPeg or a Bitmap. If image is too small it will be stretched to "
                                           "fit the timeline. If using a dark image, change the axis colour."),
                            own);
    note->setWordWrap(true);
    o->addWidget(edtOwnImage, 0, 0);
    o->addWidget(btnBrowse, 0, 1);
    o->addWidget(note, 1, 0, 1, 2);
    o->setRowStretch(2, 1);
    pgcImage->addTab(own, tr("Use your own"));
    pg->addWidget(pgcImage);
    v->addWidget(pictureGroup);

    auto* colourGroup = new QGroupBox(tr("Axis colour"), page);
    auto* c = new QHBoxLayout(colourGroup);
    rbBlack = new QRadioButton(tr("Black"), colourGroup);
    rbWhite = new QRadioButton(tr("White"), colourGroup);
    rbBlack->setChecked(true);
    c->addWidget(rbBlack);
    c->addWidget(rbWhite);
    c->addStretch(1);
    v->addWidget(colourGroup);
    v->addStretch(1);

    // The standard pictures: the second is chosen, or none when there are fewer than two.
    const QStringList pictures = TNewTimelineSetup::StandardPictures(m_backgroundsFolder);
    cmbStandardImage->addItems(pictures);
    cmbStandardImage->setCurrentIndex(TNewTimelineSetup::InitialPicture(pictures));
    pgcImage->setCurrentIndex(0);
    // Connected only after the initial selection, so building the page neither decodes a picture
    // nor reports a picture error.
    connect(cmbStandardImage, &QComboBox::currentIndexChanged, this, &TfrmNewTmlnWizV1::ShowPreview);
    connect(btnBrowse, &QPushButton::clicked, this, &TfrmNewTmlnWizV1::BrowseOwnImage);
    return page;
}

QWidget* TfrmNewTmlnWizV1::BuildDonePage() {
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(tr("Before you start you may want to learn a bit more about the following:"),
                            page));
    v->addSpacing(6);
    const QString captions[] = {tr("Adding New Events"), tr("Editing Events"),
                                tr("Layout - How to Control Event Positioning"),
                                tr("Changing Colours, Formatting and Background Picture")};
    // The loop runs over lnkLearnMore, and captions is indexed by the same i, so captions needs at
    // least as many entries. The third link asks for the topic "All Done3".
    for (size_t i = 0; i < lnkLearnMore.size(); ++i) {
        lnkLearnMore[i] = Link(captions[i], page);
        lnkLearnMore[i]->setContentsMargins(16, 0, 0, 0);
        v->addWidget(lnkLearnMore[i]);
        connect(lnkLearnMore[i], &QLabel::linkActivated, this,
                [this, i] { Q_EMIT HelpRequested(QStringLiteral("All Done%1").arg(i + 1)); });
    }
    v->addStretch(1);
    lnkDoneHelp = Link(tr("Help"), page);
    v->addWidget(lnkDoneHelp);
    connect(lnkDoneHelp, &QLabel::linkActivated, this, [this] { Q_EMIT HelpRequested(PageTopic()); });
    return page;
}

TfrmNewTmlnWizV1::TPage TfrmNewTmlnWizV1::CurrentPage() const {
    // Valid because the pages were added in TPage order.
    return TPage(pgcPages->currentIndex());
}

QString TfrmNewTmlnWizV1::PageTopic() const {
    // Reads the untranslated topic, so help lookups do not depend on the language.
    return QString::fromUtf8(kPages[pgcPages->currentIndex()].Topic);
}

void TfrmNewTmlnWizV1::ShowPage(TPage page) {
    const int index = int(page);
    pgcPages->setCurrentIndex(index);
    lblTitle->setText(tr(kPages[index].Title));
    lblSubtitle->setText(tr(kPages[index].Subtitle));
    // Three looks: the current page is white, bold and marked with a triangle; an enabled page is
    // light; a disabled page, the display page here, is dimmest. Other entries get three spaces so
    // titles line up with the marked one.
    for (size_t i = 0; i < m_route.size(); ++i) {
        const bool current = int(i) == index;
        const bool offered = pgcPages->widget(int(i))->isEnabled();
        m_route[i]->setStyleSheet(current    ? QStringLiteral("color: white; font-weight: bold;")
                                  : offered ? QStringLiteral("color: #dce6f4;")
                                            : QStringLiteral("color: #8fa6c8;"));
        m_route[i]->setText((current ? QStringLiteral("\u25B8 ") : QStringLiteral("   ")) +
                            tr(kPages[i].Title));
    }
    // Puts the cursor in the first name box each time the events page is entered.
    if (page == TPage::Events)
        edtName[0]->setFocus();
    // On the last page, Next and the footer Help hide because the done page has its own Help link;
    // Finish takes their place and becomes the Enter button.
    const bool last = page == TPage::Done;
    btnBack->setEnabled(page != TPage::TimeRange);
    btnNext->setVisible(!last);
    btnHelp->setVisible(!last);
    btnFinish->setVisible(last);
    (last ? btnFinish : btnNext)->setDefault(true);
    (last ? btnNext : btnFinish)->setDefault(false);
}

std::optional<TRange> TfrmNewTmlnWizV1::ChosenRange() const {
    // checkedId() is -1 when no range is checked, reported as no range.
    const int id = grpRange->checkedId();
    if (id < 0)
        return std::nullopt;
    return TRange(id);
}

TUnitSystem TfrmNewTmlnWizV1::ChosenUnits() const {
    const std::optional<TRange> range = ChosenRange();
    // The sub-choice is passed as its position: Days and Hours 0, Hours and Minutes 1, Steps 0,
    // Kilometres and Metres 1, Metres and Centimetres 2. Ranges without sub-choices pass 0.
    int sub = 0;
    if (range == TRange::DayHourMinute)
        sub = rbHoursAndMinutes->isChecked() ? 1 : 0;
    else if (range == TRange::StepDistance)
        sub = rbKilometresAndMetres->isChecked() ? 1 : rbMetresAndCentimetres->isChecked() ? 2 : 0;
    return TNewTimelineSetup::UnitsOf(range, sub);
}

void TfrmNewTmlnWizV1::RangeChosen() {
    // A sub-choice counts only under its main choice: the others are greyed.
    const std::optional<TRange> range = ChosenRange();
    // A sub-choice keeps its checked state while greyed. ChosenUnits only reads the sub-choices of
    // the range that is checked.
    rbDaysAndHours->setEnabled(range == TRange::DayHourMinute);
    rbHoursAndMinutes->setEnabled(range == TRange::DayHourMinute);
    for (QRadioButton* rb : {rbSteps, rbKilometresAndMetres, rbMetresAndCentimetres})
        rb->setEnabled(range == TRange::StepDistance);
}

void TfrmNewTmlnWizV1::ShowEntryFor(TUnitSystem units) {
    for (int i = 0; i < TNewTimelineSetup::RowCount; ++i) {
        ShowTimeEntryPanel(units, edtStart[size_t(i)], dtpStart[size_t(i)]);
        ShowTimeEntryPanel(units, edtEnd[size_t(i)], dtpEnd[size_t(i)]);
    }
    // Calendar dates get plain date headings; other unit systems name their major unit, e.g.
    // "Start (%1)" filled with MajorUnitCaption(units).
    if (units == usCalendarDates) {
        lblStart->setText(tr("Start date"));
        lblEnd->setText(tr("End date (optional)"));
    } else {
        lblStart->setText(tr("Start (%1)").arg(MajorUnitCaption(units)));
        lblEnd->setText(tr("End (%1, optional)").arg(MajorUnitCaption(units)));
    }
}

TNewTimelineSetup::TRows TfrmNewTmlnWizV1::Rows(TUnitSystem units) const {
    TNewTimelineSetup::TRows rows;
    // Reads the same widget kind ShowEntryFor put in use for these units, so text in the hidden
    // kind is ignored.
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].Name = edtName[i]->text();
        rows[i].Start = units == usCalendarDates ? dtpStart[i]->Text() : edtStart[i]->text();
        rows[i].End = units == usCalendarDates ? dtpEnd[i]->Text() : edtEnd[i]->text();
    }
    return rows;
}

void TfrmNewTmlnWizV1::Report(const std::exception& error) {
    // Failures are shown through OnError and never propagate out of the wizard's slots.
    if (OnError)
        OnError(error);
}

void TfrmNewTmlnWizV1::Next() {
    switch (CurrentPage()) {
    case TPage::TimeRange:
        try {
            // Relabels and switches the entry widgets each time the first page is left, so going
            // back and choosing another range changes the events page to match. A failure keeps
            // the wizard on the first page.
            ShowEntryFor(ChosenUnits());
        } catch (const EVzError& e) {
            Report(e);
            return;
        }
        ShowPage(TPage::Events);
        break;
    case TPage::Events: {
        // The validator shows its own warning; the wizard stays on the page.
        const TUnitSystem units = ChosenUnits();
        // A truthy result means some row failed; the wizard stays on the events page.
        if (TNewTimelineSetup::FirstInvalidRow(Rows(units), units))
            return;
        ShowPage(TPage::Done);
        break;
    }
    case TPage::DisplayOptions:
        ShowPage(TPage::Done);
        break;
    // Next is hidden on the done page; this case only completes the switch.
    case TPage::Done:
        break;
    }
}

void TfrmNewTmlnWizV1::Back() {
    switch (CurrentPage()) {
    case TPage::Events:
        ShowPage(TPage::TimeRange);
        break;
    case TPage::DisplayOptions:
    // Back from the done page returns to the events page, just as Next skips from events to done.
    case TPage::Done:
        // The display page is passed over.
        ShowPage(TPage::Events);
        break;
    case TPage::TimeRange:
        break;
    }
}

void TfrmNewTmlnWizV1::FillExample() {
    TUnitSystem units;
    try {
        // Any unit error is shown and the example is not filled.
        units = ChosenUnits();
    } catch (const EVzError& e) {
        Report(e);
        return;
    }
    const TNewTimelineSetup::TRows rows = TNewTimelineSetup::WithExample(Rows(units), *ChosenRange(), units);
    // Each row is written back into the widget kind Rows() reads for these units, so a later Next
    // or Finish sees the example.
    for (size_t i = 0; i < rows.size(); ++i) {
        edtName[i]->setText(rows[i].Name);
        if (units == usCalendarDates) {
            dtpStart[i]->SetText(rows[i].Start);
            dtpEnd[i]->SetText(rows[i].End);
        } else {
            edtStart[i]->setText(rows[i].Start);
            edtEnd[i]->setText(rows[i].End);
        }
    }
}

TNewTimelineSetup TfrmNewTmlnWizV1::Setup() const {
    TNewTimelineSetup setup;
    setup.Units = ChosenUnits();
    setup.Rows = Rows(setup.Units);
    // With the display page disabled, these reads meet the choices made when it was built: the
    // first tab, InitialPicture's entry and Black.
    if (pgcImage->currentIndex() == 0) {
        if (cmbStandardImage->currentIndex() >= 0)
            setup.BackgroundFile = QDir(m_backgroundsFolder).filePath(cmbStandardImage->currentText());
    } else {
        // Only leading and trailing spaces are removed; an empty text gives an empty
        // BackgroundFile.
        setup.BackgroundFile = edtOwnImage->text().trimmed();
    }
    setup.AxisColour =
        rbBlack->isChecked() ? TNewTimelineSetup::TAxisColour::Black : TNewTimelineSetup::TAxisColour::White;
    return setup;
}

void TfrmNewTmlnWizV1::Finish() {
    try {
        // Setup() is built from the widgets at the moment Finish is pressed; Apply writes it into
        // the open document.
        Setup().Apply(m_doc);
    } catch (const std::exception& e) {
        // What was applied stays; the new timeline shows it.
        Report(e);
    }
    // Reached after a failure too, so Execute returns true either way.
    accept();
}

void TfrmNewTmlnWizV1::ShowPreview() {
    // Clears any earlier pixmap or message first, so a failed preview never leaves the previous
    // picture on show.
    imgPreview->clear();
    if (cmbStandardImage->currentIndex() < 0) {
        imgPreview->setText(tr("No picture chosen"));
        return;
    }
    const QString path = QDir(m_backgroundsFolder).filePath(cmbStandardImage->currentText());
    QImageReader reader(path);
    // size() reads only the picture's header; an invalid size means the reader cannot handle the
    // file, and errorString() says why.
    const QSize size = reader.size();
    QString problem;
    QImage picture;
    if (!size.isValid()) {
        problem = reader.errorString();
    } else if (qint64(size.width()) * size.height() > kMaxPreviewPixels) {
        problem = tr("it is too large.");
    } else {
        // Asking for the scaled size decodes straight to the preview size.
        reader.setScaledSize(size.scaled(kPreviewSize, Qt::KeepAspectRatio));
        picture = reader.read();
        if (picture.isNull())
            problem = reader.errorString();
    }
    if (!problem.isEmpty()) {
        imgPreview->setText(tr("No preview"));
        // The path and the reader's reason go to the error sink, while the label shows only "No
        // preview".
        Report(EVzError(tr("The picture \"%1\" cannot be shown: %2").arg(path, problem)));
        return;
    }
    imgPreview->setPixmap(QPixmap::fromImage(picture));
}

void TfrmNewTmlnWizV1::BrowseOwnImage() {
    TFileDialogOptions options;
    options.Title = tr("Background picture");
    options.Filter = PictureOpenFilter();
    options.InitialFolder = m_backgroundsFolder;
    // A cancelled dialog or an empty answer leaves the typed path as it was.
    if (const std::optional<QString> path = Dialogs().OpenFileName(options); path && !path->isEmpty())
        edtOwnImage->setText(*path);
}
