#include "widgets/SettleLayouts.h"

#include <QCoreApplication>
#include <QEvent>

namespace torvik {

namespace {

bool settling = false;

// The rounds that are allowed: a round handles the requests of one level of nesting, and the
// deepest window has fewer than ten.
constexpr int kMostRounds = 10;

// Counts the layout requests handed out while it watches the application.
class RequestCounter : public QObject {
public:
    int handedOut = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        Q_UNUSED(watched);
        if (event->type() == QEvent::LayoutRequest) {
            ++handedOut;
        }
        return false;
    }
};

} // namespace

void SettleLayouts() {
    const bool outer = !settling;
    settling = true;
    // Rounds until one finds no request. A round with nothing to do is not free: Qt looks at
    // every other event waiting in the queue (each a separate object in memory, the repaints of
    // a tab's newly shown controls among them) and wakes the event loop up for them, a write
    // to its wake-up descriptor.
    RequestCounter counter;
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(&counter);
    for (int round = 0; round < kMostRounds; ++round) {
        const int before = counter.handedOut;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (counter.handedOut == before) {
            break;
        }
    }
    application->removeEventFilter(&counter);
    if (outer) {
        settling = false;
    }
}

bool SettlingLayouts() {
    return settling;
}

} // namespace torvik
