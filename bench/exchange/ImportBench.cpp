// Importing 100,000 rows into a new timeline: a CSV with a unique-ID column (first import, then
// the same file again, all updates) and an .xlsx workbook. Each figure includes reading and
// parsing the file; "peak_rss_mb" is the process's peak resident memory so far.
#include "app/TimelineDocument.h"
#include "common/ScriptedDialogs.h"
#include "exchange/ImportEngine.h"
#include "exchange/ImportSource.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <sys/resource.h>
#include <xlsxwriter.h>

namespace {
constexpr int kRows = 100000;
const char* const kGroups[] = {"Politics", "Science", "Art", "Sport", "Economy", "War", "Religion", "Technology", "Music", "Travel"};

struct TSources {
    TSources() {
        folder = QDir::tempPath() + QStringLiteral("/bench-import");
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        csv = folder + QStringLiteral("/events.csv");
        QFile f(csv);
        if (!f.open(QIODevice::WriteOnly))
            std::abort();
        f.write("Name,Description,Start,Finish,Group,UniqueID\r\n");
        for (int i = 0; i < kRows; ++i) {
            const int year = 1000 + i % 1000;
            f.write(QStringLiteral("Event number %1,\"A description of event %1, with some words in it\",%2,%3,%4,K%1\r\n")
                        .arg(i)
                        .arg(year)
                        .arg(i % 3 ? QString::number(year + 5.5) : QString())
                        .arg(QLatin1String(kGroups[i % 10]))
                        .toUtf8());
        }
        f.close();

        xlsx = folder + QStringLiteral("/events.xlsx");
        lxw_workbook_options options = {LXW_TRUE, nullptr, LXW_FALSE};
        lxw_workbook* wb = workbook_new_opt(xlsx.toUtf8().constData(), &options);
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        const char* header[] = {"Name", "Description", "Start", "Finish", "Group", "UniqueID"};
        for (int c = 0; c < 6; ++c)
            worksheet_write_string(ws, 0, lxw_col_t(c), header[c], nullptr);
        for (int i = 0; i < kRows; ++i) {
            const lxw_row_t r = lxw_row_t(i + 1);
            const QByteArray name = QStringLiteral("Event number %1").arg(i).toUtf8();
            const QByteArray key = QStringLiteral("K%1").arg(i).toUtf8();
            worksheet_write_string(ws, r, 0, name.constData(), nullptr);
            worksheet_write_string(ws, r, 1, "A description of the event, with some words in it", nullptr);
            worksheet_write_number(ws, r, 2, 1000 + i % 1000, nullptr);
            if (i % 3)
                worksheet_write_number(ws, r, 3, 1005.5 + i % 1000, nullptr);
            worksheet_write_string(ws, r, 4, kGroups[i % 10], nullptr);
            worksheet_write_string(ws, r, 5, key.constData(), nullptr);
        }
        if (workbook_close(wb) != LXW_NO_ERROR)
            std::abort();
    }
    QString folder, csv, xlsx;
};

TSources& Sources() {
    static TSources sources;
    return sources;
}

TScriptedDialogs& Answers() {
    static TScriptedDialogs dialogs;
    static TDialogsScope scope(dialogs);
    dialogs.SetDefaultAnswer(TMsgButton::No);
    return dialogs;
}

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

TImportReport ImportFile(TTimelineDocument& doc, const QString& path) {
    const TImportSource source = ReadImportSource(path, TDelimitedSettings(), doc.Timeline().Units());
    TImportOptions options;
    options.OnProgress = [](qsizetype, qsizetype) {};
    return RunImport(doc.Data(), source.Table, ResolveColumns(source.Table, ChoicesByHeaderName(source.Table)), options);
}

void CheckReport(benchmark::State& state, const TImportReport& r, int added, int updated) {
    if (r.Stopped() || r.Added != added || r.Updated != updated)
        state.SkipWithError(r.Summary().toUtf8().constData());
}

void BM_ImportCsvIntoEmptyTimeline(benchmark::State& state) {
    Answers();
    const QString csv = Sources().csv;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<TTimelineDocument>();
        doc->File().NewTimeline();
        state.ResumeTiming();
        CheckReport(state, ImportFile(*doc, csv), kRows, 0);
        state.PauseTiming();
        doc->File().CloseTimeline();
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["peak_rss_mb"] = PeakRssMb();
}
BENCHMARK(BM_ImportCsvIntoEmptyTimeline)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_ReimportCsvAllUpdates(benchmark::State& state) {
    Answers();
    const QString csv = Sources().csv;
    TTimelineDocument doc;
    doc.File().NewTimeline();
    ImportFile(doc, csv);
    for (auto _ : state)
        CheckReport(state, ImportFile(doc, csv), 0, kRows);
    state.counters["peak_rss_mb"] = PeakRssMb();
    doc.File().CloseTimeline();
}
BENCHMARK(BM_ReimportCsvAllUpdates)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_ImportXlsxIntoEmptyTimeline(benchmark::State& state) {
    Answers();
    const QString xlsx = Sources().xlsx;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<TTimelineDocument>();
        doc->File().NewTimeline();
        state.ResumeTiming();
        CheckReport(state, ImportFile(*doc, xlsx), kRows, 0);
        state.PauseTiming();
        doc->File().CloseTimeline();
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["peak_rss_mb"] = PeakRssMb();
}
BENCHMARK(BM_ImportXlsxIntoEmptyTimeline)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
} // namespace

namespace {
// The conversion of Start and Finish texts: numbers, short dates of the user's locale, ISO dates.
void BM_ReadTimeCellTexts(benchmark::State& state) {
    const char* const samples[] = {"1975.5", "12/03/2001", "2001-03-12", "2001-03-12 06:30:00"};
    const QVariant text = QString::fromLatin1(samples[state.range(0)]);
    const TTimeCellReader reader;
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.Read(text));
    state.SetLabel(samples[state.range(0)]);
}
BENCHMARK(BM_ReadTimeCellTexts)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
} // namespace
