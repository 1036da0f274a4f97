/*
 * Registers two components by name, pairing each field name with a pointer to the member it stands
 * for. The names are plain strings, so renaming a member does not change its registered name.
 */
#include "ui/ScreenTypes.h"

#include "ui/ScreenAdapt.h"
#include "ui/TextSpacing.h"

void RegisterScreenTypes(qv::TypeRegistry& types) {
  // Only the members set from outside are listed. The snapshot ScreenAdapt keeps (rests_,
  // entrances_, fullCanvas_) is left out because Remember fills it at run time.
  types.Register<ScreenAdapt>("ScreenAdapt")
      .Field("mainPanel", &ScreenAdapt::mainPanel)
      .Field("gamePlayPanel", &ScreenAdapt::gamePlayPanel)
      .Field("PanelPanel", &ScreenAdapt::PanelPanel)
      .Field("gamePlayTopBG", &ScreenAdapt::gamePlayTopBG)
      .Field("gamePlayBotBG", &ScreenAdapt::gamePlayBotBG)
      .Field("gamePlayTopPanel", &ScreenAdapt::gamePlayTopPanel)
      .Field("gamePlayTopPanelLevel", &ScreenAdapt::gamePlayTopPanelLevel)
      .Field("PanelPanelGameOverCenter", &ScreenAdapt::PanelPanelGameOverCenter)
      .Field("PanelPanelGameOverMoney", &ScreenAdapt::PanelPanelGameOverMoney)
      .Field("PanelPanelGameOverBot", &ScreenAdapt::PanelPanelGameOverBot)
      .Field("PanelPanelGameOverTop", &ScreenAdapt::PanelPanelGameOverTop)
      .Field("PanelPanelGameOverContent", &ScreenAdapt::PanelPanelGameOverContent)
      .Field("PanelPanelHomeTop", &ScreenAdapt::PanelPanelHomeTop)
      .Field("PanelPanelHomeBot", &ScreenAdapt::PanelPanelHomeBot)
      .Field("istest", &ScreenAdapt::istest)
      .Field("m_TopBlocks", &ScreenAdapt::m_TopBlocks)
      .Field("m_BottomBlocks", &ScreenAdapt::m_BottomBlocks);
  // The registered name keeps the member's leading underscore.
  types.Register<TextSpacing>("TextSpacing").Field("_textSpacing", &TextSpacing::_textSpacing);
}
