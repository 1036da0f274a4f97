#pragma once

#include "core/MonoSingleton.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Text.h"

// The floating "+N" coin texts: one rises over the game's coin counter and
// one over the balance (or over the home screen's balance), fading in and
// out again. Nothing in the game calls them; scene bindings do.
class MoneyAnimManager : public Toolkit::MonoSingleton<MoneyAnimManager> {
 public:
  static constexpr float DelayShowTime = 1;  // seconds before a text rises

  float Duration = 1;  // seconds of the rise, and of the fade out after it
  qv::Vec2 startPos;   // the game's coins: from, to (local)
  qv::Vec2 endPos;
  qv::Vec2 allStartPos;  // the balance: from, to (local)
  qv::Vec2 allEndPos;
  qv::Vec2 homeStartPos{-220, 0};  // the home screen's balance
  qv::Vec2 homeEndPos{-180, 0};
  qv::Ease inEase = qv::Ease::OutQuart;
  qv::Ease outEase = qv::Ease::InQuart;
  qv::Ref<qv::Text> m_GetMoney;
  qv::Ref<qv::Text> m_Money;
  qv::Ref<qv::Text> m_HomeMoney;

  // Shows the text at start in its parent's text colour, transparent; after
  // DelayShowTime it rises to end while fading in, then fades out and hides.
  void ShowMoney(qv::Text* text, qv::Vec2 start, qv::Vec2 end);
  void ShowGetMoney(qv::Vec2 start, qv::Vec2 end) { ShowMoney(m_GetMoney.get(), start, end); }
  // "+num" over the game's coins and over the balance.
  void ShowDoubleMoney(int num);
  // "+num" over the balance: the home screen's while it is open.
  void ShowAddMoney(int num);

 protected:
  void OnCreate() override;
  // Texts on their way end where they would and hide.
  void OnDisable() override;

 private:
  void HideText(qv::Text* text) const;
};
