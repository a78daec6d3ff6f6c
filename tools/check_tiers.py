#!/usr/bin/env python3
"""Checks that every folder under src/ includes only the folders it may see.

The folders and what each may include are declared once, by the rusket_folder() calls in
src/CMakeLists.txt. The check lists every include that runs the wrong way (with its file and
line), reports how many folder pairs sit in an include cycle, checks that a component and its
keys struct (src/keys/) declare each bus key once, and with --roots and --compiler proves that
each folder's include root refuses every folder it may not see, by preprocessing an include of
one of that folder's headers.

Exit status 0 when all of that holds, else 1.
"""

from __future__ import annotations

import argparse
import dataclasses
import itertools
import pathlib
import re
import subprocess
import sys
import tempfile

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.MULTILINE)
FOLDER_CALL = re.compile(r"^\s*rusket_folder\(([^)]*)\)", re.MULTILINE)
KEYWORDS = {"NAME", "SEES", "DEPS", "EXCLUDE"}
KEYS_STRUCT = re.compile(r"^struct (\w+)Keys \{(.*?)^\};", re.MULTILINE | re.DOTALL)
ENUM = re.compile(r"RK_ENUM\(\s*(\w+)")


@dataclasses.dataclass
class Folder:
    sees: set[str]
    root: str  # the include root's directory name


def parse_folders(cmake_text: str) -> dict[str, Folder]:
    """Folder -> what it may include (itself among them), from the rusket_folder() calls."""
    folders: dict[str, Folder] = {}
    for match in FOLDER_CALL.finditer(re.sub(r"#.*", "", cmake_text)):
        name, *words = match.group(1).split()
        args: dict[str, list[str]] = {}
        current = None
        for word in words:
            if word in KEYWORDS:
                current = args.setdefault(word, [])
            elif current is not None:
                current.append(word)
        target = (args.get("NAME") or [f"rusket_{name}"])[0]
        folders[name] = Folder(set(args.get("SEES", [])) | {name},
                               target.removeprefix("rusket_"))
    return folders


def owning_folder(rel: str, folders) -> str | None:
    """The declared folder of a path below src/ (the longest declared prefix)."""
    matches = [name for name in folders if rel.startswith(name + "/")]
    return max(matches, key=len) if matches else None


def scan(src: pathlib.Path, folders):
    """(wrong-way includes, badly spelled includes, the folder include graph)."""
    wrong, unknown = [], []
    graph: dict[str, set[str]] = {name: set() for name in folders}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        owner = owning_folder(path.relative_to(src).as_posix(), folders)
        if owner is None:
            unknown.append((path.relative_to(src.parent).as_posix(), None))
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            include = match.group(1)
            where = f"{path.relative_to(src.parent).as_posix()}:{text.count(chr(10), 0, match.start()) + 1}"
            target = None if include.startswith(".") else owning_folder(include, folders)
            if target is None:
                unknown.append((where, include))
                continue
            if target != owner:
                graph[owner].add(target)
            if target not in folders[owner].sees:
                wrong.append((where, owner, target, include))
    return wrong, unknown, graph


def cycle_pairs(graph: dict[str, set[str]]) -> list[tuple[str, str]]:
    """The unordered folder pairs that reach each other through includes."""
    def reach(start: str) -> set[str]:
        seen, todo = set(), [start]
        while todo:
            for nxt in graph.get(todo.pop(), ()):
                if nxt not in seen:
                    seen.add(nxt)
                    todo.append(nxt)
        return seen

    reachable = {node: reach(node) for node in graph}
    return [(a, b) for a, b in itertools.combinations(sorted(graph), 2)
            if b in reachable[a] and a in reachable[b]]


def twice_declared_keys(src: pathlib.Path) -> list[str]:
    """Components that do not derive from their keys struct or declare one of its enums again
    (the bus tells keys apart by their enumeration type, so a second EVENT is a second key)."""
    faults = []
    headers = {p: p.read_text(encoding="utf-8", errors="replace") for p in src.rglob("*.h")}
    for keys_path in sorted((src / "keys").glob("*.h")):
        for struct in KEYS_STRUCT.finditer(headers[keys_path]):
            component, enums = struct.group(1), set(ENUM.findall(struct.group(2)))
            for path, text in headers.items():
                decl = re.search(rf"^class {component}\b([^;{{]*)\{{(.*?)^\}};", text,
                                 re.MULTILINE | re.DOTALL)
                if not decl:
                    continue
                where = path.relative_to(src.parent).as_posix()
                if f"{component}Keys" not in decl.group(1):
                    faults.append(f"{where}: {component} does not derive from {component}Keys")
                for enum in sorted(enums & set(ENUM.findall(decl.group(2)))):
                    faults.append(f"{where}: {component} declares {enum} again; "
                                  f"it is {component}Keys::{enum}")
    return faults


def refused(compiler: str, root: pathlib.Path, header: str) -> bool:
    """True when an include of `header` through the include root is "file not found"."""
    with tempfile.TemporaryDirectory() as tmp:
        probe = pathlib.Path(tmp) / "probe.cpp"
        probe.write_text(f'#include "{header}"\n')
        result = subprocess.run([compiler, "-std=c++20", "-E", "-I", str(root), str(probe)],
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        # GCC says "No such file or directory", clang "file not found".
        return result.returncode != 0 and ("No such file" in result.stderr or "file not found" in result.stderr)


def probe_roots(src: pathlib.Path, roots: pathlib.Path, compiler: str, folders) -> list[str]:
    faults = []
    for name, folder in sorted(folders.items()):
        root = roots / folder.root
        if not root.is_dir():
            faults.append(f"{root}: include root missing")
            continue
        for other in sorted(set(folders) - folder.sees):
            header = next(iter(sorted((src / other).glob("*.h"))), None)
            # A folder nested in a seen one (the backends in the engine) is reachable by design.
            if header is None or any(other.startswith(seen + "/") for seen in folder.sees):
                continue
            spelled = header.relative_to(src).as_posix()
            if not refused(compiler, root, spelled):
                faults.append(f"{name}: its include root lets \"{spelled}\" through")
    return faults


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent / "src")
    parser.add_argument("--roots", type=pathlib.Path,
                        help="the build's include roots (build/<kind>/include) to probe")
    parser.add_argument("--compiler", help="the C++ compiler that probes the include roots")
    args = parser.parse_args()

    src = args.src.resolve()
    folders = parse_folders((src / "CMakeLists.txt").read_text())
    if not folders:
        print("check_tiers: no rusket_folder() calls in src/CMakeLists.txt")
        return 1
    wrong, unknown, graph = scan(src, folders)
    faults = [f"{where}: {owner} may not include {target} (\"{include}\")"
              for where, owner, target, include in wrong]
    faults += [f"{where}: \"{include}\" is not spelled \"folder/File.h\" of a folder under src/"
               if include else f"{where}: its folder has no rusket_folder() line, so it is never built"
               for where, include in unknown]
    faults += twice_declared_keys(src)
    if args.roots and args.compiler:
        faults += probe_roots(src, args.roots, args.compiler, folders)
    for fault in faults:
        print(fault)
    pairs = cycle_pairs(graph)
    print(f"folder pairs in an include cycle: {len(pairs)}"
          + (" (" + ", ".join(f"{a}<->{b}" for a, b in pairs) + ")" if pairs else ""))
    if args.roots and args.compiler and not any("include root" in f for f in faults):
        print(f"every include root of the {len(folders)} folders refuses the folders it may not see")
    return 0 if not faults and not pairs else 1


if __name__ == "__main__":
    sys.exit(main())
