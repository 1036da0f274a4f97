/*
 * Builds the pages of level buttons once, then moves between them by two separate values:
 * m_CurIndex, the page whose indicator is lit, and targetPos, the strip position the glide heads
 * for. Arrows and drag movement write only m_targetIndex; the release seen in OnFrame passes it to
 * changePage and then derives targetPos from the result. A drag's end picks the nearest page
 * directly. Init has to build the pages before it computes their positions, because the page count
 * is the size of m_GridList.
 */
#include "ui/LevelSelectPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/DebugManager.h"
#include "data/GameDataManager.h"
#include "data/GameLevelManger.h"
#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/GameUIManager.h"
#include "ui/MessageBox.h"

namespace {

constexpr float kPlainPageWidth = 720;
// Closer than this, the glide lands on its target.
constexpr float kGlideLanded = 0.0001f;

// Null when the root, the child or its group is absent. The negative test comes before the cast,
// which would turn -1 into a huge index.
qv::CanvasGroup* IndicatorGroup(const qv::GameObject* root, int page) {
  if (!root || page < 0 || static_cast<size_t>(page) >= root->childCount()) return nullptr;
  return root->Child(static_cast<size_t>(page))->GetComponent<qv::CanvasGroup>();
}

// An arrow that leads nowhere takes no press and looks it, when it has a group.
void SetArrow(qv::Button* arrow, bool interactable) {
  if (!arrow) return;
  arrow->interactable = interactable;
  if (auto* group = arrow->gameObject().GetComponent<qv::CanvasGroup>()) {
    group->alpha = interactable ? 1 : LevelSelectPanel::UIHidePageAlpha;
  }
}

}  // namespace

void LevelSelectPanel::Init() {
  GameShow::Init();
  // Subscribes before the pages exist; movement reported while nothing is dragged is ignored by
  // OnValueChage.
  Listen();
  initLevel(GameLevelManger::Instance()->LevelCount());
  ListPageValueInit();
  if (qv::GameObject* indicators = m_buttomRoot.get()) {
    for (const auto& child : indicators->children()) {
      if (auto* group = child->GetComponent<qv::CanvasGroup>()) group->alpha = UIHidePageAlpha;
    }
  }
}

void LevelSelectPanel::Listen() {
  // The flag is set only once there is a strip, so a call without one leaves a later call free to
  // subscribe, and a repeated call adds no second set of listeners.
  if (m_Listening || !m_GridRoot) return;
  m_Listening = true;
  const qv::Ref<LevelSelectPanel> self(this);
  m_GridRoot->onBeginDrag.AddListener([self] {
    if (self) self->OnBeginDrag();
  });
  m_GridRoot->onEndDrag.AddListener([self] {
    if (self) self->OnEndDrag();
  });
  m_GridRoot->onValueChanged.AddListener([self](float x) {
    if (self) self->OnValueChage(x);
  });
}

