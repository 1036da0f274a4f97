/*
 * Builds a brick from the template, rejects an object without a Brick component, and places the
 * new brick below the board before handing it over.
 */
#include "board/BricksFactoryManager.h"

#include "board/Brick.h"
#include "core/DebugManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {
constexpr float kSpawnY = -744;
}

Brick* BricksFactoryManager::CreateBrick(int array, int index, int value, int maxvalue) {
  qv::GameObject* object = scene().Instantiate(m_brick, &gameObject());
  Brick* brick = object ? object->GetComponent<Brick>() : nullptr;
  if (!brick) {
    DebugManager::Instance()->LogError("BricksFactoryManager.CreateBrick no brick from " + m_brick);
    if (object) scene().Destroy(*object);
    return nullptr;
  }
  object->SetLocalScale(1);
  // Column 2 is the middle: column 0 starts at x -236, as in Brick::SlotOf.
  object->SetLocalPosition({static_cast<float>(array - 2) * BrickSize, kSpawnY});
  brick->Init(array, index, value, maxvalue);
  return brick;
}
