#include "board/MoneyManager.h"

#include <string>

#include "board/Brick.h"
#include "core/DebugManager.h"
#include "platform/Engine.h"
#include "platform/tween/Tweens.h"

void MoneyManager::OnCreate() {
  Toolkit::MonoSingleton<MoneyManager>::OnCreate();
  Hide();
}

void MoneyManager::Show(int array, int index) {
  StopMove();
  m_Array = array;
  m_Index = index;
  m_State = true;
  qv::GameObject* coin = Coin("Show");
  if (!coin) return;
  coin->SetLocalPosition(Brick::SlotOf(array, index));
  coin->SetActive(true);
}

void MoneyManager::MoveTarget(int array, int index) {
  StopMove();
  m_Array = array;
  m_Index = index;
  qv::GameObject* coin = Coin("MoveTarget");
  if (!coin) return;
  m_Tween = true;
  m_Move = engine().tweens().MoveLocal(*coin, Brick::SlotOf(array, index), m_Time);
  // The coin may outlive this manager: the completion checks it is still here.
  m_Move.OnComplete([self = qv::Ref<MoneyManager>(this)] {
    if (self) self->m_Tween = false;
  });
}

void MoneyManager::ShowTweener() { Hide(); }

void MoneyManager::Hide() {
  StopMove();
  m_State = false;
  // Hiding a coin the scene never set leaves nothing to do: no error line,
  // since every board rebuild hides the coin.
  if (m_Money) m_Money->SetActive(false);
}

void MoneyManager::StopMove() {
  m_Move.Kill();
  m_Tween = false;
}

qv::GameObject* MoneyManager::Coin(const char* operation) const {
  if (!m_Money) DebugManager::Instance()->LogError(std::string("MoneyManager.") + operation + " no coin object");
  return m_Money.get();
}
