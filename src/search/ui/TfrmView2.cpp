// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ui/TfrmView2.h"

#include "common/ColourText.h"
#include "common/Dialogs.h"
#include "common/FontText.h"
#include "search/TdtmSQL.h"
#include "search/ui/TRangeEntryPanel.h"
#include "time/ui/TDateEntry.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The text is looked up on each call, so it follows the language in use at that moment.
// lblPositions shows it until Update From Display takes positions from the timeline.
QString AsLeftText() {
    return QCoreApplication::translate("TfrmView2", "As they were left...");
}
QString FromTimelineText() {
    return QCoreApplication::translate("TfrmView2", "Update from timeline.");
}

// Multi-line texts are held with CR LF; the edit boxes show plain line feeds.
QString ForEditor(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Turns each line feed of the editor back into CR LF, so "a\nb" is stored as "a\r\nb".
QString FromEditor(const QPlainTextEdit* edit) {
    return edit->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// Pixels shown as centimetres with one decimal in the user's locale, the form the cm boxes hold.
QString CmText(int pixels) {
    return QLocale().toString(PixelsToCm(pixels), 'f', 1);
}

// Centimetres typed in a box, as pixels; `previous` when the box does not read as a number.
int CmBoxPixels(const QLineEdit* box, int previous) {
    // The user's locale is tried first and then the C locale, so in a locale with a decimal comma
    // both "2,5" and "2.5" are read. An infinite or NaN value also falls back to `previous`.
    bool ok = false;
    double cm = QLocale().toDouble(box->text().trimmed(), &ok);
    if (!ok)
        cm = QLocale::c().toDouble(box->text().trimmed(), &ok);
    return ok && std::isfinite(cm) ? CmToPixels(cm) : previous;
}

// A narrow box, at most 70 pixels wide, for one centimetre value, carrying the object name given.
QLineEdit* CmBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaximumWidth(70);
    return box;
}
} // namespace

// Both pages are built before any value is filled in, because the fill methods write straight into
// their widgets. The view is loaded only when both a view name and a views path are given;
// otherwise the form shows the cleared request.
TfrmView2::TfrmView2(TViewEditorContext context, QWidget* parent)
    : QDialog(parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("frmView2"));
    setWindowTitle(tr("Edit / Inspect View"));
    pgcPages = new QTabWidget(this);
    pgcPages->addTab(BuildMainPage(), tr("Main Features"));
    pgcPages->addTab(BuildTitlePage(), tr("Title and Text Box"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmView2::OkClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgcPages);
    layout->addWidget(buttons);

    // A view that was never stored starts from the default title and box.
    m_request.Clear();
    edtName->setText(m_context.ViewName);
    if (!m_context.ViewName.isEmpty() && !m_context.ViewsPath.isEmpty()) {
        // From here on, m_request holds what the form is filled from and what Save keeps for
        // anything the form has no field for.
        TtlViews(m_context.ViewsPath).LoadView(m_context.ViewName, m_request, m_context.EventName);
        // A range typed as the keywords of a simple search is shown as the range.
        QString keywords;
        double low = NoRangeValue, high = NoRangeValue;
        // When the keywords parse as a range, the keywords are emptied and the range is ticked
        // with the parsed low and high. Saving the form then writes the range as Year1 and Year2
        // instead of as keywords.
        if (ParseSearchText(m_request.Keywords, keywords, low, high)) {
            m_request.Keywords.clear();
            m_request.Year1 = low;
            m_request.Year2 = high;
            m_request.UseYearArgs = true;
        }
    }
    FillFromRequest(m_request);
    resize(620, 560);
}

