#!/usr/bin/env python3
"""Draws the pictures of the field tab, the costume tab, a boss battle (each in English, Arabic
and Japanese) and the six fields' stages into docs/, with the release build run headless.

Usage (from the repository root, after scripts/build release): tools/make_field_pictures.py
"""
import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
BINARY = ROOT / 'build' / 'release' / 'app' / 'rusket'
DOCS = ROOT / 'docs'


def fields(cleared, here):
    return [{'ID': i, 'isClear': i <= cleared, 'isHere': i == here, 'isLock': i > cleared + 1} for i in range(1, 7)]


def picture(work, name, save, script, at, lang=None):
    data = work / name
    (work / 'save.json').write_text(json.dumps(save))
    subprocess.run([BINARY, '--data-dir', data, '--import-save', work / 'save.json'], check=True, capture_output=True)
    (work / 'script.txt').write_text(script)
    args = [BINARY, '--data-dir', data, '--headless', '--seconds', str(at + 0.3), '--seed', '7', '--replay',
            work / 'script.txt', '--screenshot', DOCS / f'{name}.png', '--at', str(at)]
    if lang:
        args += ['--lang', lang]
    run = subprocess.run(args, capture_output=True, text=True)
    if run.returncode:
        sys.exit(f'{name}: {run.stderr}')


def main():
    player = {'isIntro': True, 'coin': 4800000, 'ruby': 120, 'contract': 12, 'skillList': [{'ID': 1, 'level': 200}]}
    costumes = [{'ID': 1, 'isEquip': True, 'isBuy': True}, {'ID': 2, 'isEquip': False, 'isBuy': True}]
    costumes += [{'ID': i, 'isEquip': False, 'isBuy': False} for i in range(3, 11)]
    battle = ('3 click //BotUI/tg_field\n4 click //field003/btn_action\n5 click //PopupBoss/BossManager/btn_start\n'
              + ''.join(f'{5.5 + 0.5 * i} tap\n' for i in range(5)))
    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)
        for lang, suffix in [(None, ''), ('Arabic', '_arabic'), ('Japanese', '_japanese')]:
            picture(work, 'field_tab' + suffix, dict(player, fieldList=fields(2, 1)), '3 click //BotUI/tg_field\n',
                    4.2, lang)
            picture(work, 'costume_tab' + suffix, dict(player, costumeList=costumes),
                    '3 click //BotUI/tg_costume\n', 4.2, lang)
            picture(work, 'boss_battle' + suffix, dict(player, fieldList=fields(2, 2)), battle, 7.75, lang)
        for n in range(1, 7):
            picture(work, f'field_stage_{n}', dict(player, fieldList=fields(6, n)), '', 3.0)


if __name__ == '__main__':
    main()
