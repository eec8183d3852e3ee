// Texts with numbered places: "%1 to %2 MHz" with its values put in.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace torvik {

// Each "%1" … "%9" becomes the value at that position; a place without a value, a "%" before
// anything else and a "%" at the end stay as they are.
std::string FillPlaceholders(std::string_view pattern,
                             std::initializer_list<std::string_view> values);

} // namespace torvik
