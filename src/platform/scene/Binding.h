#pragma once

#include <functional>
#include <string>
#include <utility>

namespace qv {

// A click written in a scene file ("GameManager.GameStart(0)"), parsed and
// checked once at load: the text as written and the call with its arguments
// already bound. An empty binding does nothing.
class Binding {
 public:
  Binding() = default;
  Binding(std::string text, std::function<void()> call) : text_(std::move(text)), call_(std::move(call)) {}

  const std::string& text() const { return text_; }
  explicit operator bool() const { return static_cast<bool>(call_); }
  void Invoke() const {
    if (call_) call_();
  }

 private:
  std::string text_;
  std::function<void()> call_;
};

}  // namespace qv
