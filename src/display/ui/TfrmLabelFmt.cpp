// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TfrmLabelFmt.h"

#include "display/TTimeLine.h"
#include "display/TtlBayList.h"
#include "display/TtlEventList.h"
#include "common/ui/TModalRunner.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Maps each layout button index to its Layout value, used by both Fill and Result so a value
// round-trips: Layout 3 checks rbLayout[2] ("Hybrid"), and a checked rbLayout[2] gives 3 back. A
// Layout value not in the table, such as 2, checks no button, and Result then keeps the filled
// value.
constexpr int kLayouts[3] = {1, 0, 3};

// The tab widget takes ownership of the new page through addTab, so the bare new needs no parent.
QWidget* Page(QTabWidget* tabs, const QString& name, const QString& caption) {
    auto* page = new QWidget;
    page->setObjectName(name);
    tabs->addTab(page, caption);
    return page;
}
} // namespace

// Built once as a function-local static. Index i is the format that rbStyle[i] writes, and Fill
// checks a style button only on an exact string match with one of these.
const std::array<QString, 4>& TfrmLabelFmt::StyleFormats() {
    static const std::array<QString, 4> formats = {
        QStringLiteral("%0:s"), QStringLiteral("%0:s %1:s"), QStringLiteral("%1:s %0:s"),
        QStringLiteral("%0:s\r\n%1:s")};
    return formats;
}

