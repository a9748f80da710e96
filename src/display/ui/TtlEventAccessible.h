// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers see of one event on the surface: a list item named after the event, with
// its date text as description, its rectangle on the screen, and the actions of the keyboard
// (open as a click does, show the event's menu, take the focus). It refers to the event by ID, so
// it stays valid across rebuilds of the display while the event is shown.
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class TtlEvent;
class TtlGraphWidget;

class TtlEventAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TtlEventAccessible(TtlGraphWidget* surface, int id);

    int ID() const { return m_id; }
    TtlEvent* Event() const;

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPointer<TtlGraphWidget> m_surface;
    int m_id;
};
