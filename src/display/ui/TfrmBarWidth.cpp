// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TfrmBarWidth.h"

#include "display/TTimeLine.h"
#include "display/ui/TBarWidthChoice.h"
#include "common/ui/TModalRunner.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

// Builds a tab widget with two pages, "Width" and "Other", plus a help link and OK/Cancel under
// it. `SetOtherPageVisible` can later hide the second page.
TfrmBarWidth::TfrmBarWidth(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmBarWidth"));
    setWindowTitle(Caption());

    pgcBarWidth = new QTabWidget(this);
    pgcBarWidth->setObjectName(QStringLiteral("pgcBarWidth"));

    // Page "Width".
    tshWidth = new QWidget;
    tshWidth->setObjectName(QStringLiteral("tshWidth"));
    auto* widthGroup = new QGroupBox(tr("Default Bar Width"), tshWidth);
    // The thickness choice sits in the "Width" group. `Fill`, `Result` and the run functions reach
    // it through this member.
    barWidth = new TBarWidthChoice(widthGroup);
    auto* widthText = new QLabel(tr("Each bar's width can be individually changed by right-clicking."),
                                 widthGroup);
    widthText->setWordWrap(true);
    auto* widthLayout = new QVBoxLayout(widthGroup);
    widthLayout->addWidget(barWidth);
    widthLayout->addSpacing(6);
    widthLayout->addWidget(widthText);
    auto* widthPage = new QVBoxLayout(tshWidth);
    widthPage->addWidget(widthGroup);
    widthPage->addStretch(1);
    pgcBarWidth->addTab(tshWidth, tr("Width"));

    // Page "Other".
    tshOther = new QWidget;
    tshOther->setObjectName(QStringLiteral("tshOther"));
    auto* heightGroup = new QGroupBox(tr("Minimum Bar Height"), tshOther);
    auto* heightText = new QLabel(tr("Inversely proportional to bay congestion."), heightGroup);
    // No word wrap on this page: a wrapped text would size the dialog even while the page is
    // hidden (the pages' height-for-width counts every page).
    trkMinBarHeight = new QSlider(Qt::Vertical, heightGroup);
    trkMinBarHeight->setObjectName(QStringLiteral("trkMinBarHeight"));
    // Steps of 1 pixel. Page Up/Down jumps by 10, and a tick is drawn every 10.
    trkMinBarHeight->setRange(1, 49);
    trkMinBarHeight->setPageStep(10);
    trkMinBarHeight->setTickPosition(QSlider::TicksRight);
    trkMinBarHeight->setTickInterval(10);
    trkMinBarHeight->setMinimumHeight(120);
    auto* scale = new QGridLayout;
    // The slider spans three grid rows. The three labels are aligned to the top, middle and bottom
    // of that span, so they sit beside the slider's ends and its centre. The stretch in column 2
    // keeps them close to the slider.
    scale->addWidget(trkMinBarHeight, 0, 0, 3, 1);
    scale->addWidget(new QLabel(QStringLiteral("50"), heightGroup), 0, 1, Qt::AlignTop);
    scale->addWidget(new QLabel(tr("Pixels"), heightGroup), 1, 1, Qt::AlignVCenter);
    scale->addWidget(new QLabel(QStringLiteral("1"), heightGroup), 2, 1, Qt::AlignBottom);
    scale->setColumnStretch(2, 1);
    auto* heightLayout = new QVBoxLayout(heightGroup);
    heightLayout->addWidget(heightText);
    heightLayout->addLayout(scale);
    auto* realGroup = new QGroupBox(tr("Show Real Bar Height"), tshOther);
    chkShowRealBarHeight = new QCheckBox(tr("Show Real Bar Height"), realGroup);
    chkShowRealBarHeight->setObjectName(QStringLiteral("chkShowRealBarHeight"));
    auto* realLayout = new QVBoxLayout(realGroup);
    realLayout->addWidget(chkShowRealBarHeight);
    auto* otherPage = new QVBoxLayout(tshOther);
    otherPage->addWidget(heightGroup);
    otherPage->addWidget(realGroup);
    otherPage->addStretch(1);
    pgcBarWidth->addTab(tshOther, tr("Other"));

    lnkHelp = new QLabel(tr("<a href=\"#\">Help</a>"), this);
    lnkHelp->setObjectName(QStringLiteral("lnkHelp"));
    lnkHelp->setCursor(Qt::PointingHandCursor);
    // The link carries no real target. Activating it emits `HelpRequested` with the window title
    // as the topic, for whoever is connected.
    connect(lnkHelp, &QLabel::linkActivated, this, [this] { Q_EMIT HelpRequested(windowTitle()); });
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lnkHelp);
    bottom->addStretch(1);
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgcBarWidth, 1);
    layout->addLayout(bottom);
    // The dialog always opens on "Width", whichever page was added last.
    pgcBarWidth->setCurrentWidget(tshWidth);
}

