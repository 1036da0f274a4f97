#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/PlainSingletons.h"
#include "platform/log/Log.h"

// The game's log channel: trace, error and analytics lines go to the engine
// log while the switch DEBUG is on.
class DebugManager : public SingleInstance<DebugManager> {
 public:
  DebugManager() { DEBUG = true; }

  bool DEBUG = false;

  template <class V>
  void Log(const V& value) {
    if (DEBUG) Write(qv::LogLevel::Info, ToText(value));
  }
  template <class V>
  void LogError(const V& value) {
    if (DEBUG) Write(qv::LogLevel::Error, ToText(value));
  }

 private:
  template <class V>
  static std::string ToText(const V& value) {
    if constexpr (std::is_convertible_v<const V&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<V, bool>) {
      return value ? "True" : "False";
    } else {
      std::ostringstream text;
      text << value;
      return text.str();
    }
  }
  // To the current scene's engine log; to standard error when there is none.
  static void Write(qv::LogLevel level, std::string_view text);
};