void LevelSelectPanel::initLevel(int levelCount) {
  qv::GameObject* content = m_middleRoot.get();
  if (!content || levelCount <= 0) return;
  const qv::RectTransform* view = m_GridRoot ? m_GridRoot->viewport.get() : nullptr;
  // The page width comes from the viewport, else from the strip's own rectangle, else from the
  // plain width.
  if (!view && m_GridRoot) view = m_GridRoot->gameObject().GetComponent<qv::RectTransform>();
  const float pageWidth = view ? view->size.x : kPlainPageWidth;

  // As many pages as the levels fill, the last one perhaps in part.
  const int pages = (levelCount + GridCount - 1) / GridCount;
  // Centres the row of pages on the content's origin. Three pages 720 wide stand at -720, 0 and
  // 720.
  const float firstX = -0.5f * static_cast<float>(pages - 1) * pageWidth;
  for (int page = 0; page < pages; ++page) {
    qv::GameObject* made = scene().Instantiate(m_gridPrefab, content);
    if (!made) {
      DebugManager::Instance()->LogError("LevelSelectPanel.Init the page template " + m_gridPrefab +
                                         " cannot be made");
      break;
    }
    made->SetName("Page" + std::to_string(page + 1));
    made->SetLocalPosition({firstX + static_cast<float>(page) * pageWidth, 0});
    m_GridList.emplace_back(made);

    if (qv::GameObject* indicators = m_buttomRoot.get()) {
      if (qv::GameObject* point = scene().Instantiate(m_pointPrefab, indicators)) {
        point->SetName("Point" + std::to_string(page + 1));
        point->SetLocalPosition({(static_cast<float>(page) - 0.5f * static_cast<float>(pages - 1)) * m_PointSpacing, 0});
      }
    }
  }
  if (auto* strip = content->GetComponent<qv::RectTransform>()) {
    // At least one page wide, even if no page could be made.
    strip->size.x = static_cast<float>(std::max<size_t>(m_GridList.size(), 1)) * pageWidth;
  }

  for (int level = 1; level <= levelCount; ++level) {
    const auto page = static_cast<size_t>((level - 1) / GridCount);
    // Integer division puts levels 1 to 25 on page 0 and level 26 on page 1. The buttons hang
    // under the page's second child, so a page template must keep that order.
    qv::GameObject* holder = page < m_GridList.size() && m_GridList[page] ? m_GridList[page]->Child(1) : nullptr;
    if (!holder) {
      DebugManager::Instance()->LogError("LevelSelectPanel.Init m_GridList.Count <= index error");
      return;
    }
    qv::GameObject* made = scene().Instantiate(m_cellPrefab, holder);
    CellObject* cell = made ? made->GetComponent<CellObject>() : nullptr;
    if (!cell) {
      DebugManager::Instance()->LogError("LevelSelectPanel.Init the button template " + m_cellPrefab +
                                         " cannot be made");
      // Stopping at the first failure, rather than skipping it, keeps m_CellList without gaps:
      // entry i belongs to level i + 1.
      return;
    }
    made->SetName("Level" + std::to_string(level));
    // Five columns and five rows centred on the holder, filled from the top left. Level 33 has
    // slot 7, so column 2 and row 1, and with a spacing of 124 it stands at (0, 124).
    const int slot = (level - 1) % GridCount;
    const int column = slot % 5;
    const int row = slot / 5;
    made->SetLocalPosition({static_cast<float>(column - 2) * m_CellSpacing.x, static_cast<float>(2 - row) * m_CellSpacing.y});
    if (qv::Text* number = cell->m_text.get()) number->text = std::to_string(level);
    m_CellList.emplace_back(cell);
  }
}

void LevelSelectPanel::ListPageValueInit() {
  // Four pages give a last index of 3 and the positions 0, 1/3, 2/3 and 1. With one page or none
  // the index is 0 and the loop below does not run, so nothing is divided by zero.
  m_pageCount = static_cast<float>(std::max(PageCount() / PerPageCount - 1, 0));
  listPageValue = {0};
  for (int b = 1; static_cast<float>(b) <= m_pageCount; ++b) listPageValue.push_back(static_cast<float>(b) / m_pageCount);
}

float LevelSelectPanel::PagePosition(int page) const {
  // The list holds at least the 0 for the first page, so the clamp has a valid range even before
  // the pages are built.
  return listPageValue[static_cast<size_t>(std::clamp(page, 0, static_cast<int>(listPageValue.size()) - 1))];
}

int LevelSelectPanel::ClampPage(int page) const { return std::clamp(page, 0, static_cast<int>(m_pageCount)); }

void LevelSelectPanel::Open(Action callBack, float delay) {
  GameShow::Open(std::move(callBack), delay);
  // A drag left over from the last time would hold the glide back.
  m_isDrag = false;
  // Without a level there is no page to show.
  if (PageCount() > 0) changePage(ClampPage((GameDataManager::Instance()->GameLevel() - 1) / GridCount));
  // A release before any arrow or drag must stay on this page, since OnFrame goes to m_targetIndex
  // on each release.
  m_targetIndex = m_CurIndex;
  targetPos = PagePosition(m_CurIndex);
  if (qv::ScrollRect* strip = m_GridRoot.get()) strip->SetNormalizedPosition(targetPos);
  // MessageBox::CloseHelp reads this counter to choose its tutorial step, so each visit here
  // starts that sequence again.
  MessageBox::HaveOpen = 0;
}

void LevelSelectPanel::Close(Action callBack, float delay) { GameShow::Close(std::move(callBack), delay); }

void LevelSelectPanel::OnClickCloseSelf() {
  Close(nullptr, 0);
  GameUIManager::Instance()->OpenHomePanel(nullptr, 0);
}

void LevelSelectPanel::BtnLeftGo() { m_targetIndex = ClampPage(m_CurIndex - 1); }

void LevelSelectPanel::BtnRightGo() { m_targetIndex = ClampPage(m_CurIndex + 1); }

