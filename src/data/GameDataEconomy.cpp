// The player's coins, skin ownership, days and video counters.
#include <algorithm>
#include <string>

#include "core/DebugManager.h"
#include "data/Counter.h"
#include "data/DateInteger.h"
#include "data/GameDataManager.h"
#include "data/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/storage/PreferenceStore.h"
#include "skins/ConfigeManager.h"

namespace {

void LogError(const std::string& text) { DebugManager::Instance()->LogError("GameDataManager." + text); }

}  // namespace

// The change is worked out in 64 bits because the difference of two ints can exceed 32. An
// unchanged balance writes no line, so adding 0, or adding to a balance already at 2147483647,
// stays silent. The plus sign is put in by hand since to_string writes only a minus.
void GameDataManager::LogCoins(int before, std::string_view reason) const {
  if (m_Money == before) return;
  const int64_t change = int64_t{m_Money} - before;
  DebugManager::Instance()->Log("coins " + std::string(change > 0 ? "+" : "") + std::to_string(change) + " for " +
                                std::string(reason) + ", balance " + std::to_string(m_Money));
}

void GameDataManager::AddMoney(int value, std::string_view reason) {
  if (value < 0) {
    LogError("AddMoney negative amount " + std::to_string(value) + " refused; spending goes through SpendMoney");
    return;
  }
  const int before = m_Money;
  m_Money = SaturatingAdd(m_Money, value);
  LogCoins(before, reason);
}

void GameDataManager::CollectMoney(int getNum, std::string_view reason) {
  if (getNum < 0) {
    LogError("CollectMoney negative amount " + std::to_string(getNum) + " refused");
    return;
  }
  const int before = m_Money;
  m_Money = SaturatingAdd(m_Money, getNum);
  // The same coins enter the balance and the unfinished game's tally. Each sum saturates on its
  // own, and the log line follows the balance alone.
  m_getMoney = SaturatingAdd(m_getMoney, getNum);
  LogCoins(before, reason);
}

std::optional<int> GameDataManager::DoubleMoney(int gameCoins) {
  if (gameCoins < 0) {
    LogError("DoubleMoney the game's coins are below 0: " + std::to_string(gameCoins));
    return std::nullopt;
  }
  // Only the balance and its key change here; m_getMoney stays as it is. With 30 game coins the
  // balance gains 30 and the caller gets 60 back.
  PayVideoCoins(gameCoins, "the doubling video");
  return SaturatingAdd(gameCoins, gameCoins);
}

void GameDataManager::PayVideoCoins(int coins, std::string_view reason) {
  AddMoney(coins, reason);
  StoreIntAtOnce(StoredKeys::C_MONEY, m_Money);
}

bool GameDataManager::SpendMoney(int price, std::string_view reason) {
  if (price <= 0) {
    LogError("SpendMoney price " + std::to_string(price) + " is not above 0; nothing is spent");
    return false;
  }
  if (m_Money < price) return false;
  const int before = m_Money;
  // The checks above leave a price from 1 up to m_Money, so the result stays at 0 or more. The new
  // balance is in memory only: a caller whose purchase must outlive a kill commits it itself, as
  // UnlockSkin does.
  m_Money -= price;
  LogCoins(before, reason);
  return true;
}

void GameDataManager::WatchAdGetMoney(int coins) {
  m_WatchAdGetMoneyTimes = std::max(0, m_WatchAdGetMoneyTimes - 1);
  AddMoney(coins, "a video on the coin page");
  qv::PreferenceStore& prefs = Prefs();
  prefs.SetInt(StoredKeys::C_WATCHADTIMES, m_WatchAdGetMoneyTimes);
  prefs.SetInt(StoredKeys::C_MONEY, m_Money);
  prefs.Save();
}

bool GameDataManager::UnlockSkin(SkinType type, int price) {
  const SkinInfo* skin = ConfigeManager::Instance()->Find(type);
  const auto state = m_SkinListState.find(type);
  // Free skins are marked as owned by Init, so they stop here and do not reach SpendMoney, which
  // would refuse a price of 0 with an error line.
  if (!skin || state == m_SkinListState.end() || state->second) return false;
  if (price != skin->m_Price) {
    LogError("UnlockSkin price " + std::to_string(price) + " is not the catalogue's " +
             std::to_string(skin->m_Price) + " for " + std::string(SkinTypeName(type)));
    return false;
  }
  if (!SpendMoney(price, "the skin " + std::string(SkinTypeName(type)))) return false;
  // Ownership has to be set before OwnedSkinsText runs below, because that text is built from
  // m_SkinListState. Set later, the skin would be paid for but missing from the stored list.
  state->second = true;
  // The skin and the coins it cost land in one batch, at once: a kill before
  // the next save must neither take the skin back nor give the coins back.
  qv::PreferenceStore& prefs = Prefs();
  prefs.SetInt(StoredKeys::C_MONEY, m_Money);
  prefs.SetString(StoredKeys::C_UNLOCKSKIN, OwnedSkinsText());
  prefs.Save();
  return true;
}

