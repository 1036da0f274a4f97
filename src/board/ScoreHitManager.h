#pragma once

#include <string>

#include "core/MonoSingleton.h"
#include "platform/math/Vec2.h"

// Spawns the floating scores of merges from their template, as children of
// its own object.
class ScoreHitManager : public Toolkit::MonoSingleton<ScoreHitManager> {
 public:
  // The template of the floating score; its root carries a ScoreTweener.
  std::string m_ScoreHit = "Prefabs/ScoreHit";

  // A floating "+score" above the position, in the space of this object.
  // Nothing but an error line when the template gives no ScoreTweener.
  void ShowScore(int score, qv::Vec2 position);
};
