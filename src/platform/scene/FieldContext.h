#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "platform/render/Sprite.h"

namespace qv {

class Binding;
class GameObject;

// Sets a reference field once its target object is known; returns an empty
// string on success, otherwise what is wrong ("Board has no Image").
using RefAssign = std::function<std::string(GameObject& target)>;

// What a field codec may ask of the load in progress. Every failure goes
// through Fail, which writes the one error line naming file, object and field.
class FieldContext {
 public:
  virtual ~FieldContext() = default;

  // Reports a failure of the field being read; always returns false.
  virtual bool Fail(std::string_view what) = 0;
  // The path of the field being read, for error lines ("m_Skins[2].m_Type").
  virtual void PushField(std::string_view name) = 0;
  virtual void PopField() = 0;

  // The picture at a resource path ("UI/Wooden/2048"), never none: a picture
  // that is missing or cannot be decoded does not stop the load. It gets one
  // error line naming file, object, field and path, and the resources' shared
  // placeholder stands in for it.
  virtual SpritePtr LoadSprite(std::string_view path) = 0;
  // Registered enums and records, looked up by their C++ type.
  virtual bool ReadEnum(std::type_index type, const nlohmann::json& value, int64_t& out) = 0;
  virtual bool ReadRecord(std::type_index type, const nlohmann::json& value, void* record) = 0;
  // The registered name of a type, for error lines.
  virtual std::string TypeName(std::type_index type) const = 0;
  // Checks a reference's text ("@Canvas/Board") and queues it: it is resolved
  // once every object of the file exists.
  virtual bool DeferRef(const nlohmann::json& value, RefAssign assign) = 0;
  virtual bool ReadBinding(const nlohmann::json& value, Binding& out) = 0;
};

// Names one step of the field path for as long as it lives.
class FieldScope {
 public:
  FieldScope(FieldContext& context, std::string_view name) : context_(&context) { context.PushField(name); }
  ~FieldScope() { context_->PopField(); }
  FieldScope(const FieldScope&) = delete;
  FieldScope& operator=(const FieldScope&) = delete;

 private:
  FieldContext* context_;
};

}  // namespace qv
