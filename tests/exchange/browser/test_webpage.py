# SPDX-License-Identifier: GPL-3.0-or-later
"""The exported web page, opened in headless Chromium: what it shows, what it does, and what it
must never do (run text of the timeline, or ask any address for anything).

    python3 test_webpage.py --cli PATH/vezizivu-cli [unittest options]
"""
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, find_chromium  # noqa: E402

CLI = None
WIDTH, HEIGHT = 1600, 1000

INJECTION = 'Bad </script><img src=x onerror="window.__pwned=1"> "quoted"'
EVENTS = [
    # name, start, end, extra options
    ("World War", "1914", "1918", ["--group", "War", "--description", "The Great War",
                                   "--tags", "europe, trenches"]),
    ("Treaty of Versailles", "1919", None, ["--group", "Peace", "--description",
                                            "Signed in the Hall of Mirrors.", "--tags", "france",
                                            "--link", "Read more::http://example.org/versailles"]),
    (INJECTION, "1930", None, ["--description", '<img src=x onerror="window.__pwned=2"> & more',
                               "--link", "<b>x</b>::http://example.org/?q=<i>"]),
    ("Battle of Britain", "1940", None, ["--group", "War", "--description", "Air battles"]),
    ("Moon landing", "1969", None, ["--tags", "space"]),
    ("Cold spell", "1947", "1991", []),
]

ERA_INJECTION = "</script><img src=x onerror=window.__pwned=5>"
ERAS = [
    # name, start, end, colour: one over several events, one beyond them with a hostile name
    ("Between the wars", "1918.9", "1926.6", "#3080c0"),
    (ERA_INJECTION, "1975.3", "1989.6", "#40a040"),
]


HOME = tempfile.mkdtemp(prefix="vz-webpage-home-")


def cli(*args):
    """vezizivu-cli in an English (United Kingdom) locale, with folders of its own."""
    env = dict(os.environ, LC_ALL="en_GB.UTF-8", LANG="en_GB.UTF-8", QT_QPA_PLATFORM="offscreen", HOME=HOME)
    for name in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
        env[name] = os.path.join(HOME, name.lower())
        os.makedirs(env[name], mode=0o700, exist_ok=True)
    run = subprocess.run([CLI] + list(args), capture_output=True, text=True, timeout=300, env=env)
    if run.returncode != 0:
        raise AssertionError("vezizivu-cli %s: %s%s" % (" ".join(args), run.stdout, run.stderr))
    return run.stdout


