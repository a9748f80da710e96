// SPDX-License-Identifier: GPL-3.0-or-later
// The event editor ("Edit Event"): every user-facing field of one event, edited directly on its
// row of the event table. Opening puts the row into edit state; OK validates the times, writes
// the fields and posts; Cancel cancels the row's edits. Pictures are loaded through the picture
// import and links edited through the link dialog.
#pragma once

#include "editing/EditItemForm.h"
#include "storage/TLinksList.h"

#include <QDialog>
#include <QImage>

#include <exception>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class TDateEntry;
class TParentEventModel;
class TDisplayContext;
class TTimeNumberBox;
class TdtmMain;
class TtlEvent;

class TfrmEditItem : public QDialog {
    Q_OBJECT
public:
    // `event`: the displayed event to edit; its timeline gives the data module and the units.
    // Throws EVzError when the event has no time handler.
    explicit TfrmEditItem(TtlEvent& event, QWidget* parent = nullptr);
    ~TfrmEditItem() override;

    // A failure of OK's writing or posting; the dialog stays open. Shows the error by default.
    std::function<void(const std::exception&)> OnError;

    TEntryKind EntryKind() const { return m_kind; }
    bool ReadOnly() const { return m_readOnly; }

    QTabWidget* pgcEdit;
    // "Title etc."
    QPlainTextEdit* memName;
    TDateEntry* dtpStart;
    TDateEntry* dtpEnd;
    QLabel* lnkNoEndDate;
    QLabel* lblMajorUnit;
    QLabel* lblMinorUnit;
    TTimeNumberBox* edtStartMajor;
    TTimeNumberBox* edtStartMinor;
    TTimeNumberBox* edtEndMajor;
    TTimeNumberBox* edtEndMinor;
    QCheckBox* chkInGroup;
    QComboBox* cmbGroup;
    QCheckBox* chkTextView;
    QCheckBox* chkHasParent;
    QComboBox* cmbParent;
    QLineEdit* edtID;
    QLineEdit* edtGlobalID;
    QLineEdit* edtImportedID;
    // "Description"
    QPlainTextEdit* memDescription;
    QLineEdit* edtTags;
    // "Pictures"
    QLabel* lblPageNumber;
    QPushButton* btnPrevPicture;
    QPushButton* btnNextPicture;
    QStackedWidget* pgcPictures;
    QLabel* imgPictures[3];
    QPushButton* btnFile;
    QPushButton* btnClear;
    QCheckBox* chkFit;
    // "Notes"
    QPlainTextEdit* memNotes;
    // "Links"
    QTreeWidget* lvLinks;
    QPushButton* btnAddLink;
    QPushButton* btnEditLink;
    QPushButton* btnRemoveLink;
    // "Test" (hidden)
    QCheckBox* chkIncludeInReport;
    QCheckBox* chkTestComplete;
    QLineEdit* edtMileage1;
    QLineEdit* edtMileage2;
    // Bottom
    QLabel* pnlReadOnly;
    QLabel* lnkHelp;
    QLabel* lnkDateTips;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    TParentEventModel& ParentModel() const { return *m_parents; }
    const TLinksList& Links() const { return m_links; }

    // Buttons' work.
    // OK: true when the event was saved and the dialog closed.
    bool Save();
    void CancelEdit();
    void NoEndDate();
    // Picture pages 1..3, cyclic.
    int PicturePage() const { return m_page; }
    void StepPicturePage(int step);
    void LoadPicture();   // "File..." of the current page
    void ClearPicture();  // "Clear" of the current page
    void SetFitToBox(bool fit);
    void AddLink();
    void EditLink();
    void RemoveLink();

    static QString ChooseGroupNotice() {
        return tr("Choose the group the event is in, or untick \"In a group\".");
    }
    static QString NoGroupsText() { return tr("No groups yet"); }
    static QString NoGroupsHint() {
        return tr("This timeline has no groups yet. Add them with Groups on the Edit tab.");
    }
    static QString ReadOnlyNotice() {
        return tr("This timeline is protected, so changes cannot be made. See File | Properties.");
    }

Q_SIGNALS:
    void HelpRequested(const QString& topic);

protected:
    void done(int result) override;
    // Fitted pictures follow the size of their boxes.
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* BuildTitlePage();
    QWidget* BuildDescriptionPage();
    QWidget* BuildPicturesPage();
    QWidget* BuildNotesPage();
    QWidget* BuildLinksPage();
    QWidget* BuildTestPage();
    void FillFromRow();
    void ShowPicture(int page);
    void RedrawLinks();
    TEditorTimes Times() const;
    void EnsureEditing();

    TtlEvent& m_event;
    const TDisplayContext& m_display;
    TdtmMain& m_dm;
    TEntryKind m_kind = TEntryKind::Number;
    bool m_readOnly = false;
    bool m_closing = false;
    int m_page = 1;
    TLinksList m_links;
    TParentEventModel* m_parents = nullptr;
    QLabel* m_unitCaptionCopies[2] = {};
    QImage m_pictureImages[3];
    // The report fields as opened: like bound fields, only what the user changed is written.
    bool m_openedReport[2] = {};
    QString m_openedMileage[2];
};
