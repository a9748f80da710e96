// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TfrmMain.h"

#include "display/ui/TTimeLineView.h"
#include "app/ui/TDisplayCommands.h"
#include "app/ui/TEventCommands.h"
#include "app/ui/TGroupCommands.h"
#include "app/ui/TViewCommands.h"
#include "app/ui/TWindowCommands.h"
#include "display/TtlDecorations.h"
#include "display/TtlGraph.h"
#include "display/ui/TfrmLegend2.h"
#include "display/ui/TtlGraphWidget.h"

#include "app/ApplicationTitle.h"
#include "app/ErrorReport.h"
#include "app/UserFolders.h"
#include "app/WebPageExport.h"
#include "app/ui/TRibbon.h"
#include "app/ui/TfrmErrorDialog.h"
#include "app/ui/TfrmAbout.h"
#include "app/ui/TfrmHelp.h"
#include "app/ui/TfrmNotification.h"
#include "app/ui/TfrmOptions.h"
#include "app/ui/TfrmProgress.h"
#include "app/ui/TfrmProperties.h"
#include "app/ui/TfrmNewTmlnWizV1.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "storage/GroupLookup.h"
#include "exchange/SmartExchange.h"
#include "exchange/TimelineMerge.h"
#include "common/Progress.h"
#include "storage/Container.h"
#include "storage/IniFile.h"
#include "storage/TUndoScope.h"
#include "storage/TableFields.h"
#include "storage/TimelineFile.h"
#include "exchange/ui/TExchangeCommands.h"
#include "app/KioskCode.h"
#include "app/RecentFiles.h"
#include "app/TExportFlow.h"
#include "app/TSlideShow.h"
#include "app/TSpeech.h"
#include "web/TNetshelfConfig.h"
#include "web/ui/TWebCommands.h"
#include "editing/EventDetail.h"
#include "editing/ui/TEventDetailPage.h"
#include "exchange/ImportSource.h"
#include "exchange/ui/TImportDialog.h"
#include "common/ui/TModalRunner.h"
#include "storage/IO.h"
#include "storage/TUndoScope.h"
#include "time/UnitTable.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

using enum TCommandId;

namespace {
// The table is indexed by unit-system code, so its order must follow the TUnitSystem values. It
// wires the unit handlers and ticks the current unit.
constexpr TCommandId kUnitCommands[UnitSystemCount] = {
    actUnitsYearsAndMonths, actUnitsYearsAndWeeks,       actUnitsDaysAndHours,         actUnitsHoursAndMinutes,
    actUnitsSteps,          actUnitsKilometresAndMetres, actUnitsMetresAndCentimetres, actUnitsCalendarDates};

// The text is HTML-escaped before it goes into the anchor, so a name like "A<B" shows as typed.
// The href "#" is never followed; callers use linkActivated.
QLabel* Link(const QString& text, QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("<a href=\"#\" style=\"color:#1f5fae; text-decoration:none;\">%1</a>")
                                 .arg(text.toHtmlEscaped()),
                             parent);
    // Mouse-only link interaction: the link can be clicked, but its text cannot be selected.
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// The welcome page's picture: a small timeline with a few events.
QPixmap WelcomePicture() {
    // A fixed 420x170 picture drawn at pixel ratio 1 on a transparent background, so the page's
    // white shows through.
    QPixmap pixmap(420, 170);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient axis(0, 0, 420, 0);
    axis.setColorAt(0, QColor(43, 87, 154));
    axis.setColorAt(1, QColor(0, 120, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(axis);
    // The axis is a rounded band from x 10 to 410 and y 120 to 134, its colour running along the
    // gradient from left to right.
    p.drawRoundedRect(QRectF(10, 120, 400, 14), 7, 7);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    // Ticks every 60 pixels from x 50 while x < 410: six ticks at 50, 110, 170, 230, 290 and 350.
    for (int x = 50; x < 410; x += 60)
        p.drawLine(QPointF(x, 123), QPointF(x, 131));
    const struct {
        double X, W, Y;
        QColor C;
    } bars[] = {{30, 120, 28, QColor(110, 190, 230)},  {120, 160, 56, QColor(240, 180, 80)},
                {250, 110, 84, QColor(150, 200, 120)}, {300, 90, 28, QColor(220, 120, 140)}};
    // Each event is an 18-pixel-high bar with a darker outline and a dotted line from its
    // lower-left corner down to the top of the axis at y 120.
    for (const auto& b : bars) {
        p.setPen(QPen(b.C.darker(140), 1.2));
        p.setBrush(b.C);
        p.drawRoundedRect(QRectF(b.X, b.Y, b.W, 18), 4, 4);
        p.setPen(QPen(QColor(120, 130, 145), 1, Qt::DotLine));
        p.drawLine(QPointF(b.X, b.Y + 18), QPointF(b.X, 120));
    }
    return pixmap;
}
} // namespace

TfrmMain::TfrmMain(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), m_arguments(arguments) {
    setObjectName(QStringLiteral("frmMain"));
    // The window registers as the document's view here; the destructor registers null again.
    m_doc.SetView(this);
    m_doc.SetPersonalFolder(PersonalFolder());
    SetApplicationTitle(MainTitle());

    // The ribbon, the tool panels under it and the pages.
    m_ribbon = new TRibbon(m_actions, this);
    pgcMain = new QStackedWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    // Pages go into the stack in this order; the welcome page is added first.
    tshNoFileOpen = BuildWelcomePage();
    tshTimeline = BuildTimelinePage();
    tshSel = BuildDetailPage(false);
    tshText = BuildDetailPage(true);
    for (QWidget* page : {tshNoFileOpen, tshTimeline, tshSel, tshText})
        pgcMain->addWidget(page);

    auto* tools = new QWidget(this);
    tools->setObjectName(QStringLiteral("pnlTools"));
    auto* toolRow = new QHBoxLayout(tools);
    toolRow->setContentsMargins(8, 2, 8, 2);
    // The stretch at index 0 and the one added last are the two that CmdToggleKioskMode swaps to
    // move the panels from right to left.
    toolRow->addStretch(1);
    // The tool panels must exist before WireCommands, which hands trkZoom and lblMessages to the
    // command objects.
    pnlTimelineTools = BuildTimelineTools();
    pnlEventTools = BuildEventTools();
    toolRow->addWidget(pnlTimelineTools);
    toolRow->addWidget(pnlEventTools);
    toolRow->addStretch(0);
    pnlTools = tools;

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_ribbon);
    column->addWidget(tools);
    column->addWidget(pgcMain, 1);
    setCentralWidget(central);

    // Status bar: three panels, hidden in normal use.
    for (int width : {100, 700, 150}) {
        auto* panel = new QLabel(statusBar());
        panel->setMinimumWidth(width);
        statusBar()->addWidget(panel);
    }
    statusBar()->hide();

    // The view is a child of the host built in BuildTimelinePage. It shows the document's timeline
    // and is deleted explicitly in the destructor.
    m_timelineView = new TTimeLineView(m_doc.Timeline(), m_timelineHost);
    SetTimelineWidget(m_timelineView);

    m_progress = new TfrmProgress(this);
    // The progress window that was current before is kept and put back in the destructor.
    m_previousProgress = SetProgress(m_progress);

    // WireCommands needs the timeline view, the tool panels and the progress window, all built
    // above.
    WireCommands();
    // Errors raised by command handlers in the registry reach the same HandleError as everything
    // else.
    m_actions.SetErrorHandler([this](const std::exception& e) { HandleError(e); });
    // Showing the welcome page also enables the ribbon's no-file command set and hides both tool
    // panels.
    ShowPage(tshNoFileOpen);

    // Window placement, then the defaults file (options, My Timelines, display defaults).
    const QSettings placement(QStringLiteral("Corvane"), QStringLiteral("Vezizivu"));
    // An empty or unreadable stored geometry makes restoreGeometry fail, and the window falls back
    // to 1100x720.
    if (!restoreGeometry(placement.value(QStringLiteral("MainWindow/Geometry")).toByteArray()))
        resize(1100, 720);
    try {
        m_doc.ReadSettings(DefaultSettingsPath(), false);
    } catch (const EVzError& e) {
        // An unreadable defaults file leaves the built-in settings; it is rewritten at the end.
        Dialogs().Error(e.Message());
    }
    UpdateCaption();

    // An empty folder option means the default folder under the personal folder.
    QString myTimelines = m_doc.AppOptions().MyTimelinesFolder;
    if (myTimelines.isEmpty())
        myTimelines = DefaultMyTimelinesFolder(m_doc.PersonalFolder());
    // The folders are made before TIO is built on them, so its initial folder exists for the first
    // file dialog.
    EnsureUserFolders(m_doc.PersonalFolder(), myTimelines);
    m_io = std::make_unique<TIO>(myTimelines);
    m_dialogFolder = m_io->InitialFolder();
    // The ribbon opens on the File tab, where New and Open are.
    m_ribbon->setCurrentIndex(int(TRibbonTab::File));
}

TfrmMain::~TfrmMain() {
    try {
        // FormDestroy guards itself with m_destroyed, so it is harmless if it has already run.
        FormDestroy();
    } catch (...) {
        // Nothing can be reported while the window goes.
    }
    // The previous progress window is put back before the document loses its view.
    SetProgress(m_previousProgress);
    m_doc.SetView(nullptr);
    // The view shows the document's timeline, which goes with the document before the child
    // widgets: the view goes first.
    delete m_timelineView;
}

bool TfrmMain::HintsOn() const {
    return m_doc.AppOptions().HintsOn;
}

QWidget* TfrmMain::BuildWelcomePage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tshNoFileOpen"));
    // Background filling with a white window colour paints the page white whatever the style's
    // colour.
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page->setPalette(palette);
    auto* layout = new QVBoxLayout(page);
    // The stretches, 2 above and 3 below, place the content a little above the middle.
    layout->addStretch(2);
    auto* heading = new QLabel(tr("What would you like to do?"), page);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont f = heading->font();
    f.setPointSizeF(f.pointSizeF() * 2.0);
    heading->setFont(f);
    heading->setStyleSheet(QStringLiteral("color: #1f3b63;"));
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    auto* hint = new QLabel(tr("Create a new timeline or open one from the File tab above."), page);
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet(QStringLiteral("color: #5a6472;"));
    layout->addWidget(hint);
    layout->addSpacing(18);
    // The picture, and beside it the timelines opened last (filled each time the page shows).
    auto* middle = new QHBoxLayout;
    middle->addStretch(1);
    auto* picture = new QLabel(page);
    picture->setObjectName(QStringLiteral("imgWelcome"));
    picture->setPixmap(WelcomePicture());
    picture->setAlignment(Qt::AlignCenter);
    middle->addWidget(picture);
    // The panel is empty until FillRecentFiles fills it each time the page shows.
    pnlRecentFiles = new QWidget(page);
    pnlRecentFiles->setObjectName(QStringLiteral("pnlRecentFiles"));
    auto* recent = new QVBoxLayout(pnlRecentFiles);
    recent->setContentsMargins(24, 0, 0, 0);
    recent->setSpacing(4);
    middle->addWidget(pnlRecentFiles, 0, Qt::AlignVCenter);
    middle->addStretch(1);
    layout->addLayout(middle);
    layout->addSpacing(18);
    auto* more = new QLabel(tr("More Options..."), page);
    more->setObjectName(QStringLiteral("lblMoreOptions"));
    more->setAlignment(Qt::AlignCenter);
    QFont mf = more->font();
    mf.setBold(true);
    more->setFont(mf);
    layout->addWidget(more);
    auto* example = Link(tr("Open the example timeline"), page);
    example->setObjectName(QStringLiteral("lnkOpenExample"));
    example->setAlignment(Qt::AlignCenter);
    // An empty path asks OpenFromWelcomePage for the example timeline.
    connect(example, &QLabel::linkActivated, this, [this] { OpenFromWelcomePage(QString()); });
    layout->addWidget(example);
    auto* help = Link(tr("Help and Tutorials"), page);
    help->setObjectName(QStringLiteral("lnkHelpAndTutorials"));
    help->setAlignment(Qt::AlignCenter);
    connect(help, &QLabel::linkActivated, this, [this] { OpenHelpTopic(QStringLiteral("Help and Tutorials")); });
    layout->addWidget(help);
    layout->addStretch(3);
    return page;
}

