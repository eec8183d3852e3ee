// The styles of the program's message box: one icon and OK, or OK and Cancel. The values are the
// classic style codes, which the box also keeps as its result until a button is pressed.
#pragma once

#include <cstdint>

namespace torvik {

enum class MessageIcon { Cross, Stop, Question, Exclamation, Information };

struct MessageStyleLayout {
    MessageIcon icon = MessageIcon::Cross;
    bool cancelShown = false;
};

enum class MessageStyle : int {
    Cross = 0,
    Stop = 16,
    StopWithCancel = 17,
    Question = 32,
    QuestionWithCancel = 33,
    Exclamation = 48,
    ExclamationWithCancel = 49,
    Information = 64,
    InformationWithCancel = 65,
};

MessageStyleLayout LayoutForStyle(MessageStyle style);

// Result codes: 1 for OK, 2 for Cancel; anything else the box may hold (above 7) counts as 2.
inline constexpr std::int16_t kResultOk = 1;
inline constexpr std::int16_t kResultCancel = 2;
std::int16_t NormalizedResult(int stored);

} // namespace torvik
