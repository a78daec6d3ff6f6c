#!/usr/bin/env python3
"""Writes docs/events.md: every key of the event bus (src/core/EventManager.h) with the functions
that raise it (Broadcast, BroadcastReturning) and the handlers that listen (AddListener), read
from the code under src/. Keys raised that nobody hears and keys heard that nobody raises are
marked, so a feature can see the seams it has to close.

Enumeration keys are grouped by the class that declares them; a keys struct (src/keys/) counts
as the class that derives from it. A key handed to a function that raises or listens with its
parameter (a forwarder) is credited to that function's callers. Places are a file and a function,
without line numbers, so the page changes only when the wiring does.

Usage: tools/event_map.py           print the page
       tools/event_map.py --write   write docs/events.md
       tools/event_map.py --check   fail when docs/events.md is not what the code makes
"""
import os
import re
import sys
from collections import defaultdict
from dataclasses import dataclass, field

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PAGE = os.path.join('docs', 'events.md')
EVENT_ENUMS = ('EVENT', 'Event')  # enumerations that exist to be bus keys
REGENERATE = 'tools/event_map.py --write'


# --- reading C++ just well enough


_COMMENT_OR_STRING = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
_PREPROCESSOR = re.compile(r'^[ \t]*#[^\n]*(?:\\\n[^\n]*)*', re.M)


def _blank(m):
    return re.sub(r'[^\n]', ' ', m.group(0))


def strip_comments(text):
    """Comments blanked out (offsets kept); string literals stay."""
    return _COMMENT_OR_STRING.sub(lambda m: m.group(0) if m.group(0)[0] in '"\'' else _blank(m), text)


def blank_literals(code):
    """Comment-free code with string and character literals and preprocessor lines blanked."""
    code = _COMMENT_OR_STRING.sub(
        lambda m: m.group(0)[0] + ' ' * (len(m.group(0)) - 2) + m.group(0)[-1], code)
    return _PREPROCESSOR.sub(_blank, code)


def split_args(text, start):
    """The top-level arguments of the call whose '(' is at `start`, and the offset after ')'."""
    depth, args, begin, i = 0, [], start + 1, start
    while i < len(text):
        c = text[i]
        if c in '"\'':
            m = _COMMENT_OR_STRING.match(text, i)
            i = m.end() if m else i + 1
            continue
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
            if depth == 0:
                args.append(text[begin:i].strip())
                return [a for a in args if a], i + 1
        elif c == ',' and depth == 1:
            args.append(text[begin:i].strip())
            begin = i + 1
        i += 1
    return args, len(text)


@dataclass
class Scope:
    kind: str  # namespace, class, function, block
    name: str = ''
    bases: list = field(default_factory=list)
    params: list = field(default_factory=list)


_CLASS_HEAD = re.compile(r'(?<!enum )\b(?:class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:final\s*)?(?::([^{]*))?$', re.S)
_FUNCTION_NAME = re.compile(r'((?:~?\w+(?:<[^()]*?>)?::)*~?\w+|operator\s*\S+)\s*$')


def classify(head, outer):
    """The scope a '{' opens, from the code since the previous '{', '}' or ';'."""
    if outer and outer[-1].kind in ('function', 'block'):
        return Scope('block')
    h = re.sub(r'\b(?:public|private|protected)\s*:(?!:)', ' ', head).strip()
    if re.search(r'\bnamespace\b', h):
        return Scope('namespace')
    if re.search(r'\benum\b', h):
        return Scope('block')
    m = _CLASS_HEAD.search(h)
    if m and '(' not in h.split(m.group(1), 1)[0]:
        bases = []
        for b in (m.group(2) or '').split(','):
            b = re.sub(r'\b(?:public|private|protected|virtual)\b', '', b)
            b = re.sub(r'<.*', '', b).strip()
            if b:
                bases.append(b.split('::')[-1])
        return Scope('class', m.group(1), bases)
    if '(' in h and not h.rstrip().endswith('='):
        paren = h.index('(')
        m = _FUNCTION_NAME.search(h[:paren])
        if m and m.group(1).split('::')[-1] not in ('if', 'for', 'while', 'switch', 'catch', 'return'):
            name = re.sub(r'<[^()]*?>', '', m.group(1)).replace(' ', '')
            args, _ = split_args(h, paren)
            params = [re.findall(r'(\w+)\s*(?:=[^,]*)?$', a)[-1] if re.findall(r'(\w+)\s*(?:=[^,]*)?$', a) else ''
                      for a in args]
            return Scope('function', name, params=params)
    return Scope('block')


