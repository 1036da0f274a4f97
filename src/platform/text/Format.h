#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace qv {

// One argument of a composite format: a number or a text.
using FormatArg = std::variant<int64_t, double, std::string_view>;

// Fills a composite format such as "{0}" or "Coins: {0:N0}" the invariant
// way: {n} is argument n as it stands, {n:N0} a number rounded to a whole
// and grouped by thousands with commas ("12,345"). Braces are doubled to
// stand for themselves ("{{"). A placeholder that names a missing argument
// or an unknown format stays in the text as written.
std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args);

// A whole number grouped by thousands: 1234567 → "1,234,567".
std::string GroupThousands(int64_t value);

}  // namespace qv
