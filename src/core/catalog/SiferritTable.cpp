// EPCOS SIFERRIT ring cores: 19 sizes from R2.5 to R200 and 8 materials.
//
// AL entries in nH/N². The ordering code of a pair is "B64290-", the size's code, "-X" and the
// material's code number. Each material has a frequency range with its unit and an
// application group in German and English.
#include "catalog/FamilyTables.h"

#include <utility>
#include <vector>

namespace torvik {

namespace {

struct SizeRowWithCode {
    SizeRow common;
    const char* orderingCode;
};

// clang-format off
constexpr SizeRowWithCode kSizes[] = {
    // {name, Da, Di, H (mm), Da, Di, H (in)}, code
    {{"R2.5", 2.5, 1.5, 1, "0.098", "0.059", "0.039"},          "P35"},
    {{"R4", 4, 2.4, 1.6, "0.157", "0.094", "0.063"},            "P36"},
    {{"R6.3", 6.3, 3.8, 2.5, "0.248", "0.150", "0.098"},        "P37"},
    {{"R10", 10.8, 5.25, 4, "0.433", "0.199", "0.195"},         "L38"},
    {{"R12.5", 13.6, 6.5, 5.95, "0.535", "0.256", "0.234"},     "L44"},
    {{"R16", 17.2, 8.5, 7.3, "0.677", "0.335", "0.287"},        "L45"},
    {{"R20", 21.2, 8.75, 8.1, "0.835", "0.344", "0.319"},       "L632"},
    {{"R22", 23.3, 12.6, 7.4, "0.917", "0.496", "0.291"},       "L638"},
    {{"R25", 26.8, 13.5, 11, "1.043", "0.531", "0.433"},        "L618"},
    {{"R34/10", 35.5, 19.2, 11.1, "1.339", "0.756", "0.437"},   "L58"},
    {{"R34/12.5", 35.5, 19.2, 13.6, "1.398", "0.756", "0.535"}, "L48"},
    {{"R36", 37.5, 21.7, 16.2, "1.476", "0.854", "0.638"},      "L674"},
    {{"R40", 41.8, 22.5, 17.2, "1.646", "0.886", "0.677"},      "L659"},
    {{"R42", 43.6, 24.8, 13.6, "1.717", "0.976", "0.535"},      "L22"},
    {{"R50", 51.8, 28.5, 21.3, "2.039", "1.122", "0.839"},      "L82"},
    {{"R58", 60.1, 39.2, 18.8, "2.366", "1.543", "0.740"},      "L40"},
    {{"R100", 104.8, 63.7, 16.3, "4.126", "2.508", "0.642"},    "L84"},
    {{"R140", 143.8, 100.2, 26.8, "5.661", "3.945", "1.055"},   "A705"},
    {{"R200", 206.8, 149.2, 26.8, "8.142", "5.874", "1.055"},   "A711"},
};
// clang-format on

struct MaterialRow {
    const char* name;
    int initialPermeability;
    int orderingCodeNumber;
    const char* frequencyRange;
    const char* applicationGerman;
    const char* applicationEnglish;
};

// clang-format off
constexpr MaterialRow kMaterials[] = {
    {"N27", 2000,  27,  "0...150 kHz",    "Leistungsübertrager", "Power Transformer"},
    {"N30", 4300,  830, "0...400 KHz",    "Breitbandübertrager", "Broadband Transformer"},
    {"T35", 6000,  35,  "-",              "Breitbandübertrager", "Broadband Transformer"},
    {"T38", 10000, 38,  "0...150 kHz",    "Breitbandübertrager", "Broadband Transformer"},
    {"K1",  80,    1,   "1,5...12 MHz",   "Resonanzkreise",      "Resonant Circuit"},
    {"M33", 750,   33,  "0,2...1 MHz",    "Resonanzkreise",      "Resonant Circuit"},
    {"N49", 1300,  49,  "300...1000 kHz", "Leistungsübertrager", "Power Transformer"},
    {"N67", 2100,  67,  "0...300 kHz",    "Leistungsübertrager", "Power Transformer"},
};
// clang-format on

// clang-format off
constexpr double kAl[19][8] = {
   //N27   N30   T35   T38   K1  M33  N49  N67
    {0,    440,  0,    1020, 0,  0,   0,   0},    // R2.5
    {0,    700,  0,    1630, 13, 123, 0,   0},    // R4
    {0,    1090, 0,    2530, 20, 190, 330, 0},    // R6.3
    {0,    1760, 0,    4090, 33, 308, 530, 0},    // R10
    {1020, 2200, 3060, 5110, 0,  0,   660, 1070}, // R12.5
    {1290, 2770, 3870, 6440, 0,  0,   840, 1350}, // R16
    {1930, 4160, 5000, 8500, 0,  0,   0,   2030}, // R20
    {1210, 2610, 3200, 5400, 0,  0,   0,   1270}, // R22
    {2150, 4620, 0,    0,    0,  0,   0,   2260}, // R25
    {0,    4360, 0,    0,    0,  0,   0,   0},    // R34/10
    {0,    5460, 0,    0,    0,  0,   0,   0},    // R34/12.5
    {2670, 5750, 0,    0,    0,  0,   0,   2810}, // R36
    {0,    7000, 0,    0,    0,  0,   0,   0},    // R40
    {0,    5000, 0,    0,    0,  0,   0,   0},    // R42
    {0,    8700, 0,    0,    0,  0,   0,   0},    // R50
    {0,    5400, 0,    0,    0,  0,   0,   0},    // R58
    {0,    5500, 0,    0,    0,  0,   0,   0},    // R100
    {0,    6200, 0,    0,    0,  0,   0,   0},    // R140
    {0,    5500, 0,    0,    0,  0,   0,   0},    // R200
};
// clang-format on

} // namespace

CoreFamily MakeSiferritFamily() {
    std::vector<CoreSize> sizes;
    for (const auto& row : kSizes) {
        CoreSize size = MakeSize(row.common);
        size.orderingCode = row.orderingCode;
        sizes.push_back(std::move(size));
    }
    std::vector<CoreMaterial> materials;
    for (const auto& row : kMaterials) {
        CoreMaterial material = MakeMaterial(row.name, row.initialPermeability);
        material.orderingCodeNumber = row.orderingCodeNumber;
        material.frequencyRanges = {row.frequencyRange};
        material.applicationGerman = row.applicationGerman;
        material.applicationEnglish = row.applicationEnglish;
        materials.push_back(std::move(material));
    }
    return CoreFamily(CoreFamilyId::Siferrit, std::move(sizes), std::move(materials), AlTable(kAl),
                      1.0, 3, 1);
}

} // namespace torvik