bool GameDataManager::UseSkin(SkinType type) {
  if (!SkinState(type)) return false;
  // The choice changes in memory; WriteCounters stores it with the next save.
  m_UseSkinType = type;
  return true;
}

bool GameDataManager::SkinState(SkinType type) const {
  const auto state = m_SkinListState.find(type);
  return state != m_SkinListState.end() && state->second;
}

bool GameDataManager::MeetBuyCondition() const {
  const auto& catalogue = ConfigeManager::Instance()->Config();
  return std::any_of(catalogue.begin(), catalogue.end(),
                     [this](const SkinInfo& skin) { return SkinMeetBuyCondition(skin.m_Type); });
}

bool GameDataManager::SkinMeetBuyCondition(SkinType type) const {
  const SkinInfo* skin = ConfigeManager::Instance()->Find(type);
  if (!skin || SkinState(type)) return false;
  // With 100 coins a skin at 100 qualifies and one at 101 does not. A price of 0 is left out, in
  // line with SpendMoney.
  return skin->m_Price > 0 && skin->m_Price <= m_Money;
}

void GameDataManager::refreshDataEveryday() {
  // Only the first day of play is committed here. The reset counters and the new m_Day wait for
  // the next save; after a kill before it, the next Load finds the old day and resets again.
  if (RefreshDay()) StoreIntAtOnce(StoredKeys::C_GAMEDAY, m_GameDay);
}

std::optional<qv::DateTime> GameDataManager::GetUTC() {
  qv::Scene* scene = qv::Scene::Current();
  if (!scene) return std::nullopt;
  return scene->engine().wallClock.NowUtc();
}

bool GameDataManager::RefreshDay() {
  const auto now = GetUTC();
  if (!now) return false;
  const int today = ToDateInteger(*now);
  // The result tells refreshDataEveryday whether C_GAMEDAY needs a write. It says nothing about a
  // counter reset, which can happen with false returned.
  const bool firstDaySet = m_GameDay == 0;
  if (firstDaySet) m_GameDay = today;
  // The test is for a different date, not a later one, so a clock set back to yesterday resets the
  // counters too.
  if (m_Day != today) {
    m_NormalMaxGameTimes = 0;
    m_HardMaxGameTimes = 0;
    m_HardStartTimes = 0;
    m_GALoginState = 0;
    m_VideoTime = 0;
    m_process2048 = 0;
    m_process4096 = 0;
    m_process8192 = 0;
    m_OpenVideo = 0;
    m_ResumVideo = 0;
    m_PauseVideo = 0;
    m_ContinueVideo = 0;
    m_BigEndVideo = 0;
    m_process_cover = false;
    m_Day = today;
  }
  return firstDaySet;
}

// Counts up to today, or up to m_Day when there is no clock to ask. A first day of 20240530 and a
// today of 20240602 lie 3 days apart, which gives day 4.
int GameDataManager::GameDay() {
  int last = m_Day;
  if (const auto now = GetUTC()) {
    last = ToDateInteger(*now);
    if (m_GameDay == 0) m_GameDay = last;
  }
  const auto days = CalendarDaysBetween(m_GameDay, last);
  // No date on either side, or a clock set back before the first day.
  return days ? std::max(1, 1 + *days) : 1;
}

// An unset date on either side counts as the first day, so the video counters keep climbing
// instead of restarting at 1.
bool GameDataManager::CommonDay() const { return m_GameDay == m_Day || m_GameDay == 0 || m_Day == 0; }

// The counter is a member passed by reference, so it changes although this method is const. On the
// first day of play successive calls give 1, 2, 3; on a later day each call gives 1.
int GameDataManager::CountVideo(int& counter) const {
  counter = SaturatingAdd(counter, 1);
  if (!CommonDay()) counter = 1;
  return counter;
}
