// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TRibbon.h"

#include "app/ui/TRibbonIcons.h"

#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
// A check box or radio button that shows its command and runs it when clicked.
void BindToAction(QAbstractButton* button, QAction* action) {
    // Copies the command's caption, hint, enabled state and tick onto the button. It runs once now
    // and again on every change or toggle of the command.
    auto sync = [button, action] {
        button->setText(action->text());
        button->setToolTip(action->toolTip());
        button->setEnabled(action->isEnabled());
        button->setChecked(action->isChecked());
    };
    sync();
    QObject::connect(action, &QAction::changed, button, sync);
    QObject::connect(action, &QAction::toggled, button, sync);
    // The command flips its own tick; the button only passes the click on.
    QObject::connect(button, &QAbstractButton::clicked, action, [button, action] {
        button->setChecked(action->isChecked());
        action->trigger();
    });
}

constexpr int kIconSize = 32;
constexpr int kMaxLineWidth = 100; // pixels of caption on one line before it is split

// `caption` split at the blank nearest its middle when it is wider than a button's line.
QString TwoLineCaption(const QString& caption, const QFontMetrics& metrics) {
    // Captions already split, or no wider than kMaxLineWidth, are kept. Example: "Import Pictures"
    // (15 characters, middle 7) is wider than 100 pixels, so it splits at the blank at 6 into
    // "Import" and "Pictures".
    if (caption.contains(QLatin1Char('\n')) || metrics.horizontalAdvance(caption) <= kMaxLineWidth)
        return caption;
    int best = -1;
    // On equal distances the first blank found stays, since only a strictly nearer one replaces
    // it.
    for (int i = 0; i < caption.size(); ++i)
        if (caption[i] == QLatin1Char(' ') && (best < 0 || std::abs(i - caption.size() / 2) < std::abs(best - caption.size() / 2)))
            best = i;
    // A caption with no blank, or whose nearest blank is its first character, stays whole.
    if (best <= 0)
        return caption;
    return caption.left(best) + QLatin1Char('\n') + caption.mid(best + 1);
}
} // namespace

// One scroll area is added per tab in TRibbonTab order, so each tab's index equals its enum value;
// Page relies on this.
TRibbon::TRibbon(TActionRegistry& actions, QWidget* parent) : QTabWidget(parent), m_actions(actions) {
    setObjectName(QStringLiteral("Ribbon"));
    setDocumentMode(true);
    setUsesScrollButtons(false);
    // Each page scrolls sideways in a narrow window instead of squeezing its captions.
    std::vector<QScrollArea*> scrollers;
    for (int t = 0; t < int(TRibbonTab::Count); ++t) {
        auto* scroller = new QScrollArea(this);
        scroller->setObjectName(QStringLiteral("RibbonScroller"));
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setFocusPolicy(Qt::NoFocus);
        // widgetResizable lets the page fill the area's width. The page's minimum width, set
        // below, makes the area scroll rather than shrink the page.
        scroller->setWidgetResizable(true);
        scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scroller->setWidget(BuildPage(TRibbonTab(t)));
        scrollers.push_back(scroller);
        addTab(scroller, TActionRegistry::TabCaption(TRibbonTab(t)));
    }
    // popupMode 2 is InstantPopup: those buttons get padding at the bottom for the menu arrow,
    // which is placed at bottom centre.
    setStyleSheet(QStringLiteral(
        "QTabWidget#Ribbon::pane { border: none; border-bottom: 1px solid #c5cbd3; background: #f7f8fa; }"
        "QTabWidget#Ribbon > QTabBar::tab { padding: 5px 14px; margin-right: 1px; color: #2b3440;"
        "  background: transparent; border: 1px solid transparent; border-bottom: none; }"
        "QTabWidget#Ribbon > QTabBar::tab:selected { background: #f7f8fa; border-color: #c5cbd3;"
        "  border-top-left-radius: 3px; border-top-right-radius: 3px; color: #1f4e8c; }"
        "QTabWidget#Ribbon > QTabBar::tab:hover:!selected { background: #e8ecf1; }"
        "QWidget#RibbonPage { background: #f7f8fa; }"
        "QScrollArea#RibbonScroller, QScrollArea#RibbonScroller > QWidget { background: #f7f8fa; }"
        "QWidget#RibbonPage QToolButton { border: 1px solid transparent; border-radius: 3px; padding: 2px 4px;"
        "  color: #222; }"
        "QWidget#RibbonPage QToolButton:hover { background: #dde8f6; border-color: #a9c2e4; }"
        "QWidget#RibbonPage QToolButton:pressed { background: #c6daf2; }"
        "QWidget#RibbonPage QToolButton:disabled { color: #9aa0a8; }"
        "QWidget#RibbonPage QToolButton[popupMode=\"2\"] { padding-bottom: 12px; }"
        "QWidget#RibbonPage QToolButton::menu-indicator { subcontrol-origin: padding; subcontrol-position: bottom center; }"));
    // Measured with the style sheet in force: the two-line caption of a drop-down button and
    // the room of its arrow fit.
    ensurePolished();
    int pageHeight = 0;
    for (QScrollArea* scroller : scrollers) {
        QWidget* page = scroller->widget();
        page->ensurePolished();
        // Each button is held at its styled size hint, and each page at its own, so the layout
        // never narrows them.
        for (QToolButton* button : page->findChildren<QToolButton*>()) {
            button->ensurePolished();
            button->setMinimumWidth(button->sizeHint().width());
        }
        page->setMinimumWidth(page->sizeHint().width());
        pageHeight = std::max(pageHeight, page->sizeHint().height());
    }
    // The height is the tab bar plus the tallest page plus one horizontal scroll bar, so a page
    // whose scroll bar appears is not cut off. The height is fixed, so the ribbon does not grow or
    // shrink with the window.
    const int scrollBar = scrollers.front()->horizontalScrollBar()->sizeHint().height();
    setFixedHeight(tabBar()->sizeHint().height() + pageHeight + scrollBar);
}

