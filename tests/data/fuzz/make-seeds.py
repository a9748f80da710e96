#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed inputs of the fuzz targets (seed-* files) into the folders beside this script.

The container seeds are examples/History.tml unscrambled (the container target takes the bare ZIP
archive and scrambles it itself) and smaller archives made from its members; the settings and
views seeds are its members and a few richer files; the colour, font and links seeds are texts as
the program writes and reads them. Inputs that once failed are kept beside them as regress-*
files, each named after what it showed; they are never regenerated.

Usage: tests/data/fuzz/make-seeds.py
"""
import io
import pathlib
import subprocess
import zipfile

here = pathlib.Path(__file__).resolve().parent
top = here.parent.parent.parent


def unscramble(data: bytes) -> bytes:
    key, out = 0x5C3A, bytearray()
    for c in data:
        out.append(c ^ (key >> 8))
        key = ((key + c) * 0x6B9D + 0x2F47) & 0xFFFF
    return bytes(out)


def archive(members, compression=zipfile.ZIP_DEFLATED) -> bytes:
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", compression) as z:
        for name, data in members:
            info = zipfile.ZipInfo(name, (2020, 1, 1, 0, 0, 0))
            info.compress_type = compression
            z.writestr(info, data)
    return buffer.getvalue()


def write(target: str, name: str, data) -> None:
    folder = here / target
    folder.mkdir(exist_ok=True)
    (folder / ("seed-" + name)).write_bytes(data.encode("utf-8") if isinstance(data, str) else data)


history = unscramble((top / "examples" / "History.tml").read_bytes())
members = {}
with zipfile.ZipFile(io.BytesIO(history)) as z:
    order = z.namelist()
    for name in order:
        members[name] = z.read(name)

views = """[Home]\r\nKeywords=\r\nDescKeywords=\r\nTags=\r\nSql=\r\nYear1=99999\r\nYear2=99999\r
ShowFeedback=0\r\nUseYearArgs=0\r\nGroups=\r\nNotes=\r\nTitle=\r\nTitleLeft=0\r\nTitleTop=0\r
TitleVisible=0\r\nTitleFont=\r\nTitleColour=\r\nTextBox=\r\nTextBoxLeft=0\r\nTextBoxTop=0\r
TextBoxWidth=0\r\nTextBoxHeight=0\r\nTextBoxVisible=0\r\n\r
[Wars]\r\nKeywords=war battle\r\nDescKeywords=siege\r\nTags=army, navy\r\nSql=\r\nYear1=1500\r
Year2=1945.5\r\nShowFeedback=1\r\nUseYearArgs=0\r\nGroups=Europe,"Far &quot;East&quot;",Other\r
Notes=line one\u00a4\u00acline two!!!CR!!!three\r\nTitle=Wars\r\nTitleLeft=20\r\nTitleTop=-5\r
TitleVisible=1\r\nTitleFont="Arial", 14, [Bold|Italic], [clNavy]\r\nTitleColour=$0080FF00\r
TextBox=Intro\u00a4\u00acsecond\r\nTextBoxLeft=50\r\nTextBoxTop=50\r\nTextBoxWidth=230\r
TextBoxHeight=140\r\nTextBoxVisible=1\r\n1-x=120\r\n1-state=2\r\n2-x=99999\r\n2-state=0\r\n\r
[___ordering]\r\nHome=\r\nWars=\r\n"""

write("container", "history.zip", history)
write("container", "stored.zip", archive([(n, members[n]) for n in order], zipfile.ZIP_STORED))
write("container", "views.zip", archive([(n, views.encode() if n == "Views.ini" else members[n]) for n in order]))
write("container", "tables-only.zip", archive([(n, members[n]) for n in ("Event.ff2", "Category.ff2")]))

write("settings", "history.ini", members["Vezizivu.ini"])
write("settings", "odd-values.ini", "[General]\r\nUnits=3\r\nBayOffset=0,25\r\nMinBarHeight=$10\r\n"
      "LabelFmt=%0:s!!!CR!!!%1:s\r\nLabelFont=\"Arial\", 12, [Bold|Underline], [$00FF0000]\r\n"
      "BarColor=0x00112233\r\nLegendLeft=-40\r\nLegendTop=99999\r\nShowLegend=1\r\n"
      "NewTimelineWizard=1\r\nMyTimelines=/nowhere\r\n[Parenting]\r\nDisplay=0\r\n")
write("settings", "latin1.ini", b"[General]\r\nAxisCaption=Ann\xe9es\r\nSourceName=Caf\xe9\r\n")

write("views", "history.ini", members["Views.ini"])
write("views", "two-views.ini", views)
write("views", "no-ordering.ini", "[A]\nKeywords=a\n[b]\nYear1=1.5e3\n[a]\nTags=x\n")

for i, text in enumerate(["clAqua", "clbtnface", "$00FF8040", "0x7FFFFFFF", "-1", " 12 ", "$FF000010",
                          "\"Arial\", 12, [Bold|Italic|Underline|StrikeOut], [clBlack]",
                          "\"MS Sans Serif\",8pt,Bold,clRed", "\"Times, New\", 7, [], [$00000000]"]):
    write("colourfont", f"{i:02d}.txt", text)

write("links", "two.txt", "Home::https://example.invalid/\n\rDocs::file:///tmp/a::b\n\r")
write("links", "mixed-breaks.txt", "only name\r\n::address only\r\rx::\n")

exchange = top / "tests" / "data" / "exchange"
write("xls", "libreoffice.xls", (exchange / "formulas.xls").read_bytes())
# A small one by Spreadsheet::WriteExcel (libspreadsheet-writeexcel-perl), quicker to mutate.
subprocess.run(["perl", "-MSpreadsheet::WriteExcel", "-e", r"""
my $wb = Spreadsheet::WriteExcel->new($ARGV[0]) or die;
my $ws = $wb->add_worksheet("Data");
my $date = $wb->add_format(num_format => "yyyy-mm-dd");
$ws->write(0, 0, "Name"); $ws->write(0, 1, "Start"); $ws->write(0, 2, "Group");
$ws->write(1, 0, "Battle"); $ws->write(1, 1, 1066); $ws->write(1, 2, "War");
$ws->write_string(2, 0, "Caf\x{e9}"); $ws->write_date_time(2, 1, "2001-03-12T", $date);
$ws->write_formula(3, 0, "=UPPER(\"x\")"); $ws->write(3, 1, 1.5);
$wb->close();
""", str(here / "xls" / "seed-writeexcel.xls")], check=True)

timeline = (exchange / "events_100.timeline").read_text(encoding="utf-8")
write("timeline", "events.timeline", timeline[:6000] + "</events></timeline>\n" if "</events>" not in timeline[:6000] else timeline)
write("timeline", "markers.timeline", """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE timeline [<!ENTITY e SYSTEM "file:///nowhere">]>
<timeline><version>2.4.0</version><timetype>gregoriantime</timetype>
<eras><era><name>Era</name><start>-508-01-01 00:00:00</start><end>-26-01-16 00:00:00</end><color>1,2,3</color></era></eras>
<categories><category><name>C</name><color>255,165,0</color></category></categories>
<events>
<event><start>2020-01-01 00:00:00</start><end>2020-12-31 00:00:00</end><text>[8]Box</text><category>C</category></event>
<event><start>2020-02-01 00:00:00</start><end>2020-03-01 00:00:00</end><text>(8)Sub</text><hyperlink>https://example.org</hyperlink></event>
<event><start>2020-06-01 00:00:00</start><end>2020-06-01 00:00:00</end><text> (x)</text><milestone>True</milestone></event>
<event><start>-43-03-15 00:00:00</start><end>-43-03-15 00:00:00</end><text>&e;</text></event>
</events></timeline>
""")

write("timelinejs", "events.json", """{"title": {"text": {"headline": "T", "text": "<p>Intro &amp; more</p>"}},
"events": [
 {"start_date": {"year": "1969", "month": "7", "day": "20", "hour": "20", "minute": "17"},
  "text": {"headline": "Moon", "text": "<p>Apollo <b>11</b>&#8230;</p>"}, "group": "Space",
  "media": {"url": "https://example.org/m.jpg", "caption": "Photo"}},
 {"start_date": {"year": -500}, "end_date": {"year": "-13800000000"}, "text": {"text": "no headline"}}],
"eras": [{"start_date": {"year": 1914}, "end_date": {"year": 1918}, "text": {"headline": "War"}}]}
""")

write("ics", "recurring.ics", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//a//a//EN\r\n"
      "BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\nBEGIN:STANDARD\r\nDTSTART:19701101T020000\r\n"
      "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\nTZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nEND:STANDARD\r\n"
      "END:VTIMEZONE\r\n"
      "BEGIN:VEVENT\r\nUID:w\r\nSUMMARY:Weekly\r\nDTSTART:20240105T143000Z\r\nDTEND:20240105T153000Z\r\n"
      "RRULE:FREQ=WEEKLY;COUNT=5\r\nEXDATE:20240119T143000Z\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:w\r\nRECURRENCE-ID:20240112T143000Z\r\nSUMMARY:Moved\r\nDTSTART:20240113T143000Z\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:ny\r\nSUMMARY:New\r\n  York\r\nDTSTART;TZID=America/New_York:20240110T093000\r\n"
      "DURATION:PT1H\r\nCATEGORIES:Work,Home\r\nURL:https://example.org\r\nEND:VEVENT\r\n"
      "END:VCALENDAR\r\nBEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:Daily\r\nDTSTART;VALUE=DATE:20240101\r\n"
      "DTEND;VALUE=DATE:20240102\r\nRRULE:FREQ=DAILY;INTERVAL=3\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
