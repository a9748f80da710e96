// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ui/TLinkRow.h"

#include "editing/LinkRules.h"

#include <QDesktopServices>
#include <QLabel>
#include <QResizeEvent>
#include <QUrl>

TLinkRow::TLinkRow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnlLinks"));
}

std::function<void(const QString&)>& TLinkRow::Opener() {
    // A function-local static, so a replacement assigned through the returned reference is used by
    // every later click.
    static std::function<void(const QString&)> opener = [](const QString& address) {
        QDesktopServices::openUrl(QUrl(address));
    };
    return opener;
}

void TLinkRow::SetLinks(const QString& linksText) {
    // Only labels made here are deleted; the list is cleared before the new links are built.
    for (QLabel* label : m_labels)
        delete label;
    m_labels.clear();
    m_links.LoadFromText(linksText);
    for (const TLink& link : m_links.Links()) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lnkLink"));
        label->setTextFormat(Qt::RichText);
        label->setText(QStringLiteral("<a href=\"#\" style=\"color:#0000ff; text-decoration:underline;\">%1</a>")
                           .arg(link.Name.toHtmlEscaped()));
        label->setCursor(Qt::PointingHandCursor);
        label->setToolTip(link.Address);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        const QString address = link.Address;
        // The address is captured by value, since m_links is reloaded on the next SetLinks.
        connect(label, &QLabel::linkActivated, this, [address] { Opener()(address); });
        label->adjustSize();
        label->show();
        m_labels.push_back(label);
    }
    Relayout(width());
}

void TLinkRow::Relayout(int areaWidth) {
    std::vector<QSize> sizes;
    for (QLabel* label : m_labels)
        sizes.push_back(label->sizeHint());
    // LayoutLinkRow places the labels' size hints within the width. The row's height is one past
    // the lowest rectangle's bottom, or 0 with no links.
    const std::vector<QRect> rects = LayoutLinkRow(sizes, areaWidth);
    int height = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        m_labels[i]->setGeometry(rects[i]);
        height = std::max(height, rects[i].bottom() + 1);
    }
    m_width = areaWidth;
    // updateGeometry only when the height changes, so the scroll area reads the new sizeHint.
    if (height != m_height) {
        m_height = height;
        updateGeometry();
    }
}

QSize TLinkRow::sizeHint() const {
    return {200, m_height};
}

void TLinkRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only a change of width relays the labels; the height change that Relayout causes does not
    // start another pass.
    if (event->size().width() != m_width)
        Relayout(event->size().width());
}
