// The four languages the program ships with, by key, for tests that name one on purpose.
#pragma once

#include "text/StringTable.h"

#include <vector>

namespace torvik::test {

inline Language German() {
    return LanguageFromKey("deutsch");
}
inline Language English() {
    return LanguageFromKey("englisch");
}
inline Language French() {
    return LanguageFromKey("franz");
}
inline Language Italian() {
    return LanguageFromKey("ital");
}
// Every language of the string table in use, in the order of the language menu.
inline std::vector<Language> AllLanguages() {
    std::vector<Language> all;
    for (int i = 0; i < static_cast<int>(Languages().size()); ++i) {
        all.emplace_back(i);
    }
    return all;
}
// A stored key that names no language.
inline Language Unlisted() {
    return Language();
}

} // namespace torvik::test
