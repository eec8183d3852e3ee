// The air-coil page: three frames for single-layer solenoids (turns for a wanted inductance,
// inductance of a given coil) and for the inductance of a straight wire.
#pragma once

#include <QWidget>

namespace torvik {

class AirCoilPage : public QWidget {
    Q_OBJECT

public:
    explicit AirCoilPage(QWidget* parent = nullptr);
};

} // namespace torvik
