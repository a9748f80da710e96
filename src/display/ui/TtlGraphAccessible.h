// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers see of the drawing surface: a list whose items are the events in time
// order (each with its name and its date text), followed by the surface's child widgets. The
// item the keyboard is on has the focus.
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class TtlGraphWidget;

// Registers the interface for every TtlGraphWidget (once per process).
void InstallTtlGraphAccessible();

class TtlGraphAccessible : public QAccessibleWidget {
public:
    explicit TtlGraphAccessible(TtlGraphWidget* surface);
    ~TtlGraphAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    TtlGraphWidget* Surface() const;
    // The item of the event with `id` (made once and kept while the surface lives).
    QAccessibleInterface* ItemOf(int id) const;

private:
    mutable QHash<int, QAccessible::Id> m_items;
};
