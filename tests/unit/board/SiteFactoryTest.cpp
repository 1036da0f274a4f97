// Position-mission markers: where they go, how they are counted, Clear.
#include "board/Site.h"
#include "board/SiteFactoryManager.h"
#include "unit/board/BrickFixture.h"

namespace qv::test {
namespace {

// Sets up a level with a position mission, the one setting in which sites are counted. The tests
// then place bricks and sites and run a step, since the count is redone by the frame and not by
// CreateSite.
class SiteFactoryTest : public BrickFixture {
 protected:
  SiteFactoryTest() {
    GameObject& marks = scene_->CreateObject("Sites");
    // Off the origin, so that a site placed in world instead of local coordinates would show up in
    // the position checks.
    marks.SetLocalPosition({-236, -57});
    sites_ = marks.AddComponent<SiteFactoryManager>();
    GameObject& mission = scene_->CreateObject("MissionNumber");
    Image* number = mission.AddComponent<Image>();
    // The mission value is read from the name of this sprite, so loading 32 makes 32 the brick
    // value that sites look for.
    number->sprite = engine_.resources().LoadSprite("UI/Wooden/32");
    board_->m_NumberImage = number;
    data_->m_GameMode = 2;
    levels_->m_CurMission = Missiontype::Position;
    // Drops whatever the setup logged, so that each test sees only its own errors.
    TakeErrors();
  }

  // Fills a column top first with bricks of these values.
  void Column(int column, const std::vector<int>& values) {
    // Replaces the column's list; a brick's place in it is its row, the same index a site uses to
    // find its brick.
    auto& bricks = board_->m_BricksDic[column];
    bricks.clear();
    for (size_t i = 0; i < values.size(); ++i) bricks.emplace_back(MakeBrick(column, static_cast<int>(i), values[i]));
  }

  static float Alpha(const Site& site) { return site.gameObject().GetComponent<Image>()->color.a; }

  SiteFactoryManager* sites_ = nullptr;
};

TEST_F(SiteFactoryTest, SitesSitOnTheirCellsUnderTheFactory) {
  const Site* site = sites_->CreateSite(3, 2);
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(site->m_Array, 3);
  EXPECT_EQ(site->m_Index, 2);
  EXPECT_EQ(site->gameObject().parent(), &sites_->gameObject());
  // Cells are 118 apart, columns to the right and rows downwards: column 3, row 2 gives (3 * 118,
  // -2 * 118) = (354, -236).
  EXPECT_EQ(site->gameObject().localPosition(), (Vec2{354, -236}));
  EXPECT_EQ(site->gameObject().localScale(), (Vec2{1, 1}));
  EXPECT_TRUE(site->gameObject().activeInHierarchy());
  sites_->CreateSite(0, 0);
  EXPECT_EQ(sites_->GetListNum(), 2);
}

// A site counts only if its column reaches its row and the brick there has the mission value.
// Column 0 holds three bricks, so row 3 lies past its end, and column 4 gets none; neither may be
// read out of range.
TEST_F(SiteFactoryTest, CountsSitesCoveredByABrickOfTheMissionValue) {
  Column(0, {32, 4, 32});
  Column(1, {16});
  const Site* top = sites_->CreateSite(0, 0);
  const Site* third = sites_->CreateSite(0, 2);
  const Site* wrongValue = sites_->CreateSite(1, 0);
  const Site* pastTheColumn = sites_->CreateSite(0, 3);
  const Site* emptyColumn = sites_->CreateSite(4, 0);
  Steps(1);
  EXPECT_EQ(sites_->GetCompleteNum(), 2);
  for (const Site* covered : {top, third}) EXPECT_FLOAT_EQ(Alpha(*covered), 0.5f);
  for (const Site* open : {wrongValue, pastTheColumn, emptyColumn}) EXPECT_FLOAT_EQ(Alpha(*open), 1.0f);

  // The count is redone every frame: the board changes under the sites.
  board_->m_BricksDic[0][0]->m_Number = 64;
  // One site is lost and another gained, so the total stays 2; only the alphas prove that the
  // sites were judged again.
  board_->m_BricksDic[1][0]->m_Number = 32;
  Steps(1);
  EXPECT_EQ(sites_->GetCompleteNum(), 2);
  EXPECT_FLOAT_EQ(Alpha(*top), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(*wrongValue), 0.5f);
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(SiteFactoryTest, OutsidePositionLevelsTheCountIsLeftAlone) {
  Column(2, {32});
  sites_->CreateSite(2, 0);
  Steps(1);
  ASSERT_EQ(sites_->GetCompleteNum(), 1);
  // With the brick gone a recount would give 0, so a count that stays at 1 shows that it was
  // skipped.
  board_->m_BricksDic[2].clear();

  struct Outside {
    const char* name;
    int mode;
    Missiontype mission;
  };
  // Each row breaks just one of the two conditions, either the level mode or the position mission.
  const Outside rows[] = {{"classic", 0, Missiontype::Position},
                          {"hard", 1, Missiontype::Position},
                          {"merge-count level", 2, Missiontype::Mergenum},
                          {"blocks-on-board level", 2, Missiontype::Existnum}};
  for (const Outside& row : rows) {
    SCOPED_TRACE(row.name);
    data_->m_GameMode = row.mode;
    levels_->m_CurMission = row.mission;
    Steps(1);
    EXPECT_EQ(sites_->GetCompleteNum(), 1);
  }
}

// The sprite name bg holds no number, so even the site under a brick stays uncounted and the error
// names the bad value.
TEST_F(SiteFactoryTest, UnreadableMissionValueMatchesNoBrick) {
  Column(0, {32});
  sites_->CreateSite(0, 0);
  board_->m_NumberImage->sprite = engine_.resources().LoadSprite("UI/Wooden/bg");
  Steps(1);
  EXPECT_EQ(sites_->GetCompleteNum(), 0);
  const auto errors = TakeErrors();
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front(), "GetMissionNum m_NumberImage.sprite.name is error, value = bg");
}

TEST_F(SiteFactoryTest, ClearDestroysEveryMarker) {
  // Held as Ref because these turn false once the marker is destroyed, where a plain pointer would
  // dangle.
  const Ref<Site> first = sites_->CreateSite(0, 0);
  const Ref<Site> second = sites_->CreateSite(1, 1);
  sites_->Clear();
  EXPECT_EQ(sites_->GetListNum(), 0);
  // The list is empty right after Clear, but the marker objects are only checked once a step has
  // run.
  Steps(1);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(sites_->gameObject().childCount(), 0u);
  EXPECT_EQ(sites_->GetCompleteNum(), 0);
}

// A failed creation must leave the list as it was, or the number of sites would include one that
// no brick can cover.
TEST_F(SiteFactoryTest, MissingTemplateGivesNoSite) {
  sites_->m_pre = "Prefabs/NoSuchSite";
  EXPECT_EQ(sites_->CreateSite(0, 0), nullptr);
  EXPECT_EQ(sites_->GetListNum(), 0);
  const auto errors = TakeErrors();
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back(), "SiteFactoryManager.CreateSite no site from Prefabs/NoSuchSite");
}

}  // namespace
}  // namespace qv::test
