// The application check as its frame shows it: each result in its mask and unit, "XXX" where it
// is not computable, and the warnings that colour a label.
#pragma once

#include "formulas/ApplicationCheck.h"

#include <optional>
#include <string>
#include <string_view>

namespace torvik {

// What a run writes; an empty optional leaves that label as it is.
struct ApplicationCheckTexts {
    std::optional<std::string> maxFlux;
    std::optional<std::string> flux;
    std::optional<bool> fluxWarning; // drawn in light red when true, black when false
    std::optional<std::string> reactance;
    std::optional<std::string> lossDensity;
    std::optional<std::string> totalLoss;
    std::optional<std::string> temperatureRise;
    std::optional<bool> temperatureWarning;
    ApplicationFigures figures;
};

// The units chosen beside the two flux values.
struct FluxUnits {
    bool maxFluxInMilliTesla = true;
    bool fluxInMilliTesla = true;
};

ApplicationCheckTexts DescribeApplicationCheck(const ApplicationCheckResult& result,
                                               FluxUnits units, std::string_view decimalSeparator);

// CheckApplication and the texts of its result.
ApplicationCheckTexts RunApplicationCheck(const ApplicationCheckInput& input, StoredFlux& stored,
                                          std::string_view decimalSeparator, FluxUnits units = {});

// The total loss in W: two decimals from 0.01 W, three or four below.
std::string DescribeTotalLoss(double watts, std::string_view decimalSeparator);
// A stored flux value for its label: value/10 with "####0.0#" in mT, the value with "####0" in G.
std::string DescribeFlux(double gauss, bool inMilliTesla, std::string_view decimalSeparator);

} // namespace torvik
