// The measurement the user loaded last (a network analyser's file read through a jig): its
// impedances, for the impedance window to draw over its model. Set by the measurement window,
// cleared when a file fails or the user loads none.
#pragma once

#include "formulas/Measurement.h"

#include <QObject>
#include <QString>

#include <vector>

namespace torvik {

class LoadedMeasurement : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The file's name as the user sees it; empty while none is loaded.
    const QString& fileName() const { return fileName_; }
    const std::vector<MeasuredImpedance>& impedances() const { return impedances_; }
    bool empty() const { return impedances_.empty(); }

    void set(const QString& fileName, std::vector<MeasuredImpedance> impedances);
    void clear();

    // The measured impedance at a frequency, interpolated in log f between the two points
    // around it; nothing outside the measurement.
    std::optional<std::complex<double>> at(double frequencyHz) const;

signals:
    void changed();

private:
    QString fileName_;
    std::vector<MeasuredImpedance> impedances_;
};

} // namespace torvik
