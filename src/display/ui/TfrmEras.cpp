// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TfrmEras.h"

#include "common/ColourText.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/ui/TModalRunner.h"
#include "storage/EraSettings.h"
#include "time/ReadableText.h"
#include "time/TimeEntry.h"
#include "time/TimeValues.h"
#include "time/ui/TDateEntry.h"
#include "time/ui/TMajorNumberBox.h"
#include "time/ui/TMinorNumberBox.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// One list line: the era's name, two spaces, and the range in brackets, written in the timeline's
// units.
QString EraListText(const TEra& era, TUnitSystem units) {
    return QStringLiteral("%1  (%2)").arg(era.Name, RangeText(units, era.Range.Start, era.Range.End));
}

// An empty name marks a new era: the title becomes "Add Era" and the start and end entries are
// left blank.
TdlgEra::TdlgEra(const TEra& era, TUnitSystem units, QWidget* parent)
    : QDialog(parent), m_units(units), m_colour(era.Colour) {
    setObjectName(QStringLiteral("dlgEra"));
    setWindowTitle(era.Name.isEmpty() ? tr("Add Era") : tr("Edit Era"));
    auto* form = new QFormLayout;
    edtName = new QLineEdit(era.Name, this);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(kMaxEraNameLength);
    form->addRow(tr("&Name:"), edtName);
    const bool fresh = era.Name.isEmpty();
    // Calendar dates get two date entries. Every other unit system gets a pair of major and minor
    // number boxes for both the start and the end.
    if (units == usCalendarDates) {
        dtpStart = new TDateEntry(this);
        dtpStart->setObjectName(QStringLiteral("dtpStart"));
        dtpEnd = new TDateEntry(this);
        dtpEnd->setObjectName(QStringLiteral("dtpEnd"));
        if (fresh) {
            dtpStart->Clear();
            dtpEnd->Clear();
        } else {
            dtpStart->SetDateValue(era.Range.Start);
            dtpEnd->SetDateValue(era.Range.End);
        }
        form->addRow(tr("&Start:"), dtpStart);
        form->addRow(tr("&End:"), dtpEnd);
    } else {
        // The box pointers are taken by reference, so each call sets the member pair it is given.
        // Stored values are split into major and minor texts only for an existing era.
        auto pair = [&](const char* name, TMajorNumberBox*& major, TMinorNumberBox*& minor, TTimeValue value) {
            major = new TMajorNumberBox(this);
            major->setObjectName(QStringLiteral("edt%1Major").arg(QLatin1String(name)));
            minor = new TMinorNumberBox(this);
            minor->setObjectName(QStringLiteral("edt%1Minor").arg(QLatin1String(name)));
            if (!fresh) {
                const TTimeTexts texts = SplitTimeValue(value, units);
                major->setText(texts.Major);
                minor->setText(texts.Minor);
            }
            auto* row = new QHBoxLayout;
            row->addWidget(major, 2);
            row->addWidget(new QLabel(MinorUnitCaption(units), this));
            row->addWidget(minor, 1);
            // The row caption joins the translated name with the caption of the major unit.
            form->addRow(tr("&%1 (%2):").arg(tr(name), MajorUnitCaption(units)), row);
        };
        pair(QT_TR_NOOP("Start"), edtStartMajor, edtStartMinor, era.Range.Start);
        pair("End", edtEndMajor, edtEndMinor, era.Range.End);
    }
    btnColour = new QPushButton(tr("&Colour..."), this);
    btnColour->setObjectName(QStringLiteral("btnColour"));
    connect(btnColour, &QPushButton::clicked, this, &TdlgEra::ChooseColour);
    form->addRow(tr("Colour:"), btnColour);
    chkNameOnAxis = new QCheckBox(tr("Show the name beside the &axis"), this);
    chkNameOnAxis->setObjectName(QStringLiteral("chkNameOnAxis"));
    chkNameOnAxis->setChecked(era.NameOnAxis);
    form->addRow(chkNameOnAxis);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TdlgEra::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TdlgEra::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Paints the starting colour onto the button's icon before the dialog is shown.
    ShowColour();
}

