// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the program's windows and dialogs for a person to look at, written offscreen with a
// private home, in English (United Kingdom). scripts/gallery.sh runs it.
//   vz_gallery [--language de|fr] OUT_FOLDER [SCENE...]   all scenes, or the ones named; the
//                                                         texts in German or French
//   vz_gallery --list                  the scenes
// Prints every picture it writes; ends with status 1 when a scene failed, 2 on a bad argument.
#include "Scenes.h"
#include "app/AppLanguage.h"
#include "TGallery.h"
#include "support/PrivateUserFolders.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace {
TScenes AllScenes() {
    TScenes all;
    for (TScenes part : {WindowScenes(), DialogScenes(), EditingScenes()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The headless platform says for each window that it cannot raise it or pass on its size hints;
// every other message goes on as Qt would print it.
QtMessageHandler g_qtHandler = nullptr;
void QuietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        g_qtHandler(type, context, text);
}

void Print(FILE* to, const QString& text) {
    std::fprintf(to, "%s\n", text.toLocal8Bit().constData());
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/vz-gallery-XXXXXX"));
    if (!root.isValid()) {
        Print(stderr, QStringLiteral("gallery: no temporary folder: ") + root.errorString());
        return 1;
    }
    vztest::UsePrivateUserFolders(root.path());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    g_qtHandler = qInstallMessageHandler(QuietPlatform);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    QApplication::setApplicationName(QStringLiteral("Vezizivu"));

    const TScenes scenes = AllScenes();
    QStringList args = QApplication::arguments().mid(1);
    if (args.value(0) == QLatin1String("--list")) {
        for (const TScene& scene : scenes)
            Print(stdout, scene.Name.leftJustified(18) + scene.About);
        return 0;
    }
    if (args.value(0) == QLatin1String("--language")) {
        const QString language = args.value(1);
        args = args.mid(2);
        if (language == QLatin1String("en") || !InstallTranslations(language)) {
            Print(stderr, QStringLiteral("gallery: no catalogue for \"%1\"").arg(language));
            return 2;
        }
    }
    if (args.isEmpty() || args.first().startsWith(QLatin1Char('-'))) {
        Print(stderr,
              QStringLiteral("usage: vz_gallery [--language de|fr] OUT_FOLDER [SCENE...]   or   vz_gallery --list"));
        return 2;
    }
    const QString out = QDir(args.takeFirst()).absolutePath();
    for (const QString& name : args) {
        if (std::none_of(scenes.begin(), scenes.end(),
                         [&name](const TScene& s) { return s.Name == name; })) {
            Print(stderr, QStringLiteral("gallery: no scene \"%1\" (vz_gallery --list names them)")
                              .arg(name));
            return 2;
        }
    }
    if (!QDir().mkpath(out)) {
        Print(stderr, QStringLiteral("gallery: %1 could not be made").arg(out));
        return 1;
    }

    QStringList failed;
    for (const TScene& scene : scenes) {
        if (!args.isEmpty() && !args.contains(scene.Name))
            continue;
        TGallery gallery(out, root.path() + QStringLiteral("/scenes/") + scene.Name);
        try {
            scene.Run(gallery);
        } catch (const std::exception& e) {
            failed << scene.Name;
            Print(stderr, QStringLiteral("gallery: %1 failed: %2")
                              .arg(scene.Name, QString::fromUtf8(e.what())));
        }
        for (const QString& path : gallery.Written())
            Print(stdout, path);
    }
    if (!failed.isEmpty()) {
        Print(stderr, QStringLiteral("gallery: %1 of the scenes failed: %2")
                          .arg(failed.size())
                          .arg(failed.join(", ")));
        return 1;
    }
    return 0;
}
