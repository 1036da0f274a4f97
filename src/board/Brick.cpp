/*
 * Keeps one brick's value, picture and motion in step. Init and both RefreshNumber forms set the
 * value, then redo size, sprite and colour from it. Each motion raises m_Tween when it starts and
 * lowers it when its tween completes. In a merge the absorbed brick takes MoveToCombine and ends
 * up flagged for removal, while the absorbing one takes ShowCombine and has the doublings left by
 * SetCount applied in RefreshNumber.
 */
#include "board/Brick.h"

#include <climits>
#include <cstdint>
#include <string>

#include "board/GamePlayManager.h"
#include "board/ValueDoubling.h"
#include "board/ValueIcon.h"
#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "platform/Engine.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace {

// The highest value a merge records as made; above it only the bonus remains.
constexpr int kHighestValue = 8192;
constexpr float kSinkSeconds = 0.5f;
constexpr int kSinkCells = 7;

}  // namespace

void Brick::OnCreate() {
  if (m_Image.IsUnset()) m_Image = gameObject().GetComponent<qv::Image>();
}

void Brick::Init(int array, int index, int number, int maxvalue) {
  gameObject().SetLocalScale(1);
  m_Array = array;
  m_Index = index;
  m_Number = number;
  if (m_Image) m_Image->raycastTarget = false;
  UpdateSize();
  ShowNumber(maxvalue);
  ChangeColor(maxvalue);
}

void Brick::UpdateSize() {
  if (!m_Image) return;
  auto* rect = m_Image->gameObject().GetComponent<qv::RectTransform>();
  if (!rect) return;
  const float side = GameDataManager::Instance()->UseSkinType() == SkinType::NEON ? 120.0f : 118.0f;
  rect->size = {side, side};
}

void Brick::ShowNumber(int maxvalue) {
  if (!m_Image) return;
  // Only the picture changes to the bonus: with a maximum of 8192, a 16384 shows the icon for -1
  // while m_Number stays 16384.
  m_Image->sprite = ValueIcon(m_Number > maxvalue ? -1 : m_Number);
}

void Brick::ChangeColor(int maxvalue) {
  if (m_Number <= maxvalue || !m_Image) return;
  m_Image->color = qv::Color::ParseHtml("#37486C").value_or(qv::Color::White());
}

void Brick::RefreshNumber(int maxvalue) {
  m_Number = DoubleValue(m_Number, m_Count).value;
  UpdateSize();
  ShowNumber(maxvalue);
  ChangeColor(maxvalue);
  // Recorded once, at the final value: a 2 with two doublings counts as an 8, not also as a 4. A
  // refresh without doublings made nothing new and is not counted.
  if (m_Count != 0 && m_Number <= kHighestValue) GamePlayManager::Instance()->AddBrickNumDic(m_Number);
  // Cleared so that the next refresh does not double the value again.
  m_Count = 0;
}

void Brick::RefreshNumber(int number, int maxvalue) {
  m_Number = number;
  UpdateSize();
  ShowNumber(maxvalue);
  ChangeColor(maxvalue);
}

void Brick::MoveTarget() {
  m_Tween = true;
  engine().tweens().MoveLocal(gameObject(), SlotOf(m_Array, m_Index), m_Time).OnComplete([this] { m_Tween = false; });
}

void Brick::MoveDir(qv::Vec2 direction, float time, bool destory) {
  m_Tween = true;
  // Measured from where the brick stands now, not from its slot.
  const qv::Vec2 to = gameObject().localPosition() + direction * kCellSize;
  engine().tweens().MoveLocal(gameObject(), to, time).OnComplete([this, destory] {
    // The removal flag is set only on arrival, so the brick stays visible for the whole slide.
    m_Tween = false;
    m_Destory = destory;
  });
}

void Brick::MoveToCombine(int dir) {
  qv::Vec2 direction;
  switch (dir) {
    case 1: direction = {-1, 0}; break;
    case 2: direction = {1, 0}; break;
    case 3: direction = {0, 1}; break;   // toward index - 1: up the screen
    case 4: direction = {0, -1}; break;  // toward index + 1
    default:
      // Leaves before MoveDir, so a bad direction neither raises m_Tween nor flags the brick.
      DebugManager::Instance()->LogError("Bricks.MoveToCombine dir error,value =" + std::to_string(dir));
      return;
  }
  MoveDir(direction, m_Time, true);
}

void Brick::ShowCombine() {
  // Above its neighbours, so its swell and its effect are seen whole.
  gameObject().SetAsLastSibling();
  m_Tween = true;
  engine().tweens().ScaleTo(gameObject(), 1.5f, m_Time).OnComplete([this] {
    gameObject().SetLocalScale(1);
    m_Tween = false;
  });
  // Checked after the swell has started, so a brick without an effect still swells.
  if (effect.empty()) return;
  qv::GameObject* burst = scene().Instantiate(effect, &gameObject());
  if (!burst) {
    DebugManager::Instance()->LogError("Brick.ShowCombine no effect from " + effect);
    return;
  }
  DebugManager::Instance()->Log("Combine Effect");
  burst->SetLocalPosition({0, 0});
  burst->SetLocalScale({55, 55});
  scene().Destroy(*burst, 2.0f);
}

void Brick::ButtonState(bool /*state*/) {
  if (m_Image) m_Image->raycastTarget = true;
}

void Brick::SetCount(int count) { m_Count = count; }

void Brick::MoveToDeep(float delay) {
  m_Tween = true;
  // Moved first because SlotOf derives the target from it: index 2 becomes 9, which is 7 * 118 =
  // 826 units lower. m_Tween is already up during the delay, so a waiting brick counts as moving
  // too.
  m_Index += kSinkCells;
  engine().tweens().MoveLocal(gameObject(), SlotOf(m_Array, m_Index), kSinkSeconds).SetDelay(delay).OnComplete([this] {
    m_Tween = false;
    scene().Destroy(gameObject());
  });
}
