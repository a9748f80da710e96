// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TQtDialogs.h"

#include "app/ApplicationTitle.h"
#include "common/Progress.h"

#include <QCoreApplication>
#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>

namespace {
// Windows line ends become single newlines before the text reaches the dialog's label.
QString ForDisplay(const QString& text) {
    return QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QMessageBox::Icon IconOf(TMsgKind kind) {
    switch (kind) {
    case TMsgKind::Information:
        return QMessageBox::Information;
    case TMsgKind::Warning:
        return QMessageBox::Warning;
    case TMsgKind::Error:
        return QMessageBox::Critical;
    case TMsgKind::Confirmation:
        return QMessageBox::Question;
    case TMsgKind::Plain:
        return QMessageBox::NoIcon;
    }
    // Reached only for a value outside the listed kinds.
    return QMessageBox::NoIcon;
}

// Message boxes without a caption of their own carry the kind's caption, or the title.
QString CaptionOf(TMsgKind kind, const QString& caption) {
    if (!caption.isEmpty())
        return caption;
    switch (kind) {
    case TMsgKind::Information:
        return QCoreApplication::translate("TQtDialogs", "Information");
    case TMsgKind::Warning:
        return QCoreApplication::translate("TQtDialogs", "Warning");
    case TMsgKind::Error:
        return QCoreApplication::translate("TQtDialogs", "Error");
    case TMsgKind::Confirmation:
        return QCoreApplication::translate("TQtDialogs", "Confirm");
    case TMsgKind::Plain:
        break;
    }
    // Plain messages, and any value outside the switch, fall through to the program's title.
    return ApplicationTitle();
}
} // namespace

// Called for every dialog. Only a visible active window becomes the parent; otherwise the fallback
// given at construction is used, and it may be nullptr.
QWidget* TQtDialogs::Parent() const {
    // A dialog waits for the user: the "Please Wait..." window does not stay up behind it.
    Progress().HideProgress();
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    return m_fallback;
}

void TQtDialogs::ShowMessage(TMsgKind kind, const QString& text, const QString& caption) {
    // Offers only OK and returns when the box closes.
    QMessageBox box(IconOf(kind), CaptionOf(kind, caption), ForDisplay(text), QMessageBox::Ok, Parent());
    box.exec();
}

TMsgButton TQtDialogs::Ask(TMsgKind kind, const QString& text, TMsgButtons buttons, const QString& caption) {
    // The box starts with no buttons. Each requested flag adds its standard button in the table's
    // order: Yes, No, Ok, Cancel.
    QMessageBox box(IconOf(kind), CaptionOf(kind, caption), ForDisplay(text), QMessageBox::NoButton, Parent());
    const std::pair<TMsgButton, QMessageBox::StandardButton> map[] = {{TMsgButton::Yes, QMessageBox::Yes},
                                                                      {TMsgButton::No, QMessageBox::No},
                                                                      {TMsgButton::Ok, QMessageBox::Ok},
                                                                      {TMsgButton::Cancel, QMessageBox::Cancel}};
    for (const auto& [ours, qt] : map)
        if (buttons.testFlag(ours))
            box.addButton(qt);
    // Escape counts as Cancel only when Cancel was offered.
    if (buttons.testFlag(TMsgButton::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    // exec returns the code of the standard button pressed, which is mapped back through the same
    // table. Any other result, such as a box closed without a matching button, is reported as
    // Cancel.
    const int result = box.exec();
    for (const auto& [ours, qt] : map)
        if (result == qt)
            return ours;
    return TMsgButton::Cancel;
}

// With no title given, the dialog is called "Save As" or "Open". Saving allows a new file name;
// opening accepts only a file that exists.
std::optional<QString> TQtDialogs::RunFileDialog(const TFileDialogOptions& options, bool save) {
    QFileDialog dialog(Parent(), options.Title.isEmpty() ? (save ? QCoreApplication::translate("TQtDialogs", "Save As") : QCoreApplication::translate("TQtDialogs", "Open"))
                                                         : options.Title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(FilterToNameFilters(options.Filter));
    if (!options.DefaultExt.isEmpty()) {
        dialog.setDefaultSuffix(options.DefaultExt);
        // A name typed without extension takes that of the file type chosen, when the type
        // has exactly one ("TimelineJS (*.json)").
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            // Example: "TimelineJS (*.json)" matches and sets the suffix json. "Pictures (*.jpg
            // *.png)" does not match, so the earlier suffix stays.
            static const QRegularExpression one(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
            if (const QRegularExpressionMatch m = one.match(filter); m.hasMatch())
                dialog.setDefaultSuffix(m.captured(1));
        });
    }
    if (!options.InitialFolder.isEmpty())
        dialog.setDirectory(options.InitialFolder);
    if (!options.FileName.isEmpty())
        dialog.selectFile(options.FileName);
    // The option is the inverse of OverwritePrompt: the dialog asks before overwriting unless the
    // caller turned prompting off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.OverwritePrompt);
    // Cancel, or an accept with no file, gives nullopt; otherwise the first chosen path is
    // returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> TQtDialogs::OpenFileName(const TFileDialogOptions& options) {
    return RunFileDialog(options, false);
}

std::optional<QString> TQtDialogs::SaveFileName(const TFileDialogOptions& options) {
    return RunFileDialog(options, true);
}

std::optional<QString> TQtDialogs::InputText(const QString& caption, const QString& prompt, const QString& initial) {
    return RunInput(caption, prompt, initial, QLineEdit::Normal);
}

// The password box starts empty and hides the characters typed.
std::optional<QString> TQtDialogs::InputPassword(const QString& caption, const QString& prompt) {
    return RunInput(caption, prompt, QString(), QLineEdit::Password);
}

// Shared by the text and password boxes, which differ only in echo mode and starting text. Cancel
// gives nullopt, so an empty answer stays distinct from no answer.
std::optional<QString> TQtDialogs::RunInput(const QString& caption, const QString& prompt, const QString& initial,
                                            QLineEdit::EchoMode echo) {
    QInputDialog box(Parent());
    box.setWindowTitle(caption);
    box.setLabelText(ForDisplay(prompt));
    box.setTextEchoMode(echo);
    box.setTextValue(initial);
    // The box's layout sets its least size from its controls: the text box is made wide enough.
    if (auto* edit = box.findChild<QLineEdit*>())
        edit->setMinimumWidth(InputBoxWidth(caption, box.fontMetrics()) - 2 * box.style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

// Example: a caption 200 pixels wide gives 200 * 3 / 2 + 160 = 460. One 80 pixels wide gives 280,
// which is raised to the floor of 320.
int TQtDialogs::InputBoxWidth(const QString& caption, const QFontMetrics& metrics) {
    // The window's title bar holds the caption beside its icon and buttons, in a font that is
    // often larger and bolder than the dialog's: room for both, so the caption is not cut.
    return std::max(320, metrics.horizontalAdvance(caption) * 3 / 2 + 160);
}
