// The board coin, loaded from a scene file as the game wires it: where it
// stands, how it follows its column, and a scene that sets no coin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/MoneyManager.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "unit/board/BoardSceneFixture.h"

namespace qv::test {
namespace {

constexpr int kOneSecond = 60;  // steps

// A scene with the coin under a stack container placed off the origin, so
// that slot positions must be local, and the manager on its own object.
class MoneyManagerTest : public BoardSceneFixture {
 protected:
  // Loads the scene with these fields on the manager; the coin starts shown.
  MoneyManager* Load(const std::string& managerFields = R"("m_Money": "@Stack/Coin")") {
    WriteResource("Scenes/Coin.json", R"({ "objects": [
      { "name": "Stack", "position": [40, 300], "children": [
        { "name": "Coin", "position": [7, 7], "components": [ { "type": "Image" } ] } ] },
      { "name": "Managers", "components": [ { "type": "MoneyManager", )" + managerFields + R"( } ] } ] })");
    EXPECT_TRUE(LoadScene("Scenes/Coin")) << FirstError();
    coin_ = scene_->FindByPath("Stack/Coin");
    return scene_->FindComponent<MoneyManager>();
  }

  static void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
  }

  Ref<GameObject> coin_;
};

TEST_F(MoneyManagerTest, CreationRegistersTheManagerAndHidesTheCoin) {
  MoneyManager* money = Load();
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(MoneyManager::Instance(), money);
  EXPECT_EQ(money->m_Money.get(), coin_.get());
  EXPECT_FALSE(coin_->activeSelf());
  EXPECT_FALSE(money->State());
  EXPECT_FALSE(money->Tween());
  EXPECT_FLOAT_EQ(money->m_Time, 1);
  EXPECT_TRUE(Errors().empty());
}

struct SlotCase {
  int array;
  int index;
  Vec2 local;  // in the stack container's space
};

TEST_F(MoneyManagerTest, ShowPutsTheCoinInItsSlotAtOnce) {
  MoneyManager* money = Load();
  const SlotCase cases[] = {{0, 0, {-236, -57}}, {3, 2, {118, -293}}, {4, 6, {236, -765}}, {2, 0, {0, -57}}};
  for (const SlotCase& row : cases) {
    SCOPED_TRACE(::testing::Message() << "column " << row.array << " index " << row.index);
    money->Hide();
    money->Show(row.array, row.index);
    EXPECT_TRUE(money->State());
    EXPECT_FALSE(money->Tween());
    EXPECT_EQ(money->Array(), row.array);
    EXPECT_EQ(money->Index(), row.index);
    EXPECT_TRUE(coin_->activeSelf());
    EXPECT_EQ(coin_->localPosition(), row.local);
    EXPECT_EQ(coin_->worldPosition(), (row.local + Vec2{40, 300}));
  }
}

struct MoveCase {
  const char* timeField;  // m_Time as the scene sets it; empty: the default
  int steps;
};

void PrintTo(const MoveCase& row, std::ostream* out) {
  *out << (*row.timeField ? row.timeField : "the default time") << ", " << row.steps << " steps";
}

