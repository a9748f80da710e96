// SPDX-License-Identifier: GPL-3.0-or-later
// Importing 100,000 rows into a new timeline: a CSV with a unique-ID column (first import, then
// the same file again, all updates) and an .xlsx workbook; 10,000 events of a ".timeline" file;
// an iCalendar file of long lines. Each figure includes reading and parsing the file;
// "peak_rss_mb" is the process's peak resident memory so far (run one benchmark alone with
// --benchmark_filter to read its own peak).
#include "app/TimelineDocument.h"
#include "common/ScriptedDialogs.h"
#include "exchange/ImportEngine.h"
#include "exchange/ImportSource.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

#include <sys/resource.h>
#include <xlsxwriter.h>

namespace {
// There are 100,000 rows each in the CSV and the workbook, 10,000 events in the .timeline file and
// 40 calendar events. The ten group names are used in turn.
constexpr int kRows = 100000;
constexpr int kTimelineEvents = 10000;
constexpr int kCalendarEvents = 40;
const char* const kGroups[] = {"Politics", "Science", "Art", "Sport", "Economy", "War", "Religion", "Technology", "Music", "Travel"};

struct TSources {
    // The folder is emptied and created again, so files left by an earlier run are never read.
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
            // Years cycle through 1000..1999. The Finish is year + 5.5 when i % 3 is not 0, and
            // empty otherwise. For example, i = 1 gives "1001,1006.5" and i = 3 gives "1003,,".
            const int year = 1000 + i % 1000;
            // The description is quoted because it contains a comma. The key K plus i is the
            // unique-ID column that lets the second import match rows.
            f.write(QStringLiteral("Event number %1,\"A description of event %1, with some words in it\",%2,%3,%4,K%1\r\n")
                        .arg(i)
                        .arg(year)
                        .arg(i % 3 ? QString::number(year + 5.5) : QString())
                        .arg(QLatin1String(kGroups[i % 10]))
                        .toUtf8());
        }
        f.close();

        xlsx = folder + QStringLiteral("/events.xlsx");
        // Uses libxlsxwriter's constant-memory mode, which needs cells written row by row in
        // order, as the loop below does.
        lxw_workbook_options options = {LXW_TRUE, nullptr, LXW_FALSE};
        lxw_workbook* wb = workbook_new_opt(xlsx.toUtf8().constData(), &options);
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        const char* header[] = {"Name", "Description", "Start", "Finish", "Group", "UniqueID"};
        for (int c = 0; c < 6; ++c)
            worksheet_write_string(ws, 0, lxw_col_t(c), header[c], nullptr);
        for (int i = 0; i < kRows; ++i) {
            // Row 0 holds the header, so data row i goes to sheet row i + 1.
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
        // The workbook is written to disk only at close, and a failure there aborts the run.
        if (workbook_close(wb) != LXW_NO_ERROR)
            std::abort();

        // 10,000 events of the Timeline program: containers of nine subevents, categories,
        // hyperlinks and descriptions.
        timeline = folder + QStringLiteral("/events.timeline");
        QFile t(timeline);
        if (!t.open(QIODevice::WriteOnly))
            std::abort();
        t.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<timeline><version>2.4.0</version>"
                "<timetype>gregoriantime</timetype><categories>");
        for (const char* g : kGroups)
            t.write(QStringLiteral("<category><name>%1</name><color>10,20,30</color></category>").arg(QLatin1String(g)).toUtf8());
        t.write("</categories><events>\n");
        for (int i = 0; i < kTimelineEvents; ++i) {
            const int year = 1000 + i % 1000;
            // Every tenth event is a container whose text starts with "[n]". The next nine events
            // start with "(n)" using the same n = i / 10. For example, i = 20 gives "[2]Container
            // 2" and i = 23 gives "(2)Event number 23".
            const QString text = i % 10 == 0 ? QStringLiteral("[%1]Container %1").arg(i / 10)
                                             : QStringLiteral("(%1)Event number %2").arg(i / 10).arg(i);
            t.write(QStringLiteral("<event><start>%1-03-01 00:00:00</start><end>%1-09-30 12:00:00</end><text>%2</text>"
                                   "<progress>0</progress><fuzzy>False</fuzzy><locked>False</locked>"
                                   "<ends_today>False</ends_today><category>%3</category>"
                                   "<description>A description of event %4, with some words in it</description>"
                                   "<hyperlink>https://example.org/%4</hyperlink></event>\n")
                        .arg(year)
                        .arg(text)
                        .arg(QLatin1String(kGroups[i % 10]))
                        .arg(i)
                        .toUtf8());
        }
        t.write("</events></timeline>\n");
        t.close();

