import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tools'))
import check_packages as cp  # noqa: E402


class ReadingTheRepository(unittest.TestCase):
    def test_setup_packages_reads_the_array_and_skips_comments(self):
        text = ('#!/bin/bash\nset -e\npackages=(\n  g++ cmake  # the compiler\n'
                '  # libfoo-dev\n  libbar-dev\n)\nfor p in "${packages[@]}"; do :; done\n')
        self.assertEqual(cp.setup_packages(text), ['g++', 'cmake', 'libbar-dev'])
        with self.assertRaises(ValueError):
            cp.setup_packages('apt-get install foo\n')

    def test_the_real_setup_lists_the_compiler_and_tweeny(self):
        with open(os.path.join(cp.ROOT, 'scripts', 'setup')) as f:
            names = cp.setup_packages(f.read())
        for name in ('g++', 'libtweeny-dev', 'python3'):
            self.assertIn(name, names)

    def test_pkg_config_modules_drops_prefix_and_keywords(self):
        text = ('pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)\n'
                'pkg_check_modules(\n  SIGCXX QUIET IMPORTED_TARGET sigc++-3.0)\n')
        self.assertEqual(cp.pkg_config_modules(text), ['sdl2', 'SDL2_ttf', 'sigc++-3.0'])

    def test_scan_includes(self):
        text = '\n'.join([
            '#pragma once',
            '#include <vector>',
            '#  include "engine/Engine.h"  // ours',
            '// #include <commented.h>',
            '/* #include <blocked.h>',
            '   still a comment */',
            '#if defined(__APPLE__)',
            '#include <TargetConditionals.h>',
            '#ifdef X',
            '#endif',
            '#include <still_conditional.h>',
            '#endif',
            '#include <after.h>',
        ])
        got = [(i.header, i.angle, i.line, i.conditional) for i in cp.scan_includes('a.cpp', text)]
        self.assertEqual(got, [
            ('vector', True, 2, False),
            ('engine/Engine.h', False, 3, False),
            ('TargetConditionals.h', True, 8, True),
            ('still_conditional.h', True, 11, True),
            ('after.h', True, 13, False),
        ])


class Resolving(unittest.TestCase):
    files = {'/r/src/play/Local.h', '/r/src/Local.h', '/r/src/engine/E.h', '/usr/include/x.h',
             '/usr/local/include/x.h', '/usr/include/engine/E.h'}

    def resolve(self, header, angle, includer='src/play/A.cpp'):
        inc = cp.Include(header, angle, includer, 1, False)
        return cp.resolve(inc, '/r', ('src', 'tests'), ('/usr/local/include', '/usr/include'),
                          exists=self.files.__contains__)

    def test_search_order(self):
        cases = [
            ('Local.h', False, ('repo', '/r/src/play/Local.h')),  # quotes look beside first
            ('Local.h', True, ('repo', '/r/src/Local.h')),  # angles never do
            ('engine/E.h', True, ('repo', '/r/src/engine/E.h')),  # ours before the system's
            ('x.h', True, ('system', '/usr/local/include/x.h')),  # system order kept
            ('missing.h', True, None),
        ]
        for header, angle, want in cases:
            with self.subTest(header=header, angle=angle):
                self.assertEqual(self.resolve(header, angle), want)