QToolButton* TRibbon::MakeToolButton(const TCommandDef& def, QWidget* parent) {
    QAction* action = m_actions.Action(def.Id);
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("btn_") + QLatin1String(def.Name));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setAutoRaise(true);
    button->setMinimumWidth(64);
    // The picture is set on the command itself, so menus and other widgets showing that command
    // get the same icon.
    action->setIcon(TRibbonIcons::Icon(def.Id, kIconSize));
    // A drop-down button lists, in table order, every command whose Parent is this one. It has no
    // default action, so a click only opens the menu, and the button copies the command's caption,
    // icon, hint and enabled state by hand.
    if (def.Flags & cmd::Menu) {
        auto* menu = new QMenu(button);
        for (const TCommandDef& item : TActionRegistry::Commands())
            if (item.Parent == def.Id)
                menu->addAction(m_actions.Action(item.Id));
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        auto sync = [button, action] {
            button->setText(action->iconText());
            button->setIcon(action->icon());
            button->setToolTip(action->toolTip());
            button->setEnabled(action->isEnabled());
        };
        sync();
        connect(action, &QAction::changed, button, sync);
    } else {
        button->setDefaultAction(action);
        // A long caption goes on two lines, as the drop-down buttons' do, so a tab's buttons
        // keep their whole captions in the window's width.
        const QString wrapped = TwoLineCaption(action->iconText(), button->fontMetrics());
        // The split caption is written onto the command, from which the button takes it; an
        // unchanged caption is not written again.
        if (wrapped != action->iconText())
            action->setIconText(wrapped);
    }
    return button;
}

QWidget* TRibbon::BuildPage(TRibbonTab tab) {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("RibbonPage"));
    page->setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(2);

    QVBoxLayout* column = nullptr; // the current column of small check boxes and radio buttons
    int inColumn = 0;
    // Closes the current column: the stretch keeps its toggles at the top, and the next toggle
    // starts a new column.
    auto endColumn = [&] {
        if (column)
            column->addStretch(1);
        column = nullptr;
        inColumn = 0;
    };
    for (const TCommandDef& def : TActionRegistry::Commands()) {
        // Only the tab's top-level commands are placed here; those with a Parent appear inside
        // their parent's drop-down menu.
        if (def.Tab != tab || def.Parent != TCommandId::Count)
            continue;
        // Page-menu commands get no button. They go into the tab's right-click menu, which is made
        // with the first such command and pops up where the page was clicked.
        if (def.Flags & cmd::PageMenu) {
            QMenu*& menu = m_pageMenus[std::size_t(tab)];
            if (!menu) {
                menu = new QMenu(page);
                page->setContextMenuPolicy(Qt::CustomContextMenu);
                connect(page, &QWidget::customContextMenuRequested, menu,
                        [menu, page](const QPoint& at) { menu->popup(page->mapToGlobal(at)); });
            }
            menu->addAction(m_actions.Action(def.Id));
            continue;
        }
        // Check-box commands and those of radio group 34 become small toggles. A toggle with any
        // radio group is a radio button; the rest are check boxes.
        const bool small = (def.Flags & cmd::CheckBox) || def.RadioGroup == 34;
        QAbstractButton* button = nullptr;
        if (small) {
            QAbstractButton* toggle = def.RadioGroup ? static_cast<QAbstractButton*>(new QRadioButton(page))
                                                     : static_cast<QAbstractButton*>(new QCheckBox(page));
            toggle->setObjectName(QStringLiteral("chk_") + QLatin1String(def.Name));
            if (auto* radio = qobject_cast<QRadioButton*>(toggle))
                radio->setAutoExclusive(false); // the command's radio group decides
            BindToAction(toggle, m_actions.Action(def.Id));
            // Toggles stack in columns of at most three; a fourth starts a new column to the
            // right.
            if (!column || inColumn == 3) {
                endColumn();
                column = new QVBoxLayout;
                column->setContentsMargins(8, 6, 8, 0);
                column->setSpacing(6);
                row->addLayout(column);
            }
            column->addWidget(toggle);
            ++inColumn;
            button = toggle;
        } else {
            // A tool button ends any open column, so toggles on either side of it sit in separate
            // columns.
            endColumn();
            button = MakeToolButton(def, page);
            row->addWidget(button, 0, Qt::AlignTop);
        }
        // Hidden commands still get a button, recorded below like the others.
        if (def.Flags & cmd::Hidden)
            button->hide();
        m_buttons[std::size_t(def.Id)] = button;
    }
    endColumn();
    row->addStretch(1);
    return page;
}

// Entries stay nullptr for commands with no button on any page, including page-menu and drop-down
// items.
QAbstractButton* TRibbon::Button(TCommandId id) const {
    return m_buttons[std::size_t(id)];
}

// Returns the scroll area holding the tab's page, at the index equal to the tab's value.
QWidget* TRibbon::Page(TRibbonTab tab) const {
    return widget(int(tab));
}

QMenu* TRibbon::PageMenu(TRibbonTab tab) const {
    return m_pageMenus[std::size_t(tab)];
}
