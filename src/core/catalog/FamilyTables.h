// The five family tables, one file each, assembled by CoreCatalog.
#pragma once

#include "catalog/CoreCatalog.h"

#include <cstddef>
#include <iterator>
#include <string_view>
#include <vector>

namespace torvik {

CoreFamily MakeIronPowderFamily();
CoreFamily MakeFerriteFtFamily();
CoreFamily MakeSiferritFamily();
CoreFamily MakeFerroxcubeFamily();
CoreFamily MakeWeFerriteFamily();

// The columns every family's size table has.
struct SizeRow {
    const char* name;
    double outerMm;
    double innerMm;
    double heightMm;
    const char* outerIn;
    const char* innerIn;
    const char* heightIn;
};

// Iron powder and FT add the effective cross-section and volume of the magnetic path.
struct MagneticSizeRow {
    SizeRow common;
    double areaCm2;
    double volumeCm3;
};

CoreSize MakeSize(const SizeRow& row);
CoreSize MakeSize(const MagneticSizeRow& row);

template <std::size_t Rows, std::size_t Columns>
std::vector<std::vector<double>> AlTable(const double (&entries)[Rows][Columns]) {
    std::vector<std::vector<double>> table;
    table.reserve(Rows);
    for (const auto& row : entries) {
        table.emplace_back(std::begin(row), std::end(row));
    }
    return table;
}

CoreMaterial MakeMaterial(const char* name, int initialPermeability);

// Sets the AL of the named material in a size's row of the AL table (for tables that list the
// materials a size is made in, instead of a full row).
void SetAl(std::vector<double>& row, const std::vector<CoreMaterial>& materials,
           std::string_view material, double al);

} // namespace torvik