void TfrmMain::FillRecentFiles() {
    const QStringList files = RecentFiles();
    auto* layout = static_cast<QVBoxLayout*>(pnlRecentFiles->layout());
    // Every item is taken out: a label's widget is deleted with its item, and an item without a
    // widget deletes a null pointer, which is harmless.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // With no recent files the panel is hidden, so the picture sits alone between the two
    // stretches.
    pnlRecentFiles->setVisible(!files.isEmpty());
    if (files.isEmpty())
        return;
    auto* caption = new QLabel(tr("Recent timelines"), pnlRecentFiles);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);
    for (const QString& path : files) {
        // The link shows the name without its last extension, so "Trip.v2.tml" shows as "Trip.v2".
        // The full path is in the tooltip.
        auto* link = Link(QFileInfo(path).completeBaseName(), pnlRecentFiles);
        link->setToolTip(QDir::toNativeSeparators(path));
        // The path is captured by value, so each link opens its own file after the loop's variable
        // is gone.
        connect(link, &QLabel::linkActivated, this, [this, path] { OpenFromWelcomePage(path); });
        layout->addWidget(link);
    }
}

void TfrmMain::CmdOpenRecent() {
    // The menu is made once and reused; clearing it each time makes it follow the current list.
    if (!m_recentMenu) {
        m_recentMenu = new QMenu(this);
        m_recentMenu->setObjectName(QStringLiteral("mnuRecentFiles"));
    }
    m_recentMenu->clear();
    const QStringList files = RecentFiles();
    for (const QString& path : files) {
        QAction* item = m_recentMenu->addAction(QFileInfo(path).fileName());
        item->setToolTip(QDir::toNativeSeparators(path));
        connect(item, &QAction::triggered, this, [this, path] { OpenTimelineFile(path); });
    }
    if (files.isEmpty())
        m_recentMenu->addAction(tr("No recent timelines"))->setEnabled(false);
    QAbstractButton* button = m_ribbon->Button(actOpenRecent);
    // The menu drops below the ribbon button when that button is visible, and opens at the mouse
    // otherwise, for instance when the command runs while another tab is on show.
    m_recentMenu->popup(button && button->isVisible() ? button->mapToGlobal(QPoint(0, button->height()))
                                                      : QCursor::pos());
}

void TfrmMain::OpenFromWelcomePage(const QString& path) {
    try {
        // A failed open is reported through HandleError and does not leave this link's handler.
        OpenTimelineFile(path.isEmpty() ? ExampleTimeline(m_io->MyTimelinesFolder()) : path);
    } catch (const std::exception& e) {
        HandleError(e);
    }
    // After a successful open another page is active; only when the welcome page is still on show
    // is the list refreshed.
    if (ActivePage() == tshNoFileOpen)
        FillRecentFiles(); // a file that is gone leaves the list
}

