#!/usr/bin/env python3
"""Faults the tier check must find, each on a small source tree of its own."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parent / "check_tiers.py"

FOLDERS = """
rusket_folder(engine EXCLUDE backend/sdl)
rusket_folder(engine/backend/sdl NAME rusket_sdl SEES engine)
rusket_folder(keys SEES engine)
rusket_folder(ui SEES engine keys)
rusket_folder(play SEES engine keys ui)
rusket_folder(allies SEES engine keys ui)
rusket_folder(shell SEES engine keys ui play allies)
"""

CLEAN = {
    "engine/Enum.h": "#pragma once\n",
    "engine/backend/sdl/Window.h": '#include "engine/Enum.h"\n',
    "keys/BeltKeys.h": '#include "engine/Enum.h"\nstruct BeltKeys {\n  RK_ENUM(EVENT, TOUCH)\n};\n',
    "ui/Popup.h": '#include "keys/BeltKeys.h"\n',
    "play/Belt.h": '#include "keys/BeltKeys.h"\nclass Belt : public rk::Component, public BeltKeys {\n};\n',
    "allies/Char.cpp": '#include "keys/BeltKeys.h"\n',
    "shell/Manager.cpp": '#include "allies/Char.h"\n#include "play/Belt.h"\n#include "ui/Popup.h"\n',
}


def run(files: dict[str, str]) -> tuple[int, str]:
    with tempfile.TemporaryDirectory() as tmp:
        src = pathlib.Path(tmp) / "src"
        for rel, text in {"CMakeLists.txt": FOLDERS, **files}.items():
            path = src / rel
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        result = subprocess.run([sys.executable, str(CHECK), "--src", str(src)],
                                capture_output=True, text=True)
        return result.returncode, result.stdout


class CheckTiersTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_tiers_passes(self):
        code, out = run(CLEAN)
        self.assertEqual(code, 0, out)
        self.assertIn("folder pairs in an include cycle: 0", out)

    def test_faults_are_named_with_their_file(self):
        cases = [
            ("a feature including another", {"play/Belt.cpp": '#include "allies/Char.h"\n'},
             'src/play/Belt.cpp:1: play may not include allies ("allies/Char.h")'),
            ("the framework including the shell", {"ui/Popup.cpp": '\n#include "shell/Manager.h"\n'},
             "src/ui/Popup.cpp:2: ui may not include shell"),
            ("the engine including its SDL backend",
             {"engine/Engine.cpp": '#include "engine/backend/sdl/Window.h"\n'},
             "src/engine/Engine.cpp:1: engine may not include engine/backend/sdl"),
            ("an include that climbs out of its folder", {"play/Belt.cpp": '#include "../shell/Manager.h"\n'},
             'src/play/Belt.cpp:1: "../shell/Manager.h" is not spelled'),
            ("a key declared again by its component",
             {"play/Belt.h": "class Belt : public rk::Component, public BeltKeys {\n  RK_ENUM(EVENT, TOUCH)\n};\n"},
             "src/play/Belt.h: Belt declares EVENT again; it is BeltKeys::EVENT"),
            ("a folder the build does not know", {"quests/Quest.cpp": '#include "ui/Popup.h"\n'},
             "src/quests/Quest.cpp: its folder has no rusket_folder() line"),
            ("a component that does not derive from its keys",
             {"play/Belt.h": "class Belt : public rk::Component {\n};\n"},
             "src/play/Belt.h: Belt does not derive from BeltKeys"),
        ]
        for name, change, expected in cases:
            with self.subTest(name):
                code, out = run({**CLEAN, **change})
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_cycles_are_counted_by_folder_pair(self):
        # ui -> play -> shell -> ui: three folders, three pairs that reach each other.
        code, out = run({**CLEAN, "ui/Popup.cpp": '#include "play/Belt.h"\n',
                         "play/Belt.cpp": '#include "shell/Manager.h"\n'})
        self.assertEqual(code, 1, out)
        self.assertIn("folder pairs in an include cycle: 3 (play<->shell, play<->ui, shell<->ui)", out)


if __name__ == "__main__":
    unittest.main()
