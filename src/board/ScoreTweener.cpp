/*
 * Shows a merge score once: Show sets text, position and scale, and Tweener then starts the drift,
 * whose completion destroys the object.
 */
#include "board/ScoreTweener.h"

#include <cstdint>

#include "core/DebugManager.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/text/Format.h"
#include "platform/tween/Tweens.h"

void ScoreTweener::OnCreate() {
  if (m_Score.IsUnset()) m_Score = gameObject().GetComponent<qv::Text>();
}

void ScoreTweener::Show(int number, qv::Vec2 position) {
  qv::Text* score = m_Score.get();
  if (!score) {
    // Nothing to show: the effect must not linger on the board.
    DebugManager::Instance()->LogError("ScoreTweener.Show m_Score is null");
    scene().Destroy(gameObject());
    return;
  }
  score->text = qv::Format("+{0}", {static_cast<int64_t>(number)});
  // Must precede Tweener, which computes the target from this position: a merge at y = 100 starts
  // the text at y = 380.
  gameObject().SetLocalPosition(position + qv::Vec2{0, kRise});
  gameObject().SetLocalScale(1);
  Tweener();
}

void ScoreTweener::Tweener() {
  qv::Text* score = m_Score.get();
  if (!score) return;
  // The object may be destroyed before the drift ends, so the completion checks this reference
  // first.
  const qv::Ref<qv::GameObject> self = &gameObject();
  engine()
      .tweens()
      .MoveLocal(score->gameObject(), gameObject().localPosition() + m_Offset, m_time)
      .OnComplete([self] {
        if (self) self->scene().Destroy(*self);
      });
}
