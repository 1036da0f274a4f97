#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/scene/Ref.h"

class Brick;
class Site;

// Makes the markers of a position mission, keeps them, and counts every
// frame of such a level how many are covered by a brick of the mission value.
class SiteFactoryManager : public Toolkit::MonoSingleton<SiteFactoryManager> {
 public:
  using BricksDic = std::map<int, std::vector<qv::Ref<Brick>>>;

  std::string m_pre = "Prefabs/Site";  // the site template
  // The board's columns, taken from GamePlayManager at the first frame. Both
  // managers live as long as the scene.
  const BricksDic* m_Dic = nullptr;
  std::vector<qv::Ref<Site>> m_SiteList;
  int m_CompleteCount = 0;

  // A marker over the cell (array, index); none, with an error line, when the
  // template gives no site.
  Site* CreateSite(int array, int index);
  int GetListNum() const { return static_cast<int>(m_SiteList.size()); }
  int GetCompleteNum() const { return m_CompleteCount; }
  // Destroys every marker.
  void Clear();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool IsCovered(const Site& site, int missionNumber) const;
};
