// SPDX-License-Identifier: GPL-3.0-or-later
// The groups dialog ("Groups"): the list of groups with their icons, the name box of the current
// group, its preview and the commands "New", "Delete", "Bar Colour...", "Font...",
// "Picture...", "No Picture" and "Bar Width...". It is made once and shown again on every use;
// closing it posts a pending change of the current group. On a protected timeline it only
// shows the groups.
#pragma once

#include "editing/TGroupsEditor.h"

#include <QDialog>

#include <exception>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TGroupBarPreview;
class TTimeLine;
class TdtmMain;

class TfrmCategory : public QDialog {
    Q_OBJECT
public:
    // `iconsFolder`: where the picture-open dialog starts.
    TfrmCategory(TdtmMain& dm, TTimeLine& timeline, const QString& iconsFolder, QWidget* parent = nullptr);

    QLabel* lblProtected;
    QListWidget* lstGroups;
    QLineEdit* edtName;
    QLabel* imgIcon;
    TGroupBarPreview* pnlPreview;
    QPushButton* btnNew;
    QPushButton* btnDelete;
    QPushButton* btnBarColour;
    QPushButton* btnFont;
    QPushButton* btnPicture;
    QPushButton* btnNoPicture;
    QPushButton* btnBarWidth;
    QPushButton* btnClose;
    QLabel* lnkHelp;

    // What a failure of a command is given to (a post the table refuses); without one it is
    // shown as an error message. The dialog stays open.
    std::function<void(const std::exception&)> OnError;

    // Shows the dialog modally on the open timeline's groups (through the modal runner). True
    // when a group was added, changed or deleted.
    bool Execute();
    TGroupsEditor& Editor() { return m_editor; }

    // The data module's seams: the current group row changed; a group row was inserted (true
    // while the dialog shows, the name box then has the focus).
    void GroupRowChanged();
    bool GroupInserted();

    // The commands.
    void NewGroup();
    void DeleteGroup();
    void ChooseColour();
    void ChooseFont();
    void ChoosePicture();
    void NoPicture();
    void ChooseBarWidth();
    // Reads the groups into the list again and shows the current one.
    void RefillList();

    static QString Caption() { return tr("Groups"); }
    static QString IconHint() {
        return tr("This image should be 32 X 32 pixels in size. If larger, not all of it will be visible. "
                              "Use one of our icons or choose you own.");
    }

Q_SIGNALS:
    void HelpRequested(const QString& topic);

protected:
    void done(int result) override;

private:
    void ListRowChanged();
    void NameEdited(const QString& text);
    // Shows the current group: list selection, name box, icon and preview.
    void ShowCurrent();
    void UpdateEnabling();
    void Guarded(const std::function<void()>& work);

    TGroupsEditor m_editor;
    QString m_pictureFolder;
    bool m_running = false;
    bool m_updating = false;
};
