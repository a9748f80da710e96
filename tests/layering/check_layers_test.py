#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layering check on small made-up trees: what it lets through and what it reports, word for word."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import check_layers  # noqa: E402

# Files every case starts from: one header in each folder the cases include.
BASE = {
    "src/common/Errors.h": "",
    "src/storage/IO.h": "",
    "src/search/ui/TModalRunner.h": "",
    "src/search/ui/TModalHookScope.h": '#include "search/ui/TModalRunner.h"\n',
    "src/common/ui/TModalRunner.h": "",
    "src/display/TmLn.h": '#include "storage/IO.h"\n#include <QString>\n',
    "src/exchange/ImportWiz.h": "",
    "src/app/MainForm.h": "",
    "src/app/ui/TfrmMain.h": "",
}


def make_tree(folder, files):
    for name, text in {**BASE, **files}.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def problems(files, rules=check_layers.ALL_RULES):
    with tempfile.TemporaryDirectory() as root:
        make_tree(root, files)
        return check_layers.check(root, rules)


class LayerRuleTest(unittest.TestCase):
    def test_each_include_is_judged_by_the_folders_it_joins(self):
        cases = [
            # file, its text, the report (None: allowed)
            ("src/display/TtlAxis.cpp", '#include "app/MainForm.h"\n',
             'src/display/TtlAxis.cpp:1: includes "app/MainForm.h": display may not include app, app is above display '
             "(common < time < storage < search < display < editing | exchange | web < app < cli)"),
            ("src/time/TimeValues.cpp", "#include <storage/IO.h>\n", "time may not include storage"),
            ("src/storage/IO.cpp", '#include "../app/MainForm.h"\n', '"../app/MainForm.h": storage may not include app'),
            ("src/editing/Groups.cpp", '#include "exchange/ImportWiz.h"\n', "editing may not include exchange, the two never include each other"),
            ("src/display/ui/TdlgBays.cpp", '#include "app/ui/TfrmMain.h"\n', "display may not include app"),
            ("src/display/ui/TdlgBays.cpp", '#include "display/TTimeLine.h"\n#include "search/ui/TModalHookScope.h"\n', None),
            ("src/app/ui/TfrmMain.cpp", '#include "app/ui/TfrmMain.h"\n#include "exchange/ImportWiz.h"\n', None),
            ("src/cli/CliMain.cpp", '#include "app/MainForm.h"\n#include "common/Errors.h"\n', None),
            ("src/display/TmLn.cpp", '#include "TmLn.h"\n#include <QWidget>\n#include <sys/socket.h>\n', None),
            ("src/display/TmLn.cpp", '// #include "app/MainForm.h"\n', None),
        ]
        for name, text, report in cases:
            with self.subTest(file=name, text=text):
                found = problems({name: text}, ["layers"])
                if report is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertIn(report, found[0])
                    self.assertTrue(found[0].startswith(name + ":1: "), found[0])

    def test_every_offending_line_is_reported_with_its_number(self):
        found = problems({"src/search/SQLDataMod.cpp": '#include "storage/IO.h"\n\n#include "display/TTimeLine.h"\n'
                                                       '#include "app/MainForm.h"\n'}, ["layers"])
        self.assertEqual([p.split(": includes")[0] for p in found],
                         ["src/search/SQLDataMod.cpp:3", "src/search/SQLDataMod.cpp:4"])

    def test_a_folder_in_no_layer_is_reported(self):
        found = problems({"src/extra/Thing.cpp": '#include "common/Errors.h"\n'}, ["layers"])
        self.assertEqual(len(found), 1)
        self.assertTrue(found[0].startswith("src/extra: a folder in no layer"), found[0])


class LinkRuleTest(unittest.TestCase):
    def test_a_library_may_link_only_libraries_below_it(self):
        cases = [
            ("src/display/CMakeLists.txt", "vz_add_library(vz_display SOURCES TmLn.cpp LIBS vz_storage vz_app)\n",
             ["src/display/CMakeLists.txt:1: links vz_app: display may not use app"]),
            ("src/web/ui/CMakeLists.txt", "vz_add_library(vz_web_ui WIDGETS LIBS vz_web vz_exchange_ui)\n",
             ["src/web/ui/CMakeLists.txt:1: links vz_exchange_ui: web may not use exchange"]),
            ("src/app/ui/CMakeLists.txt", "vz_add_library(vz_app_ui WIDGETS LIBS vz_app vz_display_ui vz_pch_widgets)\n"
                                          "# vz_cli is not linked\n", []),
        ]
        for name, text, reports in cases:
            with self.subTest(file=name):
                found = problems({name: text}, ["links"])
                self.assertEqual([p.split(", which")[0] for p in found], reports)


class ModalHookRuleTest(unittest.TestCase):
    def test_the_hook_comes_through_search_only_inside_search(self):
        cases = [
            # file, the include line, reported
            ("src/display/ui/TdlgBays.cpp", '#include "search/ui/TModalRunner.h"', True),
            ("tests/app/GroupsTest.cpp", '#include "search/ui/TModalHookScope.h"', True),
            ("bench/display/RedrawBench.cpp", "#include <search/ui/TModalHookScope.h>", True),
            ("src/search/ui/TfrmViews.cpp", '#include "search/ui/TModalRunner.h"', False),
            ("src/display/ui/TdlgBays.cpp", '#include "common/ui/TModalRunner.h"', False),
            ("tests/search/ViewsTest.cpp", '#include "search/ui/TfrmViews.h"', False),
        ]
        for name, line, reported in cases:
            with self.subTest(file=name, line=line):
                found = problems({name: line + "\n"}, ["modal-hook"])
                path = line.split(" ", 1)[1].strip('"<>')
                expected = f'{name}:1: includes "{path}": the modal hook is not taken from search outside src/search'
                self.assertEqual(found, [expected] if reported else [])


class DisplayPartsRuleTest(unittest.TestCase):
    def test_only_the_control_and_whole_timeline_functions_include_it(self):
        cases = [
            # file, reported
            ("src/display/TtlAxis.cpp", True),
            ("src/display/TtlEvent.h", True),
            ("src/display/TTimeLine.cpp", False),
            ("src/display/TtlRender.cpp", False),
            ("src/display/ui/TTimeLineView.cpp", False),
            ("src/exchange/WebPage.cpp", False),
        ]
        for name, reported in cases:
            with self.subTest(file=name):
                found = problems({name: '#include "storage/IO.h"\n#include "display/TTimeLine.h"\n'}, ["display-parts"])
                expected = f'{name}:2: includes "display/TTimeLine.h": a display part reaches the control through its TDisplayContext'
                self.assertEqual(found, [expected] if reported else [])


class CommandTest(unittest.TestCase):
    def run_main(self, args):
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            try:
                code = check_layers.main(args)
            except SystemExit as e:
                code = e.code
        return code, out.getvalue(), err.getvalue()

    def test_the_exit_status_tells_whether_the_layering_holds(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {})
            self.assertEqual(self.run_main(["--root", root])[0], 0)
            make_tree(root, {"src/common/Bad.cpp": '#include "display/TTimeLine.h"\n'})
            code, out, err = self.run_main(["--root", root])
            self.assertEqual(code, 1)
            self.assertTrue(out.startswith('src/common/Bad.cpp:1: includes "display/TTimeLine.h"'), out)
            self.assertIn("1 include(s) or link(s) break the layering", err)
            self.assertEqual(self.run_main(["--root", root, "--rules", "links"])[0], 0)
            self.assertEqual(self.run_main(["--root", root, "--rules", "layer"])[0], 2)


if __name__ == "__main__":
    unittest.main()
