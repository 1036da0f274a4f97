#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "ui/CellObject.h"
#include "ui/GameShow.h"

// The level select: one button per level of the table, 25 to a page, on a
// strip of pages that scrolls sideways, with a row of page indicators and
// previous / next arrows. The pages snap: a drag of more than half a page
// moves one page, and the strip glides to the page chosen.
//
// The pages and buttons are built once (Init) and never again; a button
// picks up its unlocking when it is activated, each time the panel opens.
// The page changes when the pointer is released: an arrow or a drag only
// chooses the page to go to.
class LevelSelectPanel : public GameShow {
 public:
  static constexpr float UIHidePageAlpha = 0.4f;  // the indicators of pages not shown
  static constexpr int GridCount = 25;            // level buttons a page
  static constexpr int PerPageCount = 1;          // pages a scroll step
  static constexpr float MoveSpeed = 8;           // the glide's speed

  qv::Ref<qv::Button> m_nextBtn;
  qv::Ref<qv::Button> m_prevBtn;
  qv::Ref<qv::GameObject> m_middleRoot;  // the pages' parent: the strip's content
  qv::Ref<qv::GameObject> m_buttomRoot;  // the indicators' parent, one child a page
  qv::Ref<qv::ScrollRect> m_GridRoot;    // the strip
  std::string m_gridPrefab = "Prefabs/LevelBG";  // one page; its second child holds the buttons
  std::string m_cellPrefab = "Prefabs/cell";     // one level button
  // One page indicator, with a CanvasGroup.
  std::string m_pointPrefab = "Prefabs/LevelPoint";
  // The layout: centre to centre of the buttons on a page, and of the indicators.
  qv::Vec2 m_CellSpacing{124, 124};
  float m_PointSpacing = 44;

  std::vector<qv::Ref<qv::GameObject>> m_GridList;  // the pages, in order
  std::vector<qv::Ref<CellObject>> m_CellList;      // the level buttons, in level order
  bool m_isDrag = false;         // the pointer is down or a drag is running
  float m_pageCount = 0;         // index of the last page
  std::vector<float> listPageValue{0};  // each page's normalised position on the strip
  float targetPos = 0;           // where the strip glides to
  int m_targetIndex = 0;         // the page to go to when the pointer is released
  int m_CurIndex = 0;            // the page shown

  void Init() override;
  // Opens on the page of the current level, the strip there at once.
  void Open(Action callBack, float delay) override;
  void Close(Action callBack, float delay) override;

  // The back button: home.
  void OnClickCloseSelf();
  // The arrows choose the page before or after the one shown.
  void BtnLeftGo();
  void BtnRightGo();
  // The strip moved to normalised position x: while dragging, more than half
  // a page step from the page shown chooses its neighbour that way.
  void OnValueChage(float x);
  void OnBeginDrag();
  // The drag's end snaps to the nearest page.
  void OnEndDrag();
  // Shows page num (clamped to the pages there are).
  void changePage(int num);
  // Colours of the level numbers and of the indicators' texts.
  void SetTextColor(qv::Color cellColor, qv::Color pageColor);

  int PageCount() const { return static_cast<int>(m_GridList.size()); }
  float PagePosition(int page) const;

 protected:
  // The release changes the page; between drags the strip glides.
  void OnFrame() override;

 private:
  void initLevel(int levelCount);
  void ListPageValueInit();
  void Listen();
  int ClampPage(int page) const;

  bool m_Listening = false;
};
