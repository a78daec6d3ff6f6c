/*
 * Turns script text into a list of timed commands, or into the first error met. Parse eats each
 * line from the front: TakeWord cuts off the time and then the verb, and what is left becomes the
 * argument, checked according to the kind. The helpers pass around views into the caller's text,
 * so text is copied only when it goes into a command or a message. One bad line discards the
 * commands already parsed.
 */
#include "engine/script/InputScript.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/Excerpt.h"

namespace rk {

namespace {

// The carriage return is trimmed at the back only, which lets lines ending in CR LF parse like
// those ending in LF.
std::string_view TrimSpace(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

/// Splits off the first word.
std::string_view TakeWord(std::string_view& rest) {
  rest = TrimSpace(rest);
  // Without a blank the position is npos and the whole rest is the word. Only one separator is
  // dropped; further blanks wait for the next trim.
  const std::size_t end = rest.find_first_of(" \t");
  const std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  return word;
}

bool ParseNumber(std::string_view text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The number must fill the text: for "1.5x" from_chars stops at the x and ptr falls short of
  // end. It also accepts "inf" and "nan", which isfinite turns away.
  return ec == std::errc{} && ptr == end && std::isfinite(out);
}

std::string_view StripComment(std::string_view s) {
  // A '#' inside a word is kept, so "a#b" stays whole while "a #b" is cut. Index 0 counts because
  // TakeWord has already removed the blank before it: "1.5 tap # go" leaves "# go".
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i] == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t')) return s.substr(0, i);
  return s;
}

std::optional<ScriptCommand::Kind> KindOf(std::string_view verb) {
  // Commands are the enumeration's names in lower case.
  for (const EnumMember& m : EnumMembers<ScriptCommand::Kind>()) {
    // Only the enumeration's name is lowered, so "Tap" in a script matches nothing.
    if (m.name.size() != verb.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < verb.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(m.name[i])) == verb[i];
    if (same) return static_cast<ScriptCommand::Kind>(m.value);
  }
  return std::nullopt;
}

}  // namespace

std::string ScriptError::Text() const {
  return line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

std::variant<InputScript, ScriptError> InputScript::Parse(std::string_view text) {
  using Kind = ScriptCommand::Kind;
  InputScript script;
  double last = 0.0;
  int lineNo = 0;
  while (!text.empty()) {
    // Counted before blank and comment lines are skipped, so errors give the line's place in the
    // whole text.
    ++lineNo;
    const std::size_t nl = text.find('\n');
    const std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    std::string_view rest = TrimSpace(line);
    if (rest.empty() || rest.front() == '#') continue;
    auto fail = [lineNo](std::string message) { return ScriptError{lineNo, std::move(message)}; };

    ScriptCommand c;
    c.line = lineNo;
    const std::string_view time = TakeWord(rest);
    if (!ParseNumber(time, c.at) || c.at < 0)
      return fail("not a time in game seconds: '" + Excerpt(time) + "'");
    // Equal times pass and keep their order: 2 after 2 is fine, 1.5 after 2 fails.
    if (c.at < last)
      return fail("time goes backwards (" + Excerpt(time) + " after " + std::to_string(last) + ")");
    last = c.at;
    const std::string_view verb = TakeWord(rest);
    if (verb.empty()) return fail("a command must follow the time");
    const auto kind = KindOf(verb);
    if (!kind) return fail("unknown command '" + Excerpt(verb) + "'");
    c.kind = *kind;

    // Must branch off before StripComment: "3 type a #b" stores "a #b". Outer blanks are still
    // trimmed, and an empty text is accepted.
    if (c.kind == Kind::Type) {
      // The text is everything after the command word, taken as it stands.
      c.argument = std::string(TrimSpace(rest));
      script.commands_.push_back(std::move(c));
      continue;
    }
    rest = TrimSpace(StripComment(rest));
    switch (c.kind) {
      case Kind::Click:
      case Kind::Press:
      case Kind::Release:
        if (rest.empty()) return fail(std::string(verb) + " needs an object path");
        if (rest.find_first_of(" \t") != std::string_view::npos)
          return fail("an object path has no spaces: '" + Excerpt(rest) + "'");
        c.argument = std::string(rest);
        break;
      case Kind::Scroll: {
        const std::string_view path = TakeWord(rest);
        if (path.empty() || !ParseNumber(TrimSpace(rest), c.seconds))
          return fail("scroll needs a path and a distance, not '" + std::string(path) + " " +
                      std::string(rest) + "'");
        c.argument = std::string(path);
        break;
      }
      case Kind::Clock:
        if (!ParseNumber(rest, c.seconds))
          return fail("clock needs a number of seconds, not '" + Excerpt(rest) + "'");
        break;
      default:
        if (!rest.empty())
          return fail(std::string(verb) + " takes nothing after it, found '" + Excerpt(rest) + "'");
        break;
    }
    script.commands_.push_back(std::move(c));
  }
  return script;
}

}  // namespace rk