class PackageDatabase(unittest.TestCase):
    def test_parse_relations(self):
        self.assertEqual(
            cp.parse_relations('libc6 (>= 2.36), libfoo:any | libbar [amd64], python3:any <!nocheck>'),
            [['libc6'], ['libfoo', 'libbar'], ['python3']])
        self.assertEqual(cp.parse_relations(''), [])

    def db(self):
        db = cp.PackageDb()
        db.add('g++', 'cpp (= 4:12), g++-12 (>= 12.2)', provides='c++-compiler')
        db.add('g++-12', 'gcc-12, libstdc++-12-dev (= 12.2)')
        db.add('gcc-12', 'libgcc-12-dev')
        db.add('libgcc-12-dev')
        db.add('cpp')
        db.add('libstdc++-12-dev', 'libc-dev | libc6-dev-other', provides='libstdc++-dev')
        db.add('libc6-dev', 'linux-libc-dev', pre_depends='libc6', provides='libc-dev (= 2.36)')
        db.add('libc6-dev-other')
        db.add('linux-libc-dev')
        db.add('libc6')
        db.add('libapp-dev', 'libmissing-dev | libsecond-dev, libother-dev')
        db.add('libsecond-dev')
        db.add('libother-dev')
        db.add('libtweeny-dev')
        return db

    def test_closure(self):
        db = self.db()
        cases = [
            # the standard library arrives through the compiler's dependency chain, and the C
            # library through a virtual name
            ('g++', {'libstdc++-12-dev', 'libc6-dev', 'linux-libc-dev', 'libc6', 'gcc-12'}, set()),
            # the first alternative met here counts, the later ones do not
            ('g++', set(), {'libc6-dev-other', 'libtweeny-dev'}),
            # an alternative that is not installed here yields to the next
            ('libapp-dev', {'libsecond-dev', 'libother-dev'}, {'libmissing-dev'}),
            # a virtual name is met by what provides it
            ('c++-compiler', {'g++', 'libstdc++-12-dev'}, set()),
            ('not-installed', set(), {'not-installed'}),
        ]
        for root, inside, outside in cases:
            with self.subTest(root=root):
                got = db.closure([root])
                self.assertLessEqual(inside, got)
                self.assertFalse(outside & got)

    def test_parse_dpkg_search(self):
        out = ('libstdc++-12-dev:amd64: /usr/include/c++/12/vector\n'
               'libtweeny-dev: /usr/include/tweeny/easing.h\n'
               'diversion by dash from: /bin/sh\n'
               'libfoo:amd64, libfoo:i386: /usr/include/foo.h\n')
        self.assertEqual(cp.parse_dpkg_search(out), {
            '/usr/include/c++/12/vector': ['libstdc++-12-dev'],
            '/usr/include/tweeny/easing.h': ['libtweeny-dev'],
            '/usr/include/foo.h': ['libfoo', 'libfoo'],
        })


class Check(unittest.TestCase):
    def test_reports_what_setup_does_not_install(self):
        db = cp.PackageDb()
        db.add('g++', 'libstdc++-12-dev')
        db.add('libstdc++-12-dev')
        db.add('libtweeny-dev')
        inc = lambda h, file='src/A.cpp', cond=False: cp.Include(h, True, file, 3, cond)
        vector, tweeny, gone, apple, hand, ours = (
            inc('vector'), inc('tweeny/easing.h', 'src/engine/tween/Ease.cpp'), inc('gone.h'),
            inc('TargetConditionals.h', cond=True), inc('hand.h'), inc('engine/E.h'))
        resolved = {vector: ('system', '/usr/include/c++/12/vector'),
                    tweeny: ('system', '/usr/include/tweeny/easing.h'),
                    gone: None, apple: None,
                    hand: ('system', '/usr/local/include/hand.h'),
                    ours: ('repo', '/r/src/engine/E.h')}
        owners = {'/usr/include/c++/12/vector': ['libstdc++-12-dev'],
                  '/usr/include/tweeny/easing.h': ['libtweeny-dev']}
        problems = cp.check(list(resolved), resolved, owners, db, ['g++'])
        self.assertEqual(len(problems), 3, problems)
        self.assertIn('<tweeny/easing.h> included by src/engine/tween/Ease.cpp:3 comes from '
                      'libtweeny-dev', problems[0])
        self.assertIn('<gone.h> included by src/A.cpp:3 is not on this machine', problems[1])
        self.assertIn('/usr/local/include/hand.h, which no Debian package owns', problems[2])
        self.assertEqual(cp.check(list(resolved)[:2], resolved, owners, db,
                                  ['g++', 'libtweeny-dev']), [])


class ThisMachine(unittest.TestCase):
    """The whole check against the repository and this machine's package database."""

    def test_scripts_setup_installs_every_system_header(self):
        problems, count = cp.run(cp.ROOT, os.path.join(cp.ROOT, 'scripts', 'setup'), 'c++')
        self.assertEqual(problems, [])
        self.assertGreater(count, 0)

    def test_a_setup_without_tweeny_fails_naming_header_file_and_package(self):
        with open(os.path.join(cp.ROOT, 'scripts', 'setup')) as f:
            text = f.read().replace('libtweeny-dev', '')
        with tempfile.NamedTemporaryFile('w', suffix='setup') as f:
            f.write(text)
            f.flush()
            problems, _ = cp.run(cp.ROOT, f.name, 'c++')
        self.assertTrue(problems)
        self.assertTrue(all('libtweeny-dev' in p for p in problems), problems)
        self.assertTrue(any('<tweeny/easing.h> included by src/engine/tween/Ease.cpp' in p
                            for p in problems), problems)


if __name__ == '__main__':
    unittest.main()