QWidget* TfrmMain::BuildTimelinePage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tshTimeline"));
    // Every panel of this page goes into cell (0,0). Made after the host, they lie over it, and
    // the no-results and too-many panels are centred over the timeline.
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);

    m_timelineHost = new QWidget(page);
    m_timelineHost->setObjectName(QStringLiteral("pnlTimelineHost"));
    auto* hostLayout = new QVBoxLayout(m_timelineHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    m_placeholder = new QLabel(m_timelineHost);
    m_placeholder->setObjectName(QStringLiteral("lblTimelinePlaceholder"));
    m_placeholder->setAlignment(Qt::AlignCenter);
    m_placeholder->setStyleSheet(QStringLiteral("background: #eef1f5; color: #5a6472;"));
    hostLayout->addWidget(m_placeholder);
    grid->addWidget(m_timelineHost, 0, 0);

    // Each panel starts hidden. The style sheet selects the frame by object name, so the framed
    // labels inside it, which are QFrames too, get no border.
    auto panel = [page](const QString& name) {
        auto* w = new QFrame(page);
        w->setObjectName(name);
        w->setFrameShape(QFrame::StyledPanel);
        w->setStyleSheet(QStringLiteral("QFrame#%1 { background: #fffdf3; border: 1px solid #d9cf9f; border-radius: 4px; }").arg(name));
        w->hide();
        return w;
    };
    pnlNoResults = panel(QStringLiteral("pnlNoResults"));
    auto* noResults = new QVBoxLayout(pnlNoResults);
    noResults->setContentsMargins(24, 16, 24, 16);
    noResults->addWidget(new QLabel(TSearchFlow::NoResultsText(), pnlNoResults));
    // With AlignCenter the panel keeps its size hint and floats in the middle, not filling the
    // cell.
    grid->addWidget(pnlNoResults, 0, 0, Qt::AlignCenter);

    pnlTooManyResults = panel(QStringLiteral("pnlTooManyResults"));
    // Capped at 520 pixels, the word-wrapped text breaks into lines rather than widening the
    // panel.
    pnlTooManyResults->setMaximumWidth(520);
    auto* tooMany = new QVBoxLayout(pnlTooManyResults);
    tooMany->setContentsMargins(24, 16, 24, 16);
    auto* tooManyTitle = new QLabel(TSearchFlow::TooManyResultsTitle(), pnlTooManyResults);
    QFont tf = tooManyTitle->font();
    tf.setBold(true);
    tooManyTitle->setFont(tf);
    auto* tooManyText = new QLabel(TSearchFlow::TooManyResultsText(), pnlTooManyResults);
    tooManyText->setWordWrap(true);
    tooMany->addWidget(tooManyTitle);
    tooMany->addWidget(tooManyText);
    grid->addWidget(pnlTooManyResults, 0, 0, Qt::AlignCenter);

    // A new, empty timeline: a white panel with a picture and where to start.
    pnlNewTimeline = new QWidget(page);
    pnlNewTimeline->setObjectName(QStringLiteral("pnlNewTimeline"));
    pnlNewTimeline->setAutoFillBackground(true);
    QPalette white = pnlNewTimeline->palette();
    white.setColor(QPalette::Window, Qt::white);
    pnlNewTimeline->setPalette(white);
    auto* fresh = new QVBoxLayout(pnlNewTimeline);
    fresh->addStretch(2);
    auto* freshPicture = new QLabel(pnlNewTimeline);
    freshPicture->setPixmap(WelcomePicture());
    freshPicture->setAlignment(Qt::AlignCenter);
    fresh->addWidget(freshPicture);
    auto* freshText = new QLabel(tr("Your new timeline is empty."), pnlNewTimeline);
    QFont ff = freshText->font();
    ff.setPointSizeF(ff.pointSizeF() * 1.5);
    freshText->setFont(ff);
    freshText->setStyleSheet(QStringLiteral("color: #1f3b63;"));
    freshText->setAlignment(Qt::AlignCenter);
    fresh->addSpacing(12);
    fresh->addWidget(freshText);
    auto* freshHint = new QLabel(tr("Add its first event with New Event on the Edit tab."), pnlNewTimeline);
    freshHint->setStyleSheet(QStringLiteral("color: #5a6472;"));
    freshHint->setAlignment(Qt::AlignCenter);
    fresh->addWidget(freshHint);
    fresh->addStretch(3);
    pnlNewTimeline->hide();
    grid->addWidget(pnlNewTimeline, 0, 0);
    return page;
}

QWidget* TfrmMain::BuildDetailPage(bool textLayout) {
    auto* page = new TEventDetailPage(textLayout ? TDetailLayout::Text : TDetailLayout::Standard, this);
    page->setObjectName(textLayout ? QStringLiteral("tshText") : QStringLiteral("tshSel"));
    // Back goes through the registry, so it runs whatever handler actBack has and respects its
    // enabled state.
    connect(page, &TEventDetailPage::BackRequested, this, [this] { m_actions.Trigger(actBack); });
    connect(page, &TEventDetailPage::HearTextRequested, this, [this, page] {
        try {
            // m_speech is made later in WireCommands; the handler runs only after that, on the
            // user's request.
            m_speech->Speak(page->memDescription->toPlainText());
        } catch (const std::exception& e) {
            HandleError(e);
        }
    });
    return page;
}

QWidget* TfrmMain::BuildTimelineTools() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlTimelineTools"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(8);
    auto* help = Link(tr("Help"), panel);
    connect(help, &QLabel::linkActivated, this, [this] { OpenHelpTopic(QStringLiteral("Vezizivu")); });
    row->addWidget(help);
    lblMessages = new QLabel(tr("Messages"), panel);
    lblMessages->setObjectName(QStringLiteral("lblMessages"));
    lblMessages->setStyleSheet(QStringLiteral("color: #5a6472;"));
    row->addWidget(lblMessages);
    row->addSpacing(12);
    row->addWidget(new QLabel(tr("Views"), panel));
    cmbViews = new QComboBox(panel);
    cmbViews->setObjectName(QStringLiteral("cmbViews"));
    cmbViews->setMinimumWidth(160);
    cmbViews->setToolTip(tr("Show a saved view"));
    // activated fires only for a user's choice, not for programmatic changes. m_viewCommands is
    // created in WireCommands, before any user can choose.
    connect(cmbViews, &QComboBox::activated, this, [this](int index) { m_viewCommands->ViewSelected(index); });
    row->addWidget(cmbViews);
    lblViewChanged = new QLabel(ViewChangedText(), panel);
    lblViewChanged->setObjectName(QStringLiteral("lblViewChanged"));
    lblViewChanged->setStyleSheet(QStringLiteral("color: #a04a00; font-weight: bold;"));
    lblViewChanged->setToolTip(ViewChangedHint());
    // Its place is kept while it is hidden: the views list does not jump when it shows.
    QSizePolicy keepPlace = lblViewChanged->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    lblViewChanged->setSizePolicy(keepPlace);
    lblViewChanged->hide();
    row->addWidget(lblViewChanged);
    row->addSpacing(12);
    row->addWidget(new QLabel(tr("Zoom"), panel));
    trkZoom = new QSlider(Qt::Horizontal, panel);
    trkZoom->setObjectName(QStringLiteral("trkZoom"));
    trkZoom->setToolTip(tr("Expand Vezizivu - use scrollbars"));
    trkZoom->setFixedWidth(140);
    row->addWidget(trkZoom);
    // The kiosk toolbar: only the views, in a list of its own.
    pnlKioskViews = new QWidget(panel);
    pnlKioskViews->setObjectName(QStringLiteral("pnlKioskViews"));
    auto* kioskRow = new QHBoxLayout(pnlKioskViews);
    kioskRow->setContentsMargins(0, 0, 0, 0);
    kioskRow->addWidget(new QLabel(tr("Views"), pnlKioskViews));
    cmbKioskViews = new QComboBox(pnlKioskViews);
    cmbKioskViews->setObjectName(QStringLiteral("cmbKioskViews"));
    cmbKioskViews->setMinimumWidth(160);
    connect(cmbKioskViews, &QComboBox::activated, this, [this](int index) { m_viewCommands->ViewSelected(index); });
    kioskRow->addWidget(cmbKioskViews);
    row->addWidget(pnlKioskViews);
    pnlKioskViews->hide();
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panel, &QWidget::customContextMenuRequested, this, [this, panel](const QPoint& at) {
        // In kiosk mode the context menu does not open.
        if (m_doc.Timeline().KioskMode())
            return;
        QMenu menu;
        QAction* publish = menu.addAction(tr("Publish to Web..."));
        publish->setEnabled(m_actions.IsEnabled(actPublishToWeb));
        // The chosen action is triggered through the registry, so Publish to Web runs only with
        // its own handler and checks.
        if (menu.exec(panel->mapToGlobal(at)) == publish)
            m_actions.Trigger(actPublishToWeb);
    });
    return panel;
}

QWidget* TfrmMain::BuildEventTools() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlEventTools"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 2, 0, 2);
    // A QToolButton with a default action follows that action, so both rows share each command's
    // enabled state.
    for (TCommandId id : {actPrevious, actNext, actBack}) {
        auto* button = new QToolButton(panel);
        button->setDefaultAction(m_actions.Action(id));
        row->addWidget(button);
    }
    auto* help = Link(tr("Help"), panel);
    connect(help, &QLabel::linkActivated, this, [this] { OpenHelpTopic(QStringLiteral("Text View")); });
    row->addWidget(help);
    // The kiosk toolbar: visitors walk the events and go back, without the help.
    pnlKioskEvent = new QWidget(panel);
    pnlKioskEvent->setObjectName(QStringLiteral("pnlKioskEvent"));
    auto* kioskRow = new QHBoxLayout(pnlKioskEvent);
    kioskRow->setContentsMargins(0, 0, 0, 0);
    for (TCommandId id : {actPrevious, actNext, actBack}) {
        auto* button = new QToolButton(pnlKioskEvent);
        button->setDefaultAction(m_actions.Action(id));
        kioskRow->addWidget(button);
    }
    row->addWidget(pnlKioskEvent);
    pnlKioskEvent->hide();
    return panel;
}

void TfrmMain::SetTimelineWidget(QWidget* widget) {
    m_placeholder->hide();
    // The widget is appended to the host's layout, below the hidden placeholder.
    m_timelineHost->layout()->addWidget(widget);
}

