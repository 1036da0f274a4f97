/*
 * Makes the skin catalogue and the store item known to the scene loader and connects the item's
 * two buttons to their methods. The types go into a TypeRegistry and the button handlers into
 * Handlers, by separate calls. A press finds its item through StoreItemOf at that moment, so one
 * handler serves all items.
 */
#include "skins/SkinTypes.h"

#include "platform/scene/Handlers.h"
#include "platform/scene/TypeRegistry.h"
#include "skins/ConfigeManager.h"
#include "skins/Skin.h"
#include "skins/SkinInfo.h"
#include "skins/SkinType.h"

namespace {

// Takes the name from SkinTypeName, so scene files and stored preferences share one spelling.
std::pair<std::string_view, SkinType> Named(SkinType type) { return {SkinTypeName(type), type}; }

// The method is a template argument, so the lambda captures nothing and each method gets a handler
// of its own.
template <void (Skin::*Method)()>
void RegisterItemButton(qv::Handlers& handlers, const char* name) {
  handlers.RegisterOnButton(name, [](qv::GameObject& button) {
    // A button outside a store item does nothing.
    if (Skin* item = StoreItemOf(button)) (item->*Method)();
  });
}

}  // namespace

void RegisterSkinTypes(qv::TypeRegistry& types) {
  types.RegisterEnum<SkinType>({Named(SkinType::unkown), Named(SkinType::DAY), Named(SkinType::NIGHT),
                                Named(SkinType::NEON), Named(SkinType::NOTEBOOK), Named(SkinType::CoolSummer),
                                Named(SkinType::OuterSpace), Named(SkinType::IceWorld),
                                Named(SkinType::UnderWaterWorld), Named(SkinType::City), Named(SkinType::Desert),
                                Named(SkinType::Wooden)});
  // The two picture caches are left out, as they are filled while the game runs.
  types.RegisterRecord<SkinInfo>("SkinInfo")
      .Field("m_Type", &SkinInfo::m_Type)
      .Field("m_DefType", &SkinInfo::m_DefType)
      .Field("m_Price", &SkinInfo::m_Price)
      .Field("m_StoreTexture", &SkinInfo::m_StoreTexture)
      .Field("m_StoreUseIcon", &SkinInfo::m_StoreUseIcon)
      .Field("m_hexcolor", &SkinInfo::m_hexcolor);
  // m_ConfigDic is not a field, because Init derives it from the list.
  types.Register<ConfigeManager>("ConfigeManager").Field("m_ConfigList", &ConfigeManager::m_ConfigList);
  types.Register<Skin>("Skin")
      .Field("m_Image", &Skin::m_Image)
      .Field("m_UseBtn", &Skin::m_UseBtn)
      .Field("m_Use", &Skin::m_Use)
      .Field("m_Unlock", &Skin::m_Unlock)
      .Field("m_Price", &Skin::m_Price)
      .Field("m_Type", &Skin::m_Type)
      .Field("m_Red", &Skin::m_Red)
      .Field("m_UseText", &Skin::m_UseText)
      .Field("m_SkinPrice", &Skin::m_SkinPrice);
}

void RegisterSkinHandlers(qv::Handlers& handlers) {
  RegisterItemButton<&Skin::UseSkin>(handlers, "Skin.UseSkin");
  RegisterItemButton<&Skin::UnlockSkin>(handlers, "Skin.UnlockSkin");
}
