/*
 * Maps a message box style code to its icon and whether Cancel shows, and turns the result the box
 * stores into a button code.
 */
#include "text/MessageStyle.h"

namespace torvik {

MessageStyleLayout LayoutForStyle(MessageStyle style) {
    switch (style) {
    case MessageStyle::Cross:
        break;
    case MessageStyle::Stop:
    case MessageStyle::StopWithCancel:
        return {MessageIcon::Stop, style == MessageStyle::StopWithCancel};
    case MessageStyle::Question:
    case MessageStyle::QuestionWithCancel:
        return {MessageIcon::Question, style == MessageStyle::QuestionWithCancel};
    case MessageStyle::Exclamation:
    case MessageStyle::ExclamationWithCancel:
        return {MessageIcon::Exclamation, style == MessageStyle::ExclamationWithCancel};
    case MessageStyle::Information:
    case MessageStyle::InformationWithCancel:
        return {MessageIcon::Information, style == MessageStyle::InformationWithCancel};
    }
    // Cross and any value outside the listed codes land here: the cross icon with OK alone.
    return {MessageIcon::Cross, false};
}

std::int16_t NormalizedResult(int stored) {
    // Codes 0 to 7 pass unchanged; negative ones also count as Cancel.
    if (stored > 7 || stored < 0) {
        return kResultCancel;
    }
    return static_cast<std::int16_t>(stored);
}

} // namespace torvik
