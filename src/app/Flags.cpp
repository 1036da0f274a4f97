/*
 * Turns the command line into a Flags value, and that into the engine's options. Parse walks the
 * arguments once: bare switches are set directly, while a flag with a value is looked up in a
 * table of readers that the bot's options extend. Combinations are checked only after the walk, so
 * the order in which flags are given does not matter to them. The first problem found ends parsing
 * with a message and no Flags. ToEngineOptions later fills in the choices left open, some of which
 * depend on other flags.
 */
#include "app/Flags.h"

#include <cctype>
#include <functional>
#include <map>
#include <random>
#include <string_view>
#include <utility>

#include "app/ParseNumber.h"
#include "platform/text/OneLine.h"

namespace {

// The largest side a window may ask for: past any screen, and a frame of
// 8192 x 8192 pixels still fits in memory (99999 x 99999 would ask for 40 GB).
constexpr int kLargestSide = 8192;

bool ParseSize(const std::string& text, int& w, int& h, std::string& reason) {
  // Splits at the first x, so "450x800" gives "450" and "800". Text that is not two numbers is
  // refused with the reason left alone, and the caller then prints only the general message; a
  // side out of range, as in "450x9000", also gives a reason.
  const size_t x = text.find('x');
  if (x == std::string::npos || !ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) {
    return false;
  }
  if (w > 0 && h > 0 && w <= kLargestSide && h <= kLargestSide) return true;
  reason = "each side is 1 to " + std::to_string(kLargestSide) + " pixels";
  return false;
}

}  // namespace

std::optional<qv::DateTime> Flags::ParseDate(const std::string& text, std::string& reason) {
  // The shape first: a digit for each of the pattern's letters, its
  // separators as they are, and nothing before or after.
  static constexpr std::string_view kShape = "YYYY-MM-DDTHH:MM:SS";
  // The length is compared first because the loop indexes text by the shape's positions; with a
  // shorter text it would read past the end.
  bool shaped = text.size() == kShape.size();
  for (size_t i = 0; shaped && i < kShape.size(); ++i) {
    const bool separator = kShape[i] == '-' || kShape[i] == 'T' || kShape[i] == ':';
    // The cast matters: isdigit is undefined for a negative char, which a byte outside ASCII can
    // be.
    shaped = separator ? text[i] == kShape[i] : std::isdigit(static_cast<unsigned char>(text[i])) != 0;
  }
  if (!shaped) {
    reason = "expected YYYY-MM-DDTHH:MM:SS, for example 2026-06-15T12:00:00";
    return std::nullopt;
  }
  // The shape check has already proved that each slice holds only digits, so ParseNumber's result
  // is not looked at. The offsets used below are the positions in kShape: in 2026-06-15T12:00:00
  // the month is the two characters from 5, "06".
  auto field = [&](size_t at, size_t length) {
    int n = 0;
    ParseNumber(text.substr(at, length), n);
    return n;
  };
  const qv::DateTime date{field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)};
  auto refuse = [&](std::string why) {
    reason = std::move(why);
    return std::nullopt;
  };
  // The fields are checked from the largest down, since the day's limit depends on year and month:
  // DaysInMonth is asked only once the month is known to be 1 to 12. For 2026-02-30 it gives 28,
  // and the message names "2026-02", the first seven characters of the text.
  if (date.year < 1970) return refuse("year " + std::to_string(date.year) + " is before 1970");
  if (date.month < 1 || date.month > 12) return refuse("month " + std::to_string(date.month) + " is not 1 to 12");
  const int days = qv::WallClock::DaysInMonth(date.year, date.month);
  if (date.day < 1 || date.day > days) {
    return refuse("day " + std::to_string(date.day) + " is not in " + text.substr(0, 7) + ", which has " +
                  std::to_string(days) + " days");
  }
  // No lower bounds are needed from here on: two digits cannot make a negative number, and 0 is
  // valid for all three fields.
  if (date.hour > 23) return refuse("hour " + std::to_string(date.hour) + " is not 0 to 23");
  if (date.minute > 59) return refuse("minute " + std::to_string(date.minute) + " is not 0 to 59");
  if (date.second > 59) return refuse("second " + std::to_string(date.second) + " is not 0 to 59");
  return date;
}

