/*
 * Copies of the result share one action, emptied before it runs so a nested call does nothing.
 */
#include "core/Once.h"

#include <memory>
#include <utility>

std::function<void()> Once(std::function<void()> action) {
  auto pending = std::make_shared<std::function<void()>>(std::move(action));
  return [pending] {
    if (!*pending) return;
    auto run = std::move(*pending);
    *pending = nullptr;
    run();
  };
}
