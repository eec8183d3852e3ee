// The built-in catalog of ring cores: five families, each with its sizes, materials and AL
// table. Built once on first use and read-only afterwards; nothing is read from files.
//
// Sizes and materials are addressed by their 0-based position in the page's lists. An index
// outside a family's lists is a caller error: it is reported through ReportCallerError (which
// stops a debug build) and answered with a neutral value (AL 0, empty texts, zero dimensions),
// never by reading outside the tables.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvik {

// In the order of the catalog pages' description; the main window's tabs order them differently.
enum class CoreFamilyId {
    IronPowder, // AMIDON T cores
    FerriteFt,  // AMIDON FT cores
    Siferrit,   // EPCOS
    Ferroxcube, // formerly Philips
    WeFerrite,  // Würth Elektronik
};

inline constexpr std::array<CoreFamilyId, 5> kAllCoreFamilies = {
    CoreFamilyId::IronPowder, CoreFamilyId::FerriteFt, CoreFamilyId::Siferrit,
    CoreFamilyId::Ferroxcube, CoreFamilyId::WeFerrite};

struct CoreDimensions {
    double outerDiameterMm = 0.0;
    double innerDiameterMm = 0.0;
    double heightMm = 0.0;
};

// The inch dimensions exactly as the data sheets write them; shown, never calculated with.
struct InchTexts {
    std::string outerDiameter;
    std::string innerDiameter;
    std::string height;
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

// Core-loss coefficients of one frequency band: loss density a · f^b · B^c.
struct LossCoefficients {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};

inline constexpr int kLossBandCount = 6;

struct CoreSize {
    std::string name;
    CoreDimensions millimetres;
    InchTexts inches;
    // Iron powder and FT: effective magnetic cross-section and volume (application check).
    double effectiveAreaCm2 = 0.0;
    double effectiveVolumeCm3 = 0.0;
    // SIFERRIT: the size's part of the EPCOS ordering code ("L38").
    std::string orderingCode;
    // WE: the maker's order number; a second line (CR LF) carries a mark such as "[RK4]".
    std::string orderNumber;
};

struct CoreMaterial {
    std::string name;
    int initialPermeability = 0;
    // Iron powder: one range ("1...30", MHz); FT: resonance, broadband, choke (MHz);
    // SIFERRIT: one range with its unit ("0...400 KHz"). Empty for the other families.
    std::vector<std::string> frequencyRanges;
    // Iron powder and Ferroxcube: the colour code painted beside "Farbe".
    std::optional<ColourCode> colours;
    // SIFERRIT: the number that ends the ordering code, and the application group.
    int orderingCodeNumber = 0;
    std::string applicationGerman;
    std::string applicationEnglish;
    // FT: core-loss coefficients of the six frequency bands (all 0 where the maker gives none).
    std::array<LossCoefficients, kLossBandCount> lossBands{};
};

class CoreFamily {
public:
    // alTable: one row per size, one entry per material; alDivisor turns the stored entries
    // into nH/N² (10 for the iron-powder family, whose data sheets give µH per 100 turns).
    CoreFamily(CoreFamilyId id, std::vector<CoreSize> sizes, std::vector<CoreMaterial> materials,
               std::vector<std::vector<double>> alTable, double alDivisor, int defaultSize,
               int defaultMaterial);

    CoreFamilyId id() const { return id_; }
    int sizeCount() const { return static_cast<int>(sizes_.size()); }
    int materialCount() const { return static_cast<int>(materials_.size()); }
    std::vector<std::string> sizeNames() const;
    std::vector<std::string> materialNames() const;
    int defaultSize() const { return defaultSize_; }
    int defaultMaterial() const { return defaultMaterial_; }

    const CoreSize& size(int index) const;
    const CoreMaterial& material(int index) const;

    // AL of a size in a material in nH/N²; 0 when the material is not made in that size.
    float LookupAl(int size, int material) const;
    // The stored table entry, before the divisor.
    double alEntry(int size, int material) const;

    CoreDimensions dimensions(int size) const { return this->size(size).millimetres; }
    const InchTexts& inchTexts(int size) const { return this->size(size).inches; }
    int initialPermeability(int material) const {
        return this->material(material).initialPermeability;
    }

private:
    bool validSize(int index) const;
    bool validMaterial(int index) const;

    CoreFamilyId id_;
    std::vector<CoreSize> sizes_;
    std::vector<CoreMaterial> materials_;
    std::vector<std::vector<double>> alTable_;
    double alDivisor_;
    int defaultSize_;
    int defaultMaterial_;
};

class CoreCatalog {
public:
    // The program's catalog, built on first use.
    static const CoreCatalog& Get();

    const CoreFamily& family(CoreFamilyId id) const;

private:
    CoreCatalog();
    std::vector<CoreFamily> families_;
};

// The message shown when the selected pair is not made, by language key (English for any key
// that is not one of the four).
std::string_view AvailabilityMessage(std::string_view languageKey);

// SIFERRIT ordering code: "B64290-" + size code + "-X" + material code number, built for every
// pair, also for one that is not made ("R10" in "N30" is B64290-L38-X830).
std::string SiferritOrderingCode(const CoreFamily& siferrit, int size, int material);

// SIFERRIT application group: German for "deutsch", English for every other key.
std::string_view SiferritApplication(const CoreMaterial& material, std::string_view languageKey);

// The core-loss coefficients of an FT material in one of the six bands.
LossCoefficients FtLossCoefficients(const CoreFamily& ft, int material, int band);

// Called for an index outside a family's lists. The default handler prints the message and
// aborts in a debug build and does nothing in a release build; tests install their own.
using CallerErrorHandler = void (*)(std::string_view message);
CallerErrorHandler SetCallerErrorHandler(CallerErrorHandler handler);
void ReportCallerError(std::string_view message);

} // namespace torvik
