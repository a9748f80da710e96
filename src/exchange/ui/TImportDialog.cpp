// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ui/TImportDialog.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/Progress.h"
#include "exchange/ui/TImportTableModel.h"
#include "storage/IO.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Indexed by int(TPage) in ShowPage, so the entries must stay in the order SelectFile, Settings,
// Match, Wait; the texts are only marked here and translated when shown.
const char* const kSubtitles[] = {QT_TRANSLATE_NOOP("TImportDialog", "Select data file (Excel or delimited text file)"),
                                  QT_TRANSLATE_NOOP("TImportDialog", "Import settings"),
                                  QT_TRANSLATE_NOOP("TImportDialog", "Match fields"),
                                  QT_TRANSLATE_NOOP("TImportDialog", "Writing the events")};

// The object name lets the box be found later by name with findChild; the entries are added in
// order, so an entry's index is its position in `items`.
QComboBox* List(QWidget* parent, const char* name, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    return box;
}

// Starts hidden; the constructor's connection shows it only while its list's last entry
// ("Custom...") is current, and the max length caps what can be typed or restored (1 for single
// characters, 8 for the line end).
QLineEdit* CustomBox(QWidget* parent, const char* name, int length) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(length);
    edit->setFixedWidth(60);
    edit->setVisible(false);
    return edit;
}

// The per-user values that keep the last import's choices: the settings page by the lists'
// indexes and custom boxes, the matches by target name.
QString ChoiceKey(const char* name) {
    // ChoicesKey() is "ImportChoices", so ChoiceKey("Terminator") gives
    // "ImportChoices/Terminator".
    return TImportDialog::ChoicesKey() + QLatin1Char('/') + QLatin1String(name);
}

// One key per target under the "Match" subgroup; RememberChoices writes the chosen column's text
// there and FillTargets reads it back.
QString MatchKey(TImportTarget target) {
    return TImportDialog::ChoicesKey() + QStringLiteral("/Match/") + ImportTargetName(target);
}

// Entry t names cboTargets[t], so the order must follow TImportTarget.
const char* const kTargetBoxes[kImportTargetCount] = {"cboName", "cboDescription", "cboStart", "cboFinish", "cboNotes",
                                                      "cboTags1", "cboTags2", "cboTags3", "cboUniqueID", "cboGroup"};
} // namespace

