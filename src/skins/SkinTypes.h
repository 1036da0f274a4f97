#pragma once

namespace qv {
class TypeRegistry;
}  // namespace qv

// Registers the skin catalogue for the scene files: the SkinType enum by
// name, the SkinInfo record and ConfigeManager with its m_ConfigList.
void RegisterSkinTypes(qv::TypeRegistry& types);
