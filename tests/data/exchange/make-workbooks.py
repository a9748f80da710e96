#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the LibreOffice workbooks of the import tests into the folder beside this script.

Each workbook is written here as a flat OpenDocument spreadsheet and saved by LibreOffice
(headless) as .xls, so the files are what LibreOffice itself writes: formula cells with their
results, dates before 1900, shared texts long enough to go on in CONTINUE records.

  formulas.xls   sheet "Events": a header, a row of formulas (=UPPER, =DATE, =B+7), a row with
                 dates before 1900, a row made only of formulas, a boolean formula; sheet
                 "More": one more row; sheet "Texts": 600 distinct texts.

Usage: tests/data/exchange/make-workbooks.py [FOLDER]   (needs libreoffice-calc-nogui)
FOLDER, when given, takes the workbooks instead of this script's folder.
"""
import pathlib
import subprocess
import sys
import tempfile

here = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent

HEAD = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
 <number:date-style style:name="N1"><number:year number:style="long"/><number:text>-</number:text>
  <number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/></number:date-style>
 <style:style style:name="date" style:family="table-cell" style:data-style-name="N1"/>
</office:automatic-styles>
<office:body><office:spreadsheet>
"""
TAIL = "</office:spreadsheet></office:body></office:document>\n"


def text(t):
    return f'<table:table-cell office:value-type="string"><text:p>{t}</text:p></table:table-cell>'


def number(v):
    return f'<table:table-cell office:value-type="float" office:value="{v}"/>'


def date(d):
    return f'<table:table-cell table:style-name="date" office:value-type="date" office:date-value="{d}"/>'


def formula(f, kind="float", value=None, style=None):
    attributes = f' table:formula="of:{f}"'
    if style:
        attributes += f' table:style-name="{style}"'
    return f'<table:table-cell{attributes}/>'


def row(*cells):
    return "<table:table-row>" + "".join(cells) + "</table:table-row>"


def table(name, rows):
    return f'<table:table table:name="{name}">' + "".join(rows) + "</table:table>"


events = table("Events", [
    row(text("Name"), text("Start"), text("Finish"), text("Description")),
    row(formula('=UPPER(&quot;launch&quot;)'), formula("=DATE(2024;2;1)", style="date"),
        formula("=[.B2]+7", style="date"), text("formula results")),
    row(text("Caesar"), date("1850-03-15"), date("1899-12-31"), formula('=CONCATENATE(&quot;pre&quot;;&quot;-1900&quot;)')),
    row(formula('=UPPER(&quot;only formulas&quot;)'), formula("=DATE(2000;1;1)", style="date"),
        formula("=[.B4]+1", style="date"), formula("=1=1")),
    row(text("Numbers"), number(1975), number(1975.5), formula('=&quot;&quot;')),
])
more = table("More", [row(text("Second sheet"), date("1066-10-14"))])
texts = table("Texts", [row(text(f"Distinct text number {i:04d} of the shared list")) for i in range(600)])

with tempfile.TemporaryDirectory() as folder:
    source = pathlib.Path(folder) / "formulas.fods"
    source.write_text(HEAD + events + more + texts + TAIL, encoding="utf-8")
    subprocess.run(["soffice", "--headless", f"-env:UserInstallation=file://{folder}/profile",
                    "--convert-to", "xls", "--outdir", str(here), str(source)], check=True,
                   stdout=subprocess.DEVNULL)
print("wrote", here / "formulas.xls")
