// SPDX-License-Identifier: GPL-3.0-or-later
// "Eras": the list of the timeline's eras with Add, Edit and Delete, and the dialog of one era
// (its name, the start and end entries of the event editor, a colour button and the "show the
// name on the axis" tick). Each change is handed to the caller at once, which makes it one
// undo step; a change the caller refuses leaves the list as it was.
#pragma once

#include "common/Colour.h"
#include "storage/Era.h"
#include "time/TimeTypes.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TDateEntry;
class TMajorNumberBox;
class TMinorNumberBox;

class TdlgEra : public QDialog {
    Q_OBJECT
public:
    TdlgEra(const TEra& era, TUnitSystem units, QWidget* parent = nullptr);

    // The era as entered, or the warning that refuses it (shown by accept, which then stays).
    std::optional<TEra> Entered(QString& problem) const;
    void accept() override;

    QLineEdit* edtName;
    TDateEntry* dtpStart = nullptr;
    TDateEntry* dtpEnd = nullptr;
    TMajorNumberBox* edtStartMajor = nullptr;
    TMinorNumberBox* edtStartMinor = nullptr;
    TMajorNumberBox* edtEndMajor = nullptr;
    TMinorNumberBox* edtEndMinor = nullptr;
    QPushButton* btnColour;
    QCheckBox* chkNameOnAxis;

private:
    void ChooseColour();
    void ShowColour();

    TUnitSystem m_units;
    TColor m_colour;
};

class TfrmEras : public QDialog {
    Q_OBJECT
public:
    // Makes `eras` the timeline's eras as one undo step named `caption`; the text that refused
    // them, or nothing.
    using TApply = std::function<std::optional<QString>(const TEraList& eras, const QString& caption)>;

    TfrmEras(const TEraList& eras, TUnitSystem units, TApply apply, QWidget* parent = nullptr);

    const TEraList& Eras() const { return m_eras; }
    void Add();
    void Edit();
    void Delete();

    QListWidget* lstEras;
    QPushButton* btnAdd;
    QPushButton* btnEdit;
    QPushButton* btnDelete;

private:
    // The era the one-era dialog gives, started from `shown`; nothing when it is cancelled.
    std::optional<TEra> AskEra(const TEra& shown);
    // Hands `eras` to the caller; on success the list shows them and `select` is selected.
    bool Apply(const TEraList& eras, const QString& caption, int select);
    void Refill(int select);
    void SyncButtons();

    TEraList m_eras;
    TUnitSystem m_units;
    TApply m_apply;
};

// The list line of an era: "Name  (start – end)".
QString EraListText(const TEra& era, TUnitSystem units);
