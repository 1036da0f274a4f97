#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"
#include "platform/math/Vec2.h"

namespace qv {

// What the game asks of the device: its language, its screen, opening pages,
// sharing, the data folder and the calls into the phone's own classes. On the
// desktop, sharing puts the message on the clipboard and opens the picture,
// and the phone calls are logged.
class Device {
 public:
  enum class Language { ChineseSimplified, ChineseTraditional, English, Other };

  struct ShareRequest {
    std::string subject;
    std::string text;
    std::string title;
    std::filesystem::path attachment;
    std::string attachmentType;  // a MIME type such as "image/png"
  };

  // language: a code such as "en", "zh-Hans" or "zh-Hant" (empty: the
  // preferred locale of the system); dataDir: empty for the per-user folder.
  Device(Log& log, bool headless, std::string_view language, std::filesystem::path dataDir);

  Language language() const { return language_; }
  // Maps a locale code ("zh_CN", "zh-TW", "zh-Hant-HK", "en-US") to a language.
  static Language LanguageFromLocale(std::string_view locale);

  Vec2 screenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }

  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  std::string packageId() const { return "com.quorvex.game"; }
  // The phone's Android ID (its secure setting "android_id"); the desktop has
  // no such setting and gives an empty text.
  std::string AndroidId() const { return {}; }

  // Opens a web page with the system's handler (never through a shell).
  // Only http, https and mailto addresses are opened.
  bool OpenURL(std::string_view url);
  // Opens a file of the data folder (an existing one, nothing outside it)
  // with the system's handler, as a percent-encoded file address.
  bool OpenFile(const std::filesystem::path& file);
  static std::string FileUrl(const std::filesystem::path& file);
  // On the desktop the subject and message go to the clipboard and the
  // attachment opens with the desktop's viewer (OpenFile).
  void Share(const ShareRequest& request);
  // A short buzz of the phone. The desktop has no motor: the request is
  // logged and recorded.
  void Vibrate(int milliseconds);
  // Whether the desktop asks for reduced motion: on Linux the GTK setting
  // gtk-enable-animations ("0" or "false") in $XDG_CONFIG_HOME/gtk-3.0/settings.ini
  // (else ~/.config/gtk-3.0/settings.ini). The file is only read; no file, no wish.
  bool PrefersReducedMotion() const;
  // The same reading of one GTK settings file.
  static bool AnimationsOffIn(const std::filesystem::path& settingsFile);
  // A call into a class of the phone's platform; on the desktop only logged.
  void CallPlatform(std::string_view className, std::string_view method, const std::vector<std::string>& args);

  // What was opened or shared, for tests and the headless runner.
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  const std::vector<ShareRequest>& shares() const { return shares_; }
  // The length of every vibration asked for, in order.
  const std::vector<int>& vibrations() const { return vibrations_; }

 private:
  bool Open(const std::string& url);

  Log* log_;
  bool headless_;
  Language language_;
  std::filesystem::path dataFolder_;
  Vec2 screenSize_{720, 1280};
  std::vector<std::string> openedUrls_;
  std::vector<ShareRequest> shares_;
  std::vector<int> vibrations_;
};

}  // namespace qv
