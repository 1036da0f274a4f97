#pragma once

#include <string>

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

// One numbered block on the board: its place (column and index, 0 the top),
// its value (2 to 8192, -1 for the bonus brick), the state the merge pass
// keeps on it, its picture and the small animations the merge pass asks of it.
class Brick : public qv::Component {
 public:
  // Side of a board cell in scene units.
  static constexpr float kCellSize = 118;
  // The slot of (column, index) in the space of the bricks' parent.
  static qv::Vec2 SlotOf(int array, int index) { return {-236 + kCellSize * static_cast<float>(array), -57 - kCellSize * static_cast<float>(index)}; }

  std::string effect;  // template of the merge effect ShowCombine spawns; empty for none
  int m_Array = 0;
  int m_Index = 0;
  int m_Number = 0;
  qv::Ref<qv::Image> m_Image;  // the picture; the brick's own Image when the template sets none
  bool m_Tween = false;
  bool m_Destory = false;  // merged into a partner: the next merge pass removes it
  int m_Count = 0;         // doublings applied by the next value refresh
  float m_Time = 0.5f;     // seconds of the slot move, the merge move and the swell

  void Init(int array, int index, int number, int maxvalue);
  void UpdateSize();
  // The value refresh of a merge pass: applies m_Count and records the new value.
  void RefreshNumber(int maxvalue);
  void RefreshNumber(int number, int maxvalue);
  // Flies to the slot of (m_Array, m_Index).
  void MoveTarget();
  // Swells as it absorbs its partners and shows the merge effect.
  void ShowCombine();
  // Moves one cell toward its partner (1 left, 2 right, 3 up, 4 down) and is
  // then flagged for removal; its board index stays.
  void MoveToCombine(int dir);
  void ButtonState(bool state);
  void SetCount(int count);
  // Sinks out of the bottom: seven cells down after the delay, then destroyed.
  void MoveToDeep(float delay);

 protected:
  void OnCreate() override;

 private:
  void ChangeColor(int maxvalue);
  void MoveDir(qv::Vec2 direction, float time, bool destory);
  // The picture of the current value (the bonus picture above the maximum).
  void ShowNumber(int maxvalue);
};