// The pages are added to the stack in TPage order because Page() and ShowPage convert between
// stack index and TPage by a plain cast.
TImportDialog::TImportDialog(TdtmMain& dm, TUnitSystem units, QWidget* parent)
    : QDialog(parent), m_dm(dm), m_units(units) {
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(Caption());

    auto* title = new QLabel(tr("Data Import"), this);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    title->setFont(big);
    // Its text is set by ShowPage from kSubtitles for each page.
    m_subtitle = new QLabel(this);
    auto* band = new QWidget(this);
    band->setAutoFillBackground(true);
    band->setBackgroundRole(QPalette::Base);
    auto* bandLayout = new QVBoxLayout(band);
    bandLayout->addWidget(title);
    bandLayout->addWidget(m_subtitle);

    m_pages = new QStackedWidget(this);

    // Page 1: the file.
    auto* filePage = new QWidget(m_pages);
    edtFileName = new QLineEdit(filePage);
    edtFileName->setObjectName(QStringLiteral("edtFileName"));
    btnBrowse = new QPushButton(tr("Browse..."), filePage);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(edtFileName, 1);
    fileRow->addWidget(btnBrowse);
    auto* fileLayout = new QVBoxLayout(filePage);
    fileLayout->addWidget(new QLabel(tr("File name:"), filePage));
    fileLayout->addLayout(fileRow);
    auto* fileHint = new QLabel(tr("An Excel workbook (.xls, .xlsx), a delimited text file (.csv, .txt), "
                                               "or a timeline of another program (.timeline, TimelineJS .json, "
                                               "iCalendar .ics)."),
                                filePage);
    fileHint->setWordWrap(true);
    fileHint->setForegroundRole(QPalette::PlaceholderText);
    fileLayout->addWidget(fileHint);
    fileLayout->addStretch(1);
    m_pages->addWidget(filePage);

    // Page 2: delimited text settings.
    auto* settingsPage = new QWidget(m_pages);
    // Choices() casts each list's current index straight to its enum, so the entries must keep the
    // enums' order, with "Custom..." last because the custom box is tied to the last index.
    cboTerminator = List(settingsPage, "cboTerminator", {tr("Commas"), tr("Semicolons"), tr("Spaces"), tr("Tabs"), tr("Custom...")});
    edtTerminator = CustomBox(settingsPage, "edtTerminator", 1);
    cboEnclosure = List(settingsPage, "cboEnclosure", {tr("Quotes"), tr("Apostrofes"), tr("None"), tr("Custom...")});
    edtEnclosure = CustomBox(settingsPage, "edtEnclosure", 1);
    cboLineEnd = List(settingsPage, "cboLineEnd", {"CRLF", "LF", "CR", tr("Custom...")});
    edtLineEnd = CustomBox(settingsPage, "edtLineEnd", 8);
    cboEscape = List(settingsPage, "cboEscape", {tr("Backslashes"), tr("Custom...")});
    edtEscape = CustomBox(settingsPage, "edtEscape", 1);
    auto* grid = new QGridLayout(settingsPage);
    const std::pair<const char*, std::pair<QComboBox*, QLineEdit*>> rows[] = {
        {QT_TR_NOOP("Fields terminated by"), {cboTerminator, edtTerminator}},
        {QT_TR_NOOP("Fields enclosed by"), {cboEnclosure, edtEnclosure}},
        {QT_TR_NOOP("Lines terminated by"), {cboLineEnd, edtLineEnd}},
        {QT_TR_NOOP("Fields escaped by"), {cboEscape, edtEscape}},
    };
    // Counts the rows so the row after the last one can be given the spare height.
    int r = 0;
    for (const auto& [label, pair] : rows) {
        grid->addWidget(new QLabel(tr(label), settingsPage), r, 0);
        grid->addWidget(pair.first, r, 1);
        grid->addWidget(pair.second, r, 2);
        QComboBox* box = pair.first;
        QLineEdit* custom = pair.second;
        // currentIndexChanged also fires for setCurrentIndex, so a custom choice restored by
        // RestoreSettingsChoices shows its box as well.
        connect(box, &QComboBox::currentIndexChanged, custom,
                [box, custom](int index) { custom->setVisible(index == box->count() - 1); });
        ++r;
    }
    // activated fires only when the user picks an entry, not when code sets the index, so this
    // flag records a deliberate choice of line end.
    connect(cboLineEnd, &QComboBox::activated, this, [this] { m_lineEndChosen = true; });
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(r, 1);
    m_pages->addWidget(settingsPage);

    // Page 3: the matches.
    auto* matchPage = new QWidget(m_pages);
    // The boxes start empty; FillTargets fills them once a source has been read.
    for (int t = 0; t < kImportTargetCount; ++t) {
        cboTargets[size_t(t)] = List(matchPage, kTargetBoxes[t], {});
        cboTargets[size_t(t)]->setMinimumWidth(180);
    }
    auto* form = new QFormLayout;
    auto box = [&](TImportTarget t) { return cboTargets[size_t(t)]; };
    for (TImportTarget t : {TImportTarget::Name, TImportTarget::Description, TImportTarget::Start, TImportTarget::End,
                            TImportTarget::Notes})
        form->addRow(ImportTargetLabel(t), box(t));
    auto* tags = new QHBoxLayout;
    for (TImportTarget t : {TImportTarget::Tags1, TImportTarget::Tags2, TImportTarget::Tags3})
        tags->addWidget(box(t));
    // The three tag boxes share one row that carries the first tag target's label.
    form->addRow(ImportTargetLabel(TImportTarget::Tags1), tags);
    form->addRow(ImportTargetLabel(TImportTarget::UniqueID), box(TImportTarget::UniqueID));
    form->addRow(ImportTargetLabel(TImportTarget::Group), box(TImportTarget::Group));
    lblViewData = new QLabel(tr("<a href=\"view\">View Data</a>"), matchPage);
    lblViewData->setObjectName(QStringLiteral("lblViewData"));
    connect(lblViewData, &QLabel::linkActivated, this, [this] { ViewData(); });
    auto* matchLayout = new QVBoxLayout(matchPage);
    matchLayout->addLayout(form);
    matchLayout->addWidget(lblViewData);
    matchLayout->addStretch(1);
    m_pages->addWidget(matchPage);

    // The waiting panel.
    auto* waitPage = new QWidget(m_pages);
    auto* wait = new QLabel(tr("Please wait..."), waitPage);
    wait->setFont(big);
    wait->setAlignment(Qt::AlignCenter);
    lblProgress = new QLabel(waitPage);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    lblProgress->setAlignment(Qt::AlignCenter);
    auto* waitLayout = new QVBoxLayout(waitPage);
    waitLayout->addStretch(1);
    waitLayout->addWidget(wait);
    waitLayout->addWidget(lblProgress);
    waitLayout->addStretch(1);
    m_pages->addWidget(waitPage);

    btnBack = new QPushButton(tr("< Back"), this);
    btnBack->setObjectName(QStringLiteral("btnBack"));
    btnNext = new QPushButton(tr("Next >"), this);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnFinish = new QPushButton(tr("Finish"), this);
    btnFinish->setObjectName(QStringLiteral("btnFinish"));
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {btnBack, btnNext, btnFinish, btnCancel})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(band);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 8, 12, 0);
    body->addWidget(m_pages, 1);
    body->addLayout(buttons);
    layout->addLayout(body, 1);

    // Keeps Next enabled only while the file name box has text.
    connect(edtFileName, &QLineEdit::textChanged, this, &TImportDialog::UpdateButtons);
    connect(btnBrowse, &QPushButton::clicked, this, &TImportDialog::Browse);
    connect(btnBack, &QPushButton::clicked, this, &TImportDialog::Back);
    connect(btnNext, &QPushButton::clicked, this, &TImportDialog::Next);
    connect(btnFinish, &QPushButton::clicked, this, &TImportDialog::Finish);
    // Goes through the reject override, so Cancel does nothing during the Wait page.
    connect(btnCancel, &QPushButton::clicked, this, &TImportDialog::reject);
    btnNext->setDefault(true);
    // Restored before the first page is shown, so the settings page opens on the last import's
    // choices.
    RestoreSettingsChoices();
    resize(560, 420);
    ShowPage(TPage::SelectFile);
}

