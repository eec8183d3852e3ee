// The one setting Torvik keeps between runs: the interface language, in the platform's
// per-user settings store (organisation and application "Torvik", group "Settings", key
// "Sprache").
#pragma once

#include <string>
#include <string_view>

namespace torvik {

// The stored language key; "deutsch" when none is stored, it cannot be read, or it is none of the
// four languages.
std::string ReadStoredLanguage();

// Stores the language key; a store that cannot be written is ignored.
void StoreLanguage(std::string_view languageKey);

} // namespace torvik
