// A material as the windows name it, and where its data and its tolerance come from, in the
// language of the interface. A maker's table, a measurement the program saved and a catalog family
// name the string-table row of their source (the file keeps its source in words as well, for
// whoever reads it); a file the user wrote is shown as it is written.
#pragma once

#include "catalog/CoreModel.h"
#include "catalog/MaterialData.h"
#include "text/Language.h"

#include <string>

namespace torvik {

// "Fair-Rite 43"; a mix of the iron-powder catalog (no maker) "Eisenpulver 2"; a measurement of
// the user's "gemessen Bank 43".
std::string MaterialName(const MaterialKey& key, Language language);

// Where a table's data come from: its row of the string table where the file names one (with
// the date of a measurement the program saved: "eigene Messung (2026-01-02)"), else the file's
// own words.
std::string MaterialSource(const PermeabilityTable& table, Language language);

// Where the maker states an AL tolerance, by its row where the catalog names one.
std::string ToleranceSource(const AlTolerance& tolerance, Language language);

} // namespace torvik
