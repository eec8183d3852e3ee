#include "numbers/WireGauge.h"

#include "numbers/NumberText.h"

#include <cmath>

namespace torvik {

std::string AwgFromDiameter(float diameterMm) {
    if (!std::isfinite(diameterMm) || diameterMm <= 0.0F) {
        return "xxx";
    }
    const auto logarithm = Log10(static_cast<double>(diameterMm) / 25.4);
    if (!logarithm) {
        return "xxx";
    }
    const double gauge = RoundHalfEven(-kAwgOffset - kAwgSlope * logarithm.value());
    if (gauge > 40.0) {
        return "xxx";
    }
    if (gauge >= 1.0) {
        return std::to_string(static_cast<int>(gauge));
    }
    if (gauge == 0.0) {
        return "0";
    }
    if (gauge == -1.0) {
        return "00";
    }
    if (gauge == -2.0) {
        return "000";
    }
    return "0000";
}

std::vector<std::string> GaugeDesignations() {
    std::vector<std::string> designations{"0000", "000", "00", "0"};
    for (int gauge = 1; gauge <= 40; ++gauge) {
        designations.push_back(std::to_string(gauge));
    }
    return designations;
}

int GaugeIndex(int gauge) {
    return gauge + 3;
}

Checked<double> DiameterFromAwg(std::string_view designation) {
    double gauge = 0.0;
    if (designation == "0") {
        gauge = 0.0;
    } else if (designation == "00") {
        gauge = -1.0;
    } else if (designation == "000") {
        gauge = -2.0;
    } else if (designation == "0000") {
        gauge = -3.0;
    } else {
        const auto parsed = ParseInput(designation);
        if (!parsed) {
            return parsed.fault();
        }
        gauge = RoundHalfEven(parsed.value());
    }
    return Finite(2.54 * std::pow(10.0, -(gauge + kAwgOffset) / kAwgSlope));
}

} // namespace torvik
