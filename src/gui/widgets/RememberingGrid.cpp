/*
 * Caches heights for up to four widths in a ring, asking QGridLayout only on a miss; invalidate
 * empties the ring as well.
 */
#include "widgets/RememberingGrid.h"

#include <algorithm>

namespace torvik {

int RememberingGrid::heightForWidth(int width) const {
    const auto found = std::find_if(known_.begin(), known_.end(),
                                    [width](const Known& known) { return known.width == width; });
    if (found != known_.end()) {
        return found->height;
    }
    const int height = QGridLayout::heightForWidth(width);
    // A miss overwrites the oldest slot: a fifth new width replaces the first one remembered.
    known_[next_] = {width, height};
    next_ = (next_ + 1) % known_.size();
    return height;
}

void RememberingGrid::invalidate() {
    known_.fill(Known{});
    QGridLayout::invalidate();
}

} // namespace torvik