void TdlgEra::ShowColour() {
    QPixmap swatch(24, 14);
    swatch.fill(ToQColor(m_colour));
    btnColour->setIcon(QIcon(swatch));
}

// Cancel leaves `m_colour` and the swatch unchanged.
void TdlgEra::ChooseColour() {
    QColorDialog dialog(ToQColor(m_colour), this);
    dialog.setObjectName(QStringLiteral("dlgColour"));
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return;
    m_colour = FromQColor(dialog.currentColor());
    ShowColour();
}

// Checks in a fixed order and stops at the first failure, filling in `problem`: a name, then
// `ValidateEventTime`, then a present end, then conversion, then `EraProblem`. Only an era that
// passes all of them is returned.
std::optional<TEra> TdlgEra::Entered(QString& problem) const {
    TEra era;
    era.Name = edtName->text().trimmed();
    era.Colour = m_colour;
    era.NameOnAxis = chkNameOnAxis->isChecked();
    if (era.Name.isEmpty()) {
        problem = tr("An era needs a name.");
        return std::nullopt;
    }
    TEntryTexts texts;
    TTimeRange dates;
    QString startText, endText;
    // The calendar path fills `dates` and the two entry texts. The number-box path fills only
    // `texts`. The unused side stays default-constructed when it reaches the validator.
    if (dtpStart) {
        dates = {dtpStart->EnteredValue(), dtpEnd->EnteredValue()};
        startText = dtpStart->Text();
        endText = dtpEnd->Text();
    } else {
        texts = {edtStartMajor->text(), edtStartMinor->text(), edtEndMajor->text(), edtEndMinor->text()};
    }
    if (const auto message = ValidateEventTime(texts, dates, startText, endText, ValidatorModeFor(m_units), true,
                                               era.Name)) {
        problem = *message;
        return std::nullopt;
    }
    if (dtpStart) {
        // An era also refuses an empty end when the validation above has passed.
        if (endText.isEmpty()) {
            problem = tr("An era needs an end.");
            return std::nullopt;
        }
        era.Range = dates;
    } else {
        if (texts.EndMajor.trimmed().isEmpty()) {
            problem = tr("An era needs an end.");
            return std::nullopt;
        }
        // Conversion errors come back as the problem text, instead of escaping the dialog as
        // exceptions.
        try {
            const TStartEnd values = StoreStartEnd(texts.StartMajor.trimmed(), texts.StartMinor.trimmed(),
                                                   texts.EndMajor.trimmed(), texts.EndMinor.trimmed(), m_units);
            // A missing start or end value from the conversion is stored as 0.
            era.Range = {values.Start.value_or(0), values.End.value_or(0)};
        } catch (const EVzError& e) {
            problem = e.Message();
            return std::nullopt;
        }
    }
    // This last check looks at the era as a whole, in the timeline's units.
    if (const auto refused = EraProblem(era, m_units)) {
        problem = *refused;
        return std::nullopt;
    }
    return era;
}

// OK keeps the dialog open and shows a warning while the entries do not make an era. An accepted
// dialog therefore always has entries that `Entered` turns into an era.
void TdlgEra::accept() {
    QString problem;
    if (!Entered(problem)) {
        Dialogs().ShowMessage(TMsgKind::Warning, problem, tr("Eras"));
        return;
    }
    QDialog::accept();
}

