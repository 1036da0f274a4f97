#pragma once

#include <cstdint>

// The languages the interface texts come in; stored under "Localization_Key"
// by this number.
enum class LanguageEnum : int32_t { ChineseSimplified = 0, ChineseTraditional = 1, English = 2 };
