#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogues hold every text of the sources, each one translated: lupdate is run on the
# sources into copies of the catalogues, and the copies must have no unfinished message (a text
# added or changed without its translation) and no vanished one (a translation of a text the
# sources no longer have). A caption that is also a help topic must be translated alike in both
# places, or the dialog's Help link would not find its page. A translation keeps the arguments of
# its source (%1, %L2, %n): one lost or added would drop a file name from a message or show a
# raw "%2".
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def text_of(element):
    # lupdate writes control characters (the CR of a CRLF) as <byte value="xd"/>.
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            text += chr(int(child.get("value").lstrip("x"), 16))
        text += child.tail or ""
    return text


def arguments(text):
    return sorted(re.findall(r"%L?(?:\d{1,2}|n)", text))


lupdate, source_dir = sys.argv[1], Path(sys.argv[2])
failures = []
with tempfile.TemporaryDirectory() as tmp:
    for ts in sorted((source_dir / "translations").glob("vezizivu_*.ts")):
        copy = Path(tmp) / ts.name
        shutil.copy(ts, copy)
        run = subprocess.run([lupdate, "-I", str(source_dir / "src"), str(source_dir / "src"), "-locations", "none",
                              "-silent", "-ts", str(copy)], capture_output=True, text=True)
        if run.returncode != 0:
            failures.append(f"{ts.name}: lupdate failed: {run.stderr}")
            continue
        by_source = {}
        topics = {}
        for context in ET.parse(copy).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = text_of(message.find("source"))
                translation = message.find("translation")
                kind = translation.get("type", "")
                if kind in ("unfinished", "vanished", "obsolete") or (kind == "" and not text_of(translation)):
                    failures.append(f"{ts.name}: {kind or 'empty'} in {name}: {source!r}")
                    continue
                if kind == "" and arguments(text_of(translation)) != arguments(source):
                    failures.append(f"{ts.name}: {name} translates {source!r} with the arguments "
                                    f"{arguments(text_of(translation))}, the source has {arguments(source)}")
                if name == "THelpTopics":
                    topics[source] = text_of(translation)
                else:
                    by_source.setdefault(source, set()).add((name, text_of(translation)))
        for source, topic in topics.items():
            for name, text in by_source.get(source, ()):
                if text != topic:
                    failures.append(f"{ts.name}: {name} translates the help topic {source!r} as {text!r}, "
                                    f"the help as {topic!r}")
for failure in failures:
    print(failure)
print(f"{len(failures)} problem(s)")
sys.exit(1 if failures else 0)
