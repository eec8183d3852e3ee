/*
 * Keeps the winding state, emitting changed() only for a differing one.
 */
#include "session/CurrentWinding.h"

namespace torvik {

void CurrentWinding::set(const WindingState& state) {
    if (state == state_) {
        return;
    }
    state_ = state;
    emit changed(state_);
}

} // namespace torvik
