#pragma once

#include <cassert>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/FieldCodecs.h"

namespace qv {

// Reads one field of an object of the registered type (owner points at it).
using FieldRead = std::function<bool(FieldContext&, const nlohmann::json&, void* owner)>;

struct FieldInfo {
  std::string name;
  FieldRead read;
};

// A component type or a plain record as the scene files see it: its name and
// the fields a file may set.
class TypeInfo {
 public:
  TypeInfo(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  const std::vector<FieldInfo>& fields() const { return fields_; }
  const FieldInfo* FindField(std::string_view name) const;

  bool IsComponent() const { return static_cast<bool>(create_); }
  // A new component with its defaults; none for records.
  std::unique_ptr<Component> Create() const { return create_ ? create_() : nullptr; }
  // A copy of a component of this type with all its settings; none when the
  // type cannot be copied (it owns something only it may hold).
  std::unique_ptr<Component> Copy(const Component& original) const { return copy_ ? copy_(original) : nullptr; }
  // The component as the owner its fields are read into (the registered type,
  // which need not start where its Component base does).
  void* FieldOwner(Component& component) const { return toOwner_(component); }

 private:
  template <class T>
  friend class TypeBuilder;
  friend class TypeRegistry;

  std::string name_;
  std::type_index type_;
  std::function<std::unique_ptr<Component>()> create_;
  std::function<std::unique_ptr<Component>(const Component&)> copy_;
  void* (*toOwner_)(Component&) = nullptr;
  std::vector<FieldInfo> fields_;
};

// The names and values of a registered enum.
struct EnumInfo {
  std::vector<std::pair<std::string, int64_t>> values;
};

class TypeRegistry;

// Adds the fields of one registered type; the codec of each field is chosen
// from the member's type (see FieldCodecs.h).
template <class T>
class TypeBuilder {
 public:
  TypeBuilder(TypeInfo& info, const TypeRegistry& registry) : info_(&info), registry_(&registry) {}

  // A member of T or of one of its bases.
  template <class M, class C>
  TypeBuilder& Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member belongs to another type");
    // The keys a component entry uses for itself cannot be fields.
    assert(name != "type" && name != "enabled");
    assert(!info_->FindField(name));
    info_->fields_.push_back({std::move(name), [member](FieldContext& ctx, const nlohmann::json& value, void* owner) {
                                return ReadField(ctx, value, static_cast<T*>(owner)->*member);
                              }});
    return *this;
  }

  // Takes over the fields of a base type registered before this one.
  template <class B>
  TypeBuilder& Base();

 private:
  TypeInfo* info_;
  const TypeRegistry* registry_;
};

// The reflection table of the scene files: component types by name, plain
// records used inside lists, and enums. Filled once at start-up by explicit
// registration calls, then only read.
class TypeRegistry {
 public:
  template <class T>
  TypeBuilder<T> Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "Register is for components; use RegisterRecord");
    TypeInfo& info = Add(std::move(name), typeid(T), true);
    info.create_ = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    if constexpr (std::is_copy_constructible_v<T>) {
      info.copy_ = [](const Component& original) {
        return std::unique_ptr<Component>(std::make_unique<T>(static_cast<const T&>(original)));
      };
    }
    info.toOwner_ = [](Component& component) -> void* { return &static_cast<T&>(component); };
    return TypeBuilder<T>(info, *this);
  }

  template <class T>
  TypeBuilder<T> RegisterRecord(std::string name) {
    static_assert(!std::is_base_of_v<Component, T>, "components are registered with Register");
    return TypeBuilder<T>(Add(std::move(name), typeid(T), false), *this);
  }

  template <class E>
  void RegisterEnum(std::initializer_list<std::pair<std::string_view, E>> values) {
    static_assert(std::is_enum_v<E>);
    EnumInfo info;
    for (const auto& [name, value] : values) info.values.emplace_back(std::string(name), static_cast<int64_t>(value));
    enums_[typeid(E)] = std::move(info);
  }

  // A component type by the name scene files use; none when unknown.
  const TypeInfo* FindComponent(std::string_view name) const;
  // A registered component type or record by its C++ type; none when unknown.
  const TypeInfo* Find(std::type_index type) const;
  const EnumInfo* FindEnum(std::type_index type) const;

 private:
  TypeInfo& Add(std::string name, std::type_index type, bool component);

  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, const TypeInfo*> componentsByName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::unordered_map<std::type_index, EnumInfo> enums_;
};

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
  static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
  const TypeInfo* base = registry_->Find(typeid(B));
  assert(base && "register the base type first");
  if (!base) return *this;
  for (const FieldInfo& field : base->fields()) {
    assert(!info_->FindField(field.name));
    info_->fields_.push_back({field.name, [read = field.read](FieldContext& ctx, const nlohmann::json& value, void* owner) {
                                return read(ctx, value, static_cast<B*>(static_cast<T*>(owner)));
                              }});
  }
  return *this;
}

}  // namespace qv
