/*
 * Describes the skin types to the registry, so that scene files can fill the catalogue by field
 * name.
 */
#include "skins/SkinTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "skins/ConfigeManager.h"
#include "skins/SkinInfo.h"
#include "skins/SkinType.h"

namespace {

// Takes the name from SkinTypeName, so scene files and the stored selection spell a skin alike.
std::pair<std::string_view, SkinType> Named(SkinType type) { return {SkinTypeName(type), type}; }

}  // namespace

void RegisterSkinTypes(qv::TypeRegistry& types) {
  // The list is written out by hand: a new SkinType needs its own entry here.
  types.RegisterEnum<SkinType>({Named(SkinType::unkown), Named(SkinType::DAY), Named(SkinType::NIGHT),
                                Named(SkinType::NEON), Named(SkinType::NOTEBOOK), Named(SkinType::CoolSummer),
                                Named(SkinType::OuterSpace), Named(SkinType::IceWorld),
                                Named(SkinType::UnderWaterWorld), Named(SkinType::City), Named(SkinType::Desert),
                                Named(SkinType::Wooden)});
  // The two picture caches are left out, as they are filled at run time.
  types.RegisterRecord<SkinInfo>("SkinInfo")
      .Field("m_Type", &SkinInfo::m_Type)
      .Field("m_DefType", &SkinInfo::m_DefType)
      .Field("m_Price", &SkinInfo::m_Price)
      .Field("m_StoreTexture", &SkinInfo::m_StoreTexture)
      .Field("m_StoreUseIcon", &SkinInfo::m_StoreUseIcon)
      .Field("m_hexcolor", &SkinInfo::m_hexcolor);
  types.Register<ConfigeManager>("ConfigeManager").Field("m_ConfigList", &ConfigeManager::m_ConfigList);
}
