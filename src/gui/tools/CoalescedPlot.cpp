#include "tools/CoalescedPlot.h"

namespace torvik {

CoalescedPlot::CoalescedPlot(QWidget* parent)
    : QCustomPlot(parent) {
    // Any replot, the resize's among them, draws what was asked for.
    connect(this, &QCustomPlot::afterReplot, this, [this] { replotPending_ = false; });
}

void CoalescedPlot::requestReplot() {
    if (replotPending_) {
        return;
    }
    replotPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (replotPending_) {
                replotPending_ = false; // also if QCustomPlot refuses a replot inside a replot
                replot();
            }
        },
        Qt::QueuedConnection);
}

} // namespace torvik
