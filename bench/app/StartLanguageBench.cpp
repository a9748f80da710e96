// SPDX-License-Identifier: GPL-3.0-or-later
// What a language costs at start: the program's and Qt's catalogues installed as the program
// does before its first window, and the main window made and shown with them. English (0) loads
// no catalogue; German (1) and French (2) load theirs.
#include "app/AppLanguage.h"
#include "app/ui/TfrmMain.h"
#include "common/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {
const char* const kLanguages[] = {"en", "de", "fr"};

QString Language(const benchmark::State& state) {
    return QLatin1String(kLanguages[state.range(0)]);
}

TScriptedDialogs& Answers() {
    static TScriptedDialogs dialogs;
    static TDialogsScope scope(dialogs);
    dialogs.SetDefaultAnswer(TMsgButton::No);
    return dialogs;
}

// Installing a language takes the one before away first: each round loads both catalogues anew.
void BM_InstallCatalogues(benchmark::State& state) {
    const QString language = Language(state);
    for (auto _ : state) {
        if (!InstallTranslations(language))
            state.SkipWithError("the program's catalogue is missing");
        benchmark::DoNotOptimize(CurrentLanguage());
    }
    InstallTranslations(QStringLiteral("en"));
    state.SetLabel(language.toStdString());
}
BENCHMARK(BM_InstallCatalogues)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The catalogues installed, then the main window made and shown until it has painted: every text
// of the window and its ribbon is looked up in the catalogue.
void BM_StartWithLanguage(benchmark::State& state) {
    const QString language = Language(state);
    Answers();
    for (auto _ : state) {
        if (!InstallTranslations(language))
            state.SkipWithError("the program's catalogue is missing");
        auto window = std::make_unique<TfrmMain>(QStringList{QStringLiteral("vezizivu")});
        window->resize(1180, 720);
        window->show();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        window->grab();
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    InstallTranslations(QStringLiteral("en"));
    state.SetLabel(language.toStdString());
}
BENCHMARK(BM_StartWithLanguage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
} // namespace
