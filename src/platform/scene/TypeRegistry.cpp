/*
 * Keeps the type descriptions and finds them by name or C++ type. Registration goes through one
 * function that fills both indexes, and a lookup that finds nothing returns null.
 */
#include "platform/scene/TypeRegistry.h"

#include <algorithm>

namespace qv {

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  auto it = std::find_if(fields_.begin(), fields_.end(), [name](const FieldInfo& f) { return f.name == name; });
  // Points into the vector, so adding another field may invalidate it.
  return it == fields_.end() ? nullptr : &*it;
}

TypeInfo& TypeRegistry::Add(std::string name, std::type_index type, bool component) {
  assert(!byType_.count(type) && "type registered twice");
  // Held by pointer, so the addresses in the maps and builders survive growth of the vector.
  types_.push_back(std::make_unique<TypeInfo>(std::move(name), type));
  TypeInfo& info = *types_.back();
  byType_[type] = &info;
  // Records stay out of the name map, so FindComponent never returns one.
  if (component) {
    assert(!componentsByName_.count(info.name()) && "component name registered twice");
    componentsByName_[info.name()] = &info;
  }
  return info;
}

const TypeInfo* TypeRegistry::FindComponent(std::string_view name) const {
  auto it = componentsByName_.find(std::string(name));
  return it == componentsByName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second;
}

}  // namespace qv
