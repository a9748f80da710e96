// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file ("Vezizivu.ini" of a timeline, or the defaults file) read through the INI
// reader into a document in both modes, then written and read back. The INI reader alone must
// read its own output back to the same sections, keys and values.
#include "FuzzSupport.h"

#include "app/TimelineDocument.h"
#include "common/ScriptedDialogs.h"
#include "storage/IniFile.h"

#include <cstdio>
#include <exception>

namespace {
void CheckIniRoundTrip(const QString& path, const TFuzzFolder& folder) {
    const TIniFile ini(path);
    const TIniFile again(folder.Write(QStringLiteral("again.ini"), ini.ToBytes()));
    // The keys before the first section (section "") are written first, so a "[]" further down
    // moves them: the order of sections is not compared. Section "" without keys is written as
    // nothing at all.
    QStringList sections = ini.Sections();
    QStringList sectionsAgain = again.Sections();
    if (ini.Keys(QString()).isEmpty()) {
        sections.removeAll(QString());
        sectionsAgain.removeAll(QString());
    }
    sections.sort();
    sectionsAgain.sort();
    if (sectionsAgain != sections) {
        std::fprintf(stderr, "read:    %s\nwritten: %s\nas text: %s\n",
                     sections.join(QLatin1Char('|')).toUtf8().toPercentEncoding(" |=").constData(),
                     sectionsAgain.join(QLatin1Char('|')).toUtf8().toPercentEncoding(" |=").constData(),
                     ini.ToBytes().toPercentEncoding(" |=[]").constData());
        FuzzFailure("the sections read back differ");
    }
    for (const QString& section : sections) {
        const QStringList keys = ini.Keys(section);
        VZ_FUZZ_CHECK(again.Keys(section) == keys);
        for (const QString& key : keys) {
            VZ_FUZZ_CHECK(again.ReadString(section, key, QString()) == ini.ReadString(section, key, QString()));
            (void)ini.ReadInteger(section, key, 0);
            (void)ini.ReadFloat(section, key, 0);
            (void)ini.ReadText(section, key, QString());
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TFuzzFolder folder;
    const QString path = folder.Write(QStringLiteral("Vezizivu.ini"), FuzzBytes(data, size));
    CheckIniRoundTrip(path, folder);
    {
        TTimelineDocument doc;
        for (const bool timelineMode : {true, false}) {
            try {
                doc.ReadSettings(path, timelineMode);
            } catch (const std::exception&) {
                // A refused value is reported to the user; the document stays usable.
            }
        }
        const QString written = folder.Path() + QStringLiteral("written.ini");
        doc.WriteSettings(written, true);
        doc.ReadSettings(written, true);
    }
    FuzzDialogs().ClearShown();
    return 0;
}
