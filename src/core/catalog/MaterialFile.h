// Reads the material data files: a ferrite's complex-permeability table
// (data/materials/permeability/*.tsv), the iron-powder DC-bias fits
// (data/materials/iron-powder-dc-bias.tsv) and the ferrites' saturation flux densities
// (data/materials/saturation.tsv). Every value is checked, so that what is read here
// can be interpolated without further tests; an error names the line.
#pragma once

#include "catalog/MaterialData.h"
#include "datafile/DataFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace torvik {

// fileName is the file's name without its extension; it names the table in messages and tests. A
// user's file may name the catalog core it was measured on (core_family and core_size, both or
// neither); whether the catalog has that core is for the caller to check.
DataResult<PermeabilityTable> ReadPermeabilityFile(std::string_view text,
                                                   std::string_view fileName);
// The file ReadPermeabilityFile reads back as the same table (its `file` aside): the traits, then
// one row per frequency of either series, numbers in full precision with a point. Each line of
// `heading` becomes a comment at the top.
std::string WritePermeabilityFile(const PermeabilityTable& table,
                                  const std::vector<std::string>& heading);
DataResult<DcBiasData> ReadDcBiasFile(std::string_view text);
// data/materials/saturation.tsv: one material a row, bsat_mt in millitesla (read as gauss).
DataResult<SaturationData> ReadSaturationFile(std::string_view text);

} // namespace torvik
