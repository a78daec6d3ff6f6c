#!/usr/bin/env python3
"""Kills the game with SIGKILL while it saves, then checks that the save still reads.

Each trial is one of: a first run (creating the key, the database and the new game), an import
of a save document, or a headless game that saves as it plays. The process is killed at a random
moment; then --export-save must print a document that reads, a later run must load it without
a problem, and an imported document, once acknowledged by a clean exit, must never be lost.

  tools/kill_saves.py [--trials N] [--seed S] [--binary PATH]

Prints the counts and exits 1 when any save was unreadable or lost.
"""
import argparse
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

PROBLEMS = ("does not read", "failed to decrypt", "cannot be used", "damaged", "no good save")


def run(binary, data, *args, timeout=60):
    return subprocess.run([binary, "--data-dir", data, *args], capture_output=True, text=True,
                          timeout=timeout)


def killed(binary, data, args, max_delay):
    proc = subprocess.Popen([binary, "--data-dir", data, *args], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    time.sleep(random.uniform(0, max_delay))
    proc.send_signal(signal.SIGKILL)
    proc.wait()
    return proc.returncode == -signal.SIGKILL


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--trials", type=int, default=300)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--binary", default=os.path.join(os.path.dirname(__file__), "..", "build",
                                                         "release", "app", "rusket"))
    args = parser.parse_args()
    random.seed(args.seed)
    counts = {"trials": 0, "killed": 0, "unreadable": 0, "lost": 0, "no_save_yet": 0}
    with tempfile.TemporaryDirectory() as tmp:
        data = os.path.join(tmp, "data")
        document = os.path.join(tmp, "doc.json")
        imported_ruby = None
        for trial in range(args.trials):
            kind = trial % 3
            if kind == 0 and trial % 30 == 0:
                # A first run from nothing now and then.
                subprocess.run(["rm", "-rf", data], check=True)
                imported_ruby = None
            if kind == 1:
                ruby = trial
                with open(document, "w") as f:
                    json.dump({"ruby": ruby, "coin": trial * 1000, "homeName": "kill %d" % trial}, f)
                done = killed(args.binary, data, ["--import-save", document], 0.03)
                if not done:
                    imported_ruby = ruby  # the import finished before the kill: it must stay
            else:
                done = killed(args.binary, data, ["--headless", "--seconds", "600", "--seed", str(trial)],
                              0.15)
            counts["trials"] += 1
            counts["killed"] += done
            exported = run(args.binary, data, "--export-save")
            if exported.returncode != 0:
                if "no saved game" in exported.stderr or "no save document" in exported.stderr:
                    counts["no_save_yet"] += 1
                    continue
                counts["unreadable"] += 1
                print("trial %d: export failed: %s" % (trial, exported.stderr.strip()[:200]))
                continue
            loaded = run(args.binary, data, "--headless", "--seconds", "0.1")
            if loaded.returncode != 0 or any(p in loaded.stderr for p in PROBLEMS):
                counts["unreadable"] += 1
                print("trial %d: load reported: %s" % (trial, loaded.stderr.strip()[:200]))
                continue
            if imported_ruby is not None and kind == 1:
                ruby = json.loads(exported.stdout).get("ruby")
                if not done and ruby != imported_ruby:
                    counts["lost"] += 1
                    print("trial %d: imported ruby %s, found %s" % (trial, imported_ruby, ruby))
    print(json.dumps(counts))
    return 1 if counts["unreadable"] or counts["lost"] else 0


if __name__ == "__main__":
    sys.exit(main())
