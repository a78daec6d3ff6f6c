import os
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tools'))
import event_map  # noqa: E402

# A small game: a keys struct with its class, unqualified keys inside methods, an alias, a
# forwarder, a string constant, a multi-line call and calls that must not count.
FIXTURE = {
    'src/keys/CoinKeys.h': '''
        struct CoinKeys {
          RK_ENUM(EVENT, ADD, LOST, SPARE)
        };
    ''',
    'src/play/Coin.h': '''
        #include "keys/CoinKeys.h"
        class Coin : public rk::Component, public CoinKeys {
         public:
          void Start() override;
          void Add(int n) { EventManager::Broadcast(EVENT::ADD, n); }
        };
    ''',
    'src/play/Coin.cpp': '''
        #include "play/Coin.h"
        // EventManager::Broadcast(Coin::EVENT::LOST);  a comment, not a raise
        void Coin::Start() {
          EventManager::AddListener(EVENT::ADD, this, &Coin::OnAdd);
          const char* text = "EventManager::Broadcast(CoinKeys::EVENT::SPARE)";
        }
    ''',
    'src/shell/Bar.h': '''
        class Bar : public rk::Component {
         public:
          RK_ENUM(EVENT, SHOW, HIDE)
          using COIN = CoinKeys::EVENT;
          void Awake() override;
          void Tell(EVENT event) { EventManager::Broadcast(event, this); }
          void Listen(COIN key) { EventManager::AddListener(key, this, [](int) {}); }
        };
    ''',
    'src/shell/Bar.cpp': '''
        #include "shell/Bar.h"
        namespace {
        constexpr const char* kQuit = "OnQuit";
        }
        void Bar::Awake() {
          using EM = EventManager;
          EM::AddListener(
              COIN::LOST, this,
              [this](int) { Tell(EVENT::SHOW); });
          Listen(CoinKeys::EVENT::ADD);
          EventManager::Broadcast(std::string(kQuit));
          EventManager::Broadcast(someKey());
        }
    ''',
}


class EventMapTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        for path, text in FIXTURE.items():
            full = os.path.join(cls.dir.name, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w') as f:
                f.write(textwrap.dedent(text))
        cls.page = event_map.render(event_map.scan(cls.dir.name))

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def section(self, title):
        """The lines under a key's heading, up to the next heading."""
        lines = self.page.splitlines()
        start = next(i for i, line in enumerate(lines) if line.startswith(f'### `{title}`'))
        end = next((i for i in range(start + 1, len(lines)) if lines[i].startswith('#')), len(lines))
        return lines[start], [line for line in lines[start + 1:end] if line]

    def test_keys_their_places_and_marks(self):
        cases = [
            # a keys struct is shown as its class; an inline method raises, a method listens
            ('Coin::EVENT::ADD', '', [
                '- raised in `src/play/Coin.h` Coin::Add',
                '- heard by `src/play/Coin.cpp` Coin::Start → Coin::OnAdd',
                '- heard by `src/shell/Bar.cpp` Bar::Awake → a lambda in Bar::Listen']),
            # through an alias, over several lines; the commented raise does not count
            ('Coin::EVENT::LOST', 'heard, nobody raises', [
                '- heard by `src/shell/Bar.cpp` Bar::Awake → a lambda']),
            # a key named in a string literal is not a use
            ('Coin::EVENT::SPARE', 'declared, unused', []),
            # raised through a forwarder whose parameter is the key
            ('Bar::EVENT::SHOW', 'raised, nobody hears', ['- raised in `src/shell/Bar.cpp` Bar::Awake']),
            ('Bar::EVENT::HIDE', 'declared, unused', []),
            ('"OnQuit"', 'raised, nobody hears', ['- raised in `src/shell/Bar.cpp` Bar::Awake']),
        ]
        for title, mark, lines in cases:
            with self.subTest(title):
                heading, body = self.section(title)
                self.assertEqual(heading.endswith(f'**{mark}**'), bool(mark), heading)
                self.assertEqual(body, lines)

    def test_groups_name_the_declaring_struct(self):
        self.assertIn('## Coin\n\nDeclared as `CoinKeys::EVENT` in `src/keys/CoinKeys.h`.', self.page)

    def test_a_key_it_cannot_resolve_is_listed(self):
        self.assertIn('- `someKey()` raised in `src/shell/Bar.cpp` Bar::Awake', self.page)

    def test_the_page_is_the_same_whatever_the_line_numbers(self):
        moved = event_map.scan(self.dir.name)
        path = os.path.join(self.dir.name, 'src/play/Coin.cpp')
        with open(path) as f:
            text = f.read()
        try:
            with open(path, 'w') as f:
                f.write('\n\n\n' + text)
            self.assertEqual(event_map.render(event_map.scan(self.dir.name)), self.page)
        finally:
            with open(path, 'w') as f:
                f.write(text)
        self.assertEqual(event_map.render(moved), self.page)


if __name__ == '__main__':
    unittest.main()
