// What a style code of the program's message box shows: one icon and OK, or OK and Cancel.
#pragma once

#include <cstdint>

namespace torvik {

enum class MessageIcon { Cross, Stop, Question, Exclamation, Information };

struct MessageStyleLayout {
    MessageIcon icon = MessageIcon::Cross;
    bool cancelShown = false;
};

// 0: cross, OK. 16/32/48/64: stop, question, exclamation, information with OK; a style above
// its group's base value (17 to 31, …, 65 and above) adds Cancel. Styles 1 to 15 are never
// used; they show the stop icon with OK and Cancel.
MessageStyleLayout LayoutForStyle(int style);

// Result codes: 1 for OK, 2 for Cancel; anything else the box may hold (above 7) counts as 2.
inline constexpr std::int16_t kResultOk = 1;
inline constexpr std::int16_t kResultCancel = 2;
std::int16_t NormalizedResult(int stored);

} // namespace torvik