void TfrmBarWidth::Fill(const TBarSettings& settings) {
    // The filled settings are kept so that `Result` can fall back on the filled thickness.
    m_filled = settings;
    barWidth->SetChecked(settings.BarWidthOrd);
    trkMinBarHeight->setValue(settings.MinBarHeight);
    chkShowRealBarHeight->setChecked(settings.ShowRealBarHeight);
}

TBarSettings TfrmBarWidth::Result() const {
    TBarSettings r;
    const int checked = barWidth->Checked();
    // A negative `Checked()` means no thickness is checked. For example, with -1 the filled
    // ordinal is returned unchanged.
    r.BarWidthOrd = checked >= 0 ? checked : m_filled.BarWidthOrd;
    r.MinBarHeight = trkMinBarHeight->value();
    r.ShowRealBarHeight = chkShowRealBarHeight->isChecked();
    return r;
}

void TfrmBarWidth::SetOtherPageVisible(bool visible) {
    // `setTabVisible` removes only the tab. The page widget would still count toward the tab
    // widget's size hint, hence the size policy set next.
    pgcBarWidth->setTabVisible(pgcBarWidth->indexOf(tshOther), visible);
    // A hidden page does not size the dialog.
    tshOther->setSizePolicy(visible ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                            visible ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    // Makes sure the hidden page cannot stay current.
    pgcBarWidth->setCurrentWidget(tshWidth);
    // Tells the layouts that the tab widget's size hint has changed, so the resize below, or the
    // first show, uses the new hint.
    pgcBarWidth->updateGeometry();
    if (!isVisible())
        setAttribute(Qt::WA_Resized, false); // the first show takes the size of the pages shown
    else
        adjustSize();
}

// `parts` points at the timeline's settings. The minimum height and real-height flag are written
// straight through `parts.Events`, and the thickness goes through `SetBarWidthOrd`. All of this
// happens before one `ApplySettings`, and only after OK.
bool RunBarSettingsDialog(TTimeLine& timeline, QWidget* parent, const THelpHandler& help) {
    const TSettingsParts parts = timeline.SettingsParts();
    TfrmBarWidth dialog(parent);
    // The dialog is the connection's context, so the handler is disconnected when the dialog is
    // destroyed.
    if (help)
        QObject::connect(&dialog, &TfrmBarWidth::HelpRequested, &dialog, help);
    // The samples are drawn in the timeline's current bar and outline colours.
    dialog.barWidth->SetSampleColours(parts.Events->BarColor, parts.Events->BarOutlineColor);
    dialog.Fill({timeline.BarWidthOrd(), parts.Events->MinBarHeight, parts.Events->ShowRealBarHeight});
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return false;
    const TBarSettings result = dialog.Result();
    timeline.SetBarWidthOrd(result.BarWidthOrd);
    parts.Events->MinBarHeight = result.MinBarHeight;
    parts.Events->ShowRealBarHeight = result.ShowRealBarHeight;
    timeline.ApplySettings();
    return true;
}

std::optional<int> RunBarWidthDialog(int ordinal, TColor fill, TColor outline, QWidget* parent,
                                     const THelpHandler& help) {
    TfrmBarWidth dialog(parent);
    if (help)
        QObject::connect(&dialog, &TfrmBarWidth::HelpRequested, &dialog, help);
    dialog.SetOtherPageVisible(false);
    dialog.barWidth->SetSampleColours(fill, outline);
    // The height 10 and the unchecked box only fill the hidden page. Of the result, only the
    // thickness is returned.
    dialog.Fill({ordinal, 10, false});
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Result().BarWidthOrd;
}
