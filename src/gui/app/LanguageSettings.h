// The choices Torvik keeps between runs, in the platform's per-user settings store
// (organisation and application "Torvik", group "Settings"): the interface language (key
// "Sprache") and, beside it, the unit system (key "Einheiten": "mm" or "inch").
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

// Whether the stored unit system is inch, foot and AWG; false (millimetres) when none is stored,
// it cannot be read, or it is no unit system.
bool ReadStoredImperialUnits();

// Stores the unit system; false when the settings store cannot be written.
bool StoreImperialUnits(bool imperialUnits);

// Where the settings are kept, for messages.
QString SettingsLocation();

// A language chosen on the command line: ReadStoredLanguage gives it for this run, and storing
// it is skipped, so that the stored choice stays as it was (another language picked from the
// menu is stored as usual). An empty key ends the override.
void UseLanguageForThisRun(std::string_view languageKey);

} // namespace torvik
