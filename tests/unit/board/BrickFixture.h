#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/BoardTypes.h"
#include "board/Brick.h"
#include "board/BricksFactoryManager.h"
#include "platform/math/Color.h"
#include "platform/ui/RectTransform.h"
#include "support/SceneFiles.h"
#include "unit/data/PlayerDataFixture.h"

namespace qv::test {

// The player-data managers plus the shipped brick and site templates, loaded
// through the scene loader, and steps as the frame loop runs them (tweens
// included). The bricks' parent is a factory object placed off the origin, so
// positions that must be local show it.
class BrickFixture : public PlayerDataFixture, protected SceneFiles {
 protected:
  BrickFixture() : SceneFiles(engine_, *scene_) {
    RegisterBoardTypes(types_);
    data_->Init();
    GameObject& stack = scene_->CreateObject("Stack");
    stack.SetLocalPosition({40, 300});
    factory_ = stack.AddComponent<BricksFactoryManager>();
    for (int value = 2; value <= 8192; value *= 2) board_->m_BrickNumDic[value] = 0;
    TakeErrors();
  }

  ~BrickFixture() override { scene_.reset(); }

  using SceneFiles::Step;
  using SceneFiles::Steps;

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

  BricksFactoryManager* factory_ = nullptr;
};

}  // namespace qv::test
