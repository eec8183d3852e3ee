// The core model as plain data: a family's traits, its sizes and materials with their numeric
// properties, and its AL table. Filled from the data files under data/catalog, either compiled in
// by the table generator or read at run time by ReadFamilyFile.
#pragma once

#include "catalog/FamilyView.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace torvik {

struct CoreDimensions {
    double outerDiameterMm = 0.0;
    double innerDiameterMm = 0.0;
    double heightMm = 0.0;
    friend bool operator==(const CoreDimensions&, const CoreDimensions&) = default;
};

// The inch dimensions exactly as the data sheets write them; shown, never calculated with.
struct InchTexts {
    std::string outerDiameter;
    std::string innerDiameter;
    std::string height;
    friend bool operator==(const InchTexts&, const InchTexts&) = default;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The background of a colour-code label: a colour of the maker's code, or the system's
// button-face colour, which leaves the label looking empty. The latter depends on the desktop
// theme, so it stays a value of its own instead of a made-up RGB.
struct SwatchColour {
    bool buttonFace = true;
    Rgb rgb{};

    static constexpr SwatchColour ButtonFace() { return SwatchColour{}; }
    static constexpr SwatchColour FromRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return SwatchColour{false, Rgb{red, green, blue}};
    }
    friend bool operator==(const SwatchColour&, const SwatchColour&) = default;
};

struct ColourCode {
    SwatchColour first;  // the upper label of the page's colour pair
    SwatchColour second; // the lower label
    friend bool operator==(const ColourCode&, const ColourCode&) = default;
};

// The effective magnetic path of a ring: cross-section Ae, length le and volume Ve. Where the
// maker gives Ae and Ve, le is Ve/Ae; elsewhere all three come from Da, Di and H by the usual
// toroid formulas and fromCatalog is false.
struct MagneticPath {
    double areaCm2 = 0.0;
    double lengthCm = 0.0;
    double volumeCm3 = 0.0;
    bool fromCatalog = false;
    friend bool operator==(const MagneticPath&, const MagneticPath&) = default;
};

struct CoreSize {
    std::string name;
    CoreDimensions millimetres;
    InchTexts inches;
    MagneticPath path;
    // The size's part of an ordering code ("L38"), where the family builds one.
    std::string orderingCode;
    // The maker's order number; a second line (CR LF) may carry a mark such as "[RK4]".
    std::string orderNumber;
    friend bool operator==(const CoreSize&, const CoreSize&) = default;
};

// A frequency range as the page shows it ("0,5...5", "0.01 - 1", "0...400 KHz") and as numbers.
// A range the maker does not give ("-") is shown but not known.
struct FrequencyRange {
    std::string text;
    bool known = false;
    double lowMHz = 0.0;
    double highMHz = 0.0;
    friend bool operator==(const FrequencyRange&, const FrequencyRange&) = default;
};

// Core-loss coefficients of one frequency band: loss density a · f^b · B^c.
struct LossCoefficients {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    friend bool operator==(const LossCoefficients&, const LossCoefficients&) = default;
};

inline constexpr int kLossBandCount = 6;

// How the application check finds a material's core loss.
enum class LossModel {
    None,        // the maker gives nothing: the loss results read "XXX"
    FtGauss,     // band coefficients for B in gauss, with a factor 1e-10
    FtKilogauss, // band coefficients for B in kilogauss
    IronPowder,  // from the initial permeability alone
};

// The maker's AL tolerance, either way, in percent, and where the maker states it. A family
// whose file gives none has percent 0: no band is shown for it.
struct AlTolerance {
    double percent = 0.0;
    std::string source;
    // The string-table row that says the source in every language (0: the source as written).
    int sourceTag = 0;
    friend bool operator==(const AlTolerance&, const AlTolerance&) = default;
};

struct CoreMaterial {
    std::string name;
    double initialPermeability = 0.0;
    std::vector<FrequencyRange> frequencyRanges;
    std::optional<ColourCode> colours;
    // The number that ends an ordering code, where the family builds one.
    int orderingCodeNumber = 0;
    std::string applicationGerman;
    std::string applicationEnglish;
    LossModel lossModel = LossModel::None;
    std::array<LossCoefficients, kLossBandCount> lossBands{};
    // Where the maker states a tolerance of its own for this material (the power mixes of an
    // iron-powder range are looser than its RF mixes); else the family's holds.
    std::optional<AlTolerance> alTolerance;
    friend bool operator==(const CoreMaterial&, const CoreMaterial&) = default;
};

// What a page's message label shows besides the availability message.
enum class NoteKind {
    Availability, // the availability message alone
    OrderingCode, // the ordering code, then the availability message on a line of its own
    BlankLine,    // an empty line, then the availability message
    OrderNumber,  // the order number of a core that is made, else the availability message
};

// The flux, core-loss and temperature part of the application check, for families that have the
// data: the form constant of B = U·100 / (k·f·N·Ae) and where the recommended maximum flux holds
// (a fixed band, or the material's first frequency range).
struct FluxCheck {
    double formConstant = 0.0;
    bool materialRange = false;
    double lowMHz = 0.0;
    double highMHz = 0.0;
    friend bool operator==(const FluxCheck&, const FluxCheck&) = default;
};

// When the application check shows the reactance of the wanted inductance.
enum class ReactanceGate {
    Al,    // the core is made (its AL as shown is not 0)
    Turns, // the turns frame shows a number of turns and the wanted inductance is positive
};

// Where the frequency and DC-bias behaviour of a family's materials comes from: the complex-
// permeability tables of ferrites (of the maker the family names, by material name), the
// iron-powder mixes (constant permeability, DC-bias fits by mix), or nothing.
enum class PermeabilityData { None, Ferrite, IronPowder };

// What differs between families, so that code asks the model instead of testing which family it
// has in hand.
struct FamilyTraits {
    std::string key; // the data file's name, "ferrite-ft"
    NoteKind note = NoteKind::Availability;
    // "B64290-{size}-X{material}": the size's ordering code and the material's code number.
    std::string orderingCodePattern;
    std::optional<FluxCheck> fluxCheck;
    ReactanceGate reactanceGate = ReactanceGate::Al;
    AlTolerance alTolerance;
    PermeabilityData permeabilityData = PermeabilityData::None;
    // A ferrite family's: whose tables (and saturation figures) its materials take, "Fair-Rite"
    // for AMIDON's FT rings. Empty for the other kinds.
    std::string permeabilityMaker;
    friend bool operator==(const FamilyTraits&, const FamilyTraits&) = default;
};

struct FamilyData {
    FamilyTraits traits;
    FamilyView view;
    std::vector<CoreSize> sizes;
    std::vector<CoreMaterial> materials;
    // One row per size, one entry per material, in the family's stored unit; alDivisor turns an
    // entry into nH/N² (10 for tables in µH per 100 turns).
    std::vector<std::vector<double>> alTable;
    double alDivisor = 1.0;
    int defaultSize = 0;
    int defaultMaterial = 0;
    friend bool operator==(const FamilyData&, const FamilyData&) = default;
};

} // namespace torvik
