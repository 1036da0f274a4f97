#pragma once

#include <optional>
#include <string>
#include <string_view>

// Fills a sheet text's composite format with a label's one argument: {0} is
// the argument, {0,5} and {0,-5} pad it right or left to five characters (at
// most 1000), a format after a colon ({0:N0}) leaves a text argument as it is,
// and doubled braces stand for one. None when the braces do not form such a
// format (a lone brace, a placeholder that is not a number or names an
// argument other than 0, a padding past 1000).
std::optional<std::string> FillLabelFormat(std::string_view pattern, std::string_view argument);

// The text with every backslash-n pair turned into a line break.
std::string WithLineBreaks(std::string_view text);
