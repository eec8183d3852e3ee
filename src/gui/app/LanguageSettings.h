// The one setting Torvik keeps between runs: the interface language, in the platform's
// per-user settings store (organisation and application "Torvik", group "Settings", key
// "Sprache").
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace torvik {

// The stored language key; "deutsch" when none is stored, it cannot be read, or it is none of the
// four languages.
std::string ReadStoredLanguage();

// Stores the language key; false when the settings store cannot be written (the caller tells
// the user, who must act: the choice is lost otherwise).
bool StoreLanguage(std::string_view languageKey);

// Where the settings are kept, for messages.
QString SettingsLocation();

// A language chosen on the command line: ReadStoredLanguage gives it for this run, and storing
// it is skipped, so that the stored choice stays as it was (another language picked from the
// menu is stored as usual). An empty key ends the override.
void UseLanguageForThisRun(std::string_view languageKey);

} // namespace torvik
