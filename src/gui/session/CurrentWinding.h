// The current core and winding as numbers, kept by the main window's calculations and signalled
// when they change, for every view that shows or hands them on.
#pragma once

#include "formulas/WindingState.h"

#include <QObject>

namespace torvik {

class CurrentWinding : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const WindingState& state() const { return state_; }
    // Takes the new state; changed() follows only when it differs from the one kept.
    void set(const WindingState& state);

signals:
    void changed(const torvik::WindingState& state);

private:
    WindingState state_;
};

} // namespace torvik
