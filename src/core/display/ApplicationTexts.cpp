/*
 * Maps each outcome of the application check to its label text, formatting values in the frame's
 * masks and units. Kept outcomes become empty optionals, so their labels stay as they were.
 * RunApplicationCheck runs CheckApplication and passes its result straight through
 * DescribeApplicationCheck.
 */
#include "display/ApplicationTexts.h"

#include "display/InductanceTexts.h"
#include "numbers/NumberText.h"

#include <functional>

namespace torvik {

namespace {

std::optional<std::string> Text(const CheckOutcome& outcome,
                                const std::function<std::string(double)>& describe) {
    // Kept yields an empty optional, NotComputable the shared not-computable text, and only Value
    // reaches describe.
    switch (outcome.kind) {
    case CheckOutcome::Kind::Kept:
        break;
    case CheckOutcome::Kind::NotComputable:
        return std::string(kNotComputable);
    case CheckOutcome::Kind::Value:
        return describe(outcome.value);
    }
    return std::nullopt;
}

} // namespace

ApplicationCheckTexts DescribeApplicationCheck(const ApplicationCheckResult& result,
                                               FluxUnits units, std::string_view decimalSeparator) {
    ApplicationCheckTexts texts;
    texts.reactance = Text(result.reactanceOhm, [decimalSeparator](double ohm) {
        return DescribeReactance(ohm, decimalSeparator);
    });
    texts.maxFlux = Text(result.maxFluxGauss, [&](double gauss) {
        return DescribeFlux(gauss, units.maxFluxInMilliTesla, decimalSeparator);
    });
    texts.flux = Text(result.fluxGauss, [&](double gauss) {
        return DescribeFlux(gauss, units.fluxInMilliTesla, decimalSeparator);
    });
    // Warnings and figures are copied as the check gave them, not formatted.
    texts.fluxWarning = result.fluxWarning;
    texts.lossDensity = Text(result.lossDensityMwPerCm3, [decimalSeparator](double density) {
        return FormatNumber(density, "###0", decimalSeparator);
    });
    texts.totalLoss = Text(result.totalLossW, [decimalSeparator](double watts) {
        return DescribeTotalLoss(watts, decimalSeparator);
    });
    texts.temperatureRise = Text(result.temperatureRiseC, [decimalSeparator](double kelvin) {
        return FormatNumber(kelvin, "##0", decimalSeparator);
    });
    texts.temperatureWarning = result.temperatureWarning;
    texts.figures = result.figures();
    return texts;
}

ApplicationCheckTexts RunApplicationCheck(const ApplicationCheckInput& input, StoredFlux& stored,
                                          std::string_view decimalSeparator, FluxUnits units) {
    // stored goes to CheckApplication by reference, and the units only affect the two flux texts.
    return DescribeApplicationCheck(CheckApplication(input, stored), units, decimalSeparator);
}

std::string DescribeTotalLoss(double watts, std::string_view decimalSeparator) {
    // From 0.01 W up the loss shows two decimals. Anything below, 0 and negative values included,
    // gets three decimals with an optional fourth, so 0.0042 W shows 0.0042.
    return FormatNumber(watts, watts >= 0.01 ? "###0.00" : "###0.000#", decimalSeparator);
}

std::string DescribeFlux(double gauss, bool inMilliTesla, std::string_view decimalSeparator) {
    // 1 mT is 10 G, so 1234 G reads 123.4 in millitesla, or 1234 in gauss with no decimals.
    return inMilliTesla ? FormatNumber(gauss / 10.0, "####0.0#", decimalSeparator)
                        : FormatNumber(gauss, "####0", decimalSeparator);
}

} // namespace torvik
