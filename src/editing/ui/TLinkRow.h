// SPDX-License-Identifier: GPL-3.0-or-later
// The row of links on an event page: one blue, underlined label per link with the hand cursor
// and the address as its hint, wrapped within the area's width; a click opens the address with
// the desktop.
#pragma once

#include "storage/TLinksList.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;

class TLinkRow : public QWidget {
    Q_OBJECT
public:
    explicit TLinkRow(QWidget* parent = nullptr);

    // Frees the labels of the previous event and shows the links of `linksText`.
    void SetLinks(const QString& linksText);
    const std::vector<QLabel*>& Labels() const { return m_labels; }
    // Places the labels for an area `areaWidth` pixels wide and takes their height.
    void Relayout(int areaWidth);

    // Opens an address; QDesktopServices::openUrl unless replaced (tests).
    static std::function<void(const QString& address)>& Opener();

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TLinksList m_links;
    std::vector<QLabel*> m_labels;
    int m_height = 0;
    int m_width = -1;
};