const char* Flags::Usage() {
  static constexpr const char* flags =
         "usage: quorvex [flags]\n"
         "  --headless            no window and no sound; one fixed step of 1/60 s per frame\n"
         "  --frames N            quit after N frames\n"
         "  --screenshot FILE     write the last frame as a PNG picture (works headless)\n"
         "  --data-dir DIR        keep the player's data in DIR instead of the per-user folder\n"
         "  --seed N              seed of the game's random numbers (a run repeats exactly)\n"
         "  --lang CODE           language: en, zh-Hans or zh-Hant (default: the system's)\n"
         "  --renderer KIND       software (default) or accelerated\n"
         "  --size WxH            window size in pixels (default 450x800), each side 1 to 8192\n"
         "  --redraw WHEN         changed (default): a window draws a frame only when\n"
         "                        something drawn changed; always: every frame (for measuring)\n"
         "  --script FILE         play the commands in FILE (needs --headless or --paced; see\n"
         "                        the README)\n"
         "  --paced               with --script instead of --headless: play it in a window, the\n"
         "                        same fixed step a frame, each frame drawn and paced at 60 Hz\n"
         "  --pref KEY=T:VALUE    store KEY before start-up; T is i (whole number), f (number)\n"
         "                        or s (text); repeatable\n"
         "  --start MODE          developer start: begin a game as soon as loading has finished\n"
         "                        (0 classic, 1 hard, 2 levels)\n"
         "  --skin NAME           developer look: start with that skin applied (DAY, NIGHT, NEON,\n"
         "                        NOTEBOOK, CoolSummer, OuterSpace, IceWorld, UnderWaterWorld,\n"
         "                        City, Desert or Wooden), owned for the run without paying\n"
         "  --date YYYY-MM-DDTHH:MM:SS\n"
         "                        pin the wall clock (daily counters, login days, analytics\n"
         "                        dates) to that moment, advancing with game time, not real\n"
         "                        time; the moment is both local time and UTC (zone offset 0),\n"
         "                        whatever the machine's zone, so a run repeats exactly\n"
         "  --ads HOW             the simulated advertising network: fill (a window's default:\n"
         "                        ads show, a video can be skipped), nofill, fail, instant\n"
         "                        (the headless default: every ad plays out at once), late\n"
         "                        (a video pays after 25 s) or never (a video never reports)\n"
         "  --trace-saves         log each commit of the preference store with a digest of what\n"
         "                        it leaves (\"prefs: saving D\", then \"prefs: saved D\")\n"
         "  --memory-store        keep the player's data in memory only: start as a fresh\n"
         "                        install and write nothing to disk\n"
         "  --check               with --script: check the game's invariants after every frame;\n"
         "                        the first broken one stops the run (exit code 3)\n"
         "  --monkey N            play N random taps, drags, releases and waits on every screen,\n"
         "                        the invariants checked every frame (needs --headless); a\n"
         "                        failure prints the shortest runner script that still fails\n";
  // Both this string and the text above are static, so the pointer returned stays valid after the
  // call; the joining is done once, on the first call.
  static const std::string usage = std::string(flags) + BotOptions::Usage() + "  --help                this text\n";
  return usage.c_str();
}

