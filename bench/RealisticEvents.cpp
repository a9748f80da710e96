// SPDX-License-Identifier: GPL-3.0-or-later
#include "RealisticEvents.h"

#include "storage/Database.h"
#include "storage/TdtmMain.h"

#include <QRandomGenerator>
#include <QStringList>

#include <cmath>

namespace {
// Day numbers of the calendar unit system (days since 30 December 1899).
constexpr double kFirstDay = 2;     // 1 January 1900
constexpr double kLastDay = 55152;  // 31 December 2050
// Thirty years in days (10957.5); span lengths run log-uniformly from exp(0) = 1 up to this.
constexpr double kLongestSpan = 30 * 365.25;

const char* const kSyllables[] = {"ka", "lo", "ren", "di", "mar", "tu", "vel", "sa", "no", "bri",
                                  "gan", "te", "or", "pha", "lis", "qu", "em", "dor", "ia", "zu"};
const char* const kWords[] = {"the",     "treaty",  "river",   "council", "signed",  "of",
                              "and",     "harbour", "founded", "first",   "empire",  "trade",
                              "railway", "north",   "a",       "expedition", "reform", "in",
                              "during",  "southern", "crisis", "museum",  "with",    "bridge"};

// Callers pass at least one syllable, so word[0] exists; each syllable is picked uniformly.
QString Word(QRandomGenerator& rng, int syllables) {
    QString word;
    for (int i = 0; i < syllables; ++i)
        word += QLatin1String(kSyllables[rng.bounded(int(std::size(kSyllables)))]);
    word[0] = word[0].toUpper();
    return word;
}

// About twenty characters: two or three capitalised words.
QString EventName(QRandomGenerator& rng) {
    // Starts with 2 or 3 syllables, then adds words of 1 to 3 until the name reaches a target
    // redrawn from 16 to 24 on each check.
    QString name = Word(rng, 2 + rng.bounded(2));
    while (name.size() < 16 + rng.bounded(9))
        name += QLatin1Char(' ') + Word(rng, 1 + rng.bounded(3));
    return name;
}

// About two hundred characters of words.
QString Description(QRandomGenerator& rng) {
    QString text;
    // Target of 170 to 230 characters; the last word may overshoot it before the full stop is
    // added.
    const int length = 170 + rng.bounded(61);
    while (text.size() < length) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QLatin1String(kWords[rng.bounded(int(std::size(kWords)))]);
    }
    return text + QLatin1Char('.');
}
} // namespace

void FillRealisticEvents(TdtmMain& dm, int count, quint32 seed) {
    QRandomGenerator rng(seed);
    TTransaction t(dm.ffDB);
    const char* colours[] = {"clRed",  "clLime",   "clYellow", "clAqua",   "clFuchsia",
                             "$00408080", "clSilver", "$000080FF", "clTeal", "$00C08040"};
    // Ten groups with IDs 1 to 10, each taking the colour at index g - 1.
    for (int g = 1; g <= 10; ++g)
        dm.ffDB.Execute(QStringLiteral("INSERT INTO Category (ID, Name, Colour) VALUES (?1, ?2, ?3)"),
                        {g, QStringLiteral("Group %1").arg(g), QString::fromLatin1(colours[g - 1])});
    // Prepared once, then reset and rebound for each event; Formatting is always empty.
    TSqlStatement insert = dm.ffDB.Prepare(
        QStringLiteral("INSERT INTO Event (ID, Name, Description, Start, \"End\", CategoryID, "
                       "Formatting) VALUES (?1, ?2, ?3, ?4, ?5, ?6, '')"));
    for (int i = 1; i <= count; ++i) {
        insert.Reset();
        // bounded(10) gives 0 to 9, so 7 in 10 events are spans.
        const bool span = rng.bounded(10) < 7;
        // Spans from a day to thirty years, short ones more common (log-uniform length).
        const double length = span ? std::round(std::exp(rng.generateDouble() * std::log(kLongestSpan))) : 0;
        // The start range is shortened by the length so the end stays within kLastDay; e.g. length
        // 105 gives starts from 2 up to 55047.
        const double start = std::floor(kFirstDay + rng.generateDouble() * (kLastDay - kFirstDay - length));
        insert.Bind(1, i);
        insert.Bind(2, EventName(rng));
        insert.Bind(3, Description(rng));
        insert.Bind(4, start);
        // Points get a NULL End; a span ends at least one day after its start.
        insert.Bind(5, span ? QVariant(start + std::max(1.0, length)) : QVariant());
        // CategoryID 1 to 10, matching the groups inserted above.
        insert.Bind(6, 1 + rng.bounded(10));
        insert.Step();
    }
    t.Commit();
}