QLabel* TfrmMain::StatusPanel(int index) const {
    // Only direct QLabel children count, in creation order; an index out of range gives nullptr.
    return statusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).value(index);
}

void TfrmMain::WireCommands() {
    TTimelineDocument& doc = m_doc;
    m_actions.SetHandler(actNew, [&doc] { doc.NewTimeline(); });
    m_actions.SetHandler(actOpen, [this] { CmdOpen(); });
    m_actions.SetHandler(actOpenRecent, [this] { CmdOpenRecent(); });
    m_actions.SetHandler(actSave, [this, &doc] {
        doc.SaveTimeline(false);
        // The file name after the save goes to the recent list; after Save As it can be a new
        // name.
        NoteRecentFile();
    });
    m_actions.SetHandler(actSaveAs, [this, &doc] {
        doc.SaveTimeline(true);
        NoteRecentFile();
    });
    m_actions.SetHandler(actClose, [this] { CmdClose(); });
    m_actions.SetHandler(FileExit1, [this] { close(); });
    m_actions.SetHandler(actPasswordProtection, [this] { CmdPasswordProtection(); });
    m_actions.SetHandler(actUndo, [this] { CmdUndo(true); });
    m_actions.SetHandler(actRedo, [this] { CmdUndo(false); });
    // Undo and Redo get fixed keys directly, before WireShortcuts runs below and records them with
    // all other keys.
    m_actions.Action(actUndo)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    m_actions.Action(actRedo)->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (const TCommandId id : {actUndo, actRedo}) {
        // As window actions with window context, the keys work on every page and whichever ribbon
        // tab is shown.
        m_actions.Action(id)->setShortcutContext(Qt::WindowShortcut);
        addAction(m_actions.Action(id));
    }
    // The undo texts and states are set now and later follow DocumentChanged's History notices.
    SyncUndoCommands();
    m_actions.SetHandler(actProperties, [this] { CmdProperties(); });
    m_actions.SetHandler(actSetAsDef, [this] { m_doc.SetCurrentSettingsAsDefault(); });
    m_actions.SetHandler(actOptions, [this] { CmdOptions(); });
    m_actions.SetHandler(actShowHints, [this] {
        // The option is flipped first and the ribbon tick set from its new value, so the two
        // cannot disagree.
        m_doc.AppOptions().HintsOn = !m_doc.AppOptions().HintsOn;
        m_actions.SetChecked(actShowHints, m_doc.AppOptions().HintsOn);
    });
    m_actions.SetHandler(actHelp, [this] { OpenHelpTopic(QStringLiteral("Help")); });
    m_actions.SetHandler(actAbout, [this] { CmdAbout(); });
    m_actions.SetHandler(actBack, [this] { ShowPage(tshTimeline); });
    m_actions.SetHandler(actPrevious, [this] { StepEvent(-1); });
    m_actions.SetHandler(actNext, [this] { StepEvent(1); });
    m_actions.SetHandler(actCopy, [this] {
        if (TEventDetailPage* page = ActiveDetailPage())
            page->CopyDescription();
    });
    m_actions.SetHandler(actShowTimeline, [this] {
        trkZoom->setEnabled(true);
        ShowPage(tshTimeline);
    });
    // One context, holding the document, registry, window, error handler, help and reload, is
    // shared by the event, view and group commands.
    const TCommandContext context{m_doc, m_actions, this, [this](const std::exception& e) { HandleError(e); },
                                  [this](const QString& topic) { OpenHelpTopic(topic); },
                                  [this] { ReloadCurrentView(); }};
    m_eventCommands = new TEventCommands(context);
    // After FormDestroy has started there is no current event, so destruction does not read pages
    // being torn down.
    m_eventCommands->CurrentEvent = [this] { return m_destroyed ? 0 : CurrentEvent(); };
    m_eventCommands->EventEdited = [this] {
        // A detail page on show follows its event's row.
        if (TEventDetailPage* page = ActiveDetailPage())
            ShowEventDetail(page->EventID());
    };
    m_eventCommands->FolderChosen = [this](const QString& folder) { m_dialogFolder = folder; };
    m_eventCommands->Wire();
    m_viewCommands = new TViewCommands(context);
    m_viewCommands->Wire();
    m_groupCommands = new TGroupCommands(context);
    // Before m_io exists the icons folder is empty.
    m_groupCommands->IconsFolder = [this] { return m_io ? IconsFolder(m_io->MyTimelinesFolder()) : QString(); };
    m_groupCommands->Wire();
    m_actions.SetHandler(actImportFromExcel, [this] { CmdImportFromExcel(); });
    m_actions.SetHandler(actMiniSmartExport, [this] { CmdSmartExport(); });
    m_actions.SetHandler(actMiniSmartImport, [this] { CmdSmartImport(); });
    m_actions.SetHandler(actImportEvents, [this] {
        // No result means nothing was imported. Otherwise warnings are shown one by one, the eras
        // are added as one undo step, and the display shows all events.
        const std::optional<TMergeResult> result = ImportFromVezizivu(m_doc.Data(), m_dialogFolder);
        if (!result)
            return;
        for (const QString& warning : result->Warnings)
            Dialogs().Warning(warning);
        m_doc.AddEras(result->Eras, tr("Import Eras"));
        m_doc.SearchFlow().ShowAll();
    });
    m_actions.SetHandler(actZoomQuery, [this] { m_doc.Timeline().StartRangeZoomOnce(); });
    // The code is captured by value, so each unit command changes to its own system.
    for (int code = 0; code < UnitSystemCount; ++code)
        m_actions.SetHandler(kUnitCommands[code], [this, code] { m_doc.ChangeUnitSystem(TUnitSystem(code)); });
    m_display = new TDisplayCommands(m_doc, m_actions, this);
    m_display->SetHelp([this](const QString& topic) { OpenHelpTopic(topic); });
    m_display->Wire([this] { ReloadCurrentView(); });
    m_display->WireZoom(trkZoom);
    // The window is the parent of the window commands; no pointer is kept.
    auto* windowCommands = new TWindowCommands(m_doc, m_actions, this);
    windowCommands->WireShowAll(lblMessages);
    windowCommands->WireZoom(trkZoom);
    // The keys are recorded after Undo and Redo got theirs above, so kiosk mode removes and
    // restores those too.
    windowCommands->WireShortcuts();
    windowCommands->WireIdleRules();
    m_timelineView->Legend()->EditGroups = [this] { m_groupCommands->EditGroups(); };
    m_doc.Timeline().Decorations().Edited = [this] { m_doc.SearchFlow().DecorationsEdited(); };
    connect(m_timelineView->Surface(), &TtlGraphWidget::ActionRequested, this, &TfrmMain::SurfaceAction);
    m_timelineView->Surface()->ZoomWheel = [this](int steps) {
        // Each wheel step moves the zoom slider by one; the slider keeps the value within its
        // range.
        trkZoom->setValue(trkZoom->value() + steps);
    };
    // When the units button has a menu, the ticks are synced just before it opens, so the current
    // unit is marked.
    if (auto* units = qobject_cast<QToolButton*>(m_ribbon->Button(mnuUnits)))
        connect(units->menu(), &QMenu::aboutToShow, this, &TfrmMain::SyncTicks);
    WireExchangeCommands();
    WireWebCommands();
    m_slideShow = new TSlideShow(m_doc.Timeline(), this);
    connect(m_slideShow, &TSlideShow::ActionRequested, this, &TfrmMain::SurfaceAction);
    // Speech runs a separate program that reads the text from standard input.
    m_speech = new TSpeech(QStringLiteral("espeak-ng"), {QStringLiteral("--stdin")}, this);
    m_actions.SetHandler(actSlideShowPlay, [this] { m_slideShow->Toggle(); });
    // Esc stops a running show from whichever page it has reached.
    auto* stopShow = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    stopShow->setContext(Qt::WindowShortcut);
    // Disabled until a show runs, Esc is free for other uses; RunningChanged switches it on and
    // off.
    stopShow->setEnabled(false);
    connect(stopShow, &QShortcut::activated, m_slideShow, &TSlideShow::Stop);
    connect(m_slideShow, &TSlideShow::RunningChanged, stopShow, &QShortcut::setEnabled);
    m_actions.SetHandler(actToggleToKioskMode, [this] { CmdToggleKioskMode(); });
}

QComboBox* TfrmMain::ViewsList() const {
    // Either combo box is the list in use, depending on kiosk mode.
    return m_doc.Timeline().KioskMode() ? cmbKioskViews : cmbViews;
}

