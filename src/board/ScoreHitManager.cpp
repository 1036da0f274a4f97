/*
 * Instantiates the score template under this object and passes score and position to its
 * ScoreTweener.
 */
#include "board/ScoreHitManager.h"

#include "board/ScoreTweener.h"
#include "core/DebugManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void ScoreHitManager::ShowScore(int score, qv::Vec2 position) {
  qv::GameObject* object = scene().Instantiate(m_ScoreHit, &gameObject());
  ScoreTweener* tweener = object ? object->GetComponent<ScoreTweener>() : nullptr;
  if (!tweener) {
    DebugManager::Instance()->LogError("ScoreHitManager.ShowScore no score from " + m_ScoreHit);
    // Without a ScoreTweener nothing would start the drift that ends in the instance's removal.
    if (object) scene().Destroy(*object);
    return;
  }
  object->SetActive(true);
  tweener->Show(score, position);
}