// For each of the four lists, the stored index is read back. A value that is missing, not a
// number, or out of range skips that list, its custom text included. For example, a stored "7" for
// the five-entry terminator list is skipped. An empty line-end value, written when no line end was
// chosen, fails toInt and leaves the default in place.
void TImportDialog::RestoreSettingsChoices() {
    const struct {
        const char* List;
        const char* Custom;
        QComboBox* Box;
        QLineEdit* Edit;
    } lists[] = {{"Terminator", "CustomTerminator", cboTerminator, edtTerminator},
                 {"Enclosure", "CustomEnclosure", cboEnclosure, edtEnclosure},
                 {"LineEnd", "CustomLineEnd", cboLineEnd, edtLineEnd},
                 {"Escape", "CustomEscape", cboEscape, edtEscape}};
    for (const auto& l : lists) {
        bool ok = false;
        const int index = ReadUserValue(ChoiceKey(l.List)).toInt(&ok);
        if (!ok || index < 0 || index >= l.Box->count())
            continue; // never stored, or not a choice of the list
        l.Box->setCurrentIndex(index);
        // Cut to the box's length, so a stored "ab" for a one-character box comes back as "a".
        l.Edit->setText(ReadUserValue(ChoiceKey(l.Custom)).left(l.Edit->maxLength()));
        // A restored line end counts as chosen, as if the user had picked it.
        if (l.Box == cboLineEnd)
            m_lineEndChosen = true;
    }
}