@dataclass
class Place:
    file: str
    function: str

    def text(self):
        return f'`{self.file}` {self.function}'


@dataclass
class Use:
    kind: str  # raise, listen
    key: str  # the key expression as written
    place: Place
    classes: list  # enclosing classes, innermost first, for unqualified keys
    handler: str = ''


_BUS_CALL = re.compile(r'\b(?:rusket::)?(EventManager|EM)::(AddListener|BroadcastReturning|Broadcast)\s*(?:<[^;()]*?>)?\s*\(')
_RK_ENUM = re.compile(r'\bRK_ENUM(?:_NS)?\s*\(')
_USING = re.compile(r'\busing\s+(\w+)\s*=\s*([\w:]+)\s*;')
_STRING_CONSTANT = re.compile(r'\b(k\w+)\s*=\s*"((?:\\.|[^"\\])*)"')


@dataclass
class Model:
    enums: dict = field(default_factory=dict)  # (class, enum) -> [members]
    enum_files: dict = field(default_factory=dict)  # (class, enum) -> file
    bases: dict = field(default_factory=lambda: defaultdict(set))  # class -> {base}
    aliases: dict = field(default_factory=dict)  # (class, name) -> qualified target
    strings: dict = field(default_factory=dict)  # constant name -> text
    uses: list = field(default_factory=list)
    forwarders: dict = field(default_factory=dict)  # function short name -> (kind, param index, Use)
    calls: list = field(default_factory=list)  # (short name, args, Place, classes) of every call


def scan_file(model, path, text):
    code = strip_comments(text)
    blank = blank_literals(code)
    found = []  # (offset, what, match)
    for rx, what in ((_BUS_CALL, 'bus'), (_RK_ENUM, 'enum'), (_USING, 'using')):
        found += [(m.start(), what, m) for m in rx.finditer(blank)]
    for m in _STRING_CONSTANT.finditer(code):
        model.strings.setdefault(m.group(1), m.group(2))
    found.sort(key=lambda f: f[0])
    stack, last, j = [], 0, 0

    def where():
        fn = next((s for s in reversed(stack) if s.kind == 'function'), None)
        classes = [s.name for s in reversed(stack) if s.kind == 'class']
        if fn:
            qual = fn.name.split('::')
            if len(qual) > 1:
                classes = [qual[-2]] + classes
            elif classes:
                fn_name = f'{classes[0]}::{fn.name}'
                return Place(path, fn_name), classes, fn
            return Place(path, fn.name), classes, fn
        return Place(path, classes[0] if classes else '(file scope)'), classes, None

    def handle(offset, what, m):
        place, classes, fn = where()
        if what == 'enum':
            args, _ = split_args(blank, m.end() - 1)
            owner = classes[0] if classes else ''
            if args:
                members = [re.sub(r'\s*=.*', '', a) for a in args[1:]]
                model.enums[(owner, args[0])] = members
                model.enum_files[(owner, args[0])] = path
        elif what == 'using':
            if classes:
                model.aliases[(classes[0], m.group(1))] = m.group(2)
        elif what == 'bus':
            args, _ = split_args(code, m.end() - 1)
            if not args:
                return
            kind = 'listen' if m.group(2) == 'AddListener' else 'raise'
            use = Use(kind, args[0], place, classes)
            if kind == 'listen' and len(args) >= 3:
                h = re.match(r'&\s*([\w:]+)$', args[2])
                use.handler = h.group(1).replace('rusket::', '') if h else 'a lambda'
            if fn and re.fullmatch(r'\w+', args[0]) and args[0] in fn.params:
                model.forwarders[fn.name.split('::')[-1]] = (kind, fn.params.index(args[0]), use)
            else:
                model.uses.append(use)

    for brace in re.finditer(r'[{};]', blank):
        while j < len(found) and found[j][0] < brace.start():
            handle(*found[j])
            j += 1
        c = brace.group(0)
        if c == '{':
            scope = classify(blank[last:brace.start()], stack)
            stack.append(scope)
            if scope.kind == 'class':
                model.bases[scope.name].update(scope.bases)
        elif c == '}' and stack:
            stack.pop()
        last = brace.end()
    while j < len(found):
        handle(*found[j])
        j += 1
    return code, blank


