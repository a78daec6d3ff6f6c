#!/usr/bin/env python3
"""Fails when the code includes a system header that scripts/setup does not install.

Every #include in src, app, tests and bench is resolved the way the compiler would (the
compiler's own search path plus the include directories of the pkg-config modules the build
asks for). Each header that lands outside the repository is looked up with `dpkg -S`; its
package must be listed in scripts/setup or be a dependency (Depends, Pre-Depends, through
virtual packages) of a listed one, because setup installs without recommends. The standard
library needs no exception: its headers come from packages the listed compiler depends on.

Usage: tools/check_packages.py [--setup FILE] [--compiler CXX] [-v]
"""
import argparse
import os
import re
import shlex
import subprocess
import sys
from dataclasses import dataclass, field

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCAN_DIRS = ('src', 'app', 'tests', 'bench')
# Include directories the build gives our own code (cmake/Rusket.cmake and the CMakeLists).
REPO_INCLUDE_DIRS = ('src', 'tests', 'app', 'bench')
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inl')


@dataclass(frozen=True)
class Include:
    header: str
    angle: bool
    file: str  # repository-relative path of the including file
    line: int
    conditional: bool  # inside #if/#ifdef: may be for another platform


# --- reading the repository


def setup_packages(text):
    """The names in scripts/setup's `packages=( ... )` array."""
    m = re.search(r'^\s*packages=\((.*?)^\s*\)', text, re.S | re.M)
    if not m:
        raise ValueError('no packages=( ... ) array found')
    names = []
    for line in m.group(1).splitlines():
        names += shlex.split(line, comments=True)
    return names


def pkg_config_modules(cmake_text):
    """Module names of every pkg_check_modules(...) call."""
    mods = []
    for args in re.findall(r'pkg_check_modules\s*\(([^)]*)\)', cmake_text):
        words = args.split()[1:]  # the first word is the result prefix
        mods += [w for w in words if w not in ('REQUIRED', 'QUIET', 'IMPORTED_TARGET', 'GLOBAL',
                                               'NO_CMAKE_PATH', 'NO_CMAKE_ENVIRONMENT_PATH')]
    return mods


_DIRECTIVE = re.compile(r'^\s*#\s*(\w+)\s*(.*)$')
_INCLUDE = re.compile(r'^(?:<([^>]+)>|"([^"]+)")')


def scan_includes(path, text):
    """The #include lines of one file, skipping comments, with their conditional nesting."""
    text = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
    found = []
    depth = 0
    for number, line in enumerate(text.splitlines(), 1):
        m = _DIRECTIVE.match(line.split('//', 1)[0])
        if not m:
            continue
        word, rest = m.groups()
        if word in ('if', 'ifdef', 'ifndef'):
            depth += 1
        elif word == 'endif':
            depth = max(0, depth - 1)
        elif word == 'include':
            inc = _INCLUDE.match(rest.strip())
            if inc:
                found.append(Include(inc.group(1) or inc.group(2), inc.group(1) is not None, path,
                                     number, depth > 0))
    return found


def repo_includes(root):
    for top in SCAN_DIRS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES):
                    full = os.path.join(dirpath, name)
                    with open(full, encoding='utf-8', errors='replace') as f:
                        yield from scan_includes(os.path.relpath(full, root), f.read())


# --- resolving headers


def compiler_search_path(compiler):
    """The <...> search directories the compiler prints with -v."""
    out = subprocess.run([compiler, '-std=c++20', '-xc++', '-E', '-v', os.devnull],
                         capture_output=True, text=True, check=True).stderr
    dirs, inside = [], False
    for line in out.splitlines():
        if line.startswith('#include <...> search starts here'):
            inside = True
        elif line.startswith('End of search list'):
            inside = False
        elif inside:
            dirs.append(os.path.normpath(line.strip().split(' (framework')[0]))
    return dirs


def pkg_config_include_dirs(modules):
    if not modules:
        return []
    out = subprocess.run(['pkg-config', '--cflags-only-I', *modules], capture_output=True,
                         text=True, check=True).stdout
    return [w[2:] for w in shlex.split(out) if w.startswith('-I')]


def resolve(inc, root, repo_dirs, system_dirs, exists=os.path.isfile):
    """('repo', path) or ('system', path) for the file the compiler would open, or None."""
    candidates = []
    if not inc.angle:
        candidates.append(('repo', os.path.join(root, os.path.dirname(inc.file))))
    candidates += [('repo', os.path.join(root, d)) for d in repo_dirs]
    candidates += [('system', d) for d in system_dirs]
    for kind, d in candidates:
        path = os.path.normpath(os.path.join(d, inc.header))
        if exists(path):
            return kind, path
    return None


# --- the package database


def parse_relations(field_text):
    """A Depends-style field as a list of alternative groups of bare package names."""
    groups = []
    for group in field_text.split(','):
        names = []
        for alt in group.split('|'):
            name = re.sub(r'\(.*?\)|\[.*?\]|<.*?>', '', alt).strip()
            if name:
                names.append(name.split(':')[0])
        if names:
            groups.append(names)
    return groups


