#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/BoardTypes.h"
#include "board/Brick.h"
#include "board/BricksFactoryManager.h"
#include "platform/FrameLoop.h"
#include "platform/math/Color.h"
#include "platform/scene/Handlers.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "unit/data/PlayerDataFixture.h"

namespace qv::test {

// The player-data managers plus the shipped brick and site templates, loaded
// through the scene loader, and steps as the frame loop runs them (tweens
// included). The bricks' parent is a factory object placed off the origin, so
// positions that must be local show it.
class BrickFixture : public PlayerDataFixture {
 protected:
  BrickFixture()
      : handlers_(engine_.log),
        loader_(*scene_, engine_.resources(), types_, handlers_, engine_.log),
        loop_(engine_, *scene_) {
    RegisterUiTypes(types_);
    RegisterBoardTypes(types_);
    scene_->SetObjectFactory(&loader_);
    data_->Init();
    GameObject& stack = scene_->CreateObject("Stack");
    stack.SetLocalPosition({40, 300});
    factory_ = stack.AddComponent<BricksFactoryManager>();
    for (int value = 2; value <= 8192; value *= 2) board_->m_BrickNumDic[value] = 0;
    TakeErrors();
  }

  ~BrickFixture() override { scene_.reset(); }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) loop_.Step();
  }

  Brick* MakeBrick(int array, int index, int value, int maxvalue = 8192) {
    Brick* brick = factory_->CreateBrick(array, index, value, maxvalue);
    EXPECT_NE(brick, nullptr);
    return brick;
  }

  static std::string PicturePath(const Brick& brick) {
    return brick.m_Image && brick.m_Image->sprite ? brick.m_Image->sprite->path : std::string("<none>");
  }
  static Color BonusTint() { return *Color::ParseHtml("#37486C"); }

  // The merge counters that moved away from zero.
  std::map<int, int> Recorded() const {
    std::map<int, int> moved;
    for (const auto& [value, count] : board_->m_BrickNumDic) {
      if (count != 0) moved[value] = count;
    }
    return moved;
  }

  TypeRegistry types_;
  Handlers handlers_;
  SceneLoader loader_;
  FrameLoop loop_;
  BricksFactoryManager* factory_ = nullptr;
};

}  // namespace qv::test
