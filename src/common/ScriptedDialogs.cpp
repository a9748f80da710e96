// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ScriptedDialogs.h"

QStringList TScriptedDialogs::ShownTexts() const {
    QStringList texts;
    for (const TShown& s : m_shown)
        texts << s.Text;
    return texts;
}

// Questions are cleared together with messages, but the recorded file dialogs are kept.
void TScriptedDialogs::ClearShown() {
    m_shown.clear();
    m_questions.clear();
}

void TScriptedDialogs::ShowMessage(TMsgKind kind, const QString& text, const QString& caption) {
    m_shown.push_back({kind, text, caption, false});
    if (m_echo)
        m_echo(m_shown.back());
}

TMsgButton TScriptedDialogs::Ask(TMsgKind kind, const QString& text, TMsgButtons buttons,
                                 const QString& caption) {
    // Every question is recorded and echoed before it is answered, whether or not an answer is
    // queued.
    m_questions.push_back({kind, text, caption, false});
    if (m_echo)
        m_echo(m_questions.back());
    // The answer comes from the first queued answer, then the default answer, then the first
    // offered of Yes, Ok, No and Cancel. With No|Cancel offered and nothing set, the answer is No.
    if (!m_answers.empty()) {
        const TMsgButton answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    if (m_defaultAnswer)
        return *m_defaultAnswer;
    for (TMsgButton b : {TMsgButton::Yes, TMsgButton::Ok, TMsgButton::No, TMsgButton::Cancel})
        if (buttons.testFlag(b))
            return b;
    return TMsgButton::Cancel;
}

// An empty queue and a queued cancel both give nullopt, which is how a dialog reports Cancel.
std::optional<QString> TScriptedDialogs::Take(std::deque<TQueued>& queue) {
    if (queue.empty())
        return std::nullopt;
    const TQueued next = queue.front();
    queue.pop_front();
    if (next.Cancel)
        return std::nullopt;
    return next.Text;
}

std::optional<QString> TScriptedDialogs::OpenFileName(const TFileDialogOptions& options) {
    m_fileDialogs.push_back(options);
    return Take(m_fileNames);
}

// Save dialogs take names from the same queue as Open dialogs and are recorded in the same list.
std::optional<QString> TScriptedDialogs::SaveFileName(const TFileDialogOptions& options) {
    return OpenFileName(options);
}

// The initial text is ignored, and the prompt is recorded as a Plain question without calling the
// echo.
std::optional<QString> TScriptedDialogs::InputText(const QString& caption, const QString& prompt,
                                                   const QString&) {
    m_questions.push_back({TMsgKind::Plain, prompt, caption, false});
    return Take(m_inputs);
}

std::optional<QString> TScriptedDialogs::InputPassword(const QString& caption, const QString& prompt) {
    // Recorded with Password set, and answered from the same queue as InputText.
    m_questions.push_back({TMsgKind::Plain, prompt, caption, true});
    return Take(m_inputs);
}