// `m_eras` is the dialog's own copy. Every change is built on a copy of it and handed to
// `m_apply`. The copy is adopted only when `m_apply` returns no problem.
TfrmEras::TfrmEras(const TEraList& eras, TUnitSystem units, TApply apply, QWidget* parent)
    : QDialog(parent), m_eras(eras), m_units(units), m_apply(std::move(apply)) {
    setObjectName(QStringLiteral("frmEras"));
    setWindowTitle(tr("Eras"));
    lstEras = new QListWidget(this);
    lstEras->setObjectName(QStringLiteral("lstEras"));
    lstEras->setMinimumSize(360, 200);
    btnAdd = new QPushButton(tr("&Add..."), this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnEdit = new QPushButton(tr("&Edit..."), this);
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    btnDelete = new QPushButton(tr("&Delete"), this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(btnAdd, &QPushButton::clicked, this, &TfrmEras::Add);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmEras::Edit);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmEras::Delete);
    connect(close, &QPushButton::clicked, this, &TfrmEras::accept);
    connect(lstEras, &QListWidget::currentRowChanged, this, &TfrmEras::SyncButtons);
    connect(lstEras, &QListWidget::itemDoubleClicked, this, &TfrmEras::Edit);
    auto* side = new QVBoxLayout;
    side->addWidget(btnAdd);
    side->addWidget(btnEdit);
    side->addWidget(btnDelete);
    side->addStretch();
    side->addWidget(close);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lstEras, 1);
    layout->addLayout(side);
    Refill(0);
}

// Rebuilds the list from `m_eras`, then clamps the selection. For example, deleting row 2 of three
// leaves two eras, and clamp(2, 0, 1) selects the new last row.
void TfrmEras::Refill(int select) {
    lstEras->clear();
    for (const TEra& era : m_eras) {
        auto* item = new QListWidgetItem(EraListText(era, m_units), lstEras);
        QPixmap swatch(14, 14);
        swatch.fill(ToQColor(era.Colour));
        item->setIcon(QIcon(swatch));
    }
    // With no eras, no row is set, so `SyncButtons` sees row −1 and disables Edit and Delete.
    if (!m_eras.empty())
        lstEras->setCurrentRow(std::clamp(select, 0, int(m_eras.size()) - 1));
    SyncButtons();
}

void TfrmEras::SyncButtons() {
    const bool chosen = lstEras->currentRow() >= 0;
    btnEdit->setEnabled(chosen);
    btnDelete->setEnabled(chosen);
    // Add is disabled once the list holds `kMaxEras` eras.
    btnAdd->setEnabled(int(m_eras.size()) < kMaxEras);
}

bool TfrmEras::Apply(const TEraList& eras, const QString& caption, int select) {
    // On refusal, the warning is shown, `m_eras` keeps its old content, and the list is not
    // rebuilt, so the current selection stays.
    if (const auto problem = m_apply(eras, caption)) {
        Dialogs().ShowMessage(TMsgKind::Warning, *problem, tr("Eras"));
        return false;
    }
    m_eras = eras;
    Refill(select);
    return true;
}

std::optional<TEra> TfrmEras::AskEra(const TEra& shown) {
    // The era dialog is parented to this dialog and uses the same units.
    TdlgEra dialog(shown, m_units, this);
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return std::nullopt;
    QString problem; // OK is refused while the entries do not make an era
    return dialog.Entered(problem);
}

void TfrmEras::Add() {
    // Repeats the limit that `SyncButtons` applies to the button.
    if (int(m_eras.size()) >= kMaxEras)
        return;
    // A default era has an empty name, so the dialog opens as "Add Era" with blank dates.
    const std::optional<TEra> era = AskEra(TEra{});
    if (!era)
        return;
    TEraList eras = m_eras;
    eras.push_back(*era);
    // Selects the appended era, in the last row.
    Apply(eras, tr("Add Era"), int(eras.size()) - 1);
}

void TfrmEras::Edit() {
    const int row = lstEras->currentRow();
    // The current row can be −1, for example after a double click on an empty list, so it is
    // bounds-checked before use.
    if (row < 0 || row >= int(m_eras.size()))
        return;
    const std::optional<TEra> era = AskEra(m_eras[size_t(row)]);
    if (!era)
        return;
    TEraList eras = m_eras;
    eras[size_t(row)] = *era;
    Apply(eras, tr("Edit Era"), row);
}

void TfrmEras::Delete() {
    const int row = lstEras->currentRow();
    if (row < 0 || row >= int(m_eras.size()))
        return;
    TEraList eras = m_eras;
    // After the erase, the same row index selects the era that followed the deleted one, and
    // `Refill` clamps it when the last row was deleted.
    eras.erase(eras.begin() + row);
    Apply(eras, tr("Delete Era"), row);
}