def scan_calls(model, path, code, blank, names):
    """Calls of the forwarders, credited as raising or listening where they are made."""
    if not names:
        return
    rx = re.compile(r'(?<![\w:~])(?:[\w]+(?:\.|->|::))*(' + '|'.join(map(re.escape, names)) +
                    r')\s*(?:<[^;()]*?>)?\s*\(')
    stack, last = [], 0
    hits = [m for m in rx.finditer(blank)]
    k = 0
    for brace in list(re.finditer(r'[{};]', blank)) + [None]:
        end = brace.start() if brace else len(blank)
        while k < len(hits) and hits[k].start() < end:
            m = hits[k]
            k += 1
            fn = next((s for s in reversed(stack) if s.kind == 'function'), None)
            if fn is None:
                continue  # a declaration or the definition itself
            classes = [s.name for s in reversed(stack) if s.kind == 'class']
            qual = fn.name.split('::')
            if len(qual) > 1:
                classes = [qual[-2]] + classes
            fname = fn.name if len(qual) > 1 or not classes else f'{classes[0]}::{fn.name}'
            args, _ = split_args(code, m.end() - 1)
            model.calls.append((m.group(1), args, Place(path, fname), classes))
        if brace is None:
            break
        if brace.group(0) == '{':
            stack.append(classify(blank[last:brace.start()], stack))
        elif brace.group(0) == '}' and stack:
            stack.pop()
        last = brace.end()


def scan(root):
    model = Model()
    sources = []
    src = os.path.join(root, 'src')
    for dirpath, dirnames, filenames in os.walk(src):
        dirnames.sort()
        for name in sorted(filenames):
            if name.endswith(('.h', '.cpp')):
                full = os.path.join(dirpath, name)
                rel = os.path.relpath(full, root)
                if rel == os.path.join('src', 'core', 'EventManager.h'):
                    continue  # the bus itself: its examples are not wiring
                with open(full, encoding='utf-8') as f:
                    text = f.read()
                sources.append((rel, *scan_file(model, rel, text)))
    names = sorted(model.forwarders)
    for rel, code, blank in sources:
        scan_calls(model, rel, code, blank, names)
    for name, args, place, classes in model.calls:
        kind, index, inner = model.forwarders[name]
        if index < len(args):
            model.uses.append(Use(kind, args[index], place, classes,
                                  f'a lambda in {inner.place.function}' if kind == 'listen' else ''))
    return model


# --- resolving keys


def lookup_enum(model, cls, enum, seen=None):
    """The (declaring class, enumeration) that `cls::enum` names, through bases and aliases."""
    seen = seen or set()
    if (cls, enum) in seen:
        return None
    seen.add((cls, enum))
    if (cls, enum) in model.enums:
        return cls, enum
    if (cls, enum) in model.aliases:
        target = model.aliases[(cls, enum)].replace('rusket::', '').split('::')
        if len(target) >= 2:
            return lookup_enum(model, target[-2], target[-1], seen)
    for base in sorted(model.bases.get(cls, ())):
        hit = lookup_enum(model, base, enum, seen)
        if hit:
            return hit
    return None


def resolve(model, use):
    """('enum', (class, enum), member), ('string', text, None) or ('unresolved', text, None)."""
    key = re.sub(r'\s+', '', use.key).replace('rusket::', '')
    m = re.fullmatch(r'(?:std::string(?:_view)?\()?"((?:\\.|[^"\\])*)"\)?', key)
    if m:
        return 'string', m.group(1), None
    m = re.fullmatch(r'std::string(?:_view)?\(([\w:]+)\)|([\w:]+)', key)
    name = m and (m.group(1) or m.group(2))
    if name:
        parts = name.split('::')
        if parts[-1] in model.strings and (len(parts) == 1 or parts[-1].startswith('k')):
            return 'string', model.strings[parts[-1]], None
        if len(parts) >= 3:
            hit = lookup_enum(model, parts[-3], parts[-2])
            if hit:
                return 'enum', hit, parts[-1]
        if len(parts) == 2:
            for cls in use.classes:
                hit = lookup_enum(model, cls, parts[0])
                if hit:
                    return 'enum', hit, parts[1]
            owners = [k for k, members in model.enums.items() if k[1] == parts[0] and parts[1] in members]
            if len(owners) == 1:
                return 'enum', owners[0], parts[1]
    return 'unresolved', use.key, None