class MoneyMoveTest : public MoneyManagerTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoneyMoveTest, MoveTargetTakesTheSceneTimeAndFlagsTheMove) {
  MoneyManager* money = Load(std::string(R"("m_Money": "@Stack/Coin")") + GetParam().timeField);
  const int steps = GetParam().steps;
  money->Show(3, 3);
  money->MoveTarget(3, 2);
  EXPECT_TRUE(money->Tween());
  EXPECT_EQ(money->Array(), 3);
  EXPECT_EQ(money->Index(), 2);
  EXPECT_TRUE(money->State());
  Steps(steps / 2);
  const Vec2 from{118, -411};
  const Vec2 to{118, -293};
  ExpectNear(coin_->localPosition(), from + (to - from) * EaseAt(engine_.tweens().defaultEase(), 0.5f));
  Steps(steps / 2 - 1);
  EXPECT_TRUE(money->Tween());
  Steps(1);
  EXPECT_FALSE(money->Tween());
  ExpectNear(coin_->localPosition(), to);
  EXPECT_TRUE(coin_->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(SceneTimes, MoneyMoveTest,
                         ::testing::Values(MoveCase{"", kOneSecond}, MoveCase{R"(, "m_Time": 0.5)", kOneSecond / 2}));

TEST_F(MoneyManagerTest, HideAndThePickUpTakeTheCoinOffTheBoard) {
  using Operation = void (MoneyManager::*)();
  const std::pair<const char*, Operation> cases[] = {{"Hide", &MoneyManager::Hide},
                                                     {"ShowTweener", &MoneyManager::ShowTweener}};
  MoneyManager* money = Load();
  for (const auto& [name, operation] : cases) {
    SCOPED_TRACE(name);
    money->Show(1, 4);
    (money->*operation)();
    EXPECT_FALSE(money->State());
    EXPECT_FALSE(coin_->activeSelf());
    // The column stays known; only the coin is gone.
    EXPECT_EQ(money->Array(), 1);
  }
}

TEST_F(MoneyManagerTest, HidingAMovingCoinEndsTheMoveWhereItStands) {
  MoneyManager* money = Load();
  money->Show(0, 4);
  money->MoveTarget(0, 1);
  Steps(kOneSecond / 4);
  const Vec2 stopped = coin_->localPosition();
  money->ShowTweener();
  EXPECT_FALSE(money->Tween());
  Steps(kOneSecond);
  EXPECT_EQ(coin_->localPosition(), stopped);
  EXPECT_FALSE(money->Tween());
}

TEST_F(MoneyManagerTest, ANewCoinIsNotDraggedAwayByTheOldMove) {
  MoneyManager* money = Load();
  money->Show(0, 4);
  money->MoveTarget(0, 1);
  Steps(kOneSecond / 4);
  money->Hide();
  money->Show(4, 0);
  Steps(kOneSecond);
  EXPECT_EQ(coin_->localPosition(), (Vec2{236, -57}));
  EXPECT_FALSE(money->Tween());
}

TEST_F(MoneyManagerTest, ALaterMoveReplacesTheRunningOne) {
  MoneyManager* money = Load();
  money->Show(2, 5);
  money->MoveTarget(2, 4);
  Steps(kOneSecond / 2);
  money->MoveTarget(2, 3);
  // The first move would end here and must not clear the flag of the second.
  Steps(kOneSecond / 2);
  EXPECT_TRUE(money->Tween());
  Steps(kOneSecond / 2);
  EXPECT_FALSE(money->Tween());
  ExpectNear(coin_->localPosition(), {0, -411});
}

TEST_F(MoneyManagerTest, AMoveOutlivingTheManagerEndsQuietly) {
  MoneyManager* money = Load();
  money->Show(1, 2);
  money->MoveTarget(1, 1);
  scene_->Destroy(money->gameObject());
  Steps(kOneSecond + 1);
  ASSERT_TRUE(coin_);
  ExpectNear(coin_->localPosition(), {-118, -175});
  EXPECT_TRUE(Errors().empty());
}

// A scene that set no coin, and one whose coin was destroyed: the bookkeeping
// goes on, nothing moves, and showing or moving says what is missing.
class MissingCoinTest : public MoneyManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MissingCoinTest, AMissingCoinObjectIsReportedAndNeverTouched) {
  const bool destroyedLater = GetParam();
  MoneyManager* money = Load(destroyedLater ? R"("m_Money": "@Stack/Coin")" : R"("m_Time": 1)");
  if (destroyedLater) scene_->DestroyImmediate(*coin_);
  EXPECT_FALSE(money->State());
  EXPECT_TRUE(Errors().empty());

  money->Show(2, 1);
  EXPECT_TRUE(money->State());
  EXPECT_EQ(money->Array(), 2);
  EXPECT_EQ(money->Index(), 1);
  money->MoveTarget(2, 0);
  EXPECT_FALSE(money->Tween());
  EXPECT_EQ(money->Index(), 0);
  money->Hide();
  EXPECT_FALSE(money->State());
  Steps(kOneSecond + 1);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"MoneyManager.Show no coin object", "MoneyManager.MoveTarget no coin object"}));
}

INSTANTIATE_TEST_SUITE_P(UnsetOrDestroyed, MissingCoinTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& row) { return row.param ? "Destroyed" : "Unset"; });

}  // namespace
}  // namespace qv::test