TfrmLabelFmt::TfrmLabelFmt(QWidget* parent, const THelpHandler& help) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLabelFmt"));
    setWindowTitle(tr("Display Properties"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Settings specific to the current timeline."), this));
    pgcDisplay = new QTabWidget(this);
    pgcDisplay->setObjectName(QStringLiteral("pgcDisplay"));
    layout->addWidget(pgcDisplay, 1);

    // Page "Labels".
    tshLabels = Page(pgcDisplay, QStringLiteral("tshLabels"), tr("Labels"));
    auto* labels = new QVBoxLayout(tshLabels);
    chkAutoWrap = new QCheckBox(tr("Auto-wrap labels"), tshLabels);
    chkAutoWrap->setObjectName(QStringLiteral("chkAutoWrap"));
    labels->addWidget(chkAutoWrap);
    chkHideOverlapping = new QCheckBox(tr("Hide overlapping labels"), tshLabels);
    chkHideOverlapping->setObjectName(QStringLiteral("chkHideOverlapping"));
    chkHideOverlapping->setToolTip(tr("Leave out labels that would cover labels already drawn"));
    labels->addWidget(chkHideOverlapping);
    auto* style = new QGroupBox(tr("Style"), tshLabels);
    auto* styleLayout = new QVBoxLayout(style);
    auto* styleText = new QLabel(tr("The format of the information displayed next to events. "
                                                "Choose the example you prefer:"),
                                 style);
    styleText->setWordWrap(true);
    styleLayout->addWidget(styleText);
    const QString captions[4] = {tr("Baby Boom"), tr("Baby Boom 1945 - 1953"),
                                 tr("1945 - 1953 Baby Boom"),
                                 tr("Baby Boom\n1945 - 1953")};
    for (int i = 0; i < 4; ++i) {
        rbStyle[i] = new QRadioButton(captions[i], style);
        rbStyle[i]->setObjectName(QStringLiteral("rbStyle%1").arg(i));
        styleLayout->addWidget(rbStyle[i]);
        // A click replaces both the memo text and m_filled.LabelFmt. Result then returns this
        // format unless the memo is edited afterwards.
        connect(rbStyle[i], &QRadioButton::clicked, this,
                [this, i] { SetFormatCode(StyleFormats()[std::size_t(i)]); });
    }
    labels->addWidget(style);
    labels->addStretch(1);

    // Page "Advanced", hidden until asked for.
    tshAdvanced = Page(pgcDisplay, QStringLiteral("tshAdvanced"), tr("Advanced"));
    auto* advanced = new QVBoxLayout(tshAdvanced);
    advanced->addWidget(new QLabel(tr("Format code"), tshAdvanced));
    memFormat = new QPlainTextEdit(tshAdvanced);
    memFormat->setObjectName(QStringLiteral("memFormat"));
    advanced->addWidget(memFormat, 1);
    // The page is created but hidden, so memFormat always exists and FormatCode reads it whether
    // or not the tab was ever shown.
    pgcDisplay->setTabVisible(pgcDisplay->indexOf(tshAdvanced), false);

    // Page "Bays".
    tshBays = Page(pgcDisplay, QStringLiteral("tshBays"), tr("Bays"));
    auto* bays = new QVBoxLayout(tshBays);
    // Fill and Result read and write these three sliders directly; the helper only builds them.
    const TBaySliders sliders = AddBaySliders(tshBays, bays);
    tbrBayWidth = sliders.BayWidth;
    tbrBayOffset = sliders.BayOffset;
    tbrEventSnap = sliders.EventSnap;
    grpLayout = new QGroupBox(tr("Layout Style"), tshBays);
    grpLayout->setObjectName(QStringLiteral("grpLayout"));
    auto* layoutButtons = new QVBoxLayout(grpLayout);
    const QString layoutCaptions[3] = {tr("In groups"), tr("Tight around axis"),
                                       tr("Hybrid")};
    for (int i = 0; i < 3; ++i) {
        rbLayout[i] = new QRadioButton(layoutCaptions[i], grpLayout);
        layoutButtons->addWidget(rbLayout[i]);
    }
    bays->addWidget(grpLayout);
    // The group stays hidden, but Fill still checks its buttons and Result still reads them, so
    // the stored Layout survives the dialog unchanged.
    grpLayout->setVisible(false);
    bays->addStretch(1);

    // Page "Other".
    tshOther = Page(pgcDisplay, QStringLiteral("tshOther"), tr("Other"));
    auto* other = new QVBoxLayout(tshOther);
    chkParentChild = new QCheckBox(tr("Parent / child display"), tshOther);
    chkParentChild->setObjectName(QStringLiteral("chkParentChild"));
    other->addWidget(chkParentChild);
    other->addStretch(1);

    actViewAdvanced = new QAction(tr("View Advanced"), this);
    actViewAdvanced->setObjectName(QStringLiteral("actViewAdvanced"));
    connect(actViewAdvanced, &QAction::triggered, this,
            [this] { pgcDisplay->setTabVisible(pgcDisplay->indexOf(tshAdvanced), true); });
    // A right-click on the dialog shows actViewAdvanced. Nothing in this dialog hides the Advanced
    // tab again once it is shown.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(actViewAdvanced);

    AddButtonRow(*this, layout, true, help, &buttons);
    pgcDisplay->setCurrentWidget(tshLabels);
    setMinimumWidth(380);
}

// m_shownCode keeps the exact text given to the memo so FormatCode can tell whether the user
// edited it. For example, "%0:s\r\n%1:s" is shown as "%0:s\n%1:s", while the stored LabelFmt keeps
// the "\r\n".
void TfrmLabelFmt::SetFormatCode(const QString& format) {
    // The memo shows line breaks as lines; they are handed back as "\r\n".
    m_shownCode = QString(format).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    memFormat->setPlainText(m_shownCode);
    m_filled.LabelFmt = format;
}

// An untouched memo returns the stored format byte for byte, so a format with a lone "\n" is not
// turned into "\r\n". An edited memo has every "\n" turned into "\r\n": "%1:s\n%0:s" becomes
// "%1:s\r\n%0:s".
QString TfrmLabelFmt::FormatCode() const {
    const QString shown = memFormat->toPlainText();
    if (shown == m_shownCode)
        return m_filled.LabelFmt; // untouched: kept exactly, whatever its line breaks
    return QString(shown).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

// m_filled must be set first: SetFormatCode overwrites its LabelFmt, and Result starts from it. A
// format matching none of StyleFormats leaves all four style buttons unchecked.
void TfrmLabelFmt::Fill(const TDisplayProperties& values) {
    m_filled = values;
    for (std::size_t i = 0; i < 4; ++i)
        rbStyle[i]->setChecked(values.LabelFmt == StyleFormats()[i]);
    SetFormatCode(values.LabelFmt);
    chkAutoWrap->setChecked(values.AutoWrapLabels);
    chkHideOverlapping->setChecked(values.HideOverlappingLabels);
    chkParentChild->setChecked(values.ParentChildDisplay);
    tbrBayWidth->setValue(values.BayWidth);
    // The slider holds hundredths, rounded half away from zero by lround. For example, 0.1 becomes
    // 10, and 0.125 becomes 12.5, which becomes 13; Result then gives 0.13 back.
    tbrBayOffset->setValue(int(std::lround(double(values.BayOffset) * 100)));
    tbrEventSnap->setValue(values.EventSnap);
    for (int i = 0; i < 3; ++i)
        rbLayout[i]->setChecked(values.Layout == kLayouts[i]);
}

// Every field is overwritten from the widgets except Layout, which keeps the filled value when no
// layout button is checked.
TDisplayProperties TfrmLabelFmt::Result() const {
    TDisplayProperties r = m_filled;
    r.LabelFmt = FormatCode();
    r.AutoWrapLabels = chkAutoWrap->isChecked();
    r.HideOverlappingLabels = chkHideOverlapping->isChecked();
    r.ParentChildDisplay = chkParentChild->isChecked();
    r.BayWidth = tbrBayWidth->value();
    // Slider 10 gives 10 / 100.0 = 0.1, narrowed to float.
    r.BayOffset = float(tbrBayOffset->value() / 100.0);
    for (int i = 0; i < 3; ++i)
        if (rbLayout[i]->isChecked())
            r.Layout = kLayouts[i];
    r.EventSnap = tbrEventSnap->value();
    return r;
}

// The braced values follow the member order of TDisplayProperties: LabelFmt, AutoWrapLabels,
// HideOverlappingLabels, ParentChildDisplay, BayWidth, BayOffset, Layout, EventSnap. A cancelled
// dialog returns false with the timeline untouched.
bool RunDisplayPropertiesDialog(TTimeLine& timeline, QWidget* parent, const THelpHandler& help) {
    TfrmLabelFmt dialog(parent, help);
    TtlBayList& bays = timeline.Bays();
    TtlEventList& events = timeline.Events();
    dialog.Fill({timeline.LabelFmt(), events.AutoWrapLabels(), events.Settings().HideOverlappingLabels,
                 timeline.ParentChildDisplay(),
                 bays.Settings().BayWidth, bays.Settings().BayOffset, bays.Settings().Layout,
                 events.Settings().EventSnap});
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return false;
    const TDisplayProperties r = dialog.Result();
    timeline.SetLabelFmt(r.LabelFmt);
    events.SetAutoWrapLabels(r.AutoWrapLabels);
    // This is the one value written straight into the settings struct rather than through a
    // setter.
    events.Settings().HideOverlappingLabels = r.HideOverlappingLabels;
    timeline.SetParentChildDisplay(r.ParentChildDisplay);
    bays.SetBayWidth(r.BayWidth);
    bays.SetBayOffset(r.BayOffset);
    bays.SetLayout(r.Layout);
    events.SetEventSnap(r.EventSnap);
    return true;
}
