/*
 * Runs the floating gain texts on engine tweens. A caller writes the signed amount into a text,
 * then ShowMoney places it and chains the delay, the rise with its fade in, the fade out and the
 * hiding. A text's game object is inactive at rest and active while its tweens run, so OnCreate
 * starts the game's two texts inactive and OnDisable returns them to that.
 */
#include "ui/MoneyAnimManager.h"

#include <string>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/GameUIManager.h"

namespace {

std::string Gain(int num) { return "+" + std::to_string(num); }

}  // namespace

void MoneyAnimManager::OnCreate() {
  Toolkit::MonoSingleton<MoneyAnimManager>::OnCreate();
  for (qv::Text* text : {m_Money.get(), m_GetMoney.get()}) {
    if (text) text->gameObject().SetActive(false);
  }
}

void MoneyAnimManager::OnDisable() {
  for (qv::Text* text : {m_Money.get(), m_GetMoney.get()}) HideText(text);
}

void MoneyAnimManager::HideText(qv::Text* text) const {
  if (!text) return;
  qv::Tweens& tweens = engine().tweens();
  // The rise moves the object, the fades colour the text: both end.
  tweens.Kill(text->gameObject(), true);
  tweens.Kill(*text, true);
  text->gameObject().SetActive(false);
}

// With Duration at its default of 1, the text waits 1 second, rises and fades in for 1, fades out
// for 1 and is inactive 3 seconds after the call.
void MoneyAnimManager::ShowMoney(qv::Text* text, qv::Vec2 start, qv::Vec2 end) {
  if (!text) return;
  qv::GameObject& object = text->gameObject();
  object.SetActive(true);
  object.SetLocalPosition(start);
  qv::Color color = text->color;
  if (const qv::GameObject* parent = object.parent()) {
    if (const auto* parentText = parent->GetComponent<qv::Text>()) color = parentText->color;
  }
  color.a = 0;
  text->color = color;

  qv::Tweens& tweens = engine().tweens();
  tweens.MoveLocal(object, end, Duration).SetDelay(DelayShowTime);
  // The callbacks run long after this call has returned, so each tests the Ref again before
  // touching the text.
  const qv::Ref<qv::Text> shown(text);
  tweens.FadeTo(*text, 1, Duration).SetDelay(DelayShowTime).SetEase(inEase).OnComplete([this, shown] {
    if (!shown) return;
    engine().tweens().FadeTo(*shown, 0, Duration).SetEase(outEase).OnComplete([shown] {
      if (shown) shown->gameObject().SetActive(false);
    });
  });
}

void MoneyAnimManager::ShowDoubleMoney(int num) {
  for (qv::Text* text : {m_GetMoney.get(), m_Money.get()}) {
    if (text) text->text = Gain(num);
  }
  ShowGetMoney(startPos, endPos);
  ShowMoney(m_Money.get(), allStartPos, allEndPos);
}

void MoneyAnimManager::ShowAddMoney(int num) {
  const bool home = GameUIManager::Instance()->IsHomeState();
  qv::Text* text = home ? m_HomeMoney.get() : m_Money.get();
  if (!text) return;
  text->text = Gain(num);
  ShowMoney(text, home ? homeStartPos : allStartPos, home ? homeEndPos : allEndPos);
}
