#pragma once

namespace qv {
class Handlers;
class TypeRegistry;
}  // namespace qv

// Registers the skin catalogue for the scene files: the SkinType enum by
// name, the SkinInfo record, ConfigeManager with its m_ConfigList and the
// store item Skin.
void RegisterSkinTypes(qv::TypeRegistry& types);
// The store item's buttons, each acting on the item it belongs to.
void RegisterSkinHandlers(qv::Handlers& handlers);
