#include "board/BoardTypes.h"

#include "board/Brick.h"
#include "board/BricksFactoryManager.h"
#include "board/Next.h"
#include "board/Site.h"
#include "board/SiteFactoryManager.h"
#include "platform/scene/TypeRegistry.h"

void RegisterBoardTypes(qv::TypeRegistry& types) {
  types.Register<Brick>("Brick")
      .Field("effect", &Brick::effect)
      .Field("m_Array", &Brick::m_Array)
      .Field("m_Index", &Brick::m_Index)
      .Field("m_Number", &Brick::m_Number)
      .Field("m_Image", &Brick::m_Image)
      .Field("m_Time", &Brick::m_Time);
  types.Register<BricksFactoryManager>("BricksFactoryManager").Field("m_brick", &BricksFactoryManager::m_brick);
  types.Register<Next>("Next").Field("m_Image", &Next::m_Image);
  types.Register<Site>("Site").Field("m_Array", &Site::m_Array).Field("m_Index", &Site::m_Index);
  types.Register<SiteFactoryManager>("SiteFactoryManager").Field("m_pre", &SiteFactoryManager::m_pre);
}
