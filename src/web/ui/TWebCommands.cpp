// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/ui/TWebCommands.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/ui/TModalRunner.h"
#include "storage/PrivateFolders.h"
#include "web/NetshelfPublish.h"
#include "web/ui/TfrmNetshelf.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageWriter>

namespace {
// Shows the wait cursor for the object's lifetime. The destructor restores it on every exit,
// including a throw.
class TWaitCursor {
public:
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

void SaveJpeg(const QImage& image, const QString& path) {
    QImageWriter writer(path, "jpg");
    // A null picture counts as a failure, the same as a write error.
    if (image.isNull() || !writer.write(image))
        throw EVzError(QCoreApplication::translate("TWebCommands", "Could not write \"%1\".").arg(path));
}
} // namespace

TWebCommands::TWebCommands(QWidget* window) : QObject(window), m_window(window) {}

bool TWebCommands::PublishToWeb() {
    const TNetshelfConfig config = Config();
    if (config.BaseAddress.isEmpty()) {
        Dialogs().ShowMessage(TMsgKind::Information, NoBaseAddressText(), {});
        return false;
    }
    const std::optional<QString> code =
        Dialogs().InputText(SecureAreaCaption(), CodePrompt(), QString());
    if (!code)
        return false;
    // Both sides are upper-cased, so letter case is ignored, e.g. "netshelf" matches "NETSHELF".
    if (code->toUpper() != config.AdminCode.toUpper()) {
        Dialogs().ShowMessage(TMsgKind::Error, AccessDeniedText(), SecureAreaCaption());
        return false;
    }
    TfrmNetshelf signIn(m_window);
    if (TModalRunner::Run(signIn) != QDialog::Accepted)
        return false;
    // PictureFolder is left empty here and set once the private folder exists inside the try
    // block.
    TPublishRequest request{signIn.UserName(), signIn.Password(), TimelineKey(), ViewNames(), {}};

    SetMessage(tr("Wait..."));
    // The timeline is saved before any picture is taken or anything is sent. A failed save clears
    // the "Wait..." message and returns false with no view shown.
    if (!SaveTimeline()) {
        SetMessage(QString());
        return false;
    }
    QString result;
    try {
        TWaitCursor wait;
        const TScopedPrivateFolder pictures;
        request.PictureFolder = pictures.Path();
        for (const QString& view : request.ViewNames) {
            ShowView(view);
            SaveJpeg(TakePicture(), pictures.Path() + ViewPictureFileName(view));
        }
        // Publishing runs while `pictures` is still in scope, so the folder still holds the JPEGs
        // the uploads read.
        result = PublishToNetshelf(config, request);
    } catch (...) {
        SetMessage(QString());
        throw;
    }
    SetMessage(tr("Done."));
    Dialogs().ShowMessage(TMsgKind::Information, result, QStringLiteral("Netshelf"));
    return true;
}
