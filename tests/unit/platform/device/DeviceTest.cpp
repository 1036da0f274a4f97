/*
 * Checks what Device passes on to the desktop and what it reads from it: which addresses and files
 * it opens, what it keeps of shares and platform calls, the language a locale stands for, and
 * whether motion should be reduced. Apart from the locale table, the tests share a fixture with a
 * scratch folder and a captured log, and each builds its own Device. The reduced-motion tests
 * change environment variables, which belong to the whole process, so they put the old values back
 * when done.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/device/Device.h"
#include "support/TestFiles.h"

namespace qv {
namespace {

TEST(DeviceTest, MapsLocalesToTheGamesLanguages) {
  using L = Device::Language;
  struct Case {
    std::string locale;
    L language;
  };
  // Either separator is read, and a script or region picks the form of Chinese: Hant, TW, HK and
  // MO are traditional, a bare zh is simplified. zhx begins with zh and is still Other, so the
  // language part must match whole.
  const Case cases[] = {
      {"zh-Hans", L::ChineseSimplified}, {"zh_CN", L::ChineseSimplified},   {"zh", L::ChineseSimplified},
      {"zh-SG", L::ChineseSimplified},   {"zh-Hant", L::ChineseTraditional}, {"zh_TW", L::ChineseTraditional},
      {"zh-HK", L::ChineseTraditional},  {"zh-Hant-HK", L::ChineseTraditional}, {"zh-MO", L::ChineseTraditional},
      {"en", L::English},                {"en-US", L::English},              {"fr-FR", L::Other},
      {"", L::Other},                    {"zhx", L::Other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.language);
  }
}

class DeviceFixture : public ::testing::Test {
 protected:
  // The folder is named but not made, so that the Device has to create it. scratch_ is declared
  // before folder_ because folder_ is built from its path.
  DeviceFixture() : folder_(scratch_.path() / "nested") {
    log_.SetEcho(false);
    log_.SetCapture(true);
  }

  test::TempFolder scratch_;
  Log log_;
  std::filesystem::path folder_;
};

TEST_F(DeviceFixture, CreatesItsDataFolder) {
  Device device(log_, true, "en", folder_);
  EXPECT_TRUE(std::filesystem::is_directory(folder_));
  EXPECT_EQ(device.dataFolder(), folder_);
  EXPECT_EQ(device.language(), Device::Language::English);
}

TEST_F(DeviceFixture, OpensOnlyWebAndMailAddresses) {
  Device device(log_, true, "en", folder_);
  struct Case {
    std::string url;
    bool opened;
  };
  const Case cases[] = {
      {"https://play.example/app", true},   {"HTTP://example.org", true},      {"mailto:team@example.org", true},
      {"file:///etc/passwd", false},        {"javascript:alert(1)", false},    {"/bin/sh -c reboot", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(device.OpenURL(c.url), c.opened);
  }
  // Only accepted addresses are kept: https, http in capitals and mailto make 3 of the 7.
  EXPECT_EQ(device.openedUrls().size(), 3u);
  EXPECT_TRUE(log_.Contains("Device.OpenURL refused an address that is not a web page: file:///etc/passwd"));
}

TEST_F(DeviceFixture, SharingAndPlatformCallsAreRecordedWhenHeadless) {
  Device device(log_, true, "en", folder_);
  device.Share({"subject", "I scored 4096", "Share", folder_ / "shot.png", "image/png"});
  ASSERT_EQ(device.shares().size(), 1u);
  EXPECT_EQ(device.shares()[0].attachmentType, "image/png");
  device.CallPlatform("android.provider.Settings$Secure", "getString", {"android_id"});
  EXPECT_TRUE(log_.Contains("Device.CallPlatform android.provider.Settings$Secure.getString(android_id)", LogLevel::Info));
}

TEST_F(DeviceFixture, OpensOnlyFilesOfItsOwnFolderAndAsEncodedFileAddresses) {
  Device device(log_, true, "en", folder_);
  // The name carries characters that mean something to a shell or in an address; the file address
  // must hold them percent-encoded, the space as %20 and the semicolon as %3B.
  const std::filesystem::path shot = folder_ / "my shot;$(reboot).png";
  test::WriteBytes(shot, "png");
  const test::TempFolder elsewhere;
  test::WriteBytes(elsewhere.path() / "other.png", "png");
  struct Case {
    const char* name;
    std::filesystem::path file;
    bool opened;
  };
  // The path with .. begins with folder_ but resolves to an x.png above scratch_, so the start of
  // its text does not tell whether a file is the game's own.
  const Case cases[] = {
      {"the game's own file", shot, true},
      {"a file of another folder", elsewhere.path() / "other.png", false},
      {"out of the folder by ..", folder_ / ".." / "nested" / ".." / ".." / "x.png", false},
      {"a file that is not there", folder_ / "missing.png", false},
      {"the folder itself", folder_, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(device.OpenFile(c.file), c.opened);
  }
  ASSERT_EQ(device.openedUrls().size(), 1u);
  const std::string& url = device.openedUrls()[0];
  EXPECT_EQ(url.rfind("file:///", 0), 0u);
  EXPECT_NE(url.find("my%20shot%3B%24%28reboot%29.png"), std::string::npos) << url;
}

// Points XDG_CONFIG_HOME at a folder of the test's own, and puts it back.
class DesktopConfig {
 public:
  DesktopConfig() {
    // Copied into a string, as the pointer from getenv may not survive the setenv that follows.
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_ = old;
    setenv("XDG_CONFIG_HOME", folder_.path().c_str(), 1);
  }
  ~DesktopConfig() {
    if (old_) {
      setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
  }
  void WriteGtkSettings(const std::string& text) const {
    std::filesystem::create_directories(folder_.path() / "gtk-3.0");
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before a Device reads it.
    std::ofstream(folder_.path() / "gtk-3.0" / "settings.ini") << text;
  }

 private:
  test::TempFolder folder_;
  std::optional<std::string> old_;
};

TEST_F(DeviceFixture, ReducedMotionIsWhatTheDesktopsGtkSettingsSay) {
  struct Case {
    const char* what;
    std::optional<std::string> settings;  // none: no settings file
    bool reduced;
  };
  // Motion is reduced only by the key itself, inside the Settings group, set to 0 or False; spaces
  // around the equals sign do not matter. A missing file or key counts as animations on.
  const Case cases[] = {
      {"animations off as 0", "[Settings]\ngtk-enable-animations=0\n", true},
      {"animations off as false, spaced", "[Settings]\ngtk-theme-name=Adwaita\ngtk-enable-animations = False\n", true},
      {"animations on", "[Settings]\ngtk-enable-animations=1\n", false},
      {"animations on as true", "[Settings]\ngtk-enable-animations=true\n", false},
      {"no such line", "[Settings]\ngtk-theme-name=Adwaita\n", false},
      {"outside the Settings group", "[Other]\ngtk-enable-animations=0\n", false},
      {"commented out", "[Settings]\n# gtk-enable-animations=0\n", false},
      {"no settings file", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DesktopConfig desktop;
    if (c.settings) desktop.WriteGtkSettings(*c.settings);
    const Device device(log_, true, "en", folder_);
    EXPECT_EQ(device.PrefersReducedMotion(), c.reduced);
  }
}

TEST_F(DeviceFixture, WithoutXdgConfigHomeTheSettingsComeFromHomesConfigFolder) {
  // Here for its destructor, which puts XDG_CONFIG_HOME back after the next line removes it.
  const DesktopConfig restoresXdg;
  unsetenv("XDG_CONFIG_HOME");
  const char* oldHome = std::getenv("HOME");
  const std::optional<std::string> home = oldHome ? std::optional<std::string>(oldHome) : std::nullopt;
  setenv("HOME", scratch_.path().c_str(), 1);
  std::filesystem::create_directories(scratch_.path() / ".config" / "gtk-3.0");
  std::ofstream(scratch_.path() / ".config" / "gtk-3.0" / "settings.ini") << "[Settings]\ngtk-enable-animations=0\n";
  const Device device(log_, true, "en", folder_);
  // Read while HOME still points at the scratch folder; the check waits until HOME is back.
  const bool reduced = device.PrefersReducedMotion();
  if (home) {
    setenv("HOME", home->c_str(), 1);
  } else {
    unsetenv("HOME");
  }
  EXPECT_TRUE(reduced);
}

}  // namespace
}  // namespace qv
