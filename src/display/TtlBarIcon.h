// SPDX-License-Identifier: GPL-3.0-or-later
// The icon of an event: its group's picture in a 34 × 34 box, drawn unscaled from the top-left
// corner. A point event with an icon shows it instead of its bar.
#pragma once

#include "display/TtlItem.h"

#include <QImage>

#include <memory>

class TtlBarIcon : public TtlItem {
public:
    static constexpr int Size = 34;

    explicit TtlBarIcon(TtlEvent& owner);

    const QImage& Picture() const;
    // The group's picture, shared by the events of the group.
    void SetPicture(std::shared_ptr<const QImage> picture) { m_picture = std::move(picture); }
    bool HasPicture() const { return m_picture != nullptr; }

    void Position(bool recomputeExtent);
    void UpdateVisibility();

    void Paint(QPainter& painter) const override;

private:
    std::shared_ptr<const QImage> m_picture; // null without a picture
};
