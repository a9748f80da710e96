// SPDX-License-Identifier: GPL-3.0-or-later
// "Label Style": what the label beside each event shows, chosen from four examples.
#pragma once

#include <QDialog>

#include <optional>

class QRadioButton;

class TdlgLabelStyle : public QDialog {
    Q_OBJECT
public:
    explicit TdlgLabelStyle(QWidget* parent = nullptr);

    // Dates below (two lines), dates left, dates right, no dates.
    static inline const QString DatesBelow = QStringLiteral("%0:s\r\n%1:s");
    static inline const QString DatesLeft = QStringLiteral("%1:s %0:s");
    static inline const QString DatesRight = QStringLiteral("%0:s %1:s");
    static inline const QString NoDates = QStringLiteral("%0:s");

    // Checks the button whose format equals `format`; none for any other text.
    void SetLabelFmt(const QString& format);
    // The checked button's format; dates below when none is checked.
    QString LabelFmt() const;

    QRadioButton* rbBelow;
    QRadioButton* rbLeft;
    QRadioButton* rbRight;
    QRadioButton* rbNoDates;
};

// Runs the dialog on `format`: the new format after OK, nothing after Cancel.
std::optional<QString> RunLabelStyleDialog(const QString& format, QWidget* parent);
