#include "ui/GameShow.h"

#include <algorithm>
#include <utility>

#include "data/GameDataManager.h"
#include "platform/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// The widgets on the object and on the descendants whose own flag is on. The
// object itself always counts: a hidden panel is snapped to its hidden values
// just before it is shown again.
template <class W>
std::vector<W*> WidgetsUnder(const qv::GameObject& object) {
  std::vector<W*> found;
  for (const auto& component : object.components()) {
    if (component->IsDestroyed()) continue;
    if (auto* widget = dynamic_cast<W*>(component.get())) found.push_back(widget);
  }
  for (const auto& child : object.children()) child->GetComponentsInChildren(found);
  return found;
}

void SetWidgetAlpha(const qv::GameObject& object, float alpha) {
  for (qv::Image* image : WidgetsUnder<qv::Image>(object)) image->color.a = alpha;
  for (qv::Text* text : WidgetsUnder<qv::Text>(object)) text->color.a = alpha;
}

template <class Item>
void DropUnset(std::vector<Item>& items) {
  std::erase_if(items, [](const Item& item) { return !item.m_Object; });
}

}  // namespace

void GameShow::OnCreate() { m_Position = gameObject().localPosition(); }

void GameShow::Init() {
  Out();
  Hide();
}

void GameShow::In() {
  for (const ShowMoveObject& item : m_ShowList) {
    if (item.m_Object) item.m_Object->SetLocalPosition(item.m_StartValue);
  }
  for (const ShowAphlaObject& item : m_ShowAphlaList) {
    if (item.m_Object) SetWidgetAlpha(*item.m_Object, item.m_StartColor.a);
  }
  for (const ShowScaleObject& item : m_ShowScaleList) {
    if (item.m_Object) item.m_Object->SetLocalScale(item.m_StartScale);
  }
}

void GameShow::Out() {
  for (const ShowMoveObject& item : m_ShowList) {
    if (item.m_Object) item.m_Object->SetLocalPosition(item.m_EndValue);
  }
  for (const ShowAphlaObject& item : m_ShowAphlaList) {
    qv::GameObject* object = item.m_Object.get();
    if (!object) continue;
    // Animate chooses between group and widgets by the same test. The two must agree, or an
    // entrance would fade a value that was not set to hidden first.
    if (auto* group = object->GetComponent<qv::CanvasGroup>()) {
      group->alpha = item.m_EndColor.a;
    } else {
      SetWidgetAlpha(*object, item.m_EndColor.a);
    }
  }
  for (const ShowScaleObject& item : m_ShowScaleList) {
    if (item.m_Object) item.m_Object->SetLocalScale(item.m_EndScale);
  }
}

void GameShow::FadeIn(Action callBack) {
  if (Tweener && UIState) return;
  Tweener = true;
  UIState = true;
  // The items take their hidden values before the object is activated, so the panel does not flash
  // at its shown values. Reopening during an exit also starts from hidden, not from midway.
  Out();
  Show();
  Animate(Direction::Entrance, std::move(callBack));
}

void GameShow::FadeOut(Action callBack) {
  // Only a running exit is refused. Unlike FadeIn, nothing is snapped first, so closing during an
  // entrance does not make the items jump to their shown values.
  if (Tweener && !UIState) return;
  Tweener = true;
  Animate(Direction::Exit, std::move(callBack));
  UIState = false;
}

void GameShow::Show() { gameObject().SetActive(true); }

void GameShow::Hide() { gameObject().SetActive(false); }

void GameShow::Open(Action callBack, float delay) {
  Refresh();
  m_Dealy = delay;
  FadeIn(std::move(callBack));
}

void GameShow::Close(Action callBack, float delay) {
  m_Dealy = delay;
  FadeOut(std::move(callBack));
}

void GameShow::UnlockSkin(SkinType /*type*/) {
  // A closed panel can skip this, because Open refreshes it anyway.
  if (UIState) Refresh();
}

void GameShow::ClearConfig() {
  DropUnset(m_ShowList);
  DropUnset(m_ShowAphlaList);
  DropUnset(m_ShowScaleList);
}

void GameShow::Animate(Direction direction, Action done) {
  qv::Tweens& tweens = engine().tweens();
  const bool entrance = direction == Direction::Entrance;
  const qv::Ease ease = entrance ? m_inEase : m_outEase;
  const qv::Ease scaleEase = entrance ? qv::Ease::InOutBack : qv::Ease::InBack;
  const bool stillScales = GameDataManager::Instance()->ReduceMotion();
  float total = 0;

  for (const ShowMoveObject& item : m_ShowList) {
    qv::GameObject* object = item.m_Object.get();
    if (!object) continue;
    const float delay = item.m_Delay + m_Dealy;
    total = std::max(total, item.m_Time + delay);
    tweens.MoveLocal(*object, entrance ? item.m_StartValue : item.m_EndValue, item.m_Time).SetDelay(delay).SetEase(ease);
  }
  for (const ShowAphlaObject& item : m_ShowAphlaList) {
    qv::GameObject* object = item.m_Object.get();
    if (!object) continue;
    const float delay = item.m_Delay + m_Dealy;
    total = std::max(total, item.m_Time + delay);
    const float alpha = entrance ? item.m_StartColor.a : item.m_EndColor.a;
    if (auto* group = object->GetComponent<qv::CanvasGroup>()) {
      tweens.FadeTo(*group, alpha, item.m_Time).SetDelay(delay).SetEase(ease);
      continue;
    }
    for (qv::Image* image : WidgetsUnder<qv::Image>(*object)) {
      tweens.FadeTo(*image, alpha, item.m_Time).SetDelay(delay).SetEase(ease);
    }
    for (qv::Text* text : WidgetsUnder<qv::Text>(*object)) {
      tweens.FadeTo(*text, alpha, item.m_Time).SetDelay(delay).SetEase(ease);
    }
  }
  for (const ShowScaleObject& item : m_ShowScaleList) {
    qv::GameObject* object = item.m_Object.get();
    if (!object) continue;
    const float delay = item.m_Delay + m_Dealy;
    total = std::max(total, item.m_Time + delay);
    // Reduced motion: an entrance shows the item at its size at once; an exit
    // leaves it at its size until the panel is hidden (Finish).
    if (stillScales) {
      if (entrance) object->SetLocalScale(item.m_StartScale);
      continue;
    }
    tweens.ScaleTo(*object, entrance ? item.m_StartScale : item.m_EndScale, item.m_Time)
        .SetDelay(delay)
        .SetEase(scaleEase);
  }

  // The completion timer: the panel's own object drifts back to where it was
  // created over the same time, with the library's default ease.
  const qv::Ref<GameShow> self(this);
  const unsigned generation = ++m_Generation;
  tweens.MoveLocal(gameObject(), m_Position, total)
      .OnComplete([self, direction, generation, done = std::move(done)] {
        // A copy: the action may end the tween that holds this closure.
        if (self) self->Finish(direction, generation, done);
      });
}

void GameShow::Finish(Direction direction, unsigned generation, Action done) {
  if (done) done();
  // The action, or anything since this animation began, may have started a
  // newer one on this panel: that one settles the panel when it ends.
  if (generation != m_Generation) return;
  Tweener = false;
  if (direction != Direction::Exit) return;
  if (GameDataManager::Instance()->ReduceMotion()) {
    for (const ShowScaleObject& item : m_ShowScaleList) {
      if (item.m_Object) item.m_Object->SetLocalScale(item.m_EndScale);
    }
  }
  Hide();
}
