// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TfrmProperties.h"

#include "app/TimelineDocument.h"
#include "time/UnitTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// The names of the unit systems as UnitSystemNames gives them, for the catalogues.
[[maybe_unused]] constexpr const char* kUnitSystemNames[] = {
    QT_TRANSLATE_NOOP("TfrmProperties", "Calendar Dates"),     QT_TRANSLATE_NOOP("TfrmProperties", "Years and Months"),
    QT_TRANSLATE_NOOP("TfrmProperties", "Years and Weeks"),    QT_TRANSLATE_NOOP("TfrmProperties", "Days and Hours"),
    QT_TRANSLATE_NOOP("TfrmProperties", "Hours and Minutes"),  QT_TRANSLATE_NOOP("TfrmProperties", "Steps"),
    QT_TRANSLATE_NOOP("TfrmProperties", "Kilometres and Metres"),
    QT_TRANSLATE_NOOP("TfrmProperties", "Metres and Centimetres")};

// A read-only box still lets its text be selected and copied. The minimum width keeps long paths
// and IDs readable.
QLineEdit* ReadOnlyBox(const QString& text, QWidget* parent) {
    auto* box = new QLineEdit(text, parent);
    box->setReadOnly(true);
    box->setMinimumWidth(320);
    return box;
}

// Grey, wrapped explanatory text placed under the fields.
QLabel* Note(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #555;"));
    return label;
}
} // namespace

TfrmProperties::TfrmProperties(TTimelineDocument& doc, QWidget* parent) : QDialog(parent), m_doc(doc) {
    setObjectName(QStringLiteral("frmProperties"));
    setWindowTitle(tr("Properties"));
    const TSettingsParts parts = doc.SettingsParts();
    // Runs before the Identification boxes below read the ID through parts.State.
    doc.EnsureTimelineID();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("View and set properties of this timeline."), this));
    auto* form = new QFormLayout;
    edtLocation = ReadOnlyBox(doc.State().FileName, this);
    form->addRow(tr("File location"), edtLocation);
    cmbUnits = new QComboBox(this);
    QStringList names;
    UnitSystemNames(names);
    // Each name is translated in this class's context; a name missing from the catalogue list
    // above is shown untranslated.
    for (QString& name : names)
        name = tr(name.toUtf8().constData());
    cmbUnits->addItems(names);
    // The combo's positions follow the order of UnitSystemNames. The timeline's unit system is
    // turned into its list position here, and Apply turns the position back.
    cmbUnits->setCurrentIndex(UnitSystemListPosition(doc.Timeline().Units()));
    form->addRow(tr("Units"), cmbUnits);
    layout->addLayout(form);
    layout->addWidget(Note(tr("Note: if you change units data will be changed accordingly. Please check values in data entry."), this));
    layout->addWidget(Note(tr("\"Years and Weeks\" units are included for legacy purposes only and are no longer supported."), this));

    auto* password = new QGroupBox(tr("Password Protection"), this);
    auto* p = new QVBoxLayout(password);
    chkProtect = new QCheckBox(tr("Protect this timline - prevent editing"), password);
    // Ticked when the timeline already has a password.
    chkProtect->setChecked(doc.HasPassword());
    p->addWidget(chkProtect);
    layout->addWidget(password);

    auto* identity = new QGroupBox(tr("Identification"), this);
    auto* i = new QFormLayout(identity);
    edtID = ReadOnlyBox(parts.State->TimelineID, identity);
    edtSourceID = ReadOnlyBox(parts.State->SourceID, identity);
    edtSourceName = ReadOnlyBox(parts.State->SourceName, identity);
    i->addRow(tr("ID"), edtID);
    i->addRow(tr("Source ID"), edtSourceID);
    i->addRow(tr("Source name"), edtSourceName);
    i->addRow(Note(tr("`Source` is the timeline it was exported from, if there was one."), identity));
    layout->addWidget(identity);

    // OK and Cancel only close the dialog. Nothing changes unless the caller calls Apply
    // afterwards.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TfrmProperties::Apply() {
    // Both choices go to the document in one call. The combo index becomes a unit system through
    // the same list order that filled it.
    m_doc.ApplyProperties(chkProtect->isChecked(), UnitSystemAtListPosition(cmbUnits->currentIndex()));
}
