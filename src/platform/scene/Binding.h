#pragma once

#include <functional>
#include <string>
#include <utility>

namespace qv {

class GameObject;

// A click written in a scene file ("GameManager.GameStart(0)"), parsed and
// checked once at load: the text as written and the call with its arguments
// already bound. The widget that runs it passes its own object, which a
// handler of the pressed button reads (a copied widget so passes its own). An
// empty binding does nothing.
class Binding {
 public:
  using Call = std::function<void(GameObject* sender)>;

  Binding() = default;
  Binding(std::string text, Call call) : text_(std::move(text)), call_(std::move(call)) {}

  const std::string& text() const { return text_; }
  explicit operator bool() const { return static_cast<bool>(call_); }
  void Invoke(GameObject* sender = nullptr) const {
    if (call_) call_(sender);
  }

 private:
  std::string text_;
  Call call_;
};

}  // namespace qv
