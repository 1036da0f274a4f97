/*
 * Spawns markers on board cells and, during position missions, counts on every frame how many are
 * covered by a brick of the mission's number. CreateSite adds to m_SiteList, OnFrame walks it and
 * Clear destroys the markers and empties it. The bricks are read through a pointer to
 * GamePlayManager's columns, fetched on the first frame; until then OnFrame does nothing.
 */
#include "board/SiteFactoryManager.h"

#include "board/Brick.h"
#include "board/GamePlayManager.h"
#include "board/Site.h"
#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "data/GameMode.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"

namespace {
constexpr float kCoveredAlpha = 0.5f;
}  // namespace

Site* SiteFactoryManager::CreateSite(int array, int index) {
  qv::GameObject* object = scene().Instantiate(m_pre, &gameObject());
  Site* site = object ? object->GetComponent<Site>() : nullptr;
  if (!site) {
    DebugManager::Instance()->LogError("SiteFactoryManager.CreateSite no site from " + m_pre);
    if (object) scene().Destroy(*object);
    return nullptr;
  }
  site->Init(array, index);
  object->SetActive(true);
  object->SetLocalScale(1);
  // Columns run right and indices run down, hence the negative y: column 2, index 3 lies two cells
  // right and three cells down.
  object->SetLocalPosition({Brick::kCellSize * static_cast<float>(array), -Brick::kCellSize * static_cast<float>(index)});
  m_SiteList.emplace_back(site);
  return site;
}

void SiteFactoryManager::Clear() {
  for (const qv::Ref<Site>& site : m_SiteList) {
    if (site) scene().Destroy(site->gameObject());
  }
  m_SiteList.clear();
}

void SiteFactoryManager::OnFirstFrame() {
  m_Dic = &GamePlayManager::Instance()->m_BricksDic;
  m_CompleteCount = 0;
}

void SiteFactoryManager::OnFrame() {
  if (!m_Dic || GameDataManager::Instance()->GameMode() != kLevelMode ||
      GameLevelManger::Instance()->CurMission() != Missiontype::Position) {
    return;
  }
  // Counted afresh on each frame, so a marker that loses its brick drops out again.
  m_CompleteCount = 0;
  if (m_SiteList.empty()) return;
  const int missionNumber = GamePlayManager::Instance()->GetMissionNum();
  for (const qv::Ref<Site>& site : m_SiteList) {
    if (!site) continue;
    const bool covered = IsCovered(*site, missionNumber);
    if (covered) ++m_CompleteCount;
    if (auto* image = site->gameObject().GetComponent<qv::Image>()) image->color.a = covered ? kCoveredAlpha : 1.0f;
  }
}

bool SiteFactoryManager::IsCovered(const Site& site, int missionNumber) const {
  const auto column = m_Dic->find(site.m_Array);
  // A negative index must be refused here, before the cast to size_t below would turn it into a
  // huge one.
  if (column == m_Dic->end() || site.m_Index < 0) return false;
  const auto& bricks = column->second;
  if (static_cast<int>(bricks.size()) <= site.m_Index) return false;
  const qv::Ref<Brick>& brick = bricks[static_cast<size_t>(site.m_Index)];
  return brick && brick->m_Number == missionNumber;
}
