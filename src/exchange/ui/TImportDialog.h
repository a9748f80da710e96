// SPDX-License-Identifier: GPL-3.0-or-later
// The import wizard "Import from Excel": choose a file, set how delimited text is read, match
// columns to event fields, then import with the window kept painted and the row count shown.
// All reading and writing is done by the import engine; the wizard only collects choices.
#pragma once

#include "exchange/ImportEngine.h"
#include "exchange/ImportSource.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TdtmMain;

class TImportDialog : public QDialog {
    Q_OBJECT
public:
    TImportDialog(TdtmMain& dm, TUnitSystem units, QWidget* parent = nullptr);
    ~TImportDialog() override;

    enum class TPage { SelectFile, Settings, Match, Wait };
    TPage Page() const;

    // Page 1
    QLineEdit* edtFileName;
    QPushButton* btnBrowse;
    // Page 2: the lists and their custom boxes
    QComboBox* cboTerminator;
    QLineEdit* edtTerminator;
    QComboBox* cboEnclosure;
    QLineEdit* edtEnclosure;
    QComboBox* cboLineEnd;
    QLineEdit* edtLineEnd;
    QComboBox* cboEscape;
    QLineEdit* edtEscape;
    // Page 3: one box per import target, in TImportTarget order
    std::array<QComboBox*, kImportTargetCount> cboTargets{};
    QLabel* lblViewData;
    // The waiting panel
    QLabel* lblProgress;
    QPushButton* btnBack;
    QPushButton* btnNext;
    QPushButton* btnFinish;
    QPushButton* btnCancel;

    void Next();
    void Back();
    // Closing the window does nothing while the events are written.
    void reject() override;
    void Finish();
    void Browse();
    // Opens the always-on-top grid of the processed table; returns it (owned by the wizard).
    QDialog* ViewData();

    const TImportSource& Source() const { return m_source; }
    TDelimitedChoices Choices() const;
    // Whether "Finish" ran, and what it did.
    bool Imported() const { return m_imported; }
    const TImportReport& Report() const { return m_report; }

    static QString Caption() { return tr("Import from Excel"); }
    // The per-user group that keeps the last import's settings and matches, offered again by
    // the next import.
    static QString ChoicesKey() { return QStringLiteral("ImportChoices"); }
    static QString FileFilter();
    static QString FileNotFoundText() {
        return tr("File not found\r\nClick OK to choose another file,\r\nclick Cancel to exit");
    }
    static QString ErrorText(const QString& error) {
        return tr("Error encountered during import, please cancel and try again. The exact error was: %1").arg(error);
    }

private:
    void ShowPage(TPage page);
    bool ReadSource(const TDelimitedSettings& settings);
    void FillTargets();
    void UpdateButtons();
    void RestoreSettingsChoices();
    void RememberChoices() const;

    TdtmMain& m_dm;
    TUnitSystem m_units;
    QStackedWidget* m_pages;
    QLabel* m_subtitle;
    TImportSource m_source;
    QString m_path;
    // The user picked a line end (otherwise the file's own is used).
    bool m_lineEndChosen = false;
    bool m_imported = false;
    TImportReport m_report;
};
