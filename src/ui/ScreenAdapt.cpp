/*
 * Adapts blocks to the screen's shape from a snapshot of the scene's own layout. The first
 * activation records positions, scales, parents and panel entrances; each layout pass then puts
 * the recorded positions and scales back before changing anything, so passes do not build on one
 * another. The pass applies the tall-screen values, places the edge blocks, and last hands the
 * resulting positions to the shakers and the panel entrances, which need them final.
 */
#include "ui/ScreenAdapt.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "audio/ShakeManager.h"
#include "core/DebugManager.h"
#include "platform/Engine.h"
#include "platform/render/CanvasMapping.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/GameShow.h"

namespace {

// Counts ancestors: a root gives 0, its child 1. Sorting by it puts a parent ahead of its
// descendants.
int Depth(const qv::GameObject& object) {
  int depth = 0;
  for (const qv::GameObject* up = object.parent(); up; up = up->parent()) ++depth;
  return depth;
}

void SetScale(const qv::Ref<qv::GameObject>& block, float scale) {
  if (qv::GameObject* object = block.get()) object->SetLocalScale(scale);
}

void SetY(const qv::Ref<qv::GameObject>& block, float y) {
  if (qv::GameObject* object = block.get()) object->SetLocalPosition({object->localPosition().x, y});
}

std::string AspectText(float aspect) {
  std::ostringstream text;
  text << "Aspect: " << aspect;
  return text.str();
}

}  // namespace

// The values replace local scale and y rather than multiply or add, while x stays as it was.
// Layout calls this after restoring the snapshot and before placing the edge blocks, which start
// from the y and scale set here.
void ScreenAdapt::ModifyPanel() {
  SetScale(mainPanel, 0.85f);
  SetScale(gamePlayPanel, 1.15f);
  SetScale(PanelPanel, 1.15f);
  SetScale(gamePlayTopPanel, 0.9f);
  SetScale(gamePlayTopPanelLevel, 0.9f);
  SetY(gamePlayTopBG, 525);
  SetY(gamePlayBotBG, -585);
  SetScale(PanelPanelGameOverCenter, 0.9f);
  SetY(PanelPanelGameOverCenter, -140);
  SetScale(PanelPanelGameOverContent, 0.9f);
  SetY(PanelPanelGameOverContent, 460);
  SetY(PanelPanelGameOverMoney, -17);
  SetY(PanelPanelGameOverBot, -540);
  SetY(PanelPanelGameOverTop, 558);
  SetY(PanelPanelHomeTop, 575);
  SetY(PanelPanelHomeBot, -712);
}

void ScreenAdapt::OnEnable() {
  // The snapshot is taken once, before the first Layout. Taken later, it would record adapted
  // positions as the scene's own.
  if (!remembered_) {
    Remember();
    const qv::Vec2 screen = engine().input.screenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 0;
    DebugManager::Instance()->Log(AspectText(aspect));
  }
  Layout();
}

void ScreenAdapt::Remember() {
  remembered_ = true;
  auto remember = [this](const qv::Ref<qv::GameObject>& block, float edge) {
    qv::GameObject* object = block.get();
    if (!object) return;
    // A block can be both named and listed under an edge. It keeps one entry, and the edge from
    // the list replaces the 0 it was first given.
    for (Rest& known : rests_) {
      if (known.object.get() == object) {
        if (edge != 0) known.edge = edge;
        return;
      }
    }
    const qv::GameObject* parent = object->parent();
    rests_.push_back({block, object->localPosition(), object->localScale(),
                      parent ? parent->LocalToWorld({0, 0}) : qv::Vec2{},
                      parent ? parent->worldScale() : qv::Vec2{1, 1}, edge});
  };
  for (const qv::Ref<qv::GameObject>* block :
       {&mainPanel, &gamePlayPanel, &PanelPanel, &gamePlayTopBG, &gamePlayBotBG, &gamePlayTopPanel,
        &gamePlayTopPanelLevel, &PanelPanelGameOverCenter, &PanelPanelGameOverMoney, &PanelPanelGameOverBot,
        &PanelPanelGameOverTop, &PanelPanelGameOverContent, &PanelPanelHomeTop, &PanelPanelHomeBot}) {
    remember(*block, 0);
  }
  for (const auto& block : m_TopBlocks) remember(block, 1);
  for (const auto& block : m_BottomBlocks) remember(block, -1);
  // Parents are placed before their children, which are placed in the canvas.
  std::stable_sort(rests_.begin(), rests_.end(),
                   [](const Rest& a, const Rest& b) { return Depth(*a.object) < Depth(*b.object); });

  // Entrances store indices into rests_, so they are gathered after the sort; reordering rests_
  // later would point them at other blocks.
  std::vector<GameShow*> panels;
  gameObject().GetComponentsInChildren(panels, true);
  for (GameShow* panel : panels) {
    for (const GameShow::ShowMoveObject& item : panel->m_ShowList) {
      for (size_t block = 0; block < rests_.size(); ++block) {
        if (rests_[block].edge != 0 && item.m_Object && item.m_Object.get() == rests_[block].object.get()) {
          entrances_.push_back({qv::Ref<GameShow>(panel), block, item.m_StartValue, item.m_EndValue});
        }
      }
    }
  }

  // The size must match exactly, so this has to run before Layout enlarges these rectangles.
  std::vector<qv::RectTransform*> rects;
  gameObject().GetComponentsInChildren(rects, true);
  for (qv::RectTransform* rect : rects) {
    if (rect->size == qv::CanvasMapping::kDesignSize) fullCanvas_.emplace_back(rect);
  }
}

