// Würth Elektronik ferrite cores: the sleeves WE-AFB (12 sizes) and the toroids WE-TOF (9),
// with 8 materials.
//
// Each size is made in exactly one material; the AL of every other material is 0. The order
// number of seven sizes has a second line (after CR LF) with a mark in square brackets.
#include "catalog/FamilyTables.h"

#include <utility>
#include <vector>

namespace torvik {

namespace {

struct MaterialRow {
    const char* name;
    int initialPermeability;
};

// clang-format off
constexpr MaterialRow kMaterials[] = {
    {"3W180",  180},
    {"7W380",  380},
    {"4W620",  620},
    {"7W700",  700},
    {"3W800",  800},
    {"7W850",  850},
    {"4W1500", 1500},
    {"8W5000", 5000},
};
// clang-format on

struct SizeRowWithOrder {
    SizeRow common;
    const char* orderNumber;
    const char* material;
    double al;
};

// clang-format off
constexpr SizeRowWithOrder kSizes[] = {
    // {name, Da, Di, H (mm), Da, Di, H (in)}, order number, material, AL (nH/N²)
    {{"WE-AFB 7", 14.2, 6.35, 28.5, "0.559", "0.250", "1.122"},   "742 700 7",            "3W800",  3670},
    {{"WE-AFB 9", 17.5, 9.5, 28.5, "0.689", "0.374", "1.122"},    "742 700 9",            "3W800",  2790},
    {{"WE-AFB 10", 16.5, 8, 13, "0.650", "0.315", "0.512"},       "742 70 10",            "4W620",  1170},
    {{"WE-AFB 14", 28, 16, 20, "1.102", "0.630", "0.787"},        "742 70 14",            "3W800",  1800},
    {{"WE-AFB 28", 40.6, 27.5, 35, "1.598", "1.083", "1.378"},    "742 70 28\r\n[FH2]",   "4W620",  1691},
    {{"WE-AFB 36", 10.5, 5.5, 28.5, "0.413", "0.217", "1.122"},   "742 700 36\r\n[FH4]",  "4W620",  2280},
    {{"WE-AFB 37", 12, 5.6, 20, "0.472", "0.220", "0.787"},       "742 700 37",           "4W620",  1890},
    {{"WE-AFB 53", 16, 8, 28.5, "0.630", "0.315", "1.122"},       "742 700 53",           "3W800",  3160},
    {{"WE-AFB 56", 20.5, 11.5, 29, "0.807", "0.453", "1.142"},    "742 700 56",           "4W620",  2100},
    {{"WE-AFB 95", 28, 18, 28.5, "1.102", "0.709", "1.122"},      "742 700 95",           "4W1500", 3780},
    {{"WE-AFB 727", 14.2, 6.35, 28.5, "0.559", "0.250", "1.122"}, "742 77 27\r\n[FH3]",   "8W5000", 22936},
    {{"WE-AFB 790", 26, 13, 28.5, "1.024", "0.512", "1.122"},     "742 700 790\r\n[FH1]", "7W380",  1501},
    {{"WE-TOF 12", 23.5, 12.6, 14, "0.925", "0.496", "0.551"},    "742 70 12",            "4W620",  1100},
    {{"WE-TOF 15", 40.6, 27.4, 15, "1.598", "1.079", "0.591"},    "742 70 15\r\n[RK3]",   "4W620",  730},
    {{"WE-TOF 97", 61, 35.5, 12.7, "2.402", "1.398", "0.500"},    "742 700 97\r\n[RK1]",  "4W620",  852},
    {{"WE-TOF 104", 31.7, 19, 8, "1.248", "0.748", "0.315"},      "742 701 04",           "7W700",  510},
    {{"WE-TOF 107", 20, 10, 10, "0.787", "0.394", "0.394"},       "742 701 07",           "7W700",  1110},
    {{"WE-TOF 113", 11.5, 5, 9, "0.453", "0.197", "0.354"},       "742 70 13",            "7W700",  930},
    {{"WE-TOF 115", 31.5, 19, 16, "1.240", "0.748", "0.630"},     "742 701 15",           "3W800",  1300},
    {{"WE-TOF 121", 19, 11.5, 8, "0.748", "0.453", "0.315"},      "742 701 21",           "4W620",  485},
    {{"WE-TOF 191", 61, 35.5, 20, "2.402", "1.398", "0.787"},     "742 701 91\r\n[RK4]",  "4W620",  1342},
};
// clang-format on

} // namespace

CoreFamily MakeWeFerriteFamily() {
    std::vector<CoreMaterial> materials;
    for (const auto& row : kMaterials) {
        materials.push_back(MakeMaterial(row.name, row.initialPermeability));
    }
    std::vector<CoreSize> sizes;
    std::vector<std::vector<double>> al;
    for (const auto& row : kSizes) {
        CoreSize size = MakeSize(row.common);
        size.orderNumber = row.orderNumber;
        sizes.push_back(std::move(size));
        std::vector<double> entries(materials.size(), 0.0);
        SetAl(entries, materials, row.material, row.al);
        al.push_back(std::move(entries));
    }
    return CoreFamily(CoreFamilyId::WeFerrite, std::move(sizes), std::move(materials),
                      std::move(al), 1.0, 20, 2);
}

} // namespace torvik