// The delimited settings are written only when the source read was delimited text. The matches are
// always written, from each box's current text. An EVzError from writing is swallowed.
void TImportDialog::RememberChoices() const {
    try {
        if (m_source.Kind == TImportSourceKind::DelimitedText) {
            const TDelimitedChoices c = Choices();
            WriteUserValue(ChoiceKey("Terminator"), QString::number(int(c.Terminator)));
            WriteUserValue(ChoiceKey("CustomTerminator"), c.CustomTerminator);
            WriteUserValue(ChoiceKey("Enclosure"), QString::number(int(c.Enclosure)));
            WriteUserValue(ChoiceKey("CustomEnclosure"), c.CustomEnclosure);
            // A line end left at its default lets the next file's own be used too.
            WriteUserValue(ChoiceKey("LineEnd"), c.LineEndChosen ? QString::number(int(c.LineEnd)) : QString());
            WriteUserValue(ChoiceKey("CustomLineEnd"), c.CustomLineEnd);
            WriteUserValue(ChoiceKey("Escape"), QString::number(int(c.Escape)));
            WriteUserValue(ChoiceKey("CustomEscape"), c.CustomEscape);
        }
        // Stored by column text, not index, so FillTargets can find the same column again in a
        // different file.
        for (int t = 0; t < kImportTargetCount; ++t)
            WriteUserValue(MatchKey(TImportTarget(t)), cboTargets[size_t(t)]->currentText());
    } catch (const EVzError&) {
        // Only a convenience: the next import starts from the headers' names.
    }
}

TImportDialog::~TImportDialog() = default;

// Pairs of description and pattern list separated by '|', passed to the open-file dialog by
// Browse.
QString TImportDialog::FileFilter() {
    return tr("Excel Sheets (*.xls, *.xlsx)|*.xls;*.xlsx|Delimited text files (*.txt, *.csv)|*.txt;*.csv|"
                          "Other timelines (*.timeline, *.json, *.ics)|*.timeline;*.json;*.ics|All files (*.*)|*.*");
}

TImportDialog::TPage TImportDialog::Page() const {
    return TPage(m_pages->currentIndex());
}

// Every page change goes through here so the subtitle and the button states always follow the
// current page.
void TImportDialog::ShowPage(TPage page) {
    m_pages->setCurrentIndex(int(page));
    m_subtitle->setText(tr(kSubtitles[int(page)]));
    UpdateButtons();
}

// Back works on Settings and Match. Next is shown on the first two pages. Finish is shown on Match
// and Wait but enabled only on Match, so it stays visible and greyed while writing. Cancel is off
// only on Wait.
void TImportDialog::UpdateButtons() {
    const TPage page = Page();
    btnBack->setEnabled(page == TPage::Settings || page == TPage::Match);
    btnNext->setVisible(page != TPage::Match && page != TPage::Wait);
    // Checks the untrimmed text; Next() trims it before testing the file.
    btnNext->setEnabled(page == TPage::Settings || (page == TPage::SelectFile && !edtFileName->text().isEmpty()));
    btnFinish->setVisible(page == TPage::Match || page == TPage::Wait);
    btnFinish->setEnabled(page == TPage::Match);
    btnCancel->setEnabled(page != TPage::Wait);
    // Next is hidden on this page, so Enter presses Finish instead.
    if (page == TPage::Match)
        btnFinish->setDefault(true);
}

void TImportDialog::Browse() {
    TFileDialogOptions options;
    options.Title = Caption();
    options.Filter = FileFilter();
    options.FileName = edtFileName->text();
    // A cancelled dialog leaves the current file name as it was.
    if (const auto path = Dialogs().OpenFileName(options))
        edtFileName->setText(*path);
}

// Reads the lists by index into the enums, with the custom texts taken even when hidden. The line
// end counts as chosen when the user picked or restored one, or when it is not the first entry
// (CRLF).
TDelimitedChoices TImportDialog::Choices() const {
    TDelimitedChoices c;
    c.Terminator = TFieldTerminator(cboTerminator->currentIndex());
    c.CustomTerminator = edtTerminator->text();
    c.Enclosure = TFieldEnclosure(cboEnclosure->currentIndex());
    c.CustomEnclosure = edtEnclosure->text();
    c.LineEnd = TLineTerminator(cboLineEnd->currentIndex());
    c.CustomLineEnd = edtLineEnd->text();
    c.LineEndChosen = m_lineEndChosen || cboLineEnd->currentIndex() != 0;
    c.Escape = TFieldEscape(cboEscape->currentIndex());
    c.CustomEscape = edtEscape->text();
    return c;
}