void ScreenAdapt::Layout() {
  const qv::Vec2 screen = engine().input.screenSize();
  const qv::CanvasMapping canvas(screen);
  // A height of 0 gives aspect 0, which counts as tall below. A 1080 by 1920 screen gives 0.5625
  // and keeps the scene's values; 1080 by 2340 gives about 0.46 and gets ModifyPanel.
  const float aspect = screen.y > 0 ? screen.x / screen.y : 0;

  for (const Rest& rest : rests_) {
    if (qv::GameObject* object = rest.object.get()) {
      object->SetLocalPosition(rest.position);
      object->SetLocalScale(rest.scale);
    }
  }
  if (aspect <= kTallAspect || istest) ModifyPanel();

  // An anchored block goes where the layout puts it with its parents as the
  // scene placed them, moved with its edge; its size in the canvas is kept
  // whatever its parents were made since.
  const float growth = canvas.edgeGrowth();
  // Entries of blocks without an edge stay zero and are not read, since entrances refer to edge
  // blocks only.
  std::vector<qv::Vec2> moved(rests_.size());
  for (size_t i = 0; i < rests_.size(); ++i) {
    const Rest& rest = rests_[i];
    qv::GameObject* object = rest.object.get();
    if (!object || rest.edge == 0) continue;
    const qv::Vec2 laid = object->localPosition();
    // With the parent at the origin, scale 1 and a growth of 100, a top block laid at y 525 goes
    // to 625 and a bottom block at -585 goes to -685.
    const qv::Vec2 target = rest.parentOrigin + rest.parentScale * laid + qv::Vec2{0, rest.edge * growth};
    const qv::Vec2 targetScale = rest.parentScale * object->localScale();
    const qv::GameObject* parent = object->parent();
    const qv::Vec2 parentScale = parent ? parent->worldScale() : qv::Vec2{1, 1};
    object->SetWorldPosition(target);
    // Dividing by the parent's present scale cancels what was done to it: under a parent taken
    // from 1 to 0.85, a block of scale 1 gets about 1.18. A parent scaled to zero is skipped to
    // avoid dividing by zero.
    if (parentScale.x > 0 && parentScale.y > 0) object->SetLocalScale(targetScale / parentScale);
    moved[i] = object->localPosition() - rest.position;
  }
  // A shaken block comes to rest where it is laid out.
  for (const Rest& rest : rests_) {
    qv::GameObject* object = rest.object.get();
    if (ShakeManager* shaker = object ? object->GetComponent<ShakeManager>() : nullptr) {
      shaker->m_DefPos = object->localPosition();
    }
  }
  for (const Entrance& entrance : entrances_) {
    GameShow* panel = entrance.panel.get();
    const qv::GameObject* object = rests_[entrance.block].object.get();
    if (!panel || !object) continue;
    // The shift is added to the remembered ends, not to the item's current ones, so repeated
    // resizes do not pile up. Both ends move alike, which keeps the length of the travel.
    for (GameShow::ShowMoveObject& item : panel->m_ShowList) {
      if (item.m_Object.get() != object) continue;
      item.m_StartValue = entrance.start + moved[entrance.block];
      item.m_EndValue = entrance.end + moved[entrance.block];
    }
  }

  // Both sides are multiplied by the growth in height, so a canvas 1.2 times as tall makes them
  // 1.2 times as wide too.
  const float grown = canvas.canvasSize().y / qv::CanvasMapping::kDesignSize.y;
  for (const auto& rect : fullCanvas_) {
    if (qv::RectTransform* full = rect.get()) full->size = qv::CanvasMapping::kDesignSize * grown;
  }
}
