#pragma once

#include <charconv>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Binding.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldContext.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace qv {

// How a field of type T is read from a scene file, chosen from the member's
// type. Class types without a codec of their own are records registered with
// TypeRegistry::RegisterRecord; enums are registered with RegisterEnum.
template <class T, class Enable = void>
struct FieldCodec {
  static_assert(std::is_class_v<T>, "no scene-file codec for this field type");
  static bool Read(FieldContext& ctx, const nlohmann::json& value, T& out) {
    return ctx.ReadRecord(std::type_index(typeid(T)), value, &out);
  }
};

template <class T>
bool ReadField(FieldContext& ctx, const nlohmann::json& value, T& out) {
  return FieldCodec<T>::Read(ctx, value, out);
}

template <>
struct FieldCodec<int> {
  static bool Read(FieldContext& ctx, const nlohmann::json& value, int& out) {
    if (!value.is_number_integer()) return ctx.Fail("expected an integer");
    if (value.is_number_unsigned()) {
      const auto v = value.get<uint64_t>();
      if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return ctx.Fail("integer out of range");
      out = static_cast<int>(v);
      return true;
    }
    const auto v = value.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
      return ctx.Fail("integer out of range");
    }
    out = static_cast<int>(v);
    return true;
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool Read(FieldContext& ctx, const nlohmann::json& value, T& out) {
    if (!value.is_number()) return ctx.Fail("expected a number");
    out = value.get<T>();
    return true;
  }
};

template <>
struct FieldCodec<bool> {
  static bool Read(FieldContext& ctx, const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) return ctx.Fail("expected true or false");
    out = value.get<bool>();
    return true;
  }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(FieldContext& ctx, const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) return ctx.Fail("expected a string");
    out = value.get<std::string>();
    return true;
  }
};

// [x, y]
template <>
struct FieldCodec<Vec2> {
  static bool Read(FieldContext& ctx, const nlohmann::json& value, Vec2& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
      return ctx.Fail("expected [x, y]");
    }
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
  }
};

// "#RRGGBB", "#RRGGBBAA", a colour name, or [r, g, b] / [r, g, b, a] from 0 to 1.
template <>
struct FieldCodec<Color> {
  static bool Read(FieldContext& ctx, const nlohmann::json& value, Color& out) {
    if (value.is_string()) {
      auto parsed = Color::ParseHtml(value.get<std::string>());
      if (!parsed) return ctx.Fail("\"" + value.get<std::string>() + "\" is not a colour");
      out = *parsed;
      return true;
    }
    const bool channels = value.is_array() && (value.size() == 3 || value.size() == 4);
    if (!channels) return ctx.Fail("expected a colour: \"#RRGGBB\", a name or [r, g, b, a]");
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < value.size(); ++i) {
      if (!value[i].is_number()) return ctx.Fail("expected a colour: \"#RRGGBB\", a name or [r, g, b, a]");
      c[i] = value[i].get<float>();
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
};

// A resource path ("UI/Wooden/2048"); null for none. A path whose picture is
// missing or unreadable is not a failure: it reads as the placeholder picture,
// with an error line (see FieldContext::LoadSprite).
template <>
struct FieldCodec<SpritePtr> {
  static bool Read(FieldContext& ctx, const nlohmann::json& value, SpritePtr& out) {
    if (value.is_null()) {
      out = nullptr;
      return true;
    }
    if (!value.is_string()) return ctx.Fail("expected a sprite path");
    out = ctx.LoadSprite(value.get_ref<const std::string&>());
    return true;
  }
};

// A registered enum, by name or by integer value.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static bool Read(FieldContext& ctx, const nlohmann::json& value, T& out) {
    int64_t raw = 0;
    if (!ctx.ReadEnum(std::type_index(typeid(T)), value, raw)) return false;
    out = static_cast<T>(raw);
    return true;
  }
};

// "@Canvas/Board" (from the scene root), "@./Child" (from the field's own
// object), "@/Canvas" (from the scene root, inside templates); null for none.
template <>
struct FieldCodec<Ref<GameObject>> {
  static bool Read(FieldContext& ctx, const nlohmann::json& value, Ref<GameObject>& out) {
    return ctx.DeferRef(value, [&out](GameObject& target) {
      out = &target;
      return std::string();
    });
  }
};

// The component of that class on the referenced object.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static bool Read(FieldContext& ctx, const nlohmann::json& value, Ref<T>& out) {
    std::string typeName = ctx.TypeName(std::type_index(typeid(T)));
    return ctx.DeferRef(value, [&out, typeName = std::move(typeName)](GameObject& target) {
      T* component = target.GetComponent<T>();
      if (!component) return target.Path() + " has no " + typeName;
      out = component;
      return std::string();
    });
  }
};

template <>
struct FieldCodec<Binding> {
  static bool Read(FieldContext& ctx, const nlohmann::json& value, Binding& out) {
    return ctx.ReadBinding(value, out);
  }
};

// A JSON array. Elements are read in place: a reference queued for an element
// points into the vector, so it must not grow afterwards.
template <class T>
struct FieldCodec<std::vector<T>> {
  static bool Read(FieldContext& ctx, const nlohmann::json& value, std::vector<T>& out) {
    if (!value.is_array()) return ctx.Fail("expected a list");
    out.clear();
    out.resize(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      FieldScope scope(ctx, "[" + std::to_string(i) + "]");
      if constexpr (std::is_same_v<T, bool>) {
        bool item = false;
        if (!ReadField(ctx, value[i], item)) return false;
        out[i] = item;
      } else {
        if (!ReadField(ctx, value[i], out[i])) return false;
      }
    }
    return true;
  }
};

// A JSON object; integer keys are written as strings ("3": ...).
template <class K, class T>
struct FieldCodec<std::map<K, T>, std::enable_if_t<std::is_same_v<K, std::string> || std::is_same_v<K, int>>> {
  static bool Read(FieldContext& ctx, const nlohmann::json& value, std::map<K, T>& out) {
    if (!value.is_object()) return ctx.Fail("expected an object");
    out.clear();
    for (const auto& [key, item] : value.items()) {
      FieldScope scope(ctx, "[" + key + "]");
      K parsedKey{};
      if constexpr (std::is_same_v<K, int>) {
        const char* end = key.data() + key.size();
        auto [at, error] = std::from_chars(key.data(), end, parsedKey);
        if (error != std::errc() || at != end) return ctx.Fail("key \"" + key + "\" is not an integer");
      } else {
        parsedKey = key;
      }
      if (!ReadField(ctx, item, out[parsedKey])) return false;
    }
    return true;
  }
};

}  // namespace qv
