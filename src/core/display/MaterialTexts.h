// A material as the windows name it, and where its data and its tolerance come from, in the
// language of the interface. A maker's table and a catalog family name the string-table row of
// their source; a user's own file is shown as it is written, except for the program's own
// measurements, whose record the file keeps in English for whoever reads it.
#pragma once

#include "catalog/CoreModel.h"
#include "catalog/MaterialData.h"
#include "text/Language.h"

#include <string>

namespace torvik {

// "Fair-Rite 43"; a mix of the iron-powder catalog (no maker) "Eisenpulver 2"; a measurement of
// the user's "gemessen Bank 43".
std::string MaterialName(const MaterialKey& key, Language language);

// Where a table's data come from: its row of the string table where the file names one, "eigene
// Messung (2026-01-02)" for a measurement the program saved, else the file's own words.
std::string MaterialSource(const PermeabilityTable& table, Language language);

// Where the maker states an AL tolerance, by its row where the catalog names one.
std::string ToleranceSource(const AlTolerance& tolerance, Language language);

} // namespace torvik
