/*
 * Fills the type registry and the handler table by running the registration functions of the
 * game's areas in turn, component types first and handlers second. It keeps no state of its own.
 */
#include "app/GameTypes.h"

#include "ads/AdsTypes.h"
#include "audio/AudioTypes.h"
#include "board/BoardTypes.h"
#include "data/DataTypes.h"
#include "data/LevelTypes.h"
#include "flow/FlowTypes.h"
#include "i18n/I18nTypes.h"
#include "platform/ui/UiTypes.h"
#include "skins/SkinTypes.h"
#include "ui/CourseTypes.h"
#include "ui/LevelSelectTypes.h"
#include "ui/PanelTypes.h"
#include "ui/ScreenTypes.h"
#include "ui/StoreTypes.h"

void RegisterGame(qv::TypeRegistry& types, qv::Handlers& handlers) {
  qv::RegisterUiTypes(types);
  RegisterFlowTypes(types);
  RegisterSkinTypes(types);
  RegisterI18nTypes(types);
  RegisterDataTypes(types);
  RegisterLevelTypes(types);
  RegisterBoardTypes(types);
  RegisterAdsTypes(types);
  RegisterAudioTypes(types);
  RegisterPanelTypes(types);
  RegisterCourseTypes(types);
  RegisterStoreTypes(types);
  RegisterLevelSelectTypes(types);
  RegisterScreenTypes(types);
  // Handlers go to a table of their own; flow, panels, courses, the store and the level select add
  // to it here.
  RegisterGameFlowHandlers(handlers);
  RegisterPanelHandlers(handlers);
  RegisterCourseHandlers(handlers);
  RegisterStoreHandlers(handlers);
  RegisterLevelSelectHandlers(handlers);
}
