// Material data beyond the catalog: the complex permeability of ferrites against frequency and
// the DC-bias curve fits of iron-powder mixes. Filled from the files under data/materials, either
// compiled in by the table generator or read at run time by the readers of MaterialFile.h; the
// user's own tables (the same format, from the user's data folder) join the makers' ones.
//
// A material is known by its maker and its name: two makers may well call a material the same,
// and a user's own measurement of a material is not the maker's table of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace torvik {

// The maker the measurement window gives the materials it saves.
inline constexpr std::string_view kMeasuredMaker = "measured";

struct MaterialKey {
    std::string maker; // "Fair-Rite", or what a user's file says ("measured")
    std::string name;  // "43", as the catalogs name the material
    friend bool operator==(const MaterialKey&, const MaterialKey&) = default;
    // By maker, then name: for ordered containers. (Spelt out: moc cannot read <compare>.)
    friend bool operator<(const MaterialKey& a, const MaterialKey& b) {
        return std::tie(a.maker, a.name) < std::tie(b.maker, b.name);
    }
};

// The catalog core a user's table was measured on: a family's key and one of its sizes.
struct MeasuredCore {
    std::string family; // "ferrite-ft"
    std::string size;   // "FT50"
    friend bool operator==(const MeasuredCore&, const MeasuredCore&) = default;
};

struct PermeabilityPoint {
    double frequencyHz = 0.0;
    double value = 0.0;
    friend bool operator==(const PermeabilityPoint&, const PermeabilityPoint&) = default;
};

// One ferrite's complex relative permeability µ = µ′ − jµ″. The makers tabulate the two series on
// their own frequency grids, so each keeps its own rows, sorted by rising frequency.
struct PermeabilityTable {
    std::string file;  // the data file's name without its extension, "fair-rite-43"
    std::string maker; // "Fair-Rite"
    std::string name;  // "43", as the catalogs name the material
    double initialPermeability = 0.0;
    // The maker's saturation flux density and coercive force, where given (0 otherwise).
    double saturationGauss = 0.0;
    double coerciveForceOersted = 0.0;
    std::string source;
    // The string-table row that says the source in every language (0: the source as written,
    // as in a user's own file).
    int sourceTag = 0;
    // When the maker published the curve, where the source says so (empty otherwise).
    std::string dataDate;
    std::vector<PermeabilityPoint> real;      // µ′
    std::vector<PermeabilityPoint> imaginary; // µ″
    // Where a user's file names the core it was measured on; never for a maker's table.
    std::optional<MeasuredCore> core;

    MaterialKey key() const { return {maker, name}; }
    friend bool operator==(const PermeabilityTable&, const PermeabilityTable&) = default;
};

// The maker's fit of the permeability that remains under a DC magnetizing force H in oersted:
// percent = 1 / (a + b·H^c) + d.
struct DcBiasFit {
    std::string mix; // as the iron-powder catalog names it, "26"
    double initialPermeability = 0.0;
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    friend bool operator==(const DcBiasFit&, const DcBiasFit&) = default;
};

struct DcBiasData {
    std::string source;
    std::vector<DcBiasFit> fits;
    friend bool operator==(const DcBiasData&, const DcBiasData&) = default;
};

// The maker's saturation flux density of a ferrite without a permeability table that gives it.
struct SaturationEntry {
    std::string material; // as the catalogs name it, "N87"
    std::string maker;
    double gauss = 0.0;
    double temperatureC = 25.0;
    std::string source;
    friend bool operator==(const SaturationEntry&, const SaturationEntry&) = default;
};

struct SaturationData {
    std::string source;
    std::vector<SaturationEntry> entries;
    friend bool operator==(const SaturationData&, const SaturationData&) = default;
};

struct MaterialLibrary {
    std::vector<PermeabilityTable> ferrites; // the makers', in the order of the material lists
    // The user's own tables, after the makers' in the lists. None has the key of a maker's table
    // or of another user table (AddUserMaterial in UserMaterials.h keeps it so).
    std::vector<PermeabilityTable> userMaterials;
    DcBiasData ironPowderBias;
    SaturationData saturation;

    // The table of a material, a maker's or the user's, or null.
    const PermeabilityTable* ferrite(const MaterialKey& key) const;
    bool isUserMaterial(const MaterialKey& key) const;
    // The fit of an iron-powder mix, or null.
    const DcBiasFit* biasFit(const std::string& mix) const;
    // The saturation flux density in gauss of a material: its table's, else the saturation
    // list's entry of the same maker and name; 0 when neither knows it.
    double saturationGauss(const MaterialKey& key) const;
};

// The material data built into the program.
const MaterialLibrary& BuiltInMaterials();

} // namespace torvik
