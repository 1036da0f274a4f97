#pragma once

#include <functional>
#include <vector>

namespace qv {

// A list of listeners a widget calls when something happens to it.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UiEvent() = default;
  // Listeners are the code's, not the widget's settings: a copied widget
  // starts with none, as a widget loaded from a file does.
  UiEvent(const UiEvent&) {}
  UiEvent& operator=(const UiEvent&) = delete;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  // Calls every listener present when the call starts, so listeners may add
  // or remove listeners without breaking the walk.
  void Invoke(Args... args) const {
    const auto snapshot = listeners_;
    for (const auto& listener : snapshot) {
      if (listener) listener(args...);
    }
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace qv
