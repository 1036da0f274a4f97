/*
 * Answers what the game asks of the device through SDL, the environment and the file system. The
 * constructor settles the language and the data folder, and OpenFile later measures files against
 * that folder. OpenURL and OpenFile each check their own kind of address and then meet in Open,
 * which records and logs it before the system's handler is called. Share sends its attachment
 * through OpenFile, so the same checks hold there. A headless device still records and logs
 * requests but leaves the clipboard and the handler alone.
 */
#include "platform/device/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>

namespace qv {
namespace {

// Also turns underscores into hyphens, so "zh_CN" and "zh-CN" both become "zh-cn". The cast to
// unsigned char is needed because tolower is undefined for negative values.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::replace(out.begin(), out.end(), '_', '-');
  return out;
}

// Takes the first, most preferred locale. With none the code stays empty, which LanguageFromLocale
// maps to Other.
std::string SystemLocale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string code;
  if (locales && locales[0].language) {
    code = locales[0].language;
    if (locales[0].country) code += std::string("-") + locales[0].country;
  }
  SDL_free(locales);
  return code;
}

// Falls back to the working directory when SDL gives no path. The text is copied into the folder
// before it is freed.
std::filesystem::path PerUserFolder() {
  char* path = SDL_GetPrefPath("Quorvex", "Quorvex");
  std::filesystem::path folder = path ? std::filesystem::path(path) : std::filesystem::current_path();
  SDL_free(path);
  return folder;
}

}  // namespace

// Chinese is simplified unless a traditional script or region is named, and an explicit "hans"
// wins over the region: "zh-Hant-HK" is traditional, "zh-Hans-HK" and plain "zh" are simplified.
Device::Language Device::LanguageFromLocale(std::string_view locale) {
  const std::string code = Lower(locale);
  if (code != "zh" && code.rfind("zh-", 0) != 0) return code.rfind("en", 0) == 0 ? Language::English : Language::Other;
  const bool traditional = code.find("hant") != std::string::npos || code.find("-tw") != std::string::npos ||
                           code.find("-hk") != std::string::npos || code.find("-mo") != std::string::npos;
  const bool simplified = code.find("hans") != std::string::npos;
  return traditional && !simplified ? Language::ChineseTraditional : Language::ChineseSimplified;
}

Device::Device(Log& log, bool headless, std::string_view language, std::filesystem::path dataDir)
    : log_(&log),
      headless_(headless),
      language_(LanguageFromLocale(language.empty() ? std::string_view(SystemLocale()) : language)),
      dataFolder_(dataDir.empty() ? PerUserFolder() : std::move(dataDir)) {
  std::error_code ec;
  std::filesystem::create_directories(dataFolder_, ec);
  // A folder that cannot be made is logged, not thrown, so the device is still constructed.
  if (ec) log_->Error("Device: cannot create the data folder " + dataFolder_.string() + ": " + ec.message());
}

namespace {

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

bool Device::AnimationsOffIn(const std::filesystem::path& settingsFile) {
  std::ifstream in(settingsFile);
  if (!in) return false;
  bool inSettings = false;
  bool off = false;
  std::string line;
  while (std::getline(in, line)) {
    const std::string text = Trimmed(line);
    if (text.empty() || text[0] == '#' || text[0] == ';') continue;
    if (text.front() == '[') {
      // Each section header switches this anew, so the key counts only under [settings].
      inSettings = Lower(text) == "[settings]";
      continue;
    }
    const auto equals = text.find('=');
    if (!inSettings || equals == std::string::npos) continue;
    if (Trimmed(std::string_view(text).substr(0, equals)) != "gtk-enable-animations") continue;
    const std::string value = Lower(Trimmed(std::string_view(text).substr(equals + 1)));
    off = value == "0" || value == "false";  // the last line of the key wins
  }
  return off;
}

bool Device::PrefersReducedMotion() const {
  std::filesystem::path config;
  // A variable that is set but empty counts as not set.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    config = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    config = std::filesystem::path(home) / ".config";
  } else {
    return false;
  }
  return AnimationsOffIn(config / "gtk-3.0" / "settings.ini");
}

bool Device::OpenURL(std::string_view url) {
  const std::string lower = Lower(url);
  const bool allowed = lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0 || lower.rfind("mailto:", 0) == 0;
  if (!allowed) {
    log_->Error("Device.OpenURL refused an address that is not a web page: " + std::string(url));
    return false;
  }
  return Open(std::string(url));
}

bool Device::OpenFile(const std::filesystem::path& file) {
  // Only a file of the game's own folder, and only as a file address: the
  // system's handler opens it, never a shell, so no name can run anything.
  std::error_code unknown;
  const std::filesystem::path folder = std::filesystem::weakly_canonical(dataFolder_, unknown);
  const std::filesystem::path target = std::filesystem::weakly_canonical(file, unknown);
  // Compares whole path components after links and ".." are resolved: with the folder /data/game,
  // /data/game/a.png is inside, but /data/game2/a.png and /data/game/../b.png are not.
  const auto [inFolder, end] = std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
  if (unknown || inFolder != folder.end() || !std::filesystem::is_regular_file(target, unknown)) {
    log_->Error("Device.OpenFile refused a file outside the game's folder or not there: " + file.string());
    return false;
  }
  return Open(FileUrl(target));
}

std::string Device::FileUrl(const std::filesystem::path& file) {
  // Percent-encodes everything but the unreserved characters and the slashes.
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const unsigned char c : file.generic_string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

bool Device::Open(const std::string& url) {
  // Recorded before the attempt, so the list also holds addresses the handler failed to open.
  openedUrls_.push_back(url);
  log_->Info("Device.OpenURL " + url);
  if (headless_) return true;
  return SDL_OpenURL(url.c_str()) == 0;
}

void Device::Share(const ShareRequest& request) {
  shares_.push_back(request);
  log_->Info("Device.Share " + request.title + ": " + request.text);
  if (!headless_) SDL_SetClipboardText((request.subject + "\n" + request.text).c_str());
  // A refused attachment is logged by OpenFile and does not undo the share.
  if (!request.attachment.empty()) OpenFile(request.attachment);
}

void Device::Vibrate(int milliseconds) {
  vibrations_.push_back(milliseconds);
  log_->Info("Device.Vibrate " + std::to_string(milliseconds) + " ms");
}

void Device::CallPlatform(std::string_view className, std::string_view method, const std::vector<std::string>& args) {
  std::string line = "Device.CallPlatform " + std::string(className) + "." + std::string(method) + "(";
  for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i];
  log_->Info(line + ")");
}

}  // namespace qv