void LevelSelectPanel::OnValueChage(float x) {
  if (!m_isDrag) return;
  const float current = PagePosition(m_CurIndex);
  // In normalised units: four pages have a last index of 3, so the strip must move more than 0.5 /
  // 4 = 0.125 from the shown page's position.
  const float half = 0.5f / (m_pageCount + 1);
  if (current > x) {
    m_targetIndex = m_CurIndex > 0 && current - x > half ? m_CurIndex - 1 : m_CurIndex;
  } else {
    m_targetIndex = m_pageCount > static_cast<float>(m_CurIndex) && x - current > half ? m_CurIndex + 1 : m_CurIndex;
  }
}

void LevelSelectPanel::OnBeginDrag() { m_isDrag = true; }

void LevelSelectPanel::OnEndDrag() {
  m_isDrag = false;
  const float x = m_GridRoot ? m_GridRoot->normalizedPosition() : 0;
  int nearest = 0;
  for (size_t page = 1; page < listPageValue.size(); ++page) {
    // The strict comparison leaves a tie with the lower page. With positions 0, 0.5 and 1, a strip
    // at 0.3 snaps to page 1, being 0.2 away instead of 0.3.
    if (std::fabs(listPageValue[page] - x) < std::fabs(listPageValue[static_cast<size_t>(nearest)] - x)) {
      nearest = static_cast<int>(page);
    }
  }
  targetPos = listPageValue[static_cast<size_t>(nearest)];
  changePage(nearest);
}

void LevelSelectPanel::changePage(int num) {
  const qv::GameObject* indicators = m_buttomRoot.get();
  const int shown = indicators ? static_cast<int>(indicators->childCount()) : 0;
  if (num >= 0 && num < shown && m_CurIndex >= 0 && m_CurIndex < shown) {
    // Dimmed first and lit second, so that choosing the page already shown leaves its indicator
    // lit.
    if (qv::CanvasGroup* before = IndicatorGroup(indicators, m_CurIndex)) before->alpha = UIHidePageAlpha;
    if (qv::CanvasGroup* now = IndicatorGroup(indicators, num)) now->alpha = 1;
  } else {
    DebugManager::Instance()->LogError("LevelSelectPanel.changePage error param or m_CurIndex,num =" +
                                       std::to_string(num) + "m_CurIndex" + std::to_string(m_CurIndex));
  }
  // A page that is not there is never shown: the strip has no place for it.
  m_CurIndex = ClampPage(num);
  SetArrow(m_prevBtn.get(), m_CurIndex != 0);
  // An exact comparison works here because m_pageCount holds a whole number.
  SetArrow(m_nextBtn.get(), static_cast<float>(m_CurIndex) != m_pageCount);
}

void LevelSelectPanel::SetTextColor(qv::Color cellColor, qv::Color pageColor) {
  if (const qv::GameObject* indicators = m_buttomRoot.get()) {
    std::vector<qv::Text*> texts;
    indicators->GetComponentsInChildren(texts, true);
    for (qv::Text* text : texts) text->color = pageColor;
  }
  for (const qv::Ref<CellObject>& cell : m_CellList) {
    if (cell && cell->m_text) cell->m_text->color = cellColor;
  }
}

void LevelSelectPanel::OnFrame() {
  // A panel sliding out takes no pointer: its page stays as it is.
  if (PointerOpen()) {
    const qv::Input& input = engine().input;
    // The press alone counts as a drag, which stops the glide while the pointer rests on the
    // strip.
    if (input.GetPointerDown()) m_isDrag = true;
    // A quick tap is pressed and released in one frame: its release still
    // turns the page an arrow asked for, and ends the drag its press began.
    if (input.GetPointerUp()) {
      m_isDrag = false;
      // changePage clamps, so targetPos is taken from m_CurIndex afterwards and not from the
      // requested page.
      changePage(m_targetIndex);
      targetPos = PagePosition(m_CurIndex);
    } else if (input.GetPointerDown()) {
      return;
    }
  }
  qv::ScrollRect* strip = m_GridRoot.get();
  if (m_isDrag || !strip) return;
  const float x = strip->normalizedPosition();
  // Each frame covers a share of the remaining distance: at 1/60 s about 0.13 of it. From 1/8 s
  // upwards the cap of 1 lands on the target instead of overshooting.
  const float step = std::min(engine().clock.deltaTime() * MoveSpeed, 1.0f);
  const float next = std::fabs(targetPos - x) < kGlideLanded ? targetPos : x + (targetPos - x) * step;
  // A strip at rest is not written again every frame.
  if (next != x) strip->SetNormalizedPosition(next);
}