        // iCalendar: 40 events whose descriptions are folded lines of nearly 1 MB each.
        ics = folder + QStringLiteral("/long.ics");
        QFile c(ics);
        if (!c.open(QIODevice::WriteOnly))
            std::abort();
        c.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//bench//EN\r\n");
        QByteArray folded;
        // Each fold is 74 characters followed by CRLF and a space, which is 77 bytes. With 13,000
        // folds, each description is about 1,001,000 bytes.
        for (int k = 0; k < 13000; ++k)
            folded += QByteArray(74, 'x') + "\r\n ";
        // The same folded description is written into all 40 events.
        for (int i = 0; i < kCalendarEvents; ++i)
            c.write("BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) + "\r\nSUMMARY:Event " + QByteArray::number(i) +
                    "\r\nDTSTART:20240105T093000Z\r\nDESCRIPTION:" + folded + "end\r\nEND:VEVENT\r\n");
        c.write("END:VCALENDAR\r\n");
        c.close();
    }
    QString folder, csv, xlsx, timeline, ics;
};

// The files are written on first use. Every caller reads Sources() before its timing loop, so
// writing the files is never timed.
TSources& Sources() {
    static TSources sources;
    return sources;
}

// The scope is installed once. Setting the default answer to No on every call keeps any prompt
// during an import from waiting.
TScriptedDialogs& Answers() {
    static TScriptedDialogs dialogs;
    static TDialogsScope scope(dialogs);
    dialogs.SetDefaultAnswer(TMsgButton::No);
    return dialogs;
}

// ru_maxrss is taken as kilobytes, as Linux reports it, so dividing by 1024 gives megabytes.
double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Reads the file, takes the options the source suggests, replaces progress with a no-op, and maps
// columns by header name before running the import.
TImportReport ImportFile(TTimelineDocument& doc, const QString& path) {
    const TImportSource source = ReadImportSource(path, TDelimitedSettings(), doc.Timeline().Units());
    TImportOptions options = source.Options(doc.Timeline().Units());
    options.OnProgress = [](qsizetype, qsizetype) {};
    const std::unique_ptr<TImportRows> rows = source.OpenRows();
    return RunImport(doc.Data(), *rows, ResolveColumns(source.Table, ChoicesByHeaderName(source.Table)), options);
}

// A stopped import, or added or updated counts other than expected, marks the run as skipped with
// the report's summary.
void CheckReport(benchmark::State& state, const TImportReport& r, int added, int updated) {
    if (r.Stopped() || r.Added != added || r.Updated != updated)
        state.SkipWithError(r.Summary().toUtf8().constData());
}

// Runs the import of `path` into a new timeline per iteration and checks the number added.
void ImportIntoNewTimeline(benchmark::State& state, const QString& path, int added) {
    // Answers() is called first so the dialog scope exists before any import raises a prompt.
    Answers();
    for (auto _ : state) {
        state.PauseTiming();
        // Making and opening the new timeline, and closing it afterwards, run with timing paused.
        // Only the import itself is timed.
        auto doc = std::make_unique<TTimelineDocument>();
        doc->NewTimeline();
        state.ResumeTiming();
        CheckReport(state, ImportFile(*doc, path), added, 0);
        state.PauseTiming();
        doc->CloseTimeline();
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["peak_rss_mb"] = PeakRssMb();
    state.counters["file_mb"] = double(QFileInfo(path).size()) / (1 << 20);
}

void BM_ImportCsvIntoEmptyTimeline(benchmark::State& state) {
    ImportIntoNewTimeline(state, Sources().csv, kRows);
}
BENCHMARK(BM_ImportCsvIntoEmptyTimeline)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_ReimportCsvAllUpdates(benchmark::State& state) {
    Answers();
    const QString csv = Sources().csv;
    TTimelineDocument doc;
    doc.NewTimeline();
    // The first import is outside the loop and untimed. Each timed import of the same file is
    // expected to update all 100,000 rows by their UniqueID and add none.
    ImportFile(doc, csv);
    for (auto _ : state)
        CheckReport(state, ImportFile(doc, csv), 0, kRows);
    state.counters["peak_rss_mb"] = PeakRssMb();
    doc.CloseTimeline();
}
BENCHMARK(BM_ReimportCsvAllUpdates)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_ImportXlsxIntoEmptyTimeline(benchmark::State& state) {
    ImportIntoNewTimeline(state, Sources().xlsx, kRows);
}
BENCHMARK(BM_ImportXlsxIntoEmptyTimeline)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_ImportTimelineProgramFile(benchmark::State& state) {
    ImportIntoNewTimeline(state, Sources().timeline, kTimelineEvents);
}
BENCHMARK(BM_ImportTimelineProgramFile)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_ImportCalendarOfLongLines(benchmark::State& state) {
    ImportIntoNewTimeline(state, Sources().ics, kCalendarEvents);
}
BENCHMARK(BM_ImportCalendarOfLongLines)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
} // namespace

namespace {
// The conversion of Start and Finish texts: numbers, short dates of the user's locale, ISO dates.
void BM_ReadTimeCellTexts(benchmark::State& state) {
    // DenseRange(0, 3) runs each of the four sample texts as its own benchmark, and the label
    // shows which text it was.
    const char* const samples[] = {"1975.5", "12/03/2001", "2001-03-12", "2001-03-12 06:30:00"};
    const QVariant text = QString::fromLatin1(samples[state.range(0)]);
    const TTimeCellReader reader;
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.Read(text));
    state.SetLabel(samples[state.range(0)]);
}
BENCHMARK(BM_ReadTimeCellTexts)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
} // namespace