std::optional<Flags> Flags::Parse(const std::vector<std::string>& args, std::string& error) {
  // The readers below write straight into flags and reason through references. The numeric ones
  // end in a comma expression such as (flags.start = n, true), which stores the number only once
  // the tests before it have passed: "--start 3" parses, fails n <= 2 and leaves start unset.
  // Other readers store first and test afterwards, which works because a refused value makes Parse
  // return nothing, and the half-filled flags are dropped.
  Flags flags;
  std::string reason;  // why a value was refused, when the reader knows more than "bad"
  // Each flag with a value reads it through one of these.
  BotOptions::FlagReaders valued = {
      {"--frames", [&](const std::string& v) { int64_t n = 0; return ParseNumber(v, n) && n >= 0 && (flags.frames = n, true); }},
      {"--screenshot", [&](const std::string& v) { flags.screenshot = v; return !v.empty(); }},
      {"--data-dir", [&](const std::string& v) { flags.dataDir = v; return !v.empty(); }},
      {"--seed", [&](const std::string& v) { uint32_t n = 0; return ParseNumber(v, n) && (flags.seed = n, true); }},
      {"--lang", [&](const std::string& v) { flags.language = v; return v == "en" || v == "zh-Hans" || v == "zh-Hant"; }},
      {"--renderer",
       [&](const std::string& v) {
         if (v == "software") flags.renderer = qv::RendererKind::Software;
         else if (v == "accelerated") flags.renderer = qv::RendererKind::Accelerated;
         else return false;
         return true;
       }},
      {"--size", [&](const std::string& v) { return ParseSize(v, flags.width, flags.height, reason); }},
      {"--redraw",
       [&](const std::string& v) {
         // Any other word sets this to false and is then refused by the test below.
         flags.redrawEveryFrame = v == "always";
         return v == "always" || v == "changed";
       }},
      {"--script", [&](const std::string& v) { flags.script = v; return !v.empty(); }},
      {"--start", [&](const std::string& v) { int n = 0; return ParseNumber(v, n) && n >= 0 && n <= 2 && (flags.start = n, true); }},
      {"--skin",
       [&](const std::string& v) {
         flags.skin = SkinTypeFromName(v);
         // Two refusals in one: a name that matches no skin, and a name that matches the enum's
         // unkown entry, which is no skin to start with.
         return flags.skin.has_value() && *flags.skin != SkinType::unkown;
       }},
      {"--date",
       [&](const std::string& v) {
         flags.date = ParseDate(v, reason);
         return flags.date.has_value();
       }},
      {"--ads",
       [&](const std::string& v) {
         flags.ads = qv::AdBehaviourFromName(v);
         return flags.ads.has_value();
       }},
      {"--monkey", [&](const std::string& v) { int64_t n = 0; return ParseNumber(v, n) && n >= 0 && (flags.monkey = n, true); }},
      {"--pref",
       [&](const std::string& v) {
         // Each --pref is appended, so the list keeps the order of the command line; giving --seed
         // or --frames twice keeps just the last value.
         auto assignment = PrefAssignment::Parse(v, reason);
         if (assignment) flags.prefs.push_back(std::move(*assignment));
         return assignment.has_value();
       }},
  };
  // Must come before the walk: a bot flag that is not yet in the table would be reported as
  // unknown.
  flags.bot.AddFlagReaders(valued);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Help does not stop the walk. The arguments after it are still read and checked, so a bad one
    // among them gives an error, not a Flags with help set.
    if (arg == "--help" || arg == "-h") {
      flags.help = true;
    } else if (arg == "--headless") {
      flags.headless = true;
    } else if (arg == "--trace-saves") {
      flags.traceSaves = true;
    } else if (arg == "--memory-store") {
      flags.memoryStore = true;
    } else if (arg == "--check") {
      flags.check = true;
    } else if (arg == "--paced") {
      flags.paced = true;
    } else if (auto it = valued.find(arg); it != valued.end()) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return std::nullopt;
      }
      // Stepping i here keeps the value from being read as a flag itself. For "--frames 10
      // --headless", i goes from 0 to 1 for the value, and the loop then moves on to 2. The next
      // argument is taken whatever it looks like, even if it starts with dashes.
      const std::string& value = args[++i];
      if (!it->second(value)) {
        // The reason is empty unless a reader had more to say, and then the parentheses are left
        // out as well.
        error = "bad value for " + arg + ": " + qv::OneLine(value) + (reason.empty() ? "" : " (" + reason + ")");
        return std::nullopt;
      }
    } else {
      error = "unknown flag: " + qv::OneLine(arg);
      return std::nullopt;
    }
  }
  // From here on, paced implies a script and a window. The next check relies on that when it lets
  // a script run without --headless.
  if (flags.paced && (flags.script.empty() || flags.headless)) {
    error = "--paced plays a --script in a window: it needs --script and no --headless";
    return std::nullopt;
  }
  if (!flags.script.empty() && !flags.headless && !flags.paced) {
    error = "--script needs --headless";
    return std::nullopt;
  }
  // The bot sets up, plays and stores its games itself, each on a store of its own.
  if (flags.bot.games > 0 && (!flags.headless || !flags.script.empty() || flags.frames || !flags.dataDir.empty() ||
                              !flags.prefs.empty() || flags.start || !flags.screenshot.empty())) {
    error = "--bot needs --headless and plays its own games on stores of its own: no --script, --frames, "
            "--data-dir, --pref, --start or --screenshot with it";
    return std::nullopt;
  }
  // The script says how many frames run.
  if (!flags.script.empty() && flags.frames) {
    error = "--frames and --script do not go together: the script's frames and seconds lines say how long it runs";
    return std::nullopt;
  }
  // Together with the monkey's refusal of --script below, this also means that --check and
  // --monkey can never be combined.
  if (flags.check && flags.script.empty()) {
    error = "--check needs --script: it checks the frames a script runs";
    return std::nullopt;
  }
  if (flags.memoryStore && !flags.dataDir.empty()) {
    error = "--memory-store and --data-dir do not go together: the data is kept in memory or in DIR";
    return std::nullopt;
  }
  // Tests whether the flag was given, not its number, so --monkey 0 has to meet the same
  // conditions.
  if (flags.monkey) {
    // The monkey boots the game afresh for every replay of its actions, so
    // it needs a start that repeats: headless, the data in memory, and
    // nothing else telling the frames what to do.
    const char* clash = !flags.headless            ? "--monkey needs --headless"
                        : !flags.script.empty()    ? "--monkey and --script do not go together: the monkey makes its own script"
                        : flags.frames             ? "--monkey and --frames do not go together: the actions say how long it runs"
                        : !flags.dataDir.empty()   ? "--monkey and --data-dir do not go together: the monkey keeps the player's data in memory"
                        : !flags.screenshot.empty() ? "--monkey and --screenshot do not go together"
                                                   : nullptr;
    // The chain above stops at its first match, so one clash is reported even when several apply;
    // a null pointer means that there was none.
    if (clash) {
      error = clash;
      return std::nullopt;
    }
  }
  return flags;
}

