// SPDX-License-Identifier: GPL-3.0-or-later
// The preview of a group in the groups dialog: its bar, as thick as the group's bar width, in
// its colour with the timeline's outline, and the group's name (the word "Name" while it has
// none) in the group's label font 5 pixels right of the bar.
#pragma once

#include "editing/TGroupsEditor.h"

#include <QWidget>

class TGroupBarPreview : public QWidget {
    Q_OBJECT
public:
    explicit TGroupBarPreview(QWidget* parent = nullptr);

    void SetPreview(const TGroupPreview& preview);
    const TGroupPreview& Preview() const { return m_preview; }
    void SetLabelText(const QString& name);
    const QString& LabelText() const { return m_label; }
    // The rectangles of the bar and of the label, in widget pixels.
    QRect BarRect() const;
    QRect LabelRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TGroupPreview m_preview;
    QString m_label = tr("Name");
};
