// SPDX-License-Identifier: GPL-3.0-or-later
// The program's questions, messages, file dialogs and input boxes as Qt dialogs.
#pragma once

#include "common/Dialogs.h"

#include <QLineEdit>

class QFontMetrics;
class QWidget;

class TQtDialogs : public TDialogs {
public:
    // Dialogs are centred on the active window, or on `fallbackParent` when none is active.
    explicit TQtDialogs(QWidget* fallbackParent = nullptr) : m_fallback(fallbackParent) {}

    void ShowMessage(TMsgKind kind, const QString& text, const QString& caption) override;
    TMsgButton Ask(TMsgKind kind, const QString& text, TMsgButtons buttons, const QString& caption) override;
    std::optional<QString> OpenFileName(const TFileDialogOptions& options) override;
    std::optional<QString> SaveFileName(const TFileDialogOptions& options) override;
    std::optional<QString> InputText(const QString& caption, const QString& prompt, const QString& initial) override;
    std::optional<QString> InputPassword(const QString& caption, const QString& prompt) override;

    void SetFallbackParent(QWidget* parent) { m_fallback = parent; }

    // The least width of an input box captioned `caption`: its whole caption shows.
    static int InputBoxWidth(const QString& caption, const QFontMetrics& metrics);

private:
    QWidget* Parent() const;
    std::optional<QString> RunFileDialog(const TFileDialogOptions& options, bool save);
    std::optional<QString> RunInput(const QString& caption, const QString& prompt, const QString& initial,
                                    QLineEdit::EchoMode echo);
    QWidget* m_fallback;
};
