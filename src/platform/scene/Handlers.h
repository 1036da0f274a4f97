#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/Binding.h"

namespace qv {

class GameObject;

// One argument of a handler call as written: 3, 0.5, "Home", true.
using HandlerArg = std::variant<int, float, bool, std::string>;

// The named handlers that scene files and the headless runner call:
// "GameManager.GameStart" with its parameter types. Registration is explicit,
// once at start-up; a binding text is parsed and checked against it once.
class Handlers {
 public:
  explicit Handlers(Log& log) : log_(&log) {}

  // The handler's parameters (int, float, bool, std::string) are taken from
  // its signature: Register("GameUIManager.OpenPanel", [](const std::string& name) {...}).
  template <class F>
  void Register(std::string name, F handler);
  // A handler of the pressed button itself, for a template placed many times
  // (one item of a list): its first parameter is that button's object
  // (`GameObject&`), the rest are the written arguments. It binds only to a
  // widget of a scene file, since a call by name alone presses no button.
  template <class F>
  void RegisterOnButton(std::string name, F handler);

  // Who runs a binding: a widget of a scene file, which passes its object,
  // or a call by name alone (the headless runner's `call`).
  enum class Caller { Name, Widget };
  // Parses "Class.Method(args)" and checks it against the registered handler.
  // On failure the binding is empty and error says what is wrong.
  Binding Bind(std::string_view text, std::string& error, Caller caller = Caller::Name) const;
  // Parses and runs a call now; an error line naming it when it does not bind.
  bool Call(std::string_view text) const;

 private:
  // In the order of HandlerArg's alternatives: a kind is its variant index.
  enum class ArgKind { Int, Float, Bool, String };

  struct Entry {
    std::vector<ArgKind> params;
    bool onButton = false;
    std::function<void(GameObject*, const std::vector<HandlerArg>&)> call;
  };

  template <class A>
  static constexpr ArgKind KindOf();
  template <class... A, class F, size_t... I>
  static void Apply(F& handler, [[maybe_unused]] const std::vector<HandlerArg>& args, std::index_sequence<I...>);
  template <class... A, class F, size_t... I>
  static void ApplyOnButton(F& handler, GameObject& button, [[maybe_unused]] const std::vector<HandlerArg>& args,
                            std::index_sequence<I...>);
  template <class F, class... A>
  void Add(std::string name, F handler, std::tuple<A...>*);
  template <class F, class... A>
  void AddOnButton(std::string name, F handler, std::tuple<GameObject, A...>*);

  static const char* KindName(ArgKind kind);
  void Add(std::string name, Entry entry);

  Log* log_;
  std::map<std::string, Entry, std::less<>> entries_;
};

namespace handler_detail {

template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
template <class R, class... A>
struct Signature<R (*)(A...)> {
  using Args = std::tuple<std::decay_t<A>...>;
};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const> {
  using Args = std::tuple<std::decay_t<A>...>;
};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...)> {
  using Args = std::tuple<std::decay_t<A>...>;
};

}  // namespace handler_detail

template <class A>
constexpr Handlers::ArgKind Handlers::KindOf() {
  static_assert(std::is_same_v<A, int> || std::is_same_v<A, float> || std::is_same_v<A, bool> ||
                    std::is_same_v<A, std::string>,
                "handler parameters are int, float, bool or std::string");
  if constexpr (std::is_same_v<A, int>) return ArgKind::Int;
  if constexpr (std::is_same_v<A, float>) return ArgKind::Float;
  if constexpr (std::is_same_v<A, bool>) return ArgKind::Bool;
  return ArgKind::String;
}

template <class... A, class F, size_t... I>
void Handlers::Apply(F& handler, [[maybe_unused]] const std::vector<HandlerArg>& args, std::index_sequence<I...>) {
  handler(std::get<A>(args[I])...);
}

template <class... A, class F, size_t... I>
void Handlers::ApplyOnButton(F& handler, GameObject& button, [[maybe_unused]] const std::vector<HandlerArg>& args,
                             std::index_sequence<I...>) {
  handler(button, std::get<A>(args[I])...);
}

template <class F, class... A>
void Handlers::Add(std::string name, F handler, std::tuple<A...>*) {
  Entry entry;
  entry.params = {KindOf<A>()...};
  entry.call = [handler = std::move(handler)](GameObject*, const std::vector<HandlerArg>& args) mutable {
    Apply<A...>(handler, args, std::index_sequence_for<A...>{});
  };
  Add(std::move(name), std::move(entry));
}

template <class F, class... A>
void Handlers::AddOnButton(std::string name, F handler, std::tuple<GameObject, A...>*) {
  Entry entry;
  entry.params = {KindOf<A>()...};
  entry.onButton = true;
  entry.call = [handler = std::move(handler)](GameObject* button, const std::vector<HandlerArg>& args) mutable {
    if (button) ApplyOnButton<A...>(handler, *button, args, std::index_sequence_for<A...>{});
  };
  Add(std::move(name), std::move(entry));
}

template <class F>
void Handlers::Register(std::string name, F handler) {
  using Args = typename handler_detail::Signature<std::decay_t<F>>::Args;
  Add(std::move(name), std::move(handler), static_cast<Args*>(nullptr));
}

template <class F>
void Handlers::RegisterOnButton(std::string name, F handler) {
  using Args = typename handler_detail::Signature<std::decay_t<F>>::Args;
  AddOnButton(std::move(name), std::move(handler), static_cast<Args*>(nullptr));
}

}  // namespace qv