bool TImportDialog::ReadSource(const TDelimitedSettings& settings) {
    // Keeps the busy cursor until the function returns, error box included.
    TBusyCursor busy;
    try {
        // If reading throws, m_source keeps its previous value, the page stays where it is and the
        // match boxes are not refilled.
        m_source = ReadImportSource(m_path, settings, m_units);
    } catch (const EVzError& e) {
        Dialogs().ShowMessage(TMsgKind::Error, ErrorText(e.Message()), Caption());
        return false;
    }
    FillTargets();
    return true;
}

// Fills every match box with the same column entries, then selects a preset. Header names come
// first; the last import's stored column replaces one when this table's header texts contain it.
void TImportDialog::FillTargets() {
    const bool text = m_source.Kind != TImportSourceKind::Workbook;
    const QStringList entries = ColumnChoiceEntries(m_source.Table, text);
    // Headers named like a target feed it; where the last import chose a column this source
    // also has, that choice is taken again (other programs' timelines have fixed columns).
    TColumnChoices preset = ChoicesByHeaderName(m_source.Table);
    // Timeline files of other programs are skipped here and rely on the header names alone.
    if (m_source.Kind != TImportSourceKind::TimelineFile) {
        const QStringList header = m_source.Table.HeaderTexts();
        for (int t = 0; t < kImportTargetCount; ++t) {
            const QString last = ReadUserValue(MatchKey(TImportTarget(t)));
            if (!last.isEmpty() && header.contains(last))
                preset[size_t(t)] = last;
        }
    }
    for (int t = 0; t < kImportTargetCount; ++t) {
        QComboBox* box = cboTargets[size_t(t)];
        // Cleared first so that going Back and Next again does not add the entries twice.
        box->clear();
        box->addItems(entries);
        // An empty preset, or a preset not among the entries (indexOf gives -1), leaves the box
        // with no selection.
        box->setCurrentIndex(preset[size_t(t)].isEmpty() ? -1 : int(entries.indexOf(preset[size_t(t)])));
    }
}

// On the file page, a missing file asks whether to choose again: Cancel closes the wizard, while
// OK stays on the page. Delimited text goes to the settings page unread; any other kind is read at
// once with default settings. On the settings page, the chosen settings are built and the file is
// read.
void TImportDialog::Next() {
    if (Page() == TPage::SelectFile) {
        if (edtFileName->text().isEmpty())
            return;
        const QString path = edtFileName->text().trimmed();
        if (!QFileInfo(path).isFile()) {
            if (Dialogs().Ask(TMsgKind::Error, FileNotFoundText(), TMsgButton::Ok | TMsgButton::Cancel, Caption()) ==
                TMsgButton::Cancel)
                reject();
            return;
        }
        // Set only once the file exists; Back and Finish rely on it.
        m_path = path;
        if (ImportSourceKind(path) == TImportSourceKind::DelimitedText) {
            ShowPage(TPage::Settings);
        } else if (ReadSource(TDelimitedSettings())) {
            ShowPage(TPage::Match);
        }
    } else if (Page() == TPage::Settings) {
        TDelimitedSettings settings;
        try {
            // From throws EVzError when the choices cannot form settings; the warning keeps the
            // user on the settings page.
            settings = TDelimitedSettings::From(Choices());
        } catch (const EVzError& e) {
            Dialogs().ShowMessage(TMsgKind::Warning, e.Message(), Caption());
            return;
        }
        if (ReadSource(settings))
            ShowPage(TPage::Match);
    }
}

