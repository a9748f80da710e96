#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The exported web page in headless Chromium: load to first paint, frames per second while the
page pans and zooms, page size, and screenshots of a 50-event and a 10,000-event timeline at
1600 x 1000.

    bench/exchange/webpage-browser.py --cli build/bench/src/cli/vezizivu-cli [--out build/shots]

Figures are medians of five loads and of three pan/zoom runs; they are printed, never asserted.
"""
import argparse
import csv
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "exchange", "browser"))
from cdp import Browser  # noqa: E402

WIDTH, HEIGHT = 1600, 1000


def run(cli, env, *args):
    done = subprocess.run([cli] + list(args), capture_output=True, text=True, env=env)
    if done.returncode != 0:
        sys.exit("vezizivu-cli %s: %s" % (" ".join(args[:2]), done.stderr))


def make_timeline(cli, env, folder, count):
    """A Years and Months timeline of `count` events over three centuries in six groups."""
    path = os.path.join(folder, "t%d.tml" % count)
    run(cli, env, "new", path, "--units", "0")
    colours = ["#c03030", "#3050c0", "#30a040", "#d0a020", "#a040a0", "#208080"]
    for g, colour in enumerate(colours, 1):
        run(cli, env, "group", path, "add", "Group %d" % g, "--colour", colour)
    rng = random.Random(7)
    source = os.path.join(folder, "t%d.csv" % count)
    with open(source, "w", newline="") as f:
        out = csv.writer(f)
        out.writerow(["Name", "Start", "Finish", "Description", "Group", "Tags1"])
        for i in range(1, count + 1):
            start = 1700 + rng.randrange(30000) / 100
            end = "" if i % 3 == 0 else "%.2f" % (start + rng.randrange(2000) / 100)
            out.writerow(["Event %d of %d" % (i, count), "%.2f" % start, end,
                          "What happened at event %d." % i, "Group %d" % (1 + i % 6), "tag%d" % (i % 50)])
    run(cli, env, "import", path, source)
    page = os.path.join(folder, "t%d.html" % count)
    run(cli, env, "export", path, page, "--no-pictures", "--max-events", str(count + 10))
    return page


MOTION = """
new Promise(function (done) {
  var frames = 0, spent = 0, start = performance.now();
  function frame() {
    var t0 = performance.now();
    if (frames < 60) vezizivu.pan(25, frames % 2 ? 3 : -3);
    else if (frames < 90) vezizivu.zoomBy(1.06);
    else vezizivu.zoomBy(1 / 1.06);
    vezizivu.paint();
    spent += performance.now() - t0;
    if (++frames < 120) requestAnimationFrame(frame);
    else done({fps: frames * 1000 / (performance.now() - start), paintMs: spent / frames});
  }
  requestAnimationFrame(frame);
})
"""


def measure(page, shot):
    loads, fcps, motions = [], [], []
    with Browser(WIDTH, HEIGHT, timeout=120) as b:
        for _ in range(5):
            b.open("file://" + page)
            b.wait_for("document.body.dataset.painted === '1'", "the first paint")
            paint = b.evaluate("vezizivu.state().firstPaint")
            fcp = b.evaluate("(performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime || 0")
            loads.append(paint)
            fcps.append(fcp)
        b.wait_for("document.body.dataset.ready === '1'", "the page is ready")
        b.screenshot(shot)
        for _ in range(3):
            b.evaluate("vezizivu.showAll()")
            motions.append(b.evaluate(MOTION, awaitPromise=True))
        requests = [u for u in b.requests() if not u.startswith("data:") and not u.startswith("file:")]
    return {
        "bytes": os.path.getsize(page),
        "page_paint_ms": statistics.median(loads),
        "first_contentful_paint_ms": statistics.median(fcps),
        "fps": statistics.median(m["fps"] for m in motions),
        "paint_ms": statistics.median(m["paintMs"] for m in motions),
        "requests": len(requests),
    }


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--out", default="build/shots")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    folder = tempfile.mkdtemp(prefix="vz-webpage-bench-")
    env = dict(os.environ, LC_ALL="en_GB.UTF-8", LANG="en_GB.UTF-8", QT_QPA_PLATFORM="offscreen",
               HOME=folder)
    for name in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
        env[name] = os.path.join(folder, name.lower())
        os.makedirs(env[name], mode=0o700, exist_ok=True)
    try:
        for count in (50, 10000):
            page = make_timeline(os.path.abspath(args.cli), env, folder, count)
            shot = os.path.join(args.out, "webpage-%d.png" % count)
            figures = measure(page, shot)
            print("%5d events: %.2f MB, first paint %.0f ms (page) / %.0f ms (first contentful paint), "
                  "%.1f frames per second (%.1f ms a paint), %d requests; %s"
                  % (count, figures["bytes"] / 1e6, figures["page_paint_ms"],
                     figures["first_contentful_paint_ms"], figures["fps"], figures["paint_ms"],
                     figures["requests"], shot))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
