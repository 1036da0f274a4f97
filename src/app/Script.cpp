/*
 * Turns script text into a list of checked commands. LoadScript reads the file and hands its text
 * to ParseScript, which cuts it into lines, drops comments and blank lines, and passes the rest to
 * ParseCommand. That splits the line into words, picks the command by the first one and checks its
 * arguments, giving either a filled ScriptCommand or a reason. The string_views used on the way
 * point into the caller's text, so whatever a command keeps is copied into its own strings.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/text/CharConv.h"
#include "platform/text/OneLine.h"
#include "platform/time/Clock.h"

namespace {

// Longer waits are surely a typing mistake, and keep the step count in range.
constexpr double kMaxSeconds = 1e7;

// '\r' counts as blank, so a script with CRLF line ends parses like one with plain LF.
std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The line without its comment; a '#' inside a quoted handler argument stays.
std::string_view StripComment(std::string_view line) {
  // Quoting starts afresh on each line, and a backslash does not escape a quote. In call
  // A.B("x#1") # note, the first '#' stays and the second cuts. An unclosed quote keeps the rest
  // of the line, any '#' included.
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    else if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!(text = Trim(text)).empty()) {
    const size_t end = text.find_first_of(" \t\r");
    words.push_back(text.substr(0, end));
    // At the last word end is npos: substr(0, end) has taken all that was left, and the empty text
    // ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end);
  }
  return words;
}

template <class N>
bool ParseNumber(std::string_view text, N& out) {
  // The whole word has to be used up: read as an integer, "12x" stops at the x, so ptr falls short
  // of end and the word is refused.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = qv::FromChars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// A NaN fails both comparisons, so it is refused as well.
bool ParseFraction(std::string_view text, float& out) {
  return ParseNumber(text, out) && out >= 0 && out <= 1;
}

// A power of two has a single bit set, so taking 1 away clears it: 8 & 7 is 0, while 6 & 5 is 4.
// The range test is needed too, since 0 and 1 would pass the bit test.
bool IsBlockValue(int value) { return value >= 2 && value <= 8192 && (value & (value - 1)) == 0; }

// Reads one line's command; the reason when it is not one.
std::optional<ScriptCommand> ParseCommand(std::string_view body, std::string& reason) {
  const std::vector<std::string_view> words = Words(body);
  // The body must hold at least one word, or front() has nothing to return; ParseScript skips
  // empty bodies before it calls.
  const std::string_view name = words.front();
  const size_t args = words.size() - 1;
  ScriptCommand command;
  auto plain = [&](ScriptCommand::Kind kind) -> std::optional<ScriptCommand> {
    if (args != 0) {
      reason = std::string(name) + " takes no arguments";
      return std::nullopt;
    }
    command.kind = kind;
    return command;
  };
  auto point = [&](ScriptCommand::Kind kind) -> std::optional<ScriptCommand> {
    // The count is tested first, so words[1] and words[2] are read only when they exist.
    if (args != 2 || !ParseFraction(words[1], command.viewport.x) || !ParseFraction(words[2], command.viewport.y)) {
      reason = std::string(name) + " needs X Y, fractions of the screen from 0 to 1";
      return std::nullopt;
    }
    command.kind = kind;
    return command;
  };

  if (name == "frames") {
    if (args != 1 || !ParseNumber(words[1], command.frames) || command.frames < 0) {
      reason = "frames needs one whole number, 0 or more";
      return std::nullopt;
    }
    command.kind = ScriptCommand::Kind::Frames;
    return command;
  }
  if (name == "seconds") {
    double seconds = 0;
    // Written as "not in range" so that a NaN, for which both comparisons are false, is refused
    // instead of reaching the cast to a whole number below.
    if (args != 1 || !ParseNumber(words[1], seconds) || !(seconds >= 0 && seconds <= kMaxSeconds)) {
      reason = "seconds needs one number of seconds, from 0 to 10000000";
      return std::nullopt;
    }
    // A wait in seconds becomes a Frames command, so the runner has only one kind of wait to play.
    command.kind = ScriptCommand::Kind::Frames;
    // Whole steps that cover the time; the small margin keeps 0.5 s at 30 steps.
    command.frames = static_cast<int64_t>(std::ceil(seconds / qv::Clock::kStepSeconds - 1e-9));
    return command;
  }
  if (name == "shoot") {
    if (args != 1 || !ParseNumber(words[1], command.number) || command.number < 0 || command.number > 4) {
      reason = "shoot needs a column from 0 to 4";
      return std::nullopt;
    }
    command.kind = ScriptCommand::Kind::Shoot;
    return command;
  }
  if (name == "next") {
    if (args != 1 || !ParseNumber(words[1], command.number) || !IsBlockValue(command.number)) {
      reason = "next needs a block value: a power of two from 2 to 8192";
      return std::nullopt;
    }
    command.kind = ScriptCommand::Kind::Next;
    return command;
  }
  if (name == "click" || name == "tryclick") {
    // Objects come and go as the game runs: the path is looked up when the line runs.
    if (args != 1) {
      reason = std::string(name) + " needs one object path, such as Canvas/Panels/Home/Play";
      return std::nullopt;
    }
    command.object = std::string(words[1]);
    command.kind = name == "click" ? ScriptCommand::Kind::Click : ScriptCommand::Kind::TryClick;
    return command;
  }
  if (name == "settle") return plain(ScriptCommand::Kind::Settle);
  if (name == "press") return point(ScriptCommand::Kind::Press);
  if (name == "move") return point(ScriptCommand::Kind::Move);
  if (name == "tap") return point(ScriptCommand::Kind::Tap);
  if (name == "release") return plain(ScriptCommand::Kind::Release);
  if (name == "dump") return plain(ScriptCommand::Kind::Dump);
  if (name == "quit") return plain(ScriptCommand::Kind::Quit);
  if (name == "background") return plain(ScriptCommand::Kind::Background);
  if (name == "foreground") return plain(ScriptCommand::Kind::Foreground);
  if (name == "host") {
    // The method is checked by its receiver when the message arrives, as the
    // phone's host messages are.
    if (args < 1) {
      reason = "host needs a method, such as OnBigAdCloseCallBack, and may add a text";
      return std::nullopt;
    }
    // The message is cut from the body rather than joined from the words, so blanks inside it stay
    // as written: "host M a  b" gives the method "M" and the message "a  b". After Trim, rest
    // starts with words[1], which is why its length can be skipped below.
    const std::string_view rest = Trim(Trim(body).substr(name.size()));
    command.method = std::string(words[1]);
    command.message = std::string(Trim(rest.substr(words[1].size())));
    command.kind = ScriptCommand::Kind::Host;
    return command;
  }
  if (name == "call") {
    // The handler text keeps its own spacing: it is checked by the handlers.
    command.call = std::string(Trim(Trim(body).substr(name.size())));
    if (command.call.empty()) {
      reason = "call needs a handler, such as GameManager.GameStart(0)";
      return std::nullopt;
    }
    command.kind = ScriptCommand::Kind::Call;
    return command;
  }
  reason = "unknown command";
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<ScriptCommand>> ParseScript(std::string_view text, std::string& error) {
  std::vector<ScriptCommand> commands;
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Blank and comment lines are counted too, so the number matches the line in the file.
    ++number;
    const std::string_view body = Trim(StripComment(line));
    if (body.empty()) continue;
    std::string reason;
    std::optional<ScriptCommand> command = ParseCommand(body, reason);
    if (!command) {
      // The message quotes the line with its comment, unlike the text kept in a command.
      error = "line " + std::to_string(number) + ": " + reason + ": " + qv::OneLine(Trim(line));
      return std::nullopt;
    }
    command->line = number;
    command->text = std::string(body);
    commands.push_back(std::move(*command));
  }
  return commands;
}

std::optional<std::vector<ScriptCommand>> LoadScript(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the script " + file.string();
    return std::nullopt;
  }
  // The braces matter: with parentheses this line could be read as the declaration of a function.
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto commands = ParseScript(text, error);
  if (!commands) error = file.string() + " " + error;
  return commands;
}