// The page before Match is decided again from m_path's kind, so files that skip the settings page
// go straight back to the file page; on the file and wait pages nothing happens.
void TImportDialog::Back() {
    if (Page() == TPage::Match)
        ShowPage(ImportSourceKind(m_path) == TImportSourceKind::DelimitedText ? TPage::Settings : TPage::SelectFile);
    else if (Page() == TPage::Settings)
        ShowPage(TPage::SelectFile);
}

// Escape, the Cancel button and closing the window all come here; during the Wait page they are
// ignored.
void TImportDialog::reject() {
    if (Page() != TPage::Wait)
        QDialog::reject();
}

QDialog* TImportDialog::ViewData() {
    // Each click opens a new top-level window parented to the wizard that deletes itself when
    // closed.
    auto* grid = new QDialog(this, Qt::Window | Qt::WindowStaysOnTopHint);
    grid->setObjectName(QStringLiteral("frmViewData"));
    grid->setAttribute(Qt::WA_DeleteOnClose);
    grid->setWindowTitle(tr("View Data"));
    auto* view = new QTableView(grid);
    view->setObjectName(QStringLiteral("grdData"));
    view->setModel(new TImportTableModel(m_source.Table, view));
    // Read-only grid of the table read by the last successful ReadSource.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->horizontalHeader()->setDefaultSectionSize(120);
    view->verticalHeader()->setDefaultSectionSize(22);
    auto* layout = new QVBoxLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    grid->resize(640, 360);
    grid->show();
    return grid;
}

// Collects each box's current text, resolves it to columns, and saves the choices before
// importing, so they are kept even if the import fails. It then switches to Wait, which disables
// Cancel and reject.
void TImportDialog::Finish() {
    if (Page() != TPage::Match)
        return;
    TColumnChoices choices;
    for (int t = 0; t < kImportTargetCount; ++t)
        choices[size_t(t)] = cboTargets[size_t(t)]->currentText();
    const TColumnMap columns = ResolveColumns(m_source.Table, choices);
    RememberChoices();

    ShowPage(TPage::Wait);
    TImportOptions options = m_source.Options(m_units);
    const qsizetype shown = m_source.Table.DataRowCount();
    // Updates the count and processes pending events without user input, so the window repaints
    // during the import while clicks and keys are held back.
    options.OnProgress = [this](qsizetype done, qsizetype total) {
        lblProgress->setText(total > 0 ? tr("%1 of %2 rows").arg(QLocale().toString(qint64(done)), QLocale().toString(qint64(total)))
                                       : QStringLiteral("%1 rows").arg(QLocale().toString(qint64(done))));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // A source without a path has its rows already in the table, so the total is known: 250 rows
    // shows "0 of 250 rows". Otherwise the total is 0, and only the count done is shown.
    options.OnProgress(0, m_source.Path.isEmpty() ? shown : 0);
    try {
        TBusyCursor busy;
        // The row reader lives until RunImport returns and is released when this block ends.
        const std::unique_ptr<TImportRows> rows = m_source.OpenRows();
        m_report = RunImport(m_dm, *rows, columns, options);
        // Set only when RunImport returns without throwing.
        m_imported = true;
    } catch (const EVzError& e) {
        Dialogs().ShowMessage(TMsgKind::Error, ErrorText(e.Message()), Caption());
        // Calls the base reject directly because the override ignores rejects while the Wait page
        // is showing.
        QDialog::reject();
        return;
    }
    // An import that stopped on a too-big number gets a warning. Any other stop gets an error with
    // the row. A finished import shows its summary only when there are details. In every
    // non-throwing case the wizard then accepts.
    if (m_report.Stop == TImportStop::NumberTooBig)
        Dialogs().ShowMessage(TMsgKind::Warning, m_report.StopMessage, tr("Oops!"));
    else if (m_report.Stopped())
        Dialogs().ShowMessage(TMsgKind::Error,
                              tr("The import stopped at row %1: %2").arg(m_report.StopRow).arg(m_report.StopMessage),
                              Caption());
    else if (!m_report.Details().isEmpty())
        Dialogs().ShowMessage(TMsgKind::Information,
                              m_report.Summary() + QStringLiteral(".\n\n") + m_report.Details().join(QLatin1Char('\n')), Caption());
    accept();
}