QWidget* TfrmView2::BuildMainPage() {
    auto* page = new QWidget(this);
    edtName = new QLineEdit(page);
    edtName->setObjectName(QStringLiteral("edtName"));
    chkDateTimeSpecified = new QCheckBox(tr("Date / time range"), page);
    chkDateTimeSpecified->setObjectName(QStringLiteral("chkDateTimeSpecified"));
    pnlRange = new TRangeEntryPanel(m_context.Units, page);
    edtKeywords = new QLineEdit(page);
    edtKeywords->setObjectName(QStringLiteral("edtKeywords"));
    edtDescKeywords = new QLineEdit(page);
    edtDescKeywords->setObjectName(QStringLiteral("edtDescKeywords"));
    edtTags = new QLineEdit(page);
    edtTags->setObjectName(QStringLiteral("edtTags"));
    lstGroups = new QListWidget(page);
    lstGroups->setObjectName(QStringLiteral("lstGroups"));
    // Here groups start unchecked, unlike in the search dialog. A request with no groups leaves
    // them unchecked, since SetGroupChecks ignores an empty list.
    for (const QString& name : m_context.GroupNames) {
        auto* item = new QListWidgetItem(name, lstGroups);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    memNotes = new QPlainTextEdit(page);
    memNotes->setObjectName(QStringLiteral("memNotes"));
    memNotes->setPlaceholderText(tr("About this View. Not displayed."));
    memNotes->setToolTip(tr("About this View. Not displayed."));
    lstBlownAway = new QListWidget(page);
    lstBlownAway->setObjectName(QStringLiteral("lstBlownAway"));
    lblPositions = new QLabel(AsLeftText(), page);
    lblPositions->setObjectName(QStringLiteral("lblPositions"));
    lblGetSearchDetails =
        new QLabel(tr("<a href=\"#\" style=\"color:#1f5fae; text-decoration:none;\">"
                      "Update From Display</a>"),
                   page);
    lblGetSearchDetails->setObjectName(QStringLiteral("lblGetSearchDetails"));
    lblGetSearchDetails->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    lblGetSearchDetails->setCursor(Qt::PointingHandCursor);
    lblGetSearchDetails->setToolTip(
        tr("Take the search, positions, title and text box from the timeline"));
    // The result of UpdateFromDisplay is not needed here: a cancelled question leaves the form as
    // it was.
    connect(lblGetSearchDetails, &QLabel::linkActivated, this, [this] { UpdateFromDisplay(); });

    auto* criteria = new QGroupBox(tr("Search"), page);
    auto* form = new QFormLayout(criteria);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The checkbox serves as the label of the range row. Validate and Save read the range only
    // while it is ticked.
    form->addRow(chkDateTimeSpecified, pnlRange);
    form->addRow(tr("Keywords (in name):"), edtKeywords);
    form->addRow(tr("Keywords (in desc.):"), edtDescKeywords);
    form->addRow(tr("Search tags"), edtTags);
    form->addRow(tr("Groups"), lstGroups);

    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel(tr("Name:"), page));
    name->addWidget(edtName, 1);
    name->addSpacing(12);
    name->addWidget(lblGetSearchDetails);

    auto* lower = new QGridLayout;
    lower->addWidget(new QLabel(tr("Notes:"), page), 0, 0);
    lower->addWidget(new QLabel(tr("Blownaway events:"), page), 0, 1);
    lower->addWidget(memNotes, 1, 0);
    lower->addWidget(lstBlownAway, 1, 1);
    auto* positions = new QHBoxLayout;
    positions->addWidget(new QLabel(tr("Event positions:"), page));
    positions->addWidget(lblPositions, 1);
    lower->addLayout(positions, 2, 0, 1, 2);
    lower->setRowStretch(1, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(name);
    // The search box and the notes area share spare height in the ratio 3 to 2.
    layout->addWidget(criteria, 3);
    layout->addLayout(lower, 2);
    return page;
}

// The second page holds the title and the introduction text box. Their positions and sizes sit in
// centimetre boxes, which Save turns back into pixels.
QWidget* TfrmView2::BuildTitlePage() {
    auto* page = new QWidget(this);
    edtTitle = new QLineEdit(page);
    edtTitle->setObjectName(QStringLiteral("edtTitle"));
    chkTitle = new QCheckBox(tr("Title"), page);
    chkTitle->setObjectName(QStringLiteral("chkTitle"));
    edtTitleLeft = CmBox(page, "edtTitleLeft");
    edtTitleTop = CmBox(page, "edtTitleTop");
    memTextBox = new QPlainTextEdit(page);
    memTextBox->setObjectName(QStringLiteral("memTextBox"));
    chkTextBox = new QCheckBox(tr("Text box"), page);
    chkTextBox->setObjectName(QStringLiteral("chkTextBox"));
    edtTextBoxLeft = CmBox(page, "edtTextBoxLeft");
    edtTextBoxTop = CmBox(page, "edtTextBoxTop");
    edtTextBoxWidth = CmBox(page, "edtTextBoxWidth");
    edtTextBoxHeight = CmBox(page, "edtTextBoxHeight");

    auto* title = new QGroupBox(tr("Title"), page);
    auto* titleGrid = new QGridLayout(title);
    titleGrid->addWidget(edtTitle, 0, 0, 1, 6);
    titleGrid->addWidget(chkTitle, 1, 0);
    titleGrid->addWidget(new QLabel(tr("Left (cm):"), title), 1, 1, Qt::AlignRight);
    titleGrid->addWidget(edtTitleLeft, 1, 2);
    titleGrid->addWidget(new QLabel(tr("Top (cm):"), title), 1, 3, Qt::AlignRight);
    titleGrid->addWidget(edtTitleTop, 1, 4);
    titleGrid->setColumnStretch(5, 1);

    auto* box = new QGroupBox(tr("Introduction text box"), page);
    auto* boxGrid = new QGridLayout(box);
    boxGrid->addWidget(memTextBox, 0, 0, 1, 6);
    boxGrid->addWidget(chkTextBox, 1, 0);
    boxGrid->addWidget(new QLabel(tr("Left (cm):"), box), 1, 1, Qt::AlignRight);
    boxGrid->addWidget(edtTextBoxLeft, 1, 2);
    boxGrid->addWidget(new QLabel(tr("Top (cm):"), box), 1, 3, Qt::AlignRight);
    boxGrid->addWidget(edtTextBoxTop, 1, 4);
    boxGrid->addWidget(new QLabel(tr("Width (cm):"), box), 2, 1, Qt::AlignRight);
    boxGrid->addWidget(edtTextBoxWidth, 2, 2);
    boxGrid->addWidget(new QLabel(tr("Height (cm):"), box), 2, 3, Qt::AlignRight);
    boxGrid->addWidget(edtTextBoxHeight, 2, 4);
    boxGrid->setColumnStretch(5, 1);
    boxGrid->setRowStretch(0, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(title);
    layout->addWidget(box, 1);
    return page;
}

void TfrmView2::FillCriteria(const TSearchRequest& r) {
    // The range is shown even when UseYearArgs is false, so ticking the box later brings back the
    // stored values.
    chkDateTimeSpecified->setChecked(r.UseYearArgs);
    pnlRange->SetValues({r.Year1, r.Year2});
    edtKeywords->setText(r.Keywords);
    edtDescKeywords->setText(r.DescKeywords);
    edtTags->setText(r.Tags());
    SetGroupChecks(r.Groups);
}

// Positions and sizes are stored in pixels and shown in centimetres. ShowTitleStyle reads
// m_request.Decorations, not `d`, so new decorations must be stored in m_request before this is
// called.
void TfrmView2::FillDecorations(const TViewDecorations& d) {
    edtTitle->setText(d.Title);
    chkTitle->setChecked(d.TitleVisible);
    edtTitleLeft->setText(CmText(d.TitleLeft));
    edtTitleTop->setText(CmText(d.TitleTop));
    memTextBox->setPlainText(ForEditor(d.TextBox));
    chkTextBox->setChecked(d.TextBoxVisible);
    edtTextBoxLeft->setText(CmText(d.TextBoxLeft));
    edtTextBoxTop->setText(CmText(d.TextBoxTop));
    edtTextBoxWidth->setText(CmText(d.TextBoxWidth));
    edtTextBoxHeight->setText(CmText(d.TextBoxHeight));
    ShowTitleStyle();
}

// The positions label goes back to its "as left" text; only UpdateFromDisplay changes it.
void TfrmView2::FillFromRequest(const TSearchRequest& r) {
    FillCriteria(r);
    memNotes->setPlainText(ForEditor(r.Notes));
    FillDecorations(r.Decorations);
    lstBlownAway->clear();
    lstBlownAway->addItems(r.BlownAwayNames);
    lblPositions->setText(AsLeftText());
}

// Takes the fields the search dialog remembered. Nothing is cleared first, so an empty remembered
// group list keeps the current checks.
void TfrmView2::FillFromSearchForm(const TSearchFormPersistence::TValues& v) {
    chkDateTimeSpecified->setChecked(v.DateRangeUsed);
    pnlRange->SetRemembered(v.Date1, v.Date2, v.RealDate1, v.RealDate2);
    edtKeywords->setText(v.NameKeywords);
    edtDescKeywords->setText(v.DescKeywords);
    edtTags->setText(v.Tags);
    SetGroupChecks(v.Groups);
}

void TfrmView2::SetGroupChecks(const QStringList& groups) {
    // An empty list leaves every check as it is. Otherwise each listed name found in the list is
    // checked, the rest are unchecked, and unknown names are ignored.
    if (groups.isEmpty())
        return;
    for (int i = 0; i < lstGroups->count(); ++i) {
        QListWidgetItem* item = lstGroups->item(i);
        item->setCheckState(groups.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
    }
}

void TfrmView2::ShowTitleStyle() {
    // The title box shows the title's font and background colour, as far as they can be read.
    QString style;
    const TViewDecorations& d = m_request.Decorations;
    // An empty or unreadable colour leaves the stylesheet empty, so the box keeps its default
    // look.
    if (!d.TitleColour.isEmpty()) {
        try {
            style = QStringLiteral("QLineEdit { background: %1; }")
                        .arg(ToQColor(TextToColor(d.TitleColour)).name());
        } catch (const std::exception&) {
        }
    }
    edtTitle->setStyleSheet(style);
    TFontDef font;
    // Size 14 is what remains when the font text is empty or cannot be read.
    font.Size = 14;
    if (!d.TitleFont.isEmpty()) {
        try {
            TextToFont(d.TitleFont, font);
        } catch (const std::exception&) {
        }
    }
    edtTitle->setFont(font.ToQFont());
}

QString TfrmView2::UpdateQuestion() const {
    // The line breaks are CR LF pairs, like the program's other multi-line texts. The closing line
    // names m_context.ViewRequest.ViewName.
    const QString last = tr("\r\n\r\n[The last view selected there was `%1`.]")
                             .arg(m_context.ViewRequest.ViewName);
    // A new view, with an empty ViewName, gets the wording that names no view.
    if (m_context.ViewName.isEmpty())
        return tr("Update the view you are creating from what is currently displayed "
                              "on the timeline?") +
               last;
    return tr("Update the view you are editing (`%1`) from what is currently displayed "
                          "on the timeline?")
               .arg(m_context.ViewName) +
           last;
}

// Each source fills the search fields in its own way. The steps after the switch (hidden events,
// positions, decorations) run for every source, including one the switch does not list.
bool TfrmView2::UpdateFromDisplay() {
    if (Dialogs().Ask(TMsgKind::Confirmation, UpdateQuestion(), TMsgButton::Ok | TMsgButton::Cancel,
                      {}) != TMsgButton::Ok)
        return false;
    switch (m_context.Source) {
    case dsSearchDialog:
        if (m_context.SearchForm)
            FillFromSearchForm(m_context.SearchForm());
        break;
    case dsAxisSelection:
        // An axis selection first empties the boxes, sets both pickers to today and unchecks every
        // group. It then ticks the range and fills it with Low and High, so nothing of the earlier
        // search remains.
        chkDateTimeSpecified->setChecked(false);
        pnlRange->edtStart->clear();
        pnlRange->edtEnd->clear();
        pnlRange->dtpStart->SetDate(QDate::currentDate());
        pnlRange->dtpEnd->SetDate(QDate::currentDate());
        edtKeywords->clear();
        edtDescKeywords->clear();
        for (int i = 0; i < lstGroups->count(); ++i)
            lstGroups->item(i)->setCheckState(Qt::Unchecked);
        chkDateTimeSpecified->setChecked(true);
        pnlRange->SetValues({m_context.Low, m_context.High});
        break;
    case dsView: {
        // A copy of the view shown on the timeline, given the same keywords-to-range conversion as
        // in the constructor. Only its criteria and notes are taken here.
        TSearchRequest r = m_context.ViewRequest;
        QString keywords;
        double low = NoRangeValue, high = NoRangeValue;
        if (ParseSearchText(r.Keywords, keywords, low, high)) {
            r.Keywords.clear();
            r.Year1 = low;
            r.Year2 = high;
            r.UseYearArgs = true;
        }
        FillCriteria(r);
        memNotes->setPlainText(ForEditor(r.Notes));
        break;
    }
    // Show All changes no search field.
    case dsShowAll:
        break;
    default:
        Dialogs().Error(MinorErrorText());
        break;
    }
    // The hidden-events list is emptied even when there is no callback to refill it.
    lstBlownAway->clear();
    if (m_context.BlownAwayLabels)
        lstBlownAway->addItems(m_context.BlownAwayLabels());
    lblPositions->setText(FromTimelineText());
    // From here on, Save asks the Positions callback for event positions; the flag is not reset
    // for the rest of the dialog.
    m_savePositions = true;
    if (m_context.Decorations) {
        const TViewDecorations d = m_context.Decorations();
        // What the form cannot show (font, colour, exact pixels) is taken as well.
        m_request.Decorations = d;
        // The decorations are stored before this call so that the title box style is taken from
        // them.
        FillDecorations(d);
    }
    return true;
}

bool TfrmView2::Validate() {
    // The checks run in this order and stop at the first refusal: prohibited characters, empty
    // name, reserved name, then the range.
    const QString name = edtName->text();
    if (name.contains(QLatin1Char('=')) || name.contains(QLatin1Char('"')) ||
        name.contains(QLatin1Char(','))) {
        Dialogs().Warning(ProhibitedCharacterText());
        return false;
    }
    if (name.isEmpty()) {
        Dialogs().Warning(NoNameText());
        return false;
    }
    if (TtlViews::IsReservedViewName(name)) {
        Dialogs().Warning(ReservedNameText());
        return false;
    }
    if (chkDateTimeSpecified->isChecked()) {
        bool endBeforeStart = false;
        if (pnlRange->Dates()) {
            // Dates: an empty end picker passes. Otherwise the start must not come after the end,
            // and equal dates pass.
            endBeforeStart = !pnlRange->dtpEnd->IsEmpty() &&
                             pnlRange->dtpStart->Date() > pnlRange->dtpEnd->Date();
        } else if (!pnlRange->edtEnd->text().isEmpty()) {
            // Number boxes: checked only when the end box has text, and an unreadable box counts
            // as 0. So start "1800" with end "abc" is refused because 0 < 1800, while start "abc"
            // with end "5" passes.
            const auto number = [](const QLineEdit* box) {
                const double v = TRangeEntryPanel::BoxValue(box);
                return v == NoRangeValue ? 0.0 : v;
            };
            endBeforeStart = number(pnlRange->edtEnd) < number(pnlRange->edtStart);
        }
        if (endBeforeStart) {
            Dialogs().Warning(EndBeforeStartText());
            return false;
        }
    }
    return true;
}

QString TfrmView2::SavedName() const {
    // The name as typed, not trimmed, which Validate has already checked.
    return edtName->text();
}

void TfrmView2::Save() {
    TSearchRequest r;
    // The request is built from scratch, so the range years keep their cleared values when the
    // range box is unticked.
    r.Clear();
    r.UseYearArgs = chkDateTimeSpecified->isChecked();
    if (r.UseYearArgs) {
        if (pnlRange->Dates()) {
            r.Year1 = pnlRange->dtpStart->DateValue();
            r.Year2 = pnlRange->dtpEnd->DateValue();
        } else {
            // Number boxes: an empty or unreadable box is stored as NoRangeValue.
            r.Year1 = TRangeEntryPanel::BoxValue(pnlRange->edtStart);
            r.Year2 = TRangeEntryPanel::BoxValue(pnlRange->edtEnd);
        }
    }
    // ShowFeedback has no field on the form, so it is kept from the loaded request.
    r.ShowFeedback = m_request.ShowFeedback;
    r.Keywords = edtKeywords->text();
    r.DescKeywords = edtDescKeywords->text();
    r.Notes = FromEditor(memNotes);
    r.SetTags(edtTags->text());
    // A box that cannot be read keeps the value the form was filled with.
    const TViewDecorations& was = m_request.Decorations;
    TViewDecorations& d = r.Decorations;
    d.Title = edtTitle->text();
    d.TitleVisible = chkTitle->isChecked();
    d.TitleLeft = CmBoxPixels(edtTitleLeft, was.TitleLeft);
    d.TitleTop = CmBoxPixels(edtTitleTop, was.TitleTop);
    // Font and colour have no field here and are kept from m_request, which UpdateFromDisplay may
    // have replaced with the display's decorations.
    d.TitleFont = was.TitleFont;
    d.TitleColour = was.TitleColour;
    d.TextBox = FromEditor(memTextBox);
    d.TextBoxVisible = chkTextBox->isChecked();
    d.TextBoxLeft = CmBoxPixels(edtTextBoxLeft, was.TextBoxLeft);
    d.TextBoxTop = CmBoxPixels(edtTextBoxTop, was.TextBoxTop);
    d.TextBoxWidth = CmBoxPixels(edtTextBoxWidth, was.TextBoxWidth);
    d.TextBoxHeight = CmBoxPixels(edtTextBoxHeight, was.TextBoxHeight);
    // Every checked group is stored, even when all of them are checked.
    QStringList groups;
    for (int i = 0; i < lstGroups->count(); ++i)
        if (lstGroups->item(i)->checkState() == Qt::Checked)
            groups << lstGroups->item(i)->text();
    r.Groups = groups;
    // The SQL is built only when a builder is given.
    if (m_context.SqlBuilder)
        r.BuildSQL(*m_context.SqlBuilder);

    const QString name = SavedName();
    TtlViews views(m_context.ViewsPath);
    // An existing view whose name was changed is renamed first and then saved under the new name.
    // A new view is saved under its name directly.
    if (!m_context.ViewName.isEmpty() && name != m_context.ViewName)
        views.RenameView(m_context.ViewName, name);
    std::vector<TViewEventPosition> positions;
    // Positions are taken only after Update From Display and only when the callback exists;
    // otherwise an empty list is passed along with the false flag.
    if (m_savePositions && m_context.Positions)
        positions = m_context.Positions();
    views.SaveView(name, m_savePositions, r, positions);
    // Reached only when SaveView returned normally. A throw goes on to OkClicked without marking
    // the timeline modified.
    if (m_context.MarkModified)
        m_context.MarkModified();
}

void TfrmView2::OkClicked() {
    // The dialog closes only after validation passes and the save does not throw. A refusal or a
    // failed save leaves it open with its fields, and the error goes to OnError when one is given.
    if (!Validate())
        return;
    try {
        Save();
    } catch (const std::exception& e) {
        if (m_context.OnError)
            m_context.OnError(e);
        return;
    }
    accept();
}
