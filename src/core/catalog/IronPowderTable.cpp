// AMIDON iron-powder toroids of the T series: 24 sizes from T12 to T520 and 12 powder mixes.
//
// The AL entries are µH per 100 turns, as the data sheets give them; LookupAl divides them by
// 10. Each mix has a frequency range in MHz (with a decimal comma where needed, read back by
// the application check) and a two-colour code. Where the data sheets give no inch value
// (T80 outside, the holes of T106, T130, T184, T200A, T225 and T225A) the text is the
// millimetre value in inches to three decimals.
#include "catalog/FamilyTables.h"

#include <utility>
#include <vector>

namespace torvik {

namespace {

// clang-format off
constexpr MagneticSizeRow kSizes[] = {
    // {name, Da, Di, H (mm), Da, Di, H (in)}, Ae (cm²), Ve (cm³)
    {{"T12", 3.18, 1.57, 1.27, "0.125", "0.062", "0.050"},   0.01,  0.007},
    {{"T16", 4.06, 1.98, 1.52, "0.160", "0.078", "0.060"},   0.016, 0.015},
    {{"T20", 5.08, 2.24, 1.78, "0.200", "0.088", "0.070"},   0.025, 0.029},
    {{"T25", 6.48, 3.05, 2.44, "0.255", "0.120", "0.096"},   0.042, 0.063},
    {{"T30", 7.8, 3.84, 3.25, "0.307", "0.151", "0.128"},    0.065, 0.119},
    {{"T37", 9.53, 5.21, 3.25, "0.375", "0.205", "0.128"},   0.07,  0.162},
    {{"T44", 11.2, 5.82, 4.04, "0.440", "0.229", "0.159"},   0.107, 0.286},
    {{"T50", 12.7, 7.7, 4.83, "0.500", "0.303", "0.190"},    0.121, 0.367},
    {{"T68", 17.5, 9.4, 4.83, "0.690", "0.370", "0.190"},    0.196, 0.831},
    {{"T80", 20.2, 12.6, 6.35, "0.795", "0.495", "0.250"},   0.242, 1.246},
    {{"T94", 23.9, 14.2, 7.92, "0.942", "0.560", "0.312"},   0.385, 2.31},
    {{"T106", 26.9, 14.5, 11.1, "1.060", "0.571", "0.437"},  0.69,  4.485},
    {{"T130", 33, 19.8, 11.1, "1.300", "0.780", "0.437"},    0.73,  6.052},
    {{"T157", 39.9, 24.1, 14.5, "1.570", "0.950", "0.570"},  1.14,  11.457},
    {{"T184", 46.7, 24.1, 18, "1.840", "0.949", "0.710"},    2.04,  22.685},
    {{"T200", 50.8, 31.8, 14, "2.000", "1.250", "0.550"},    1.33,  17.25},
    {{"T200A", 50.8, 31.8, 25.4, "2.000", "1.252", "1.000"}, 2.24,  29.05},
    {{"T225", 57.2, 35.6, 14, "2.250", "1.402", "0.550"},    1.508, 21.956},
    {{"T225A", 57.2, 35.6, 25.4, "2.250", "1.402", "1.000"}, 2.73,  39.749},
    {{"T300", 77.2, 49, 12.7, "3.040", "1.925", "0.500"},    1.81,  35.892},
    {{"T300A", 77.2, 49, 25.4, "3.040", "1.925", "1.000"},   3.58,  70.991},
    {{"T400", 102, 57.2, 16.5, "4.000", "2.250", "0.650"},   3.66,  91.244},
    {{"T400A", 102, 57.2, 33, "4.000", "2.250", "1.300"},    7.432, 185.28},
    {{"T520", 132, 78.2, 20.3, "5.200", "3.080", "0.800"},   5.46,  181},
};
// clang-format on

struct MaterialRow {
    const char* name;
    int initialPermeability;
    const char* frequencyRangeMHz;
    SwatchColour upper;
    SwatchColour lower;
};

// clang-format off
constexpr MaterialRow kMaterials[] = {
    {"0",  1,  "50...300",   SwatchColour::FromRgb(128, 64, 0),    SwatchColour::FromRgb(128, 64, 0)},
    {"1",  20, "0,5...5",    SwatchColour::FromRgb(0, 0, 255),     SwatchColour::FromRgb(0, 0, 255)},
    {"2",  10, "1...30",     SwatchColour::FromRgb(255, 0, 0),     SwatchColour::FromRgb(255, 0, 0)},
    {"3",  35, "0,05...0,5", SwatchColour::FromRgb(128, 128, 128), SwatchColour::FromRgb(128, 128, 128)},
    {"6",  8,  "2...50",     SwatchColour::FromRgb(255, 255, 0),   SwatchColour::FromRgb(255, 255, 0)},
    {"7",  9,  "3...35",     SwatchColour::FromRgb(255, 255, 255), SwatchColour::FromRgb(255, 255, 255)},
    {"10", 6,  "10...100",   SwatchColour::FromRgb(0, 0, 0),       SwatchColour::FromRgb(0, 0, 0)},
    {"12", 4,  "20...200",   SwatchColour::FromRgb(0, 192, 0),     SwatchColour::FromRgb(255, 255, 255)},
    {"15", 25, "0,1...2",    SwatchColour::FromRgb(255, 0, 0),     SwatchColour::FromRgb(255, 255, 255)},
    {"17", 4,  "20...200",   SwatchColour::FromRgb(0, 0, 255),     SwatchColour::FromRgb(255, 255, 0)},
    {"18", 55, "0...0,5",    SwatchColour::FromRgb(255, 0, 0),     SwatchColour::FromRgb(0, 192, 0)},
    {"26", 75, "0...1",      SwatchColour::FromRgb(255, 255, 0),   SwatchColour::FromRgb(255, 255, 255)},
};
// clang-format on

// clang-format off
constexpr double kAlMicroHenryPer100Turns[24][12] = {
   //0     1    2    3    6    7    10  12    15   17    18   26
    {3,    48,  20,  60,  17,  0,   12, 7.5,  50,  7.5,  0,   0},    // T12
    {3,    44,  22,  61,  19,  0,   13, 8,    55,  8,    0,   145},  // T16
    {3.5,  52,  27,  76,  22,  24,  16, 10,   65,  10,   0,   180},  // T20
    {4.5,  70,  34,  100, 27,  29,  19, 12,   85,  12,   170, 235},  // T25
    {6,    85,  43,  140, 36,  0,   25, 16,   93,  16,   220, 325},  // T30
    {4.9,  80,  40,  120, 30,  32,  25, 15,   90,  15,   19,  275},  // T37
    {6.5,  105, 52,  180, 42,  46,  33, 18.5, 160, 18.5, 0,   360},  // T44
    {6.4,  100, 49,  175, 40,  43,  31, 18,   135, 18,   240, 320},  // T50
    {7.5,  115, 57,  195, 47,  52,  32, 21,   180, 21,   290, 420},  // T68
    {8.5,  115, 55,  180, 45,  0,   32, 22,   170, 22,   310, 450},  // T80
    {10.6, 160, 84,  248, 70,  0,   58, 32,   200, 32,   420, 590},  // T94
    {19,   325, 135, 450, 116, 0,   0,  0,    345, 0,    700, 900},  // T106
    {15,   200, 110, 350, 96,  103, 0,  0,    250, 40,   0,   785},  // T130
    {0,    320, 140, 420, 115, 0,   0,  0,    360, 53,   0,   970},  // T157
    {0,    500, 240, 720, 195, 0,   0,  0,    0,   87,   0,   1640}, // T184
    {0,    250, 120, 425, 102, 0,   0,  0,    0,   0,    0,   895},  // T200
    {0,    0,   218, 760, 180, 0,   0,  0,    0,   0,    0,   1525}, // T200A
    {0,    0,   120, 425, 100, 0,   0,  0,    0,   0,    0,   950},  // T225
    {0,    0,   215, 0,   0,   0,   0,  0,    0,   0,    0,   1600}, // T225A
    {0,    0,   114, 0,   0,   0,   0,  0,    0,   0,    0,   800},  // T300
    {0,    0,   228, 0,   0,   0,   0,  0,    0,   0,    0,   1600}, // T300A
    {0,    0,   185, 0,   0,   0,   0,  0,    0,   0,    0,   1300}, // T400
    {0,    0,   360, 0,   0,   0,   0,  0,    0,   0,    0,   2600}, // T400A
    {0,    0,   207, 0,   0,   0,   0,  0,    0,   0,    0,   1460}, // T520
};
// clang-format on

} // namespace

CoreFamily MakeIronPowderFamily() {
    std::vector<CoreSize> sizes;
    for (const auto& row : kSizes) {
        sizes.push_back(MakeSize(row));
    }
    std::vector<CoreMaterial> materials;
    for (const auto& row : kMaterials) {
        CoreMaterial material = MakeMaterial(row.name, row.initialPermeability);
        material.frequencyRanges = {row.frequencyRangeMHz};
        material.colours = ColourCode{row.upper, row.lower};
        materials.push_back(std::move(material));
    }
    return CoreFamily(CoreFamilyId::IronPowder, std::move(sizes), std::move(materials),
                      AlTable(kAlMicroHenryPer100Turns), 10.0, 7, 2);
}

} // namespace torvik
