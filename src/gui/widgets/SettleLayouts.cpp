#include "widgets/SettleLayouts.h"

#include <QCoreApplication>
#include <QEvent>

namespace torvik {

namespace {

bool settling = false;

} // namespace

void SettleLayouts() {
    const bool outer = !settling;
    settling = true;
    // A round handles the requests of one level of nesting; the deepest window has fewer than
    // ten, and a round with nothing to do costs next to nothing.
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    if (outer) {
        settling = false;
    }
}

bool SettlingLayouts() {
    return settling;
}

} // namespace torvik