// Where a flag is optional, its presence decides and not its value: --seed 0 is a real seed and
// draws nothing at random. An explicit --ads wins over the defaults, so "--headless --ads fill"
// keeps Fill; without it, headless and paced runs get Instant and a plain window gets Fill.
qv::EngineOptions Flags::ToEngineOptions() const {
  qv::EngineOptions options;
  options.headless = headless;
  options.fixedSteps = paced;
  options.dataDir = dataDir;
  // A monkey run keeps its data in memory even without --memory-store. Parse has refused
  // --data-dir in both cases, so dataDir is empty whenever this is true for flags that came from
  // there.
  options.memoryStore = memoryStore || monkey.has_value();
  // Without a seed every launch deals a new game.
  options.seed = seed ? *seed : std::random_device{}();
  options.language = language;
  options.renderer = renderer;
  options.windowWidth = width;
  options.windowHeight = height;
  options.redrawEveryFrame = redrawEveryFrame;
  // Stays empty when no --date was given; the bot's run then puts its own fixed day in place of
  // it.
  options.pinnedDate = date;
  // A script plays the same game headless or paced.
  options.ads = ads ? *ads : headless || paced ? qv::AdBehaviour::Instant : qv::AdBehaviour::Fill;
  options.traceSaves = traceSaves;
  return options;
}