@dataclass
class PackageDb:
    """Installed packages: their dependency groups and which packages provide a virtual name."""
    depends: dict = field(default_factory=dict)  # name -> [[alternative, ...], ...]
    providers: dict = field(default_factory=dict)  # virtual name -> {package, ...}

    def add(self, name, depends='', pre_depends='', provides=''):
        groups = parse_relations(depends) + parse_relations(pre_depends)
        self.depends.setdefault(name, [])
        self.depends[name] += [g for g in groups if g not in self.depends[name]]
        for group in parse_relations(provides):
            for virtual in group:
                self.providers.setdefault(virtual, set()).add(name)

    def meaning(self, name):
        """The installed packages a relation on `name` can be met by."""
        if name in self.depends:
            return {name}
        return set(self.providers.get(name, ()))

    def closure(self, roots):
        """Every package that installing `roots` without recommends brings in."""
        seen, todo = set(), list(roots)
        while todo:
            for name in self.meaning(todo.pop()) or set():
                if name in seen:
                    continue
                seen.add(name)
                for group in self.depends.get(name, []):
                    # A fresh machine gets the first alternative; count the first one this
                    # machine has (the first, unless the group was met another way here).
                    met = next((m for alt in group for m in [self.meaning(alt)] if m), set())
                    todo += sorted(met)
        return seen

    @classmethod
    def installed(cls):
        out = subprocess.run(
            ['dpkg-query', '-W', '-f=${db:Status-Abbrev}\t${Package}\t${Depends}\t'
             '${Pre-Depends}\t${Provides}\n'], capture_output=True, text=True, check=True).stdout
        db = cls()
        for line in out.splitlines():
            parts = line.split('\t')
            if len(parts) == 5 and parts[0].startswith('ii'):
                db.add(*parts[1:])
        return db


def parse_dpkg_search(output):
    """`dpkg -S` lines ('pkg1:arch, pkg2: /path') as {path: [package, ...]}."""
    owners = {}
    for line in output.splitlines():
        if line.startswith('diversion ') or ': ' not in line:
            continue
        pkgs, path = line.split(': ', 1)
        owners.setdefault(path.strip(), []).extend(p.strip().split(':')[0] for p in pkgs.split(','))
    return owners


def dpkg_owners(paths):
    """{path: [package, ...]} for the paths dpkg knows; symlinked paths are tried resolved."""
    def search(ps):
        if not ps:
            return {}
        run = subprocess.run(['dpkg', '-S', *ps], capture_output=True, text=True)
        return parse_dpkg_search(run.stdout)
    owners = search(sorted(set(paths)))
    unknown = {p: os.path.realpath(p) for p in paths if p not in owners}
    again = search(sorted({r for p, r in unknown.items() if r != p}))
    for p, r in unknown.items():
        if r in again:
            owners[p] = again[r]
    return owners


# --- the check


def check(includes, resolved, owners, db, listed):
    """Messages for every system header scripts/setup does not bring in (empty when all do)."""
    installed_by_setup = db.closure(listed)
    problems = []
    for inc in includes:
        hit = resolved.get(inc)
        shown = f'<{inc.header}>' if inc.angle else f'"{inc.header}"'
        where = f'{inc.file}:{inc.line}'
        if hit is None:
            if not inc.conditional:
                problems.append(f'{shown} included by {where} is not on this machine: install the '
                                'Debian package that provides it and list it in scripts/setup')
            continue
        kind, path = hit
        if kind == 'repo':
            continue
        pkgs = owners.get(path)
        if not pkgs:
            problems.append(f'{shown} included by {where} is {path}, which no Debian package '
                            'owns: it was installed by hand')
        elif not installed_by_setup & set(pkgs):
            problems.append(f'{shown} included by {where} comes from {", ".join(pkgs)}, which '
                            'scripts/setup neither lists nor installs as a dependency of a '
                            'listed package')
    return problems


def run(root, setup_file, compiler, verbose=False):
    with open(setup_file, encoding='utf-8') as f:
        listed = setup_packages(f.read())
    cmake_text = ''
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = [d for d in dirnames if d not in ('build', '.git')]
        for name in filenames:
            if name == 'CMakeLists.txt' or name.endswith('.cmake'):
                with open(os.path.join(dirpath, name), encoding='utf-8') as f:
                    cmake_text += f.read() + '\n'
    system_dirs = compiler_search_path(compiler)
    system_dirs += [d for d in pkg_config_include_dirs(pkg_config_modules(cmake_text))
                    if d not in system_dirs]
    includes = list(repo_includes(root))
    resolved = {inc: resolve(inc, root, REPO_INCLUDE_DIRS, system_dirs) for inc in includes}
    owners = dpkg_owners([r[1] for r in resolved.values() if r and r[0] == 'system'])
    problems = check(includes, resolved, owners, PackageDb.installed(), listed)
    if verbose:
        for inc, hit in resolved.items():
            if hit and hit[0] == 'system':
                print(f'{inc.header} -> {hit[1]} ({", ".join(owners.get(hit[1], ["?"]))})')
    return problems, sum(1 for r in resolved.values() if r and r[0] == 'system')


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--setup', default=os.path.join(ROOT, 'scripts', 'setup'),
                    help='the setup script whose package list counts')
    ap.add_argument('--compiler', default=os.environ.get('CXX', 'c++'))
    ap.add_argument('-v', '--verbose', action='store_true')
    args = ap.parse_args(argv)
    problems, count = run(ROOT, args.setup, args.compiler, args.verbose)
    for p in problems:
        print(f'check_packages: {p}', file=sys.stderr)
    if problems:
        return 1
    print(f'check_packages: {count} system includes, all from packages scripts/setup installs')
    return 0


if __name__ == '__main__':
    sys.exit(main())
