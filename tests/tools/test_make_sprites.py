import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tools'))
import make_sprites  # noqa: E402


class CheckTest(unittest.TestCase):
    def check(self, text):
        with tempfile.NamedTemporaryFile('w', suffix='.csv', encoding='utf-8', newline='',
                                         delete=False) as f:
            f.write(text)
        try:
            return make_sprites.check(f.name)
        finally:
            os.unlink(f.name)

    def test_a_hand_edit_fails_naming_the_row(self):
        good = make_sprites.catalogue()
        lines = good.splitlines(keepends=True)
        btn_yes = next(i for i, line in enumerate(lines) if line.startswith('btn_yes,'))
        cases = [
            ('a changed colour', good.replace('btn_yes,220,86,button,#8ee07a', 'btn_yes,220,86,button,#000000'),
             ['"btn_yes" differs from its recipe']),
            ('a removed row', ''.join(lines[:btn_yes] + lines[btn_yes + 1:]), ['"btn_yes" is missing']),
            ('an added row', good + 'btn_extra,10,10,,,,,,,,,,\n', ['"btn_extra" has no recipe']),
            ('moved rows', ''.join(lines[:btn_yes] + [lines[btn_yes + 1], lines[btn_yes]] + lines[btn_yes + 2:]),
             ['rows are out of order or the line ends differ']),
            ('the generated text', good, []),
        ]
        for what, text, want in cases:
            with self.subTest(what):
                self.assertEqual(self.check(text), want)

    def test_a_missing_file_is_reported(self):
        self.assertTrue(make_sprites.check('/nonexistent/sprites.csv')[0].startswith('cannot read'))


if __name__ == '__main__':
    unittest.main()
