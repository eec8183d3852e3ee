// Which typed characters a numeric field takes.
#pragma once

namespace torvik {

// Backspace, ",", "." and the digits; everything else typed (minus signs, exponents, letters,
// blanks, control characters such as Enter and the editing shortcuts) is dropped silently.
// Both separators are let through because ParseInput reads either.
constexpr bool NumericCharacterPasses(char32_t character) {
    if (character == 8) {
        return true;
    }
    if (character < U',' || character > U'9') {
        return false;
    }
    return character != U'/' && character != U'-';
}

} // namespace torvik
