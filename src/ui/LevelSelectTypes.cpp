#include "ui/LevelSelectTypes.h"

#include "platform/scene/Handlers.h"
#include "platform/scene/TypeRegistry.h"
#include "ui/CellObject.h"
#include "ui/GameShow.h"
#include "ui/GameUIManager.h"
#include "ui/LevelSelectPanel.h"
#include "ui/PausePanel.h"

namespace {

// A button of the level select acts on the panel the router holds; nothing
// when the scene sets none.
template <void (LevelSelectPanel::*Method)()>
void RegisterPanelButton(qv::Handlers& handlers, const char* name) {
  handlers.Register(name, [] {
    if (LevelSelectPanel* panel = GameUIManager::Instance()->m_levelSelectPanel.get()) (panel->*Method)();
  });
}

// A level button acts on the level it belongs to.
template <void (CellObject::*Method)()>
void RegisterCellButton(qv::Handlers& handlers, const char* name) {
  handlers.RegisterOnButton(name, [](qv::GameObject& button) {
    if (CellObject* cell = button.GetComponentInParent<CellObject>()) (cell->*Method)();
  });
}

}  // namespace

void RegisterLevelSelectTypes(qv::TypeRegistry& types) {
  types.Register<LevelSelectPanel>("LevelSelectPanel")
      .Base<GameShow>()
      .Field("m_nextBtn", &LevelSelectPanel::m_nextBtn)
      .Field("m_prevBtn", &LevelSelectPanel::m_prevBtn)
      .Field("m_middleRoot", &LevelSelectPanel::m_middleRoot)
      .Field("m_buttomRoot", &LevelSelectPanel::m_buttomRoot)
      .Field("m_GridRoot", &LevelSelectPanel::m_GridRoot)
      .Field("m_gridPrefab", &LevelSelectPanel::m_gridPrefab)
      .Field("m_cellPrefab", &LevelSelectPanel::m_cellPrefab)
      .Field("m_pointPrefab", &LevelSelectPanel::m_pointPrefab)
      .Field("m_CellSpacing", &LevelSelectPanel::m_CellSpacing)
      .Field("m_PointSpacing", &LevelSelectPanel::m_PointSpacing);
  types.Register<CellObject>("CellObject")
      .Field("m_Lock", &CellObject::m_Lock)
      .Field("m_UnLock", &CellObject::m_UnLock)
      .Field("m_text", &CellObject::m_text);
}

void RegisterLevelSelectHandlers(qv::Handlers& handlers) {
  RegisterPanelButton<&LevelSelectPanel::OnClickCloseSelf>(handlers, "LevelSelectPanel.OnClickCloseSelf");
  RegisterPanelButton<&LevelSelectPanel::BtnLeftGo>(handlers, "LevelSelectPanel.BtnLeftGo");
  RegisterPanelButton<&LevelSelectPanel::BtnRightGo>(handlers, "LevelSelectPanel.BtnRightGo");
  RegisterCellButton<&CellObject::onclickUnlock>(handlers, "CellObject.onclickUnlock");
  RegisterCellButton<&CellObject::onclickLock>(handlers, "CellObject.onclickLock");
  handlers.Register("PausePanel.Level", [] {
    if (PausePanel* panel = GameUIManager::Instance()->m_Pause.get()) panel->Level();
  });
}
