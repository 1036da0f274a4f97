#pragma once

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/PrefAssignment.h"

namespace qv {
class Engine;
class Scene;
}

// The headless runner's state line: one JSON object. Each group of fields is
// filled by one section, so a new field lands in the section of the manager
// that owns it. Managers are read as they stand in the scene, never created
// or initialised by the read: one missing from the scene reads as a fresh one.
class StateDump {
 public:
  // The keys given with --pref are read back from the store under "prefs".
  explicit StateDump(std::vector<PrefAssignment> prefs = {}) : prefs_(std::move(prefs)) {}

  nlohmann::ordered_json Build(const qv::Engine& engine, const qv::Scene& scene) const;

 private:
  static void AddClock(nlohmann::ordered_json& out, const qv::Engine& engine);
  static void AddPlayerData(nlohmann::ordered_json& out, const qv::Scene& scene);
  static void AddBoard(nlohmann::ordered_json& out, const qv::Scene& scene);
  static void AddPanels(nlohmann::ordered_json& out, const qv::Scene& scene);
  static void AddAdShowing(nlohmann::ordered_json& out, const qv::Engine& engine);
  void AddPrefs(nlohmann::ordered_json& out, const qv::Engine& engine) const;

  std::vector<PrefAssignment> prefs_;
};
