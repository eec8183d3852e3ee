/*
 * Builds a text from a pattern by putting values in place of its numbered markers, scanning the
 * pattern once.
 */
#include "text/Placeholders.h"

namespace torvik {

std::string FillPlaceholders(std::string_view pattern,
                             std::initializer_list<std::string_view> values) {
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            // Digit 1 picks values[0]; in "%12" only "%1" is a marker, so the 2 follows the value.
            const auto position = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (position < values.size()) {
                filled += *(values.begin() + position);
                ++i;
                continue;
            }
        }
        filled += pattern[i];
    }
    return filled;
}

} // namespace torvik