def write_png(path, width, height):
    """A plain PNG of the given size, shaded from left to right."""
    row = b"\0" + b"".join(bytes([(x * 255) // width, 40, 200]) for x in range(width))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(row * height, 1)) + chunk(b"IEND", b""))


def read_bmp(path):
    """(width, height, pixel(x, y) -> (r, g, b)) of a 24-bit bitmap."""
    with open(path, "rb") as f:
        data = f.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    step = bits // 8
    stride = (width * step + 3) & ~3

    def pixel(x, y):
        row = height - 1 - y if height > 0 else y
        i = offset + row * stride + x * step
        return (data[i + 2], data[i + 1], data[i])
    return width, abs(height), pixel


def hex_colour(rgb):
    return "#%02x%02x%02x" % tuple(rgb)


class WebPageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="vz-webpage-")
        cls.tml = os.path.join(cls.folder, "T.tml")
        picture = os.path.join(cls.folder, "wide.png")
        write_png(picture, 3000, 1500)
        cli("new", cls.tml, "--units", "0")
        cli("group", cls.tml, "add", "War", "--colour", "#c03030")
        cli("group", cls.tml, "add", "Peace", "--colour", "#30a040")
        for name, start, end, extra in EVENTS:
            args = ["add", cls.tml, "--name", name, "--start", start]
            if end:
                args += ["--end", end]
            if name == "Treaty of Versailles":
                args += ["--picture", picture]
            cli(*(args + extra))
        for name, start, end, colour in ERAS:
            cli("era", cls.tml, "add", name, "--start", start, "--end", end, "--colour", colour)
        cli("view", cls.tml, "Wars", "--keywords", "war")
        cls.page = os.path.join(cls.folder, "T.html")
        cli("export", cls.tml, cls.page)
        cls.render = os.path.join(cls.folder, "T.bmp")
        cli("render", cls.tml, cls.render, "--width", str(WIDTH), "--height", str(HEIGHT))
        # The same timeline with the axis turned.
        cls.upright = os.path.join(cls.folder, "U.tml")
        shutil.copyfile(cls.tml, cls.upright)
        turned = 0 if "AxisOrientation=1" in cli("settings", cls.tml) else 1
        cli("settings", cls.upright, "AxisOrientation=%d" % turned)
        cls.upright_page = os.path.join(cls.folder, "U.html")
        cli("export", cls.upright, cls.upright_page)
        cls.upright_render = os.path.join(cls.folder, "U.bmp")
        cli("render", cls.upright, cls.upright_render, "--width", str(WIDTH), "--height", str(HEIGHT))
        cls.browser = Browser(WIDTH, HEIGHT)
        cls.url = "file://" + cls.page

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def setUp(self):
        self.b = self.browser
        self.b.open(self.url)
        self.b.wait_for("document.body.dataset.ready === '1'", "the page is ready")

    def ev(self, expression):
        return self.b.evaluate(expression)

    def centre(self, name):
        r = self.ev("(function () { var d = JSON.parse(document.getElementById('vz-data').textContent);"
                    " var e = d.events.find(function (e) { return e[1] === %s; });"
                    " return vezizivu.rect(e[0]); })()" % json.dumps(name))
        return r["x"] + r["w"] // 2, r["y"] + r["h"] // 2

    def test_one_element_per_event_with_its_name_and_dates(self):
        items = self.ev("Array.from(document.querySelectorAll('#events button')).map(function (b) {"
                        " return [b.textContent, b.getAttribute('aria-label')]; })")
        self.assertEqual(sorted(i[0] for i in items), sorted(e[0] for e in EVENTS))
        labels = {i[0]: i[1] for i in items}
        self.assertEqual(labels["World War"], "World War, 1914 - 1918")
        self.assertEqual(labels["Moon landing"], "Moon landing, 1969")

    def test_bars_lie_where_the_program_draws_them(self):
        width, height, pixel = read_bmp(self.render)
        self.assertEqual((width, height), (WIDTH, HEIGHT))
        # [name, fill, centre x, centre y, whether a drawn label lies over the centre]
        bars = self.ev("""(function () {
            var d = JSON.parse(document.getElementById('vz-data').textContent);
            var labels = d.events.filter(function (e) { return e[17]; }).map(function (e) { return e[15]; });
            return d.events.filter(function (e) { return e[10]; }).map(function (e) {
              var r = vezizivu.rect(e[0]), x = r.x + (r.w >> 1), y = r.y + (r.h >> 1);
              var covered = labels.some(function (l) { return x >= l[0] && x < l[0] + l[2] && y >= l[1] && y < l[1] + l[3]; });
              return [e[1], e[11], x, y, covered]; }); })()""")
        self.assertEqual(sorted(b[0] for b in bars), sorted(e[0] for e in EVENTS))
        for name, fill, x, y, covered in bars:
            if covered:
                continue
            with self.subTest(name=name):
                self.assertEqual(hex_colour(pixel(x, y)), fill, "the render at the page's bar")
                drawn = self.ev("Array.from(document.getElementById('surface').getContext('2d')"
                                ".getImageData(%d, %d, 1, 1).data).slice(0, 3)" % (x, y))
                self.assertEqual(hex_colour(drawn), fill, "the page's own drawing")

    def era_bands(self):
        """[name, text of the name element, left, top, width, height] of each era on the screen."""
        return self.ev("Array.from(document.querySelectorAll('#eras .era')).map(function (e) {"
                       " var r = e.getBoundingClientRect(), n = e.querySelector('.era-name');"
                       " return [e.getAttribute('aria-label'), n && !n.hidden ? n.textContent : null,"
                       " Math.round(r.left), Math.round(r.top), Math.round(r.width), Math.round(r.height)]; })")

    def assert_bands_match_the_render(self, render):
        horizontal = self.ev("JSON.parse(document.getElementById('vz-data').textContent).axis.horizontal")
        width, height, pixel = read_bmp(render)
        self.assertEqual((width, height), (WIDTH, HEIGHT))
        bands = self.era_bands()
        self.assertEqual([b[0] for b in bands], [e[0] for e in ERAS])
        self.assertEqual([b[1] for b in bands], [e[0] for e in ERAS], "each band with its name")
        for name, _, left, top, w, h in bands:
            with self.subTest(era=name, horizontal=horizontal):
                # Along the axis the band starts and ends where the render's shading does: a line
                # across it whose pixels change colour at both of the band's edges.
                a0, a1 = (left, left + w - 1) if horizontal else (top, top + h - 1)
                extent = height if horizontal else width
                at = (lambda a, c: pixel(a, c)) if horizontal else (lambda a, c: pixel(c, a))
                found = [c for c in range(2, extent - 2, 3)
                         if at(a0 - 1, c) == at(a1 + 1, c) and at(a0, c) != at(a0 - 1, c)
                         and at(a1, c) != at(a1 + 1, c) and at(a0, c) == at(a1, c)]
                self.assertTrue(found, "the render shades the page's band, edge to edge")

        return horizontal

    def test_eras_are_bands_with_their_names_where_the_program_draws_them(self):
        self.assertEqual(self.ev("vezizivu.state().zoom"), 1)
        self.assert_bands_match_the_render(self.render)
        bands = self.era_bands()
        data = self.ev("JSON.parse(document.getElementById('vz-data').textContent).eras.map(function (e) {"
                       " return e.band; })")
        for band, placed in zip(bands, data):
            self.assertEqual(band[2:], placed, "at zoom 1, the program's band")
        self.assertIsNone(self.ev("window.__pwned"), "an era's name runs nothing")

    def test_eras_follow_the_zoom_and_the_pan(self):
        axis = self.ev("JSON.parse(document.getElementById('vz-data').textContent).axis")
        era = self.ev("JSON.parse(document.getElementById('vz-data').textContent).eras[0]")
        h = axis["horizontal"]
        self.ev("vezizivu.showRange(1915, 1945)")
        self.ev("vezizivu.paint()")
        state = self.ev("vezizivu.state()")
        self.assertGreater(state["zoom"], 1.5)
        name, text, left, top, w, height = self.era_bands()[0]
        self.assertEqual(text, name)
        along, length = (left, w) if h else (top, height)
        k = axis["ppu"] * state["zoom"]
        self.assertAlmostEqual(along, 20 + (era["start"] - axis["start"]) * k - state["scrollAlong"], delta=1.5)
        self.assertAlmostEqual(length, (era["end"] - era["start"]) * k, delta=2)
        label = self.ev("(function () { var r = document.querySelector('#eras .era-name').getBoundingClientRect();"
                        " return [r.left, r.right, r.top, r.bottom]; })()")
        inside = label[0:2] if h else label[2:4]
        self.assertTrue(along <= inside[0] and inside[1] <= along + length, "the name within its band")
        self.ev("vezizivu.pan(150, 0)")
        self.ev("vezizivu.paint()")
        moved = self.era_bands()[0]
        self.assertAlmostEqual(moved[2] if h else moved[3], along - 150, delta=1, msg="moved with the pan")

    def test_eras_of_the_other_orientation(self):
        first = self.ev("JSON.parse(document.getElementById('vz-data').textContent).axis.horizontal")
        self.b.open("file://" + self.upright_page)
        self.b.wait_for("document.body.dataset.ready === '1'", "the page is ready")
        self.assertEqual(self.assert_bands_match_the_render(self.upright_render), not first)
        surface = self.ev("JSON.parse(document.getElementById('vz-data').textContent).surface")
        for band in self.era_bands():
            if first:
                self.assertEqual(band[4], surface["width"], "a band across the whole surface")
            else:
                self.assertEqual(band[5], surface["height"], "a band across the whole surface")

    def test_click_opens_the_details_and_escape_closes_them(self):
        self.b.click(*self.centre("Treaty of Versailles"))
        self.b.wait_for("document.getElementById('detail').open", "the detail panel")
        detail = self.ev("(function () { var d = document.getElementById('detail'); return {"
                         " name: d.querySelector('#detailName').textContent,"
                         " date: d.querySelector('#detailDate').textContent,"
                         " text: d.querySelector('#detailDescription').textContent,"
                         " group: d.querySelector('.group-name').textContent,"
                         " focus: d.contains(document.activeElement),"
                         " links: Array.from(d.querySelectorAll('#detailLinks a')).map(function (a) {"
                         "   return [a.textContent, a.href, a.target, a.rel]; }),"
                         " pictures: Array.from(d.querySelectorAll('#detailPictures img')).map(function (i) {"
                         "   return [i.naturalWidth, i.naturalHeight]; }) }; })()")
        self.assertEqual(detail["name"], "Treaty of Versailles")
        self.assertEqual(detail["date"], "1919")
        self.assertEqual(detail["text"], "Signed in the Hall of Mirrors.")
        self.assertEqual(detail["group"], "Peace")
        self.assertTrue(detail["focus"], "the focus moves into the dialog")
        self.assertEqual(detail["links"], [["Read more", "http://example.org/versailles", "_blank",
                                            "noopener noreferrer"]])
        self.assertEqual(detail["pictures"], [[1200, 600]], "reduced to 1,200 pixels on the long side")
        self.b.key("Escape", keycode=27)
        self.b.wait_for("!document.getElementById('detail').open", "the panel closed")

    def test_keyboard_reaches_every_event_and_enter_opens_it(self):
        self.ev("document.getElementById('showAll').focus()")
        reached = []
        for _ in EVENTS:
            self.b.key("Tab", keycode=9)
            self.assertTrue(self.ev("document.activeElement.classList.contains('event')"))
            reached.append(self.ev("document.activeElement.getAttribute('aria-label')"))
            self.assertFalse(self.ev("document.getElementById('ring').hidden"), "marked on the drawing")
        self.assertEqual(reached, ["World War, 1914 - 1918", "Treaty of Versailles, 1919",
                                   INJECTION + ", 1930", "Battle of Britain, 1940",
                                   "Cold spell, 1947 - 1991", "Moon landing, 1969"], "in time order")
        self.b.key("Enter", keycode=13, text="\r")
        self.b.wait_for("document.getElementById('detail').open", "the detail panel")
        self.assertEqual(self.ev("document.getElementById('detailName').textContent"), "Moon landing")
        self.assertEqual(self.ev("getComputedStyle(document.getElementById('detailGroup')).display"), "none",
                         "no group line for an event without a group")
        self.b.key("Escape", keycode=27)
        self.b.wait_for("document.activeElement.getAttribute('aria-label') === 'Moon landing, 1969'",
                        "the focus back on the event")

    def test_search_hides_the_events_that_do_not_match(self):
        cases = [
            ("battles", ["Battle of Britain"]),                 # plural dropped, description too
            ("WAR", ["World War"]),                             # letter case ignored
            ("france", ["Treaty of Versailles"]),               # tags
            ("hall mirrors", ["Treaty of Versailles"]),         # every word, in any order
            ("mirrors,signed", ["Treaty of Versailles"]),       # commas separate too
            ("1940", ["Battle of Britain"]),                    # a number: the years about it
            ("1914 - 1918", ["World War"]),                     # a range
            ("nothing like it", []),
            ("", [e[0] for e in EVENTS]),
        ]
        for text, expected in cases:
            with self.subTest(search=text):
                self.ev("(function (t) { var s = document.getElementById('search'); s.value = t;"
                        " s.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter'})); })(%s)" % json.dumps(text))
                shown = self.ev("Array.from(document.querySelectorAll('#events li')).filter(function (li) {"
                                " return !li.hidden; }).map(function (li) { return li.textContent; })")
                self.assertEqual(sorted(shown), sorted(expected))
        self.ev("(function () { var s = document.getElementById('search'); s.value = 'moon';"
                " s.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter'})); })()")
        x, y = self.centre("World War")
        self.b.click(x, y)
        self.assertFalse(self.ev("document.getElementById('detail').open"), "a hidden event is not hit")

    def test_texts_of_the_timeline_run_nothing(self):
        self.b.click(*self.centre(INJECTION))
        self.b.wait_for("document.getElementById('detail').open", "the detail panel")
        self.assertEqual(self.ev("document.getElementById('detailName').textContent"), INJECTION)
        self.assertEqual(self.ev("document.querySelectorAll('#detail img').length"), 0)
        self.assertEqual(self.ev("document.querySelector('#detailLinks a').textContent"), "<b>x</b>")
        self.assertEqual(self.ev("document.title"), "T")
        self.assertIsNone(self.ev("window.__pwned"))
        self.assertEqual(self.ev("document.scripts.length"), 2)

    def test_only_web_and_file_addresses_become_links(self):
        # Links memos written by other tools may hold any address.
        page = os.path.join(self.folder, "links.html")
        with open(self.page, encoding="utf-8") as f:
            html = f.read()
        start = html.index('id="vz-data">') + len('id="vz-data">')
        end = html.index("</script>", start)
        data = json.loads(html[start:end])
        addresses = ["javascript:window.__pwned=3", " JavaScript:window.__pwned=4", "data:text/html,<b>",
                     "vbscript:x", "https://example.org/", "mailto:a@example.org", "file:///tmp/x.txt"]
        data["details"][0][2] = [["link %d" % i, a] for i, a in enumerate(addresses)]
        text = json.dumps(data).replace("<", "\\u003c").replace(">", "\\u003e").replace("&", "\\u0026")
        with open(page, "w", encoding="utf-8") as f:
            f.write(html[:start] + text + html[end:])
        self.b.open("file://" + page)
        self.b.wait_for("document.body.dataset.ready === '1'", "the page is ready")
        self.ev("document.querySelector('#events button').click()")
        self.b.wait_for("document.getElementById('detail').open", "the detail panel")
        linked = self.ev("Array.from(document.querySelectorAll('#detailLinks a')).map(function (a) {"
                         " return a.getAttribute('href'); })")
        self.assertEqual(linked, ["https://example.org/", "mailto:a@example.org", "file:///tmp/x.txt"])
        self.assertEqual(self.ev("document.querySelectorAll('#detailLinks li').length"), len(addresses))
        self.ev("Array.from(document.querySelectorAll('#detailLinks li')).forEach(function (li) {"
                " li.dispatchEvent(new MouseEvent('click', {bubbles: true})); })")
        self.assertIsNone(self.ev("window.__pwned"))

    def test_zoom_recomputes_the_ticks_and_the_address_keeps_the_range(self):
        years = self.ev("vezizivu.ticks()")
        self.assertIn("1950", years)
        font = self.ev("getComputedStyle(document.body).fontSize")
        self.ev("vezizivu.showRange(1919, 1921)")
        months = self.ev("vezizivu.ticks()")
        self.assertIn("Jul 1919", months)
        self.assertNotIn("1950", months)
        self.assertEqual(self.ev("getComputedStyle(document.body).fontSize"), font)
        self.b.wait_for("location.hash.indexOf('#range=1919,') === 0", "the range in the address")
        shown = self.ev("vezizivu.state().range")
        self.b.open("about:blank")
        self.b.open(self.url + "#range=1930,1940")
        self.b.wait_for("document.body.dataset.ready === '1'", "the page is ready")
        start, end = self.ev("vezizivu.state().range")
        self.assertAlmostEqual(start, 1930, places=3)
        self.assertAlmostEqual(end, 1940, places=3)
        self.assertNotEqual(shown, [start, end])
        self.ev("document.getElementById('showAll').click()")
        self.assertEqual(self.ev("vezizivu.state().zoom"), 1)

    def test_tick_texts_are_the_programs(self):
        # value, interval, text: the readable texts of the unit system (Years and Months here).
        cases = [(1990.0002, 1, "1990"), (1990 + 2 / 12, 0.5, "Mar 1990"), (5 + 2 / 12, 0.5, "Mar (year 5)"),
                 (-43.5, 1, "44 BC"), (1990.4, 0.999995, "1990"), (0, 1, "0")]
        for value, interval, text in cases:
            with self.subTest(value=value):
                self.assertEqual(self.ev("vezizivu.labelText(%r, %r)" % (value, interval)), text)

    def test_views_are_offered_and_show_their_events(self):
        options = self.ev("Array.from(document.getElementById('views').options).map(function (o) { return o.textContent; })")
        self.assertEqual(options, ["Home", "Wars"])
        self.assertEqual(self.ev("document.getElementById('views').selectedIndex"), 0, "the view shown")
        self.ev("(function () { var v = document.getElementById('views'); v.selectedIndex = 1;"
                " v.dispatchEvent(new Event('change')); })()")
        shown = self.ev("Array.from(document.querySelectorAll('#events li')).filter(function (li) {"
                        " return !li.hidden; }).map(function (li) { return li.textContent; })")
        self.assertEqual(shown, ["World War"])
        self.ev("(function () { var v = document.getElementById('views'); v.selectedIndex = 0;"
                " v.dispatchEvent(new Event('change')); })()")
        self.assertEqual(self.ev("document.querySelectorAll('#events li:not([hidden])').length"), len(EVENTS))

    def test_no_request_leaves_the_page(self):
        self.b.click(*self.centre("Treaty of Versailles"))
        self.b.wait_for("document.getElementById('detail').open", "the detail panel")
        self.b.key("Escape", keycode=27)
        self.ev("vezizivu.zoomBy(4)")
        self.b.wait_for("vezizivu.state().paints > 1", "a paint at the new zoom")
        opened = {self.url, "file://" + self.upright_page}  # the pages the tests open themselves
        outside = [u for u in self.b.requests() if not u.startswith("data:") and u.split("#")[0] not in opened]
        self.assertEqual(outside, [])
        # The page's policy refuses a connection even to this machine.
        refused = self.b.evaluate("fetch('http://127.0.0.1:9/').then(function () { return false; },"
                                  " function () { return true; })", awaitPromise=True)
        self.assertTrue(refused)


def main():
    global CLI
    args = sys.argv[1:]
    if "--cli" in args:
        i = args.index("--cli")
        CLI = args[i + 1]
        del args[i:i + 2]
    if not CLI or not find_chromium():
        print("needs --cli PATH and chromium")
        return 1
    try:
        program = unittest.main(argv=[sys.argv[0]] + args, exit=False)
    finally:
        shutil.rmtree(HOME, ignore_errors=True)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
