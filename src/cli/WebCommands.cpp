// SPDX-License-Identifier: GPL-3.0-or-later
// publish: the timeline saved, a "Save Image" picture of each view at a client size of
// 1600 x 1000, and the timeline and its views published to Netshelf; prints the result text.
#include "app/TSearchFlow.h"
#include "app/TimelineDocument.h"
#include "cli/CliCommand.h"
#include "common/Errors.h"
#include "display/TTimeLine.h"
#include "display/TtlRender.h"
#include "exchange/PictureFile.h"
#include "exchange/PictureRules.h"
#include "storage/IO.h"
#include "storage/PrivateFolders.h"
#include "web/NetshelfPublish.h"
#include "web/TNetshelfConfig.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

namespace {
// The first line of the password file; the file is at most 4 KB.
QString ReadPasswordFile(const QString& path) {
    // Opening comes before the size check, so a missing or unreadable file is reported as
    // unreadable rather than too large; a file of exactly 4096 bytes is still accepted.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TCliRefused{QStringLiteral("Could not read \"%1\".").arg(path)};
    if (file.size() > 4096)
        throw TCliRefused{QStringLiteral("\"%1\" is too large for a password file.").arg(path)};
    const QByteArray bytes = file.readAll();
    QString line = QString::fromUtf8(bytes);
    // Only the text before the first newline is kept, and a trailing carriage return is then
    // dropped, so the bytes "secret\r\nmore" give "secret"; an empty file gives an empty password.
    const qsizetype end = line.indexOf(QLatin1Char('\n'));
    if (end >= 0)
        line.truncate(end);
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

int RunPublish(const TCliArgs& args) {
    // Every check below runs before the timeline is opened, so a refused option, a missing base
    // address or a wrong code leaves the file unopened and unsaved.
    args.AllowOnly({QStringLiteral("code"), QStringLiteral("user"), QStringLiteral("password-file"),
                    QStringLiteral("config")});
    if (args.Positional().size() != 1)
        throw TCliUsageError{QStringLiteral("Give the timeline file.")};
    const auto code = args.Option(QStringLiteral("code"));
    const auto user = args.Option(QStringLiteral("user"));
    const auto passwordFile = args.Option(QStringLiteral("password-file"));
    if (!code || !user || !passwordFile)
        throw TCliUsageError{QStringLiteral("Give --code, --user and --password-file.")};
    // The settings file is the one named by --config when given, otherwise the default settings
    // path.
    const TNetshelfConfig config =
        ReadNetshelfConfig(args.Option(QStringLiteral("config")).value_or(DefaultSettingsPath()));
    if (config.BaseAddress.isEmpty())
        throw TCliRefused{NoBaseAddressText()};
    // Letter case is ignored on both sides, so a typed "ab12" matches a stored "AB12".
    if (code->toUpper() != config.AdminCode.toUpper())
        throw TCliRefused{QStringLiteral("Incorrect code. Access denied.")};
    const QString password = ReadPasswordFile(*passwordFile);

    // The path is made absolute before opening; only its file name part goes into the publish
    // request.
    const QString path = QFileInfo(args.Positional()[0]).absoluteFilePath();
    TTimelineDocument doc;
    TCliSession session(doc);
    CliOpen(doc, path, true);
    // The timeline is saved before any view is shown or pictured.
    CliSave(doc);

    TTimeLine& timeline = doc.Timeline();
    // A fixed client size gives every view's picture the same 1600 x 1000 client area, independent
    // of any window.
    timeline.SetClientSize(QSize(1600, 1000));
    TSearchFlow& flow = doc.SearchFlow();
    // The views list is filled before ViewNames reads it.
    flow.FillViewsList();
    const QStringList views = flow.ViewNames();
    // The scoped folder lives until the function returns, so the pictures are still there when the
    // request that carries its path is published.
    const TScopedPrivateFolder pictures;
    for (const QString& view : views) {
        // Each view is shown before its area is measured and painted, because the area and the
        // painting read the timeline as that view leaves it.
        flow.ShowView(view);
        const QRect area = TimelinePictureArea(timeline);
        SavePicture(pictures.Path() + ViewPictureFileName(view), area.size(),
                    [&](QPainter& painter) { PaintSurfaceArea(timeline, painter, area); });
    }
    const TPublishRequest request{*user, password, QFileInfo(path).fileName(), views,
                                  pictures.Path()};
    const QString result = PublishToNetshelf(config, request);
    // The result is split only on CRLF pairs; a line ended by a bare LF stays in one printed
    // piece.
    for (const QString& line : result.split(QStringLiteral("\r\n")))
        CliOut(line);
    // Failures leave through the thrown errors above, so reaching here always reports success.
    return 0;
}
} // namespace

void RegisterWebCommands(TCliRegistry& registry) {
    // The command has an empty flags list, so each of its options takes a value.
    registry.push_back({QStringLiteral("publish"),
                        QStringLiteral("publish FILE.tml --code CODE --user NAME "
                                       "--password-file FILE [--config FILE]"),
                        {},
                        &RunPublish});
}
