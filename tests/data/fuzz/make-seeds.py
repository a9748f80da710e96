#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed inputs of the fuzz targets (seed-* files) into the folders beside this script.

The container seeds are examples/History.tml unscrambled (the container target takes the bare ZIP
archive and scrambles it itself) and smaller archives made from its members; the settings and
views seeds are its members and a few richer files; the colour, font and links seeds are texts as
the program writes and reads them; the importers' seeds are small files in their formats. The
picture seeds are small bitmaps, PNGs and JPEGs (a JPEG made with Qt's writer, kept below as hex)
with the prefixes the program knows, and JPEGs with Exif blocks written here; the web answer seeds are whole HTTP responses; the batch
seeds are scripts of the commands the batch target runs. Inputs that once failed are kept beside them as regress-*
files, each named after what it showed; they are never regenerated.

Usage: tests/data/fuzz/make-seeds.py
"""
import io
import pathlib
import subprocess
import struct
import zipfile
import zlib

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
write("settings", "eras.ini", "[General]\r\nUnits=7\r\n[Eras]\r\nEra1=40000,41000.5,clRed,1,War, and peace\r\n"
      "Era2=40500,40400,clBlue,1,Backwards\r\nEra3=1e308,nan,$00FF00,2,\r\nEra4=40000,40001,#123456,0,Hash\r\n"
      "Era5=-1,3,clLime,1,Two!!!CR!!!lines\r\n")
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

def bitmap(width: int, height: int, bits: int = 24) -> bytes:
    row = ((width * bits + 31) // 32) * 4
    pixels = bytearray()
    for y in range(height):
        line = bytearray()
        for x in range(width):
            line += bytes([(x * 40) & 255, (y * 60) & 255, 200])[: bits // 8]
        pixels += line + bytes(row - len(line))
    head = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixels), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(head) + len(pixels), 0, 0, 14 + len(head)) + head + bytes(pixels)


def png(width: int, height: int) -> bytes:
    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + bytes((x * 30 + y * 7) & 255 for x in range(width * 3)) for y in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


jpeg = bytes.fromhex(
    "ffd8ffe000104a46494600010101006000600000ffdb004300140e0f120f0d14121012171514181e32211e1c1c1e3d2c"
    "2e243249404c4b47404645505a736250556d5645466488656d777b8182814e608d978c7d96737e817cffdb0043011517"
    "171e1a1e3b21213b7c5346537c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c"
    "7c7c7c7c7c7c7c7c7c7c7c7c7c7cffc00011080009000c03012200021101031101ffc4001f0000010501010101010100"
    "000000000000000102030405060708090a0bffc400b5100002010303020403050504040000017d010203000411051221"
    "31410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a25262728292a3435363738393a"
    "434445464748494a535455565758595a636465666768696a737475767778797a838485868788898a9293949596979899"
    "9aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1"
    "f2f3f4f5f6f7f8f9faffc4001f0100030101010101010101010000000000000102030405060708090a0bffc400b51100"
    "020102040403040705040400010277000102031104052131061241510761711322328108144291a1b1c109233352f015"
    "6272d10a162434e125f11718191a262728292a35363738393a434445464748494a535455565758595a63646566676869"
    "6a737475767778797a82838485868788898a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4"
    "c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8e9eaf2f3f4f5f6f7f8f9faffda000c03010002110311003f00d9"
    "d43fb6fed927d8bfd471b7ee7a0cf5e7ae6b6a8a292562e53e64959687ffd9")
progressive_jpeg = bytes.fromhex(
    "ffd8ffe000104a46494600010101006000600000ffdb004300140e0f120f0d14121012171514181e32211e1c1c1e3d2c"
    "2e243249404c4b47404645505a736250556d5645466488656d777b8182814e608d978c7d96737e817cffdb0043011517"
    "171e1a1e3b21213b7c5346537c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c"
    "7c7c7c7c7c7c7c7c7c7c7c7c7c7cffc20011080009000c03012200021101031101ffc400150001010000000000000000"
    "0000000000000004ffc40014010100000000000000000000000000000001ffda000c03010002100310000001b2d07fff"
    "c40017100003010000000000000000000000000003101213ffda000801010001050226d6ff00ffc40016110101010000"
    "0000000000000000000000010011ffda0008010301013f015dbfffc40014110100000000000000000000000000000000"
    "ffda0008010201013f017fffc40017100003010000000000000000000000000001122031ffda0008010100063f022991"
    "ffc4001610000300000000000000000000000000002031a1ffda0008010100013f2188a0ffda000c0301000200030000"
    "0010ff00ffc40017110003010000000000000000000000000000011121ffda0008010301013f108928b0ffc400161101"
    "010100000000000000000000000000010011ffda0008010201013f100cbfffc4001a1000020203000000000000000000"
    "00000011310120218191ffda0008010100013f10d27c60bcb34fffd9")

write("pictures", "bitmap.bmp", bitmap(5, 3))
write("pictures", "bitmap-32.bmp", bitmap(4, 2, 32))
write("pictures", "bitmap-behind-prefix.bin", b"\0\1\2\3\4\5\6\7" + bitmap(3, 3))
write("pictures", "picture.png", png(6, 4))
write("pictures", "picture.jpg", jpeg)
write("pictures", "progressive.jpg", progressive_jpeg)
write("pictures", "exif-start.jpg", b"\xff\xd8\xff\xe1" + jpeg[4:])

def exif_segment(orientation=None, taken=None, big_endian=False) -> bytes:
    """An APP1 Exif segment: IFD0 with the orientation and a pointer to an Exif IFD holding
    DateTimeOriginal (the layout cameras write)."""
    e = ">" if big_endian else "<"
    entries0 = []
    if orientation is not None:
        entries0.append(struct.pack(e + "HHI", 0x0112, 3, 1) + struct.pack(e + "H", orientation) + b"\0\0")
    exif_ifd = b""
    n0 = len(entries0) + (1 if taken else 0)
    ifd0_size = 2 + 12 * n0 + 4
    if taken:
        exif_at = 8 + ifd0_size
        entries0.append(struct.pack(e + "HHII", 0x8769, 4, 1, exif_at))
        text = taken.encode("ascii") + b"\0"
        text_at = exif_at + 2 + 12 + 4
        exif_ifd = (struct.pack(e + "H", 1) + struct.pack(e + "HHII", 0x9003, 2, len(text), text_at) +
                    struct.pack(e + "I", 0) + text)
    tiff = (b"MM" if big_endian else b"II") + struct.pack(e + "HI", 42, 8)
    tiff += struct.pack(e + "H", n0) + b"".join(entries0) + struct.pack(e + "I", 0) + exif_ifd
    payload = b"Exif\0\0" + tiff
    return b"\xff\xe1" + struct.pack(">H", len(payload) + 2) + payload


def with_exif(picture: bytes, segment: bytes) -> bytes:
    return picture[:2] + segment + picture[2:]


write("exif", "rotated.jpg", with_exif(jpeg, exif_segment(6, "2019:07:14 09:30:00")))
write("exif", "big-endian.jpg", with_exif(jpeg, exif_segment(8, "1999:12:31 23:59:59", big_endian=True)))
write("exif", "orientation-only.jpg", with_exif(jpeg, exif_segment(3)))
write("exif", "date-zero.jpg", with_exif(jpeg, exif_segment(1, "0000:00:00 00:00:00")))
write("exif", "no-exif.jpg", jpeg)


ok = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}"
write("webanswer", "id.txt", ok.format(2, "41"))
write("webanswer", "zero.txt", ok.format(3, "0\r\n"))
write("webanswer", "text.txt", ok.format(18, "<html>error</html>"))
write("webanswer", "redirect.txt", "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:9/\r\nContent-Length: 1\r\n\r\n7")
write("webanswer", "chunked.txt", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n12\r\n0\r\n\r\n")
write("webanswer", "huge-length.txt", "HTTP/1.1 200 OK\r\nContent-Length: 1000000000000\r\n\r\n12")
write("webanswer", "no-length.txt", "HTTP/1.0 200 OK\r\n\r\n" + "9" * 70)
write("webanswer", "server-error.txt", ok.format(1, "5").replace("200 OK", "500 Internal Server Error"))

write("batch", "events.txt", "# events\nadd --name \"one two\" --start 1990 --start-minor 3 --end 1991 --end-minor 2\n"
      "add --name three --start 1995 --description 'a \"b\"' --tags 'x, y'\n"
      "edit 2 --name Two --no-end --group Wars\ndelete 3\nundo\nredo\nshow 1\nlist\ninfo\n")
write("batch", "groups-shift.txt", "group add Kings --colour #112233 --bar-width 2\ngroup edit 1 --colour clBlue\n"
      "shift --amount 2 --unit major --from 1900 --to 2000\nshift --amount 1 --backwards --ids 1,2\n"
      "groups\ndump --table Category --fields ID,Name\n")
write("batch", "settings-units.txt", "settings LabelFmt=%0:s BarColor=clRed\nsettings\nunits 5\nundo\n"
      "list --search 1914\nlist --view Home\n")
write("batch", "eras.txt", "era add Early --start 1990 --end 1995 --colour clRed\n"
      "era add Late --start 1994 --start-minor 2 --end 2001 --no-axis-name\nera edit 2 --name Later --axis-name\n"
      "eras\nera delete 1\nundo\nera edit 9 --name x\n")
write("batch", "failing.txt", "add --name a --start 1\nadd --name \"never closed --start 2\n")
write("batch", "duplicate.txt", "add --name a --start 1990 --start-minor 12 --end 1991\n"
      "duplicate 1 --copies 5 --every 7 --unit minor\nduplicate 1 --copies 3 --unit major --backwards\nundo\nlist\n")
write("batch", "unicode.txt", "add --name \"\u00c9t\u00e9 \u2713\" --start 2000 --notes \"l1\\nl2\"\n\t  \n# done\n")