void TfrmMain::CmdToggleKioskMode() {
    const std::optional<QString> typed =
        Dialogs().InputText(tr("Secure Area"), tr("Code:"), QString());
    // No text means the box was cancelled.
    if (!typed)
        return;
    // The code is read from the defaults file on each try and compared with what was typed.
    if (!KioskCodeMatches(*typed, ReadKioskCode(DefaultSettingsPath()))) {
        Dialogs().ShowMessage(TMsgKind::Error, tr("Incorrect code. Access denied."),
                              tr("Secure Area"));
        return;
    }
    // Taken before the mode flips, because ViewsList() depends on the mode.
    QComboBox* before = ViewsList();
    const bool kiosk = !m_doc.Timeline().KioskMode();
    m_doc.Timeline().SetKioskMode(kiosk);
    m_ribbon->setVisible(!kiosk);
    if (kiosk) {
        // In kiosk mode the tool row is fixed at 49 pixels; leaving lifts both limits again.
        pnlTools->setFixedHeight(49);
    } else {
        pnlTools->setMinimumHeight(0);
        pnlTools->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    // Panels aligned right normally, left in kiosk mode.
    auto* row = static_cast<QBoxLayout*>(pnlTools->layout());
    // Normally the first stretch takes the space and the panels sit right; in kiosk mode the last
    // one does and they sit left.
    row->setStretch(0, kiosk ? 0 : 1);
    row->setStretch(row->count() - 1, kiosk ? 1 : 0);
    // Among each bar's direct children, the kiosk rows show only in kiosk mode and all other
    // controls only outside it.
    for (QWidget* bar : {pnlTimelineTools, pnlEventTools})
        for (QWidget* child : bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const bool kioskBar = child == pnlKioskViews || child == pnlKioskEvent;
            child->setVisible(kioskBar == kiosk);
        }
    // Dropping the frame makes the window anew: its size and state are kept, and leaving gives
    // back what it had before.
    const bool shown = isVisible();
    if (kiosk) {
        // The framed window's geometry and state are kept when kiosk mode begins, for leaving it
        // and for FormDestroy.
        m_geometryBeforeKiosk = saveGeometry();
        m_stateBeforeKiosk = windowState();
    }
    const Qt::WindowStates state = windowState();
    // Changing the frame flag hides a visible window, hence the show() below when it was visible.
    setWindowFlag(Qt::FramelessWindowHint, kiosk);
    // Leaving gives back the geometry and state from before kiosk mode, then clears them, so
    // FormDestroy stores the current geometry again.
    if (!kiosk && !m_geometryBeforeKiosk.isEmpty()) {
        restoreGeometry(m_geometryBeforeKiosk);
        setWindowState(m_stateBeforeKiosk);
        m_geometryBeforeKiosk.clear();
    } else {
        setWindowState(state);
    }
    if (shown)
        show();
    // The list now in use is filled and keeps the selected view.
    QComboBox* now = ViewsList();
    // Signals are blocked, so refilling and selecting emit no index-change signals.
    const QSignalBlocker quiet(now);
    now->clear();
    for (int i = 0; i < before->count(); ++i)
        now->addItem(before->itemText(i));
    // The list now in use copies the other list's names and selected index.
    now->setCurrentIndex(before->currentIndex());
}

void TfrmMain::WireExchangeCommands() {
    m_exchange = new TExchangeCommands(m_doc.Timeline(), this);
    // The timeline page gives the view and a detail page gives the page itself; the welcome page
    // gives an empty source.
    m_exchange->Source = [this]() -> TPictureSource {
        QWidget* page = ActivePage();
        if (page == tshTimeline)
            return {TPictureSourceKind::Timeline, m_timelineView};
        if (page == tshSel || page == tshText)
            return {TPictureSourceKind::Panel, page};
        return {};
    };
    m_exchange->TitleText = [this] { return m_titleText; };
    m_exchange->OnError = [this](const std::exception& e) { HandleError(e); };
    // The handlers capture the object by reference. It is a child of the window and lives as long
    // as the window's commands.
    TExchangeCommands& x = *m_exchange;
    m_actions.SetHandler(actCopyTimeline, [&x] { x.CopyImage(); });
    m_actions.SetHandler(actSaveImage, [&x] { x.SaveImage(); });
    m_actions.SetHandler(actPrint, [&x] { x.Print(); });
    m_actions.SetHandler(FilePrintSetup1, [&x] { x.PrintSetup(); });
    m_actions.SetHandler(actPrintPoster, [&x] { x.PrintPoster(); });
    m_actions.SetHandler(actScale, [&x] { x.Scale(); });
    m_actions.SetHandler(actExportToExcel, [&x] { x.Office(TOfficeExport::Excel); });
    m_actions.SetHandler(actExportToWord, [&x] { x.Office(TOfficeExport::Word); });
    m_actions.SetHandler(actExportForPrograms, [this] { TExportFlow(m_doc).Run(); });
    m_actions.SetHandler(actMilageWordReport, [&x] { x.Office(TOfficeExport::ReportAllEvents); });
    m_actions.SetHandler(actMilageWordReportScreen, [&x] { x.Office(TOfficeExport::ReportOnScreen); });
    m_actions.SetHandler(actExportWebPage, [this] {
        TFileDialogOptions options;
        options.Title = tr("Export as Web Page");
        options.Filter = tr("Web pages (*.html)");
        options.DefaultExt = QStringLiteral("html");
        options.OverwritePrompt = true;
        const auto path = Dialogs().SaveFileName(options);
        // No path means the dialog was cancelled.
        if (!path)
            return;
        try {
            TBusyCursor busy;
            const TSearchFlow& flow = m_doc.SearchFlow();
            // The selected view's name goes in only while the display shows a view; otherwise the
            // name is empty. The busy cursor lasts until the export ends or fails.
            ExportWebPage(m_doc, *path, flow.DisplaySource() == dsView ? flow.SelectedView() : QString(),
                          true);
        } catch (const std::exception& e) {
            HandleError(e);
        }
    });
}

void TfrmMain::WireWebCommands() {
    m_web = new TWebCommands(this);
    m_web->Config = [] { return ReadNetshelfConfig(DefaultSettingsPath()); };
    // The timeline is saved under its current name, without a Save As dialog.
    m_web->SaveTimeline = [this] { return m_doc.SaveTimeline(false); };
    // The key is the file name without its folder.
    m_web->TimelineKey = [this] { return QFileInfo(m_doc.State().FileName).fileName(); };
    m_web->ViewNames = [this] { return m_doc.SearchFlow().ViewNames(); };
    m_web->ShowView = [this](const QString& view) {
        ShowPage(tshTimeline);
        m_doc.SearchFlow().ShowView(view);
        // repaint() paints at once rather than on the next loop pass, so a picture taken right
        // after shows this view.
        m_timelineView->repaint();
    };
    m_web->TakePicture = [this] {
        const std::optional<TPagePicture> picture = m_exchange->TakePicture();
        return picture ? TExchangeCommands::ToImage(*picture) : QImage();
    };
    m_web->SetMessage = [this](const QString& text) {
        // An empty text puts back the default word.
        lblMessages->setText(text.isEmpty() ? tr("Messages") : text);
        lblMessages->repaint();
    };
    m_actions.SetHandler(actPublishToWeb, [this] {
        const QString selected = m_doc.SearchFlow().SelectedView();
        // A failed or cancelled publish returns here and leaves the display as the publish left
        // it.
        if (!m_web->PublishToWeb())
            return;
        // The view on show before the pictures were taken is shown again.
        m_doc.SearchFlow().SelectView(selected);
        ReloadCurrentView();
    });
}

void TfrmMain::CmdOpen() {
    TFileDialogOptions options;
    // The filter uses "|"-separated description and pattern pairs, as the Dialogs helper takes
    // them.
    options.Filter = tr("Timelines (*.tml)|*.TML|Any file (*.*)|*.*");
    options.DefaultExt = QStringLiteral("tml");
    options.InitialFolder = m_dialogFolder;
    const std::optional<QString> path = Dialogs().OpenFileName(options);
    // A cancelled dialog or an empty path does nothing.
    if (!path || path->isEmpty())
        return;
    OpenTimelineFile(*path);
}

bool TfrmMain::OpenTimelineFile(const QString& path) {
    // The open shows and selects the Home view: showing the selected view again would only
    // build the same display twice.
    if (!m_doc.OpenTimeline(path))
        return false;
    // The ticks follow the newly opened file's settings; the recent list is updated only after a
    // successful open.
    SyncTicks();
    NoteRecentFile();
    return true;
}

void TfrmMain::NoteRecentFile() {
    AddRecentFile(m_doc.State().FileName);
}

void TfrmMain::CmdClose() {
    // The welcome page shows only when the close went through; a cancelled close keeps the
    // timeline page.
    if (m_doc.CloseTimeline())
        ShowPage(tshNoFileOpen);
}

void TfrmMain::CmdUndo(bool undo) {
    TUndoHistory& history = m_doc.Data().History();
    // One handler serves both commands; the flag chooses the direction.
    undo ? history.Undo() : history.Redo();
}

void TfrmMain::SyncUndoCommands() {
    const TUndoHistory& history = m_doc.Data().History();
    m_actions.Action(actUndo)->setText(history.UndoText());
    m_actions.Action(actRedo)->setText(history.RedoText());
    // Each command is allowed only when the history has a step in its direction.
    m_actions.SetAllowed(actUndo, history.CanUndo());
    m_actions.SetAllowed(actRedo, history.CanRedo());
}

void TfrmMain::CmdPasswordProtection() {
    // The current tick goes in and the document's answer becomes the new tick, so a cancelled
    // change keeps it.
    m_actions.SetChecked(actPasswordProtection, m_doc.PasswordProtectionClicked(m_actions.IsChecked(actPasswordProtection)));
}

void TfrmMain::CmdProperties() {
    TfrmProperties dialog(m_doc, this);
    if (TModalRunner::Run(dialog) == QDialog::Accepted)
        dialog.Apply();
    // The ticks are synced whether the dialog was accepted or not.
    SyncTicks();
}

void TfrmMain::CmdOptions() {
    const TSettingsParts parts = m_doc.SettingsParts();
    // The dialog edits the program options and the events' settings; the display is reloaded only
    // after an accepted dialog.
    TfrmOptions dialog(m_doc.AppOptions(), *parts.Events, this);
    connect(&dialog, &TfrmOptions::HelpRequested, this, &TfrmMain::OpenHelpTopic);
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return;
    dialog.Apply();
    ReloadCurrentView();
}

bool TfrmMain::RunNewTimelineWizard() {
    // With the wizard turned off in the options, it returns false without showing anything.
    if (!m_doc.AppOptions().NewTimelineWizard)
        return false;
    TfrmNewTmlnWizV1 wizard(m_doc, BackgroundsFolder(m_doc.PersonalFolder()), this);
    wizard.OnError = [this](const std::exception& e) { HandleError(e); };
    connect(&wizard, &TfrmNewTmlnWizV1::HelpRequested, this, &TfrmMain::OpenHelpTopic);
    return wizard.Execute();
}

void TfrmMain::CmdAbout() {
    TfrmAbout dialog(this);
    connect(&dialog, &TfrmAbout::HelpRequested, this, &TfrmMain::OpenHelpTopic);
    TModalRunner::Run(dialog);
}

void TfrmMain::OpenHelpTopic(const QString& topic) {
    // One help window is made on first use, a child of this window, and reused for every topic.
    if (!m_help)
        m_help = new TfrmHelp(this);
    m_help->ShowTopic(topic);
}

void TfrmMain::SurfaceAction(const TSurfaceAction& action) {
    try {
        // This runs from surface and slide-show signals, so any failure below is reported here and
        // is not thrown back into the emitter.
        switch (action.Kind) {
        case TSurfaceAction::TKind::OpenEvent:
            ShowEventDetail(action.EventID);
            break;
        case TSurfaceAction::TKind::EditEvent:
            m_eventCommands->EditEvent(action.EventID);
            break;
        case TSurfaceAction::TKind::DuplicateEvent:
            m_eventCommands->DuplicateEvent(action.EventID);
            break;
        case TSurfaceAction::TKind::AxisClick:
            m_doc.SearchFlow().AxisPick(action.AxisValue);
            break;
        // Nothing happens here for an event menu or for no action.
        case TSurfaceAction::TKind::EventMenu:
        case TSurfaceAction::TKind::None:
            break;
        }
    } catch (const std::exception& e) {
        HandleError(e);
    }
}

TEventDetailPage* TfrmMain::ActiveDetailPage() const {
    QWidget* page = ActivePage();
    // Both pages are TEventDetailPage objects built in BuildDetailPage, which is what makes the
    // static cast hold.
    return page == tshSel || page == tshText ? static_cast<TEventDetailPage*>(page) : nullptr;
}

void TfrmMain::ShowEventDetail(int id) {
    const std::optional<TEventDetail> detail = ReadEventDetail(m_doc.Data().tblEvent, id);
    // An event that cannot be read leaves the page as it is.
    if (!detail)
        return;
    // The event's own layout flag chooses between the text page and the standard page; the page is
    // switched only when it is not already on show.
    QWidget* page = detail->TextLayout ? tshText : tshSel;
    static_cast<TEventDetailPage*>(page)->ShowEvent(*detail);
    if (ActivePage() != page)
        ShowPage(page);
}

void TfrmMain::StepEvent(int step) {
    const TEventDetailPage* page = ActiveDetailPage();
    if (!page)
        return;
    // StepResultSet gives the neighbouring event in the current results; at either end it gives
    // nothing and the page stays.
    if (const std::optional<int> id = StepResultSet(m_doc.Data().qryEvent, page->EventID(), step))
        ShowEventDetail(*id);
}

void TfrmMain::ReloadCurrentView() {
    m_doc.ReloadCurrentView();
    // The ticks follow the settings of the reloaded view.
    SyncTicks();
}

void TfrmMain::CmdImportFromExcel() {
    TdtmMain& dm = m_doc.Data();
    // The grids and the display do not follow the rows while they are written.
    dm.tblEvent.DisableControls();
    dm.tblCategory.DisableControls();
    bool imported = false;
    {
        // The guard turns the notices back on in reverse order when the block ends, even when the
        // wizard throws.
        const auto restore = qScopeGuard([&dm] {
            dm.tblCategory.EnableControls();
            dm.tblEvent.EnableControls();
        });
        TImportDialog wizard(dm, m_doc.Timeline().Units(), this);
        TModalRunner::Run(wizard);
        imported = wizard.Imported();
        // When the import brought a title, it is written to the views file and the timeline is
        // marked modified.
        if (imported && ApplySourceTitle(m_doc.SearchFlow().ViewsPath(), wizard.Source()))
            m_doc.SetModified(true);
        if (imported)
            m_doc.AddEras(wizard.Source().Eras, tr("Import Eras"));
    }
    // Show All runs after the tables notify again, so the display sees every new row.
    if (imported)
        m_doc.SearchFlow().ShowAll();
}

int TfrmMain::CurrentEvent() const {
    // 0 means no event: no file open, the welcome page, or no focused event on the timeline.
    if (m_doc.State().FileName.isEmpty())
        return 0;
    if (const TEventDetailPage* page = ActiveDetailPage())
        return page->EventID();
    if (ActivePage() == tshTimeline)
        if (const TtlEvent* event = m_timelineView->Surface()->FocusedEvent())
            return event->ID();
    return 0;
}

void TfrmMain::AssignGlobalIDs() {
    TBusyCursor busy;
    // Assigning the IDs is one undo step.
    TUndoScope scope(m_doc.Data(), tr("Export Events On Screen As Vezizivu"));
    try {
        // Only when at least one ID was assigned is the timeline marked modified and the event
        // table refreshed.
        if (AssignMissingGlobalIDs(m_doc.Data().ffDB) > 0) {
            m_doc.SetModified(true);
            m_doc.Data().tblEvent.Refresh();
        }
    } catch (const EVzError& e) {
        // A failure is shown as a warning and does not stop the caller's export.
        Dialogs().Warning(GlobalIdErrorText(e.Message()));
    }
}

void TfrmMain::CmdSmartExport() {
    const auto ok = [](TMsgKind kind, const QString& text) {
        return Dialogs().Ask(kind, text, TMsgButton::Ok | TMsgButton::Cancel, {}) == TMsgButton::Ok;
    };
    // Cancel at the first question stops the export before anything changes.
    if (!ok(TMsgKind::Information, tr("The timeline will be prepared for export.\r\n\r\n(each event must "
                                                  "have global ID and screen data must be refreshed).")))
        return;
    AssignGlobalIDs();
    m_eventCommands->RerunDisplay();
    TSmartExportSource source;
    source.TimelineID = m_doc.EnsureTimelineID();
    // Cancel skips the save and the export goes on; OK followed by a failed save stops it.
    if (ok(TMsgKind::Confirmation, tr("The current timeline will now be saved. OK?")) &&
        !m_doc.SaveTimeline(false))
        return;
    if (!ok(TMsgKind::Information, tr("Now choose a name and location for the exported timeline.")))
        return;
    TFileDialogOptions options;
    options.Filter = tr("Vezizivu file (*.tml)|*.tml|Any file|*.*");
    options.DefaultExt = QStringLiteral("tml");
    options.InitialFolder = m_dialogFolder;
    options.OverwritePrompt = true;
    const std::optional<QString> chosen = Dialogs().SaveFileName(options);
    if (!chosen)
        return;
    TdtmMain& dm = m_doc.Data();
    // The IDs are those of the events in the current results, in their order.
    for (dm.qryEvent.First(); dm.qryEvent.Active() && !dm.qryEvent.Eof(); dm.qryEvent.Next())
        source.EventIDs.push_back(dm.qryEvent.Value(EventField::ID).toInt());
    // The copies take the places the events are shown at.
    m_doc.StorePlacement();
    // The working folder and file name go with the IDs to SmartExport.
    source.WorkingFolder = m_doc.File().WorkingFolder();
    source.TimelinePath = m_doc.State().FileName;
    TSmartResult result;
    {
        // The progress window is hidden for the export. A refusal is shown as a warning and ends
        // the command without the other warnings.
        TProgressHider hider;
        SetStage(tr("Exporting..."));
        try {
            result = SmartExport(dm, source, *chosen);
        } catch (const ESmartRefused& e) {
            Dialogs().Warning(e.Message());
            return;
        }
    }
    // Any warnings from the export are shown one by one after it ends.
    for (const QString& warning : result.Warnings)
        Dialogs().Warning(warning);
}

void TfrmMain::CmdSmartImport() {
    const auto ok = [](TMsgKind kind, const QString& text) {
        return Dialogs().Ask(kind, text, TMsgButton::Ok | TMsgButton::Cancel, {}) == TMsgButton::Ok;
    };
    // As in the export, Cancel skips the save and OK with a failed save stops.
    if (ok(TMsgKind::Confirmation, tr("The current timeline will now be saved. OK?")) &&
        !m_doc.SaveTimeline(false))
        return;
    if (!ok(TMsgKind::Information, tr("Now select the timeline to import.")))
        return;
    TFileDialogOptions options;
    options.Filter = TimelinesFilter();
    options.InitialFolder = m_dialogFolder;
    const std::optional<QString> path = Dialogs().OpenFileName(options);
    if (!path)
        return;
    if (!ok(TMsgKind::Information,
            tr("The timeline to be imported will be prepared.\r\n\r\n(each event must have global ID).")))
        return;
    TSmartResult result;
    try {
        {
            // The chosen file is saved with global IDs for its events before the merge.
            TBusyCursor busy;
            // The chosen file itself is rewritten with IDs for all its events before the merge
            // reads it.
            AssignMissingGlobalIDsInFile(*path);
        }
        TProgressHider hider;
        SetStage(tr("Importing..."));
        // This timeline's ID is read from the working folder's ini file, section General, key ID;
        // it is empty when missing.
        const QString id = TIniFile(m_doc.File().WorkingFolder() + QStringLiteral("Vezizivu.ini"))
                               .ReadText(QStringLiteral("General"), QStringLiteral("ID"), {});
        result = SmartImport(m_doc.Data(), id, *path);
    } catch (const ENotATimeline&) {
        Dialogs().Error(TTimelineFile::NotValidFileText());
        return;
    } catch (const ESmartRefused& e) {
        Dialogs().Warning(e.Message());
        return;
    }
    for (const QString& warning : result.Warnings)
        Dialogs().Warning(warning);
    // The imported eras become one undo step, and the display then shows all events.
    m_doc.AddEras(result.Eras, tr("Import Eras"));
    m_doc.SearchFlow().ShowAll();
}

void TfrmMain::SyncTicks() {
    const TSettingsParts parts = m_doc.SettingsParts();
    m_actions.SetChecked(actShowHints, m_doc.AppOptions().HintsOn);
    m_actions.SetChecked(actPasswordProtection, m_doc.HasPassword());
    m_actions.SetChecked(actGridLines, parts.Axis->Gridlines);
    m_actions.SetChecked(actViewLegend, parts.Legend->Visible);
    if (m_display)
        m_display->SyncTicks();
    m_actions.SetChecked(actAutoWrapLabels, parts.Events->AutoWrapLabels);
    m_actions.SetChecked(actShowRealBarHeight, parts.Events->ShowRealBarHeight);
    m_actions.SetChecked(actTransLabels, parts.Events->TransparentLabels);
    const TCommandId captionPos[] = {actAxisTextTop, actAxisTextMiddle, actAxisTextBottom};
    // CaptionPos 0, 1 or 2 ticks top, middle or bottom; any other value leaves those ticks as they
    // are.
    if (parts.Axis->CaptionPos >= 0 && parts.Axis->CaptionPos <= 2)
        m_actions.SetChecked(captionPos[parts.Axis->CaptionPos], true);
    // An axis position other than left or middle ticks neither command.
    if (parts.Timeline->AxisPos == TAxisPosition::Left)
        m_actions.SetChecked(actAxisLeft, true);
    else if (parts.Timeline->AxisPos == TAxisPosition::Middle)
        m_actions.SetChecked(actAxisCentre, true);
    // The current unit's command is ticked; the unit code must be within the table's range.
    m_actions.SetChecked(kUnitCommands[m_doc.Timeline().Units()], true);
}

void TfrmMain::SettingsRead(bool timelineMode) {
    (void)timelineMode;
    // The legend's visibility is remembered from the settings just read; the mode flag is not
    // used.
    m_legendVisible = m_doc.SettingsParts().Legend->Visible;
    SyncTicks();
}

QWidget* TfrmMain::ActivePage() const {
    return pgcMain->currentWidget();
}

void TfrmMain::ShowPage(QWidget* page) {
    // The whole ribbon is disabled first, then the set for the new page is enabled, so no command
    // of the old page stays on.
    m_actions.DisableRibbon();
    // The legend floats over the timeline page only: hidden elsewhere, brought back as it was.
    TtlDecorations& decorations = m_doc.Timeline().Decorations();
    // The legend is restored on the timeline page and hidden on every other page.
    if (page == tshTimeline)
        decorations.RestoreLegend();
    else
        decorations.HideLegend();
    if (page == tshNoFileOpen) {
        FillRecentFiles();
        m_actions.EnableRibbon(TRibbonSet::NoFile);
        pnlTimelineTools->hide();
        pnlEventTools->hide();
    } else if (page == tshTimeline) {
        m_actions.EnableRibbon(TRibbonSet::Timeline);
        pnlTimelineTools->show();
        pnlEventTools->hide();
    } else {
        m_actions.EnableRibbon(TRibbonSet::EventDetail);
        pnlTimelineTools->hide();
        pnlEventTools->show();
    }
    // The page is switched only after the ribbon and tool panels are set for it.
    pgcMain->setCurrentWidget(page);
    UpdatePlaceholder();
    // The panels and the page take their sizes now, not when the event loop next runs: a
    // timeline opening is built for the surface it is shown on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void TfrmMain::UpdatePlaceholder() {
    const QString fileName = m_doc.State().FileName;
    if (fileName.isEmpty()) {
        m_placeholder->clear();
        return;
    }
    // With the event table closed, the count is 0.
    const int events = m_doc.Data().tblEvent.Active() ? m_doc.Data().tblEvent.RecordCount() : 0;
    // The unit system as it reads inside a sentence (lower case in English and French, German
    // nouns keep their capital).
    static constexpr std::array<const char*, UnitSystemCount> inSentence = {
        QT_TR_NOOP("years and months"),       QT_TR_NOOP("years and weeks (legacy)"),
        QT_TR_NOOP("days and hours"),         QT_TR_NOOP("hours and minutes"),
        QT_TR_NOOP("steps"),                  QT_TR_NOOP("kilometres and metres"),
        QT_TR_NOOP("metres and centimetres"), QT_TR_NOOP("calendar dates")};
    // The file name is data: filled in with the others in one call, so a "%2" in it stays.
    m_placeholder->setText(tr("<div style='font-size:15pt; color:#1f3b63;'>%1</div>"
                              "<div style='margin-top:6px;'>%2 events, %3</div>")
                               .arg(QFileInfo(fileName).fileName().toHtmlEscaped(), QString::number(events),
                                    tr(inSentence[m_doc.Timeline().Units()])));
}

void TfrmMain::FormShow() {
    // The first run's window is maximized before a timeline is opened, so the timeline is built
    // once, for the size it is shown at.
    FirstRunStep();
    // The detail page is made once, so its controls exist before their first use.
    QWidget* active = ActivePage();
    // The switch is immediately undone, so the user sees no change of page.
    pgcMain->setCurrentWidget(tshSel);
    pgcMain->setCurrentWidget(active);
    // The first argument after the program's path is taken as the file to open.
    const QString path = m_arguments.value(1);
    const QFileInfo info(path);
    // A missing file whose interrupted save left a complete copy opens too: the open recovers it.
    if (path.isEmpty() || info.suffix().compare(QLatin1String("tml"), Qt::CaseInsensitive) != 0 ||
        !(info.isFile() || HasRecoverableIntermediate(info.absoluteFilePath())))
        return;
    // Opened once the showing has ended and the window's widgets have their sizes.
    QTimer::singleShot(0, this, [this, file = info.absoluteFilePath()] {
        try {
            // A failed open is reported and the window stays on the welcome page.
            OpenTimelineFile(file);
        } catch (const std::exception& e) {
            HandleError(e);
        }
    });
}

void TfrmMain::FirstRunStep() {
    try {
        // The first run is marked only after the window is maximized; a failure is reported and
        // the showing goes on.
        if (ReadUserValue(QStringLiteral("HasBeenRun")) != QLatin1String("1")) {
            showMaximized();
            WriteUserValue(QStringLiteral("HasBeenRun"), QStringLiteral("1"));
        }
    } catch (const std::exception& e) {
        HandleError(e);
    }
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show runs FormShow, so showing the window again after a kiosk switch does not
    // reopen the argument's file.
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // After HandleError chose to close the program, the window closes without asking about the
    // timeline.
    if (m_closeNow) {
        event->accept();
        return;
    }
    try {
        // A false answer means the user cancelled and the window stays. An error is reported and
        // also keeps it open.
        if (!m_doc.CloseTimeline()) {
            event->ignore();
            return;
        }
    } catch (const std::exception& e) {
        HandleError(e);
        event->ignore();
        return;
    }
    // The welcome page shows before the window closes.
    ShowPage(tshNoFileOpen);
    event->accept();
}

void TfrmMain::FormDestroy() {
    // Runs once, whether called from the destructor or elsewhere.
    if (m_destroyed)
        return;
    m_destroyed = true;
    QSettings placement(QStringLiteral("Corvane"), QStringLiteral("Vezizivu"));
    // In kiosk mode the framed geometry from before it is stored, so the next start does not open
    // frameless-sized.
    placement.setValue(QStringLiteral("MainWindow/Geometry"),
                       m_geometryBeforeKiosk.isEmpty() ? saveGeometry() : m_geometryBeforeKiosk);
    // The destructor of `last` runs when this function ends, even when WriteSettings throws, so
    // working files are removed and m_io released either way.
    struct TLast {
        TfrmMain& W;
        ~TLast() {
            // Working files of a timeline left open (an immediate end) go without questions.
            try {
                W.m_doc.File().RemoveWorkingFiles(false);
            } catch (...) {
            }
            W.m_io.reset(); // stores the last used folder
        }
    } last{*this};
    m_doc.WriteSettings(DefaultSettingsPath(), false);
}

void TfrmMain::HandleError(const std::exception& error) {
    // An abort is silent: no progress change and no message.
    if (dynamic_cast<const EAbort*>(&error))
        return;
    // The progress window is hidden before any message, so it does not stay over the error box.
    m_progress->HideProgress();
    // Errors with a message for the user end here; anything else gets the full report below.
    if (ShowUserMessage(error))
        return;
    const QString text = ErrorReportText(error);
    bool closeProgram = false;
    if (m_errorPresenter) {
        // A presenter set on the window replaces the error dialog and answers whether the program
        // should close.
        closeProgram = m_errorPresenter(text);
    } else {
        TfrmErrorDialog dialog(text, this);
        connect(&dialog, &TfrmErrorDialog::HelpRequested, this, [this] { OpenHelpTopic(QStringLiteral("Oops!")); });
        TModalRunner::Run(dialog);
        closeProgram = dialog.CloseProgram();
    }
    if (closeProgram) {
        m_closeNow = true;
        // The close waits for the next loop pass, after this handler has returned; m_closeNow
        // makes closeEvent accept it without asking.
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

// TDocumentView
void TfrmMain::DocumentChanged(TDocumentChange change) {
    switch (change) {
    case TDocumentChange::EventCount:
        // The event count goes to the first status panel, which stays hidden in normal use.
        if (QLabel* panel = StatusPanel(0))
            panel->setText(m_doc.Data().EventCountText());
        break;
    case TDocumentChange::EventInserted:
        // The first event inserted hides the new-timeline panel.
        ShowNewTimelinePanel(false);
        break;
    case TDocumentChange::GroupInserted:
        // The groups window on show takes the new row into its name box.
        m_groupCommands->GroupInserted();
        break;
    case TDocumentChange::GroupRow:
        m_groupCommands->GroupRowChanged();
        break;
    case TDocumentChange::History:
        SyncUndoCommands();
        break;
    // These changes need no work from the window.
    case TDocumentChange::Modified:
    case TDocumentChange::Restored:
    case TDocumentChange::EntrySet:
        break;
    }
}

void TfrmMain::UpdateCaption() {
    // The caption combines the program title with the current file name, which is empty without a
    // file.
    setWindowTitle(WindowCaption(ApplicationTitle(), m_doc.State().FileName));
}

void TfrmMain::ShowTimelinePage() {
    ShowPage(tshTimeline);
}

void TfrmMain::SetRedraw(bool on) {
    // Switched off by a load and again by its search: drawn again when the outer one ends.
    m_redrawOff = on ? std::max(0, m_redrawOff - 1) : m_redrawOff + 1;
    m_timelineHost->setUpdatesEnabled(m_redrawOff == 0);
}

void TfrmMain::Repaint() {
    // The placeholder text follows the event count and units before the host is redrawn.
    UpdatePlaceholder();
    m_timelineHost->update();
}

void TfrmMain::ShowNewTimelinePanel(bool show) {
    pnlNewTimeline->setVisible(show);
}

void TfrmMain::ClearSearchAndEntry() {
    // Only the list in use is cleared; the other one is filled when the mode switches.
    ViewsList()->clear();
}

void TfrmMain::SetReadOnlyCopy(bool readOnlyCopy) {
    m_actions.SetReadOnlyCopy(readOnlyCopy);
}

void TfrmMain::SetNoResultsVisible(bool visible) {
    pnlNoResults->setVisible(visible);
}

void TfrmMain::SetTooManyResultsVisible(bool visible) {
    pnlTooManyResults->setVisible(visible);
    // A display that shows events again takes back Show All's word about too many events.
    if (!visible && TWindowCommands::IsTooManyEventsText(lblMessages->text()))
        lblMessages->setText(TWindowCommands::NoMessageText());
}

void TfrmMain::ViewsListChanged(const QStringList& names, int selected) {
    // Signals are blocked, and the items are rebuilt only when the names differ, so an unchanged
    // list keeps its items. The selection is always set; -1 selects nothing.
    QComboBox* list = ViewsList();
    const QSignalBlocker quiet(list);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->itemText(i);
    if (shown != names) {
        list->clear();
        list->addItems(names);
    }
    list->setCurrentIndex(selected);
}

void TfrmMain::SetTitleText(const QString& text) {
    m_titleText = text;
}

void TfrmMain::ApplyViewDecorations(const TViewDecorations& decorations) {
    // Only the title is taken from the view's decorations; it is what the exports use as title
    // text.
    m_titleText = decorations.Title;
}

void TfrmMain::ViewDecorationsChanged(bool changed) {
    // Guarded for calls before the tool panel is built, since the window is the document's view
    // from early in the constructor.
    if (lblViewChanged)
        lblViewChanged->setVisible(changed);
}

TLegendBounds TfrmMain::LegendBounds() const {
    const TTimeLine& tl = m_doc.Timeline();
    // The legend lies in the visible part of the timeline. While another page is shown the
    // timeline's widgets keep an old size; the page area less the control's border is what
    // is visible once the timeline page shows.
    const QSize visible = m_timelineView && m_timelineView->isVisible()
                              ? m_timelineView->viewport()->size()
                              : pgcMain->size() - QSize(4, 4);
    const QSize legend = tl.Decorations().Legend().Size();
    return {true, visible.width(), visible.height(), legend.width(), legend.height()};
}

void TfrmMain::SetLastUsedFolder(const QString& folder) {
    // m_io exists only between the end of the constructor and FormDestroy; outside that time the
    // folder is not kept.
    if (m_io)
        m_io->SetLastUsedFolder(folder);
}
