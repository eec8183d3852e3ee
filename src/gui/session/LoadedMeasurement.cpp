/*
 * Holds the loaded file name and impedance points; set() always signals changed(), clear() only
 * when something was held. at() reads between points, which lower_bound needs in rising frequency.
 */
#include "session/LoadedMeasurement.h"

#include <algorithm>
#include <cmath>

namespace torvik {

void LoadedMeasurement::set(const QString& fileName, std::vector<MeasuredImpedance> impedances) {
    fileName_ = fileName;
    impedances_ = std::move(impedances);
    emit changed();
}

void LoadedMeasurement::clear() {
    if (impedances_.empty() && fileName_.isEmpty()) {
        return;
    }
    fileName_.clear();
    impedances_.clear();
    emit changed();
}

std::optional<std::complex<double>> LoadedMeasurement::at(double frequencyHz) const {
    // The negated comparisons also turn away a NaN frequency.
    if (impedances_.empty() || !(frequencyHz >= impedances_.front().frequencyHz) ||
        !(frequencyHz <= impedances_.back().frequencyHz)) {
        return std::nullopt;
    }
    const auto after = std::lower_bound(
        impedances_.begin(), impedances_.end(), frequencyHz,
        [](const MeasuredImpedance& point, double hz) { return point.frequencyHz < hz; });
    if (after->frequencyHz == frequencyHz || after == impedances_.begin()) {
        return after->ohms;
    }
    const auto before = std::prev(after);
    // Example: between 1 kHz and 100 kHz, 10 kHz gives t = log 10 / log 100 = 0.5, the midpoint of
    // the two impedances.
    const double t = std::log(frequencyHz / before->frequencyHz) /
                     std::log(after->frequencyHz / before->frequencyHz);
    return before->ohms + t * (after->ohms - before->ohms);
}

} // namespace torvik