def group_of(model, cls):
    """The class a keys struct belongs to: the one class that derives from it, else itself."""
    heirs = sorted(c for c, bases in model.bases.items() if cls in bases)
    return heirs[0] if len(heirs) == 1 else cls


# --- the page


def render(model):
    keys = defaultdict(lambda: {'raise': [], 'listen': []})
    unresolved = []
    for (cls, enum), members in model.enums.items():
        if enum in EVENT_ENUMS:
            for member in members:
                keys[('enum', (cls, enum), member)]
    for use in model.uses:
        kind, what, member = resolve(model, use)
        if kind == 'unresolved':
            unresolved.append(use)
            continue
        entry = f'{use.place.text()}' + (f' → {use.handler}' if use.kind == 'listen' and use.handler else '')
        if entry not in keys[(kind, what, member)][use.kind]:
            keys[(kind, what, member)][use.kind].append(entry)

    groups = defaultdict(list)
    for key in keys:
        kind, what, member = key
        groups[group_of(model, what[0]) if kind == 'enum' else ''].append(key)

    def mark(entry):
        if entry['raise'] and not entry['listen']:
            return 'raised, nobody hears'
        if entry['listen'] and not entry['raise']:
            return 'heard, nobody raises'
        if not entry['raise']:
            return 'declared, unused'
        return ''

    marks = defaultdict(int)
    for entry in keys.values():
        marks[mark(entry)] += 1
    out = ['# Event map', '',
           f'Generated from the code by `tools/event_map.py`; do not edit. Regenerate with '
           f'`{REGENERATE}` (`scripts/test` and the ctest `EventMapIsCurrent` fail while it is stale).',
           '',
           'Every key of the event bus (`src/core/EventManager.h`): where it is raised '
           '(`Broadcast`) and who hears it (`AddListener`: the registering function → the handler). '
           'Enumeration keys are grouped by the class that declares them; a keys struct under '
           '`src/keys/` counts as the class that derives from it.', '',
           f'{len(keys)} keys: {marks[""]} raised and heard, {marks["raised, nobody hears"]} raised '
           f'that nobody hears, {marks["heard, nobody raises"]} heard that nobody raises, '
           f'{marks["declared, unused"]} declared and unused.', '']
    order = sorted(g for g in groups if g) + ([''] if '' in groups else [])
    for group in order:
        out.append(f'## {group}' if group else '## String keys')
        out.append('')
        if group:
            declared = sorted({(k[1][0], k[1][1]) for k in groups[group]})
            files = ', '.join(f'`{c}::{e}` in `{model.enum_files.get((c, e), "?")}`' for c, e in declared)
            out += [f'Declared as {files}.', '']

        def sort_key(k):
            kind, what, member = k
            if kind == 'enum':
                members = model.enums.get(what, [])
                return (what[1], members.index(member) if member in members else len(members), member)
            return (what, 0, '')

        for key in sorted(groups[group], key=sort_key):
            kind, what, member = key
            title = f'{group}::{what[1]}::{member}' if kind == 'enum' else f'"{what}"'
            entry = keys[key]
            m = mark(entry)
            out += [f'### `{title}`' + (f' — **{m}**' if m else ''), '']
            lines = [f'- raised in {e}' for e in sorted(entry['raise'])]
            lines += [f'- heard by {e}' for e in sorted(entry['listen'])]
            out += lines + ([''] if lines else [])
    if unresolved:
        out += ['## Keys the map cannot follow', '',
                'Raised or heard with a key the map does not resolve; name the key at the call.', '']
        for use in sorted(unresolved, key=lambda u: (u.place.file, u.place.function, u.key)):
            out.append(f'- `{use.key}` {"raised in" if use.kind == "raise" else "heard by"} {use.place.text()}')
        out.append('')
    return '\n'.join(out).rstrip('\n') + '\n'


def main(argv):
    text = render(scan(ROOT))
    page = os.path.join(ROOT, PAGE)
    if argv[1:2] == ['--check']:
        try:
            with open(page, encoding='utf-8') as f:
                current = f.read()
        except OSError:
            current = None
        if current != text:
            print(f'event_map: {PAGE} is stale; regenerate it with: {REGENERATE}', file=sys.stderr)
            return 1
        return 0
    if argv[1:2] == ['--write']:
        with open(page, 'w', encoding='utf-8') as f:
            f.write(text)
        return 0
    sys.stdout.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
