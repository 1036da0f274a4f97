#pragma once

#include "core/MonoSingleton.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

// The coin offered on the board: it stands in a slot of the brick grid under
// one column, where the next shot into that column lands, and follows the
// column up when bricks of it merge away. At most one coin is on the board.
class MoneyManager : public Toolkit::MonoSingleton<MoneyManager> {
 public:
  float m_Time = 1;                // seconds of a coin move
  qv::Ref<qv::GameObject> m_Money;  // the coin, set in the scene; a child of the stack container
  int m_Array = 0;                 // its column
  int m_Index = 0;                 // its row, counted like brick indices
  bool m_State = false;            // the coin is on the board
  bool m_Tween = false;            // the coin is moving

  int Array() const { return m_Array; }
  int Index() const { return m_Index; }
  bool State() const { return m_State; }
  bool Tween() const { return m_Tween; }

  // Puts the coin on the board at the slot (array, index) at once.
  void Show(int array, int index);
  // Moves the coin to the slot (array, index) in m_Time seconds.
  void MoveTarget(int array, int index);
  // The pick-up: the coin leaves the board.
  void ShowTweener();
  void Hide();

 protected:
  void OnCreate() override;

 private:
  // Ends a running move where it stands: a new place or a hidden coin wins.
  void StopMove();
  // The coin object; none, with an error line naming the operation, when the
  // scene set none.
  qv::GameObject* Coin(const char* operation) const;

  qv::Tween m_Move;
};
