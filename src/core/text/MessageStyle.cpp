#include "text/MessageStyle.h"

namespace torvik {

MessageStyleLayout LayoutForStyle(int style) {
    if (style == 0) {
        return {MessageIcon::Cross, false};
    }
    int base = 16;
    MessageIcon icon = MessageIcon::Stop;
    if (style >= 64) {
        base = 64;
        icon = MessageIcon::Information;
    } else if (style >= 48) {
        base = 48;
        icon = MessageIcon::Exclamation;
    } else if (style >= 32) {
        base = 32;
        icon = MessageIcon::Question;
    }
    return {icon, style != base};
}

std::int16_t NormalizedResult(int stored) {
    if (stored > 7 || stored < 0) {
        return kResultCancel;
    }
    return static_cast<std::int16_t>(stored);
}

} // namespace torvik
