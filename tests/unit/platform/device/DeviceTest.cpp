/*
 * Checks how the device layer reads a locale code, sets up its data folder and treats requests to
 * the outside. Addresses and shares are read back from the lists the device keeps, refusals and
 * platform calls from the captured log. Each fixture case builds its own Device over the fixture's
 * log and scratch folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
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
  // Hyphen and underscore separate the parts alike. For zh, Hant, TW, HK or MO gives Traditional
  // and the other rows Simplified, so plain zh is Simplified. The language part must match whole:
  // "zhx" is Other.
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
  // "nested" does not exist yet, so a case can tell that the Device created it. The scratch folder
  // is declared first because its path is used here.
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
  // The scheme decides, in upper or lower case: http, https and mailto open, while other schemes,
  // plain paths and an empty address do not.
  const Case cases[] = {
      {"https://play.example/app", true},   {"HTTP://example.org", true},      {"mailto:team@example.org", true},
      {"file:///etc/passwd", false},        {"javascript:alert(1)", false},    {"/bin/sh -c reboot", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(device.OpenURL(c.url), c.opened);
  }
  // The three addresses that opened are recorded; the refused ones are not.
  EXPECT_EQ(device.openedUrls().size(), 3u);
  EXPECT_TRUE(log_.Contains("Device.OpenURL refused an address that is not a web page: file:///etc/passwd"));
}

TEST_F(DeviceFixture, SharingAndPlatformCallsAreRecordedWhenHeadless) {
  Device device(log_, true, "en", folder_);
  device.Share({"subject", "I scored 4096", "Share", folder_ / "shot.png", "image/png"});
  ASSERT_EQ(device.shares().size(), 1u);
  EXPECT_EQ(device.shares()[0].attachmentType, "image/png");
  device.CallPlatform("android.provider.Settings$Secure", "getString", {"android_id"});
  // The log line joins class, method and arguments as class.method(arguments), at Info level.
  EXPECT_TRUE(log_.Contains("Device.CallPlatform android.provider.Settings$Secure.getString(android_id)", LogLevel::Info));
}

}  // namespace
}  // namespace qv
