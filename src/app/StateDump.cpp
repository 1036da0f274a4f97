/*
 * Builds one JSON object that describes the game as it stands. Build passes the same object
 * through the sections in turn, and as ordered_json keeps insertion order, the order of those
 * calls is the order of the keys in the line. Sections about the game's managers get them through
 * SceneManagerOrFresh, so their keys are written even when a manager is missing. AddPrefs is the
 * one section that needs the object's own state, the list in prefs_.
 */
#include "app/StateDump.h"

#include <cstdint>
#include <type_traits>
#include <utility>
#include <variant>

#include "board/Brick.h"
#include "board/GamePlayManager.h"
#include "board/MoneyManager.h"
#include "board/Next.h"
#include "data/GameDataManager.h"
#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/storage/PreferenceStore.h"
#include "skins/SkinType.h"
#include "ui/GameShow.h"
#include "ui/GameUIManager.h"
#include "ui/LevelSelectPanel.h"

namespace {

// The manager of that type in the scene, active or not; a fresh one's fields
// when there is none. Instance() is not used: it would create and initialise.
template <class T>
const T& SceneManagerOrFresh(const qv::Scene& scene) {
  // One per type, made on the first call even when the scene has its own, and kept until the
  // program ends, so the returned reference stays valid.
  static const T fresh;
  const T* found = scene.FindComponent<T>(true);
  return found ? *found : fresh;
}

}  // namespace

nlohmann::ordered_json StateDump::Build(const qv::Engine& engine, const qv::Scene& scene) const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  AddClock(out, engine);
  AddPlayerData(out, scene);
  AddBoard(out, scene);
  AddPanels(out, scene);
  AddAdShowing(out, engine);
  AddPrefs(out, engine);
  return out;
}

void StateDump::AddClock(nlohmann::ordered_json& out, const qv::Engine& engine) {
  out["frame"] = engine.clock.frameCount();
  out["time"] = engine.clock.time();
}

void StateDump::AddPlayerData(nlohmann::ordered_json& out, const qv::Scene& scene) {
  const GameDataManager& data = SceneManagerOrFresh<GameDataManager>(scene);
  out["mode"] = data.m_GameMode;
  out["maxScore"] = data.m_MaxScore;
  out["money"] = data.m_Money;
  out["getMoney"] = data.m_getMoney;
  out["level"] = data.m_GameLevel;
  out["milestone"] = data.m_isOpenAchieve;
  out["skin"] = SkinTypeName(data.m_UseSkinType);
}

void StateDump::AddBoard(nlohmann::ordered_json& out, const qv::Scene& scene) {
  const GamePlayManager& board = SceneManagerOrFresh<GamePlayManager>(scene);
  out["state"] = GamePlayManager::StateName(board.m_State);
  out["score"] = board.m_Score;
  out["downValue"] = board.m_DownValue;
  nlohmann::ordered_json columns = nlohmann::ordered_json::array();
  // Each column gets an array, empty when m_BricksDic has no entry for it, so the position in
  // "columns" is the column's number: with bricks 4 and 8 in column 2 alone, columns 0 and 1 still
  // come out as [].
  for (int column = 0; column < kMergeColumns; ++column) {
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    if (auto it = board.m_BricksDic.find(column); it != board.m_BricksDic.end()) {
      // A destroyed brick is no longer on the board.
      for (const qv::Ref<Brick>& brick : it->second) {
        if (brick) values.push_back(brick->m_Number);
      }
    }
    columns.push_back(std::move(values));
  }
  out["columns"] = std::move(columns);
  const Next* next = board.m_Next.get();
  // Pairs that start with a string make the JSON library build an object here, not an array.
  // Without a Next both fields read 0.
  out["next"] = {{"index", next ? next->Index() : 0}, {"value", next ? next->Value() : 0}};
  out["combineTimes"] = board.m_CombineTimes;
  const MoneyManager& coin = SceneManagerOrFresh<MoneyManager>(scene);
  out["coin"] = {{"state", coin.State()}, {"array", coin.Array()}, {"index", coin.Index()}};
  out["gameWin"] = board.GameWin;
  out["continueUsed"] = board.m_ContinueGame;
  out["clock"] = board.m_gameTime;
}

void StateDump::AddPanels(nlohmann::ordered_json& out, const qv::Scene& scene) {
  nlohmann::ordered_json names = nlohmann::ordered_json::array();
  for (const GameShow* panel : SceneManagerOrFresh<GameUIManager>(scene).OpenPanels()) {
    names.push_back(panel->gameObject().name());
  }
  out["panels"] = std::move(names);
  const LevelSelectPanel* levels = SceneManagerOrFresh<GameUIManager>(scene).m_levelSelectPanel.get();
  // -1 stands for a level panel that is missing or whose UIState is false, which keeps it apart
  // from an open panel at index 0.
  out["levelPage"] = levels && levels->UIState ? levels->m_CurIndex : -1;
}

void StateDump::AddAdShowing(nlohmann::ordered_json& out, const qv::Engine& engine) {
  // Read once, so the four fields below describe the same moment.
  const qv::AdNetwork::Showing showing = engine.ads.showing();
  out["adShowing"] = {{"banner", showing.banner},
                      {"interstitial", showing.interstitial},
                      {"video", showing.video},
                      {"videoSecondsLeft", showing.videoSecondsLeft}};
}

void StateDump::AddPrefs(nlohmann::ordered_json& out, const qv::Engine& engine) const {
  // Starts as an object, so "prefs" reads {} rather than null when no keys were given.
  nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
  const qv::PreferenceStore& store = engine.prefs();
  for (const PrefAssignment& pref : prefs_) {
    if (!store.HasKey(pref.key)) {
      // A key absent from the store is written as null, so it can be told from a stored 0 or empty
      // text.
      prefs[pref.key] = nullptr;
      continue;
    }
    // Read back as the type it was given, which is how it was stored.
    std::visit(
        [&](const auto& given) {
          using T = std::decay_t<decltype(given)>;
          // Only the type of the given value counts here, not the value itself: a key given as the
          // integer 5 and since set to 7 reads 7. Types other than int32_t and float are read as
          // strings.
          if constexpr (std::is_same_v<T, std::int32_t>) prefs[pref.key] = store.GetInt(pref.key);
          else if constexpr (std::is_same_v<T, float>) prefs[pref.key] = store.GetFloat(pref.key);
          else prefs[pref.key] = store.GetString(pref.key);
        },
        pref.value);
  }
  out["prefs"] = std::move(prefs);
}
