/*
 * Turns the written text of a handler call into something that can be run. The text passes once
 * through a cursor-based parser that yields a name and typed arguments; Bind then checks both
 * against the registered entry and packs the entry's callable with the arguments into a Binding,
 * so invoking it parses nothing again. A handler therefore has to be registered before a text
 * naming it is bound. Failures travel back as an error string, which only Call writes to the log.
 */
#include "platform/scene/Handlers.h"

#include <cassert>
#include <cctype>
#include <charconv>
#include <optional>

#include "platform/text/CharConv.h"

namespace qv {
namespace {

struct ParsedCall {
  std::string name;
  std::vector<HandlerArg> args;
};

// Reads "Class.Method", "Class.Method()" or "Class.Method(1, 2.5, \"Home\", true)".
class CallParser {
 public:
  // Keeps a view, not a copy, so the text must outlive the parser.
  explicit CallParser(std::string_view text) : text_(text) {}

  // Good for one run per parser, since the cursor is not rewound. "A.B" and "A.B()" both give an
  // empty argument list.
  std::optional<ParsedCall> Parse(std::string& error) {
    ParsedCall call;
    SkipSpace();
    if (!ReadName(call.name)) return Fail(error, "expected Class.Method");
    SkipSpace();
    if (Peek('(')) {
      ++at_;
      SkipSpace();
      if (!Peek(')')) {
        for (;;) {
          HandlerArg arg;
          if (!ReadArg(arg, error)) return std::nullopt;
          call.args.push_back(std::move(arg));
          SkipSpace();
          if (Peek(',')) {
            // A comma commits to another argument: "A.B(1,)" goes back to ReadArg, which finds no
            // word at ')' and fails.
            ++at_;
            SkipSpace();
            continue;
          }
          break;
        }
      }
      if (!Peek(')')) return Fail(error, "expected ',' or ')'");
      ++at_;
      SkipSpace();
    }
    if (at_ != text_.size()) return Fail(error, "unexpected text after the call");
    return call;
  }

 private:
  std::optional<ParsedCall> Fail(std::string& error, std::string_view what) const {
    // The cursor counts from 0 and the message from 1, so callers must leave at_ on the offending
    // character before failing.
    error = "bad call \"" + std::string(text_) + "\": " + std::string(what) + " at character " + std::to_string(at_ + 1);
    return std::nullopt;
  }

  bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
  void SkipSpace() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  static bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

  // Two or more identifiers joined by dots.
  bool ReadName(std::string& out) {
    const size_t start = at_;
    int parts = 0;
    for (;;) {
      const size_t part = at_;
      while (at_ < text_.size() && IsNameChar(text_[at_])) ++at_;
      // The empty-part test comes first, so text_[part] is not read when the text ends after a
      // dot. "A..B", "A." and "A.2x" all stop here.
      if (at_ == part || std::isdigit(static_cast<unsigned char>(text_[part]))) return false;
      ++parts;
      if (!Peek('.')) break;
      ++at_;
    }
    out = std::string(text_.substr(start, at_ - start));
    return parts >= 2;
  }

  bool ReadArg(HandlerArg& out, std::string& error) {
    if (Peek('"')) return ReadString(out, error);
    const size_t start = at_;
    while (at_ < text_.size() && (IsNameChar(text_[at_]) || text_[at_] == '.' || text_[at_] == '-' || text_[at_] == '+')) {
      ++at_;
    }
    const std::string_view word = text_.substr(start, at_ - start);
    if (word == "true" || word == "false") {
      out = word == "true";
      return true;
    }
    const char* first = word.data();
    const char* last = word.data() + word.size();
    int whole = 0;
    // Whole numbers are tried first, and the entire word must be consumed: "3" becomes an int,
    // while "2.5" stops at the dot and goes on to the float attempt.
    if (auto [end, ec] = std::from_chars(first, last, whole); ec == std::errc() && end == last) {
      out = whole;
      return true;
    }
    float real = 0;
    if (auto [end, ec] = qv::FromChars(first, last, real); ec == std::errc() && end == last) {
      out = real;
      return true;
    }
    // Goes back so the error points at the start of the bad word, not past it.
    at_ = start;
    Fail(error, "expected a number, a \"string\", true or false");
    return false;
  }

  // A double-quoted string; \" and \\ stand for themselves.
  bool ReadString(HandlerArg& out, std::string& error) {
    std::string value;
    ++at_;
    while (at_ < text_.size() && text_[at_] != '"') {
      // Skips the backslash and takes the next character literally, so \n gives a plain n.
      if (text_[at_] == '\\' && at_ + 1 < text_.size()) ++at_;
      value += text_[at_++];
    }
    if (!Peek('"')) {
      Fail(error, "unterminated string");
      return false;
    }
    ++at_;
    out = std::move(value);
    return true;
  }

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace

const char* Handlers::KindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::Int: return "an integer";
    case ArgKind::Float: return "a number";
    case ArgKind::Bool: return "true or false";
    case ArgKind::String: return "a string";
  }
  return "";
}

void Handlers::Add(std::string name, Entry entry) {
  assert(!entries_.count(name) && "handler registered twice");
  entries_[std::move(name)] = std::move(entry);
}

Binding Handlers::Bind(std::string_view text, std::string& error, Caller caller) const {
  std::optional<ParsedCall> parsed = CallParser(text).Parse(error);
  if (!parsed) return {};
  auto it = entries_.find(parsed->name);
  if (it == entries_.end()) {
    error = "unknown handler " + parsed->name;
    return {};
  }
  const Entry& entry = it->second;
  // Refused here with an error, because without a button object the entry's call would silently do
  // nothing.
  if (entry.onButton && caller != Caller::Widget) {
    error = parsed->name + " answers a press of its own button and cannot be called by name alone";
    return {};
  }
  std::vector<HandlerArg>& args = parsed->args;
  // The counts must match exactly, as the loop below and the entry's call index arguments by
  // parameter position.
  if (args.size() != entry.params.size()) {
    error = parsed->name + " takes " + std::to_string(entry.params.size()) + " argument(s), not " +
            std::to_string(args.size());
    return {};
  }
  for (size_t i = 0; i < args.size(); ++i) {
    const ArgKind want = entry.params[i];
    // A whole number is a fine value for a float parameter.
    if (want == ArgKind::Float && std::holds_alternative<int>(args[i])) args[i] = static_cast<float>(std::get<int>(args[i]));
    // A kind equals its variant index, so 2.5 (index 1) for an Int (0) is refused. This keeps
    // std::get from throwing when the handler runs.
    if (static_cast<size_t>(want) != args[i].index()) {
      error = parsed->name + " argument " + std::to_string(i + 1) + " must be " + KindName(want);
      return {};
    }
  }
  // Captures its own copy of the callable, so the binding holds no reference into entries_.
  return Binding(std::string(text),
                 [call = entry.call, bound = std::move(args)](GameObject* sender) { call(sender, bound); });
}

// Binds as Caller::Name, so handlers that need their button are rejected. True means the handler
// was run, not that it achieved anything.
bool Handlers::Call(std::string_view text) const {
  std::string error;
  Binding binding = Bind(text, error);
  if (!binding) {
    log_->Error("Handlers: " + error);
    return false;
  }
  binding.Invoke();
  return true;
}

}  // namespace qv
