/*
 * Makes the level select known to the scene system by name. The first function registers the two
 * component types with the fields a scene may set; the second binds button names to methods. The
 * strings are the lookup keys, so renaming a member here does not rename its key.
 */
#include "ui/LevelSelectTypes.h"

#include "platform/scene/Handlers.h"
#include "platform/scene/TypeRegistry.h"
#include "ui/ButtonHandlers.h"
#include "ui/CellObject.h"
#include "ui/GameShow.h"
#include "ui/GameUIManager.h"
#include "ui/LevelSelectPanel.h"
#include "ui/PausePanel.h"

void RegisterLevelSelectTypes(qv::TypeRegistry& types) {
  // Only references, template names and spacings are listed; the built lists and the page state
  // are left to run time.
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
  RegisterButton<&GameUIManager::m_levelSelectPanel, &LevelSelectPanel::OnClickCloseSelf>(handlers, "LevelSelectPanel.OnClickCloseSelf");
  RegisterButton<&GameUIManager::m_levelSelectPanel, &LevelSelectPanel::BtnLeftGo>(handlers, "LevelSelectPanel.BtnLeftGo");
  RegisterButton<&GameUIManager::m_levelSelectPanel, &LevelSelectPanel::BtnRightGo>(handlers, "LevelSelectPanel.BtnRightGo");
  // There is one cell per level, so these handlers name no router member, unlike the panel's
  // buttons above.
  RegisterItemButton(handlers, "CellObject.onclickUnlock", &CellObject::onclickUnlock);
  RegisterItemButton(handlers, "CellObject.onclickLock", &CellObject::onclickLock);
  // The pause panel is looked up at each press; without one the press does nothing.
  handlers.Register("PausePanel.Level", [] {
    if (PausePanel* panel = GameUIManager::Instance()->m_Pause.get()) panel->Level();
  });
}
