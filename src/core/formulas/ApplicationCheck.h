// The application check: at an operating frequency and RMS voltage, the flux density in the core
// against the largest recommended at that frequency, the core loss and the temperature rise
// (for the families whose traits carry a flux check), and on every core tab the reactance of the
// wanted inductance.
#pragma once

#include "catalog/CoreCatalog.h"
#include "numbers/Checked.h"

#include <cstdint>
#include <optional>

namespace torvik {

// The exponent x of the largest recommended flux 150·f^(−x) gauss at f MHz (0 below 0.1 MHz).
double MaxFluxExponent(double frequencyMHz);
Checked<double> MaxFluxGauss(double frequencyMHz);
// B = U·100 / (k·f·N·Ae), f in MHz, Ae in cm², B in gauss; the form constant k is the family's
// (its flux check trait: 4.44 for the FT ferrites, π·√2 for iron powder).
Checked<double> FluxDensityGauss(double voltage, double frequencyMHz, int turns, double areaCm2,
                                 double formConstant);

// The loss-coefficient band of an FT material at f kHz: below 10, 20, 100, 500, 1000 and above.
int LossBand(double frequencyKHz);
// Loss density in mW/cm³ of a material with band coefficients; the model says whether they are
// for B in gauss or in kilogauss.
Checked<double> FtLossDensity(double frequencyKHz, double fluxGauss, const LossCoefficients& band,
                              LossModel model);
// Loss density in mW/cm³ of an iron-powder mix with initial permeability µi.
Checked<double> IronPowderLossDensity(double frequencyHz, double fluxGauss,
                                      double initialPermeability);
// The whole surface of the ring, both faces and both cylinders, times 1.5, in cm².
double CoolingSurfaceCm2(const CoreDimensions& mm);
Checked<double> TemperatureRise(double totalLossW, double coolingSurfaceCm2);

// Whether the largest recommended flux is given at this frequency: within the family's fixed band,
// or within the material's first frequency range as its label shows it.
bool MaxFluxApplies(const FluxCheck& check, const CoreMaterial& material, double frequencyMHz);

// The loss density in mW/cm³ of a family's material at f MHz and B gauss, by the material's loss
// model; a fault for a material whose maker gives no loss data (LossModel::None).
Checked<double> CoreLossDensity(const CoreFamily& family, int material, double frequencyMHz,
                                double fluxGauss);

// Everything one run needs: the selected core from the model, the frame's fields, and the turns
// that the turns frame shows.
struct ApplicationCheckInput {
    const CoreFamily* family =
        nullptr;  // the active catalog page's family; null for an unknown core
    int size = 0; // selected size and material of the family
    int material = 0;
    double shownAl = 0.0;           // nH/N² as shown (ShownAl, or the unknown core's field)
    double frequency = 0.0;         // as typed
    int frequencyUnit = 2;          // index of "Hz", "KHz", "MHz", "GHz"; -1 for none
    double voltage = 0.0;           // V
    std::int32_t turns = 0;         // the turns result shown (0 when it shows none or "XXX")
    double wantedInductanceH = 0.0; // the wanted inductance of the turns frame
    bool maxFluxShownNotComputable = false; // the max-flux label shows "XXX" before the run
};

// The flux values kept between runs, in gauss.
struct StoredFlux {
    double maxFluxGauss = 0.0;
    double fluxGauss = 0.0;
};

// The numbers a run worked out; nothing where it worked out none (a value not computable, or a
// step the family or the material does not have).
struct ApplicationFigures {
    std::optional<double> reactanceOhm;
    std::optional<double> maxFluxGauss;
    std::optional<double> fluxGauss;
    std::optional<double> lossDensityMwPerCm3;
    std::optional<double> totalLossW;
    std::optional<double> temperatureRiseC;
    friend bool operator==(const ApplicationFigures&, const ApplicationFigures&) = default;
};

// What a run did to one of the frame's results: left it as it is, found it not computable, or
// worked out a number.
struct CheckOutcome {
    enum class Kind { Kept, NotComputable, Value };
    Kind kind = Kind::Kept;
    double value = 0.0;
    static CheckOutcome Of(double number) { return {Kind::Value, number}; }
    static CheckOutcome None() { return {Kind::NotComputable, 0.0}; }
};

struct ApplicationCheckResult {
    CheckOutcome reactanceOhm;
    CheckOutcome maxFluxGauss;
    CheckOutcome fluxGauss;
    std::optional<bool> fluxWarning; // above the largest recommended flux
    CheckOutcome lossDensityMwPerCm3;
    CheckOutcome totalLossW;
    CheckOutcome temperatureRiseC;
    std::optional<bool> temperatureWarning; // 50 °C or more
    // The numbers of the run, for the current winding.
    ApplicationFigures figures() const;
};

// One run of the check; the stored flux values are read and updated as the frame keeps them.
ApplicationCheckResult CheckApplication(const ApplicationCheckInput& input, StoredFlux& stored);

} // namespace torvik
